// The page follows the browser's language: English for an English phone,
// Japanese for a Japanese one; refusals come in the page's language, and
// a phone nobody accepted watches without betting.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fixture, Phone } from './lib.mjs';

const env = fixture();

async function open(locale) {
  const phone = await Phone.open(env.browser, env.table.joinUrl(), { locale });
  await phone.page.waitForSelector('#join:not([hidden]) .seat-btn');
  return phone;
}

test('an English phone reads English, a Japanese phone Japanese', async () => {
  const { table, browser } = env;
  const cases = [
    { locale: 'en-US', lang: 'en', title: 'Join the table', join: 'Ask to join', anySeat: 'Any free seat' },
    { locale: 'en-GB', lang: 'en', title: 'Join the table', join: 'Ask to join', anySeat: 'Any free seat' },
    { locale: 'ja-JP', lang: 'ja', title: 'テーブルに参加', join: '参加を申し込む', anySeat: '空いている席' },
    { locale: 'de-DE', lang: 'en', title: 'Join the table', join: 'Ask to join', anySeat: 'Any free seat' },
  ];
  for (const c of cases) {
    const phone = await open(c.locale);
    assert.equal(await phone.page.getAttribute('html', 'lang'), c.lang, c.locale);
    assert.equal(await phone.text('#join-title'), c.title, c.locale);
    assert.equal(await phone.text('#join-btn'), c.join, c.locale);
    assert.equal(await phone.text('.seat-btn.any'), c.anySeat, c.locale);
    await phone.close();
  }
});

test('an English seat: its layout, its refusals and its result in English', async () => {
  const { table, browser } = env;
  const phone = await open('en-US');
  await phone.askToJoin('Ben', 1);
  assert.match(await phone.text('#wait'), /Waiting for the host/);
  await table.accept(1);
  await phone.seated();
  assert.equal(await phone.text('#round'), 'Bets open');
  assert.deepEqual(await phone.page.$$eval('#bar small[data-t]', (s) => s.map((x) => x.textContent)),
    ['Undo', 'Clear', 'Rebet', 'Double']);
  assert.match(await phone.page.getAttribute('[data-spot="S2_20"]', 'aria-label'), /^Split 17, 20 — 18 for 1$/);
  assert.match(await phone.page.getAttribute('[data-spot="S12_F"]', 'aria-label'), /^Dozen 1 to 12 — 3 for 1$/);

  // Nothing to take back yet: the table says so, in English.
  await phone.page.click('#undo');
  await phone.page.waitForSelector('#toast:not([hidden])');
  assert.equal(await phone.text('#toast'), 'No chip to take back');

  await phone.tap('S18_R');
  const mark = table.mark();
  await table.spin('32');
  await table.settled(mark);
  const net = await phone.netAfter(1);
  assert.ok(net > 0);
  assert.match(await phone.text('#result-title'), /^32 \(red\)$/);
  assert.match(await phone.text('#result-net'), /^Your net \+\d+$/);

  // After Start a bet is refused, and the phone says why.
  await table.start();
  await phone.page.waitForSelector('#round.spinning');
  assert.equal(await phone.text('#round'), 'No more bets');
  await phone.page.click('#board [data-spot="S1_05"]');
  await phone.page.waitForFunction(() => !document.body.classList.contains('busy'));
  assert.equal(await phone.text('#toast'), 'No more bets: the wheel is turning or the spin waits for its settlement');
  assert.equal(await phone.chipsOn('S1_05'), 0);
  const turning = table.mark();
  await table.spin();
  await table.settled(turning);
  await phone.page.waitForSelector('#round.betting');
  assert.deepEqual(phone.errors, []);
});

test('a phone nobody accepted watches the results but cannot bet', async () => {
  const { table, browser } = env;
  const watcher = await open('en-US');
  assert.ok(await watcher.page.isHidden('#bar'), 'no chip controls');
  assert.ok(await watcher.page.isHidden('#play'), 'no betting layout');
  await watcher.page.waitForSelector('#strip .ball');
  const last = await watcher.page.$eval('#strip .ball', (b) => b.textContent);
  assert.equal(last, table.host.events.filter((e) => e.event === 'settled').pop().pocket);
  const mark = table.mark();
  await table.spin('7');
  await table.settled(mark);
  await watcher.page.waitForFunction(() => document.querySelector('#strip .ball')?.textContent === '7');
  assert.match(await watcher.text('#result-title'), /^7 \(red\)$/);
  assert.equal(await watcher.text('#result-net'), '');
});

test('a wrong room code is refused in the page language, and the phone asks for the code', async () => {
  const { table, browser } = env;
  const cases = [
    { locale: 'ja-JP', text: 'ルームコードが違います。テーブルの画面のコードを確かめてください' },
    { locale: 'en-US', text: 'Wrong room code: check the code on the table’s screen' },
  ];
  for (const [i, c] of cases.entries()) {
    const phone = await Phone.open(browser, `${table.base}/?room=ZZZZZZ`, { locale: c.locale });
    await phone.page.waitForSelector('#toast:not([hidden])');
    assert.equal(await phone.text('#toast'), c.text, c.locale);
    await phone.page.waitForSelector('#join:not([hidden]) #room-label:not([hidden])');
    await phone.page.fill('#room-input', table.room.toLowerCase());
    await phone.page.fill('#name-input', `Kei${i}`);
    await phone.page.click(`.seat-btn[data-seat="${2 + i}"]`);
    await phone.page.click('#join-btn');
    await phone.page.waitForSelector('#wait:not([hidden])');
    await table.accept(2 + i);
    await phone.seated();
  }
});
