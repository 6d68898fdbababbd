// A phone that reloads in mid-round comes back to its seat with its chips,
// and bets on from there.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, Phone, startTable } from './lib.mjs';

let table, browser, phone;

before(async () => {
  table = await startTable();
  browser = await launch();
});

after(async () => {
  await phone?.close().catch(() => {});
  await browser?.close();
  await table?.stop();
});

test('a reload in mid-round keeps the seat and its chips', async () => {
  phone = await Phone.open(browser, table.joinUrl());
  await phone.askToJoin('Aiko', 2);
  await table.accept(2);
  await phone.seated();
  await phone.setCount(3);
  await phone.tap('S1_17');
  await phone.setCount(1);
  await phone.tap('S2_05D', 2);
  await phone.tap('S18_R');
  const bankroll = await phone.bankroll();

  await phone.page.reload();
  await phone.seated();
  assert.equal(await phone.text('#me-name'), 'Aiko');
  assert.equal(await phone.bankroll(), bankroll);
  assert.equal(await phone.chipsOn('S1_17'), 3);
  assert.equal(await phone.chipsOn('S2_05D'), 1);
  assert.equal(await phone.chipsOn('S18_R'), 1);
  assert.ok(await phone.page.isHidden('#join'), 'no join form after the reload');

  // The seat plays on: one chip more, then the spin settles all of them.
  await phone.tap('S1_17');
  assert.equal(await phone.chipsOn('S1_17'), 4);
  const mark = table.mark();
  await table.spin('17');
  await table.settled(mark);
  const net = await phone.netAfter(1);
  assert.ok(net > 0, 'the chips kept over the reload won');
  assert.deepEqual(phone.errors, []);
});
