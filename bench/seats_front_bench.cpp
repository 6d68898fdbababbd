// The phone seats' message path: the frame reader alone on a phone's
// masked frames of three sizes, and a text message's round trip over
// loopback through the table's front (seats::Front and seats::Socket) beside
// the same echo on Qt WebSockets' server, the stack the table used before.
// Both echoes run in one process and one run, so their ratio is what the
// front costs or saves per message.
#include <QCoreApplication>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

#include <benchmark/benchmark.h>

#include <memory>

#include <QJsonDocument>
#include <QJsonObject>

#include "game/Table.h"
#include "seats/Frames.h"
#include "seats/Protocol.h"
#include "seats/Server.h"
#include "seats/Front.h"
#include "seats/Socket.h"

namespace {

QByteArray clientFrame(const QByteArray& payload)
{
    return seats::frames::encode({true, 0, 0x1, std::array<quint8, 4>{0x37, 0xfa, 0x21, 0x3d}}, payload);
}

void BM_ReadFrames(benchmark::State& state)
{
    const QByteArray payload(state.range(0), 'x');
    QByteArray stream;
    for (int i = 0; i < 16; ++i)
        stream += clientFrame(payload);
    seats::frames::Reader reader;
    for (auto _ : state) {
        QByteArrayView bytes(stream);
        int messages = 0;
        while (!bytes.isEmpty())
            messages += std::holds_alternative<seats::frames::Event>(reader.read(bytes));
        benchmark::DoNotOptimize(messages);
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
    state.SetItemsProcessed(state.iterations() * 16);
}
BENCHMARK(BM_ReadFrames)->Arg(100)->Arg(4096)->Arg(65536);

// A raw client that has done the handshake; each round sends one text
// frame and spins the event loop until the echo's bytes are all back.
class Client {
public:
    explicit Client(quint16 port)
    {
        socket_.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
        socket_.waitForConnected(5000);
        socket_.write("GET /seats HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"
                      "Origin: http://127.0.0.1:" + QByteArray::number(port) + "\r\n\r\n");
        QByteArray head;
        while (!head.contains("\r\n\r\n")) {
            QCoreApplication::processEvents();
            head += socket_.readAll();
        }
        ok_ = head.startsWith("HTTP/1.1 101");
    }
    bool ok() const { return ok_; }
    void roundTrip(const QByteArray& frame, qsizetype echoBytes)
    {
        socket_.write(frame);
        socket_.flush();
        qsizetype got = 0;
        while (got < echoBytes) {
            QCoreApplication::processEvents();
            got += socket_.read(echoBytes - got).size();
        }
    }

private:
    QTcpSocket socket_;
    bool ok_ = false;
};

const QByteArray kMessage = R"({"type":"chips","id":17,"spot":"S1_17","count":3,"pad":")" + QByteArray(60, 'p') + R"("})";

void echoRounds(benchmark::State& state, quint16 port)
{
    Client client(port);
    if (!client.ok()) {
        state.SkipWithError("no handshake");
        return;
    }
    const QByteArray frame = clientFrame(kMessage);
    const qsizetype echo = 2 + kMessage.size();  // unmasked, length under 126
    for (auto _ : state)
        client.roundTrip(frame, echo);
    state.SetItemsProcessed(state.iterations());
}

void BM_EchoFront(benchmark::State& state)
{
    seats::Front front;
    QObject::connect(&front, &seats::Front::opened, &front, [](seats::Socket* s) {
        QObject::connect(s, &seats::Socket::textReceived, s, [s](const QByteArray& t) { s->sendText(t); });
    });
    echoRounds(state, front.listen(0));
}
BENCHMARK(BM_EchoFront);

void BM_EchoQtWebSockets(benchmark::State& state)
{
    QWebSocketServer server(QStringLiteral("bench"), QWebSocketServer::NonSecureMode);
    server.listen(QHostAddress::Any, 0);
    std::vector<std::unique_ptr<QWebSocket>> sockets;
    QObject::connect(&server, &QWebSocketServer::newConnection, &server, [&] {
        while (QWebSocket* s = server.nextPendingConnection()) {
            QObject::connect(s, &QWebSocket::textMessageReceived, s, [s](const QString& t) { s->sendTextMessage(t); });
            sockets.emplace_back(s);
        }
    });
    echoRounds(state, server.serverPort());
}
BENCHMARK(BM_EchoQtWebSockets);

// A phone's tap through the whole seats server: its chips command read,
// weighed and played on the game for its seat, and the seat's view sent
// back, over loopback. Chips on, then off, round the straights, so every
// round changes the game.
void BM_ChipsCommand(benchmark::State& state)
{
    game::Table table;
    table.setClock([] { return std::uint64_t{1}; });
    table.setCasinoFlow(true);
    table.switchWheel(rules::Wheel::European);
    table.changeMember(-1);
    seats::Server server(table);
    // Its clock moves a tenth of a second a message: a phone tapping that
    // fast never meets the rate limit, however fast the bench runs.
    qint64 now = 0;
    server.setClock([&now] { return now += 100; });
    const quint16 port = server.start(0);
    QWebSocket phone(QStringLiteral("http://127.0.0.1:%1").arg(port));
    int answered = -1;
    QObject::connect(&phone, &QWebSocket::textMessageReceived, [&](const QString& text) {
        const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
        if (o.contains(QLatin1String("re")))
            answered = o.value(QLatin1String("re")).toInt();
    });
    phone.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/seats").arg(port)));
    auto send = [&](const QJsonObject& o) { phone.sendTextMessage(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact))); };
    while (phone.state() != QAbstractSocket::ConnectedState)
        QCoreApplication::processEvents();
    send({{"type", "hello"}, {"v", seats::kProtocolVersion}, {"room", server.room()}});
    send({{"type", "join"}, {"room", server.room()}, {"name", "Bench"}, {"seat", 1}});
    while (!server.accept(1))
        QCoreApplication::processEvents();
    int id = 0;
    std::int64_t step = 0;
    for (auto _ : state) {
        const QString spot = QStringLiteral("S1_%1").arg(1 + (step / 2) % 36, 2, 10, QLatin1Char('0'));
        ++id;
        if (step++ % 2 == 0)
            send({{"type", "chips"}, {"id", id}, {"spot", spot}, {"count", 1}});
        else
            send({{"type", "off"}, {"id", id}, {"spot", spot}});
        phone.flush();
        while (answered != id)
            QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChipsCommand)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
