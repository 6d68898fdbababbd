#pragma once
// A raw TCP peer of the table's front door on loopback, for what no browser
// would send: exact bytes, heads and bodies of megabytes sent without ever
// holding them, frames broken on purpose. It reads (and keeps) whatever the
// table answers, unless told to stop reading.

#include <QHostAddress>
#include <QTcpSocket>

#include <optional>
#include <vector>

#include "Phones.h"
#include "seats/Frames.h"

namespace seatstest {

class Raw {
public:
    // Connected to the port on `to`, from the address `from` when given
    // (any of 127.0.0.0/8 is this machine).
    explicit Raw(quint16 port, const QHostAddress& to = QHostAddress(QHostAddress::LocalHost),
                 const QHostAddress& from = QHostAddress())
    {
        QObject::connect(&socket_, &QIODevice::readyRead, [this] {
            if (!reading_)
                return;
            if (counting_) {
                counted_ += socket_.skip(socket_.bytesAvailable());
                return;
            }
            received_ += socket_.readAll();
            if (answerPings && upgraded_)
                events();
        });
        QObject::connect(&socket_, &QAbstractSocket::disconnected, [this] { closed_ = true; });
        QObject::connect(&socket_, &QAbstractSocket::errorOccurred, [this](QAbstractSocket::SocketError) {
            if (socket_.state() == QAbstractSocket::UnconnectedState)
                closed_ = true;
        });
        QObject::connect(&socket_, &QIODevice::bytesWritten, [this] { pump(); });
        if (!from.isNull())
            socket_.bind(from);
        socket_.connectToHost(to, port);
        waitFor([this] { return socket_.state() == QAbstractSocket::ConnectedState || closed_; });
    }

    bool connected() const { return socket_.state() == QAbstractSocket::ConnectedState; }
    void send(QByteArrayView bytes)
    {
        socket_.write(bytes.data(), bytes.size());
        socket_.flush();
    }
    // `total` bytes of `pattern` over and over, written as the kernel
    // takes them: at most 64 KiB wait here at any time.
    void stream(const QByteArray& pattern, qint64 total)
    {
        pattern_ = pattern;
        left_ = total;
        pump();
    }
    qint64 leftToStream() const { return left_; }
    // Stops taking what the table sends: it waits in the kernel, then at
    // the table.
    void stopReading()
    {
        reading_ = false;
        socket_.setReadBufferSize(1);
    }

    // Reads what the table sends and only counts it.
    void countOnly() { counting_ = true; }
    qint64 counted() const { return counted_; }

    bool closed() const { return closed_; }
    bool waitClosed(int ms = 5000) { return waitFor([this] { return closed_; }, ms); }
    const QByteArray& received() const { return received_; }
    void abort() { socket_.abort(); }

    // The answer: its status (0 when no whole head came), a header's value,
    // its body.
    int status() const
    {
        const qsizetype end = received_.indexOf("\r\n");
        if (!received_.startsWith("HTTP/1.1 ") || end < 12)
            return 0;
        return received_.mid(9, 3).toInt();
    }
    QByteArray header(const QByteArray& name) const
    {
        const qsizetype end = received_.indexOf("\r\n\r\n");
        const QList<QByteArray> lines = received_.left(end).split('\n');
        for (const QByteArray& l : lines) {
            const qsizetype colon = l.indexOf(':');
            if (colon > 0 && l.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
                return l.mid(colon + 1).trimmed();
        }
        return {};
    }
    QByteArray body() const
    {
        const qsizetype end = received_.indexOf("\r\n\r\n");
        return end < 0 ? QByteArray() : received_.mid(end + 4);
    }

    // A WebSocket handshake on /seats from the Origin (the table's own page
    // unless told); whether the table switched protocols.
    bool upgrade(quint16 port, const QByteArray& origin = {})
    {
        const QByteArray o = origin.isNull() ? "http://127.0.0.1:" + QByteArray::number(port) : origin;
        send("GET /seats HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port)
             + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
               "Sec-WebSocket-Version: 13\r\n"
             + (o.isEmpty() ? QByteArray() : "Origin: " + o + "\r\n") + "\r\n");
        waitFor([this] { return received_.contains("\r\n\r\n") || closed_; });
        if (status() != 101 || header("Sec-WebSocket-Accept") != "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=")
            return false;
        received_.remove(0, received_.indexOf("\r\n\r\n") + 4);
        upgraded_ = true;
        return true;
    }
    // A client's frame: masked unless told otherwise.
    static QByteArray frame(quint8 opcode, QByteArrayView payload, bool fin = true, bool masked = true, quint8 rsv = 0)
    {
        seats::frames::Head h{fin, rsv, opcode, std::nullopt};
        if (masked)
            h.mask = std::array<quint8, 4>{0x37, 0xfa, 0x21, 0x3d};
        return seats::frames::encode(h, payload);
    }
    // What the table has sent after the handshake, read as a server's
    // frames.
    std::vector<seats::frames::Event> events()
    {
        QByteArrayView bytes(received_.constData() + readUpTo_, received_.size() - readUpTo_);
        const qsizetype before = bytes.size();
        for (;;) {
            const seats::frames::Read r = reader_.read(bytes);
            if (const auto* e = std::get_if<seats::frames::Event>(&r)) {
                events_.push_back(*e);
                if (e->kind == seats::frames::Event::Kind::Ping && answerPings)
                    send(frame(0xA, e->payload));
                continue;
            }
            break;
        }
        readUpTo_ += before - bytes.size();
        return events_;
    }
    // The code of the close frame the table sent, once it came.
    std::optional<quint16> closeCode()
    {
        for (const auto& e : events())
            if (e.kind == seats::frames::Event::Kind::Close)
                return e.code;
        return std::nullopt;
    }
    // Every ping is answered with a pong as it comes.
    bool answerPings = false;

private:
    void pump()
    {
        while (left_ > 0 && socket_.bytesToWrite() < 64 * 1024 && socket_.state() == QAbstractSocket::ConnectedState) {
            const qint64 n = std::min<qint64>(left_, pattern_.size());
            socket_.write(pattern_.constData(), n);
            left_ -= n;
        }
    }

    QTcpSocket socket_;
    QByteArray received_;
    bool closed_ = false;
    bool reading_ = true;
    bool counting_ = false;
    qint64 counted_ = 0;
    bool upgraded_ = false;
    QByteArray pattern_;
    qint64 left_ = 0;
    seats::frames::Reader reader_{seats::frames::From::Server, 1 << 20};
    qsizetype readUpTo_ = 0;
    std::vector<seats::frames::Event> events_;
};

} // namespace seatstest
