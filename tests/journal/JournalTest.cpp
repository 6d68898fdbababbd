// The game's state as a value, and the journal that keeps it: resuming
// after a quit, a spin cut off, bad journal files, a second table, a full
// disk, and what the journal tells of past games.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "game/Encoding.h"
#include "game/Table.h"
#include "journal/Journal.h"
#include "journal/Script.h"
#include "rules/Catalogue.h"

// Qt's strings as gtest prints them.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '{' << l.join(QStringLiteral(", ")).toStdString() << '}';
}

namespace game {
void PrintTo(const Happening& h, std::ostream* os)
{
    *os << "kind " << int(h.kind) << " game " << h.game << " step " << h.step << " result " << h.result.toStdString()
        << " wheel " << (h.wheel ? int(*h.wheel) : -1) << " seats";
    for (const Seat& s : h.seats)
        *os << " [" << s.member << ' ' << s.name.toStdString() << ' ' << s.before << "->" << s.after << ']';
    *os << '\n';
}
} // namespace game

namespace {

using game::State;
using game::Table;
using journal::Journal;
using journal::Trouble;

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void playScript(Table& t, int rounds, std::uint64_t seed = 7)
{
    for (const script::Action& a : script::make(seed, rounds))
        script::play(t, a);
}

// What the observers of a table heard, as the journal keeps it (without
// the journal's own numbers and times); `game` since the last new game.
struct Heard {
    game::Happenings all;
    game::Happenings game;
    int newGames = 0;
    explicit Heard(Table& t)
    {
        QObject::connect(&t, &Table::gameBegun, [this] {
            game.clear();
            ++newGames;
        });
        QObject::connect(&t, &Table::spinEnded, [this](const QString& p, game::WheelChoice w) {
            game.append({game::Happening::Kind::Spin, 0, 0, {}, p, w, {}});
        });
        QObject::connect(&t, &Table::settled, [this, &t](const QString& r, const game::Seats& s) {
            game.append({game::Happening::Kind::Settlement, 0, 0, {}, r, t.wheel(), s});
        });
        QObject::connect(&t, &Table::gameBegun, [this, &t](const game::Seats& s) {
            game.append({game::Happening::Kind::NewGame, 0, 0, {}, QString(), t.wheel(), s});
        });
        QObject::connect(&t, &Table::spinEnded, [this](const QString& p, game::WheelChoice w) {
            all.append({game::Happening::Kind::Spin, 0, 0, {}, p, w, {}});
        });
        QObject::connect(&t, &Table::settled, [this, &t](const QString& r, const game::Seats& s) {
            all.append({game::Happening::Kind::Settlement, 0, 0, {}, r, t.wheel(), s});
        });
        QObject::connect(&t, &Table::gameBegun, [this, &t](const game::Seats& s) {
            all.append({game::Happening::Kind::NewGame, 0, 0, {}, QString(), t.wheel(), s});
        });
    }
};

game::Happenings withoutNumbers(game::Happenings h)
{
    for (game::Happening& x : h) {
        x.game = x.step = 0;
        x.at = {};
    }
    return h;
}

class JournalTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString file() const { return dir.filePath(QStringLiteral("journal.sqlite")); }

    QTemporaryDir dir;
};

// ---- the snapshot ------------------------------------------------------------------

TEST(Snapshot, APlayedGameRoundTrips)
{
    Table t;
    script::prepare(t);
    playScript(t, 25);
    t.addChip(5);
    t.select(12);
    const State s = t.snapshot();
    ASSERT_TRUE(s.names);
    const QByteArray bytes = game::encode(s);
    QString why;
    const auto back = game::decode(bytes, &why);
    ASSERT_TRUE(back) << why.toStdString();
    EXPECT_EQ(game::differences(*back, s), QStringList());

    Table fresh;
    fresh.restoreSnapshot(*back);
    EXPECT_EQ(game::differences(fresh.snapshot(), s), QStringList());
    // The same state encodes to the same bytes: the journal skips a step
    // that changed nothing by comparing them.
    EXPECT_EQ(game::encode(fresh.snapshot()), bytes);
}

