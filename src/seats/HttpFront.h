#pragma once
// The one place that speaks Qt HTTP Server's API, which changed after Qt
// 6.4: one port that serves the page's files (seats/Page.h) for GET and
// HEAD and hands every WebSocket upgrade on it to the seats server.

#include <QObject>

#include <memory>

class QWebSocket;

namespace seats {

class HttpFront : public QObject {
    Q_OBJECT
public:
    explicit HttpFront(QObject* parent = nullptr);
    ~HttpFront() override;

    // Listens on every address of the machine, loopback included; the port
    // it listens on (the one asked, or any free one for 0), 0 when it could
    // not listen.
    quint16 listen(quint16 port);
    void close();

signals:
    // A WebSocket was opened on the port; the receiver owns it (it has
    // checked neither its path nor its Origin).
    void webSocket(QWebSocket* socket);

private:
    class Server;
    std::unique_ptr<Server> server_;
};

} // namespace seats
