// The rooms' module as the program meets it: a program that links the
// table but not the windows loads the module the first time a window is
// asked for, and gets the history and lab windows from it.
#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include "game/Table.h"
#include "history/History.h"
#include "rooms/Rooms.h"
#include "ui/SideWindow.h"

TEST(RoomsModule, LoadsOnFirstUseAndMakesBothWindows)
{
    QWidget table;
    game::Table game;
    history::History history(game, &table);
    rooms::RoomsFactory* rooms = rooms::factory();
    ASSERT_TRUE(rooms) << "the module did not load";
    ui::SideWindow* shown = rooms->historyWindow(history, &table);
    ASSERT_TRUE(shown);
    EXPECT_STREQ(shown->metaObject()->className(), "history::HistoryWindow");
    ui::SideWindow* lab = rooms->labWindow(&table, [] { return QList<lab::FinishedSpin>{}; }, game);
    ASSERT_TRUE(lab);
    EXPECT_STREQ(lab->metaObject()->className(), "lab::LabWindow");
    delete lab;
    delete shown;
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
