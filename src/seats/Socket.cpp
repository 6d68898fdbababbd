#include "seats/Socket.h"

#include <QTcpSocket>

#include <algorithm>
#include <utility>

#include "seats/Linger.h"

namespace seats {
namespace {

// What is read from the connection at a time, and what Qt may read ahead:
// a peer that sends faster than the table reads waits in TCP, not here.
constexpr qint64 kChunk = 16 * 1024;

} // namespace

Socket::Socket(QTcpSocket* tcp, const QHostAddress& peer, const FrontLimits& limits, QByteArray early, QObject* keeper,
               QObject* parent)
    : QObject(parent)
    , tcp_(tcp)
    , limits_(limits)
    , peer_(peer)
    , reader_(frames::From::Client, limits.maxMessage)
    , early_(std::move(early))
    , keeper_(keeper)
{
    tcp_->setParent(this);
    tcp_->setReadBufferSize(kChunk);
    // Each answer is one small frame that the phone waits for: it leaves at
    // once, not held back to be joined with the next.
    tcp_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(tcp_, &QIODevice::readyRead, this, &Socket::readable);
    connect(tcp_, &QAbstractSocket::disconnected, this, &Socket::gone);
    beat_.setSingleShot(true);
    connect(&beat_, &QTimer::timeout, this, &Socket::beat);
    heard_.start();
    beat_.start(std::min(limits_.pingMs, limits_.silenceMs));
    // Whatever came with the upgrade is read once the receiver has had the
    // socket and connected to it.
    if (tcp_->state() != QAbstractSocket::ConnectedState)
        QMetaObject::invokeMethod(this, &Socket::gone, Qt::QueuedConnection);
    else if (!early_.isEmpty() || tcp_->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &Socket::readable, Qt::QueuedConnection);
}

Socket::~Socket()
{
    if (state_ == State::Gone || tcp_->state() != QAbstractSocket::ConnectedState)
        return;
    if (state_ == State::Open)
        tcp_->write(frames::closeFrame(CloseGoingAway, {}));
    if (!keeper_) {
        tcp_->flush();
        return;
    }
    // The connection outlives the socket for its close: the front keeps it
    // until it is gone.
    tcp_->disconnect(this);
    tcp_->setParent(keeper_);
    connect(tcp_, &QAbstractSocket::disconnected, tcp_, &QObject::deleteLater);
    if (state_ == State::Open)
        closeWhenWritten(tcp_, limits_.closeMs, limits_.closeMs);
}

void Socket::sendText(const QByteArray& utf8)
{
    if (state_ == State::Open)
        write(frames::frame(frames::Opcode::Text, utf8));
}

void Socket::close(quint16 code, const QByteArray& reason)
{
    closing(code, reason);
}

void Socket::write(const QByteArray& frame)
{
    // A phone that takes nothing of what it is sent is dropped before what
    // waits for it grows.
    if (tcp_->bytesToWrite() + frame.size() > limits_.maxBacklog) {
        tcp_->abort();
        gone();
        return;
    }
    tcp_->write(frame);
}

void Socket::readable()
{
    const QPointer<Socket> alive(this);
    while (state_ == State::Open) {
        const QByteArray chunk = early_.isEmpty() ? tcp_->read(kChunk) : std::exchange(early_, {});
        if (chunk.isEmpty())
            return;
        heard_.restart();
        pings_ = 0;
        QByteArrayView bytes(chunk);
        for (;;) {
            frames::Read r = reader_.read(bytes);
            if (std::holds_alternative<frames::NeedMore>(r))
                break;
            if (const auto* f = std::get_if<frames::Failure>(&r)) {
                closing(f->code, f->reason);
                return;
            }
            handle(std::get<frames::Event>(r));
            if (!alive || state_ != State::Open)
                return;
        }
    }
}

void Socket::handle(frames::Event& e)
{
    using Kind = frames::Event::Kind;
    switch (e.kind) {
    case Kind::Text: emit textReceived(e.payload); break;
    case Kind::Binary: emit binaryReceived(); break;
    case Kind::Ping: write(frames::frame(frames::Opcode::Pong, e.payload)); break;
    case Kind::Pong: break;
    // The phone closes: its code goes back to it, and the table closes.
    case Kind::Close: closing(e.code == CloseNoCode ? 0 : e.code, {}); break;
    }
}

// Silence from the phone: a ping at every pingMs of it, the close at
// silenceMs. Anything the phone sends counts as an answer, a pong or not.
void Socket::beat()
{
    if (state_ != State::Open)
        return;
    const qint64 silent = heard_.elapsed();
    if (silent >= limits_.silenceMs) {
        closing(ClosePolicy, "timeout");
        return;
    }
    if (silent >= qint64{pings_ + 1} * limits_.pingMs) {
        ++pings_;
        write(frames::frame(frames::Opcode::Ping, {}));
        if (state_ != State::Open)
            return;
    }
    const qint64 next = std::min<qint64>(qint64{pings_ + 1} * limits_.pingMs, limits_.silenceMs);
    beat_.start(static_cast<int>(std::max<qint64>(next - silent, 1)));
}

// The close frame goes out even past the backlog's limit; then nothing more
// is sent or read.
void Socket::closing(quint16 code, QByteArrayView reason)
{
    if (state_ != State::Open)
        return;
    state_ = State::Closing;
    beat_.stop();
    early_.clear();
    disconnect(tcp_, &QIODevice::readyRead, this, &Socket::readable);
    tcp_->write(code != 0 ? frames::closeFrame(code, reason) : frames::frame(frames::Opcode::Close, {}));
    closeWhenWritten(tcp_, limits_.closeMs, limits_.closeMs);
}

void Socket::gone()
{
    if (state_ == State::Gone)
        return;
    state_ = State::Gone;
    beat_.stop();
    early_.clear();
    QMetaObject::invokeMethod(this, &Socket::closed, Qt::QueuedConnection);
}

} // namespace seats
