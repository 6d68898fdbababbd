// The journal as a player meets it: 前回の続きから in the game menu, a game
// brought back into every control and the history window, a second table,
// the history's range switch, the fairness readings and the CSV export.

#include <QAction>
#include <QChart>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <chrono>
#include <functional>

#include "app/Application.h"
#include "controls/REdit.h"
#include "controls/TLabel.h"
#include "game/Encoding.h"
#include "game/Table.h"
#include "history/History.h"
#include "history/HistoryWindow.h"
#include "history/PocketChip.h"
#include "journal/Journal.h"
#include "support/FormFixture.h"

namespace {

class JournalWindowTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        ui->Timer2->setInterval(std::chrono::hours(1));
    }

    // A whole spin: the start button, then ticks until the timer stops.
    QString spin()
    {
        click(ui->btnStart);
        for (int i = 0; i < 50 && ui->Timer2->isActive(); ++i)
            form->Timer2Timer();
        return ui->REdit1->text();
    }

    // The window closes as at a quit, and a new one opens on the same journal.
    void reopen()
    {
        FormTest::reopen();
        ui->Timer2->setInterval(std::chrono::hours(1));
    }

    history::HistoryWindow* openHistory()
    {
        ui->Act_History->trigger();
        history::HistoryWindow* win = ui->History->window();
        if (win)
            EXPECT_TRUE(QTest::qWaitForWindowExposed(win));
        QCoreApplication::processEvents();
        return win;
    }

    // Three members bet, spin and settle twice, and bet again.
    void playAnEvening()
    {
        game_access::game(*form).applyMemberCount(QStringLiteral("3"));
        for (int round = 0; round < 2; ++round) {
            for (int member = 0; member < 3; ++member) {
                game_access::game(*form).changeMember(member);
                chips("S1_17", 1 + member);
                chips("S18_R", 2);
                click(ui->Button3);
            }
            spin();
            click(ui->btnPay);
        }
        chips("S6_01", 3);
    }
};

TEST_F(JournalWindowTest, ResumeIsOfferedOnlyWithAnEarlierGame)
{
    EXPECT_FALSE(ui->Act_Resume->isEnabled());
    EXPECT_EQ(ui->Act_Resume->property("category").toString(), QStringLiteral("基本動作"));
    chips("S1_01", 1);
    // The game on the table is no earlier game.
    EXPECT_FALSE(ui->Act_Resume->isEnabled());
    EXPECT_TRUE(QFile::exists(journalPath()));
    reopen();
    EXPECT_TRUE(ui->Act_Resume->isEnabled());
    ui->Act_Resume->trigger();
    EXPECT_EQ(counterText("S1_01"), QStringLiteral("1"));
    EXPECT_FALSE(ui->Act_Resume->isEnabled());
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.messages, QStringList());
}

TEST_F(JournalWindowTest, AGameComesBackIntoEveryControlAndTheHistory)
{
    playAnEvening();
    const game::State before = game_access::game(*form).snapshot();
    const QStringList bankrollsBefore = bankrolls();
    const int spins = ui->History->record().tally().spins;
    const int settlements = ui->History->record().settlements();
    ASSERT_EQ(spins, 2);

    reopen();
    ASSERT_TRUE(ui->Act_Resume->isEnabled());
    ui->Act_Resume->trigger();
    EXPECT_EQ(game::differences(game_access::game(*form).snapshot(), before), QStringList());
    EXPECT_EQ(bankrolls(), bankrollsBefore);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(ui->REditM[k]->isVisible()) << k;
    EXPECT_FALSE(ui->REditM[3]->isVisible());
    EXPECT_TRUE(counterVisible("S6_01"));
    EXPECT_EQ(counterText("S6_01"), QStringLiteral("3"));
    EXPECT_EQ(ui->REdit1->text(), before.shown);

    // The history's board, statistics and chart.
    EXPECT_EQ(ui->History->record().tally().spins, spins);
    EXPECT_EQ(ui->History->record().settlements(), settlements);
    history::HistoryWindow* win = openHistory();
    ASSERT_TRUE(win);
    EXPECT_EQ(win->findChild<QLabel*>(QStringLiteral("historySpins"))->text(), QString::number(spins));
    EXPECT_EQ(win->boardChips()[0]->pocket(), ui->History->record().board().front().pocket);
    EXPECT_EQ(win->chart()->series().size(), 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.messages, QStringList());
}

