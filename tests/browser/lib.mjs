// What the browser tests share: the table's test host on loopback, driven
// through its stdin and read through its JSON-line events, and phones:
// each a browser context of 390×844 in headless Chromium.
import { spawn } from 'node:child_process';
import { after, before } from 'node:test';
import { createInterface } from 'node:readline';
import { chromium } from 'playwright-core';

export const HOST = process.env.ORVALLE_SEATS_HOST;
export const CHROMIUM = process.env.ORVALLE_CHROMIUM || '/usr/bin/chromium';

export class Host {
  constructor(args = []) {
    this.events = [];
    this.waiters = [];
    this.proc = spawn(HOST, args, { stdio: ['pipe', 'pipe', 'inherit'] });
    this.exited = new Promise((resolve) => this.proc.on('exit', resolve));
    createInterface({ input: this.proc.stdout }).on('line', (line) => {
      let e;
      try { e = JSON.parse(line); } catch { return; }
      e.at = performance.now();
      this.events.push(e);
      this.waiters = this.waiters.filter((w) => !(w.pred(e) && (w.resolve(e), true)));
    });
  }

  // The first event since `from` (an index into events) that matches.
  next(pred, { from = 0, timeout = 15000, what = 'an event' } = {}) {
    const seen = this.events.slice(from).find(pred);
    if (seen) return Promise.resolve(seen);
    return new Promise((resolve, reject) => {
      const w = { pred, resolve: (e) => { clearTimeout(timer); resolve(e); } };
      const timer = setTimeout(() => {
        this.waiters = this.waiters.filter((x) => x !== w);
        reject(new Error(`host: no ${what} within ${timeout} ms`));
      }, timeout);
      this.waiters.push(w);
    });
  }

  mark() { return this.events.length; }

  send(line) { this.proc.stdin.write(line + '\n'); }

  async stop() {
    if (this.proc.exitCode !== null || this.proc.signalCode !== null) return;
    this.proc.stdin.end();
    const quit = await Promise.race([this.exited.then(() => true), sleep(3000).then(() => false)]);
    if (!quit) this.proc.kill('SIGKILL');
  }
}

export function parseNumber(text) {
  const m = /([+\-−±]?)\s*([\d,]+)/.exec(text);
  if (!m) return NaN;
  return (m[1] === '-' || m[1] === '−' ? -1 : 1) * Number(m[2].replace(/,/g, ''));
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The page's mode whose tab makes a catalogue spot take taps on a wheel.
const MODE_OF_KIND = {
  straight: 'straight', split: 'split', trio: 'corner', corner: 'corner', street: 'street', sixLine: 'line', zeroLine: 'line',
};
export function modeOf(spot, wheel) {
  return MODE_OF_KIND[spot.kind[wheel]] || 'straight';
}

export async function launch() {
  return chromium.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
  });
}

const opened = new Set();

// One table and one browser for a test file: started before its first
// test, and after its last every phone still open, the browser and the
// table are closed. Tests read them from the object once they run.
export function fixture() {
  const env = { table: null, browser: null };
  before(async () => {
    env.table = await startTable();
    env.browser = await launch();
  });
  after(async () => {
    for (const phone of [...opened]) await phone.close().catch(() => {});
    await env.browser?.close();
    await env.table?.stop();
  });
  return env;
}

export class Phone {
  // `prepare(page)` runs before the page loads (to route its WebSocket, say).
  static async open(browser, url, { locale = 'ja-JP', prepare } = {}) {
    const context = await browser.newContext({
      viewport: { width: 390, height: 844 }, locale, hasTouch: true, isMobile: true, deviceScaleFactor: 1,
    });
    const page = await context.newPage();
    const phone = new Phone(context, page);
    opened.add(phone);
    page.on('pageerror', (e) => phone.errors.push(String(e)));
    page.on('console', (m) => { if (m.type() === 'error' && !/favicon|404/.test(m.text())) phone.errors.push(m.text()); });
    if (prepare) await prepare(page);
    await page.goto(url);
    return phone;
  }

  constructor(context, page) {
    this.context = context;
    this.page = page;
    this.errors = [];
  }