// A casino round between two spins: the chips each member left on the
// layout, what 1枚戻す takes back, the rows 同じベット puts back and the
// last settled spin all come back, and the next round plays on as it
// would have.
TEST(Snapshot, ACasinoRoundRoundTrips)
{
    Table t;
    t.setClock([] { return std::uint64_t{1797465600000}; });
    t.applyMemberCount(QStringLiteral("3"));
    t.setCasinoFlow(true);
    for (int member = 0; member < 3; ++member) {
        t.changeMember(member);
        t.addChip(16 + member);
        t.addChip(157);
    }
    t.start();
    while (t.spinning())
        t.tick();
    ASSERT_TRUE(t.lastRound());
    t.changeMember(1);
    t.rebet();
    t.addChip(40);
    t.changeMember(2);
    t.addChip(3);
    const State s = t.snapshot();
    const auto back = game::decode(game::encode(s));
    ASSERT_TRUE(back);
    EXPECT_EQ(game::differences(*back, s), QStringList());

    Table fresh;
    fresh.restoreSnapshot(*back);
    EXPECT_EQ(game::differences(fresh.snapshot(), s), QStringList());
    EXPECT_TRUE(fresh.casinoFlow());
    // Undo takes back the last chip member 3 put down, and member 2 still
    // has theirs waiting.
    fresh.undo();
    EXPECT_EQ(fresh.chips(3).count, 0);
    EXPECT_EQ(fresh.chipsOf(1, 40).count, 1);
    // The next spin plays as the original table's does.
    t.start();
    fresh.start();
    while (t.spinning())
        t.tick();
    while (fresh.spinning())
        fresh.tick();
    EXPECT_EQ(fresh.shown(), t.shown());
}

// A game with posted house rules and a bet held en prison keeps both.
TEST(Snapshot, HouseRulesAndAHeldBetRoundTrip)
{
    State s;
    s.casinoFlow = true;
    s.house = rules::HouseRules{25, 50, 100, 2500, rules::ZeroRule::EnPrison};
    s.prison[2][4] = 75;
    s.prison[0][0] = 1;
    const auto back = game::decode(game::encode(s));
    ASSERT_TRUE(back);
    EXPECT_EQ(game::differences(*back, s), QStringList());
}

// A journal written before the casino flow's state was kept reads on, the
// flow off and its state at rest.
TEST(Snapshot, BytesOfTheFirstVersionStillRead)
{
    Table t;
    script::prepare(t);
    for (const script::Action& a : script::make(7, 10, false))
        script::play(t, a);
    const State atRest = t.snapshot();
    ASSERT_FALSE(atRest.casinoFlow);
    // The first version's bytes are these without the flow's fields at the
    // end, which at rest take: a flag, a round, a null text, a wheel, five
    // empty chip sets, five empty undo lists, five empty rows and no last
    // round; nor the house rules after them (a chip value, three limits, a
    // zero rule; five members' six held bets); nor the phone seats' fields,
    // two sets of five null texts; nor the seats' own (a byte of vacant
    // seats, five empty lists of spins, five tallies of a net, a count and
    // a best win, no players who left, an empty board, no spins settled, a
    // null room code and no port). The version follows the four bytes of
    // the mark.
    QByteArray v1 = game::encode(atRest);
    v1.chop(1 + 1 + 4 + 1 + 5 * 2 + 5 * 4 + 5 * 2 + 1 + (4 + 3 * 8 + 1) + 5 * 6 * 8 + 2 * 5 * 4
            + (1 + 5 * 1 + 5 * (8 + 4 + 8) + 4 + 4 + 4 + 4 + 4));
    v1[4] = 0;
    v1[5] = 1;
    QString why;
    const auto back = game::decode(v1, &why);
    ASSERT_TRUE(back) << why.toStdString();
    EXPECT_EQ(game::differences(*back, atRest), QStringList());
}

