// The page against a table of canned protocol 2 messages: what it shows of
// the catalogue on each wheel, how it names spots, the posted rules and held
// bets, refusals and notices in both languages, the rate bucket, and a
// version it does not speak.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { CannedTable, cannedFixture, openPhone } from './canned.mjs';
import { sleep } from './lib.mjs';

const env = cannedFixture();

async function seatedPhone(table, options) {
  const phone = await openPhone(env, table, options);
  await phone.page.waitForSelector('#play:not([hidden]) #board .spot');
  return phone;
}

async function boxes(page, selector) {
  return page.$$eval(selector, (els) => els.map((e) => {
    const r = e.getBoundingClientRect();
    return { spot: e.closest('[data-spot]')?.dataset.spot, x: r.x, y: r.y, w: r.width, h: r.height };
  }).filter((b) => b.w > 0 && b.h > 0));
}

const overlap = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;

test('a spot that cannot win on the wheel in force is not on the layout; the zero spots lie on their pockets', async () => {
  const { catalogue } = env.server;
  for (const wheel of ['american', 'european']) {
    const phone = await seatedPhone(new CannedTable({ wheel }));
    const p = phone.page;
    const shown = new Set(await p.$$eval('#board [data-spot]', (els) => els.map((e) => e.dataset.spot)));
    for (const spot of catalogue.spots) {
      const live = Object.keys(spot.pays[wheel]).length > 0;
      assert.equal(shown.has(spot.code), live, `${wheel}: ${spot.code} ${live ? 'shown' : 'hidden'}`);
    }
    assert.equal(shown.size, wheel === 'american' ? 159 : 157);

    // The split 0/3 (00/3 on the American wheel) on the line between its
    // zero cell and 3, and over no other cell.
    await p.click('#kinds [data-mode="split"]');
    const cell = async (pocket) => (await boxes(p, '#board .cell')).find((b) =>
      b.spot === catalogue.spots.find((s) => s.kind[wheel] === 'straight' && Object.keys(s.pays[wheel])[0] === pocket)?.code);
    const marker = (await boxes(p, '#board [data-spot="S2_03"]'))[0];
    const zero = await cell(wheel === 'american' ? '00' : '0');
    const three = await cell('3');
    const cx = marker.x + marker.w / 2, cy = marker.y + marker.h / 2;
    assert.ok(cx > three.x && cx < three.x + three.w && cx > zero.x && cx < zero.x + zero.w, `${wheel}: 0/3 over both cells`);
    assert.ok(Math.abs(cy - three.y) <= 3 && Math.abs(cy - (zero.y + zero.h)) <= 3, `${wheel}: 0/3 on their line`);
    if (wheel === 'american') {
      // The 0/00 split between the two zeros, named as a split.
      const split = (await boxes(p, '#board [data-spot="S1_E0"]'))[0];
      const [z, zz] = [await cell('0'), await cell('00')];
      assert.ok(Math.abs(split.x + split.w / 2 - (z.x + z.w)) <= 3 && Math.abs(split.x + split.w / 2 - zz.x) <= 3);
      assert.match(await p.getAttribute('[data-spot="S1_E0"]', 'aria-label'), /^スプリット 0・00 — 18倍$/);
      assert.ok(await p.isVisible('[data-spot="S1_E0"].marker.live'), 'the 0/00 split takes taps among the splits');
    }
    assert.deepEqual(phone.errors, []);
    await phone.close();
  }
});

test('every spot is named as the table names it, in the page\'s language', async () => {
  const { catalogue } = env.server;
  for (const [locale, lang, wheel] of [['ja-JP', 'ja', 'american'], ['en-US', 'en', 'european']]) {
    const phone = await seatedPhone(new CannedTable({ wheel }), { locale });
    const labels = await phone.page.$$eval('#board [data-spot]', (els) => els.map((e) => [e.dataset.spot, e.getAttribute('aria-label')]));
    assert.ok(labels.length >= 157);
    for (const [code, label] of labels) {
      const name = catalogue.spots.find((s) => s.code === code).name[wheel][lang];
      assert.ok(label.startsWith(name + ' — '), `${lang} ${code}: "${label}" names "${name}"`);
    }
    await phone.close();
  }
});

