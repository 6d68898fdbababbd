// The doors of phone seats from outside: a connection that never says hello
// is closed and holds no place meanwhile, a seat's phone is never kept out
// by watchers, room codes cannot be guessed fast, and a page of another
// version is told to load again.
#include "Phones.h"
#include "Raw.h"

namespace {

using seatstest::Phone;
using SeatsDoors = seatstest::SeatsFixture;

TEST_F(SeatsDoors, ASocketThatNeverSaysHelloIsClosedAndHoldsNoPlace)
{
    server->setHelloMs(400);
    QString token;
    {
        auto aiko = seated(1, QStringLiteral("Aiko"), &token);
    }
    ASSERT_TRUE(seatstest::waitFor([&] { return server->status(1) == seats::SeatStatus::Away; }));
    // Twenty-four silent WebSockets from other addresses on the network.
    std::vector<std::unique_ptr<seatstest::Raw>> idle;
    for (int i = 0; i < 24; ++i) {
        const QHostAddress from(QStringLiteral("127.0.0.%1").arg(2 + i / 8));
        idle.push_back(std::make_unique<seatstest::Raw>(port, QHostAddress(QHostAddress::LocalHost), from));
        ASSERT_TRUE(idle.back()->upgrade(port)) << i;
    }
    // While they stay, a watcher and the returning phone still come in.
    Phone watcher(port);
    EXPECT_EQ(watcher.hello(server->room()).value("role").toString(), QStringLiteral("watcher"));
    Phone back(port);
    EXPECT_EQ(back.hello(QString(), token).value("seat").toInt(-1), 1);
    // And the silent ones are closed once their time is up.
    for (auto& p : idle)
        EXPECT_TRUE(p->waitClosed(3000));
    EXPECT_FALSE(watcher.closed());
    EXPECT_FALSE(back.closed());
}

TEST_F(SeatsDoors, TwentyWatchersNeverKeepASeatsPhoneOut)
{
    QString token;
    {
        auto aiko = seated(3, QStringLiteral("Aiko"), &token);
    }
    std::vector<std::unique_ptr<Phone>> watchers;
    for (int i = 0; i < seats::kMaxWatchers; ++i) {
        watchers.push_back(std::make_unique<Phone>(port));
        ASSERT_EQ(watchers.back()->hello(server->room()).value("role").toString(), QStringLiteral("watcher")) << i;
    }
    Phone oneMore(port);
    oneMore.send({{"type", "hello"}, {"v", seats::kProtocolVersion}, {"room", server->room()}});
    EXPECT_EQ(oneMore.next(QStringLiteral("refused")).value("reason").toString(), QStringLiteral("full"));
    EXPECT_TRUE(oneMore.waitClosed());
    Phone aiko(port);
    EXPECT_EQ(aiko.hello(QString(), token).value("seat").toInt(-1), 3);
    EXPECT_EQ(server->status(3), seats::SeatStatus::Connected);
}

TEST_F(SeatsDoors, WrongRoomCodesMakeTheAddressWait)
{
    Phone guesser(port);
    guesser.hello(server->room());
    QElapsedTimer took;
    took.start();
    for (int i = 0; i < seats::kWrongGuessesToWait; ++i) {
        guesser.send({{"type", "join"}, {"room", QStringLiteral("WRONG%1").arg(i)}, {"name", "G"}, {"seat", -1}});
        EXPECT_EQ(guesser.next(QStringLiteral("refused")).value("reason").toString(), QStringLiteral("roomCode")) << i;
    }
    // Each wrong guess was answered a second after the one before.
    EXPECT_GE(took.elapsed(), (seats::kWrongGuessesToWait - 1) * seats::kWrongGuessAnswerMs - 50);
    guesser.send({{"type", "join"}, {"room", server->room()}, {"name", "G"}, {"seat", -1}});
    EXPECT_EQ(guesser.next(QStringLiteral("refused")).value("reason").toString(), QStringLiteral("wait"));
    for (int k = 0; k < seats::kSeats; ++k)
        EXPECT_NE(server->status(k), seats::SeatStatus::Waiting);
}

TEST_F(SeatsDoors, APageOfAnotherVersionIsToldToLoadAgain)
{
    Phone old(port);
    old.send({{"type", "hello"}, {"v", 1}, {"room", server->room()}});
    const QJsonObject told = old.next(QStringLiteral("refused"));
    EXPECT_EQ(told.value("reason").toString(), QStringLiteral("version"));
    EXPECT_FALSE(told.value("detail").toString().isEmpty());
    EXPECT_TRUE(old.waitClosed());
    EXPECT_EQ(old.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
}

// The host sees who asks: the name as typed, and the phone's address.
TEST_F(SeatsDoors, TheHostSeesAWaitingPhonesNameAndAddress)
{
    Phone p(port);
    p.hello(server->room());
    p.send({{"type", "join"}, {"room", server->room()}, {"name", QStringLiteral("\u0410iko")}, {"seat", 2}});
    p.next(QStringLiteral("waiting"));
    EXPECT_EQ(server->waitingName(2), QStringLiteral("\u0410iko"));
    EXPECT_EQ(server->waitingAddress(2), QStringLiteral("127.0.0.1"));
}

} // namespace
