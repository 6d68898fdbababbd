// The wheel kind selector as a user works it: arrow keys and typing, and
// what the layout shows for each kind.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

#include "ui/Pictures.h"
#include "controls/ComOvalButton.h"
#include "controls/REdit.h"
#include "controls/TLabel.h"
#include "rules/Catalogue.h"
#include "support/FormFixture.h"

namespace {

class WheelSwitchTest : public FormTest {
protected:
    // "Down" and "Up" are arrow keys; anything else is typed over the text.
    void input(const std::string& step)
    {
        QComboBox* c = ui->ComboBox1;
        c->setFocus();
        if (step == "Down")
            QTest::keyClick(c, Qt::Key_Down);
        else if (step == "Up")
            QTest::keyClick(c, Qt::Key_Up);
        else {
            c->lineEdit()->selectAll();
            QTest::keyClicks(c, step.c_str());
        }
    }

    void expectAmerican(bool american) const
    {
        EXPECT_EQ(w("Image1")->isVisible(), american);
        EXPECT_EQ(w("Image2")->isVisible(), !american);
        for (const char* name : {"COB00", "LL00", "COB0", "LL0"})
            EXPECT_EQ(w(name)->isVisible(), american) << name;
        for (const char* name : {"COBE0", "LLE0"})
            EXPECT_EQ(w(name)->isVisible(), !american) << name;
        EXPECT_TRUE(w("CobC00")->isVisible());
        for (const char* name : {"RE1_A00", "RE1_A0", "RE1_E0"})
            EXPECT_FALSE(w(name)->isVisible()) << name;
    }

