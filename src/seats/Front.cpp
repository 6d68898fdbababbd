#include "seats/Front.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>

#include "seats/Linger.h"
#include "seats/Page.h"
#include "seats/RequestHead.h"
#include "seats/Socket.h"

namespace seats {
namespace {

// What Qt reads ahead of the front: enough for a whole head at once, and no
// more piles up whatever the peer sends.
constexpr qint64 kReadAhead = 16 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 101: return "Switching Protocols";
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Content Too Large";
    case 426: return "Upgrade Required";
    case 431: return "Request Header Fields Too Large";
    case 503: return "Service Unavailable";
    default: return "Error";
    }
}

using Fields = QList<std::pair<QByteArray, QByteArray>>;

// A whole answer; the connection closes after it. A HEAD's answer has the
// length of the body it leaves out.
QByteArray response(int status, const QByteArray& contentType, const QByteArray& body, bool withBody,
                    const Fields& extra = {})
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    out += "Content-Type: " + contentType + "\r\n";
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += "Content-Security-Policy: " + QByteArray(kContentSecurityPolicy) + "\r\n";
    out += "X-Content-Type-Options: nosniff\r\n";
    out += "Cache-Control: no-store\r\n";
    for (const auto& [name, value] : extra)
        out += name + ": " + value + "\r\n";
    out += "Connection: close\r\n\r\n";
    if (withBody)
        out += body;
    return out;
}

QByteArray errorResponse(int status, bool withBody = true, const Fields& extra = {})
{
    return response(status, "text/plain; charset=utf-8", reasonPhrase(status).toLower() + '\n', withBody, extra);
}

// One key per machine: an IPv4 peer of the dual-stack port comes as an
// IPv4-mapped IPv6 address.
QHostAddress plain(const QHostAddress& a)
{
    bool v4 = false;
    const quint32 ip = a.toIPv4Address(&v4);
    return v4 ? QHostAddress(ip) : a;
}

// RFC 6455 4.1: 16 random bytes in base64.
bool validKey(const QList<QByteArray>& keys)
{
    if (keys.size() != 1 || keys[0].size() != 24)
        return false;
    const auto decoded = QByteArray::fromBase64Encoding(keys[0], QByteArray::AbortOnBase64DecodingErrors);
    return decoded && decoded.decoded.size() == 16;
}

QByteArray acceptKey(const QByteArray& key)
{
    return QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
}

} // namespace

// A connection until it is answered or becomes a WebSocket: it reads the
// head (at most maxHead bytes, all of it within headMs) and nothing else.
class Front::Connection : public QObject {
public:
    Connection(Front* front, QTcpSocket* tcp, const QString& address)
        : QObject(&front->pending_)
        , front_(front)
        , tcp(tcp)
        , address(address)
    {
        tcp->setParent(this);
        tcp->setReadBufferSize(kReadAhead);
        connect(tcp, &QIODevice::readyRead, this, &Connection::readable);
        connect(tcp, &QAbstractSocket::disconnected, this, &QObject::deleteLater);
        deadline_.setSingleShot(true);
        connect(&deadline_, &QTimer::timeout, this, [this] {
            if (this->tcp)
                this->tcp->abort();
        });
        deadline_.start(front->limits_.headMs);
        if (tcp->state() != QAbstractSocket::ConnectedState)
            deleteLater();
        else if (tcp->bytesAvailable() > 0)
            readable();
    }
    ~Connection() override
    {
        --front_->connections_;
        if (--front_->perAddress_[address] <= 0)
            front_->perAddress_.remove(address);
    }

    // Writes the answer and closes; the connection counts until it is gone.
    void answer(const QByteArray& bytes)
    {
        answered_ = true;
        deadline_.stop();
        disconnect(tcp, &QIODevice::readyRead, this, &Connection::readable);
        tcp->write(bytes);
        closeWhenWritten(tcp, front_->limits_.writeMs, front_->limits_.lingerMs);
    }

    // The TCP socket, for the WebSocket that takes it over.
    QTcpSocket* release()
    {
        deadline_.stop();
        tcp->disconnect(this);
        return std::exchange(tcp, nullptr);
    }

private:
    void readable()
    {
        if (answered_ || !tcp)
            return;
        const qsizetype before = head_.size();
        head_ += tcp->read(front_->limits_.maxHead + 1 - before);
        const HeadScan scan = scanHead(head_, before, front_->limits_.maxHead);
        if (scan.status != 0) {
            answer(errorResponse(scan.status));
            return;
        }
        if (scan.length == 0)
            return;
        // Bytes after the head are a WebSocket's first frames, or for any
        // other request nothing the table reads.
        const QByteArray early = head_.sliced(scan.length);
        head_.truncate(scan.length);
        front_->request(this, head_, early);
    }

    Front* front_;
    QTimer deadline_;
    QByteArray head_;
    bool answered_ = false;

public:
    QTcpSocket* tcp;
    const QString address;
};

Front::Front(QObject* parent)
    : QObject(parent)
{
    connect(&server_, &QTcpServer::newConnection, this, &Front::accepted);
}

