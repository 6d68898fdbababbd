// The monkey over the whole table. A normal test run plays a short stream;
// CI plays a long one. Any length and seed:
//
//   ORVALLE_MONKEY_SEED=7 ORVALLE_MONKEY_EVENTS=100000 orvalle_monkey
//
// ORVALLE_MONKEY_LOG=1 prints every event before it runs. A failure prints
// the seed and the event number; that seed with that many events replays it.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "ui/Dialogs.h"
#include "app/Main.h"
#include "game/Encoding.h"
#include "game/Table.h"
#include "controls/REdit.h"
#include "controls/TLabel.h"
#include "journal/Journal.h"
#include "members/MemberFiles.h"
#include "rules/Decimal.h"
#include "rules/HouseRules.h"
#include "settings/Settings.h"
#include "table/SpotNames.h"
#include "monkey/Monkey.h"
#include "monkey/TableMonkey.h"
#include "support/GameAccess.h"
#include "support/TableControls.h"

namespace {

long long fromEnv(const char* name, long long fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::strtoll(v, nullptr, 10) : fallback;
}

// Plays count events of seed over a fresh table in a fresh working
// directory, and prints what ran and how fast. A casino run plays with the
// casino flow on, turned off now and then.
std::vector<monkey::Failure> play(std::uint64_t seed, long count, bool log,
                                  const std::function<void(TfrmMain&, const TableControls&)>& sabotage = nullptr,
                                  bool casino = false, monkey::TableStats* stats = nullptr)
{
    QTemporaryDir work;
    const QString previous = QDir::currentPath();
    EXPECT_TRUE(work.isValid() && QDir::setCurrent(work.path()));
    // The journal and the exports in a folder of their own, beside the
    // member files' folder: every run starts with no earlier game.
    QTemporaryDir keep;
    const QString journalBefore = journal::location();
    journal::setLocation(keep.filePath(QStringLiteral("journal.sqlite")));

    monkey::Monkey m(seed);
    monkey::setReplayTest(QLatin1String(casino ? "Monkey.RunCasinoFlow" : "Monkey.Run"));
    monkey::RandomDialogs dialogs(m.rng());
    dialogs.exportFolder = keep.path();
    app::setDialogs(&dialogs);
    std::vector<monkey::Failure> failures;
    // No choice kept by an earlier run; the flow's draw seeded from a clock
    // that stands still, so a seed replays.
    settings::store().clear();
    // An earlier evening the journal keeps, for 前回の続きから to bring back.
    game::State earlier;
    {
        TfrmMain before;
        before.showCentred();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&before));
        game::Table& g = game_access::game(before);
        g.applyMemberCount(QStringLiteral("2"));
        for (int member = 0; member < 2; ++member) {
            g.changeMember(member);
            for (int spot : {0, 17, 46, 152})
                g.addChip(spot + member);
            g.confirm();
        }
        g.typeShown(QStringLiteral("18"));
        g.settle();
        g.typeBankroll(1, QStringLiteral("7x"));
        g.addChip(20);
        earlier = g.snapshot();
    }
    {
        TfrmMain form;
        game_access::setClock(form, [] { return std::uint64_t{1797465600000}; });
        form.showCentred();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        if (casino)
            TableControls(form).Act_CasinoFlow->trigger();
        if (sabotage)
            sabotage(form, TableControls(form));
        monkey::TableMonkey table(m, form, casino);
        table.setEarlierGame(earlier);
        table.setDialogs(&dialogs);
        failures = m.run(count, log);

        const monkey::TableStats& s = table.stats();
        std::printf("monkey: seed %llu, %ld events in %.1f s, %.0f events/s\n",
                    static_cast<unsigned long long>(seed), m.event(), m.seconds(), m.event() / m.seconds());
        std::printf("monkey: %ld confirms and %ld settlements checked (%ld moved money), %ld spins ended, "
                    "%ld New Games, %ld file saves, %ld games resumed, %ld messages, %ld questions\n",
                    s.confirms, s.settlements, s.paidOut, s.spinsEnded, s.newGames, s.saves, s.resumes, dialogs.messages,
                    dialogs.questions);
        std::printf("monkey: oracle: %ld attempts taken and %ld turned away as the rules say; %ld steps judged, "
                    "%ld of them turned away\n",
                    s.attemptsTaken, s.attemptsTurnedAway, s.stepsJudged, s.stepsTurnedAway);
        for (const auto& [play, n] : s.byPlay)
            std::printf("monkey:   %-26s %5ld taken %5ld turned away\n", play.toUtf8().constData(), n.first, n.second);
        for (const auto& [reason, n] : s.turnedAwayFor)
            std::printf("monkey:   turned away for %-16s %5ld steps, the reason the rules name\n",
                        monkey::reasonName(reason).toUtf8().constData(), n);
        for (const auto& [reason, n] : s.attemptsTurnedAwayFor)
            std::printf("monkey:   turned away for %-16s %5ld attempts, as the rules say\n",
                        monkey::reasonName(reason).toUtf8().constData(), n);
        if (stats)
            *stats = s;
        if (casino)
            std::printf("monkey: casino flow: %ld Starts booked, %ld settlements, %ld member changes, %ld rebets, "
                        "%ld undos, %ld clears, %ld refusals, %ld times turned on or off\n",
                        s.flowSpins, s.flowSettlements, s.memberChanges, s.rebets, s.undos, s.clears, s.refusals,
                        s.flowToggles);
        for (const auto& [text, n] : dialogs.kinds)
            std::printf("monkey:   message %-40s %ld\n", text.toUtf8().constData(), n);
        for (const auto& [kind, n] : m.counts())
            std::printf("monkey:   %-14s %ld\n", kind.toUtf8().constData(), n);
    }
    app::setDialogs(nullptr);
    journal::setLocation(journalBefore);
    QDir::setCurrent(previous);
    return failures;
}

