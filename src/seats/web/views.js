// What the page shows besides the layout: the seat's own area, the posted
// rules, the spin's result, the history, the seats, the join form, and the
// table's refusals and notices in the page's language.
import { nameOfCode, pocketColour } from './catalogue.js';
import { el } from './board.js';
import { S, seated, wheel } from './state.js';
import { T, fmt } from './texts.js';

const $ = (id) => document.getElementById(id);

const COLOUR = /^#[0-9a-fA-F]{6}$/;

function colourDot(node, colour) {
  if (COLOUR.test(colour || '')) node.style.setProperty('--c', colour);
}

function sum(list, field) {
  let n = 0;
  for (const c of list || []) if (c && Number.isFinite(c[field])) n += c[field];
  return n;
}

export function seatTitle(i) {
  return fmt(T.seatN, { n: i + 1 });
}

export function netText(net) {
  const n = Number(net);
  return (n > 0 ? '+' : n < 0 ? '−' : '±') + Math.abs(n);
}

export function show(view) {
  for (const id of ['join', 'wait', 'play']) $(id).hidden = id !== view;
  $('bar').hidden = view !== 'play';
  $('watch').hidden = view === 'play';
  document.body.classList.toggle('seated', view === 'play');
}

// The seat's area: its name and colour, bankroll, what it has staked and
// what the table holds for it en prison.
export function renderTop() {
  const round = S.table ? S.table.round : '';
  const r = $('round');
  setClass(r, 'round ' + round);
  const parts = [];
  if (seated()) {
    setText($('me-name'), S.seat.name);
    parts.push(['me-bank', fmt(T.bankroll, { b: S.seat.bankroll })]);
    if (Number.isFinite(S.seat.staked) && S.seat.staked > 0) parts.push(['me-staked', fmt(T.staked, { n: S.seat.staked })]);
    const held = sum(S.seat.held, 'units');
    if (held > 0) parts.push(['me-held', fmt(T.held, { n: held })]);
    const ok = COLOUR.test(S.seat.colour || '');
    const seat = ok ? S.seat.colour : '#f5c542';
    // A property of the whole page: set only when it changes, or the whole
    // page's style is worked out again at every tap.
    if (document.documentElement.style.getPropertyValue('--seat') !== seat)
      document.documentElement.style.setProperty('--seat', seat);
    $('me-dot').hidden = false;
    setText(r, T[round] || '');
    $('rebet').disabled = S.seat.canRebet === false;
  } else {
    setText($('me-name'), 'Orvalle');
    parts.push(['me-bank', S.room || '']);
    $('me-dot').hidden = true;
    setText(r, T[round] ? T[round] + ' · ' + T.watching : T.watching);
  }
  // The money line is made again only when what it says changed.
  const money = $('me-money');
  const key = JSON.stringify(parts);
  if (money.dataset.shows === key) return;
  money.dataset.shows = key;
  money.textContent = '';
  for (const [cls, text] of parts) {
    const span = el('span', cls, text);
    if (cls === 'me-bank') span.id = 'me-bank';
    if (cls === 'me-held') span.title = T.heldTitle;
    money.append(span);
  }
}

function setText(node, text) {
  if (node.textContent !== text) node.textContent = text;
}

function setClass(node, cls) {
  if (node.className !== cls) node.className = cls;
}

// The posted house rules, as the table's table-rules dialog sets them; a
// limit of 0 is none and is not shown.
export function renderRules() {
  const box = $('rules');
  box.textContent = '';
  const r = S.table && S.table.rules;
  if (!r || typeof r !== 'object') { box.hidden = true; return; }
  const items = [];
  const whole = (n) => Number.isInteger(n) && n > 0;
  if (whole(r.chipValue)) items.push(fmt(T.rules.chip, { n: r.chipValue }));
  const mins = [];
  if (whole(r.minInside)) mins.push(fmt(T.rules.minInside, { n: r.minInside }));
  if (whole(r.minOutside)) mins.push(fmt(T.rules.minOutside, { n: r.minOutside }));
  if (mins.length) items.push(fmt(T.rules.min, { list: mins.join(T.rules.minSep) }));
  if (whole(r.maxPerSpot)) items.push(fmt(T.rules.max, { n: r.maxPerSpot }));
  // The zero rule is the single-zero wheel's.
  if (wheel() === 'european' && T.rules.zero[r.zeroRule]) items.push(T.rules.zero[r.zeroRule]);
  box.setAttribute('aria-label', T.rules.title);
  for (const text of items) box.append(el('span', 'rule', text));
  box.hidden = items.length === 0;
}

export function renderResult() {
  const box = $('result');
  const t = S.table;
  const pocket = $('result-pocket');
  if (t && (t.round === 'spinning' || t.round === 'settling')) {
    box.hidden = false;
    box.className = 'result turning';
    const known = t.round === 'settling' && t.result;
    pocket.textContent = known ? t.result.pocket : '';
    pocket.className = 'pocket ' + (known ? t.result.colour : 'spin');
    $('result-title').textContent = t.round === 'spinning' ? T.spinningLong : T.settlingLong;
    $('result-net').textContent = '';
    return;
  }
  const mine = S.role === 'seat' ? S.result || lastOwnSpin() : null;
  const last = mine || (t && t.result);
  if (!last) { box.hidden = true; return; }
  box.hidden = false;
  box.className = 'result';
  pocket.textContent = last.pocket;
  pocket.className = 'pocket ' + (last.colour || pocketColour(last.pocket));
  $('result-title').textContent = fmt(T.resultTitle, { pocket: last.pocket, colour: T[last.colour] || '' });
  const net = $('result-net');
  net.textContent = mine ? fmt(T.yourNet, { net: netText(mine.net) }) : '';
  net.className = 'result-net ' + (mine ? (mine.net > 0 ? 'won' : mine.net < 0 ? 'lost' : '') : '');
}