TEST(Snapshot, DecodeTurnsAwayWhatNoTableHolds)
{
    struct Case {
        const char* name;
        std::function<void(State&)> spoil;
    };
    const Case cases[] = {
        {"no members", [](State& s) { s.memberCount = 0; }},
        {"six members", [](State& s) { s.memberCount = 6; }},
        {"a fifth wheel picture", [](State& s) { s.wheelFrame = 4; }},
        {"a spot past the last", [](State& s) { s.selected = rules::kSpotCount; }},
        {"a count of eleven picked", [](State& s) { s.chosen = 11; }},
        {"a sixth member's colour", [](State& s) { s.sample = 5; }},
        {"fewer than no chips", [](State& s) { s.chips[3].count = -1; }},
        {"fewer than no chips kept aside", [](State& s) { s.held[2][3].count = -1; }},
        {"ticks before the start", [](State& s) { s.ticks = -1; }},
        // Entries are chips and stakes their sums: none is below nothing.
        {"a booked entry below nothing",
         [](State& s) {
             rules::BetBook::Rows rows{};
             rows[1][40] = -3;
             s.book.restore(rows, {});
         }},
        {"a stake below nothing", [](State& s) { s.book.restore({}, {0, 0, -5, 0, 0}); }},
        {"an overview entry below nothing", [](State& s) { s.overview[7] = -1; }},
        {"a last row entry below nothing", [](State& s) { s.lastRows[4][158] = -2; }},
        {"a placing below nothing", [](State& s) { s.placed[0].push_back({12, -1}); }},
        // House rules are only those a table may post.
        {"a chip of 3", [](State& s) { s.house.chipValue = 3; }},
        {"a chip of nothing", [](State& s) { s.house.chipValue = 0; }},
        {"a minimum below nothing", [](State& s) { s.house.minInside = -5; }},
        {"a maximum under a minimum",
         [](State& s) {
             s.house.minOutside = 50;
             s.house.maxPerSpot = 20;
         }},
        {"a fourth zero rule", [](State& s) { s.house.zeroRule = static_cast<rules::ZeroRule>(3); }},
        {"a held bet below nothing", [](State& s) { s.prison[1][2] = -10; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        State s;
        c.spoil(s);
        EXPECT_FALSE(game::decode(game::encode(s)));
    }
}

TEST(Snapshot, DecodeTurnsAwayDamagedBytes)
{
    State s;
    s.names = QStringList{QStringLiteral("山田"), QStringLiteral("佐藤")};
    rules::BetBook::Rows rows{};
    rows[1][7] = 3;
    s.book.restore(rows, {0, 3, 0, 0, 0});
    s.chips[9] = {4, true};
    const QByteArray good = game::encode(s);
    ASSERT_TRUE(game::decode(good));
    // Cut anywhere, it is no snapshot.
    for (qsizetype n = 0; n < good.size(); ++n)
        EXPECT_FALSE(game::decode(good.left(n))) << "cut to " << n;

    struct Case {
        const char* name;
        std::function<QByteArray(QByteArray)> spoil;
    };
    auto at = [](qsizetype i, char c) {
        return [i, c](QByteArray b) {
            b[i] = c;
            return b;
        };
    };
    const Case cases[] = {
        {"a byte left over", [](QByteArray b) { return b + '\0'; }},
        {"another mark", at(0, 'X')},
        {"version 0", at(5, 0)},
        {"a newer version", at(5, static_cast<char>(game::kStateVersion + 1))},
        {"a wheel kind of 7", at(6, 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString why;
        EXPECT_FALSE(game::decode(c.spoil(good), &why));
        EXPECT_FALSE(why.isEmpty());
    }
}

// Putting a state back tells every view and runs no step: not the display's
// hit step, which would light the cell of the number shown.
TEST(Snapshot, RestoreTellsEveryChangeAndRunsNoStep)
{
    Table t;
    State s;
    s.shown = QStringLiteral("17");
    s.bankrolls[2] = QStringLiteral("abc");
    s.memberCount = 3;
    s.chips[4] = {2, true};
    QSignalSpy steps(&t, &Table::stepFinished);
    QSignalSpy shown(&t, &Table::shownChanged);
    QSignalSpy chips(&t, &Table::chipsChanged);
    QSignalSpy bankrolls(&t, &Table::bankrollChanged);
    QSignalSpy count(&t, &Table::memberCountChanged);
    QSignalSpy spinning(&t, &Table::spinningChanged);
    t.restoreSnapshot(s);
    EXPECT_EQ(steps.count(), 0);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(chips.count(), rules::kSpotCount);
    EXPECT_EQ(bankrolls.count(), rules::kMembers);
    EXPECT_EQ(count.count(), 1);
    EXPECT_EQ(spinning.count(), 1);
    EXPECT_FALSE(t.lit(16));
    EXPECT_EQ(game::differences(t.snapshot(), s), QStringList());
    // The next step is the player's as usual.
    t.typeShown(QStringLiteral("18"));
    EXPECT_TRUE(t.lit(17));
    EXPECT_EQ(steps.count(), 1);
}

// ---- resuming ------------------------------------------------------------------------

TEST_F(JournalTest, OpensAtTheFirstStepWorthKeeping)
{
    Table t;
    Journal j(t, file());
    // The window's first show, and a step that changes nothing.
    t.firstShow();
    t.view();
    EXPECT_FALSE(QFile::exists(file()));
    EXPECT_FALSE(j.isOpen());
    t.addChip(3);
    EXPECT_TRUE(QFile::exists(file()));
    EXPECT_TRUE(j.isOpen());
    EXPECT_EQ(j.trouble(), Trouble::None);
}

// The ticks of a spin under way are not kept; its end is, with the step.
TEST_F(JournalTest, KeepsStepsThatChangeTheGame)
{
    Table t;
    Journal j(t, file());
    t.addChip(3);
    EXPECT_EQ(j.stepsKept(), 1);
    t.start();
    EXPECT_EQ(j.stepsKept(), 2);
    t.tick();
    t.tick();
    EXPECT_EQ(j.stepsKept(), 2);
    while (t.spinning())
        t.tick();
    const qint64 end = j.stepsKept();
    EXPECT_GT(end, 2);
    t.typeShown(t.shown());  // the same text: nothing changed
    EXPECT_EQ(j.stepsKept(), end);
}

TEST_F(JournalTest, ResumesAfterANormalQuit)
{
    State before;
    game::Happenings heard;
    int newGames = 0;
    {
        Table t;
        script::prepare(t);
        Heard h(t);
        Journal j(t, file());
        QObject::connect(&j, &Journal::troubled, [](const QString& m) { ADD_FAILURE() << m.toStdString(); });
        playScript(t, 30);
        t.addChip(10);
        t.typeBankroll(1, QStringLiteral("12x"));
        before = t.snapshot();
        heard = h.game;
        newGames = h.newGames;
    }
    Table t;
    Journal j(t, file());
    EXPECT_TRUE(j.mayResume());
    QSignalSpy troubled(&j, &Journal::troubled);
    QSignalSpy resumed(&j, &Journal::resumed);
    QSignalSpy resumable(&j, &Journal::resumableChanged);
    ASSERT_TRUE(j.canResume());
    ASSERT_TRUE(j.resume());
    EXPECT_EQ(game::differences(t.snapshot(), before), QStringList());
    ASSERT_EQ(resumed.count(), 1);
    EXPECT_EQ(withoutNumbers(resumed.at(0).at(0).value<game::Happenings>()), heard);
    // Each New Game began a kept game of its own: the games before the
    // last stay to be brought back.
    ASSERT_GT(newGames, 0);
    ASSERT_GE(resumable.count(), 1);
    EXPECT_TRUE(resumable.last().at(0).toBool());
    EXPECT_TRUE(j.canResume());
}

// A game with a bet held en prison and rules posted after its last step
// comes back with both.
TEST_F(JournalTest, ResumesAHeldBetAndThePostedRules)
{
    State played;
    {
        Table t;
        Journal j(t, file());
        State s;
        s.casinoFlow = true;
        s.wheel = rules::Wheel::European;
        s.prison[0][4] = 50;
        t.restoreSnapshot(s);
        t.typeBankroll(0, QStringLiteral("950"));
        ASSERT_TRUE(t.setHouseRules({25, 50, 100, 2500, rules::ZeroRule::EnPrison}));
        played = t.snapshot();
    }
    Table t;
    Journal j(t, file());
    ASSERT_TRUE(j.resume());
    EXPECT_EQ(game::differences(t.snapshot(), played), QStringList());
    EXPECT_EQ(t.heldBets(0)[4], 50);
    EXPECT_EQ(t.houseRules().chipValue, 25);
}

// A game brought back is the one played last: quit right after, the next
// run brings it back again, not the game that was on the table before it.
TEST_F(JournalTest, AGameBroughtBackIsTheOnePlayedLast)
{
    // Each run is a table of its own on the same file; `play` marks its game
    // by a bankroll no other game has.
    auto run = [this](const QString& mark, bool resume) {
        Table t;
        Journal j(t, file());
        QObject::connect(&j, &Journal::troubled, [](const QString& m) { ADD_FAILURE() << m.toStdString(); });
        if (!mark.isEmpty())
            t.typeBankroll(0, mark);
        if (!resume)
            return QString();
        EXPECT_TRUE(j.resume());
        return t.bankroll(0);
    };
    run(QStringLiteral("111"), false);                   // game A
    EXPECT_EQ(run(QStringLiteral("222"), true), "111");  // game B played, then A brought back
    EXPECT_EQ(run(QString(), true), "111");              // quit at once: A again
    EXPECT_EQ(run(QString(), true), "111");              // and again
    run(QStringLiteral("333"), false);                   // game C
    EXPECT_EQ(run(QString(), true), "333");
}

// A spin cut off after its start is kept as it started: brought back, the
// ticks draw the same pockets and the settlement pays the same.
TEST_F(JournalTest, ASpinCutOffDrawsTheSameResultAgain)
{
    auto bets = [](Table& t) {
        t.applyMemberCount(QStringLiteral("2"));
        for (int m = 0; m < 2; ++m) {
            t.changeMember(m);
            for (int spot : {0, 16, 40, 150, 158})
                t.addChip(spot);
            t.confirm();
        }
        t.start();
    };
    auto finish = [](Table& t) {
        QStringList shown;
        while (t.spinning()) {
            t.tick();
            shown << t.shown();
        }
        t.settle();
        return shown;
    };
    Table whole;
    bets(whole);
    const QStringList expected = finish(whole);

    {
        Table t;
        Journal j(t, file());
        bets(t);
        t.tick();
        t.tick();  // killed here: the ticks were never kept
    }
    Table t;
    Journal j(t, file());
    ASSERT_TRUE(j.resume());
    EXPECT_TRUE(t.spinning());
    EXPECT_EQ(t.ticks(), 0);
    EXPECT_EQ(finish(t), expected);
    EXPECT_EQ(game::differences(t.snapshot(), whole.snapshot()), QStringList());
}

// Runs of the table on one journal file, each game marked by a bankroll no
// other game has.
class Runs {
public:
    explicit Runs(const QString& path)
        : path_(path)
    {
        next();
    }
    void next()
    {
        journal_.reset();
        table_ = std::make_unique<Table>();
        journal_ = std::make_unique<Journal>(*table_, path_);
        QObject::connect(journal_.get(), &Journal::troubled, [](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    }
    // A run that only sets itself up as a casino table starts: no game.
    void setUp()
    {
        table_->setCasinoFlow(true);
        table_->seedFromClock();
    }
    void mark(const char* m) { table_->typeBankroll(0, QLatin1String(m)); }
    void newGame() { table_->newGame(); }
    QString resume() { return journal_->resume() ? table_->bankroll(0) : QString(); }
    QStringList listed()
    {
        QStringList out;
        for (const journal::KeptGame& g : journal_->keptGames())
            out << g.bankrolls.value(0) + (g.onTable ? QStringLiteral("*") : QString());
        return out;
    }
    Journal& journal() { return *journal_; }
    Table& table() { return *table_; }

private:
    QString path_;
    std::unique_ptr<Table> table_;
    std::unique_ptr<Journal> journal_;
};

// Which games the list shows (the one on the table starred) and which one
// 前回の続きから brings back, after each way of leaving and taking up games.
TEST_F(JournalTest, KeptGamesAndTheGameBroughtBack)
{
    struct Case {
        const char* name;
        std::function<void(Runs&)> play;
        QStringList listed;
        QString brought;  // empty: none
    };
    const Case cases[] = {
        {"a new game keeps the one before",
         [](Runs& r) {
             r.mark("111");
             r.newGame();
             r.mark("222");
         },
         {"222*", "111"}, "111"},
        {"a new game played in a later run",
         [](Runs& r) {
             r.mark("111");
             r.next();
             r.mark("222");
             r.newGame();
             r.mark("333");
         },
         {"333*", "222", "111"}, "222"},
        {"a resumed game",
         [](Runs& r) {
             r.mark("111");
             r.next();
             r.mark("222");
             r.next();
             EXPECT_EQ(r.resume(), "222");
         },
         {"222*", "111"}, "111"},
        {"a resumed game, resumed again the next run",
         [](Runs& r) {
             r.mark("111");
             r.next();
             r.mark("222");
             EXPECT_EQ(r.resume(), "111");
             r.next();
         },
         {"111", "222"}, "111"},
        {"resumed across a new game and back",
         [](Runs& r) {
             r.mark("111");
             r.newGame();
             r.mark("222");
             EXPECT_EQ(r.resume(), "111");
         },
         {"111*", "222"}, "222"},
        {"a new game with no step yet",
         [](Runs& r) {
             r.mark("111");
             r.newGame();
         },
         {"111"}, "111"},
        {"left while a spin turns on after a new game",
         [](Runs& r) {
             r.mark("111");
             r.table().start();
             r.newGame();
             r.table().tick();
             r.table().tick();
             EXPECT_EQ(r.resume(), "111");
         },
         {"111*"}, ""},
        {"a run that played nothing",
         [](Runs& r) {
             r.mark("111");
             r.next();
             r.setUp();
             r.next();
             r.setUp();
         },
         {"111"}, "111"},
        {"nothing played at all",
         [](Runs& r) {
             r.setUp();
             r.newGame();
         },
         {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file());
        QFile::remove(file() + QStringLiteral("-wal"));
        Runs r(file());
        c.play(r);
        EXPECT_EQ(r.listed(), c.listed);
        EXPECT_EQ(r.resume(), c.brought);
    }
}

TEST_F(JournalTest, AKeptGameShowsItsPlayersAndSpinsAndCanBeForgotten)
{
    {
        Table t;
        Journal j(t, file());
        playScript(t, 3, 2);
    }
    Table t;
    Journal j(t, file());
    t.typeBankroll(0, QStringLiteral("5"));
    const QList<journal::KeptGame> games = j.keptGames();
    ASSERT_GE(games.size(), 2);
    EXPECT_TRUE(games.front().onTable);
    const journal::KeptGame& before = games.back();
    EXPECT_FALSE(before.onTable);
    EXPECT_EQ(before.names, (QStringList{QStringLiteral("山田"), QStringLiteral("佐藤, 二郎"), QStringLiteral("\"鈴木\"")}));
    EXPECT_EQ(before.bankrolls.size(), 3);
    EXPECT_GT(before.spins, 0);
    EXPECT_TRUE(before.played.isValid());
    EXPECT_FALSE(j.forget(games.front().id));  // never the game on the table
    ASSERT_TRUE(j.forget(before.id));
    EXPECT_EQ(j.keptGames().size(), games.size() - 1);
    EXPECT_FALSE(j.resume(before.id));
    const auto all = j.happenings(game::Range::AllGames);
    ASSERT_TRUE(all);
    for (const game::Happening& h : *all)
        EXPECT_NE(h.game, before.id);
}

TEST_F(JournalTest, EveryGameAndThisGame)
{
    {
        Table t;
        Journal j(t, file());
        playScript(t, 4, 1);
    }
    Table t;
    script::prepare(t);
    Heard h(t);
    Journal j(t, file());
    playScript(t, 3, 2);
    const auto mine = j.happenings(game::Range::ThisGame);
    const auto all = j.happenings(game::Range::AllGames);
    ASSERT_TRUE(mine && all);
    EXPECT_EQ(withoutNumbers(*mine), h.game);
    ASSERT_GT(all->size(), mine->size());
    EXPECT_EQ(all->mid(all->size() - mine->size()), *mine);
    EXPECT_EQ(all->front().game, 1);
    EXPECT_EQ(mine->front().game, 2);
    // Each step's number and time are kept with what it told.
    for (qsizetype i = 1; i < all->size(); ++i)
        EXPECT_TRUE((*all)[i - 1].game < (*all)[i].game || (*all)[i - 1].step < (*all)[i].step);
    EXPECT_TRUE(j.canResume());
}

// ---- bad journals ----------------------------------------------------------------------

// A journal made by a table of this version, with a game in it.
void makeJournal(const QString& path, int rounds = 3)
{
    Table t;
    Journal j(t, path);
    playScript(t, rounds);
}

void onTheFile(const QString& path, const QString& sql)
{
    const QString name = QStringLiteral("test-edit");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
    }
    QSqlDatabase::removeDatabase(name);
}

struct BadCase {
    const char* name;
    std::function<void(const QString& file, const QString& dir)> make;
    Trouble trouble;
    const char* says;  // a part of the message
    std::function<void(const QString& file, const QString& dir)> undo = nullptr;
};

class BadJournal : public JournalTest, public ::testing::WithParamInterface<BadCase> {};

void PrintTo(const BadCase& c, std::ostream* os)
{
    *os << c.name;
}

TEST_P(BadJournal, IsLeftAsItIsAndTheGamePlaysOn)
{
    const BadCase& c = GetParam();
    c.make(file(), dir.path());
    const QByteArray bytes = bytesOf(file());
    const QStringList beside = QDir(dir.path()).entryList(QDir::Files);

    Table t;
    Journal j(t, file());
    QSignalSpy troubled(&j, &Journal::troubled);
    t.addChip(3);
    t.start();
    while (t.spinning())
        t.tick();
    t.settle();
    EXPECT_FALSE(j.canResume());
    EXPECT_FALSE(j.resume());
    EXPECT_FALSE(j.happenings(game::Range::AllGames));

    EXPECT_EQ(j.trouble(), c.trouble);
    ASSERT_EQ(troubled.count(), 1);
    const QString message = troubled.at(0).at(0).toString();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(file()))) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.says))) << message.toStdString();
    EXPECT_EQ(bytesOf(file()), bytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), beside);
    if (c.undo)
        c.undo(file(), dir.path());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadJournal,
    ::testing::Values(
        BadCase{"not_SQLite",
                [](const QString& f, const QString&) {
                    QFile file(f);
                    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                    file.write("The table's notes, not its journal.\n");
                },
                Trouble::NotJournal, "この台の記録ではないか、壊れています"},
        BadCase{"another_programs_database",
                [](const QString& f, const QString&) { onTheFile(f, QStringLiteral("CREATE TABLE notes (t TEXT)")); },
                Trouble::NotJournal, "この台の記録ではないか"},
        BadCase{"cut_in_its_header",
                [](const QString& f, const QString&) {
                    makeJournal(f);
                    QFile file(f);
                    ASSERT_TRUE(file.resize(60));
                },
                Trouble::Truncated, "途中で切れています"},
        BadCase{"cut_to_half",
                [](const QString& f, const QString&) {
                    makeJournal(f, 20);
                    QFile file(f);
                    ASSERT_GT(file.size(), 4 * 4096);
                    ASSERT_TRUE(file.resize(file.size() / 4096 / 2 * 4096));
                },
                Trouble::Truncated, "途中で切れています"},
        BadCase{"cut_within_a_page",
                [](const QString& f, const QString&) {
                    makeJournal(f);
                    QFile file(f);
                    ASSERT_TRUE(file.resize(file.size() - 100));
                },
                Trouble::Truncated, "途中で切れています"},
        BadCase{"newer_schema",
                [](const QString& f, const QString&) {
                    makeJournal(f);
                    onTheFile(f, QStringLiteral("PRAGMA user_version = %1").arg(journal::kSchemaVersion + 1));
                },
                Trouble::Newer, "新しい版"},
        BadCase{"read_only_file",
                [](const QString& f, const QString&) {
                    makeJournal(f);
                    ASSERT_TRUE(QFile::setPermissions(f, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
                },
                Trouble::ReadOnly, "読み取り専用",
                [](const QString& f, const QString&) { QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner); }},
        BadCase{"read_only_folder",
                [](const QString& f, const QString& d) {
                    makeJournal(f);
                    ASSERT_TRUE(QFile::setPermissions(d, QFile::ReadOwner | QFile::ExeOwner));
                },
                Trouble::ReadOnly, "読み取り専用",
                [](const QString&, const QString& d) {
                    QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                }}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST_F(JournalTest, AMissingFileAndFolderAreMade)
{
    const QString deep = dir.filePath(QStringLiteral("a/b/journal.sqlite"));
    Table t;
    Journal j(t, deep);
    t.addChip(1);
    EXPECT_TRUE(j.isOpen());
    EXPECT_TRUE(QFile::exists(deep));
}

// A second table on the same journal plays on unjournalled and offers no
// game to resume; the first keeps its journal.
TEST_F(JournalTest, ASecondTableFindsItLocked)
{
    makeJournal(file());
    Table first, second;
    Journal a(first, file());
    Journal b(second, file());
    QSignalSpy troubled(&b, &Journal::troubled);
    first.addChip(1);
    ASSERT_TRUE(a.isOpen());
    EXPECT_TRUE(b.mayResume());  // a guess, before it looks
    second.addChip(2);
    EXPECT_EQ(b.trouble(), Trouble::Locked);
    ASSERT_EQ(troubled.count(), 1);
    EXPECT_TRUE(troubled.at(0).at(0).toString().contains(QStringLiteral("別の台が使っています")));
    EXPECT_FALSE(b.canResume());
    EXPECT_FALSE(b.mayResume());
    second.addChip(3);
    EXPECT_EQ(troubled.count(), 1);
    first.addChip(4);
    EXPECT_EQ(a.trouble(), Trouble::None);
    EXPECT_TRUE(a.canResume());
}

// A full disk stops the journal at the step it could not keep; what was
// kept before stays, and no later step writes.
TEST_F(JournalTest, AFullDiskStopsTheJournalAndKeepsWhatItHad)
{
    State kept;
    {
        Table t;
        Journal j(t, file());
        QSignalSpy troubled(&j, &Journal::troubled);
        t.addChip(1);
        kept = t.snapshot();
        // The disk has room for no page more.
        {
            const QStringList names = QSqlDatabase::connectionNames();
            ASSERT_EQ(names.size(), 1);
            QSqlQuery q(QSqlDatabase::database(names.front()));
            ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA page_count")) && q.next());
            const qint64 pages = q.value(0).toLongLong();
            ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
        }
        t.loadNames(QStringList(2000, QString(200, QLatin1Char('x'))));
        EXPECT_EQ(j.trouble(), Trouble::Full);
        ASSERT_EQ(troubled.count(), 1);
        EXPECT_TRUE(troubled.at(0).at(0).toString().contains(QStringLiteral("ディスクがいっぱい")));
        const QByteArray after = bytesOf(file());
        t.addChip(2);
        t.settle();
        EXPECT_EQ(bytesOf(file()), after);
    }
    Table t;
    Journal j(t, file());
    ASSERT_TRUE(j.resume());
    EXPECT_EQ(game::differences(t.snapshot(), kept), QStringList());
}

TEST(JournalLocation, CommandLineOrDataFolder)
{
    journal::setLocation(QString());
    EXPECT_TRUE(journal::location().endsWith(QStringLiteral("/journal.sqlite")));
    journal::setLocation(QStringLiteral("relative.sqlite"));
    EXPECT_EQ(journal::location(), QDir::current().absoluteFilePath(QStringLiteral("relative.sqlite")));
    journal::setLocation(QString());
}

} // namespace
