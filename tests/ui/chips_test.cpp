// Putting chips on the layout by real mouse events: clicks on every
// control of every spot, the counters' release and popup, and the edge
// cases of the event order.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

#include "controls/ComOvalButton.h"
#include "controls/REdit.h"
#include "controls/TLabel.h"
#include "rules/Catalogue.h"
#include "table/SpotNames.h"
#include "game/Table.h"
#include "support/FormFixture.h"
#include "support/GameAccess.h"

namespace {

class ChipsTest : public FormTest {
protected:
    TLabel* counter(const char* code) { return ui->counters[rules::spotByCode(code)->index]; }
    QWidget* control(const char* name) { return w(QLatin1String(name)); }
    void pick(int k) { ui->PopupMenu1->actions().at(k)->trigger(); }
};

// Each control of each spot, clicked away from the counter, adds one chip
// to that spot and to no other.
TEST_F(ChipsTest, EveryControlOfEverySpotAddsAChipToItsOwnSpot)
{
    auto check = [this](const rules::Spot& s) {
        for (const QString& name : table::spotNames(s.index).controls) {
            QWidget* c = w(name);
            ASSERT_TRUE(c);
            const int before = counter(s.code.c_str())->text().toInt();
            click(c, Qt::LeftButton, QPoint(1, 1));
            EXPECT_EQ(counter(s.code.c_str())->text().toInt(), before + 1) << name.toStdString();
            EXPECT_TRUE(counter(s.code.c_str())->isVisible()) << name.toStdString();
        }
    };
    int total = 0;
    for (const rules::Spot& s : rules::spots()) {
        if (s.index == rules::kSpotE0)
            continue;  // hidden on the American layout
        SCOPED_TRACE(s.code);
        check(s);
        total += static_cast<int>(table::spotNames(s.index).controls.size());
    }
    // The European zero cell, once the table shows it.
    ui->ComboBox1->setFocus();
    QTest::keyClick(ui->ComboBox1, Qt::Key_Down);
    ASSERT_TRUE(control("COBE0")->isVisible());
    check(rules::spot(rules::kSpotE0));
    total += 2;
    int chips = 0;
    for (const TLabel* c : ui->counters)
        chips += c->text().toInt();
    EXPECT_EQ(chips, total);
}

TEST_F(ChipsTest, CounterClickAddsOneUntilACountIsChosen)
{
    // First chip on 17 shows "1", the next click away from the counter "2".
    click(control("COB17"), Qt::LeftButton, {17, 5});
    EXPECT_TRUE(counter("S1_17")->isVisible());
    EXPECT_EQ(counter("S1_17")->text(), "1");
    click(control("LL17"));
    EXPECT_EQ(counter("S1_17")->text(), "2");
    // A click on the counter itself, with no count chosen yet, adds one.
    chips("S2_05", 4);
    click(counter("S2_05"));
    EXPECT_EQ(counter("S2_05")->text(), "5");
    EXPECT_EQ(ui->Edit1->text(), "S2_05");
}

TEST_F(ChipsTest, ChosenCountWinsOnTheCounterButNotElsewhere)
{
    chips("S1_08", 1);
    click(counter("S1_08"), Qt::RightButton);
    pick(3);
    ASSERT_EQ(chosenCount(), "3");
    chips("S1_17", 4);
    click(control("COB17"), Qt::LeftButton, {17, 5});
    EXPECT_EQ(counter("S1_17")->text(), "5");
    click(counter("S1_17"));
    EXPECT_EQ(counter("S1_17")->text(), "3");
}

TEST_F(ChipsTest, RightClickPutsTheChosenCountThenOpensThePopup)
{
    chips("S1_10", 1);
    click(counter("S1_10"), Qt::RightButton);
    pick(3);
    ui->PopupMenu1->hide();
    chips("S4_20U", 8);
    click(counter("S4_20U"), Qt::RightButton);
    EXPECT_EQ(counter("S4_20U")->text(), "3");
    EXPECT_TRUE(ui->PopupMenu1->isVisible());
    pick(7);
    EXPECT_EQ(counter("S4_20U")->text(), "7");
    // Dismissed with Escape: the count stays what the release left, the
    // count picked last.
    chips("S6_05", 8);
    click(counter("S6_05"), Qt::RightButton);
    ASSERT_TRUE(ui->PopupMenu1->isVisible());
    QTest::keyClick(ui->PopupMenu1, Qt::Key_Escape);
    EXPECT_FALSE(ui->PopupMenu1->isVisible());
    EXPECT_EQ(counter("S6_05")->text(), "7");
}

TEST_F(ChipsTest, FirstRightClickLeavesTheCountAndPickZeroShowsZero)
{
    chips("S18_R", 2);
    click(counter("S18_R"), Qt::RightButton);
    EXPECT_EQ(counter("S18_R")->text(), "2");
    EXPECT_TRUE(ui->PopupMenu1->isVisible());
    pick(0);
    EXPECT_EQ(counter("S18_R")->text(), "0");
    EXPECT_TRUE(counter("S18_R")->isVisible());
}

TEST_F(ChipsTest, MiddleClickSelectsAndPutsWithoutAMenu)
{
    chips("S1_01", 1);
    click(counter("S1_01"), Qt::RightButton);
    pick(4);
    ui->PopupMenu1->hide();
    chips("S12_T", 9);
    click(counter("S12_T"), Qt::MiddleButton);
    EXPECT_EQ(counter("S12_T")->text(), "4");
    EXPECT_FALSE(ui->PopupMenu1->isVisible());
    EXPECT_EQ(ui->Edit1->text(), "S12_T");
}

TEST_F(ChipsTest, LeftPressDraggedOffACounterSelectsWithoutAddingAChip)
{
    chips("S3_05", 2);
    drag(counter("S3_05"), control("COB20"));
    EXPECT_EQ(counter("S3_05")->text(), "2");
    EXPECT_EQ(ui->Edit1->text(), "S3_05");
    EXPECT_EQ(counter("S1_20")->text(), "0");
}

TEST_F(ChipsTest, DoubleClickAddsOneChip)
{
    doubleClick(control("COB17"), {17, 5});
    EXPECT_EQ(counter("S1_17")->text(), "1");
}

TEST_F(ChipsTest, OtherButtonsAndTheDecorativeOvalChangeNothing)
{
    for (const char* name : {"COB17", "LL17", "btnL3_01", "PLRed", "CobC14"}) {
        click(control(name), Qt::RightButton, {1, 1});
        click(control(name), Qt::MiddleButton, {1, 1});
    }
    click(control("CobC00"));
    for (const TLabel* c : ui->counters) {
        EXPECT_EQ(c->text(), "0");
        EXPECT_FALSE(c->isVisible());
    }
    EXPECT_FALSE(ui->PopupMenu1->isVisible());
    EXPECT_EQ(ui->Edit1->text(), "Edit1");
}

TEST_F(ChipsTest, OnlyTheFirstColumnFrameTakesAClick)
{
    click(control("PLQB1"), Qt::LeftButton, {1, 1});
    EXPECT_EQ(counter("S12_1")->text(), "1");
    for (const char* frame : {"PLQB2", "PLQB3", "PLX1_11", "PLX2_31"})
        click(control(frame), Qt::LeftButton, {1, 1});
    for (const char* code : {"S12_2", "S12_3", "S12_F", "S18_R"})
        EXPECT_FALSE(counter(code)->isVisible()) << code;
}

TEST_F(ChipsTest, ACountTooWideForItsBoxKeepsTheBoxSize)
{
    chips("S2_05", 1);
    click(counter("S2_05"), Qt::RightButton);
    ui->PopupMenu1->hide();
    // A hundred chips, by the step each click on the spot runs.
    for (int i = 1; i < 100; ++i)
        game_access::game(*form).addChip(rules::spotByCode("S2_05")->index);
    EXPECT_EQ(counter("S2_05")->text(), "100");
    EXPECT_EQ(counter("S2_05")->size(), QSize(15, 13));
    click(counter("S2_05"));
    EXPECT_EQ(counter("S2_05")->text(), "101");
    EXPECT_EQ(counter("S2_05")->size(), QSize(15, 13));
}

TEST_F(ChipsTest, HiddenCounterLetsTheClickThroughToTheOval)
{
    // The first click lands where the counter will appear.
    const QPoint onCounter = ui->counters[16]->geometry().center() - control("COB17")->pos();
    click(control("COB17"), Qt::LeftButton, onCounter);
    EXPECT_EQ(counter("S1_17")->text(), "1");
    EXPECT_EQ(ui->Edit1->text(), "Edit1");
}

} // namespace
