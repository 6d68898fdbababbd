// The table's catalogue of spots, as /catalogue.json gives it: per wheel
// kind each spot's kind, place on the layout, name and payouts. The page
// reads these facts and works none of them out.
import { S } from './state.js';
import { T, fmt, lang } from './texts.js';

export async function loadCatalogue() {
  const r = await fetch('/catalogue.json', { cache: 'no-store' });
  const c = await r.json();
  if (!c || !Array.isArray(c.spots)) throw new Error('no catalogue');
  S.catalogue = c;
  S.byCode.clear();
  for (const s of c.spots) S.byCode.set(s.code, s);
}

// How a kind is drawn, and under which of the page's modes it takes taps;
// outside bets take taps in every mode.
const STYLE = {
  straight: 'cell', split: 'marker', trio: 'marker', corner: 'marker', street: 'band', sixLine: 'line', zeroLine: 'line',
};
const MODE = {
  straight: 'straight', split: 'split', trio: 'corner', corner: 'corner', street: 'street', sixLine: 'line', zeroLine: 'line',
};
export const MODES = ['straight', 'split', 'corner', 'street', 'line', 'track'];

export function kindOf(spot, wheel) {
  return (spot.kind && spot.kind[wheel]) || '';
}
export function styleOf(spot, wheel) {
  return STYLE[kindOf(spot, wheel)] || 'outside';
}
export function modeOf(spot, wheel) {
  return MODE[kindOf(spot, wheel)] || null;
}

// The spot's name as the table's tooltip words it, in the page's language.
export function nameOf(spot, wheel) {
  const n = spot && spot.name && spot.name[wheel];
  return (n && n[lang]) || (spot ? spot.code : '');
}
export function nameOfCode(code, wheel) {
  return nameOf(S.byCode.get(code), wheel) || code;
}

function pocketRank(p) { return p === '0' ? -2 : p === '00' ? -1 : Number(p); }

// What a spot pays under a wheel, pocket by pocket, zeros first: [[pocket, multiplier]].
export function paysOf(spot, wheel) {
  const all = (spot.pays && spot.pays[wheel]) || {};
  return Object.keys(all).filter((p) => all[p] > 0)
    .sort((a, b) => pocketRank(a) - pocketRank(b)).map((p) => [p, all[p]]);
}

// A spot is on the layout of a wheel only where it can win.
export function placeOf(spot, wheel) {
  const place = spot.place && spot.place[wheel];
  return place && paysOf(spot, wheel).length ? place : null;
}

export function payText(spot, wheel) {
  const groups = [];
  for (const [p, m] of paysOf(spot, wheel)) {
    const g = groups.find((x) => x.m === m);
    if (g) g.p.push(p); else groups.push({ m, p: [p] });
  }
  if (groups.length === 1) return fmt(T.pays, { m: groups[0].m });
  return groups.map((g) => fmt(T.paysOn, { p: g.p.join(T.pocketSep), m: g.m })).join(T.paysSep);
}

export function payShort(spot, wheel) {
  const ms = [...new Set(paysOf(spot, wheel).map(([, m]) => m))].sort((a, b) => a - b);
  return ms.length ? fmt(T.paysShort, { m: ms.join('/') }) : '';
}

export function spotSummary(spot, wheel) {
  return fmt(T.summary, { name: nameOf(spot, wheel), pays: payText(spot, wheel) });
}

export function pocketColour(p) {
  const c = S.catalogue && S.catalogue.colours;
  const n = Number(p);
  if (p === '0' || p === '00' || !c) return 'green';
  if (c.red && c.red.includes(n)) return 'red';
  if (c.black && c.black.includes(n)) return 'black';
  return 'green';
}

export function wheelPockets(wheel) {
  return (S.catalogue && S.catalogue.wheels && S.catalogue.wheels[wheel]) || [];
}