test('the tap hint says what a tap places, and remove mode takes a spot\'s chips off', async () => {
  const cases = [
    { locale: 'ja-JP', one: 'マスを押すと1枚置きます', three: 'マスを押すと3枚置きます', off: 'マスを押すと、そのマスのチップを外します' },
    { locale: 'en-US', one: 'Tap a spot to place 1 chip', three: 'Tap a spot to place 3 chips', off: 'Tap a spot to take its chips off' },
  ];
  for (const c of cases) {
    const table = new CannedTable({ seat: { chips: [{ spot: 'S1_17', count: 2 }] } });
    const phone = await seatedPhone(table, { locale: c.locale });
    await phone.setCount(1);
    assert.equal(await phone.text('#info'), c.one, c.locale);
    await phone.setCount(3);
    assert.equal(await phone.text('#info'), c.three, c.locale);
    await phone.setCount(0);
    assert.equal(await phone.text('#info'), c.off, c.locale);
    await phone.tap('S1_17', 'straight');
    assert.deepEqual(table.sent('off').map(({ spot, id }) => ({ spot, id: typeof id })), [{ spot: 'S1_17', id: 'number' }]);
    assert.equal(await phone.chipsOn('S1_17'), 0);
    await phone.setCount(1);
    await phone.close();
  }
});

test('payout badges leave the numbers readable under every kind of bet', async () => {
  for (const wheel of ['american', 'european']) {
    const phone = await seatedPhone(new CannedTable({ wheel }));
    const p = phone.page;
    for (const mode of ['split', 'corner', 'street', 'line']) {
      await p.click(`#kinds [data-mode="${mode}"]`);
      const numbers = await boxes(p, '#board .cell .cap');
      assert.ok(numbers.length >= 37);
      const badges = await boxes(p, '#board .live:not(.cell):not(.outside) .pay');
      assert.ok(badges.length > 0, mode);
      for (const b of badges)
        for (const n of numbers)
          assert.ok(!overlap(b, n), `${wheel} ${mode}: ${b.spot}'s badge covers the number of ${n.spot}`);
    }
    await phone.close();
  }
});

test('the posted rules, the stake and the bets held en prison are shown', async () => {
  const seat = { staked: 15, chips: [{ spot: 'S1_17', count: 3 }], held: [{ spot: 'S18_R', units: 10 }], canRebet: false };
  const cases = [
    { locale: 'ja-JP', wheel: 'european', rules: ['チップ5', '最低 イン10・アウト25', '最高250', 'アン・プリズン'],
      staked: '賭け 15', held: '保留 10' },
    // The zero rule is the single-zero wheel's alone.
    { locale: 'en-US', wheel: 'american', rules: ['Chip 5', 'Min inside 10 · outside 25', 'Max 250'],
      staked: 'Bet 15', held: 'Held 10' },
  ];
  for (const c of cases) {
    const table = new CannedTable({ wheel: c.wheel, seat });
    const phone = await seatedPhone(table, { locale: c.locale });
    const p = phone.page;
    assert.deepEqual(await p.$$eval('#rules .rule', (els) => els.map((e) => e.textContent)), c.rules, c.locale);
    const tops = await p.$$eval('#rules .rule', (els) => new Set(els.map((e) => e.getBoundingClientRect().top)).size);
    assert.equal(tops, 1, 'the rules fit on one line');
    assert.equal(await phone.text('#me-money .me-staked'), c.staked);
    assert.equal(await phone.text('#me-money .me-held'), c.held);
    assert.equal(await phone.text('[data-spot="S18_R"] .held'), '10');
    assert.equal(await phone.chipsOn('S1_17'), 3);
    assert.ok(await p.isDisabled('#rebet'), 'nothing to rebet');
    // Limits of 0 are none, and losing on the zero like any bet is no rule to post.
    table.say({ ...table.table, rules: { chipValue: 1, minInside: 0, minOutside: 0, maxPerSpot: 0, zeroRule: 'lose' } });
    await p.waitForFunction(() => document.querySelectorAll('#rules .rule').length === 1);
    assert.equal(await phone.text('#rules .rule'), c.locale === 'ja-JP' ? 'チップ1' : 'Chip 1');
    await phone.close();
  }
});

