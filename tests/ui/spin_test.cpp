// The spin through the window: the start button, ticks of the spin timer
// (driven by calling its handler, no waiting), the lit cell, and what the
// user can do while a spin runs.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProperty>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "controls/ComOvalButton.h"
#include "controls/REdit.h"
#include "controls/TLabel.h"
#include "rules/Catalogue.h"
#include "rules/Draw.h"
#include "support/FormFixture.h"

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kGreen(0, 128, 0);
const QColor kYellow(255, 255, 0);

constexpr int kA0 = rules::kSpotA0;
constexpr int kA00 = rules::kSpotA00;
constexpr int kE0 = rules::kSpotE0;

// The cell of a number 1..36.
constexpr int cell(int number) { return number - 1; }

// The red numbers of the layout, written out rather than taken from the
// program's own table.
const std::set<int> kRedNumbers = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};

QColor schemeColour(int c)
{
    if (c >= 36)
        return kGreen;
    return kRedNumbers.count(c + 1) ? kRed : kBlack;
}

enum class Wheel { American, European, Typed };

const char* wheelName(Wheel w)
{
    switch (w) {
    case Wheel::American: return "American";
    case Wheel::European: return "European";
    case Wheel::Typed: return "Typed";
    }
    return "?";
}

class SpinTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        idle = ui->REdit1->background();
        // Ticks come from the tests alone: the real timer runs, but far
        // too slowly to fire between two steps of a test.
        interval = ui->Timer2->interval();
        ui->Timer2->setInterval(std::chrono::hours(1));
    }

    void start() { click(ui->btnStart); }
    void tick() { form->Timer2Timer(); }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            tick();
    }

    QString display() const { return ui->REdit1->text(); }
    QString count() const { return ui->EditCnt->text(); }
    bool running() const { return ui->Timer2->isActive(); }

    // The wheel picture the user sees: the front-most one shown.
    QString picture() const
    {
        EXPECT_TRUE(ui->Image3->isVisible()) << "the rest picture is always shown";
        QString front = QStringLiteral("Image3");
        for (QLabel* l : {ui->Image4, ui->Image5, ui->Image6})
            if (l->isVisible())
                front = l->objectName();
        return front;
    }

    bool isLit(int c) const
    {
        const TComOvalButton* o = ui->cellOvals[c];
        const TLabel* l = ui->cellLabels[c];
        return o->OutFillColor() == kYellow && o->InFillColor() == kYellow && l->color() == kYellow
               && l->fontColor() == kBlack;
    }
    bool inScheme(int c) const
    {
        const TComOvalButton* o = ui->cellOvals[c];
        const TLabel* l = ui->cellLabels[c];
        const QColor s = schemeColour(c);
        return o->OutFillColor() == s && o->InFillColor() == s && l->color() == s && l->fontColor() == kWhite;
    }
    // Every cell is either lit or in its scheme colours; these are the lit ones.
    std::set<int> litCells() const
    {
        std::set<int> lit;
        for (int c = 0; c < 39; ++c) {
            if (isLit(c))
                lit.insert(c);
            else
                EXPECT_TRUE(inScheme(c)) << "cell " << c << " is neither lit nor in its colours";
        }
        return lit;
    }

    // The wheel kind as a user sets it: arrow keys, or typing over the entry.
    void chooseWheel(Wheel w)
    {
        QComboBox* c = ui->ComboBox1;
        c->setFocus();
        switch (w) {
        case Wheel::American: QTest::keyClick(c, Qt::Key_Up); break;
        case Wheel::European: QTest::keyClick(c, Qt::Key_Down); break;
        case Wheel::Typed:
            c->lineEdit()->selectAll();
            QTest::keyClicks(c, "x");
            break;
        }
        ASSERT_EQ(wheelIndex(), w == Wheel::American ? 0 : w == Wheel::European ? 1 : -1);
    }

    // Typing over the number display's text, key by key.
    void typeIntoDisplay(const char* text)
    {
        ui->REdit1->setFocus();
        QTest::keyClick(ui->REdit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(ui->REdit1, text);
    }

    // Chips on a straight spot by clicks on its cell.
    void chips(int c, int n)
    {
        for (int i = 0; i < n; ++i)
            click(ui->cellOvals[c]);
    }

    QColor idle;
    int interval = 0;
};