// The controls follow the game brought back at once, not at its next step:
// the game menu's actions and the buttons as that game has them, and a
// wheel kind that was typed text shows as no kind.
TEST_F(JournalWindowTest, ControlsFollowTheGameBroughtBackAtOnce)
{
    struct Case {
        const char* name;
        std::function<void(game::Table&)> leave;  // how the earlier game was left
        bool startable;
        bool wheelNamed;
    };
    const Case cases[] = {
        {"a casino spin waiting for its settlement",
         [](game::Table& g) {
             g.setCasinoFlow(true);
             g.typeBankroll(0, QStringLiteral("x"));
             g.start();
             while (g.spinning())
                 g.tick();
         },
         false, true},
        {"typed text in the wheel selector", [](game::Table& g) { g.switchWheel(std::nullopt); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        c.leave(game_access::game(*form));
        // A fresh table, its actions as a new game has them, then the game
        // above brought back.
        reopen();
        game_access::game(*form).typeShown(QStringLiteral("7"));
        ASSERT_TRUE(ui->Act_Start->isEnabled());
        ui->Act_Resume->trigger();
        EXPECT_EQ(ui->Act_Start->isEnabled(), c.startable);
        EXPECT_EQ(ui->btnStart->isEnabled(), c.startable);
        EXPECT_EQ(ui->ComboBox1->currentIndex() >= 0, c.wheelNamed);
        EXPECT_EQ(game_access::wheelIndex(*form) >= 0, c.wheelNamed);
        game_access::game(*form).setCasinoFlow(false);
    }
}

// The spin cut off at its start goes on when the game comes back, and ends
// on the pocket it would have.
TEST_F(JournalWindowTest, ASpinCutOffGoesOnToTheSameResult)
{
    chips("S1_17", 2);
    setDraw(rules::Draw::atState(12345));
    click(ui->btnStart);
    game::Table whole;
    whole.restoreSnapshot(game_access::game(*form).snapshot());
    while (whole.spinning())
        whole.tick();
    form->Timer2Timer();
    form->Timer2Timer();
    reopen();
    ui->Act_Resume->trigger();
    EXPECT_TRUE(ui->Timer2->isActive());
    EXPECT_EQ(ui->REdit1->text(), QString());
    for (int i = 0; i < 50 && ui->Timer2->isActive(); ++i)
        form->Timer2Timer();
    EXPECT_EQ(ui->REdit1->text(), whole.shown());
}

TEST_F(JournalWindowTest, ASecondTableSaysItsGameIsNotJournalled)
{
    chips("S1_01", 1);
    TfrmMain second;
    second.showCentred();
    auto* resume = second.findChild<QAction*>(QStringLiteral("Act_Resume"));
    ASSERT_TRUE(resume);
    EXPECT_TRUE(resume->isEnabled());  // the file is there
    game_access::game(second).addChip(4);
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.front().contains(journalPath()));
    EXPECT_TRUE(dialogs.messages.front().contains(QStringLiteral("この台のゲームは記録されず"))) << dialogs.messages.front().toStdString();
    EXPECT_FALSE(resume->isEnabled());
    game_access::game(second).addChip(5);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.messages.size(), 1);
}

TEST_F(JournalWindowTest, ABadJournalIsToldOnceAndLeftAlone)
{
    {
        QFile f(journalPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a journal");
    }
    reopen();
    EXPECT_TRUE(ui->Act_Resume->isEnabled());  // a guess that reads nothing
    ui->Act_Resume->trigger();
    chips("S1_02", 2);
    spin();
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.front().contains(journalPath()));
    EXPECT_FALSE(ui->Act_Resume->isEnabled());
    QFile f(journalPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("not a journal"));
}