test('refusals and notices say which spot and which limit, in the page\'s language', async () => {
  const cases = [
    { locale: 'ja-JP', refused: 'ストレート 17：1か所の最高額は250です',
      dead: 'ストレート 00：このホイールでは当たらないマスです',
      notice: 'このスピンのベットは受け付けられませんでした — スプリット 17・20：インサイドの最低額は10です',
      doubled: '倍にしきれませんでした — レッド：持ち金1000を超えます', freed: 'ホストがこの席を空けました。' },
    { locale: 'en-US', refused: 'Straight 17: at most 250 on one spot',
      dead: 'Straight 00: That spot cannot win on this wheel',
      notice: 'Your bets were not taken for this spin — Split 17, 20: the inside minimum is 10',
      doubled: 'Not doubled in full — Red: more than your bankroll of 1000', freed: 'The host freed this seat.' },
  ];
  for (const c of cases) {
    const table = new CannedTable();
    table.answer = (m) => (m.type === 'chips' && m.spot === 'S1_17'
      ? [{ type: 'refused', re: m.id, reason: 'overLimit', spot: 'S1_17', detail: 'maximum', limit: 250 }] : null);
    const phone = await seatedPhone(table, { locale: c.locale });
    const p = phone.page;
    const toast = async (text) => {
      await p.waitForFunction((t) => document.getElementById('toast').textContent === t && !document.getElementById('toast').hidden, text);
    };
    await phone.tap('S1_17', 'straight');
    await toast(c.refused);
    assert.equal(await phone.chipsOn('S1_17'), 0, 'nothing left pending');
    table.say({ type: 'refused', reason: 'deadSpot', spot: 'S1_A00' });
    await toast(c.dead);
    table.say({ type: 'notice', kind: 'betsRefused', spot: 'S2_20', why: 'insideMinimum', limit: 10 });
    await toast(c.notice);
    table.say({ type: 'notice', kind: 'notDoubled', spot: 'S18_R', why: 'bankroll', limit: 1000 });
    await toast(c.doubled);
    table.say({ type: 'declined', reason: 'freed' });
    await toast(c.freed);
    await p.waitForSelector('#join:not([hidden])');
    assert.deepEqual(phone.errors, []);
    await phone.close();
  }
});

test('a quick finger: thirty taps leave at once as far as the bucket allows, the rest as it fills', async () => {
  const table = new CannedTable();
  const phone = await seatedPhone(table);
  const p = phone.page;
  await sleep(1100);  // the hello's token back in the bucket
  const now = await p.evaluate(() => {
    // Every message the page sends from now on, with the time it left.
    window.sentAt = [];
    const send = WebSocket.prototype.send;
    WebSocket.prototype.send = function (data) { window.sentAt.push([performance.now(), String(data)]); return send.call(this, data); };
    for (let n = 1; n <= 30; ++n) document.querySelector(`#board [data-spot="S1_${String(n).padStart(2, '0')}"]`).click();
    return window.sentAt.length;
  });
  // Nineteen at once, the page's bucket a little under the table's twenty
  // (and one more for each 55 ms the taps themselves took).
  assert.ok(now >= 19, `a full bucket sends nineteen at once, not ${now}`);
  await p.waitForFunction(() => !document.body.classList.contains('busy'), null, { timeout: 10000 });
  const chips = (await p.evaluate(() => window.sentAt))
    .map(([at, data]) => [at, JSON.parse(data)]).filter(([, m]) => m.type === 'chips');
  assert.equal(chips.length, 30);
  assert.equal(new Set(chips.map(([, m]) => m.id)).size, 30);
  const t0 = chips[0][0];
  for (let k = 19; k < 30; ++k) {
    // Never into an empty bucket, filled a little slower than the table's:
    // the k-th waits for its token.
    assert.ok(chips[k][0] - t0 >= ((k - 18) * 1000) / 18 - 2, `tap ${k + 1} left ${chips[k][0] - t0} ms after the first`);
  }
  assert.equal(table.sent('chips').length, 30);
  for (let n = 1; n <= 30; ++n) assert.equal(await phone.chipsOn(`S1_${String(n).padStart(2, '0')}`), 1, `straight ${n}`);
  assert.ok(await p.isHidden('#toast'), 'nothing was refused');
  await phone.close();
});

