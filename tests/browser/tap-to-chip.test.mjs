// Tap to chip: from a tap on the phone until the table's answer shows the
// chip as taken. Prints the median and the 99th percentile; the figure is
// a measure, not a pass mark.
import { test } from 'node:test';
import { fixture, Phone } from './lib.mjs';

const TAPS = Number(process.env.ORVALLE_TAPS || 300);
const env = fixture();

test(`tap to chip taken, ${TAPS} taps`, async () => {
  const { table, browser } = env;
  const phone = await Phone.open(browser, table.joinUrl());
  await phone.askToJoin('Bench', 0);
  await table.accept(0);
  await phone.seated();
  // One chip on, then the spot cleared (count 0), round the straights:
  // every tap is one change the table makes, and the stakes stay small.
  const times = await phone.page.evaluate(async (taps) => {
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
    for (let i = 0; i < taps; ++i) {
      const want = i % 2 === 0 ? 1 : 0;
      while (Number(count.textContent) !== want) (Number(count.textContent) < want ? plus : minus).click();
      const n = 1 + (Math.floor(i / 2) % 36);
      const b = document.querySelector(`#board [data-spot="S1_${String(n).padStart(2, '0')}"]`);
      const t0 = performance.now();
      const done = taken(b);
      b.click();
      out.push((await done) - t0);
      // Slower than the page spaces its messages: every tap leaves at once.
      await new Promise((r) => setTimeout(r, 80));
    }
    return out;
  }, TAPS);
  times.sort((a, b) => a - b);
  const at = (q) => times[Math.min(times.length - 1, Math.ceil(q * times.length) - 1)];
  console.log(`tap to chip (ms, ${times.length} taps): median ${at(0.5).toFixed(2)}, p99 ${at(0.99).toFixed(2)}, max ${times[times.length - 1].toFixed(2)}`);
});
