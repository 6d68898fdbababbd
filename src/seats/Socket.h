#pragma once
// One WebSocket of a phone (RFC 6455), opened by seats::Front: whole text
// messages in, text out, and a close that tells the phone why. The frames
// are read by seats/Frames.h; anything RFC 6455 forbids closes the socket
// with its code (1002, 1007 for text that is not UTF-8, 1009 for a message
// over 64 KiB). The table pings a silent phone and closes one that answers
// nothing, and drops one that stops taking what it is sent.

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "seats/Front.h"
#include "seats/Frames.h"

class QTcpSocket;

namespace seats {

class Socket : public QObject {
    Q_OBJECT
public:
    ~Socket() override;

    // The phone's address (an IPv4 one as such, never mapped into IPv6).
    QHostAddress peerAddress() const { return peer_; }
    // Whether messages still go out: not closing, not gone.
    bool isOpen() const { return state_ == State::Open; }

    // One text message; nothing once the socket is closing.
    void sendText(const QByteArray& utf8);
    // A close frame with the code and reason, then the TCP connection's
    // close once the phone has had a short while to take it.
    void close(quint16 code, const QByteArray& reason = {});

signals:
    // A whole text message, checked to be UTF-8.
    void textReceived(const QByteArray& utf8);
    // A whole binary message; the table reads none.
    void binaryReceived();
    // The connection is gone, closed by either side or for any cause; once,
    // and never from within a call to this socket.
    void closed();

private:
    friend class Front;
    enum class State { Open, Closing, Gone };
    Socket(QTcpSocket* tcp, const QHostAddress& peer, const FrontLimits& limits, QByteArray early, QObject* keeper,
           QObject* parent);

    void readable();
    void handle(frames::Event& e);
    void beat();
    void write(const QByteArray& frame);
    void closing(quint16 code, QByteArrayView reason);
    void gone();

    QTcpSocket* tcp_;
    FrontLimits limits_;
    QHostAddress peer_;
    frames::Reader reader_;
    QByteArray early_;
    QPointer<QObject> keeper_;
    State state_ = State::Open;
    QElapsedTimer heard_;
    int pings_ = 0;  // pings sent since the peer was last heard
    QTimer beat_;
};

} // namespace seats