    void chips(const char* oval, int n)
    {
        for (int i = 0; i < n; ++i)
            click(w(oval));
    }
};

TEST_F(WheelSwitchTest, TheWindowOpensAmerican)
{
    EXPECT_EQ(wheelIndex(), 0);
    EXPECT_EQ(ui->ComboBox1->currentText(), QStringLiteral("アメリカ式"));
    expectAmerican(true);
}

struct Switch {
    const char* name;
    std::vector<std::string> steps;
    int index;  // the wheel kind afterwards
};

void PrintTo(const Switch& s, std::ostream* os) { *os << s.name; }

class WheelSwitchInputTest : public WheelSwitchTest, public testing::WithParamInterface<Switch> {};

TEST_P(WheelSwitchInputTest, TheLayoutFollowsTheSelector)
{
    for (const std::string& step : GetParam().steps)
        input(step);
    EXPECT_EQ(wheelIndex(), GetParam().index);
    expectAmerican(GetParam().index == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, WheelSwitchInputTest,
    testing::Values(Switch{"Down", {"Down"}, 1},
                    Switch{"DownUp", {"Down", "Up"}, 0},
                    Switch{"DownDown", {"Down", "Down"}, 1},
                    Switch{"Typed", {"x"}, -1},
                    // Qt keeps index 0 while text is typed over it.
                    Switch{"TypedThenUp", {"x", "Up"}, -1},
                    Switch{"TypedThenDown", {"abc", "Down"}, 1},
                    Switch{"DownTypedUp", {"Down", "x", "Up"}, 0}),
    [](const testing::TestParamInfo<Switch>& i) { return std::string(i.param.name); });

TEST_F(WheelSwitchTest, ZeroCountersHideAndKeepTheirCounts)
{
    chips("COB0", 3);
    ASSERT_TRUE(counterVisible("S1_A0"));
    ASSERT_EQ(counterText("S1_A0"), "3");

    input("Down");
    EXPECT_FALSE(counterVisible("S1_A0"));
    EXPECT_EQ(counterText("S1_A0"), "3");
    input("Up");
    EXPECT_FALSE(counterVisible("S1_A0"));
    EXPECT_EQ(counterText("S1_A0"), "3");

    chips("COB0", 1);
    EXPECT_TRUE(counterVisible("S1_A0"));
    EXPECT_EQ(counterText("S1_A0"), "4");
    // Still on the layout all along: the confirm books it.
    click(ui->Button3);
    EXPECT_EQ(book().entry(0, rules::kSpotA0), 4);
}

TEST_F(WheelSwitchTest, EverySwitchHidesTheZeroCountersOfTheKindShownToo)
{
    chips("COB00", 1);
    input("Down");
    chips("COBE0", 2);
    ASSERT_TRUE(counterVisible("S1_E0"));
    // Down again on the last entry changes nothing and runs nothing.
    input("Down");
    EXPECT_TRUE(counterVisible("S1_E0"));
    // Typing keeps the European layout and hides its counter all the same.
    input("x");
    EXPECT_FALSE(counterVisible("S1_E0"));
    EXPECT_EQ(counterText("S1_E0"), "2");
    EXPECT_EQ(counterText("S1_A00"), "1");
}

TEST_F(WheelSwitchTest, SwitchingLeavesTheRestOfTheTableAlone)
{
    chips("COB17", 2);
    ui->REdit1->setText(QStringLiteral("17"));
    input("Down");
    EXPECT_TRUE(counterVisible("S1_17"));
    EXPECT_EQ(counterText("S1_17"), "2");
    EXPECT_EQ(ui->REdit1->text(), "17");
    EXPECT_EQ(ui->REditM[0]->text(), "1000");
    EXPECT_EQ(ui->cellOvals[16]->OutFillColor(), QColor(255, 255, 0));
    EXPECT_FALSE(ui->PLScore1->isVisible());
}

TEST_F(WheelSwitchTest, ATickedOverviewStaysShownAndSwapsItsPicture)
{
    click(ui->CheckBox1);
    ASSERT_TRUE(ui->PLScore1->isVisible());
    struct Step {
        const char* input;
        bool american;
    };
    const Step steps[] = {Step{"Down", false}, Step{"Up", true}, Step{"x", false}, Step{"Down", false}, Step{"Up", true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.input);
        // The overview hides on its own only when unticked; shown it stays.
        input(s.input);
        EXPECT_TRUE(ui->PLScore1->isVisible());
        EXPECT_EQ(ui->Image7->isVisible(), s.american);
        EXPECT_EQ(ui->Image8->isVisible(), !s.american);
    }

    click(ui->CheckBox1);
    ASSERT_FALSE(ui->PLScore1->isVisible());
    input("Down");
    EXPECT_FALSE(ui->PLScore1->isVisible());
}

// The picture a wheel label shows, as an image to compare.
QImage shown(QLabel* label)
{
    return label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage drawn(ui::Picture p)
{
    return ui::picture(p).toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(WheelSwitchTest, WheelPicturesFollowTheKindWhereverTheSpinIs)
{
    using ui::Picture;
    EXPECT_EQ(shown(ui->Image3), drawn(Picture::Wheel0));

    // The rest picture turns European at once.
    input("Down");
    ASSERT_EQ(wheelIndex(), 1);
    EXPECT_EQ(shown(ui->Image3), drawn(Picture::WheelEuropean0));

    // A spin shows the European frames, at the same moments as ever.
    click(ui->btnStart);
    form->Timer2Timer();
    ASSERT_TRUE(ui->Image4->isVisible());
    EXPECT_EQ(shown(ui->Image4), drawn(Picture::WheelEuropean1));
    form->Timer2Timer();
    ASSERT_TRUE(ui->Image5->isVisible());
    EXPECT_EQ(shown(ui->Image5), drawn(Picture::WheelEuropean2));

    // Switched mid-spin, the frame on show changes kind and the spin goes on.
    input("Up");
    ASSERT_EQ(wheelIndex(), 0);
    EXPECT_TRUE(ui->Image5->isVisible());
    EXPECT_EQ(shown(ui->Image5), drawn(Picture::Wheel2));
    form->Timer2Timer();
    ASSERT_TRUE(ui->Image6->isVisible());
    EXPECT_EQ(shown(ui->Image6), drawn(Picture::Wheel3));

    // Typed text selects no kind: the table and its wheel read European.
    input("x");
    ASSERT_EQ(wheelIndex(), -1);
    expectAmerican(false);
    EXPECT_EQ(shown(ui->Image3), drawn(Picture::WheelEuropean0));
}

} // namespace
