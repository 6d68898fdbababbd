// A phone's seat in the game, through the protocol: chips weighed where
// they land with the reason told to the phone, notices of the house rules
// told to the seat they concern, the mouse's seat kept from phones, and
// presence told apart from the game.
#include "Phones.h"

namespace {

using seatstest::chipCount;
using seatstest::Phone;
using SeatsGame = seatstest::SeatsFixture;

TEST_F(SeatsGame, ChipsAreRefusedWhereTheyLandWithTheirReason)
{
    ASSERT_TRUE(table.setHouseRules({5, 10, 25, 50, rules::ZeroRule::EnPrison}));
    auto aiko = seated(1, QStringLiteral("Aiko"));
    table.typeBankroll(1, QStringLiteral("100"));
    struct Case {
        QJsonObject message;
        const char* reason;  // "seat" when taken
        const char* spot = "";
        const char* detail = "";
        int limit = 0;
    };
    const Case cases[] = {
        {{{"type", "chips"}, {"id", 1}, {"spot", "S1_17"}, {"count", 10}}, "seat"},
        {{{"type", "chips"}, {"id", 2}, {"spot", "S1_17"}, {"count", 1}}, "overLimit", "S1_17", "maximum", 50},
        {{{"type", "chips"}, {"id", 3}, {"spot", "S18_R"}, {"count", 10}}, "seat"},
        {{{"type", "chips"}, {"id", 4}, {"spot", "S12_F"}, {"count", 1}}, "overLimit", "S12_F", "bankroll", 100},
        {{{"type", "chips"}, {"id", 5}, {"spot", "S1_A00"}, {"count", 1}}, "deadSpot", "S1_A00"},
        {{{"type", "rebet"}, {"id", 6}}, "nothingToRebet"},
    };
    for (const Case& c : cases) {
        const int id = c.message.value("id").toInt();
        aiko->send(c.message);
        const QJsonObject got = aiko->answer(id);
        const QString word = got.value("type").toString() == QLatin1String("seat") ? QStringLiteral("seat")
                                                                                   : got.value("reason").toString();
        EXPECT_EQ(word.toStdString(), c.reason) << "id " << id;
        if (*c.spot)
            EXPECT_EQ(got.value("spot").toString(), QLatin1String(c.spot)) << "id " << id;
        if (*c.detail) {
            EXPECT_EQ(got.value("detail").toString(), QLatin1String(c.detail)) << "id " << id;
            EXPECT_EQ(got.value("limit").toInt(), c.limit) << "id " << id;
        }
    }
    // Refused whole: only what was taken is on the layout.
    EXPECT_EQ(table.chipsOf(1, rules::spotByCode("S1_17")->index).count, 10);
    EXPECT_EQ(table.chipsOf(1, rules::spotByCode("S12_F")->index).count, 0);
    // The seat says what its chips are worth, and the table the rules.
    aiko->send({{"type", "undo"}, {"id", 7}});
    EXPECT_EQ(aiko->answer(7).value("staked").toInt(), 95);
    Phone watcher(port);
    const QJsonObject rules = watcher.hello(server->room()).value("table").toObject().value("rules").toObject();
    EXPECT_EQ(rules.value("maxPerSpot").toInt(), 50);
    EXPECT_EQ(rules.value("zeroRule").toString(), QStringLiteral("enPrison"));
}

TEST_F(SeatsGame, WhatTheHouseRulesKeptFromASeatIsToldToItsPhone)
{
    auto aiko = seated(1, QStringLiteral("Aiko"));
    auto ben = seated(2, QStringLiteral("Ben"));
    aiko->answer(aiko->chips(1, "S1_17", 1));
    ben->answer(ben->chips(1, "S18_B", 4));
    // Posted after the chips: Start finds Aiko's under the inside minimum.
    ASSERT_TRUE(table.setHouseRules({5, 10, 0, 0, rules::ZeroRule::Lose}));
    aiko->drop();
    ben->drop();
    ASSERT_TRUE(table.start().done());
    const QJsonObject notice = aiko->next(QStringLiteral("notice"));
    EXPECT_EQ(notice.value("kind").toString(), QStringLiteral("betsRefused"));
    EXPECT_EQ(notice.value("spot").toString(), QStringLiteral("S1_17"));
    EXPECT_EQ(notice.value("why").toString(), QStringLiteral("insideMinimum"));
    EXPECT_EQ(notice.value("limit").toInt(), 10);
    EXPECT_TRUE(ben->next(QStringLiteral("notice"), 300).isEmpty());
    for (int i = 0; i < 100'000 && table.spinning(); ++i)
        table.tick();
    // 倍にする short of the bankroll: told to the phone that asked.
    table.typeBankroll(2, QStringLiteral("30"));
    ben->answer(ben->chips(2, "S18_R", 4));
    ben->send({{"type", "double"}, {"id", 3}});
    EXPECT_EQ(ben->answer(3).value("type").toString(), QStringLiteral("seat"));
    const QJsonObject shortNotice = ben->next(QStringLiteral("notice"));
    EXPECT_EQ(shortNotice.value("kind").toString(), QStringLiteral("notDoubled"));
    EXPECT_EQ(shortNotice.value("why").toString(), QStringLiteral("bankroll"));
}

// The mouse plays its own seat: a phone may not ask for it, and a phone
// asking for any seat is given one nobody plays at.
TEST_F(SeatsGame, APhoneIsNeverGivenTheSeatTheMousePlays)
{
    table.applyMemberCount(QStringLiteral("2"));
    table.changeMember(0);
    Phone p(port);
    p.hello(server->room());
    p.send({{"type", "join"}, {"room", server->room()}, {"name", "Aiko"}, {"seat", 0}});
    EXPECT_EQ(p.next(QStringLiteral("refused")).value("reason").toString(), QStringLiteral("seatTaken"));
    p.send({{"type", "join"}, {"room", server->room()}, {"name", "Aiko"}, {"seat", -1}});
    EXPECT_EQ(p.next(QStringLiteral("waiting")).value("seat").toInt(), 2);
    ASSERT_TRUE(server->accept(2));
    p.next(QStringLiteral("seat"));
    // The mouse's next chip is its own member's, never the phone's.
    table.addChip(rules::spotByCode("S1_05")->index);
    EXPECT_EQ(table.chipsOf(0, rules::spotByCode("S1_05")->index).count, 1);
    EXPECT_EQ(table.chipsOf(2, rules::spotByCode("S1_05")->index).count, 0);
    EXPECT_EQ(table.changeMember(2).refusal->reason, game::Reason::PhoneSeat);
    // A member at the table may take their seat to a phone when the host
    // accepts; the seat the mouse plays, never.
    Phone ben(port);
    ben.hello(server->room());
    ben.send({{"type", "join"}, {"room", server->room()}, {"name", "Ben"}, {"seat", 1}});
    EXPECT_EQ(ben.next(QStringLiteral("waiting")).value("seat").toInt(), 1);
    table.changeMember(1);
    EXPECT_FALSE(server->accept(1));
    table.changeMember(0);
    EXPECT_TRUE(server->accept(1));
}

TEST_F(SeatsGame, PresenceIsToldApartFromTheGame)
{
    QString token;
    auto watcher = std::make_unique<Phone>(port);
    watcher->hello(server->room());
    {
        auto aiko = seated(1, QStringLiteral("Aiko"), &token);
        const auto at = [](const char* word) {
            return [word](const QJsonObject& o) { return o.value("seats").toArray()[1].toString() == QLatin1String(word); };
        };
        EXPECT_FALSE(watcher->nextWhere(QStringLiteral("presence"), at("waiting")).isEmpty());
        EXPECT_FALSE(watcher->nextWhere(QStringLiteral("presence"), at("connected")).isEmpty());
    }
    const QJsonObject away = watcher->next(QStringLiteral("presence"));
    EXPECT_EQ(away.value("seats").toArray()[1].toString(), QStringLiteral("away"));
    // The table's view is the game's alone: the same while the phone is gone.
    const QJsonObject view = watcher->next(QStringLiteral("table"), 300);
    EXPECT_TRUE(view.isEmpty());
}

} // namespace
