'use strict';
// Watches the table until the phone page proper takes this file's place.
(function () {
  const status = document.getElementById('status');
  const socket = new WebSocket('ws://' + location.host + '/seats');
  const room = new URLSearchParams(location.search).get('room') || undefined;
  socket.addEventListener('open', function () {
    socket.send(JSON.stringify({ type: 'hello', v: 1, room: room }));
  });
  socket.addEventListener('message', function (event) {
    const m = JSON.parse(event.data);
    if (m.type === 'welcome' || m.type === 'table') {
      const t = m.table || m;
      status.textContent = t.round + (t.result ? ' ' + t.result.pocket : '');
    }
  });
})();
