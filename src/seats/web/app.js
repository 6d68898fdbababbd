// The phone's side of a seat at the table: joins, bets for its own seat
// only, and shows what the table decides. The table alone decides: a chip
// stays pending here until the table's answer says it took it.
'use strict';

(function () {
  const TOKEN_KEY = 'orvalle.seat.token';
  const COUNT_KEY = 'orvalle.seat.count';
  const MAX_NAME = 20;

  // ---------------------------------------------------------------- texts
  const TEXTS = {
    ja: {
      connecting: 'テーブルに接続しています…',
      reconnecting: '接続が切れました。つなぎ直しています…',
      joinTitle: 'テーブルに参加',
      joinLead: '名前と席を選んでください。ホストがテーブルで受け入れると、このスマホでベットできます。',
      joinLeadNoRoom: 'テーブルの画面に出ているルームコードを入れてください。',
      roomCode: 'ルームコード',
      yourName: '名前',
      pickSeat: '席',
      anySeat: '空いている席',
      seatN: '席{n}',
      join: '参加を申し込む',
      watchNote: '受け入れられるまでは観戦だけできます（結果と出目）。',
      waitTitle: 'ホストの受け入れを待っています',
      waitText: '{seat}に参加を申し込みました。テーブルのホストが受け入れるとベットできます。',
      neighbours: 'ネイバー（両側）',
      trackHint: 'ホイールの順に並んでいます。数を押すと、その数と両側のネイバーにストレートで1枚ずつ置きます。',
      seats: 'テーブルの席',
      lastResults: '最近の出目',
      mySpins: 'あなたの直近20回',
      noSpins: 'まだスピンがありません',
      undo: '1枚戻す', clear: '消す', rebet: '同じベット', double: '倍にする',
      chipsUnit: '枚', chipUnit: '枚', removeChips: '外す',
      trackInfo: 'レーストラック（コールベット）',
      betting: 'ベット受付中', spinning: 'ノーモアベット', settling: '精算待ち',
      spinningLong: 'ノーモアベット：ホイールが回っています',
      settlingLong: 'スピンはテーブルの精算を待っています',
      watching: '観戦中',
      resultTitle: '{pocket}（{colour}）',
      yourNet: 'あなたの収支 {net}',
      lastSpin: '前回 {pocket}（{colour}）',
      red: '赤', black: '黒', green: '緑',
      bankroll: '持ち金 {b}',
      kindTabs: ['ストレート', 'スプリット', 'コーナー', 'ストリート', 'ライン', 'レース\nトラック'],
      tapHint: 'マスを押すと {n}枚置きます',
      tapHintZero: 'マスを押すと、そのマスのチップを外します',
      trackOnlySingle: 'レーストラックはシングルゼロのホイール（ヨーロッパ式）だけです',
      phone: { free: '空き', waiting: '受け入れ待ち', connected: 'スマホ', away: '離席中', none: 'テーブル' },
      pending: '送信中',
      taken: '置きました',
      kind: {
        straight: 'ストレート', split: 'スプリット', trio: 'トリオ', corner: 'コーナー', street: 'ストリート',
        zeroLine: 'ゼロライン', sixLine: 'シックスライン', column: 'カラム', dozen: 'ダズン', low: 'ロー',
        high: 'ハイ', even: 'イーブン', odd: 'オッド', red: 'レッド', black: 'ブラック',
      },
      pays: '{m}倍', paysOn: '{p}は{m}倍', paysNone: 'この種類のルーレットでは配当なし', paysSep: '、',
      pocketSep: '・', summary: '{name} — {pays}', range: '{kind} {a}〜{b}', paysShort: '{m}倍',
      sectors: { voisins: 'ヴォワザン・デュ・ゼロ', tiers: 'ティア', orphelins: 'オルフェリン', zero: 'ジュ・ゼロ' },
      callPocket: '{p} とネイバー両側{n}個',
      dozenCaption: ['1st', '2nd', '3rd'], dozenTwelve: '12', columnCaption: '2:1',
      evenCaption: 'EVEN', oddCaption: 'ODD',
      declined: { host: 'ホストが参加を断りました。', freed: 'ホストがこの席を空けました。' },
      closedRoom: '接続が閉じられました。',
      reasons: {
        badMessage: '送った内容をテーブルが読めませんでした',
        unknownSpot: 'テーブルにないマスです',
        rate: '送るのが速すぎます。少し待ってください',
        wrongToken: 'この席の鍵が合いません。もう一度参加を申し込んでください',
        wait: '間違いが続いたので、30秒待ってください',
        roomCode: 'ルームコードが違います。テーブルの画面のコードを確かめてください',
        notSeated: 'まだ席についていません',
        seatTaken: 'その席はほかのスマホが使っています',
        full: '満席です（席は5つ、観戦は20人まで）',
        nameInvalid: '名前は1〜20文字で、制御文字は使えません',
        spinUnderWay: 'ノーモアベット：ホイールが回っているか、精算を待っています',
        nothingToUndo: '戻すチップがありません',
        nothingToClear: '消すベットがありません',
        nothingToRebet: '前回のベットがありません',
        nothingToDouble: '倍にするチップがありません',
        noWheelKind: 'テーブルのホイールの種類が決まっていません',
        nothingDue: '精算を待つスピンがありません',
        flowOff: 'テーブルのカジノ式の進行が切れています',
        singleZeroOnly: 'コールベットはシングルゼロのホイールだけです',
        overLimit: 'テーブルの上限を超えます',
        host: 'ホストが断りました',
        unknown: 'テーブルが受け付けませんでした',
      },
    },
    en: {
      connecting: 'Connecting to the table…',
      reconnecting: 'Connection lost. Reconnecting…',
      joinTitle: 'Join the table',
      joinLead: 'Pick your name and a seat. Once the host accepts you on the table, you bet from this phone.',
      joinLeadNoRoom: 'Type the room code shown on the table’s screen.',
      roomCode: 'Room code',
      yourName: 'Name',
      pickSeat: 'Seat',
      anySeat: 'Any free seat',
      seatN: 'Seat {n}',
      join: 'Ask to join',
      watchNote: 'Until you are accepted you can watch (results and board).',
      waitTitle: 'Waiting for the host',
      waitText: 'You asked for {seat}. You can bet as soon as the host accepts you on the table.',
      neighbours: 'Neighbours (each side)',
      trackHint: 'In wheel order. Tap a number: one chip straight up on it and on its neighbours each side.',
      seats: 'Seats at the table',
      lastResults: 'Last results',
      mySpins: 'Your last 20 spins',
      noSpins: 'No spin yet',
      undo: 'Undo', clear: 'Clear', rebet: 'Rebet', double: 'Double',
      chipsUnit: 'chips', chipUnit: 'chip', removeChips: 'remove',
      trackInfo: 'Racetrack (call bets)',
      betting: 'Bets open', spinning: 'No more bets', settling: 'Settling',
      spinningLong: 'No more bets: the wheel is turning',
      settlingLong: 'The spin waits for its settlement on the table',
      watching: 'Watching',
      resultTitle: '{pocket} ({colour})',
      yourNet: 'Your net {net}',
      lastSpin: 'Last {pocket} ({colour})',
      red: 'red', black: 'black', green: 'green',
      bankroll: 'Bankroll {b}',
      kindTabs: ['Straight', 'Split', 'Corner', 'Street', 'Line', 'Race-\ntrack'],
      tapHint: 'Tap a spot to place {n}',
      tapHintZero: 'Tap a spot to take its chips off',
      trackOnlySingle: 'The racetrack is for the single-zero (European) wheel only',
      phone: { free: 'free', waiting: 'waiting', connected: 'phone', away: 'away', none: 'at table' },
      pending: 'sending',
      taken: 'placed',
      kind: {
        straight: 'Straight', split: 'Split', trio: 'Trio', corner: 'Corner', street: 'Street',
        zeroLine: 'Zero line', sixLine: 'Six line', column: 'Column', dozen: 'Dozen', low: 'Low',
        high: 'High', even: 'Even', odd: 'Odd', red: 'Red', black: 'Black',
      },
      pays: '{m} for 1', paysOn: '{m} for 1 on {p}', paysNone: 'pays nothing on this wheel', paysSep: '; ',
      pocketSep: ', ', summary: '{name} — {pays}', range: '{kind} {a}–{b}', paysShort: '×{m}',
      sectors: { voisins: 'Voisins du zéro', tiers: 'Tiers du cylindre', orphelins: 'Orphelins', zero: 'Jeu zéro' },
      callPocket: '{p} and {n} neighbours each side',
      dozenCaption: ['1st', '2nd', '3rd'], dozenTwelve: '12', columnCaption: '2:1',
      evenCaption: 'EVEN', oddCaption: 'ODD',
      declined: { host: 'The host declined your request.', freed: 'The host freed this seat.' },
      closedRoom: 'The connection was closed.',
      reasons: {
        badMessage: 'The table could not read what was sent',
        unknownSpot: 'No such spot on the table',
        rate: 'Too fast: wait a moment',
        wrongToken: 'This seat’s key no longer fits. Please ask to join again',
        wait: 'Too many wrong tries: wait 30 seconds',
        roomCode: 'Wrong room code: check the code on the table’s screen',
        notSeated: 'You have no seat yet',
        seatTaken: 'That seat is taken by another phone',
        full: 'The table is full (5 seats, 20 watchers)',
        nameInvalid: 'A name has 1 to 20 characters and no control characters',
        spinUnderWay: 'No more bets: the wheel is turning or the spin waits for its settlement',
        nothingToUndo: 'No chip to take back',
        nothingToClear: 'No bet to clear',
        nothingToRebet: 'No bets of a last spin to put back',
        nothingToDouble: 'No chip to double',
        noWheelKind: 'The table’s wheel selector names no wheel kind',
        nothingDue: 'No spin waits for its settlement',
        flowOff: 'The table’s casino flow is off',
        singleZeroOnly: 'Call bets are for the single-zero wheel only',
        overLimit: 'Over a table limit',
        host: 'The host declined',
        unknown: 'The table turned it away',
      },
    },
  };

  const lang = /^ja\b/i.test(navigator.language || '') ? 'ja' : 'en';
  const T = TEXTS[lang];
  document.documentElement.lang = lang;

  function fmt(text, values) {
    return text.replace(/\{(\w+)\}/g, (m, k) => (k in values ? String(values[k]) : m));
  }

  const $ = (id) => document.getElementById(id);
  function el(tag, cls, text) {
    const e = document.createElement(tag);
    if (cls) e.className = cls;
    if (text !== undefined) e.textContent = text;
    return e;
  }

  for (const node of document.querySelectorAll('[data-t]')) node.textContent = T[node.dataset.t];

  // ---------------------------------------------------------------- state
  const params = new URLSearchParams(location.search);
  // The room code from the join address; cleared when the table says it is not its own.
  let room = (params.get('room') || '').toUpperCase();
  const S = {
    catalogue: null,
    byCode: new Map(),
    ws: null,
    connected: false,
    welcomed: false,
    role: 'watcher',
    waiting: null,         // seat asked for while the host decides
    seat: null,            // the seat's own state, as the table last said
    table: null,
    result: null,          // this seat's last result
    nextId: 1,
    pending: new Map(),    // id -> {spot, count} or {all: true}
    count: clampCount(Number(localStorage.getItem(COUNT_KEY) ?? 1)),
    mode: 1,
    neighbours: 2,
    chosenSeat: -1,
    retry: 0,
    retryTimer: 0,
    boardWheel: null,
    lastSpot: null,
  };

  function clampCount(n) {
    return Number.isInteger(n) && n >= 0 && n <= 10 ? n : 1;
  }

  function token() {
    try { return localStorage.getItem(TOKEN_KEY) || ''; } catch (e) { return ''; }
  }
  function setToken(t) {
    try {
      if (t) localStorage.setItem(TOKEN_KEY, t); else localStorage.removeItem(TOKEN_KEY);
    } catch (e) { /* private mode: the seat lasts as long as the page */ }
  }

  // ---------------------------------------------------------------- catalogue
  function wheelPockets(wheel) {
    return (S.catalogue && S.catalogue.wheels && S.catalogue.wheels[wheel]) || [];
  }
  function isZero(p) { return p === '0' || p === '00'; }
  function pocketRank(p) { return p === '0' ? -2 : p === '00' ? -1 : Number(p); }

  // What a spot pays under a wheel, pocket by pocket, for the wheel's pockets only.
  function paysOf(spot, wheel) {
    const all = (spot.pays && spot.pays[wheel]) || {};
    const on = new Set(wheelPockets(wheel));
    return Object.keys(all).filter((p) => on.has(p) && all[p] > 0)
      .sort((a, b) => pocketRank(a) - pocketRank(b)).map((p) => [p, all[p]]);
  }
  function touchesZero(spot) {
    for (const w of Object.keys(spot.pays || {}))
      for (const p of Object.keys(spot.pays[w])) if (isZero(p) && spot.pays[w][p] > 0) return true;
    return false;
  }
  function pocketColour(p) {
    const c = S.catalogue && S.catalogue.colours;
    const n = Number(p);
    if (c && c.red && c.red.includes(n) && !isZero(p)) return 'red';
    if (c && c.black && c.black.includes(n) && !isZero(p)) return 'black';
    return 'green';
  }

  function payText(spot, wheel) {
    const pays = paysOf(spot, wheel);
    if (!pays.length) return T.paysNone;
    const groups = [];
    for (const [p, m] of pays) {
      const g = groups.find((x) => x.m === m);
      if (g) g.p.push(p); else groups.push({ m, p: [p] });
    }
    if (groups.length === 1) return fmt(T.pays, { m: groups[0].m });
    return groups.map((g) => fmt(T.paysOn, { p: g.p.join(T.pocketSep), m: g.m })).join(T.paysSep);
  }
  function payShort(spot, wheel) {
    const ms = [...new Set(paysOf(spot, wheel).map(([, m]) => m))].sort((a, b) => a - b);
    return ms.length ? fmt(T.paysShort, { m: ms.join('/') }) : '—';
  }

  // Names as the table's layout reads them.
  function kindOf(spot, wheel) {
    const n = paysOf(spot, wheel).length;
    switch (spot.family) {
      case 1: return 'straight';
      case 2: case 4: return n <= 2 ? 'split' : n === 3 ? 'trio' : 'corner';
      case 3: return 'street';
      case 6: return touchesZero(spot) ? 'zeroLine' : 'sixLine';
      case 12: return isDozen(spot) ? 'dozen' : 'column';
      default: return outsideKind(spot);
    }
  }
  function isDozen(spot) {
    const ns = spot.numbers;
    return ns.length > 1 && ns[1] - ns[0] === 1;
  }
  function outsideKind(spot) {
    const ns = spot.numbers;
    const c = S.catalogue.colours || {};
    const same = (list) => list && list.length === ns.length && ns.every((x) => list.includes(x));
    if (same(c.red)) return 'red';
    if (same(c.black)) return 'black';
    if (ns.every((x) => x % 2 === 0)) return 'even';
    if (ns.every((x) => x % 2 === 1)) return 'odd';
    return ns[0] === 1 ? 'low' : 'high';
  }
  function zeroCellText(spot) {
    const m = /_(A|E)(0+)$/.exec(spot.code);
    return m ? m[2] : '';
  }
  function spotName(spot, wheel) {
    const kind = kindOf(spot, wheel);
    const k = T.kind[kind];
    const pockets = paysOf(spot, wheel).map(([p]) => p);
    if (spot.family === 1) return k + ' ' + (spot.numbers.length ? spot.numbers[0] : zeroCellText(spot));
    if (kind === 'column') {
      const ns = spot.numbers;
      return k + ' ' + [ns[0], ns[1], '…', ns[ns.length - 1]].join(T.pocketSep);
    }
    if (kind === 'dozen' || kind === 'low' || kind === 'high')
      return fmt(T.range, { kind: k, a: spot.numbers[0], b: spot.numbers[spot.numbers.length - 1] });
    if (spot.family === 18) return k;
    return k + ' ' + (pockets.length ? pockets : spot.numbers).join(T.pocketSep);
  }
  function spotSummary(spot, wheel) {
    return fmt(T.summary, { name: spotName(spot, wheel), pays: payText(spot, wheel) });
  }

  // ---------------------------------------------------------------- board
  // The layout is a grid of half cells: columns are the even-money bets,
  // the dozens, then six halves of the three number columns; rows are two
  // halves of the zero row, 24 halves of the twelve number rows and two of
  // the column bets. A spot on a line between cells straddles it.
  const NUM_COL = 3;   // first grid column of the numbers
  const NUM_ROW = 3;   // first grid row of the numbers

  function numberCell(n) {
    return { col: NUM_COL + 2 * ((n - 1) % 3), row: NUM_ROW + 2 * Math.floor((n - 1) / 3) };
  }

  function placeOf(spot, wheel) {
    const ns = spot.numbers;
    const zero = touchesZero(spot);
    const cells = ns.map(numberCell);
    const minCol = Math.min(...cells.map((c) => c.col)), maxCol = Math.max(...cells.map((c) => c.col));
    const minRow = Math.min(...cells.map((c) => c.row)), maxRow = Math.max(...cells.map((c) => c.row));
    switch (spot.family) {
      case 1: {
        if (ns.length) return { col: cells[0].col, row: cells[0].row, cs: 2, rs: 2, kind: 'cell' };
        return null;  // zero cells: laid out by zeroRow()
      }
      case 2: case 4: {
        const col = minCol === maxCol ? minCol : minCol + 1;
        const row = zero ? NUM_ROW - 1 : minRow === maxRow ? minRow : minRow + 1;
        return { col, row, cs: 2, rs: 2, kind: 'marker' };
      }
      case 3: return { col: NUM_COL, row: minRow, cs: 6, rs: 2, kind: 'band' };
      case 6: return { col: NUM_COL, row: zero ? NUM_ROW - 1 : minRow + 1, cs: 6, rs: 2, kind: 'line' };
      default: return null;  // outside: laid out by outside()
    }
  }

  // The zero row: the straights of the wheel's zeros share it; a spot that
  // pays on both zeros sits on the line between them; spots that pay
  // nothing under this wheel keep a narrow place at the side.
  function zeroRow(wheel) {
    const spots = S.catalogue.spots.filter((s) => s.family === 1 && !s.numbers.length);
    const straight = [], between = [], idle = [];
    for (const s of spots) {
      const pays = paysOf(s, wheel);
      if (!pays.length) idle.push(s);
      else if (pays.length === 1) straight.push(s);
      else between.push(s);
    }
    straight.sort((a, b) => pocketRank(paysOf(a, wheel)[0][0]) - pocketRank(paysOf(b, wheel)[0][0]));
    const out = [];
    const idleLeft = idle.slice(0, Math.ceil(idle.length / 2));
    const idleRight = idle.slice(idleLeft.length);
    const width = 6 - idle.length;
    let col = NUM_COL;
    for (const s of idleLeft) out.push({ spot: s, place: { col: col++, row: 1, cs: 1, rs: 2, kind: 'cell idle' } });
    const share = straight.length ? Math.floor(width / straight.length) : 0;
    straight.forEach((s, i) => {
      const cs = i === straight.length - 1 ? width - share * i : share;
      out.push({ spot: s, place: { col, row: 1, cs, rs: 2, kind: 'cell zero' } });
      col += cs;
    });
    for (const s of idleRight) out.push({ spot: s, place: { col: col++, row: 1, cs: 1, rs: 2, kind: 'cell idle' } });
    for (const s of between) out.push({ spot: s, place: { col: NUM_COL + 2, row: 1, cs: 2, rs: 2, kind: 'marker between' } });
    return out;
  }

  function outside() {
    const out = [];
    const dozens = [], columns = [], evens = [];
    for (const s of S.catalogue.spots) {
      if (s.family === 12) (isDozen(s) ? dozens : columns).push(s);
      else if (s.family === 18) evens.push(s);
    }
    const byFirst = (a, b) => a.numbers[0] - b.numbers[0];
    dozens.sort(byFirst).forEach((s, i) =>
      out.push({ spot: s, place: { col: 2, row: NUM_ROW + 8 * i, cs: 1, rs: 8, kind: 'outside dozen' } }));
    columns.sort(byFirst).forEach((s, i) =>
      out.push({ spot: s, place: { col: NUM_COL + 2 * i, row: NUM_ROW + 24, cs: 2, rs: 2, kind: 'outside column' } }));
    const order = ['low', 'even', 'red', 'black', 'odd', 'high'];
    evens.sort((a, b) => order.indexOf(outsideKind(a)) - order.indexOf(outsideKind(b)));
    evens.forEach((s, i) =>
      out.push({ spot: s, place: { col: 1, row: NUM_ROW + 4 * i, cs: 1, rs: 4, kind: 'outside even ' + outsideKind(s) } }));
    return out;
  }

  function caption(spot, wheel, index) {
    if (spot.family === 1) {
      if (spot.numbers.length) return String(spot.numbers[0]);
      const pockets = paysOf(spot, wheel).map(([p]) => p);
      return pockets.length > 1 ? pockets.join('/') : zeroCellText(spot);
    }
    if (spot.family === 12) {
      if (isDozen(spot)) return T.dozenCaption[index] + '\n' + T.dozenTwelve;
      return T.columnCaption;
    }
    if (spot.family === 18) {
      switch (outsideKind(spot)) {
        case 'low': return '1–' + spot.numbers[spot.numbers.length - 1];
        case 'high': return spot.numbers[0] + '–' + spot.numbers[spot.numbers.length - 1];
        case 'even': return T.evenCaption;
        case 'odd': return T.oddCaption;
        default: return '◆';
      }
    }
    return '';
  }

  const spotEls = new Map();  // code -> {el, chips}

  function buildBoard(wheel) {
    const board = $('board');
    board.textContent = '';
    spotEls.clear();
    S.boardWheel = wheel;
    const items = [];
    for (const s of S.catalogue.spots) {
      const place = placeOf(s, wheel);
      if (place) items.push({ spot: s, place });
    }
    items.push(...zeroRow(wheel), ...outside());
    // Cells first, then what straddles their lines, so the markers lie on top.
    const rank = (p) => (p.kind.startsWith('cell') || p.kind.startsWith('outside') ? 0 : p.kind === 'band' ? 1 : 2);
    items.sort((a, b) => rank(a.place) - rank(b.place));
    const dozenIndex = new Map();
    items.filter((i) => i.place.kind === 'outside dozen').forEach((i, k) => dozenIndex.set(i.spot.code, k));
    for (const { spot, place } of items) {
      const b = el('button', 'spot f' + spot.family + ' ' + place.kind);
      b.type = 'button';
      b.dataset.spot = spot.code;
      b.classList.add('gc' + place.col, 'gr' + place.row, 'cs' + place.cs, 'rs' + place.rs);
      if (spot.family === 1 && spot.numbers.length) b.classList.add(pocketColour(String(spot.numbers[0])));
      if (spot.family === 1 && !spot.numbers.length) b.classList.add('green');
      const label = caption(spot, wheel, dozenIndex.get(spot.code));
      if (label) b.append(el('span', 'cap', label));
      b.append(el('span', 'pay', payShort(spot, wheel)));
      const chips = el('span', 'chips');
      const heldEl = el('span', 'held');
      b.append(chips, heldEl);
      b.setAttribute('aria-label', spotSummary(spot, wheel));
      board.append(b);
      spotEls.set(spot.code, { el: b, chips, heldEl });
    }
    setMode(S.mode);
    showChips();
  }

  const MODES = [1, 2, 4, 3, 6, 'track'];

  function buildKinds() {
    const nav = $('kinds');
    nav.textContent = '';
    MODES.forEach((m, i) => {
      const b = el('button', 'kind');
      b.type = 'button';
      b.dataset.mode = String(m);
      b.append(el('span', 'kind-name', T.kindTabs[i]));
      b.append(el('span', 'kind-count'));
      nav.append(b);
    });
  }

  function setMode(mode) {
    if (mode === 'track' && !singleZero()) mode = 1;
    S.mode = mode;
    const board = $('board');
    for (const [code, { el: b }] of spotEls) {
      const family = S.byCode.get(code).family;
      b.classList.toggle('live', family === mode || family >= 12);
    }
    board.hidden = mode === 'track';
    $('track').hidden = mode !== 'track';
    for (const b of $('kinds').children) {
      const on = b.dataset.mode === String(mode);
      b.classList.toggle('on', on);
      b.setAttribute('aria-pressed', String(on));
    }
    showInfo();
  }

  function singleZero() {
    return !!S.table && S.table.wheel === 'european';
  }

  function showInfo(text) {
    const info = $('info');
    if (text) { info.textContent = text; return; }
    if (S.mode === 'track') { info.textContent = T.trackInfo; return; }
    info.textContent = S.count === 0 ? T.tapHintZero : fmt(T.tapHint, { n: S.count + ' ' + chipsWord(S.count) });
  }

  // ---------------------------------------------------------------- racetrack
  function buildTrack() {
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
    for (const name of Object.keys((S.catalogue && S.catalogue.sectors) || {})) {
      const b = el('button', 'sector');
      b.type = 'button';
      b.dataset.sector = name;
      b.append(el('span', 'sector-name', T.sectors[name] || name));
      b.append(el('span', 'sector-chips', S.catalogue.sectors[name].length + ' ' + T.chipsUnit));
      sectors.append(b);
    }
    $('nb-count').textContent = String(S.neighbours);
  }

  // ---------------------------------------------------------------- chips
  function chipCounts() {
    const confirmed = new Map(), held = new Map();
    for (const c of (S.seat && S.seat.chips) || []) confirmed.set(c.spot, (confirmed.get(c.spot) || 0) + c.count);
    for (const c of (S.seat && S.seat.held) || []) held.set(c.spot, (held.get(c.spot) || 0) + c.count);
    const pending = new Map();
    for (const p of S.pending.values()) if (p.spot) pending.set(p.spot, (pending.get(p.spot) || 0) + p.count);
    return { confirmed, pending, held };
  }

  function showChips() {
    const { confirmed, pending, held } = chipCounts();
    // Any command the table has not answered yet, chips or not.
    document.body.classList.toggle('busy', S.pending.size > 0);
    const perFamily = new Map();
    for (const [code, { el: b, chips, heldEl }] of spotEls) {
      const n = confirmed.get(code) || 0;
      const h = held.get(code) || 0;
      heldEl.textContent = h ? String(h) : '';
      b.classList.toggle('kept', h > 0);
      const p = pending.has(code);
      chips.textContent = p ? (pending.get(code) === 0 ? '−' : '+' + pending.get(code)) + (n ? ' ' + n : '') : n ? String(n) : '';
      b.classList.toggle('has', n > 0 || p);
      b.classList.toggle('pending', p);
      const spot = S.byCode.get(code);
      if (n && spot) perFamily.set(spot.family, (perFamily.get(spot.family) || 0) + n);
    }
    for (const b of $('kinds').children) {
      const fam = Number(b.dataset.mode);
      const n = perFamily.get(fam) || 0;
      b.lastChild.textContent = n ? String(n) : '';
    }
  }

  // The straight of the last result is lit, as on the table.
  function showLit() {
    const pocket = S.table && S.table.result ? S.table.result.pocket : null;
    const wheel = S.boardWheel;
    for (const [code, { el: b }] of spotEls) {
      const spot = S.byCode.get(code);
      let lit = false;
      if (pocket !== null && spot.family === 1 && b.classList.contains('cell')) {
        const pays = paysOf(spot, wheel);
        lit = pays.length === 1 && pays[0][0] === pocket;
      }
      b.classList.toggle('lit', lit);
    }
  }

  // ---------------------------------------------------------------- views
  function show(view) {
    for (const id of ['join', 'wait', 'play']) $(id).hidden = id !== view;
    $('bar').hidden = view !== 'play';
    $('watch').hidden = view === 'play';
    document.body.classList.toggle('seated', view === 'play');
  }

  function render() {
    if (!S.welcomed) return;
    if (S.role === 'seat' && S.seat) show('play');
    else if (S.waiting !== null) show('wait');
    else show('join');
    renderTop();
    renderResult();
    renderHistory();
    renderSeats();
    if (S.role !== 'seat') renderJoin();
    if (S.catalogue && S.table && S.role === 'seat') {
      if (S.boardWheel !== S.table.wheel) buildBoard(S.table.wheel);
      $('kinds').lastChild.hidden = !singleZero();
      if (S.mode === 'track' && !singleZero()) setMode(1);
      document.body.classList.toggle('closed', S.table.round !== 'betting');
      showChips();
      showLit();
    }
  }

  function setSeatColour(colour) {
    const ok = /^#[0-9a-fA-F]{6}$/.test(colour || '');
    document.documentElement.style.setProperty('--seat', ok ? colour : '#f5c542');
  }

  function renderTop() {
    const round = S.table ? S.table.round : '';
    const r = $('round');
    r.className = 'round ' + round;
    if (S.role === 'seat' && S.seat) {
      $('me-name').textContent = S.seat.name;
      $('me-bank').textContent = fmt(T.bankroll, { b: S.seat.bankroll });
      setSeatColour(S.seat.colour);
      $('me-dot').hidden = false;
      r.textContent = T[round] || '';
    } else {
      $('me-name').textContent = 'Orvalle';
      $('me-bank').textContent = room ? room : '';
      $('me-dot').hidden = true;
      r.textContent = T[round] ? T[round] + ' · ' + T.watching : T.watching;
    }
  }

  function netText(net) {
    const n = Number(net);
    return (n > 0 ? '+' : n < 0 ? '−' : '±') + Math.abs(n);
  }

  function renderResult() {
    const box = $('result');
    const t = S.table;
    if (t && t.round === 'spinning') {
      box.hidden = false;
      box.className = 'result turning';
      $('result-pocket').textContent = '';
      $('result-pocket').className = 'pocket spin';
      $('result-title').textContent = T.spinningLong;
      $('result-net').textContent = '';
      return;
    }
    if (t && t.round === 'settling') {
      box.hidden = false;
      box.className = 'result turning';
      const p = t.result ? t.result.pocket : '';
      $('result-pocket').textContent = p;
      $('result-pocket').className = 'pocket ' + (t.result ? t.result.colour : 'spin');
      $('result-title').textContent = T.settlingLong;
      $('result-net').textContent = '';
      return;
    }
    const mine = S.role === 'seat' ? S.result || lastOwnSpin() : null;
    const last = mine || (t && t.result);
    if (!last) { box.hidden = true; return; }
    box.hidden = false;
    box.className = 'result';
    $('result-pocket').textContent = last.pocket;
    $('result-pocket').className = 'pocket ' + (last.colour || pocketColour(last.pocket));
    $('result-title').textContent = fmt(T.resultTitle, { pocket: last.pocket, colour: T[last.colour] || '' });
    if (mine) {
      $('result-net').textContent = fmt(T.yourNet, { net: netText(mine.net) });
      $('result-net').className = 'result-net ' + (mine.net > 0 ? 'won' : mine.net < 0 ? 'lost' : '');
    } else {
      $('result-net').textContent = '';
    }
  }

  // After a reload the seat's last spin tells its net of the table's last result.
  function lastOwnSpin() {
    const spins = (S.seat && S.seat.spins) || [];
    const last = spins[spins.length - 1];
    const t = S.table && S.table.result;
    if (!last || !t || t.pocket !== last.pocket) return null;
    return { pocket: last.pocket, colour: t.colour, net: last.net };
  }

  function renderHistory() {
    const strip = $('strip');
    strip.textContent = '';
    const board = (S.table && S.table.board) || [];
    for (const p of board.slice(-20).reverse()) strip.append(el('span', 'ball ' + pocketColour(p), p));
    const seated = S.role === 'seat' && S.seat;
    $('spins-box').hidden = !seated;
    if (!seated) return;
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

  function seatTitle(i) { return fmt(T.seatN, { n: i + 1 }); }

  function renderSeats() {
    const list = $('seat-list');
    list.textContent = '';
    for (const s of (S.table && S.table.seats) || []) {
      const li = el('li', 'seat-row ' + s.phone);
      const dot = el('span', 'dot');
      colourDot(dot, s.colour);
      li.append(dot, el('span', 'seat-no', seatTitle(s.seat)), el('span', 'seat-name', s.name || '—'),
        el('span', 'seat-state', T.phone[s.phone] || s.phone));
      list.append(li);
    }
  }

  function colourDot(node, colour) {
    if (/^#[0-9a-fA-F]{6}$/.test(colour || '')) node.style.setProperty('--c', colour);
  }

  function seatFree(s) { return s.phone === 'free' || s.phone === 'none'; }

  function renderJoin() {
    $('join-title').textContent = T.joinTitle;
    const needRoom = !room;
    $('room-label').hidden = !needRoom;
    $('join-lead').textContent = needRoom ? T.joinLeadNoRoom : T.joinLead;
    const names = $('names');
    names.textContent = '';
    for (const n of (S.welcome && S.welcome.names) || []) {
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
      const b = el('button', 'seat-btn ' + s.phone);
      b.type = 'button';
      b.dataset.seat = String(s.seat);
      const dot = el('span', 'dot');
      colourDot(dot, s.colour);
      b.append(dot, el('span', 'seat-no', seatTitle(s.seat)), el('span', 'seat-name', s.name || T.phone.free));
      if (!seatFree(s)) { b.disabled = true; b.append(el('span', 'seat-state', T.phone[s.phone] || '')); }
      pick.append(b);
    }
    for (const b of pick.children) b.classList.toggle('on', Number(b.dataset.seat) === S.chosenSeat);
  }

  let toastTimer = 0;
  function toast(text, kind) {
    const t = $('toast');
    t.textContent = text;
    t.className = 'toast ' + (kind || '');
    t.hidden = false;
    clearTimeout(toastTimer);
    toastTimer = setTimeout(() => { t.hidden = true; }, 3500);
  }

  function reasonText(msg) {
    const base = T.reasons[msg.reason] || T.reasons.unknown;
    return typeof msg.detail === 'string' && msg.detail ? base + ' (' + msg.detail + ')' : base;
  }

  function showConn(text) {
    const c = $('conn');
    c.hidden = !text;
    c.textContent = text || '';
  }

  // ---------------------------------------------------------------- wire
  // The table takes at most 20 messages a second from one phone and closes
  // a phone that keeps going past that; a quick finger waits here instead.
  // Messages leave at least GAP ms apart (about 14 a second), so no second
  // the table counts holds 20 even when the network bunches them up; a
  // single tap leaves at once.
  const GAP = 70;
  const queue = [];
  let lastSent = -Infinity;
  let queueTimer = 0;

  function send(msg) {
    if (!S.ws || S.ws.readyState !== WebSocket.OPEN) return false;
    queue.push(msg);
    flush();
    return true;
  }

  function flush() {
    clearTimeout(queueTimer);
    queueTimer = 0;
    while (queue.length) {
      if (!S.ws || S.ws.readyState !== WebSocket.OPEN) { queue.length = 0; return; }
      const wait = lastSent + GAP - performance.now();
      if (wait > 0) {
        queueTimer = setTimeout(flush, wait);
        return;
      }
      lastSent = performance.now();
      S.ws.send(JSON.stringify(queue.shift()));
    }
  }

  function command(type, fields, pendingEntry) {
    const id = S.nextId++;
    if (S.nextId > 0x7fffffff) S.nextId = 1;
    if (!send(Object.assign({ type, id }, fields))) { toast(T.reconnecting, 'bad'); return; }
    S.pending.set(id, pendingEntry || {});
    showChips();
  }

  function connect() {
    clearTimeout(S.retryTimer);
    if (S.ws && (S.ws.readyState === WebSocket.OPEN || S.ws.readyState === WebSocket.CONNECTING)) return;
    const url = (location.protocol === 'https:' ? 'wss://' : 'ws://') + location.host + '/seats';
    let ws;
    try { ws = new WebSocket(url); } catch (e) { scheduleRetry(); return; }
    S.ws = ws;
    ws.onopen = () => {
      S.connected = true;
      S.greeted = false;
      S.retry = 0;
      showConn('');
      hello(true);
    };
    ws.onmessage = (ev) => {
      let msg;
      try { msg = JSON.parse(ev.data); } catch (e) { return; }
      if (msg && typeof msg === 'object') receive(msg);
    };
    ws.onclose = () => {
      if (S.ws !== ws) return;
      S.connected = false;
      S.ws = null;
      showConn(T.reconnecting);
      scheduleRetry();
    };
    ws.onerror = () => { /* onclose follows */ };
  }

  function hello(withToken) {
    const msg = { type: 'hello', v: 1 };
    const t = withToken ? token() : '';
    if (t) msg.token = t;
    else if (room) msg.room = room;
    send(msg);
  }

  // A hello the table turned away leaves the connection open for another:
  // the phone watches instead, and asks for its seat again later if the
  // table only asked it to wait.
  function helloRefused(reason) {
    if (reason === 'wrongToken') setToken('');
    if (reason === 'roomCode') room = '';
    if (reason === 'wait') {
      clearTimeout(S.tokenTimer);
      S.tokenTimer = setTimeout(() => { if (S.ws) S.ws.close(); }, 31000);
    }
    hello(false);
  }

  function scheduleRetry() {
    clearTimeout(S.retryTimer);
    const delay = Math.min(4000, 250 * Math.pow(2, S.retry++));
    S.retryTimer = setTimeout(connect, delay);
  }

  function receive(msg) {
    switch (msg.type) {
      case 'welcome':
        S.welcomed = true;
        S.greeted = true;
        S.welcome = msg;
        S.role = msg.role === 'seat' ? 'seat' : 'watcher';
        if (msg.table) S.table = msg.table;
        // The table says again what it holds: nothing sent before stays pending.
        S.pending.clear();
        if (S.role !== 'seat') S.seat = null;
        break;
      case 'waiting':
        S.waiting = msg.seat;
        if (Number.isInteger(msg.seat))
          $('wait-text').textContent = fmt(T.waitText, { seat: seatTitle(msg.seat) });
        break;
      case 'accepted':
        setToken(msg.token);
        S.waiting = null;
        S.role = 'seat';
        break;
      case 'declined':
        toast(S.role === 'seat' ? T.declined.freed : T.declined.host, 'bad');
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
        if (typeof msg.re === 'number' && S.pending.delete(msg.re) && spotEls.size) {
          // The answer to a tap: only the bankroll and the chips change, and
          // the tap waits for them.
          showChips();
          renderTop();
          return;
        }
        break;
      case 'table':
        if (msg.round === 'spinning') S.result = null;
        S.table = Object.assign({}, S.table || {}, msg);
        break;
      case 'result':
        S.result = msg;
        if (S.seat && typeof msg.bankroll === 'string') S.seat.bankroll = msg.bankroll;
        break;
      case 'refused':
        // The table answers every message in order, so a refusal that
        // names no command (one it could not read, or one over the rate)
        // answers the oldest command still waiting.
        if (typeof msg.re === 'number') S.pending.delete(msg.re);
        else if (S.pending.size) S.pending.delete(S.pending.keys().next().value);
        if (!S.greeted && (msg.reason === 'wrongToken' || msg.reason === 'roomCode' || msg.reason === 'wait')) {
          if (msg.reason === 'wrongToken') { S.role = 'watcher'; S.seat = null; }
          helloRefused(msg.reason);
        }
        if (msg.reason === 'seatTaken' || msg.reason === 'full' || msg.reason === 'roomCode' || msg.reason === 'nameInvalid')
          S.waiting = null;
        toast(reasonText(msg), 'bad');
        break;
      default:
        return;
    }
    render();
  }

  // ---------------------------------------------------------------- input
  function tapSpot(code) {
    const spot = S.byCode.get(code);
    if (!spot) return;
    S.lastSpot = code;
    showInfo(spotSummary(spot, S.table ? S.table.wheel : 'european'));
    command('chips', { spot: code, count: S.count }, { spot: code, count: S.count });
  }

  function chipsWord(n) { return n === 1 ? T.chipUnit : T.chipsUnit; }

  function setCount(n) {
    S.count = Math.max(0, Math.min(10, n));
    try { localStorage.setItem(COUNT_KEY, String(S.count)); } catch (e) { /* kept for this page only */ }
    $('count').textContent = String(S.count);
    $('count-label').textContent = S.count === 0 ? T.removeChips : chipsWord(S.count);
    $('count-box').classList.toggle('zero', S.count === 0);
    showInfo();
  }

  function wire() {
    $('board').addEventListener('click', (e) => {
      const b = e.target.closest('[data-spot]');
      if (b) tapSpot(b.dataset.spot);
    });
    $('kinds').addEventListener('click', (e) => {
      const b = e.target.closest('[data-mode]');
      if (!b) return;
      setMode(b.dataset.mode === 'track' ? 'track' : Number(b.dataset.mode));
    });
    $('count-minus').addEventListener('click', () => setCount(S.count - 1));
    $('count-plus').addEventListener('click', () => setCount(S.count + 1));
    $('undo').addEventListener('click', () => command('undo', {}));
    $('clear').addEventListener('click', () => command('clear', {}));
    $('rebet').addEventListener('click', () => command('rebet', {}));
    $('double').addEventListener('click', () => command('double', {}));
    $('nb-minus').addEventListener('click', () => setNeighbours(S.neighbours - 1));
    $('nb-plus').addEventListener('click', () => setNeighbours(S.neighbours + 1));
    $('track-pockets').addEventListener('click', (e) => {
      const b = e.target.closest('[data-pocket]');
      if (!b) return;
      showInfo(fmt(T.callPocket, { p: b.dataset.pocket, n: S.neighbours }));
      command('call', { pocket: b.dataset.pocket, neighbours: S.neighbours });
    });
    $('sectors').addEventListener('click', (e) => {
      const b = e.target.closest('[data-sector]');
      if (!b) return;
      showInfo(T.sectors[b.dataset.sector] || b.dataset.sector);
      command('call', { sector: b.dataset.sector });
    });
    $('names').addEventListener('click', (e) => {
      const b = e.target.closest('[data-name]');
      if (!b) return;
      $('name-input').value = b.dataset.name;
      const seat = ((S.table && S.table.seats) || []).find((s) => s.name === b.dataset.name && seatFree(s));
      if (seat) S.chosenSeat = seat.seat;
      renderJoin();
    });
    $('seat-pick').addEventListener('click', (e) => {
      const b = e.target.closest('[data-seat]');
      if (!b || b.disabled) return;
      S.chosenSeat = Number(b.dataset.seat);
      renderJoin();
    });
    $('join-btn').addEventListener('click', askToJoin);
    $('name-input').addEventListener('keydown', (e) => { if (e.key === 'Enter') askToJoin(); });
    document.addEventListener('visibilitychange', () => { if (!document.hidden) connect(); });
    window.addEventListener('online', connect);
    window.addEventListener('pageshow', connect);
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
    const code = room || $('room-input').value.trim().toUpperCase();
    if (!code) { toast(T.reasons.roomCode, 'bad'); return; }
    if (send({ type: 'join', room: code, name, seat: S.chosenSeat })) S.waiting = S.chosenSeat;
    $('wait-text').textContent = fmt(T.waitText, { seat: S.chosenSeat < 0 ? T.anySeat : seatTitle(S.chosenSeat) });
    render();
  }

  // ---------------------------------------------------------------- start
  async function start() {
    showConn(T.connecting);
    buildKinds();
    wire();
    setCount(S.count);
    connect();
    try {
      const r = await fetch('/catalogue.json', { cache: 'no-store' });
      S.catalogue = await r.json();
      for (const s of S.catalogue.spots) S.byCode.set(s.code, s);
      buildTrack();
      S.boardWheel = null;
      render();
    } catch (e) {
      toast(T.reasons.unknown, 'bad');
    }
  }

  start();
})();
