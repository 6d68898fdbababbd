// Kept games through the window: the game menu's 保存したゲーム… and its
// window, 前回の続きから asking before it leaves money on the table, and the
// casino table's offer at its start to continue the last game.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <chrono>

#include "game/Encoding.h"
#include "game/Table.h"
#include "games/GamesWindow.h"
#include "settings/Settings.h"
#include "support/FormFixture.h"

namespace {

class KeptGamesTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        ui->Timer2->setInterval(std::chrono::hours(1));
    }
    game::Table& game() const { return game_access::game(*form); }

    void spin()
    {
        click(ui->btnStart);
        for (int i = 0; i < 50 && ui->Timer2->isActive(); ++i)
            form->Timer2Timer();
        if (!game().casinoFlow())
            click(ui->btnPay);
    }
    // A bet on 17 and a spin: the bankroll moves whatever the pocket.
    void round()
    {
        chips("S1_17", 1);
        if (!game().casinoFlow())
            click(ui->Button3);
        spin();
    }
    void reopen()
    {
        FormTest::reopen();
        ui->Timer2->setInterval(std::chrono::hours(1));
    }
    games::GamesWindow* openGames()
    {
        form->findChild<QAction*>(QStringLiteral("Act_Games"))->trigger();
        auto* win = form->findChild<games::GamesWindow*>();
        if (win)
            EXPECT_TRUE(QTest::qWaitForWindowExposed(win));
        return win;
    }
    static QStringList rows(games::GamesWindow* win, int column)
    {
        auto* list = win->findChild<QTreeWidget*>(QStringLiteral("gamesList"));
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(column);
        return out;
    }
    static void select(games::GamesWindow* win, int row)
    {
        auto* list = win->findChild<QTreeWidget*>(QStringLiteral("gamesList"));
        list->clearSelection();
        list->topLevelItem(row)->setSelected(true);
    }
    // 新規ゲーム from the menu, a yes to any question.
    void menuNewGame() const
    {
        auto* item = form->menuBar()->findChild<QMenu*>(QStringLiteral("N1"))->findChild<QAction*>(QStringLiteral("N3"));
        ASSERT_TRUE(item);
        item->trigger();
    }
    QWidget* bar() const { return form->findChild<QWidget*>(QStringLiteral("StartBar")); }
};

TEST_F(KeptGamesTest, TheItemSitsAfterRegistrationBeforeTheFirstSeparator)
{
    auto* menu = form->menuBar()->findChild<QMenu*>(QStringLiteral("N1"));
    const QList<QAction*> items = menu->actions();
    ASSERT_GE(items.size(), 4);
    EXPECT_EQ(items[0]->objectName(), "N3");
    EXPECT_EQ(items[1]->objectName(), "N4");
    EXPECT_EQ(items[2]->objectName(), "Act_Games");
    EXPECT_EQ(items[2]->text(), QStringLiteral("保存したゲーム…"));
    EXPECT_EQ(items[2]->property("category").toString(), QStringLiteral("基本動作"));
    EXPECT_TRUE(items[3]->isSeparator());
}

