// Confirming and settling through the window, by real clicks on the layout
// and the two buttons.

#include <QComboBox>
#include <QPushButton>

#include "controls/REdit.h"
#include "controls/TLabel.h"
#include "rules/Catalogue.h"
#include "support/FormFixture.h"

namespace {

class SettlementTest : public FormTest {
protected:
    void confirmAt(const QString& display)
    {
        typeInto(ui->REdit1, display);
        click(ui->Button3);
    }
    void payAt(const QString& display)
    {
        typeInto(ui->REdit1, display);
        click(ui->btnPay);
    }
};

TEST_F(SettlementTest, OneMemberOfTheWorkedExample)
{
    chips("S1_17", 5);
    chips("S18_R", 2);
    chips("S12_F", 3);
    confirmAt("12");
    EXPECT_EQ(book().entry(0, 16), 5);
    EXPECT_EQ(book().entry(0, 157), 2);
    EXPECT_EQ(book().stake(0), 10);
    payAt("17");
    EXPECT_EQ(bankrolls(), (QStringList{"1170", "1000", "1000", "1000", "1000"}));
    // The counters are reset and the result's cell goes back to its colours.
    for (const TLabel* c : ui->counters) {
        EXPECT_EQ(c->text(), "0");
        EXPECT_FALSE(c->isVisible());
    }
    EXPECT_EQ(book().stake(0), 0);
    EXPECT_EQ(book().entry(0, 16), 5);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(SettlementTest, ConfirmingOnAZeroHalvesTheStake)
{
    // At start the display shows "0": the first confirm halves.
    chips("S1_17", 5);
    chips("S18_R", 2);
    chips("S12_F", 3);
    click(ui->Button3);
    EXPECT_EQ(book().stake(0), 5);
    payAt("17");
    EXPECT_EQ(ui->REditM[0]->text(), "1175");
}

TEST_F(SettlementTest, SettlingTwicePaysAgainAndTakesNoStake)
{
    chips("S1_17", 5);
    confirmAt("12");
    payAt("17");
    EXPECT_EQ(ui->REditM[0]->text(), "1175");
    click(ui->btnPay);
    EXPECT_EQ(ui->REditM[0]->text(), "1355");
}

TEST_F(SettlementTest, ABankrollMayGoNegative)
{
    typeInto(ui->REditM[0], "3");
    chips("S1_01", 11);
    confirmAt("12");
    payAt("17");
    EXPECT_EQ(ui->REditM[0]->text(), "-8");
}

TEST_F(SettlementTest, ADisplayWithNoPocketPaysNothing)
{
    chips("S1_05", 4);
    confirmAt("12");
    payAt("05");
    EXPECT_EQ(ui->REditM[0]->text(), "996");
}

TEST_F(SettlementTest, ALineBreakInABankrollStopsTheSettlementBeforeAnyChange)
{
    chips("S1_17", 5);
    confirmAt("12");
    chips("S1_17", 1);  // a sixth, unconfirmed, on the layout
    typeInto(ui->REdit1, "17");
    // Enter at the end of "1000" in the second box.
    ui->REditM[1]->setFocus();
    ui->REditM[1]->moveCursor(QTextCursor::End);
    QTest::keyClick(ui->REditM[1], Qt::Key_Return);
    click(ui->btnPay);
    EXPECT_EQ(dialogs.messages, QStringList{"'1000\r\n' は整数ではありません"});
    EXPECT_EQ(ui->REditM[0]->text(), "1000");
    EXPECT_EQ(counterText("S1_17"), "6");
    EXPECT_TRUE(counterVisible("S1_17"));
    EXPECT_EQ(book().stake(0), 5);
}

TEST_F(SettlementTest, AWinBeyondTheBankrollRangeChangesNothing)
{
    typeInto(ui->REditM[0], "2147483647");
    typeInto(ui->REditM[3], "12");
    chips("S1_17", 1);
    confirmAt("12");
    payAt("17");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.front().contains("メンバー1")) << dialogs.messages.front().toStdString();
    EXPECT_EQ(bankrolls(), (QStringList{"2147483647", "1000", "1000", "12", "1000"}));
    EXPECT_EQ(book().stake(0), 1);
}

TEST_F(SettlementTest, TheWheelAtSettlementDecidesTheZeroPayouts)
{
    chips("S1_A0", 1);
    chips("S2_02", 1);
    confirmAt("12");
    // American "0": S1_A0 x36, S2_02 x12, stake 2.
    payAt("0");
    EXPECT_EQ(ui->REditM[0]->text(), "1046");
    // European: S1_A0 pays nothing, S2_02 x18; no stake after a settlement.
    ui->ComboBox1->setFocus();
    QTest::keyClick(ui->ComboBox1, Qt::Key_Down);
    ASSERT_EQ(wheelIndex(), 1);
    click(ui->btnPay);
    EXPECT_EQ(ui->REditM[0]->text(), "1064");
}

} // namespace