test('a table that refuses the page\'s version has it loaded again, once', async () => {
  const table = new CannedTable({ refuseVersion: true });
  const phone = await openPhone(env, table);
  const p = phone.page;
  await p.waitForFunction(() => !document.getElementById('conn').hidden
    && document.getElementById('conn').textContent.includes('古く'));
  await sleep(1500);  // time for any further reload or reconnection
  assert.equal(table.sent('hello').length, 2, 'one reload, then no more hellos');
  assert.equal(table.connections, 2);
  assert.ok(table.sent('hello').every((m) => m.v === 2));
  assert.equal(await phone.text('#conn'), 'このページはテーブルより古くなっています。ページを読み込み直してください。');
  await phone.close();
});

test('presence says which seats a phone may ask for, and the watchers\' list follows it', async () => {
  const table = new CannedTable({ role: 'watcher', presence: ['connected', 'none', 'waiting', 'free', 'away'] });
  const phone = await openPhone(env, table);
  const p = phone.page;
  await p.waitForSelector('#join:not([hidden]) .seat-btn');
  const open = () => p.$$eval('.seat-btn[data-seat]', (els) => els.filter((e) => !e.disabled).map((e) => e.dataset.seat));
  assert.deepEqual(await open(), ['-1', '1', '3']);
  assert.deepEqual(await p.$$eval('#seat-list .seat-state', (els) => els.map((e) => e.textContent)),
    ['スマホ', 'テーブル', '受け入れ待ち', '空き', '離席中']);
  table.say({ type: 'presence', seats: ['connected', 'none', 'waiting', 'waiting', 'free'] });
  await p.waitForFunction(() => document.querySelector('.seat-btn[data-seat="3"]').disabled);
  // Seat 4 has no phone now, but a phone's player still sits there.
  assert.deepEqual(await open(), ['-1', '1']);
  await phone.askToJoin('Kei', 1);
  assert.deepEqual(table.sent('join').map(({ room, name, seat }) => ({ room, name, seat })), [{ room: 'K7M2QX', name: 'Kei', seat: 1 }]);
  assert.deepEqual(phone.errors, []);
  await phone.close();
});

test('the seat\'s net is shown with its own spin only', async () => {
  const table = new CannedTable();
  const phone = await seatedPhone(table);
  const p = phone.page;
  const shown = (title, net) => p.waitForFunction(([t, n]) => document.getElementById('result-title').textContent === t
    && document.getElementById('result-net').textContent === n, [title, net]);
  table.say({ ...table.table, round: 'spinning' });
  await p.waitForSelector('#result.turning');
  table.say({ type: 'result', pocket: '17', colour: 'black', net: 98, bankroll: '1098' });
  table.say({ ...table.table, spins: 1, result: { pocket: '17', colour: 'black' } });
  await shown('17（黒）', 'あなたの収支 +98');
  assert.equal(await phone.text('#me-bank'), '持ち金 1098');
  // A later spin heard of without its turning (the phone was away), with no
  // bet of this seat: the table's pocket, and no net of an earlier spin.
  table.say({ ...table.table, spins: 2, result: { pocket: '5', colour: 'red' } });
  await shown('5（赤）', '');
  assert.deepEqual(phone.errors, []);
  await phone.close();
});