TEST_F(KeptGamesTest, TheWindowListsGamesToContinueOrDelete)
{
    game().applyMemberCount(QStringLiteral("2"));
    round();
    const game::State first = game().snapshot();
    menuNewGame();
    round();
    round();
    const game::State second = game().snapshot();

    games::GamesWindow* win = openGames();
    ASSERT_TRUE(win);
    EXPECT_EQ(win->parentWidget(), form.get());
    EXPECT_TRUE(win->isWindow());
    EXPECT_EQ(rows(win, 2), (QStringList{"2", "1"}));  // the one played last first
    EXPECT_TRUE(rows(win, 0)[0].contains(QStringLiteral("プレイ中")));
    EXPECT_EQ(rows(win, 1)[1], QStringLiteral("メンバー1 %1, メンバー2 %2").arg(first.bankrolls[0], first.bankrolls[1]));
    auto* cont = win->findChild<QPushButton*>(QStringLiteral("gamesContinue"));
    auto* forget = win->findChild<QPushButton*>(QStringLiteral("gamesForget"));
    // The game on the table is neither taken up nor thrown away here.
    select(win, 0);
    EXPECT_FALSE(cont->isEnabled());
    EXPECT_FALSE(forget->isEnabled());

    // Continuing leaves money on the table: asked first.
    select(win, 1);
    dialogs.answers = {false};
    click(cont);
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(game::differences(game().snapshot(), second), QStringList());
    dialogs.answers = {true};
    click(cont);
    EXPECT_EQ(game::differences(game().snapshot(), first), QStringList());
    EXPECT_EQ(rows(win, 2), (QStringList{"1", "2"}));

    // Deleting asks, and the game is gone from the list.
    select(win, 1);
    dialogs.answers = {false};
    click(forget);
    EXPECT_EQ(rows(win, 2).size(), 2);
    dialogs.answers = {true};
    click(forget);
    EXPECT_EQ(rows(win, 2), QStringList{"1"});
    EXPECT_TRUE(win->findChild<QLabel*>(QStringLiteral("gamesNone"))->isHidden());

    QTest::keyClick(win, Qt::Key_Escape);
    EXPECT_FALSE(win->isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(KeptGamesTest, ResumeAsksBeforeItLeavesMovedBankrolls)
{
    round();
    const game::State first = game().snapshot();
    menuNewGame();
    EXPECT_TRUE(ui->Act_Resume->isEnabled());
    dialogs.questions.clear();
    ui->Act_Resume->trigger();  // all at the start: nothing to ask
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_EQ(game::differences(game().snapshot(), first), QStringList());

    // The new game left had no step: nothing to go back to.
    EXPECT_FALSE(ui->Act_Resume->isEnabled());
    menuNewGame();
    EXPECT_TRUE(ui->Act_Resume->isEnabled());
    round();
    const game::State second = game().snapshot();
    dialogs.answers = {false};
    ui->Act_Resume->trigger();
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(game::differences(game().snapshot(), second), QStringList());
    ui->Act_Resume->trigger();
    EXPECT_EQ(game::differences(game().snapshot(), first), QStringList());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// Phones bet at once, so seats keep the casino flow on, whatever game is
// brought back while they are on.
TEST_F(KeptGamesTest, AGameBroughtBackWhileSeatsAreOnPlaysTheCasinoFlow)
{
    ASSERT_FALSE(game().casinoFlow());
    round();  // the described table's game
    menuNewGame();
    form->setSeatsPort(0);
    auto* seats = form->findChild<QAction*>(QStringLiteral("Act_PhoneSeats"));
    seats->trigger();
    ASSERT_TRUE(seats->isChecked()) << dialogs.messages.join('\n').toStdString();
    ASSERT_TRUE(game().casinoFlow());
    ui->Act_Resume->trigger();
    EXPECT_TRUE(game().casinoFlow());
    EXPECT_TRUE(ui->Act_CasinoFlow->isChecked());
    EXPECT_FALSE(ui->Act_CasinoFlow->isEnabled());
    seats->trigger();
    EXPECT_TRUE(ui->Act_CasinoFlow->isEnabled());
}

TEST_F(KeptGamesTest, TheCasinoTableOffersTheLastGameAtItsStart)
{
    ui->Act_CasinoFlow->trigger();
    game().applyMemberCount(QStringLiteral("2"));
    round();
    const game::State before = game().snapshot();
    ASSERT_FALSE(bar()->isVisible());  // nothing to offer at the first start

    reopen();
    ASSERT_TRUE(bar()->isVisible());
    EXPECT_TRUE(form->isActiveWindow());  // not modal: the table plays on
    EXPECT_TRUE(bar()->findChild<QLabel*>(QStringLiteral("startBarText"))->toolTip().contains(QStringLiteral("メンバー2")));
    click(bar()->findChild<QPushButton*>(QStringLiteral("startBarContinue")));
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_EQ(game::differences(game().snapshot(), before), QStringList());

    // Gone at the first step.
    reopen();
    ASSERT_TRUE(bar()->isVisible());
    chips("S1_17", 1);
    EXPECT_FALSE(bar()->isVisible());

    // Put away by its button.
    reopen();
    click(bar()->findChild<QPushButton*>(QStringLiteral("startBarClose")));
    EXPECT_FALSE(bar()->isVisible());

    // Never with the flow off.
    ui->Act_CasinoFlow->trigger();
    reopen();
    EXPECT_FALSE(bar()->isVisible());
}

} // namespace
