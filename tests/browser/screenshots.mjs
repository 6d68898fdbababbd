// Pictures of the phone's page at 390×844 against the test host, in
// Japanese and English: joining, waiting, betting under each kind, the
// racetrack, the spin and the result. Not a test: a look for people.
//   ORVALLE_SEATS_HOST=build/tests/seats/orvalle_seats_host node tests/browser/screenshots.mjs OUT_DIR
import { mkdirSync } from 'node:fs';
import { launch, Phone, startTable } from './lib.mjs';

const out = process.argv[2] || 'shots';
mkdirSync(out, { recursive: true });
const table = await startTable();
const browser = await launch();
try {
  for (const [seat, locale, wheel] of [[0, 'ja-JP', 'american'], [1, 'en-US', 'european']]) {
    const lang = locale.slice(0, 2);
    await table.wheel(wheel);
    const shot = (name, page) => page.screenshot({ path: `${out}/${name}-${lang}.png` });
    const phone = await Phone.open(browser, table.joinUrl(), { locale });
    const p = phone.page;
    await p.waitForSelector('#join:not([hidden]) .seat-btn');
    await shot('join', p);
    await phone.askToJoin(lang === 'ja' ? 'あいこ' : 'Ben', seat);
    await shot('wait', p);
    await table.accept(seat);
    await phone.seated();
    await phone.setCount(2);
    await phone.tap('S1_17');
    await phone.setCount(1);
    await phone.tap('S18_R');
    await phone.tap('S12_F');
    await phone.tap('S2_20', 'split');
    await shot('bet-split', p);
    for (const [mode, name] of [['corner', 'bet-corner'], ['street', 'bet-street'], ['line', 'bet-line'], ['straight', 'bet']]) {
      await p.click(`#kinds [data-mode="${mode}"]`);
      await shot(name, p);
    }
    if (await p.isVisible('#kinds [data-mode="track"]')) {
      await p.click('#kinds [data-mode="track"]');
      await shot('track', p);
      await p.click('#kinds [data-mode="straight"]');
    }
    const mark = table.mark();
    await table.spin('17');
    await table.settled(mark);
    await phone.netAfter(1);
    await shot('result', p);
    await p.screenshot({ path: `${out}/result-whole-${lang}.png`, fullPage: true });
    await phone.close();
  }
} finally {
  await browser.close();
  await table.stop();
}
