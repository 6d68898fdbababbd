#pragma once
// Phones for the seats tests: QWebSocket clients on loopback that keep
// every message the table sends, and a table with the seats server.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "game/Table.h"
#include "rules/Draw.h"
#include "seats/Server.h"
#include "ForcePocket.h"

namespace seatstest {

inline bool waitFor(const std::function<bool()>& done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

class Phone {
public:
    explicit Phone(quint16 port, const QString& origin = {}, const QString& path = QStringLiteral("/seats"))
        : socket_(origin.isNull() ? QStringLiteral("http://127.0.0.1:%1").arg(port) : origin)
    {
        QObject::connect(&socket_, &QWebSocket::textMessageReceived, [this](const QString& text) {
            inbox_.push_back(QJsonDocument::fromJson(text.toUtf8()).object());
        });
        QObject::connect(&socket_, &QWebSocket::disconnected, [this] {
            closed_ = true;
            closeCode_ = socket_.closeCode();
        });
        socket_.open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(port).arg(path)));
        waitFor([this] { return socket_.state() == QAbstractSocket::ConnectedState || closed_; });
    }

    void send(const QJsonObject& o) { sendRaw(QJsonDocument(o).toJson(QJsonDocument::Compact)); }
    void sendRaw(const QByteArray& text)
    {
        socket_.sendTextMessage(QString::fromUtf8(text));
        socket_.flush();
    }
    void close() { socket_.close(); waitFor([this] { return closed_; }); }
    bool waitClosed(int ms = 5000) { return waitFor([this] { return closed_; }, ms); }
    bool closed() const { return closed_; }
    QWebSocketProtocol::CloseCode closeCode() const { return closeCode_; }

    // The first message of the type, and every message before it dropped;
    // an empty object when none came in time.
    QJsonObject next(const QString& type, int ms = 5000)
    {
        QJsonObject found;
        waitFor([&] {
            while (!inbox_.empty()) {
                QJsonObject o = inbox_.front();
                inbox_.pop_front();
                if (o.value(QLatin1String("type")).toString() == type) {
                    found = o;
                    return true;
                }
            }
            return false;
        }, ms);
        return found;
    }
    // The first message of the type that `holds`, every message before it
    // dropped.
    QJsonObject nextWhere(const QString& type, const std::function<bool(const QJsonObject&)>& holds, int ms = 5000)
    {
        QJsonObject found;
        waitFor([&] {
            while (!inbox_.empty()) {
                QJsonObject o = inbox_.front();
                inbox_.pop_front();
                if (o.value(QLatin1String("type")).toString() == type && holds(o)) {
                    found = o;
                    return true;
                }
            }
            return false;
        }, ms);
        return found;
    }
    // The answer to the command of this id: its seat state or its refusal.
    QJsonObject answer(int id, int ms = 5000)
    {
        QJsonObject found;
        waitFor([&] {
            while (!inbox_.empty()) {
                QJsonObject o = inbox_.front();
                inbox_.pop_front();
                if (o.value(QLatin1String("re")).toInt(-1) == id) {
                    found = o;
                    return true;
                }
            }
            return false;
        }, ms);
        return found;
    }
    void drop() { QCoreApplication::processEvents(); inbox_.clear(); }

    // hello, then join, as a page does; the welcome it got.
    QJsonObject hello(const QString& room = {}, const QString& token = {})
    {
        QJsonObject o{{"type", "hello"}, {"v", seats::kProtocolVersion}};
        if (!room.isEmpty())
            o.insert("room", room);
        if (!token.isEmpty())
            o.insert("token", token);
        send(o);
        return next(QStringLiteral("welcome"));
    }
    int chips(int id, const char* spot, int count)
    {
        send({{"type", "chips"}, {"id", id}, {"spot", spot}, {"count", count}});
        return id;
    }

private:
    QWebSocket socket_;
    std::deque<QJsonObject> inbox_;
    bool closed_ = false;
    QWebSocketProtocol::CloseCode closeCode_ = QWebSocketProtocol::CloseCodeNormal;
};

// Plays a spin on the table from Start to its settlement.
inline void spin(game::Table& table, const QString& pocket)
{
    ASSERT_TRUE(forcePocket(table, pocket));
    ASSERT_TRUE(table.start().done());
    for (int i = 0; i < 100'000 && table.spinning(); ++i)
        table.tick();
    ASSERT_EQ(table.round(), game::Round::Betting);
}

// A casino table on the European wheel with the seats server on loopback;
// its mouse plays no seat, so every seat is free for a phone.
class SeatsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        table.setClock([] { return std::uint64_t{1}; });
        table.setCasinoFlow(true);
        table.switchWheel(rules::Wheel::European);
        table.changeMember(-1);
        server = std::make_unique<seats::Server>(table);
        port = server->start(0);
        ASSERT_NE(port, 0);
    }

    // A phone seated by the host on the seat; its token in *token.
    std::unique_ptr<Phone> seated(int seat, const QString& name, QString* token = nullptr)
    {
        auto p = std::make_unique<Phone>(port);
        p->hello(server->room());
        p->send({{"type", "join"}, {"room", server->room()}, {"name", name}, {"seat", seat}});
        const QJsonObject waiting = p->next(QStringLiteral("waiting"));
        EXPECT_EQ(waiting.value("seat").toInt(-9), seat);
        EXPECT_TRUE(server->accept(seat));
        const QJsonObject accepted = p->next(QStringLiteral("accepted"));
        EXPECT_EQ(accepted.value("seat").toInt(-9), seat);
        if (token)
            *token = accepted.value("token").toString();
        p->next(QStringLiteral("seat"));
        return p;
    }

    game::Table table;
    std::unique_ptr<seats::Server> server;
    quint16 port = 0;
};

inline int chipCount(const QJsonObject& seat, const char* spot)
{
    for (const QJsonValue v : seat.value("chips").toArray())
        if (v.toObject().value("spot").toString() == QLatin1String(spot))
            return v.toObject().value("count").toInt();
    return 0;
}

} // namespace seatstest
