// Five phones at one table: each joins its own seat, bets on its own
// spots, and sees every spin and its own net, for ten rounds.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fixture, modeOf, Phone } from './lib.mjs';

const env = fixture();

// Per round and seat: the spot and the chips each phone bets. Every seat
// bets on a spot of its own kind, so the nets differ from seat to seat.
const SPOTS = [
  ['S1_17', 'S2_20', 'S4_17U', 'S3_06', 'S18_R'],
  ['S12_F', 'S1_E0', 'S6_05', 'S18_O', 'S2_29D'],
];
const POCKETS = ['17', '0', '32', '20', '5', '36', '1', '26', '11', '17'];

test('five phones join, bet and see their own nets for ten rounds', async () => {
  const { table, browser } = env;
  const phones = [];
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
  const signs = new Set();
  for (let round = 0; round < POCKETS.length; ++round) {
    const pocket = POCKETS[round];
    const bets = phones.map((_, seat) => ({ code: SPOTS[round % 2][seat], count: 1 + ((round + seat) % 3) }));
    await Promise.all(phones.map(async (phone, seat) => {
      const { code, count } = bets[seat];
      await phone.setCount(count);
      await phone.tap(code, modeOf(byCode.get(code), wheel));
      assert.equal(await phone.chipsOn(code), count, `seat ${seat} sees its chips as taken`);
    }));

    const mark = table.mark();
    await table.spin(pocket);
    const settled = await table.settled(mark);
    assert.equal(settled.pocket, pocket);
    for (let seat = 0; seat < phones.length; ++seat) {
      const phone = phones[seat];
      const mine = settled.seats.find((s) => s.seat === seat);
      const { code } = bets[seat];
      const what = `round ${round + 1}, seat ${seat}: ${code} on ${pocket}`;
      // The table alone decides; each phone shows its own seat's figures.
      assert.equal(await phone.netAfter(round + 1), mine.net, what);
      assert.equal(await phone.bankroll(), mine.after, what);
      assert.equal(await phone.text('#result-pocket'), pocket);
      const wins = (byCode.get(code).pays[wheel][pocket] || 0) > 0;
      // (After a zero the table books half stakes, which may be none.)
      assert.ok(wins ? mine.net >= 0 : mine.net <= 0, `${what} ${wins ? 'wins' : 'loses'}`);
      signs.add(Math.sign(mine.net));
    }
  }

  assert.ok(signs.has(1) && signs.has(-1), 'some seats won and some lost');

  // Each phone lists its own last spins, newest first, with its nets.
  for (const phone of phones) {
    const spins = await phone.page.$$eval('#spins li .ball', (b) => b.map((x) => x.textContent));
    assert.deepEqual(spins, [...POCKETS].reverse());
    assert.deepEqual(phone.errors, []);
  }
});
