// The page without a table behind it: its files from the source tree on a
// small HTTP server on loopback, with the table's own catalogue and the
// headers the table serves them with, and its WebSocket answered by a
// table of canned protocol 2 messages inside the test (Playwright's
// routeWebSocket), so each test says exactly what the table says.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import { launch, Phone, startTable } from './lib.mjs';

const WEB = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'src', 'seats', 'web');
const TYPES = { html: 'text/html; charset=utf-8', js: 'text/javascript; charset=utf-8', css: 'text/css; charset=utf-8' };

// The table's catalogue and its page headers, asked of the seats host once.
async function fromTheTable() {
  const table = await startTable();
  try {
    const page = await fetch(`${table.base}/`);
    const catalogue = await (await fetch(`${table.base}/catalogue.json`)).text();
    const headers = {};
    for (const h of ['content-security-policy', 'x-content-type-options', 'cache-control']) headers[h] = page.headers.get(h);
    return { catalogue, headers };
  } finally {
    await table.stop();
  }
}

export async function startPageServer() {
  const { catalogue, headers } = await fromTheTable();
  const server = createServer(async (req, res) => {
    const path = new URL(req.url, 'http://127.0.0.1').pathname;
    const name = path === '/' ? 'index.html' : path.slice(1);
    if (name === 'catalogue.json') {
      res.writeHead(200, { ...headers, 'content-type': 'application/json' });
      res.end(catalogue);
      return;
    }
    const m = /^[a-z]+\.(html|js|css)$/.exec(name);
    try {
      if (!m) throw new Error('not a page file');
      const body = await readFile(join(WEB, name));
      res.writeHead(200, { ...headers, 'content-type': TYPES[m[1]] });
      res.end(body);
    } catch {
      res.writeHead(404, { 'content-type': 'text/plain' });
      res.end('not found');
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    base: `http://127.0.0.1:${server.address().port}`,
    catalogue: JSON.parse(catalogue),
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

export const RULES = { chipValue: 5, minInside: 10, minOutside: 25, maxPerSpot: 250, zeroRule: 'enPrison' };

// What a canned table says and hears. Chips and off change the seat's
// chips and answer with the seat; `answer` may answer a message instead
// (return the messages to send, or null for the ordinary answer).
export class CannedTable {
  constructor({ wheel = 'european', role = 'seat', rules = RULES, seat = {}, presence, refuseVersion = false } = {}) {
    this.received = [];
    this.connections = 0;
    this.sockets = [];
    this.refuseVersion = refuseVersion;
    this.answer = null;
    this.role = role;
    this.table = {
      type: 'table', round: 'betting', wheel, result: null, spins: 0, board: ['17', '0', '32'], rules,
      seats: [
        { seat: 0, name: 'Aiko', colour: '#00ffff', sits: 'phone' },
        { seat: 1, name: 'Ben', colour: '#00ff00', sits: 'table' },
        { seat: 2, name: '', colour: '#ff00ff', sits: 'free' },
        { seat: 3, name: '', colour: '#ffff00', sits: 'free' },
        { seat: 4, name: 'Mika', colour: '#ff8000', sits: 'phone' },
      ],
    };
    this.presence = { type: 'presence', seats: presence || ['connected', 'none', 'free', 'free', 'away'] };
    this.seat = {
      type: 'seat', seat: 0, name: 'Aiko', colour: '#00ffff', bankroll: '1000', staked: 0,
      chips: [], held: [], spins: [], canRebet: false, ...seat,
    };
  }

  // The handler for page.routeWebSocket.
  attach(ws) {
    this.connections += 1;
    this.sockets.push(ws);
    ws.onMessage((text) => {
      let msg;
      try { msg = JSON.parse(String(text)); } catch { return; }
      msg.at = performance.now();
      this.received.push(msg);
      this.hear(ws, msg);
    });
  }

  say(msg) {
    for (const ws of this.sockets) ws.send(JSON.stringify(msg));
  }

  hear(ws, msg) {
    const send = (m) => ws.send(JSON.stringify(m));
    if (msg.type === 'hello') {
      if (this.refuseVersion) {
        send({ type: 'refused', reason: 'version' });
        ws.close({ code: 1008, reason: 'version' });
        return;
      }
      send({ type: 'welcome', v: 2, role: this.role, ...(this.role === 'seat' ? { seat: 0 } : {}), room: 'K7M2QX',
        names: ['Aiko', 'Ben'], table: this.table, presence: this.presence });
      if (this.role === 'seat') send(this.seat);
      return;
    }
    const answered = this.answer && this.answer(msg);
    if (answered) { for (const m of answered) send(m); return; }
    if (msg.type === 'join') {
      send({ type: 'waiting', seat: msg.seat });
      return;
    }
    if (msg.type === 'chips') {
      const c = this.seat.chips.find((x) => x.spot === msg.spot);
      if (c) c.count += msg.count; else this.seat.chips.push({ spot: msg.spot, count: msg.count });
    } else if (msg.type === 'off') {
      this.seat.chips = this.seat.chips.filter((x) => x.spot !== msg.spot);
    } else if (msg.type === 'clear') {
      this.seat.chips = [];
    }
    this.seat.staked = this.seat.chips.reduce((n, c) => n + c.count * this.table.rules.chipValue, 0);
    send({ ...this.seat, re: msg.id });
  }

  // Every message of a type the page has sent.
  sent(type) {
    return this.received.filter((m) => m.type === type);
  }
}

// One page server and one browser for a test file.
export function cannedFixture() {
  const env = { server: null, browser: null };
  before(async () => {
    env.server = await startPageServer();
    env.browser = await launch();
  });
  after(async () => {
    await env.browser?.close();
    await env.server?.close();
  });
  return env;
}

// A phone whose page talks to the canned table.
export async function openPhone(env, table, { locale = 'ja-JP', query = '?room=K7M2QX', init } = {}) {
  return Phone.open(env.browser, `${env.server.base}/${query}`, {
    locale,
    async prepare(page) {
      if (init) await page.addInitScript(init);
      await page.routeWebSocket(/\/seats$/, (ws) => table.attach(ws));
    },
  });
}