Front::~Front() = default;

quint16 Front::listen(quint16 port)
{
    // The dual-stack address: IPv4 and IPv6, loopback included.
    if (!server_.listen(QHostAddress::Any, port))
        return 0;
    port_ = server_.serverPort();
    return port_;
}

void Front::close()
{
    server_.close();
    port_ = 0;
    const QObjectList pending = pending_.children();
    for (QObject* child : pending)
        if (QTcpSocket* tcp = static_cast<Connection*>(child)->tcp)
            tcp->abort();
}

void Front::accepted()
{
    while (QTcpSocket* tcp = server_.nextPendingConnection()) {
        const QString address = plain(tcp->peerAddress()).toString();
        // Over a cap the connection is cut at once: a flood from one
        // machine leaves room for the others, and one from many stays flat.
        if (connections_ >= limits_.overall || perAddress_.value(address) >= limits_.perAddress) {
            tcp->abort();
            delete tcp;
            continue;
        }
        ++connections_;
        ++perAddress_[address];
        new Connection(this, tcp, address);
    }
}

void Front::request(Connection* c, const QByteArray& head, const QByteArray& early)
{
    const auto parsed = parseHead(head);
    if (const int* status = std::get_if<int>(&parsed)) {
        c->answer(errorResponse(*status));
        return;
    }
    const RequestHead& r = std::get<RequestHead>(parsed);
    const bool isHead = r.method == "HEAD";
    // The page sends no body: none is read, whatever its length.
    if (!r.values("transfer-encoding").isEmpty()) {
        c->answer(errorResponse(413, !isHead));
        return;
    }
    for (const QByteArray& length : r.values("content-length")) {
        if (length.isEmpty() || !std::all_of(length.cbegin(), length.cend(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
            c->answer(errorResponse(400, !isHead));
            return;
        }
        if (std::any_of(length.cbegin(), length.cend(), [](char ch) { return ch != '0'; })) {
            c->answer(errorResponse(413, !isHead));
            return;
        }
    }
    if (r.path == "/seats") {
        upgrade(c, r, early);
        return;
    }
    if (r.method != "GET" && !isHead) {
        c->answer(errorResponse(405, true, {{"Allow", "GET, HEAD"}}));
        return;
    }
    const std::optional<PageFile> file = pageFile(QString::fromLatin1(r.path));
    if (!file) {
        c->answer(errorResponse(404, !isHead));
        return;
    }
    c->answer(response(200, file->contentType, file->body, !isHead));
}

void Front::upgrade(Connection* c, const RequestHead& r, const QByteArray& early)
{
    const bool isHead = r.method == "HEAD";
    if (r.method != "GET") {
        c->answer(errorResponse(405, !isHead, {{"Allow", "GET"}}));
        return;
    }
    if (!r.hasToken("upgrade", "websocket") || !r.hasToken("connection", "upgrade")) {
        c->answer(errorResponse(426, true, {{"Upgrade", "websocket"}}));
        return;
    }
    if (r.values("sec-websocket-version") != QList<QByteArray>{"13"}) {
        c->answer(errorResponse(426, true, {{"Sec-WebSocket-Version", "13"}}));
        return;
    }
    const QList<QByteArray> keys = r.values("sec-websocket-key");
    if (!validKey(keys)) {
        c->answer(errorResponse(400));
        return;
    }
    if (sockets_ >= limits_.sockets) {
        c->answer(errorResponse(503));
        return;
    }
    const QList<QByteArray> origins = r.values("origin");
    const bool ownPage = origins.size() == 1 && allowedOrigin(origins[0]);

    QTcpSocket* tcp = c->release();
    c->deleteLater();
    tcp->write("HTTP/1.1 101 Switching Protocols\r\n"
               "Upgrade: websocket\r\n"
               "Connection: Upgrade\r\n"
               "Sec-WebSocket-Accept: " + acceptKey(keys[0]) + "\r\n\r\n");
    // Counted until its TCP connection is gone, closing ones included.
    ++sockets_;
    connect(tcp, &QObject::destroyed, this, [this] { --sockets_; });
    auto* socket = new Socket(tcp, plain(tcp->peerAddress()), limits_, early, this, this);
    if (!ownPage) {
        // The page learns why: a WebSocket that opens and closes with 1008.
        connect(socket, &Socket::closed, socket, &QObject::deleteLater);
        socket->close(ClosePolicy, "origin");
        return;
    }
    emit opened(socket);
}

bool Front::allowedOrigin(QByteArrayView origin) const
{
    const QUrl url(QString::fromLatin1(origin), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("http") || url.port(80) != port_ || port_ == 0
        || !url.path().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return false;
    const QString host = url.host();
    if (host == QLatin1String("localhost"))
        return true;
    const QHostAddress address(host);
    if (address.isNull())
        return false;
    const QList<QHostAddress> own = QNetworkInterface::allAddresses();
    return std::any_of(own.cbegin(), own.cend(), [&](const QHostAddress& a) { return a.isEqual(address); });
}

} // namespace seats
