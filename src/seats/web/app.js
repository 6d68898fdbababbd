// The phone's side of a seat at the table: joins, bets for its own seat
// only, and shows what the table decides. A chip stays pending here until
// the table's answer says it took it. Protocol: docs/seats-protocol.md.
import {
  buildBoard, buildKinds, buildTrack, callText, hasBoard, setMode, showChips, showInfo, showLit, showSpot, singleZero,
} from './board.js';
import { loadCatalogue } from './catalogue.js';
import { S, seated, setCount, setToken, token } from './state.js';
import { T, chipsWord, fmt, lang } from './texts.js';
import {
  noticeText, refusalText, renderHistory, renderJoin, renderResult, renderRules, renderSeats, renderTop, seatOpen,
  seatTitle, show, showConn, toast,
} from './views.js';
import * as wire from './wire.js';

const $ = (id) => document.getElementById(id);
const MAX_NAME = 20;
const HELLO_REFUSALS = ['wrongToken', 'roomCode', 'wait'];

document.documentElement.lang = lang;
for (const node of document.querySelectorAll('[data-t]')) node.textContent = T[node.dataset.t];

let greeted = false;
let tokenTimer = 0;

function render() {
  if (!S.welcomed) return;
  if (seated()) show('play');
  else if (S.waiting !== null) show('wait');
  else show('join');
  renderTop();
  renderRules();
  renderResult();
  renderHistory();
  renderSeats();
  if (!seated()) renderJoin();
  if (S.catalogue && S.table && seated()) {
    if (S.boardWheel !== S.table.wheel || !hasBoard()) buildBoard();
    $('kinds').lastChild.hidden = !singleZero();
    if (S.mode === 'track' && !singleZero()) setMode('straight');
    document.body.classList.toggle('closed', S.table.round !== 'betting');
    showChips();
    showLit();
  }
}

function command(type, fields, pendingEntry) {
  const id = wire.command(type, fields);
  if (!id) { toast(T.reconnecting, 'bad'); return; }
  S.pending.set(id, pendingEntry || {});
  showChips();
}

function hello(withToken) {
  wire.hello(withToken ? token() : '', S.room);
}

// A hello the table turned away leaves the connection open for another:
// the phone watches instead, and asks for its seat again later if the
// table only asked it to wait.
function helloRefused(reason) {
  if (reason === 'wrongToken') { setToken(''); S.role = 'watcher'; S.seat = null; }
  if (reason === 'roomCode') S.room = '';
  if (reason === 'wait') {
    clearTimeout(tokenTimer);
    tokenTimer = setTimeout(() => wire.closeNow(), 31000);
  }
  hello(false);
}

function receive(msg) {
  switch (msg.type) {
    case 'welcome':
      wire.versionAccepted();
      S.welcomed = true;
      greeted = true;
      S.welcome = msg;
      S.role = msg.role === 'seat' ? 'seat' : 'watcher';
      if (msg.table && typeof msg.table === 'object') S.table = msg.table;
      if (msg.presence && Array.isArray(msg.presence.seats)) S.presence = msg.presence.seats;
      // The table says again what it holds: nothing sent before stays pending.
      S.pending.clear();
      if (S.role !== 'seat') S.seat = null;
      break;
    case 'waiting':
      S.waiting = msg.seat;
      if (Number.isInteger(msg.seat)) $('wait-text').textContent = fmt(T.waitText, { seat: seatTitle(msg.seat) });
      break;
    case 'accepted':
      setToken(msg.token);
      S.waiting = null;
      S.role = 'seat';
      break;
    case 'declined':
      toast(T.declined[msg.reason] || T.declined.host, 'bad');
      setToken('');
      S.waiting = null;
      S.role = 'watcher';
      S.seat = null;
      S.result = null;
      break;
    case 'seat':
      S.seat = msg;
      S.role = 'seat';
      S.waiting = null;
      if (typeof msg.re === 'number' && S.pending.delete(msg.re) && hasBoard()) {
        // The answer to a tap: the seat's own area and its chips change,
        // and the tap waits for them alone.
        showChips();
        renderTop();
        return;
      }
      break;
    case 'table':
      // The seat's own result belongs to the spin it came with: a new spin
      // (the count moved on) with another pocket is not the seat's to show.
      if (msg.round === 'spinning') S.result = null;
      if (S.result && S.table && Number.isInteger(msg.spins) && msg.spins !== S.table.spins
          && (!msg.result || msg.result.pocket !== S.result.pocket)) S.result = null;
      S.table = Object.assign({}, S.table || {}, msg);
      break;
    case 'presence':
      if (Array.isArray(msg.seats)) S.presence = msg.seats;
      break;
    case 'result':
      S.result = msg;
      if (S.seat && typeof msg.bankroll === 'string') S.seat.bankroll = msg.bankroll;
      break;
    case 'notice':
      toast(noticeText(msg), 'bad');
      break;
    case 'refused':
      refused(msg);
      break;
    default:
      return;
  }
  render();
}

