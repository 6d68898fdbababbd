// The seats protocol end to end: phones on loopback join, are accepted,
// bet for their own seats, see the spin and their own nets; everything a
// phone may not do is refused with its reason and changes nothing.
#include <QSignalSpy>

#include "game/Encoding.h"
#include "Phones.h"

namespace {

using seatstest::chipCount;
using seatstest::Phone;
using SeatsProtocol = seatstest::SeatsFixture;

// Runs a real table and seats server in one process with phones on loopback sockets, and checks
// both the messages a phone gets and the state the table holds. A phone says hello, asks to join,
// waits for the host's accept and then sends commands, whose answers carry the command's id.
// Phones read by dropping messages until the wanted one comes, so the order of reads in a test
// matters. Server, table and phones all advance while a wait runs the event loop. Two tests leave
// the sockets out and drive the guess counter and the message bucket directly with times of their
// own.
TEST_F(SeatsProtocol, PhonesJoinBetAndEachSeesItsOwnNet)
{
    auto aiko = seated(0, QStringLiteral("Aiko"));
    auto ben = seated(2, QStringLiteral("Ben"));
    // Three members for two phones: seating Ben on seat 2 stretches the table over seat 1 as well.
    EXPECT_EQ(table.memberCount(), 3);
    EXPECT_EQ(server->status(0), seats::SeatStatus::Connected);
    // The seat Ben's phone passed over is nobody's.
    EXPECT_EQ(server->status(1), seats::SeatStatus::Free);
    EXPECT_EQ(server->seatName(2), QStringLiteral("Ben"));

    const QJsonObject a = aiko->answer(aiko->chips(1, "S1_17", 3));
    EXPECT_EQ(a.value("type").toString(), QStringLiteral("seat"));
    EXPECT_EQ(chipCount(a, "S1_17"), 3);
    // Both phones use id 1 here. Ids need to be distinct only within one phone, since each reads
    // its own inbox.
    const QJsonObject b = ben->answer(ben->chips(1, "S18_R", 10));
    EXPECT_EQ(chipCount(b, "S18_R"), 10);
    EXPECT_EQ(chipCount(b, "S1_17"), 0);  // Aiko's chips are Aiko's
    EXPECT_EQ(table.chipsOf(0, rules::spotByCode("S1_17")->index).count, 3);
    EXPECT_EQ(table.chipsOf(2, rules::spotByCode("S18_R")->index).count, 10);

    seatstest::spin(table, QStringLiteral("17"));  // black
    const QJsonObject ra = aiko->next(QStringLiteral("result"));
    EXPECT_EQ(ra.value("pocket").toString(), QStringLiteral("17"));
    EXPECT_EQ(ra.value("colour").toString(), QStringLiteral("black"));
    // A straight pays 36 for each chip with the stake included: 3 chips bring 108, less the 3
    // staked is 105.
    EXPECT_EQ(ra.value("net").toInteger(), 3 * 36 - 3);
    EXPECT_EQ(ra.value("bankroll").toString(), table.bankroll(0));
    EXPECT_EQ(table.bankroll(0).toLongLong(), rules::kStartingBankroll + 105);
    // The table, then the seat with its spins, then its own result.
    const QJsonObject board = ben->next(QStringLiteral("table"));
    EXPECT_EQ(board.value("board").toArray().last().toString(), QStringLiteral("17"));
    EXPECT_EQ(board.value("spins").toInt(), 1);
    EXPECT_EQ(board.value("result").toObject().value("pocket").toString(), QStringLiteral("17"));
    // Reading table, seat and result in this order also tests the order of sending, because each
    // read throws away whatever came before its match.
    const QJsonObject after = ben->next(QStringLiteral("seat"));
    ASSERT_EQ(after.value("spins").toArray().size(), 1);
    // Ten chips on red lose to the black 17, so the net is the whole stake.
    EXPECT_EQ(after.value("spins").toArray()[0].toObject().value("net").toInteger(), -10);
    EXPECT_TRUE(after.value("canRebet").toBool());
    const QJsonObject rb = ben->next(QStringLiteral("result"));
    EXPECT_EQ(rb.value("net").toInteger(), -10);
    // A spin Ben sits out is no spin of his.
    aiko->answer(aiko->chips(2, "S1_17", 1));
    // Clears what is left from the first spin, so that the empty read below speaks for the second
    // spin alone.
    ben->drop();
    seatstest::spin(table, QStringLiteral("5"));
    // An empty object means that nothing came. The wait is short because a passing test always
    // sits through all of it.
    EXPECT_TRUE(ben->next(QStringLiteral("result"), 300).isEmpty());
    EXPECT_EQ(table.state().spins[2].size(), 1);
    EXPECT_EQ(table.state().spins[0].size(), 2);
}

TEST_F(SeatsProtocol, EveryCommandIsAnsweredWithTheSeatOrItsRefusal)
{
    auto aiko = seated(1, QStringLiteral("Aiko"));
    struct Case {
        QJsonObject message;
        const char* answer;  // "seat" or the refusal's reason
    };
    // The order matters, since each command meets the state the earlier ones left. The first four
    // find an empty seat with no spin behind it. The double at 6 needs the chips from 5, the first
    // off takes S6_01 away so that the same off at 10 finds nothing, and the clear at 13 leaves
    // the seat empty for the steps after the loop.
    const Case cases[] = {
        {{{"type", "undo"}, {"id", 1}}, "nothingToUndo"},
        {{{"type", "clear"}, {"id", 2}}, "nothingToClear"},
        {{{"type", "rebet"}, {"id", 3}}, "nothingToRebet"},
        {{{"type", "double"}, {"id", 4}}, "nothingToDouble"},
        {{{"type", "chips"}, {"id", 5}, {"spot", "S6_01"}, {"count", 2}}, "seat"},
        {{{"type", "double"}, {"id", 6}}, "seat"},
        {{{"type", "undo"}, {"id", 7}}, "seat"},
        {{{"type", "chips"}, {"id", 8}, {"spot", "S1_05"}, {"count", 1}}, "seat"},
        {{{"type", "off"}, {"id", 9}, {"spot", "S6_01"}}, "seat"},
        {{{"type", "off"}, {"id", 10}, {"spot", "S6_01"}}, "nothingToClear"},
        {{{"type", "call"}, {"id", 11}, {"sector", "tiers"}}, "seat"},
        {{{"type", "call"}, {"id", 12}, {"pocket", "0"}, {"neighbours", 1}}, "seat"},
        {{{"type", "clear"}, {"id", 13}}, "seat"},
    };
    for (const Case& c : cases) {
        const int id = c.message.value("id").toInt();
        aiko->send(c.message);
        const QJsonObject got = aiko->answer(id);
        // Folds both sorts of answer into one word: a seat state counts as "seat", anything else
        // as the reason it gives.
        const QString word = got.value("type").toString() == QLatin1String("seat") ? QStringLiteral("seat")
                                                                                   : got.value("reason").toString();
        EXPECT_EQ(word.toStdString(), c.answer) << "id " << id;
    }
    // What the answers said is what the table holds.
    aiko->send({{"type", "chips"}, {"id", 20}, {"spot", "S6_01"}, {"count", 2}});
    // Sent without waiting in between. Waiting for 22 drops the answers to 20 and 21, so the state
    // read is the one after all three, taken in order.
    aiko->send({{"type", "chips"}, {"id", 21}, {"spot", "S1_05"}, {"count", 1}});
    aiko->send({{"type", "off"}, {"id", 22}, {"spot", "S6_01"}});
    const QJsonObject last = aiko->answer(22);
    EXPECT_EQ(chipCount(last, "S6_01"), 0);
    EXPECT_EQ(chipCount(last, "S1_05"), 1);
    EXPECT_EQ(table.chipsOf(1, rules::spotByCode("S1_05")->index).count, 1);
    EXPECT_EQ(table.chipsOf(1, rules::spotByCode("S6_01")->index).count, 0);
}

TEST_F(SeatsProtocol, ABetAfterStartIsRefusedAndTheRacetrackIsSingleZeroOnly)
{
    auto aiko = seated(0, QStringLiteral("Aiko"));
    aiko->answer(aiko->chips(1, "S1_17", 1));
    // Started directly rather than through the spin helper, which would run to the settlement and
    // leave no moment at which a bet is late.
    ASSERT_TRUE(table.start().done());
    EXPECT_EQ(aiko->next(QStringLiteral("table")).value("round").toString(), QStringLiteral("spinning"));
    const QJsonObject late = aiko->answer(aiko->chips(2, "S1_18", 1));
    EXPECT_EQ(late.value("reason").toString(), QStringLiteral("spinUnderWay"));
    aiko->send({{"type", "call"}, {"id", 3}, {"sector", "voisins"}});
    EXPECT_EQ(aiko->answer(3).value("reason").toString(), QStringLiteral("spinUnderWay"));
    // The bound makes a spin that never settles end in a failed check instead of a hang.
    for (int i = 0; i < 100'000 && table.spinning(); ++i)
        table.tick();
    EXPECT_EQ(table.chipsOf(0, rules::spotByCode("S1_18")->index).count, 0);

    // Switched after the spin is over, so the refusal can't be spinUnderWay again and must come
    // from the wheel having two zeros.
    table.switchWheel(rules::Wheel::American);
    aiko->send({{"type", "call"}, {"id", 4}, {"sector", "voisins"}});
    EXPECT_EQ(aiko->answer(4).value("reason").toString(), QStringLiteral("singleZeroOnly"));
}

TEST_F(SeatsProtocol, MalformedMessagesAreRefusedWithNothingChanged)
{
    auto aiko = seated(0, QStringLiteral("Aiko"));
    aiko->answer(aiko->chips(1, "S1_17", 2));
    QCoreApplication::processEvents();
    // The whole table encoded to bytes, so a change in any encoded part shows, not just one in
    // this seat's chips.
    const QByteArray before = game::encode(table.snapshot());
    struct Case {
        QByteArray frame;
        const char* reason;
    };
    // The count of 11 is one above the 10 accepted elsewhere in these tests. There are nine
    // frames, and ten bad messages within a minute close a connection, so a tenth case here could
    // cost the phone its connection before the last check.
    const Case cases[] = {
        {"not json", "badMessage"},
        {"[]", "badMessage"},
        {R"({"type":"chips","id":1,"spot":"S1_17","count":11})", "badMessage"},
        {R"({"type":"chips","id":1,"spot":"S1_17","count":2.5})", "badMessage"},
        {R"({"type":"chips","id":1,"spot":"S9_99","count":1})", "unknownSpot"},
        {R"({"type":"chips","id":1,"spot":"S1_17"})", "badMessage"},
        {R"({"type":"teleport","id":1})", "badMessage"},
        {R"({"type":"hello","v":2})", "badMessage"},  // a second hello
        {QByteArray(R"({"type":"undo","id":1,"pad":")") + QByteArray(5000, 'x') + "\"}", "badMessage"},
    };
    for (const Case& c : cases) {
        // Clears the inbox first, so the refusal read below belongs to this frame and not to an
        // earlier one.
        aiko->drop();
        aiko->sendRaw(c.frame);
        const QJsonObject got = aiko->next(QStringLiteral("refused"));
        EXPECT_EQ(got.value("reason").toString().toStdString(), c.reason) << c.frame.left(80).toStdString();
    }
    // Compared once after all the frames: a change made by any one of them would still show here.
    EXPECT_EQ(game::encode(table.snapshot()), before);
    // The table plays on for the same phone.
    EXPECT_EQ(chipCount(aiko->answer(aiko->chips(2, "S1_17", 1)), "S1_17"), 3);
}

TEST_F(SeatsProtocol, TooManyMessagesAreRefusedAndABadSenderIsClosed)
{
    std::int64_t t = 0;
    // The server reads t by reference, so the test moves its time by hand and the limits don't
    // depend on how fast the machine runs.
    server->setClock([&t] { return t; });
    auto aiko = seated(0, QStringLiteral("Aiko"));
    // Joining has already used part of the message allowance, and a second of the server's time
    // fills it up again before the count starts.
    t += 1001;
    // All 22 arrive at the same instant of the server's clock, so twenty are taken and the last
    // two are refused for the rate.
    for (int i = 1; i <= 22; ++i)
        aiko->chips(i, "S1_01", 1);
    EXPECT_EQ(aiko->answer(20).value("type").toString(), QStringLiteral("seat"));
    EXPECT_EQ(aiko->next(QStringLiteral("refused")).value("reason").toString(), QStringLiteral("rate"));
    EXPECT_EQ(aiko->next(QStringLiteral("refused")).value("reason").toString(), QStringLiteral("rate"));
    EXPECT_EQ(table.chipsOf(0, 0).count, 20);
    t += 1001;  // a second later it is heard again
    EXPECT_EQ(aiko->answer(aiko->chips(30, "S1_01", 1)).value("type").toString(), QStringLiteral("seat"));
    EXPECT_FALSE(aiko->closed());

    // Ten bad messages within a minute close the connection; the seat stays.
    for (int i = 0; i < 8; ++i) {
        t += 100;
        aiko->sendRaw("{}");
    }
    ASSERT_TRUE(aiko->waitClosed());
    EXPECT_EQ(aiko->closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
    // The phone can see the close before the server has dealt with its own end, so the status is
    // waited for rather than read at once.
    EXPECT_TRUE(seatstest::waitFor([&] { return server->status(0) == seats::SeatStatus::Away; }));
    // The 20 chips from the burst and the one a second later. Losing the connection takes none of
    // them off the table.
    EXPECT_EQ(table.chipsOf(0, 0).count, 21);
}

TEST_F(SeatsProtocol, AReconnectingPhoneIsItsSeatWithItsChips)
{
    QString token;
    auto aiko = seated(3, QStringLiteral("Aiko"), &token);
    EXPECT_EQ(token.size(), 32);
    aiko->answer(aiko->chips(1, "S2_01", 4));
    aiko->close();
    // The seat must be seen as Away before the phone returns, or the test could pass without the
    // server ever having noticed the break.
    ASSERT_TRUE(seatstest::waitFor([&] { return server->status(3) == seats::SeatStatus::Away; }));
    EXPECT_EQ(table.chipsOf(3, rules::spotByCode("S2_01")->index).count, 4);
    // The table keeps the token's hash, never the token.
    EXPECT_EQ(table.phoneKeys()[3], seats::tokenKey(token));
    EXPECT_NE(table.phoneKeys()[3], token);

    Phone again(port);
    // No room code is given: the token alone brings the phone back to its seat.
    const QJsonObject welcome = again.hello(QString(), token);
    EXPECT_EQ(welcome.value("role").toString(), QStringLiteral("seat"));
    EXPECT_EQ(welcome.value("seat").toInt(), 3);
    const QJsonObject seat = again.next(QStringLiteral("seat"));
    EXPECT_EQ(chipCount(seat, "S2_01"), 4);
    EXPECT_EQ(seat.value("name").toString(), QStringLiteral("Aiko"));
    EXPECT_EQ(server->status(3), seats::SeatStatus::Connected);
    // The 4 chips kept through the break and 1 more, so the returned phone can bet as well as
    // look.
    EXPECT_EQ(chipCount(again.answer(again.chips(2, "S2_01", 1)), "S2_01"), 5);

    // Freed by the host, the token no longer works.
    server->free(3);
    EXPECT_EQ(again.next(QStringLiteral("declined")).value("reason").toString(), QStringLiteral("freed"));
    // Freeing the seat leaves the connection open, and the same phone is now answered like one
    // that never sat down.
    EXPECT_EQ(again.answer(again.chips(3, "S2_01", 1)).value("reason").toString(), QStringLiteral("notSeated"));
    Phone third(port);
    // Sent by hand because hello() waits for a welcome and would drop the refusal while waiting.
    third.send({{"type", "hello"}, {"v", seats::kProtocolVersion}, {"token", token}});
    EXPECT_EQ(third.next(QStringLiteral("refused")).value("reason").toString(), QStringLiteral("wrongToken"));
}

TEST_F(SeatsProtocol, ATokenActsForItsOwnSeatAndWrongTokensMakeTheAddressWait)
{
    QString tokenA;
    QString tokenB;
    auto a = seated(0, QStringLiteral("A"), &tokenA);
    auto b = seated(1, QStringLiteral("B"), &tokenB);
    // B's token makes a phone seat 1, whatever it asks; seat 0 is untouched.
    Phone other(port);
    // The hello carries no seat number, so the seat in the welcome can only have come from the
    // token.
    EXPECT_EQ(other.hello(QString(), tokenB).value("seat").toInt(), 1);
    other.answer(other.chips(1, "S1_30", 2));
    EXPECT_EQ(table.chipsOf(1, rules::spotByCode("S1_30")->index).count, 2);
    EXPECT_EQ(table.chipsOf(0, rules::spotByCode("S1_30")->index).count, 0);
    // Holding a seat doesn't help with another one: seat 0 is A's, and the request is refused as
    // it would be for anyone.
    other.send({{"type", "join"}, {"room", server->room()}, {"name", "X"}, {"seat", 0}});
    EXPECT_EQ(other.next(QStringLiteral("refused")).value("reason").toString(), QStringLiteral("seatTaken"));
    EXPECT_TRUE(b->waitClosed());  // the newer connection plays for the seat

    // The guesser gets each answer a second after the one before: it is
    // given the time to hear them all before its hello's deadline.
    server->setHelloMs(30'000);
    Phone thief(port);
    const QString wrong = QString(32, QLatin1Char('0'));
    // Each refusal is read before the next guess goes out. Every phone here comes from the
    // loopback address, so these guesses count against that address as a whole.
    for (int i = 0; i < seats::kWrongGuessesToWait; ++i) {
        thief.send({{"type", "hello"}, {"v", seats::kProtocolVersion}, {"token", wrong}});
        EXPECT_EQ(thief.next(QStringLiteral("refused")).value("reason").toString(), QStringLiteral("wrongToken"));
    }
    // Now even a right token from that address waits.
    thief.send({{"type", "hello"}, {"v", seats::kProtocolVersion}, {"token", tokenA}});
    // The reason is wait and not wrongToken: the token is right but isn't honoured, and A's own
    // connection keeps the seat.
    EXPECT_EQ(thief.next(QStringLiteral("refused")).value("reason").toString(), QStringLiteral("wait"));
    EXPECT_EQ(server->status(0), seats::SeatStatus::Connected);
    // A watcher's seat commands are refused.
    Phone watcher(port);
    watcher.hello(server->room());
    EXPECT_EQ(watcher.answer(watcher.chips(1, "S1_01", 1)).value("reason").toString(), QStringLiteral("notSeated"));
}

// Wrong tokens and room codes per address: five within a minute make the
// address wait thirty seconds, and each wrong guess is answered a second
// after the one before it, so guessing costs the guesser the time.
TEST(SeatsGuesses, FiveWrongOnesMakeTheAddressWaitAndEachIsAnsweredSlowly)
{
    seats::Guesses g;
    const QHostAddress from(QStringLiteral("192.0.2.7"));
    const QHostAddress other(QStringLiteral("192.0.2.8"));
    std::vector<qint64> delays;
    for (int i = 0; i < 4; ++i)
        delays.push_back(g.wrong(from, 1000));
    // Four guesses at the same instant are answered one second apart, so the delays grow: the
    // first at once, the fourth after 3000 ms.
    EXPECT_EQ(delays, (std::vector<qint64>{0, 1000, 2000, 3000}));
    EXPECT_FALSE(g.waiting(from, 1000));
    // The fifth guess starts the wait, which runs thirty seconds from 1000. At 30'999 it still
    // holds and at 31'000 it is over, so the end itself is outside.
    g.wrong(from, 1000);
    EXPECT_TRUE(g.waiting(from, 1000));
    EXPECT_TRUE(g.waiting(from, 30'999));
    EXPECT_FALSE(g.waiting(other, 1000));
    // Another address has its own count and its own queue of answers, so its first wrong guess
    // isn't delayed.
    EXPECT_EQ(g.wrong(other, 1000), 0);
    EXPECT_FALSE(g.waiting(from, 31'000));
    // Wrong guesses spread over more than a minute never add up to a wait.
    seats::Guesses slow;
    // At 20 seconds apart, no minute holds more than four guesses, one short of the five that
    // start a wait.
    for (int i = 0; i < 20; ++i)
        slow.wrong(from, i * 20'000);
    EXPECT_FALSE(slow.waiting(from, 20 * 20'000));
}

// The bucket: twenty at once, then twenty a second.
TEST(SeatsBucket, TwentyAtOnceThenTwentyASecond)
{
    seats::Bucket b;
    int taken = 0;
    // take() gives true for a message let through, which adds 1, so the sum is the number
    // accepted.
    for (int i = 0; i < 30; ++i)
        taken += b.take(0);
    EXPECT_EQ(taken, 20);
    // Twenty a second is one every 50 ms: at 49 the emptied bucket has nothing to give yet, at 50
    // it has exactly one.
    EXPECT_FALSE(b.take(49));
    EXPECT_TRUE(b.take(50));
    taken = 0;
    for (int i = 0; i < 30; ++i)
        taken += b.take(1'050);
    // The bucket was emptied at 50, and 1000 ms later it has earned twenty again, so ten of the
    // thirty are turned away.
    EXPECT_EQ(taken, 20);
}

TEST_F(SeatsProtocol, JoiningNeedsTheRoomAFreeSeatAndTheHost)
{
    // Holding the phones here keeps their sockets open, so the seats stay taken by connected
    // phones while the sixth one asks.
    std::vector<std::unique_ptr<Phone>> phones;
    for (int k = 0; k < seats::kSeats; ++k)
        phones.push_back(seated(k, QStringLiteral("P%1").arg(k)));
    Phone sixth(port);
    sixth.hello(server->room());
    // Seat -1 asks for any free seat. With none left the answer is full, while asking for a
    // certain occupied seat gives seatTaken.
    sixth.send({{"type", "join"}, {"room", server->room()}, {"name", "Six"}, {"seat", -1}});
    EXPECT_EQ(sixth.next(QStringLiteral("refused")).value("reason").toString(), QStringLiteral("full"));
    sixth.send({{"type", "join"}, {"room", server->room()}, {"name", "Six"}, {"seat", 2}});
    EXPECT_EQ(sixth.next(QStringLiteral("refused")).value("reason").toString(), QStringLiteral("seatTaken"));

    server->free(4);
    // Seat 4 has just been freed, so the room code is the one thing wrong with this request.
    sixth.send({{"type", "join"}, {"room", "WRONG1"}, {"name", "Six"}, {"seat", 4}});
    EXPECT_EQ(sixth.next(QStringLiteral("refused")).value("reason").toString(), QStringLiteral("roomCode"));
    sixth.send({{"type", "join"}, {"room", server->room()}, {"name", "Six"}, {"seat", -1}});
    // Any seat now means 4, the only one free. It is held as Waiting, and that alone doesn't let
    // the phone bet.
    EXPECT_EQ(sixth.next(QStringLiteral("waiting")).value("seat").toInt(), 4);
    EXPECT_EQ(server->status(4), seats::SeatStatus::Waiting);
    EXPECT_EQ(sixth.answer(sixth.chips(1, "S1_01", 1)).value("reason").toString(), QStringLiteral("notSeated"));
    server->refuse(4);
    EXPECT_EQ(sixth.next(QStringLiteral("declined")).value("reason").toString(), QStringLiteral("host"));
    // The freed seat is nobody's until the host accepts another phone.
    EXPECT_EQ(server->status(4), seats::SeatStatus::Free);
    // The refusal ended the request, so there is no phone left for the host to accept on this
    // seat.
    EXPECT_FALSE(server->accept(4));
}

TEST_F(SeatsProtocol, WatchersSeeTheTableAndNothingOfAnySeat)
{
    // The markup in the name has to reach other phones character for character, as data. The
    // server doesn't escape it.
    auto aiko = seated(0, QStringLiteral("<b>Aiko</b>"));
    Phone watcher(port);
    const QJsonObject welcome = watcher.hello(server->room());
    EXPECT_EQ(welcome.value("role").toString(), QStringLiteral("watcher"));
    const QJsonArray seatsList = welcome.value("table").toObject().value("seats").toArray();
    // The list has an entry for each possible seat, taken or not, so a seat number can be used as
    // its index.
    ASSERT_EQ(seatsList.size(), seats::kSeats);
    EXPECT_EQ(seatsList[0].toObject().value("name").toString(), QStringLiteral("<b>Aiko</b>"));
    EXPECT_EQ(seatsList[0].toObject().value("sits").toString(), QStringLiteral("phone"));
    EXPECT_EQ(seatsList[0].toObject().value("colour").toString(), QStringLiteral("#00ffff"));
    EXPECT_EQ(welcome.value("presence").toObject().value("seats").toArray()[0].toString(), QStringLiteral("connected"));
    aiko->answer(aiko->chips(1, "S1_17", 1));
    seatstest::spin(table, QStringLiteral("5"));
    EXPECT_FALSE(watcher.next(QStringLiteral("table")).isEmpty());
    EXPECT_TRUE(watcher.next(QStringLiteral("seat"), 300).isEmpty());
    EXPECT_TRUE(watcher.next(QStringLiteral("result"), 100).isEmpty());
    // A page opened without the room code is not told it: the code comes
    // from the table's screen only.
    Phone stranger(port);
    const QJsonObject told = stranger.hello();
    EXPECT_EQ(told.value("role").toString(), QStringLiteral("watcher"));
    // The key itself must be absent. The last check is its counterpart: a phone that gave the
    // right code gets it back.
    EXPECT_FALSE(told.contains("room"));
    EXPECT_EQ(welcome.value("room").toString(), server->room());
}

TEST_F(SeatsProtocol, OnlyTheTablesOwnOriginAndPathOpenASocket)
{
    Phone foreign(port, QStringLiteral("http://evil.example:%1").arg(port));
    EXPECT_TRUE(foreign.waitClosed());
    EXPECT_EQ(foreign.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
    // The right host with the wrong port is still a foreign origin, so the port has to be compared
    // too.
    Phone otherPort(port, QStringLiteral("http://127.0.0.1:%1").arg(port + 1));
    EXPECT_TRUE(otherPort.waitClosed());
    Phone none(port, QString(""));
    EXPECT_TRUE(none.waitClosed());
    // A null origin makes Phone fall back to the table's own, which leaves the path as the only
    // thing wrong.
    Phone path(port, QString(), QStringLiteral("/other"));
    EXPECT_TRUE(path.waitClosed());
    Phone good(port);
    // The control: with the right origin and path the same kind of phone is let in, so the closes
    // above come from what was changed in each.
    EXPECT_EQ(good.hello(server->room()).value("role").toString(), QStringLiteral("watcher"));
}

TEST_F(SeatsProtocol, NamesAreCheckedAndTheJoinKeepsThemAsTyped)
{
    Phone p(port);
    p.hello(server->room());
    p.send({{"type", "join"}, {"room", server->room()}, {"name", "x\ny"}, {"seat", 0}});
    EXPECT_EQ(p.next(QStringLiteral("refused")).value("reason").toString(), QStringLiteral("nameInvalid"));
    // Plain letters throughout, so the length of 21 is all there is to object to.
    p.send({{"type", "join"}, {"room", server->room()}, {"name", QString(21, QLatin1Char('n'))}, {"seat", 0}});
    EXPECT_EQ(p.next(QStringLiteral("refused")).value("reason").toString(), QStringLiteral("nameInvalid"));
    // A refused name costs neither the connection nor the right to try again: the second join
    // above went over the same socket.
    EXPECT_FALSE(p.closed());
}

} // namespace
