// The one WebSocket to the table: hello with the seat's token or the room
// code, commands with their ids, reconnection, and the table's rate limit.

const VERSION = 2;
// The table gives every connection a bucket of 20 messages that fills
// again at 20 a second, and refuses a message that finds it empty. The page
// keeps a bucket a little smaller and slower than the table's, so that
// messages bunched up on the way never find the table's empty: a tap leaves
// at once while the bucket has a message left, and only a finger quicker
// than that waits here for it.
const BURST = 19;
const PER_SECOND = 18;
const RELOAD_KEY = 'orvalle.reloadedForVersion';

let ws = null;
let handlers = null;
let retry = 0;
let retryTimer = 0;
let stopped = false;
let nextId = 1;
const queue = [];
let tokens = BURST;
let filledAt = 0;
let queueTimer = 0;

function refill() {
  const now = performance.now();
  tokens = Math.min(BURST, tokens + ((now - filledAt) * PER_SECOND) / 1000);
  filledAt = now;
}

function flush() {
  clearTimeout(queueTimer);
  queueTimer = 0;
  while (queue.length) {
    if (!open()) { queue.length = 0; return; }
    refill();
    if (tokens < 1) {
      queueTimer = setTimeout(flush, Math.ceil(((1 - tokens) * 1000) / PER_SECOND));
      return;
    }
    tokens -= 1;
    ws.send(JSON.stringify(queue.shift()));
  }
}

export function open() {
  return !!ws && ws.readyState === WebSocket.OPEN;
}

// Sends a message, at once while the bucket allows; false when there is no
// connection to send it on.
export function send(msg) {
  if (!open()) return false;
  queue.push(msg);
  flush();
  return true;
}

// A command of the seat, with a fresh id; the id, or 0 when it could not go.
export function command(type, fields) {
  const id = nextId++;
  if (nextId > 0x7fffffff) nextId = 1;
  return send(Object.assign({ type, id }, fields)) ? id : 0;
}

export function hello(token, room) {
  const msg = { type: 'hello', v: VERSION };
  if (token) msg.token = token;
  else if (room) msg.room = room;
  send(msg);
}

// handlers: {opened(), message(msg), closed()}
export function connect(h) {
  if (h) handlers = h;
  clearTimeout(retryTimer);
  if (stopped || (ws && (ws.readyState === WebSocket.OPEN || ws.readyState === WebSocket.CONNECTING))) return;
  const url = (location.protocol === 'https:' ? 'wss://' : 'ws://') + location.host + '/seats';
  let socket;
  try { socket = new WebSocket(url); } catch (e) { scheduleRetry(); return; }
  ws = socket;
  socket.onopen = () => {
    retry = 0;
    // A new connection has a full bucket at the table.
    tokens = BURST;
    filledAt = performance.now();
    handlers.opened();
  };
  socket.onmessage = (ev) => {
    let msg;
    try { msg = JSON.parse(ev.data); } catch (e) { return; }
    if (msg && typeof msg === 'object' && !Array.isArray(msg)) handlers.message(msg);
  };
  socket.onclose = () => {
    if (ws !== socket) return;
    ws = null;
    queue.length = 0;
    if (stopped) return;
    handlers.closed();
    scheduleRetry();
  };
  socket.onerror = () => { /* onclose follows */ };
}

function scheduleRetry() {
  clearTimeout(retryTimer);
  const delay = Math.min(4000, 250 * Math.pow(2, retry++));
  retryTimer = setTimeout(() => connect(), delay);
}

// The connection is closed and stays so.
export function stop() {
  stopped = true;
  clearTimeout(retryTimer);
  if (ws) ws.close();
}

export function closeNow() {
  if (ws) ws.close();
}

// The table speaks another version of the protocol: a new page has come
// with it. The page loads itself again, once; if the table still refuses
// it, it stops and says so rather than reload for ever.
export function reloadForVersion() {
  let done = true;
  try {
    done = !!sessionStorage.getItem(RELOAD_KEY);
    if (!done) sessionStorage.setItem(RELOAD_KEY, String(Date.now()));
  } catch (e) { done = true; }
  stop();
  if (done) return false;
  location.reload();
  return true;
}

// The table took the page's hello: a later version change may reload again.
export function versionAccepted() {
  try { sessionStorage.removeItem(RELOAD_KEY); } catch (e) { /* nothing kept */ }
}
