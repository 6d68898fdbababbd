// Members at the table, driven as players drive them: picks in the member
// selector, chips by clicks on the layout, the buttons and the menu.

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "ui/Colours.h"
#include "controls/TLabel.h"
#include "member_support.h"

namespace {

using member_support::MemberFormTest;
using member_support::spotIndex;

class MembersTest : public MemberFormTest {
protected:
    // The chips of the worked example of settlement: member 0 on S1_17,
    // S18_R and S12_F, member 1 on S2_17U and S18_B, each confirmed with
    // "ベット確定" after picking the member.
    void placeWorkedExample()
    {
        loadMembers({QStringLiteral("太郎"), QStringLiteral("花子")});
        pickMember(0);
        chips("S1_17", 5);
        chips("S18_R", 2);
        chips("S12_F", 3);
        click(ui->Button3);
        pickMember(1);
        chips("S2_17U", 4);
        chips("S18_B", 6);
        click(ui->Button3);
    }
};

TEST_F(MembersTest, WorkedExampleOfSettlementWithTwoMembers)
{
    typeInto(ui->REdit1, QStringLiteral("12"));  // not a zero: stakes are not halved
    placeWorkedExample();
    EXPECT_EQ(book().stake(0), 10);
    EXPECT_EQ(book().stake(1), 10);
    typeInto(ui->REdit1, QStringLiteral("17"));
    click(ui->btnPay);
    EXPECT_EQ(bankrolls(), (QStringList{"1170", "1074", "1000", "1000", "1000"}));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(MembersTest, WorkedExampleConfirmedOnAZeroHalvesBothStakes)
{
    // The display still shows the "0" it starts with when the bets are confirmed.
    placeWorkedExample();
    typeInto(ui->REdit1, QStringLiteral("17"));
    click(ui->btnPay);
    EXPECT_EQ(bankrolls(), (QStringList{"1175", "1079", "1000", "1000", "1000"}));
}

TEST_F(MembersTest, MarksBoxesAndSampleStandAtTheirPlacesInTheirColours)
{
    const QColor colour[] = {{0, 255, 255}, {0, 255, 0}, {255, 0, 255}, {255, 255, 255}, {166, 202, 240}};
    for (int i = 0; i < rules::kMembers; ++i) {
        EXPECT_EQ(ui->ShapeM[i]->geometry(), QRect(378 + 68 * i, 144, 15, 15)) << i;
        EXPECT_EQ(ui->REditM[i]->geometry(), QRect(395 + 68 * i, 139, 45, 20)) << i;
        EXPECT_EQ(ui->ShapeM[i]->property("BrushColor").value<QColor>(), colour[i]) << i;
        EXPECT_EQ(ui->REditM[i]->text(), "1000");
    }
    EXPECT_EQ(marksShown(), (QList<bool>{true, false, false, false, false}));
    EXPECT_EQ(ui->ShapeSample->geometry(), QRect(484, 51, 15, 15));
    EXPECT_EQ(ui->CmbMember->geometry(), QRect(375, 44, 107, 23));
    EXPECT_EQ(ui->CmbMember->count(), 1);
    EXPECT_EQ(ui->CmbMember->currentText(), QStringLiteral("一人ゲーム"));
}

TEST_F(MembersTest, SampleIsWhiteUntilTheFirstMemberChange)
{
    EXPECT_EQ(ui->CmbMember->currentIndex(), 0);
    EXPECT_EQ(ui->ShapeSample->BrushColor(), colours::kWhite);
    pickMember(0);  // the same entry again is still a change by the user
    EXPECT_EQ(ui->ShapeSample->BrushColor(), QColor(0, 255, 255));
}

TEST_F(MembersTest, EachMemberHasItsColourAndEntriesPastTheFifthNone)
{
    loadMembers({"a", "b", "c", "d", "e", "f", "g"});
    const QColor want[] = {{0, 255, 255}, {0, 255, 0}, {255, 0, 255}, {255, 255, 255}, {166, 202, 240}};
    for (int i = 0; i < 5; ++i) {
        pickMember(i);
        EXPECT_EQ(ui->ShapeSample->BrushColor(), want[i]) << "member " << i;
    }
    // The fifth member has confirmed chips; the sixth and seventh entry
    // keep its colour and its overview, and still clear the layout.
    chips("S1_05", 2);
    click(ui->Button3);
    pickMember(4);
    ASSERT_EQ(overview("S1_05")->text(), "2");
    for (int row : {5, 6}) {
        chips("S1_07", 1);
        pickMember(row);
        EXPECT_EQ(ui->ShapeSample->BrushColor(), want[4]);
        EXPECT_EQ(overview("S1_05")->text(), "2");
        EXPECT_TRUE(overview("S1_05")->isVisibleTo(ui->PLScore1));
        EXPECT_EQ(counterText("S1_07"), "0");
        EXPECT_FALSE(counterVisible("S1_07"));
    }
    // Chips placed while such an entry is selected are never confirmed.
    chips("S1_07", 3);
    click(ui->Button3);
    for (int m = 0; m < rules::kMembers; ++m)
        EXPECT_EQ(book().entry(m, spotIndex("S1_07")), 0) << "member " << m;
}

TEST_F(MembersTest, PickingAnotherMemberClearsTheLayoutAndKeepsTheBook)
{
    loadMembers({"a", "b"});
    pickMember(0);
    chips("S1_17", 5);
    click(ui->Button3);
    chips("S1_18", 2);  // placed, never confirmed
    pickMember(1);
    EXPECT_EQ(counterText("S1_17"), "0");
    EXPECT_EQ(counterText("S1_18"), "0");
    EXPECT_FALSE(counterVisible("S1_17"));
    EXPECT_FALSE(counterVisible("S1_18"));
    EXPECT_EQ(book().entry(0, spotIndex("S1_17")), 5);
    EXPECT_EQ(book().entry(0, spotIndex("S1_18")), 0);
    // The member change also zeroed the stake totals.
    EXPECT_EQ(book().stake(0), 0);
}

TEST_F(MembersTest, AfterLoadingNamesNoMemberIsCurrentUntilOneIsPicked)
{
    pickMember(0);
    loadMembers({"a", "b"});
    EXPECT_EQ(ui->CmbMember->currentIndex(), -1);
    EXPECT_EQ(ui->CmbMember->currentText(), QStringLiteral("一人ゲーム"));
    EXPECT_EQ(memberIndex(), -1);
    EXPECT_EQ(ui->ShapeSample->BrushColor(), QColor(0, 255, 255));
    chips("S1_17", 5);
    click(ui->Button3);
    for (int m = 0; m < rules::kMembers; ++m)
        EXPECT_EQ(book().entry(m, spotIndex("S1_17")), 0);
    // The chips stay on the layout: loading the names ran no member change.
    EXPECT_EQ(counterText("S1_17"), "5");
}

TEST_F(MembersTest, TypedTextInTheSelectorSelectsNoMember)
{
    loadMembers({"a", "b"});
    pickMember(1);
    chips("S1_17", 3);
    typeInto(ui->CmbMember, QStringLiteral("だれか"));
    EXPECT_EQ(memberIndex(), -1);
    EXPECT_EQ(ui->ShapeSample->BrushColor(), QColor(0, 255, 0));  // stays the member's
    EXPECT_EQ(counterText("S1_17"), "0");  // the layout is still cleared
    chips("S1_17", 3);
    click(ui->Button3);
    EXPECT_EQ(book().entry(1, spotIndex("S1_17")), 0);
    // Typing adds no entry.
    EXPECT_EQ(ui->CmbMember->count(), 2);
}

TEST_F(MembersTest, MemberCountShowsMarksAndBoxes)
{
    menu("N4");
    ASSERT_TRUE(ui->PL_Member->isVisible());
    struct Case {
        QString count;
        QList<bool> shown;  // expected after typing count over "3"
    };
    const QList<bool> three = {true, true, true, false, false};
    const Case cases[] = {
        {"1", {true, false, false, false, false}},
        {"2", {true, true, false, false, false}},
        {"3", three},
        {"4", {true, true, true, true, false}},
        {"5", {true, true, true, true, true}},
        // Anything else matches no row and changes nothing.
        {"", three},
        {" 3", three},
        {"03", three},
        {"6", three},
        {"0", three},
        {QStringLiteral("３"), three},
        {"abc", three},
    };
    for (const Case& c : cases) {
        pick(ui->CmbNin, 2);  // "3"
        ASSERT_EQ(marksShown(), three);
        typeInto(ui->CmbNin, c.count);
        EXPECT_EQ(marksShown(), c.shown) << "count '" << c.count.toStdString() << "'";
    }
    // Picks from the list apply it too.
    pick(ui->CmbNin, 4);
    EXPECT_EQ(marksShown(), (QList<bool>{true, true, true, true, true}));
    pick(ui->CmbNin, 0);
    EXPECT_EQ(marksShown(), (QList<bool>{true, false, false, false, false}));
}

TEST_F(MembersTest, AHiddenBoxKeepsItsBalanceAndStillSettles)
{
    loadMembers({"a", "b", "c"});
    menu("N4");
    pick(ui->CmbNin, 1);  // "2"
    click(ui->Button2);
    EXPECT_FALSE(ui->REditM[2]->isVisible());
    // The member with index 2 still plays, on its hidden box.
    typeInto(ui->REdit1, QStringLiteral("9"));
    pickMember(2);
    chips("S1_17", 4);
    click(ui->Button3);
    click(ui->btnPay);
    EXPECT_EQ(ui->REditM[2]->text(), "996");
    menu("N4");
    pick(ui->CmbNin, 2);  // "3"
    EXPECT_TRUE(ui->REditM[2]->isVisible());
    EXPECT_EQ(ui->REditM[2]->text(), "996");
}

TEST_F(MembersTest, NewGameRestoresBankrollsAndClearsBookAndLayoutOnly)
{
    typeInto(ui->REdit1, QStringLiteral("12"));
    placeWorkedExample();
    typeInto(ui->REdit1, QStringLiteral("17"));
    click(ui->btnPay);
    pickMember(0);  // fills the overview with member 0's chips
    chips("S1_01", 2);
    ui->REditM[4]->setText(QStringLiteral("-8"));  // a hidden box
    ui->CheckBox1->setChecked(true);
    const QStringList overviewBefore = shownOverview();
    ASSERT_EQ(overviewBefore, (QStringList{"S1_17", "S12_F", "S18_R"}));

    menu("N3");
    EXPECT_EQ(bankrolls(), (QStringList{"1000", "1000", "1000", "1000", "1000"}));
    for (int m = 0; m < rules::kMembers; ++m) {
        EXPECT_EQ(book().row(m), rules::BetBook::Row{}) << "member " << m;
        EXPECT_EQ(book().stake(m), 0);
    }
    for (const TLabel* c : ui->counters) {
        EXPECT_EQ(c->text(), "0");
        EXPECT_FALSE(c->isVisible());
    }
    // Selection, colour, marks and the overview stay as they were.
    EXPECT_EQ(ui->CmbMember->currentIndex(), 0);
    EXPECT_EQ(ui->ShapeSample->BrushColor(), QColor(0, 255, 255));
    EXPECT_EQ(marksShown(), (QList<bool>{true, false, false, false, false}));
    EXPECT_EQ(shownOverview(), overviewBefore);
    EXPECT_EQ(overview("S1_17")->text(), "5");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

} // namespace
