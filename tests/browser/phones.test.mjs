// Five phones at one table: each joins its own seat, bets on its own
// spots, and sees every spin and its own net, for ten rounds.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, Phone, startTable } from './lib.mjs';

let table, browser;
const phones = [];

before(async () => {
  table = await startTable();
  browser = await launch();
});

after(async () => {
  for (const p of phones) await p.close().catch(() => {});
  await browser?.close();
  await table?.stop();
});

// Per round and seat: the spot and the chips each phone bets. Every seat
// bets on a spot of its own kind, so the nets differ from seat to seat.
const SPOTS = [
  ['S1_17', 'S2_20', 'S4_17U', 'S3_06', 'S18_R'],
  ['S12_F', 'S1_E0', 'S6_05', 'S18_O', 'S2_29D'],
];
const POCKETS = ['17', '0', '32', '20', '5', '36', '1', '26', '11', '17'];

test('five phones join, bet and see their own nets for ten rounds', async () => {
  const catalogue = await table.catalogue();
  const byCode = new Map(catalogue.spots.map((s) => [s.code, s]));

  for (let seat = 0; seat < 5; ++seat) {
    const phone = await Phone.open(browser, table.joinUrl());
    phones.push(phone);
    await phone.askToJoin(`Player${seat + 1}`, seat);
    await table.accept(seat);
    await phone.seated();
    assert.equal(await phone.text('#me-name'), `Player${seat + 1}`);
  }

  const wheel = await phones[0].wheel();
  let unit = null;  // what one chip is worth, learnt from the first loss
  const expected = [];
  for (let round = 0; round < POCKETS.length; ++round) {
    const pocket = POCKETS[round];
    const bets = phones.map((_, seat) => ({ code: SPOTS[round % 2][seat], count: 1 + ((round + seat) % 3) }));
    const banks = [];
    await Promise.all(phones.map(async (phone, seat) => {
      banks[seat] = await phone.bankroll();
      const { code, count } = bets[seat];
      await phone.setCount(count);
      await phone.tap(code, byCode.get(code).family >= 12 ? undefined : byCode.get(code).family);
      assert.equal(await phone.chipsOn(code), count, `seat ${seat} sees its chips as taken`);
    }));

    const before = table.mark();
    await table.spin(pocket);
    await table.settled(before);
    for (let seat = 0; seat < phones.length; ++seat) {
      const phone = phones[seat];
      const net = await phone.netAfter(round + 1);
      const { code, count } = bets[seat];
      const m = byCode.get(code).pays[wheel][pocket] || 0;
      if (m === 0 && unit === null) unit = -net / count;
      if (unit !== null) assert.equal(net, count * unit * (m - 1), `round ${round + 1}, seat ${seat}: ${code} on ${pocket}`);
      else assert.ok(net > 0, `round ${round + 1}, seat ${seat} won on ${code}`);
      assert.equal(await phone.bankroll(), banks[seat] + net, `seat ${seat}'s bankroll moved by its net`);
      assert.equal(await phone.text('#result-pocket'), pocket);
      expected[seat] = (expected[seat] || 0) + net;
    }
  }

  // Each phone lists its own last spins, newest first, with its nets.
  for (const phone of phones) {
    const spins = await phone.page.$$eval('#spins li .ball', (b) => b.map((x) => x.textContent));
    assert.deepEqual(spins, [...POCKETS].reverse());
    assert.deepEqual(phone.errors, []);
  }
  assert.ok(unit !== null && unit > 0, 'a loss was seen');
});
