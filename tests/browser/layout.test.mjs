// Every spot of the table's catalogue is on the phone's layout and takes a
// chip in at most two taps: the kind of bet, then the spot. Playwright's
// click fails when anything else would take the tap at the spot's place.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fixture, modeOf, Phone } from './lib.mjs';

const env = fixture();
let phone;

test('every spot that can win takes a chip in at most two taps, on either wheel', async () => {
  const { table, browser } = env;
  const catalogue = await table.catalogue();
  assert.equal(catalogue.spots.length, 159);
  phone = await Phone.open(browser, table.joinUrl());
  await phone.askToJoin('Every', 3);
  await table.accept(3);
  await phone.seated();
  const p = phone.page;

  for (const wheel of ['american', 'european']) {
    await table.wheel(wheel);
    await p.waitForFunction((w) => (w === 'european') === !document.querySelector('#kinds [data-mode="track"]').hidden,
      wheel);
    let placed = 0;
    for (const spot of catalogue.spots) {
      if (!Object.keys(spot.pays[wheel]).length) {
        assert.equal(await p.locator(`#board [data-spot="${spot.code}"]`).count(), 0, `${wheel}: ${spot.code} is not shown`);
        continue;
      }
      await p.click(`#kinds [data-mode="${modeOf(spot, wheel)}"]`);
      const button = `#board [data-spot="${spot.code}"]`;
      await p.click(button, { timeout: 2000 });
      await p.waitForFunction(() => !document.body.classList.contains('busy'));
      assert.equal(await phone.chipsOn(spot.code), 1, `${wheel}: ${spot.code} took one chip`);
      const box = await p.locator(button).boundingBox();
      assert.ok(box.x >= 0 && box.x + box.width <= 390, `${wheel}: ${spot.code} lies inside the screen's width`);
      assert.ok(box.width >= 30 && box.height >= 20, `${wheel}: ${spot.code} is large enough to tap`);
      // The stakes stay small: the seat's chips come off now and then.
      if (++placed % 20 === 0) {
        await p.click('#clear');
        await p.waitForFunction(() => !document.querySelector('#board .has'));
      }
    }
    assert.equal(placed, wheel === 'american' ? 159 : 157);
    await p.click('#clear');
    await p.waitForFunction(() => !document.querySelector('#board .has'));
  }
  assert.deepEqual(phone.errors, []);
});

test('the racetrack calls neighbours and sectors on the single-zero wheel', async (t) => {
  const { table, browser } = env;
  const catalogue = await table.catalogue();
  const p = phone.page;
  if ((await phone.wheel()) !== 'european') {
    assert.ok(await p.isHidden('#kinds [data-mode="track"]'), 'no racetrack on the double-zero wheel');
    t.skip('the table turns the double-zero wheel');
    return;
  }
  await p.click('#clear');
  await p.waitForFunction(() => !document.querySelector('#board .has'));
  const straight = (pocket) => catalogue.spots.find((s) => s.kind.european === 'straight'
    && s.pays.european[pocket] === 36).code;

  // 17 and two neighbours each side, in the wheel's order.
  await p.click('#kinds [data-mode="track"]');
  await p.click('#nb-minus');  // from 2 to 1, then back to 2
  await p.click('#nb-plus');
  assert.equal(await phone.text('#nb-count'), '2');
  await p.click('#track-pockets [data-pocket="17"]');
  await p.waitForFunction(() => !document.body.classList.contains('busy'));
  const order = catalogue.wheels.european;
  const at = order.indexOf('17');
  const want = new Map();
  for (let d = -2; d <= 2; ++d) {
    const code = straight(order[(at + d + order.length) % order.length]);
    want.set(code, (want.get(code) || 0) + 1);
  }
  for (const [code, n] of want) assert.equal(await phone.chipsOn(code), n, `neighbours: ${code}`);

  // A sector: each of its spots as many chips as the catalogue lists it.
  await p.click('#clear');
  await p.waitForFunction(() => !document.querySelector('#board .has'));
  await p.click('#sectors [data-sector="voisins"]');
  await p.waitForFunction(() => !document.body.classList.contains('busy'));
  const sector = new Map();
  for (const code of catalogue.sectors.voisins) sector.set(code, (sector.get(code) || 0) + 1);
  for (const [code, n] of sector) assert.equal(await phone.chipsOn(code), n, `voisins: ${code}`);
});

test('a quick finger: thirty taps at once all reach the table', async () => {
  const { table, browser } = env;
  const p = phone.page;
  await p.click('#kinds [data-mode="straight"]');
  await p.click('#clear');
  await p.waitForFunction(() => !document.querySelector('#board .has'));
  await p.waitForSelector('#toast', { state: 'hidden' });
  // Faster than the table's limit of 20 messages a second: the page spaces
  // them out instead of having them refused.
  await p.evaluate(() => {
    for (let n = 1; n <= 30; ++n) document.querySelector(`#board [data-spot="S1_${String(n).padStart(2, '0')}"]`).click();
  });
  await p.waitForFunction(() => !document.body.classList.contains('busy'), null, { timeout: 10000 });
  for (let n = 1; n <= 30; ++n) assert.equal(await phone.chipsOn(`S1_${String(n).padStart(2, '0')}`), 1, `straight ${n}`);
  assert.ok(await p.isHidden('#toast'), `nothing was refused: ${await p.textContent('#toast')}`);
});
