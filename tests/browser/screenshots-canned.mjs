// Pictures of the phone's page at 390×844 against a canned table (no table
// needed but the seats host, for the catalogue): both wheels, Japanese and
// English, every mode, the posted rules, held bets and a refusal. Not a
// test: a look for people.
//   ORVALLE_SEATS_HOST=build/tests/orvalle_seats_host node tests/browser/screenshots-canned.mjs OUT_DIR
import { mkdirSync } from 'node:fs';
import { launch } from './lib.mjs';
import { CannedTable, openPhone, startPageServer } from './canned.mjs';

const out = process.argv[2] || 'shots';
mkdirSync(out, { recursive: true });
const env = { server: await startPageServer(), browser: await launch() };
try {
  const seat = {
    bankroll: '985', staked: 25, canRebet: true,
    chips: [{ spot: 'S1_17', count: 2 }, { spot: 'S2_20', count: 1 }, { spot: 'S12_F', count: 1 }, { spot: 'S18_R', count: 1 }],
    held: [{ spot: 'S18_B', units: 10 }],
    spins: [{ pocket: '32', net: -10 }, { pocket: '17', net: 62 }],
  };
  for (const [locale, wheel] of [['ja-JP', 'american'], ['en-US', 'european'], ['ja-JP', 'european'], ['en-US', 'american']]) {
    const lang = locale.slice(0, 2);
    const table = new CannedTable({ wheel, seat: structuredClone(seat) });
    table.table.result = { pocket: '17', colour: 'black' };
    table.table.spins = 2;
    table.answer = (m) => (m.type === 'chips' && m.spot === 'S1_08'
      ? [{ type: 'refused', re: m.id, reason: 'overLimit', spot: 'S1_08', detail: 'maximum', limit: 250 }] : null);
    const phone = await openPhone(env, table, { locale });
    const p = phone.page;
    await p.waitForSelector('#play:not([hidden]) #board .spot');
    const shot = (name) => p.screenshot({ path: `${out}/${name}-${wheel}-${lang}.png` });
    for (const mode of ['straight', 'split', 'corner', 'street', 'line']) {
      await p.click(`#kinds [data-mode="${mode}"]`);
      await shot(`mode-${mode}`);
    }
    await p.click('#kinds [data-mode="straight"]');
    await p.click('#board [data-spot="S1_08"]');
    await p.waitForSelector('#toast:not([hidden])');
    await shot('refused');
    await p.screenshot({ path: `${out}/whole-${wheel}-${lang}.png`, fullPage: true });
    if (wheel === 'european') {
      await p.click('#kinds [data-mode="track"]');
      await shot('track');
    }
    await phone.close();
  }
  // A watcher's join form, with presence.
  const watcher = await openPhone(env, new CannedTable({ role: 'watcher', presence: ['connected', 'none', 'waiting', 'free', 'away'] }));
  await watcher.page.waitForSelector('#join:not([hidden]) .seat-btn');
  await watcher.page.screenshot({ path: `${out}/join-ja.png`, fullPage: true });
  await watcher.close();
} finally {
  await env.browser.close();
  await env.server.close();
}