function refused(msg) {
  // The table answers every message in order, so a refusal that names no
  // command (one it could not read, or one over the rate) answers the
  // oldest command still waiting.
  if (typeof msg.re === 'number') S.pending.delete(msg.re);
  else if (S.pending.size) S.pending.delete(S.pending.keys().next().value);
  if (msg.reason === 'version') {
    if (!wire.reloadForVersion()) showConn(T.stale);
    return;
  }
  if (!greeted && HELLO_REFUSALS.includes(msg.reason)) helloRefused(msg.reason);
  if (['seatTaken', 'full', 'roomCode', 'nameInvalid'].includes(msg.reason)) S.waiting = null;
  toast(refusalText(msg), 'bad');
}

function tapSpot(code) {
  if (!S.byCode.has(code)) return;
  showSpot(code);
  if (S.count === 0) command('off', { spot: code }, { spot: code, off: true });
  else command('chips', { spot: code, count: S.count }, { spot: code, count: S.count });
}

function changeCount(n) {
  setCount(n);
  $('count').textContent = String(S.count);
  $('count-label').textContent = S.count === 0 ? T.removeChips : chipsWord(S.count);
  $('count-box').classList.toggle('zero', S.count === 0);
  showInfo();
}

function setNeighbours(n) {
  S.neighbours = Math.max(0, Math.min(9, n));
  $('nb-count').textContent = String(S.neighbours);
}

function askToJoin() {
  const name = $('name-input').value.trim();
  // eslint-disable-next-line no-control-regex
  if (!name || [...name].length > MAX_NAME || /[\u0000-\u001f\u007f-\u009f]/.test(name)) {
    toast(T.reasons.nameInvalid, 'bad');
    return;
  }
  const code = S.room || $('room-input').value.trim().toUpperCase();
  if (!code) { toast(T.reasons.roomCode, 'bad'); return; }
  if (wire.send({ type: 'join', room: code, name, seat: S.chosenSeat })) S.waiting = S.chosenSeat;
  $('wait-text').textContent = fmt(T.waitText, { seat: S.chosenSeat < 0 ? T.anySeat : seatTitle(S.chosenSeat) });
  render();
}

function on(id, event, fn) {
  $(id).addEventListener(event, fn);
}

function listen() {
  on('board', 'click', (e) => {
    const b = e.target.closest('[data-spot]');
    if (b) tapSpot(b.dataset.spot);
  });
  on('kinds', 'click', (e) => {
    const b = e.target.closest('[data-mode]');
    if (b) setMode(b.dataset.mode);
  });
  on('count-minus', 'click', () => changeCount(S.count - 1));
  on('count-plus', 'click', () => changeCount(S.count + 1));
  for (const type of ['undo', 'clear', 'rebet', 'double']) on(type, 'click', () => command(type, {}));
  on('nb-minus', 'click', () => setNeighbours(S.neighbours - 1));
  on('nb-plus', 'click', () => setNeighbours(S.neighbours + 1));
  on('track-pockets', 'click', (e) => {
    const b = e.target.closest('[data-pocket]');
    if (!b) return;
    showInfo(callText(b.dataset.pocket));
    command('call', { pocket: b.dataset.pocket, neighbours: S.neighbours });
  });
  on('sectors', 'click', (e) => {
    const b = e.target.closest('[data-sector]');
    if (!b) return;
    showInfo(T.sectors[b.dataset.sector] || b.dataset.sector);
    command('call', { sector: b.dataset.sector });
  });
  on('names', 'click', (e) => {
    const b = e.target.closest('[data-name]');
    if (!b) return;
    $('name-input').value = b.dataset.name;
    const seat = ((S.table && S.table.seats) || []).find((s) => s.name === b.dataset.name && seatOpen(s));
    if (seat) S.chosenSeat = seat.seat;
    renderJoin();
  });
  on('seat-pick', 'click', (e) => {
    const b = e.target.closest('[data-seat]');
    if (!b || b.disabled) return;
    S.chosenSeat = Number(b.dataset.seat);
    renderJoin();
  });
  on('join-btn', 'click', askToJoin);
  on('name-input', 'keydown', (e) => { if (e.key === 'Enter') askToJoin(); });
  document.addEventListener('visibilitychange', () => { if (!document.hidden) wire.connect(); });
  window.addEventListener('online', () => wire.connect());
  window.addEventListener('pageshow', () => wire.connect());
}

async function start() {
  showConn(T.connecting);
  buildKinds();
  listen();
  changeCount(S.count);
  wire.connect({
    opened() { greeted = false; showConn(''); hello(true); },
    message: receive,
    closed() { showConn(T.reconnecting); },
  });
  try {
    await loadCatalogue();
    buildTrack();
    S.boardWheel = null;
    render();
  } catch (e) {
    toast(T.reasons.unknown, 'bad');
  }
}

start();
