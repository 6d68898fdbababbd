#pragma once
// The seats' front door: one port on every address of the machine that
// serves the page's files (seats/Page.h) for GET and HEAD and opens
// WebSockets on /seats (docs/seats-protocol.md, "Addresses"). Built on bare
// TCP sockets so that every limit is the table's own: a request head is
// read up to 8 KiB within 5 s and nothing else of a request is kept, each
// answer closes its connection, and connections not yet WebSockets are
// capped per address and in all. What a phone sends can never make the
// table hold more than those limits allow.

#include <QHash>
#include <QObject>
#include <QString>
#include <QTcpServer>

namespace seats {

class Socket;
struct RequestHead;

// Every limit of the front; the defaults are the table's, a test sets
// short ones.
struct FrontLimits {
    qsizetype maxHead = 8 * 1024;  // a request's head, blank line included
    int headMs = 5'000;            // from the connection to its whole head
    int perAddress = 8;            // connections not yet WebSockets, per address
    int overall = 64;              // and from all addresses
    int sockets = 48;              // WebSockets open at once (25 places, and room for old ones closing)
    int writeMs = 30'000;          // for an answer to be taken by the peer
    int lingerMs = 2'000;          // what a peer still sends after the answer is read and dropped this long
    qsizetype maxMessage = 64 * 1024;
    qsizetype maxBacklog = 128 * 1024;  // bytes a WebSocket's peer has not taken yet: more, and it is dropped
    int pingMs = 15'000;                // a ping after this much silence from the peer, and again
    int silenceMs = 45'000;             // a peer silent this long is closed
    int closeMs = 2'000;                // a closing WebSocket's last frames and TCP close
};

class Front : public QObject {
    Q_OBJECT
public:
    explicit Front(QObject* parent = nullptr);
    ~Front() override;

    // For connections made after it.
    void setLimits(const FrontLimits& limits) { limits_ = limits; }
    const FrontLimits& limits() const { return limits_; }

    // Listens on every address of the machine (IPv4 and IPv6), loopback
    // included; the port it listens on (the one asked, or any free one
    // for 0), 0 when it could not listen.
    quint16 listen(quint16 port);
    // Stops listening and drops the connections not yet WebSockets.
    void close();
    quint16 port() const { return port_; }

    // Connections that are not (yet) WebSockets, answered ones that are
    // still closing included; and the WebSockets open.
    int connections() const { return connections_; }
    int sockets() const { return sockets_; }

    // Whether a WebSocket's Origin is the table's own page: http, the port
    // listened on, and localhost or one of the machine's addresses.
    bool allowedOrigin(QByteArrayView origin) const;

signals:
    // A WebSocket opened on /seats from the table's own page; its receiver
    // takes it (re-parents it) and deletes it once it is closed.
    void opened(seats::Socket* socket);

private:
    class Connection;
    void accepted();
    void upgrade(Connection* c, const RequestHead& head, const QByteArray& early);
    void request(Connection* c, const QByteArray& head, const QByteArray& early);

    FrontLimits limits_;
    QTcpServer server_;
    quint16 port_ = 0;
    int connections_ = 0;
    int sockets_ = 0;
    QHash<QString, int> perAddress_;
    // The connections not yet WebSockets, and none else: declared last, so
    // they go before the counts they keep.
    QObject pending_;
};

} // namespace seats