// ---- one whole spin ----------------------------------------------------------

struct FirstSpin {
    Wheel wheel;
    std::vector<const char*> pockets;  // the six ticks
};

void PrintTo(const FirstSpin& s, std::ostream* os) { *os << wheelName(s.wheel); }

class FirstSpinTest : public SpinTest, public testing::WithParamInterface<FirstSpin> {};

TEST_P(FirstSpinTest, SixTicksFlashAndEndOnTheResult)
{
    const FirstSpin& s = GetParam();
    if (s.wheel != Wheel::American)
        chooseWheel(s.wheel);
    EXPECT_EQ(interval, 500);
    EXPECT_FALSE(ui->Timer2->isSingleShot());

    start();
    EXPECT_EQ(display(), "");
    EXPECT_EQ(count(), "0");
    EXPECT_TRUE(running());
    EXPECT_EQ(ui->REdit1->background(), idle);
    EXPECT_EQ(picture(), "Image3");
    EXPECT_EQ(litCells(), std::set<int>{});

    struct Look {
        QColor background;
        const char* picture;
    };
    const Look looks[6] = {{kRed, "Image4"}, {kYellow, "Image5"}, {kRed, "Image6"},
                           {kYellow, "Image3"}, {kRed, "Image4"}, {idle, "Image3"}};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE("tick with counter " + std::to_string(k));
        tick();
        const QString pocket = QString::fromLatin1(s.pockets[static_cast<std::size_t>(k)]);
        EXPECT_EQ(display(), pocket);
        EXPECT_EQ(ui->REdit1->background(), looks[k].background);
        EXPECT_EQ(picture(), looks[k].picture);
        EXPECT_EQ(litCells(), std::set<int>{rules::pocketOf(pocket.toStdString())});
        EXPECT_EQ(count(), QString::number(k + 1));
        EXPECT_EQ(running(), k < 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Wheels, FirstSpinTest,
                         testing::Values(FirstSpin{Wheel::American, {"1", "2", "33", "8", "11", "26"}},
                                         FirstSpin{Wheel::European, {"1", "2", "32", "8", "11", "25"}}),
                         [](const testing::TestParamInfo<FirstSpin>& i) { return wheelName(i.param.wheel); });

TEST_F(SpinTest, TheNextStartDarkensTheResultBeforeItsFirstTick)
{
    start();
    ticks(6);
    ASSERT_EQ(display(), "26");
    ASSERT_TRUE(isLit(cell(26)));

    start();
    EXPECT_EQ(display(), "");
    EXPECT_EQ(litCells(), std::set<int>{});
    EXPECT_EQ(count(), "0");
    // The end check on the emptied display stopped the timer; the start
    // turned it on again.
    EXPECT_TRUE(running());

    // The generator goes on from where the first spin left it.
    const char* next[6] = {"13", "7", "15", "17", "4", "19"};
    for (const char* p : next) {
        tick();
        EXPECT_EQ(display(), p);
    }
    EXPECT_FALSE(running());
    EXPECT_EQ(count(), "6");
    EXPECT_EQ(litCells(), std::set<int>{cell(19)});
}

TEST_F(SpinTest, StartConfirmsTheChipsWhileThePreviousResultIsShown)
{
    chips(cell(17), 3);
    start();
    EXPECT_EQ(book().entry(0, cell(17)), 3);
    // The display still showed the "0" of program start: the stake is halved.
    EXPECT_EQ(book().stake(0), 1);
}

TEST_F(SpinTest, StartClosesTheOverview)
{
    click(ui->CheckBox1);
    ASSERT_TRUE(ui->PLScore1->isVisible());
    start();
    EXPECT_FALSE(ui->CheckBox1->isChecked());
    EXPECT_FALSE(ui->PLScore1->isVisible());
    EXPECT_TRUE(running());
}

// ---- ticks that draw the pocket already shown ---------------------------

TEST_F(SpinTest, APocketTypedAheadMakesTheNextTickLightNothing)
{
    start();
    tick();
    ASSERT_EQ(display(), "1");
    typeIntoDisplay("2");  // the next draw
    ASSERT_EQ(litCells(), (std::set<int>{cell(1), cell(2)}));

    tick();
    EXPECT_EQ(display(), "2");
    EXPECT_EQ(litCells(), std::set<int>{cell(1)}) << "only the typed pocket's cell is darkened";
    EXPECT_EQ(ui->REdit1->background(), kYellow);
    EXPECT_EQ(picture(), "Image5");
    EXPECT_EQ(count(), "2");
    EXPECT_TRUE(running());

    ticks(4);
    EXPECT_EQ(display(), "26");
    EXPECT_FALSE(running());
}

TEST_F(SpinTest, ARepeatAtTheSixthTickPutsTheEndOff)
{
    // Advance the generator to where a fresh spin's fifth and sixth draws are
    // the same pocket, the draws before them all differ, and the seventh
    // differs again.
    auto spinFrom = [](rules::Draw d) {
        std::vector<std::string> p;
        for (int i = 0; i < 7; ++i)
            p.emplace_back(d.pocket(rules::Wheel::American));
        return p;
    };
    int skip = 0;
    for (rules::Draw d;; d.pocket(rules::Wheel::American), ++skip) {
        ASSERT_LT(skip, 100000) << "no repeat found";
        const auto p = spinFrom(d);
        bool differ = true;
        for (int i = 1; i < 5; ++i)
            differ = differ && p[i] != p[i - 1];
        if (differ && p[5] == p[4] && p[6] != p[5])
            break;
    }
    rules::Draw ahead = draw();
    for (int i = 0; i < skip; ++i)
        ahead.pocket(rules::Wheel::American);
    setDraw(ahead);
    const std::vector<std::string> p = spinFrom(draw());
    const QString fifth = QString::fromStdString(p[4]);
    const QString seventh = QString::fromStdString(p[6]);

    start();
    ticks(5);
    ASSERT_EQ(display(), fifth);

    tick();  // the sixth: the same pocket, so no hit step and no end check
    EXPECT_EQ(display(), fifth);
    EXPECT_EQ(litCells(), std::set<int>{});
    EXPECT_EQ(ui->REdit1->background(), idle);
    EXPECT_EQ(picture(), "Image3");
    EXPECT_EQ(count(), "6");
    EXPECT_TRUE(running());

    tick();  // a different pocket: the result
    EXPECT_EQ(display(), seventh);
    EXPECT_EQ(litCells(), std::set<int>{rules::pocketOf(p[6])});
    EXPECT_EQ(count(), "7");
    EXPECT_FALSE(running());
}

// ---- start while a spin runs ---------------------------------------------

struct Restart {
    int ticksBefore;
    bool timerWasOn;
    int activeChanges;  // how often the start turned the timer off or on
};

void PrintTo(const Restart& r, std::ostream* os) { *os << r.ticksBefore << " ticks"; }

class RestartTest : public SpinTest, public testing::WithParamInterface<Restart> {};

TEST_P(RestartTest, StartingAgainRestartsTheCount)
{
    const Restart& r = GetParam();
    start();
    ticks(r.ticksBefore);
    ASSERT_EQ(running(), r.timerWasOn);
    const QString shown = display();
    chips(cell(5), 2);

    int changes = 0;
    const QPropertyNotifier watch = ui->Timer2->bindableActive().addNotifier([&changes] { ++changes; });
    start();

    EXPECT_EQ(book().entry(0, cell(5)), 2) << "the bets are confirmed again";
    EXPECT_EQ(display(), "");
    EXPECT_EQ(litCells(), std::set<int>{}) << "the cell of " << shown.toStdString() << " is darkened";
    EXPECT_EQ(count(), "0");
    EXPECT_TRUE(running());
    // A running timer keeps its rhythm; only the end check of a counter
    // above 4 turns it off before the start turns it on again.
    EXPECT_EQ(changes, r.activeChanges);

    ticks(6);
    EXPECT_EQ(count(), "6");
    EXPECT_FALSE(running());
}

INSTANTIATE_TEST_SUITE_P(Moments, RestartTest,
                         testing::Values(Restart{0, true, 0},   // before the first tick
                                         Restart{3, true, 0},   // mid-spin
                                         Restart{5, true, 2},   // between the fifth and sixth tick
                                         Restart{6, false, 1}), // after a finished spin
                         [](const testing::TestParamInfo<Restart>& i) {
                             return "After" + std::to_string(i.param.ticksBefore) + "Ticks";
                         });

// ---- other controls during a spin ------------------------------------------

TEST_F(SpinTest, SettlementDuringASpinPaysTheShownPocketAndTheSpinGoesOn)
{
    chips(cell(33), 2);
    start();  // stake 1: the display showed "0"
    ticks(3);
    ASSERT_EQ(display(), "33");

    click(ui->btnPay);
    EXPECT_EQ(ui->REditM[0]->text(), "1071");  // 1000 + 2 x 36 - 1
    EXPECT_EQ(litCells(), std::set<int>{});
    EXPECT_EQ(ui->REdit1->background(), idle);
    EXPECT_EQ(picture(), "Image3");
    EXPECT_TRUE(running());
    EXPECT_EQ(count(), "3");

    tick();
    EXPECT_EQ(display(), "8");
    EXPECT_EQ(ui->REdit1->background(), kYellow);
    ticks(2);
    EXPECT_EQ(display(), "26");
    EXPECT_FALSE(running());
}

TEST_F(SpinTest, TypingMidSpinLightsTheTypedCellAndTheNextTickDarkensOnlyThat)
{
    start();
    ticks(2);
    ASSERT_EQ(display(), "2");
    typeIntoDisplay("9");
    EXPECT_EQ(litCells(), (std::set<int>{cell(2), cell(9)}));
    EXPECT_TRUE(running());

    tick();
    EXPECT_EQ(display(), "33");
    EXPECT_EQ(litCells(), (std::set<int>{cell(2), cell(33)}));
}

TEST_F(SpinTest, TypingBetweenTheFifthAndSixthTickEndsTheSpin)
{
    start();
    ticks(5);
    ASSERT_EQ(display(), "11");
    ASSERT_EQ(ui->REdit1->background(), kRed);
    ASSERT_EQ(picture(), "Image4");

    typeIntoDisplay("7");
    EXPECT_EQ(display(), "7");
    EXPECT_FALSE(running());
    EXPECT_EQ(ui->REdit1->background(), idle);
    EXPECT_EQ(picture(), "Image3");
    // The typed text is the result; the cell of 11 was never darkened.
    EXPECT_EQ(litCells(), (std::set<int>{cell(7), cell(11)}));
    EXPECT_EQ(count(), "5");
}

TEST_F(SpinTest, SwitchingTheWheelMidSpinDrawsTheRestForTheNewKind)
{
    start();
    ticks(2);
    chooseWheel(Wheel::European);
    EXPECT_TRUE(running());
    EXPECT_EQ(count(), "2");
    // The European draws of the same generator steps.
    for (const char* p : {"32", "8", "11", "25"}) {
        tick();
        EXPECT_EQ(display(), p);
    }
    EXPECT_FALSE(running());
    EXPECT_EQ(count(), "6");
    EXPECT_EQ(litCells(), std::set<int>{cell(25)});
}

TEST_F(SpinTest, TypedWheelTextShowsZeroWithoutLightingAndWithoutDrawing)
{
    start();
    tick();
    ASSERT_EQ(display(), "1");
    chooseWheel(Wheel::Typed);

    tick();
    EXPECT_EQ(display(), "0");
    EXPECT_EQ(litCells(), std::set<int>{});
    EXPECT_EQ(ui->REdit1->background(), kYellow);
    // "0" again and again: no change, so no end check, even past the sixth tick.
    ticks(5);
    EXPECT_EQ(display(), "0");
    EXPECT_EQ(count(), "7");
    EXPECT_TRUE(running());

    // No draw was made meanwhile: the next European tick takes the second step.
    chooseWheel(Wheel::European);
    tick();
    EXPECT_EQ(display(), "2");
    EXPECT_FALSE(running());
    EXPECT_EQ(litCells(), std::set<int>{cell(2)});
}

// ---- which cell a display text lights and restores -------------------------

struct CellCase {
    Wheel wheel;
    const char* text;
    std::set<int> litByHit;
    std::set<int> litAfterRestore;
};

void PrintTo(const CellCase& c, std::ostream* os)
{
    *os << wheelName(c.wheel) << " \"" << c.text << "\"";
}

class CellOfTextTest : public SpinTest, public testing::WithParamInterface<CellCase> {};

TEST_P(CellOfTextTest, HitLightsAndRestoreDarkens)
{
    const CellCase& c = GetParam();
    if (c.wheel != Wheel::American)
        chooseWheel(c.wheel);
    // From a text that is no pocket, so every case is a change.
    ui->REdit1->setText(QStringLiteral("x"));
    ui->REdit1->setText(QString::fromUtf8(c.text));
    EXPECT_EQ(litCells(), c.litByHit);
    form->Act_ClearExecute();
    EXPECT_EQ(litCells(), c.litAfterRestore);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CellOfTextTest,
    testing::Values(CellCase{Wheel::American, "17", {cell(17)}, {}},
                    CellCase{Wheel::European, "36", {cell(36)}, {}},
                    CellCase{Wheel::Typed, "1", {cell(1)}, {}},
                    CellCase{Wheel::American, "0", {kA0}, {}},
                    CellCase{Wheel::European, "0", {kE0}, {}},
                    CellCase{Wheel::Typed, "0", {}, {}},
                    CellCase{Wheel::American, "00", {kA00}, {}},
                    // "00" lights on any wheel but is restored on the American one only.
                    CellCase{Wheel::European, "00", {kA00}, {kA00}},
                    CellCase{Wheel::Typed, "00", {kA00}, {kA00}},
                    CellCase{Wheel::American, "01", {}, {}},
                    CellCase{Wheel::American, "7 ", {}, {}},
                    CellCase{Wheel::American, " 7", {}, {}},
                    CellCase{Wheel::American, "7\r\n", {}, {}},
                    CellCase{Wheel::American, "０", {}, {}},
                    CellCase{Wheel::American, "37", {}, {}},
                    CellCase{Wheel::American, "-1", {}, {}},
                    CellCase{Wheel::American, "", {}, {}}));

TEST_F(SpinTest, RestoreGivesEveryCellItsSchemeColours)
{
    // Start from a lit layout: every cell lit, then each one restored in turn.
    for (int c = 0; c < 39; ++c) {
        const int pocket = c == kE0 ? rules::kPocketZero : c;  // the cell's own text
        const QString text = QString::fromUtf8(rules::pocketText(pocket));
        if (c == kE0)
            chooseWheel(Wheel::European);
        ui->REdit1->setText(QStringLiteral("x"));
        ui->REdit1->setText(text);
        ASSERT_TRUE(isLit(c)) << text.toStdString();
        form->Act_ClearExecute();
        EXPECT_TRUE(inScheme(c)) << text.toStdString();
    }
}

TEST_F(SpinTest, TypedPocketsStayLitUntilTheirOwnTextIsRestored)
{
    typeIntoDisplay("1");
    QTest::keyClicks(ui->REdit1, "2");
    ASSERT_EQ(display(), "12");
    EXPECT_EQ(litCells(), (std::set<int>{cell(1), cell(12)}));
    form->Act_ClearExecute();
    EXPECT_EQ(litCells(), std::set<int>{cell(1)});
}

TEST_F(SpinTest, AHiddenLitZeroCellKeepsItsColoursUntilRestoredOnItsWheel)
{
    // The "0" of program start was set before any handler listened.
    ASSERT_EQ(litCells(), std::set<int>{});
    ui->REdit1->setText(QString());
    ui->REdit1->setText(QStringLiteral("0"));
    ASSERT_EQ(litCells(), std::set<int>{kA0});

    chooseWheel(Wheel::European);
    EXPECT_FALSE(ui->cellOvals[kA0]->isVisible());
    EXPECT_TRUE(isLit(kA0));

    // The start restores the European "0" only; the American one stays lit.
    start();
    EXPECT_EQ(litCells(), std::set<int>{kA0});

    chooseWheel(Wheel::American);
    EXPECT_TRUE(ui->cellOvals[kA0]->isVisible());
    EXPECT_TRUE(isLit(kA0));
    ui->REdit1->setText(QStringLiteral("0"));
    form->Act_ClearExecute();
    EXPECT_EQ(litCells(), std::set<int>{});
}

} // namespace
