// What the page knows: the table's last word on everything, and the
// player's own choices. The table alone decides; nothing here is a bet
// until the table's answer says so.

const TOKEN_KEY = 'orvalle.seat.token';
const COUNT_KEY = 'orvalle.seat.count';

function clampCount(n) {
  return Number.isInteger(n) && n >= 0 && n <= 10 ? n : 1;
}

function stored(key) {
  try { return localStorage.getItem(key); } catch (e) { return null; }
}

export const S = {
  catalogue: null,
  byCode: new Map(),
  welcomed: false,
  welcome: null,
  role: 'watcher',
  waiting: null,         // seat asked for while the host decides
  seat: null,            // the seat's own state, as the table last said
  table: null,
  presence: [],          // per seat: free, waiting, connected, away, none
  result: null,          // this seat's last result
  pending: new Map(),    // id -> {spot, count} or {spot, off: true} or {}
  count: clampCount(Number(stored(COUNT_KEY) ?? 1)),  // 0: a tap takes the spot's chips off
  mode: 'straight',
  neighbours: 2,
  chosenSeat: -1,
  boardWheel: null,
  room: (new URLSearchParams(location.search).get('room') || '').toUpperCase(),
};

export function token() {
  return stored(TOKEN_KEY) || '';
}

export function setToken(t) {
  try {
    if (t) localStorage.setItem(TOKEN_KEY, t); else localStorage.removeItem(TOKEN_KEY);
  } catch (e) { /* private mode: the seat lasts as long as the page */ }
}

export function setCount(n) {
  S.count = Math.max(0, Math.min(10, n));
  try { localStorage.setItem(COUNT_KEY, String(S.count)); } catch (e) { /* kept for this page only */ }
}

export function wheel() {
  return S.table && S.table.wheel === 'american' ? 'american' : 'european';
}

export function seated() {
  return S.role === 'seat' && !!S.seat;
}