  async askToJoin(name, seat) {
    const p = this.page;
    await p.waitForSelector('#join:not([hidden]) .seat-btn');
    await p.fill('#name-input', name);
    await p.click(`.seat-btn[data-seat="${seat}"]`);
    await p.click('#join-btn');
    await p.waitForSelector('#wait:not([hidden])');
  }

  async seated() {
    await this.page.waitForSelector('#play:not([hidden]) .spot');
  }

  async setCount(n) {
    const p = this.page;
    for (;;) {
      const now = Number(await p.textContent('#count'));
      if (now === n) return;
      await p.click(now < n ? '#count-plus' : '#count-minus');
    }
  }

  // Taps a spot (under its mode: straight, split, corner, street, line)
  // and waits until the table has answered.
  async tap(code, mode = 'straight') {
    const p = this.page;
    await p.click(`#kinds [data-mode="${mode}"]`);
    await p.click(`#board [data-spot="${code}"]`);
    await p.waitForFunction(() => !document.body.classList.contains('busy'));
  }

  // The chips the page shows as taken on a spot (0 when none).
  async chipsOn(code) {
    return this.page.$eval(`#board [data-spot="${code}"]`, (b) =>
      (b.classList.contains('pending') ? NaN : Number(b.querySelector('.chips').textContent || 0)));
  }

  async bankroll() {
    return parseNumber(await this.text('#me-bank'));
  }

  async wheel() {
    return (await this.page.$eval('#kinds [data-mode="track"]', (b) => b.hidden)) ? 'american' : 'european';
  }

  // This seat's net of its n-th settled spin, once the page shows it.
  async netAfter(n) {
    await this.page.waitForFunction((k) => document.querySelectorAll('#spins li .net').length >= k
      && document.querySelector('#round.betting') && document.querySelector('#result-net').textContent, n);
    return parseNumber(await this.text('#spins li:first-child .net'));
  }

  async text(selector) {
    return (await this.page.textContent(selector)).trim();
  }

  async close() {
    opened.delete(this);
    await this.context.close();
  }
}

// The table on loopback with the host's own commands: whoever asks for a
// seat is accepted by the test, and every spin lands on a chosen pocket.
export async function startTable(args = []) {
  const host = new Host(args);
  const ready = await host.next((e) => e.event === 'listening', { what: 'the host listening' });
  const base = `http://127.0.0.1:${ready.port}`;
  return {
    host,
    base,
    room: ready.room,
    joinUrl: () => `${base}/?room=${ready.room}`,
    mark: () => host.mark(),
    async catalogue() {
      return (await fetch(`${base}/catalogue.json`)).json();
    },
    async accept(seat) {
      await host.next((e) => e.event === 'waiting' && e.seat === seat, { what: `a phone waiting for seat ${seat}` });
      host.send(`accept ${seat}`);
    },
    // The wheel kind (american or european), as the table's selector sets it.
    async wheel(kind) {
      const from = host.mark();
      host.send(`wheel ${kind}`);
      const e = await host.next((x) => x.command === `wheel ${kind}`, { from, what: 'the wheel switched' });
      if (e.event !== 'ok') throw new Error(`host: wheel ${kind}: ${e.reason}`);
    },
    // The seats window's 解放: the seat's token stops working.
    async free(seat) {
      const from = host.mark();
      host.send(`free ${seat}`);
      await host.next((x) => x.command === `free ${seat}`, { from, what: 'the seat freed' });
    },
    // スタート alone: the wheel turns until a spin command plays it out.
    async start() {
      const from = host.mark();
      host.send('start');
      const e = await host.next((x) => x.command === 'start', { from, what: 'the wheel started' });
      if (e.event !== 'ok') throw new Error(`host: start: ${e.reason}`);
    },
    async spin(pocket = '') {
      host.send(`spin ${pocket}`.trim());
    },
    // The table's settlement after `from`: the pocket and each seat's
    // bankroll before and after and its net.
    async settled(from) {
      return host.next((e) => e.event === 'settled', { from, what: 'a settlement' });
    },
    port: ready.port,
    resumed: ready.resumed,
    stop: () => host.stop(),
    // Killed with no chance to tidy up, as a power switch or a crash would.
    async kill() {
      host.proc.kill('SIGKILL');
      await host.exited;
    },
  };
}
