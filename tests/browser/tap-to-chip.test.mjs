// Tap to chip with five phones tapping at once: from a tap on a phone until
// the table's answer shows the chip as taken, on the machine that also runs
// the table. Prints the median and the 99th percentile over every tap of
// every phone; the figure is a measure, not a pass mark.
import { test } from 'node:test';
import { fixture, Phone } from './lib.mjs';

const TAPS = Number(process.env.ORVALLE_TAPS || 200);
const PHONES = Number(process.env.ORVALLE_PHONES || 5);
const env = fixture();

// One phone's taps: a chip on, then that spot's chips off, round the
// straights, as fast as a quick finger taps (every 80 ms).
function tapAway(taps, seat) {
  const out = [];
  const count = document.getElementById('count');
  const minus = document.getElementById('count-minus');
  const plus = document.getElementById('count-plus');
  const taken = (b) => new Promise((resolve) => {
    const o = new MutationObserver(() => {
      if (!b.classList.contains('pending')) { o.disconnect(); resolve(performance.now()); }
    });
    o.observe(b, { attributes: true, attributeFilter: ['class'] });
  });
  return (async () => {
    for (let i = 0; i < taps; ++i) {
      const want = i % 2 === 0 ? 1 : 0;
      while (Number(count.textContent) !== want) (Number(count.textContent) < want ? plus : minus).click();
      const n = 1 + ((Math.floor(i / 2) + 7 * seat) % 36);
      const b = document.querySelector(`#board [data-spot="S1_${String(n).padStart(2, '0')}"]`);
      const t0 = performance.now();
      const done = taken(b);
      b.click();
      out.push((await done) - t0);
      await new Promise((r) => setTimeout(r, 80));
    }
    return out;
  })();
}

test(`tap to chip taken, ${PHONES} phones at once, ${TAPS} taps each`, async () => {
  const { table, browser } = env;
  const phones = [];
  for (let seat = 0; seat < PHONES; ++seat) {
    const phone = await Phone.open(browser, table.joinUrl());
    await phone.askToJoin(`Bench${seat}`, seat);
    await table.accept(seat);
    await phone.seated();
    phones.push(phone);
  }
  // Every phone taps in its own page, all at the same time.
  const all = (await Promise.all(phones.map((phone, seat) =>
    phone.page.evaluate(`(${tapAway.toString()})(${TAPS}, ${seat})`)))).flat();
  all.sort((a, b) => a - b);
  const at = (q) => all[Math.min(all.length - 1, Math.ceil(q * all.length) - 1)];
  console.log(`tap to chip (ms, ${PHONES} phones, ${all.length} taps): median ${at(0.5).toFixed(2)}, `
    + `p99 ${at(0.99).toFixed(2)}, max ${all[all.length - 1].toFixed(2)}`);
});