TEST_F(JournalWindowTest, HistoryCountsThisGameOrEveryGame)
{
    spin();
    spin();
    reopen();
    spin();
    history::HistoryWindow* win = openHistory();
    ASSERT_TRUE(win);
    auto* spins = win->findChild<QLabel*>(QStringLiteral("historySpins"));
    auto* all = win->findChild<QRadioButton*>(QStringLiteral("historyRangeAll"));
    auto* mine = win->findChild<QRadioButton*>(QStringLiteral("historyRangeThis"));
    ASSERT_TRUE(spins && all && mine);
    EXPECT_TRUE(mine->isChecked());
    EXPECT_EQ(spins->text(), QStringLiteral("1"));
    click(all);
    EXPECT_TRUE(all->isChecked());
    EXPECT_EQ(spins->text(), QStringLiteral("3"));
    // The spins that follow count in both.
    spin();
    QCoreApplication::processEvents();
    EXPECT_EQ(spins->text(), QStringLiteral("4"));
    click(mine);
    EXPECT_EQ(spins->text(), QStringLiteral("2"));

    // Under 3,000 spins the note shows, and neither test says anything yet.
    EXPECT_TRUE(win->findChild<QLabel*>(QStringLiteral("historyNote"))->isVisible());
    EXPECT_EQ(win->findChild<QLabel*>(QStringLiteral("historyPocketVerdict"))->text(), QStringLiteral("回転数がまだ足りません"));
    EXPECT_EQ(win->findChild<QLabel*>(QStringLiteral("historyRunsVerdict"))->text(), QStringLiteral("回転数がまだ足りません"));
}

TEST_F(JournalWindowTest, FairnessReadingsInTheWindow)
{
    for (int i = 0; i < 400; ++i)
        spin();
    history::HistoryWindow* win = openHistory();
    ASSERT_TRUE(win);
    const QString pocket = win->findChild<QLabel*>(QStringLiteral("historyPocketVerdict"))->text();
    const QString runs = win->findChild<QLabel*>(QStringLiteral("historyRunsVerdict"))->text();
    EXPECT_EQ(pocket, QStringLiteral("公平なホイールと矛盾しません"));
    EXPECT_EQ(runs, QStringLiteral("公平なホイールと矛盾しません"));
    EXPECT_TRUE(win->findChild<QLabel*>(QStringLiteral("historyPocketP"))->text().startsWith(QStringLiteral("p = ")));
}

TEST_F(JournalWindowTest, ExportWritesTheChosenRangeWhole)
{
    spin();
    click(ui->btnPay);
    history::HistoryWindow* win = openHistory();
    ASSERT_TRUE(win);
    auto* button = win->findChild<QPushButton*>(QStringLiteral("historyExport"));
    ASSERT_TRUE(button && button->isEnabled());
    EXPECT_EQ(button->text(), QStringLiteral("CSVに書き出す"));

    // Cancelled: nothing written.
    click(button);
    ASSERT_EQ(dialogs.saveAsks.size(), 1);
    EXPECT_TRUE(dialogs.saveAsks.front().endsWith(QStringLiteral(".csv")));

    QTemporaryDir out;
    dialogs.savePath = out.filePath(QStringLiteral("evening.csv"));
    click(button);
    QFile f(dialogs.savePath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_EQ(lines.size(), 4);  // the header, the spin, the one seat's settlement, and nothing after the last CR LF
    EXPECT_TRUE(lines[0].startsWith("\xEF\xBB\xBF" "ゲーム,"));
    EXPECT_TRUE(lines[1].contains(",回転,"));
    EXPECT_TRUE(lines[2].contains(",精算,"));

    // A folder that is not there: one message, no file.
    dialogs.savePath = out.filePath(QStringLiteral("no/such/folder/x.csv"));
    click(button);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.front().contains(dialogs.savePath));
}

TEST(JournalOptions, CommandLineNamesTheJournalAndResumes)
{
    const app::CommandLine line = app::readCommandLine(
        {QStringLiteral("orvalle-game"), QStringLiteral("--journal"), QStringLiteral("/tmp/x.sqlite"), QStringLiteral("--resume")},
        app::Language::Japanese);
    EXPECT_EQ(line.journal, QStringLiteral("/tmp/x.sqlite"));
    EXPECT_TRUE(line.resume);
    EXPECT_TRUE(line.complaints.isEmpty());
    const app::CommandLine plain = app::readCommandLine({QStringLiteral("orvalle-game")}, app::Language::Japanese);
    EXPECT_TRUE(plain.journal.isEmpty());
    EXPECT_FALSE(plain.resume);
    EXPECT_TRUE(plain.help.isEmpty());
    EXPECT_TRUE(app::readCommandLine({QStringLiteral("orvalle-game"), QStringLiteral("--help")}, app::Language::Japanese)
                    .help.contains(QStringLiteral("--journal <ファイル>")));
}

} // namespace