// After a reload the seat's last spin tells its net of the table's last result.
function lastOwnSpin() {
  const spins = (S.seat && S.seat.spins) || [];
  const last = spins[spins.length - 1];
  const t = S.table && S.table.result;
  if (!last || !t || t.pocket !== last.pocket) return null;
  return { pocket: last.pocket, colour: t.colour, net: last.net };
}

export function renderHistory() {
  const strip = $('strip');
  strip.textContent = '';
  const board = (S.table && S.table.board) || [];
  for (const p of board.slice(-20).reverse()) strip.append(el('span', 'ball ' + pocketColour(p), p));
  $('spins-box').hidden = !seated();
  if (!seated()) return;
  const list = $('spins');
  list.textContent = '';
  const spins = (S.seat.spins || []).slice(-20).reverse();
  if (!spins.length) list.append(el('li', 'none', T.noSpins));
  for (const s of spins) {
    const li = el('li');
    li.append(el('span', 'ball ' + pocketColour(s.pocket), s.pocket));
    li.append(el('span', 'net ' + (s.net > 0 ? 'won' : s.net < 0 ? 'lost' : ''), netText(s.net)));
    list.append(li);
  }
}

function presenceOf(k) {
  return S.presence[k] || 'free';
}

// A phone may ask for a seat no phone has nor asks for; a member's seat at
// the table is the member's to take from a phone.
export function seatOpen(s) {
  const p = presenceOf(s.seat);
  return s.sits !== 'phone' && (p === 'free' || p === 'none');
}

export function renderSeats() {
  const list = $('seat-list');
  list.textContent = '';
  for (const s of (S.table && S.table.seats) || []) {
    const p = presenceOf(s.seat);
    const li = el('li', 'seat-row ' + p);
    const dot = el('span', 'dot');
    colourDot(dot, s.colour);
    li.append(dot, el('span', 'seat-no', seatTitle(s.seat)), el('span', 'seat-name', s.name || '—'),
      el('span', 'seat-state', T.phone[p] || p));
    list.append(li);
  }
}

export function renderJoin() {
  $('join-title').textContent = T.joinTitle;
  $('room-label').hidden = !!S.room;
  $('join-lead').textContent = S.room ? T.joinLead : T.joinLeadNoRoom;
  const names = $('names');
  names.textContent = '';
  for (const n of (S.welcome && S.welcome.names) || []) {
    if (typeof n !== 'string') continue;
    const b = el('button', 'name-chip', n);
    b.type = 'button';
    b.dataset.name = n;
    names.append(b);
  }
  const pick = $('seat-pick');
  pick.textContent = '';
  const any = el('button', 'seat-btn any', T.anySeat);
  any.type = 'button';
  any.dataset.seat = '-1';
  pick.append(any);
  for (const s of (S.table && S.table.seats) || []) {
    const p = presenceOf(s.seat);
    const b = el('button', 'seat-btn ' + p);
    b.type = 'button';
    b.dataset.seat = String(s.seat);
    const dot = el('span', 'dot');
    colourDot(dot, s.colour);
    b.append(dot, el('span', 'seat-no', seatTitle(s.seat)), el('span', 'seat-name', s.name || T.phone.free));
    if (!seatOpen(s)) b.disabled = true;
    if (!seatOpen(s) || p === 'none') b.append(el('span', 'seat-state', T.phone[p] || ''));
    pick.append(b);
  }
  for (const b of pick.children) b.classList.toggle('on', Number(b.dataset.seat) === S.chosenSeat);
}

let toastTimer = 0;
export function toast(text, kind) {
  const t = $('toast');
  t.textContent = text;
  t.className = 'toast ' + (kind || '');
  t.hidden = false;
  clearTimeout(toastTimer);
  toastTimer = setTimeout(() => { t.hidden = true; }, 4500);
}

export function showConn(text) {
  const c = $('conn');
  c.hidden = !text;
  c.textContent = text || '';
}

// A limit a bet broke, on its spot: "ストレート 17：1か所の最高額は250です".
function limitText(why, spot, limit) {
  const words = T.limits[why];
  if (!words) return '';
  const text = fmt(words, { limit: Number.isFinite(limit) ? limit : '' });
  return typeof spot === 'string' && spot ? fmt(T.onSpot, { spot: nameOfCode(spot, wheel()), text }) : text;
}

export function refusalText(msg) {
  const limit = limitText(msg.detail, msg.spot, msg.limit);
  if (limit) return limit;
  const base = T.reasons[msg.reason] || T.reasons.unknown;
  if (typeof msg.spot === 'string' && msg.spot && S.byCode.has(msg.spot))
    return fmt(T.onSpot, { spot: nameOfCode(msg.spot, wheel()), text: base });
  // A badMessage says in its detail which field the table could not read.
  return msg.reason === 'badMessage' && typeof msg.detail === 'string' && msg.detail ? base + ' (' + msg.detail + ')' : base;
}

export function noticeText(msg) {
  const frame = T.notices[msg.kind];
  const text = limitText(msg.why, msg.spot, msg.limit) || T.reasons.overLimit;
  return frame ? fmt(frame, { text }) : text;
}
