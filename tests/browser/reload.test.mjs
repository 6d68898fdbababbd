// A phone that reloads in mid-round comes back to its seat with its chips,
// and bets on from there.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fixture, Phone, startTable } from './lib.mjs';

const env = fixture();
let phone;

test('a reload in mid-round keeps the seat and its chips', async () => {
  const { table, browser } = env;
  phone = await Phone.open(browser, table.joinUrl());
  await phone.askToJoin('Aiko', 2);
  await table.accept(2);
  await phone.seated();
  await phone.setCount(3);
  await phone.tap('S1_17');
  await phone.setCount(1);
  await phone.tap('S2_05D', 'split');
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

test('a seat the host frees: the phone says so, and a reload does not bring the seat back', async () => {
  const { table, browser } = env;
  await table.free(2);
  await phone.page.waitForSelector('#toast:not([hidden])');
  assert.equal(await phone.text('#toast'), 'ホストがこの席を空けました。');
  await phone.page.waitForSelector('#join:not([hidden])');
  assert.ok(await phone.page.isHidden('#bar'));
  assert.equal(await phone.page.evaluate(() => localStorage.getItem('orvalle.seat.token')), null);
  await phone.page.reload();
  await phone.page.waitForSelector('#join:not([hidden]) .seat-btn');
  assert.ok(await phone.page.isHidden('#play'));
});

test('the table killed and resumed: the phone finds its seat and its chips again', async () => {
  const { table, browser } = env;
  const dir = mkdtempSync(join(tmpdir(), 'orvalle-browser-'));
  const journal = join(dir, 'journal.sqlite');
  let first = await startTable(['--port', '0', '--journal', journal]);
  let second;
  const p2 = await Phone.open(browser, first.joinUrl());
  try {
    await p2.askToJoin('Mika', 4);
    await first.accept(4);
    await p2.seated();
    await p2.setCount(2);
    await p2.tap('S12_N');
    await first.kill();
    await p2.page.waitForSelector('#conn:not([hidden])');

    second = await startTable(['--port', String(first.port), '--journal', journal, '--resume']);
    assert.equal(second.resumed, true);
    // The page keeps trying; once back it is the seat again, chips and all.
    await p2.page.waitForFunction(() => document.getElementById('conn').hidden, null, { timeout: 20000 });
    await p2.seated();
    assert.equal(await p2.text('#me-name'), 'Mika');
    assert.equal(await p2.chipsOn('S12_N'), 2);
    const mark = second.mark();
    await second.spin('20');
    const settled = await second.settled(mark);
    assert.equal(await p2.netAfter(1), settled.seats.find((x) => x.seat === 4).net);
  } finally {
    await p2.close().catch(() => {});
    await second?.stop();
    await first.stop().catch(() => {});
    rmSync(dir, { recursive: true, force: true });
  }
});
