/*
 * Answers page requests on Qt's HTTP server and passes opened WebSockets on as a signal. The
 * server subclass decides on each request itself, with no table of routes: an upgrade is left
 * untouched, and anything else gets a page file or an error. The outer object owns that server and
 * empties its queue of opened sockets, giving up ownership of each as it is signalled.
 */
#include "seats/HttpFront.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QWebSocket>

#include "seats/Page.h"

namespace seats {

class HttpFront::Server final : public QAbstractHttpServer {
public:
    using QAbstractHttpServer::QAbstractHttpServer;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        using Status = QHttpServerResponder::StatusCode;
        // Qt 6.4 asks here first about a WebSocket upgrade as well, then
        // upgrades it: nothing may be written to it here.
        for (const auto& [name, value] : request.headers())
            if (name.compare("upgrade", Qt::CaseInsensitive) == 0 && value.compare("websocket", Qt::CaseInsensitive) == 0)
                return true;
        QHttpServerResponder responder = makeResponder(request, socket);
        const auto method = request.method();
        const bool head = method == QHttpServerRequest::Method::Head;
        if (method != QHttpServerRequest::Method::Get && !head) {
            responder.write(QByteArray("method not allowed\n"),
                            {{"Content-Type", "text/plain"}, {"Allow", "GET, HEAD"}, {"Cache-Control", "no-store"}},
                            Status::MethodNotAllowed);
            return true;
        }
        // The path leaves out the query, so "/?a=1" finds the same file as "/".
        const std::optional<PageFile> file = pageFile(request.url().path());
        if (!file) {
            responder.write(QByteArray("not found\n"),
                            {{"Content-Type", "text/plain"}, {"Cache-Control", "no-store"}}, Status::NotFound);
            return true;
        }
        // Written piece by piece because the length must be that of the body left out: a 5000-byte
        // file announces 5000 and sends none of it.
        if (head) {
            responder.writeStatusLine(Status::Ok);
            responder.writeHeader("Content-Type", file->contentType);
            responder.writeHeader("Content-Length", QByteArray::number(file->body.size()));
            responder.writeHeader("Content-Security-Policy", kContentSecurityPolicy);
            responder.writeHeader("X-Content-Type-Options", "nosniff");
            responder.writeHeader("Cache-Control", "no-store");
            responder.writeBody(QByteArray());
            return true;
        }
        responder.write(file->body,
                        {{"Content-Type", file->contentType},
                         {"Content-Security-Policy", kContentSecurityPolicy},
                         {"X-Content-Type-Options", "nosniff"},
                         {"Cache-Control", "no-store"}});
        return true;
    }

    // The base class requires this. handleRequest returns true on every path and writes its own
    // 404, so unknown page paths are answered there.
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
    }
};

HttpFront::HttpFront(QObject* parent)
    : QObject(parent)
    , server_(std::make_unique<Server>())
{
    connect(server_.get(), &QAbstractHttpServer::newWebSocketConnection, this, [this] {
        // Loops until the queue is empty, so sockets that came in together are all handed on.
        while (server_->hasPendingWebSocketConnections()) {
            std::unique_ptr<QWebSocket> socket = server_->nextPendingWebSocketConnection();
            if (socket)
                emit webSocket(socket.release());
        }
    });
}

// Defined here, where Server is complete: the unique_ptr cannot delete it from the header.
HttpFront::~HttpFront() = default;

quint16 HttpFront::listen(quint16 port)
{
    return server_->listen(QHostAddress::Any, port);
}

void HttpFront::close()
{
    // Ends listening only; connections already accepted are not cut.
    for (QTcpServer* s : server_->servers())
        s->close();
}

} // namespace seats