// A seed whose run meets chips past a posted maximum and a rebet with
// chips down within its events.
constexpr std::uint64_t kWeighingSeed = 4;
constexpr long kWeighingEvents = 3000;

} // namespace

TEST(Monkey, Run)
{
    const auto seed = static_cast<std::uint64_t>(fromEnv("ORVALLE_MONKEY_SEED", 1));
    const long count = static_cast<long>(fromEnv("ORVALLE_MONKEY_EVENTS", 2000));
    const bool log = fromEnv("ORVALLE_MONKEY_LOG", 0) != 0;
    for (const monkey::Failure& f : play(seed, count, log))
        ADD_FAILURE() << f.text().toStdString();
}

// The same with the casino flow on: one settlement per spin, nothing paid
// twice, the spin lock, each member's chips, rebet, undo and clear.
TEST(Monkey, RunCasinoFlow)
{
    const auto seed = static_cast<std::uint64_t>(fromEnv("ORVALLE_MONKEY_SEED", 1));
    const long count = static_cast<long>(fromEnv("ORVALLE_MONKEY_EVENTS", 2000));
    const bool log = fromEnv("ORVALLE_MONKEY_LOG", 0) != 0;
    for (const monkey::Failure& f : play(seed, count, log, nullptr, true))
        ADD_FAILURE() << f.text().toStdString();
}

// A casino evening at a table that posts a maximum of four units a spot
// before the first chip: chips past it are turned away where they land,
// and 同じベット is turned away while the members with bets to put back
// have chips down; the oracle names both reasons, and the table gives them.
TEST(Monkey, CasinoRunWeighsChipsAtTheMaximumAndRebetsOnlyOnAnEmptyLayout)
{
    monkey::TableStats stats;
    const auto failures = play(
        kWeighingSeed, kWeighingEvents, false,
        [](TfrmMain& f, const TableControls&) {
            ASSERT_TRUE(game_access::game(f).setHouseRules({1, 0, 0, 4, rules::ZeroRule::Lose}));
        },
        true, &stats);
    for (const monkey::Failure& f : failures)
        ADD_FAILURE() << f.text().toStdString();
    EXPECT_GT(stats.turnedAwayFor[game::Reason::OverMaximum], 0);
    EXPECT_GT(stats.attemptsTurnedAwayFor[game::Reason::ChipsDown], 0);
}

