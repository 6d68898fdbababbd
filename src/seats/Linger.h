#pragma once
// How the front ends a TCP connection so that the peer reads the last bytes
// it was sent (an error answer, a close frame) even while it is still
// sending: closing a socket with unread bytes makes the kernel send a reset,
// which may throw away what the peer had not read yet.

class QTcpSocket;

namespace seats {

// Once every byte written to `tcp` has gone out, shuts its sending half (the
// peer reads to the end and sees it closed), then reads and drops whatever
// the peer still sends until it closes too. A peer that has not taken the
// bytes within writeMs, or not closed lingerMs after that, is cut off. The
// socket ends unconnected either way (its owner deletes it on
// `disconnected`); nothing it receives from now on is kept.
void closeWhenWritten(QTcpSocket* tcp, int writeMs, int lingerMs);

} // namespace seats
