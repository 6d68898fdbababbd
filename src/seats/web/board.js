// The layout a seat bets on: every spot that can win on the wheel in force,
// at the place the catalogue gives it; the mode tabs that say which spots
// take taps; the racetrack; and the seat's chips on their spots.
import {
  MODES, kindOf, modeOf, payShort, placeOf, pocketColour, paysOf, spotSummary, styleOf, wheelPockets,
} from './catalogue.js';
import { S, wheel } from './state.js';
import { T, fmt, tapHint } from './texts.js';

const $ = (id) => document.getElementById(id);

export function el(tag, cls, text) {
  const e = document.createElement(tag);
  if (cls) e.className = cls;
  if (text !== undefined) e.textContent = text;
  return e;
}

const spotEls = new Map();  // code -> {el, chips, held}

// Drawing order: the cells first, then what lies over their lines.
const LAYER = { cell: 0, outside: 0, band: 1, line: 2, marker: 3 };

function caption(spot, w, style) {
  if (style === 'cell') return paysOf(spot, w)[0][0];
  if (style === 'outside') return (T.outside && T.outside[spot.outside]) || '';
  return '';
}

export function buildBoard() {
  const w = wheel();
  const board = $('board');
  board.textContent = '';
  spotEls.clear();
  S.boardWheel = w;
  const items = [];
  for (const spot of S.catalogue.spots) {
    const place = placeOf(spot, w);
    if (place) items.push({ spot, place, style: styleOf(spot, w) });
  }
  items.sort((a, b) => LAYER[a.style] - LAYER[b.style]);
  for (const { spot, place, style } of items) {
    const kind = kindOf(spot, w);
    const b = el('button', `spot ${style} k-${kind}`);
    b.type = 'button';
    b.dataset.spot = spot.code;
    b.style.gridArea = `${place.row} / ${place.col} / span ${place.rs} / span ${place.cs}`;
    const label = caption(spot, w, style);
    if (style === 'cell') b.classList.add(pocketColour(label), label === '0' || label === '00' ? 'zero' : 'number');
    if (kind === 'red' || kind === 'black') b.classList.add(kind);
    if (label) b.append(el('span', 'cap', label));
    b.append(el('span', 'pay', payShort(spot, w)));
    const chips = el('span', 'chips');
    const held = el('span', 'held');
    b.append(chips, held);
    b.setAttribute('aria-label', spotSummary(spot, w));
    board.append(b);
    spotEls.set(spot.code, { el: b, chips, held });
  }
  setMode(S.mode);
  showChips();
}

export function hasBoard() {
  return spotEls.size > 0;
}

export function buildKinds() {
  const nav = $('kinds');
  nav.textContent = '';
  for (const m of MODES) {
    const b = el('button', 'kind');
    b.type = 'button';
    b.dataset.mode = m;
    b.append(el('span', 'kind-name', T.modes[m]), el('span', 'kind-count'));
    nav.append(b);
  }
}

export function singleZero() {
  return !!S.table && S.table.wheel === 'european';
}

export function setMode(mode) {
  if (!MODES.includes(mode) || (mode === 'track' && !singleZero())) mode = 'straight';
  S.mode = mode;
  const w = S.boardWheel;
  for (const [code, { el: b }] of spotEls) {
    const spot = S.byCode.get(code);
    const m = modeOf(spot, w);
    b.classList.toggle('live', m === null || m === mode);
  }
  $('board').hidden = mode === 'track';
  $('track').hidden = mode !== 'track';
  for (const b of $('kinds').children) {
    const on = b.dataset.mode === mode;
    b.classList.toggle('on', on);
    b.setAttribute('aria-pressed', String(on));
  }
  showInfo();
}

export function showInfo(text) {
  const info = $('info');
  if (text) info.textContent = text;
  else info.textContent = S.mode === 'track' ? T.trackInfo : tapHint(S.count);
}

export function showSpot(code) {
  const spot = S.byCode.get(code);
  if (spot) showInfo(spotSummary(spot, S.boardWheel || wheel()));
}

export function buildTrack() {
  const box = $('track-pockets');
  box.textContent = '';
  for (const p of wheelPockets('european')) {
    const b = el('button', 'tp ' + pocketColour(p), p);
    b.type = 'button';
    b.dataset.pocket = p;
    box.append(b);
  }
  const sectors = $('sectors');
  sectors.textContent = '';
  const all = (S.catalogue && S.catalogue.sectors) || {};
  for (const name of Object.keys(all)) {
    const b = el('button', 'sector');
    b.type = 'button';
    b.dataset.sector = name;
    b.append(el('span', 'sector-name', T.sectors[name] || name));
    b.append(el('span', 'sector-chips', all[name].length + ' ' + T.chipsUnit));
    sectors.append(b);
  }
  $('nb-count').textContent = String(S.neighbours);
}

function tally(list, field) {
  const out = new Map();
  for (const c of list || [])
    if (c && typeof c.spot === 'string' && Number.isFinite(c[field])) out.set(c.spot, (out.get(c.spot) || 0) + c[field]);
  return out;
}

// The seat's chips as the table last said, what it holds en prison, and
// what the page has sent and waits to hear of.
// A text set only when it changes: setting the same text again replaces
// the node and makes the browser lay the whole board out again.
function setText(el, text) {
  if (el.textContent !== text) el.textContent = text;
}

export function showChips() {
  const confirmed = tally(S.seat && S.seat.chips, 'count');
  const held = tally(S.seat && S.seat.held, 'units');
  const pending = new Map();
  for (const p of S.pending.values()) {
    if (!p.spot) continue;
    const now = pending.get(p.spot) || { add: 0, off: false };
    if (p.off) now.off = true; else now.add += p.count;
    pending.set(p.spot, now);
  }
  document.body.classList.toggle('busy', S.pending.size > 0);
  const perMode = new Map();
  for (const [code, { el: b, chips, held: heldEl }] of spotEls) {
    const n = confirmed.get(code) || 0;
    const h = held.get(code) || 0;
    setText(heldEl, h ? String(h) : '');
    b.classList.toggle('kept', h > 0);
    const p = pending.get(code);
    let text = n ? String(n) : '';
    if (p) text = (p.off ? '−' : '+' + p.add) + (n ? ' ' + n : '');
    setText(chips, text);
    b.classList.toggle('has', n > 0 || !!p);
    b.classList.toggle('pending', !!p);
    const m = modeOf(S.byCode.get(code), S.boardWheel);
    if (n && m) perMode.set(m, (perMode.get(m) || 0) + n);
  }
  for (const b of $('kinds').children) setText(b.lastChild, String(perMode.get(b.dataset.mode) || ''));
}

// The cell of the last result is lit, as on the table.
export function showLit() {
  const pocket = S.table && S.table.result ? S.table.result.pocket : null;
  for (const { el: b } of spotEls.values()) {
    const cap = b.classList.contains('cell') ? b.querySelector('.cap') : null;
    b.classList.toggle('lit', !!cap && cap.textContent === pocket);
  }
}

export function callText(pocket) {
  return fmt(T.callPocket, { p: pocket, n: S.neighbours });
}