// A table that takes a chip while a casino spin turns: a left release on
// a spot's control, which the spin lock would turn away, runs the chip's
// step past the game's weighing and puts the state it left back on the
// table, and nothing is heard.
class ChipsInSpin : public QObject {
public:
    ChipsInSpin(game::Table& game, QWidget* layout, QObject* parent)
        : QObject(parent)
        , game_(game)
        , layout_(layout)
    {
        for (const rules::Spot& s : rules::spots()) {
            for (const QString& name : table::spotNames(s.index).controls)
                spots_[name] = s.index;
            spots_[table::spotNames(s.index).counter] = s.index;
        }
    }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton
            || !game_.spinLocked())
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !layout_->isAncestorOf(w) || !spots_.contains(w->objectName()))
            return false;
        game::State state = game_.snapshot();
        game::Outcome outcome;
        game::Recorder told(outcome);
        game::run(state, {game_.seatAtLayout(), game::cmd::AddChip{spots_.value(w->objectName())}}, told);
        game_.restoreSnapshot(state);
        return true;
    }

private:
    game::Table& game_;
    QWidget* layout_;
    QHash<QString, int> spots_;
};

// The monkey must see each kind of fault it is there to find: a window
// with one planted fault fails the run with that fault's check.
struct Plant {
    const char* name;
    const char* check;  // the failure names this check
    // Plants the fault in the window; what it connects must copy the
    // controls it uses, the struct is gone by then.
    std::function<void(TfrmMain&, const TableControls&)> sabotage;
    bool casino = false;  // played with the casino flow on
    // Seed 2 meets every planted fault within its events, a casino win
    // included, but for chips past a maximum: the table rules it posts soon
    // have none, so seed 4, whose chips pile up sooner.
    std::uint64_t seed = 2;
};

void PrintTo(const Plant& p, std::ostream* os)
{
    *os << p.name;
}

class MonkeySees : public ::testing::TestWithParam<Plant> {};

