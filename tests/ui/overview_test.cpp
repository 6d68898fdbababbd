// The bet overview: the check box, the pictures by wheel kind, the counters
// filled from the bet book at member changes only, and where they sit.

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "member_support.h"

namespace {

using member_support::MemberFormTest;

class OverviewTest : public MemberFormTest {
protected:
    // Member 0 ("a") confirms chips; then the user picks "b" and "a" again.
    void confirmForFirstMember()
    {
        loadMembers({"a", "b"});
        typeInto(ui->REdit1, QStringLiteral("12"));
        pickMember(0);
        chips("S1_17", 5);
        chips("S18_R", 2);
        click(ui->Button3);
        pickMember(1);
        chips("S1_20", 1);  // member 1's, unconfirmed
        pickMember(0);
    }
    // Right edge as the "rightEdge" property gives it (exclusive).
    static int right(const QLabel* l) { return l->x() + l->width(); }
};

TEST_F(OverviewTest, TickingRightAfterStartShowsTheAmericanPictureAlone)
{
    EXPECT_FALSE(ui->PLScore1->isVisible());
    click(ui->CheckBox1);
    EXPECT_TRUE(ui->PLScore1->isVisible());
    EXPECT_TRUE(ui->Image7->isVisible());
    EXPECT_FALSE(ui->Image8->isVisible());
    EXPECT_TRUE(shownOverview().isEmpty());
    click(ui->CheckBox1);
    EXPECT_FALSE(ui->PLScore1->isVisible());
}

TEST_F(OverviewTest, AProgramChangeOfTheBoxRunsItsAction)
{
    ui->CheckBox1->setChecked(true);
    EXPECT_TRUE(ui->PLScore1->isVisible());
    ui->CheckBox1->setChecked(false);
    EXPECT_FALSE(ui->PLScore1->isVisible());
}

TEST_F(OverviewTest, PictureFollowsTheWheelIndexAndOtherIndexesLeaveIt)
{
    pick(ui->ComboBox1, 1);  // European, while the box is unticked
    click(ui->CheckBox1);
    EXPECT_FALSE(ui->Image7->isVisible());
    EXPECT_TRUE(ui->Image8->isVisible());
    // Typed text selects no wheel kind: untick and tick leave the pictures.
    ui->ComboBox1->setCurrentIndex(-1);
    click(ui->CheckBox1);
    click(ui->CheckBox1);
    EXPECT_TRUE(ui->PLScore1->isVisible());
    EXPECT_FALSE(ui->Image7->isVisible());
    EXPECT_TRUE(ui->Image8->isVisible());
}

TEST_F(OverviewTest, ConfirmedChipsOfTheCurrentMemberShowOnTheirSpots)
{
    confirmForFirstMember();
    click(ui->CheckBox1);
    EXPECT_EQ(shownOverview(), (QStringList{"S1_17", "S18_R"}));
    EXPECT_EQ(overview("S1_17")->text(), "5");
    EXPECT_EQ(overview("S18_R")->text(), "2");
    EXPECT_TRUE(overview("S1_17")->isVisible());
    // Every other caption is the book's "0".
    int zeros = 0;
    for (const QLabel* l : ui->overviewCounters)
        zeros += l->text() == QLatin1String("0");
    EXPECT_EQ(zeros, rules::kSpotCount - 2);
    // Member 1 confirmed nothing: picking it shows no counter.
    pickMember(1);
    EXPECT_TRUE(shownOverview().isEmpty());
}

TEST_F(OverviewTest, CountersChangeOnlyAtMemberChanges)
{
    confirmForFirstMember();
    click(ui->CheckBox1);
    const QStringList shown = shownOverview();

    // More chips confirmed while the panel is shown.
    chips("S1_01", 3);
    click(ui->Button3);
    EXPECT_EQ(shownOverview(), shown);
    EXPECT_EQ(overview("S1_01")->text(), "0");

    // Settlement and New Game leave the counters.
    click(ui->btnPay);
    menu("N3");
    EXPECT_EQ(shownOverview(), shown);
    EXPECT_EQ(overview("S1_17")->text(), "5");

    // Start unticks the box and hides the panel; ticking again shows the same.
    click(ui->btnStart);
    ui->Timer2->stop();  // the spin itself is not under test
    EXPECT_FALSE(ui->CheckBox1->isChecked());
    EXPECT_FALSE(ui->PLScore1->isVisible());
    click(ui->CheckBox1);
    EXPECT_EQ(shownOverview(), shown);

    // The next member change reads the (now empty) book.
    pickMember(0);
    EXPECT_TRUE(shownOverview().isEmpty());
}

TEST_F(OverviewTest, AnEntryThatDenotesNoMemberKeepsThePreviousCounters)
{
    loadMembers({"a", "b", "c", "d", "e", "f"});
    typeInto(ui->REdit1, QStringLiteral("12"));
    pickMember(2);
    chips("S12_N", 4);
    click(ui->Button3);
    pickMember(2);
    const QStringList shown = shownOverview();
    ASSERT_EQ(shown, QStringList{"S12_N"});
    pickMember(5);
    EXPECT_EQ(shownOverview(), shown);
    EXPECT_EQ(overview("S12_N")->text(), "4");
    // Nothing selected (after a load) also keeps them.
    loadMembers({"a"});
    typeInto(ui->CmbMember, QStringLiteral("x"));
    EXPECT_EQ(shownOverview(), shown);
}

TEST_F(OverviewTest, AWiderCountGrowsToTheLeftOfItsRightEdge)
{
    typeInto(ui->REdit1, QStringLiteral("12"));
    chips("S1_17", 5);
    chips("S18_D", 12);
    click(ui->Button3);
    pickMember(0);
    const QLabel* one = overview("S1_17");
    const QLabel* two = overview("S18_D");
    ASSERT_EQ(two->text(), "12");
    EXPECT_EQ(right(one), one->property("rightEdge").toInt());
    EXPECT_EQ(right(two), two->property("rightEdge").toInt());
    EXPECT_EQ(one->property("rightEdge").toInt(), 170 + 6);
    EXPECT_EQ(two->property("rightEdge").toInt(), 301 + 6);
    EXPECT_GT(two->width(), one->width());
    EXPECT_LT(two->x(), 301);
    // The whole text fits its label.
    EXPECT_GE(two->width(), two->fontMetrics().horizontalAdvance(QStringLiteral("12")));

    // Back to one digit: the label shrinks back to the right.
    chips("S18_D", 1);  // a counter reset by the pick: 1 chip
    click(ui->Button3);
    pickMember(0);
    EXPECT_EQ(two->text(), "1");
    EXPECT_EQ(right(two), 301 + 6);
    EXPECT_EQ(two->width(), one->width());
}

TEST_F(OverviewTest, CountersSitOnTheirSpotsInTheMiniature)
{
    struct Case {
        const char* code;
        int left, top;  // for a one-character caption
    };
    const Case cases[] = {
        {"S1_01", 46, 80},   {"S1_02", 46, 46},  {"S1_03", 46, 13},   {"S1_17", 170, 46},
        {"S1_34", 319, 80},  {"S1_36", 319, 13}, {"S1_A00", 19, 21},  {"S1_A0", 19, 70},
        {"S1_E0", 19, 46},   {"S2_01", 31, 80},  {"S2_17", 158, 46},  {"S2_36", 308, 13},
        {"S2_02U", 46, 29},  {"S2_35D", 319, 62}, {"S4_02U", 31, 29}, {"S4_35D", 308, 62},
        {"S3_01", 47, 95},   {"S3_12", 320, 95}, {"S6_01", 32, 95},   {"S6_12", 309, 95},
        {"S12_1", 345, 80},  {"S12_2", 345, 46}, {"S12_3", 345, 13},  {"S12_F", 84, 111},
        {"S12_N", 184, 111}, {"S12_T", 282, 111}, {"S18_U", 50, 137}, {"S18_E", 101, 137},
        {"S18_R", 151, 137}, {"S18_B", 201, 137}, {"S18_O", 250, 137}, {"S18_D", 301, 137},
    };
    for (const Case& c : cases) {
        const QLabel* l = overview(c.code);
        EXPECT_EQ(l->objectName(), QStringLiteral("LS") + QLatin1String(c.code + 1)) << c.code;
        EXPECT_EQ(l->parentWidget(), ui->PLScore1) << c.code;
        EXPECT_EQ(l->property("rightEdge").toInt(), c.left + 6) << c.code;
        EXPECT_EQ(l->y(), c.top) << c.code;
    }
}

TEST_F(OverviewTest, SwitchingTheWheelWhileTickedChangesOnlyThePicture)
{
    typeInto(ui->REdit1, QStringLiteral("12"));
    chips("S1_A00", 2);
    click(ui->Button3);
    pickMember(0);
    click(ui->CheckBox1);
    pick(ui->ComboBox1, 1);
    EXPECT_TRUE(ui->PLScore1->isVisible());
    EXPECT_TRUE(ui->Image8->isVisible());
    EXPECT_FALSE(ui->Image7->isVisible());
    // 00 is not on the European wheel, but its confirmed chips still show.
    EXPECT_EQ(shownOverview(), QStringList{"S1_A00"});
    pick(ui->ComboBox1, 0);
    EXPECT_TRUE(ui->Image7->isVisible());
    EXPECT_FALSE(ui->Image8->isVisible());
}

} // namespace