TEST_P(MonkeySees, PlantedFault)
{
    const Plant& p = GetParam();
    const auto failures = play(p.seed, 4000, false, p.sabotage, p.casino);
    ASSERT_FALSE(failures.empty()) << "the monkey missed: " << p.name;
    EXPECT_TRUE(failures.front().what.startsWith(QLatin1String(p.check))) << failures.front().text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, MonkeySees,
    ::testing::Values(
        // A settlement that pays one unit too many.
        Plant{"money made", "settlement", [](TfrmMain& f, const TableControls& ui) {
                  QObject::connect(ui.Act_Pay, &QAction::triggered, &f, [bankroll = ui.REditM[0]] {
                      std::int32_t v = 0;
                      if (rules::tryParseInt(bankroll->text().toStdString(), v) && v < INT32_MAX)
                          bankroll->setText(QString::number(v + 1));
                  });
              }},
        // A confirm that books one chip more than the counter shows: the
        // game books a chip on "S1_01" that the counter then hides.
        Plant{"row off by one", "bet book", [](TfrmMain& f, const TableControls& ui) {
                  QObject::connect(ui.Act_UpDate, &QAction::triggered, &f, [&f, counter = ui.counters[0]] {
                      game::Table& game = game_access::game(f);
                      if (!game::Table::isMember(game.currentMember()))
                          return;
                      const QString shows = counter->text();
                      const bool shown = counter->isVisible();
                      game.addChip(0);
                      game.confirm();
                      counter->setText(shows);
                      counter->setVisible(shown);
                  });
              }},
        // A member change that rewrites a bankroll with a separator.
        Plant{"bankroll rewritten", "bankrolls", [](TfrmMain& f, const TableControls& ui) {
                  QObject::connect(ui.CmbMember, &QComboBox::activated, &f,
                                   [bankroll = ui.REditM[0]] { bankroll->setText(QStringLiteral("1,000")); });
              }},
        // Finishing registration leaves the names file cut short.
        Plant{"names file cut short", "member files", [](TfrmMain& f, const TableControls& ui) {
                  QObject::connect(ui.Act_Hide, &QAction::triggered, &f, [] {
                      QFile file(QLatin1String(members::files::kNamesFile));
                      if (file.open(QIODevice::ReadWrite) && file.size() > 1)
                          file.resize(file.size() - 1);
                  });
              }},
        // A casino spin that pays its first member's winnings twice.
        Plant{"casino win paid twice", "settlement",
              [](TfrmMain& f, const TableControls&) {
                  game::Table& game = game_access::game(f);
                  QObject::connect(&game, &game::Table::roundSettled, &f, [&game](const game::RoundResult& r) {
                      for (const game::Seat& seat : r.seats)
                          if (seat.gain() > 0) {
                              game.typeBankroll(seat.member, QString::number(seat.after + seat.gain()));
                              return;
                          }
                  });
              },
              true},
        // A member change in the casino flow that loses the chips of the
        // member who leaves.
        Plant{"chips lost at a member change", "member chips",
              [](TfrmMain& f, const TableControls&) {
                  game::Table& game = game_access::game(f);
                  QObject::connect(&game, &game::Table::currentMemberChanged, &f, [&game] {
                      if (game.casinoFlow() && !game.restoringSnapshot())
                          game.resetChips();
                  });
              },
              true},
        // The rules held in both directions, with the flow on and off.
        // A chip taken while a casino spin turns.
        Plant{"chip taken in a casino spin", "oracle",
              [](TfrmMain& f, const TableControls& ui) {
                  qApp->installEventFilter(new ChipsInSpin(game_access::game(f), ui.PLBase, &f));
              },
              true},
        // The member selector left open to the player while a casino spin
        // turns.
        Plant{"member list open in a casino spin", "oracle",
              [](TfrmMain& f, const TableControls& ui) {
                  QObject::connect(&game_access::game(f), &game::Table::roundChanged, &f,
                                   [box = ui.CmbMember] { box->setEnabled(true); });
              },
              true},
        // A table that plays by a maximum four units above the one it
        // posts: chips past the posted one are taken.
        Plant{"chips past the posted maximum", "oracle",
              [](TfrmMain& f, const TableControls&) {
                  game::Table& game = game_access::game(f);
                  ASSERT_TRUE(game.setHouseRules({1, 0, 0, 4, rules::ZeroRule::Lose}));
                  // Raised at the next step between spins, once what posted
                  // them has seen them posted.
                  auto raise = std::make_shared<std::optional<std::int64_t>>(4);
                  QObject::connect(&game, &game::Table::houseRulesChanged, &f, [&game, raise] {
                      if (game.houseRules().maxPerSpot != **raise + 4)
                          *raise = game.houseRules().maxPerSpot;
                  });
                  QObject::connect(&game, &game::Table::stepFinished, &f, [&game, raise](game::Step step) {
                      if (step == game::Step::PostRules || !*raise || **raise == 0 || game.spinLocked())
                          return;
                      rules::HouseRules house = game.houseRules();
                      house.maxPerSpot = **raise + 4;
                      game.setHouseRules(house);
                      raise->reset();
                  });
              },
              true, 4},
        // 1枚戻す turned away while the member has a chip to take back.
        Plant{"undo refused with a chip to take back", "oracle",
              [](TfrmMain& f, const TableControls& ui) {
                  QObject::connect(&game_access::game(f), &game::Table::stepFinished, &f,
                                   [undo = ui.Act_Undo] { undo->setEnabled(false); });
              },
              true},
        // ベット確定 turned away off the flow.
        Plant{"confirm refused off the flow", "oracle", [](TfrmMain& f, const TableControls& ui) {
                  QObject::connect(&game_access::game(f), &game::Table::stepFinished, &f,
                                   [confirm = ui.Act_UpDate] { confirm->setEnabled(false); });
              }}),
    [](const ::testing::TestParamInfo<Plant>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });
