// The wheel window: its geometry against its drawing, the animation of a
// spin against the clock, what it does at rest and with reduced motion,
// what a screen reader hears, and its place among the table's windows.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "controls/REdit.h"
#include "settings/Settings.h"
#include "support/FormFixture.h"
#include "support/Language.h"
#include "wheel/Geometry.h"
#include "wheel/Motion.h"
#include "wheel/WheelView.h"
#include "wheel/WheelWindow.h"

namespace {

using wheel::Geometry;
using wheel::Pose;
using wheel::WheelView;
using wheel::WheelWindow;
namespace ring = wheel::ring;

const rules::Wheel kBothWheels[] = {rules::Wheel::American, rules::Wheel::European};

const char* nameOf(rules::Wheel w)
{
    return w == rules::Wheel::American ? "American" : "European";
}

// ---- geometry -----------------------------------------------------------------

TEST(WheelGeometry, EveryPocketLiesUnderItsOwnAngleAcrossItsWholeWidth)
{
    for (rules::Wheel kind : kBothWheels) {
        SCOPED_TRACE(nameOf(kind));
        const Geometry g(kind);
        ASSERT_EQ(g.count(), kind == rules::Wheel::American ? 38 : 37);
        EXPECT_EQ(g.pocketAt(0), QStringLiteral("0"));
        for (int i = 0; i < g.count(); ++i) {
            SCOPED_TRACE(g.pocketAt(i).toStdString());
            EXPECT_EQ(g.indexOf(g.pocketAt(i)), i);
            const double a = g.angleOf(i);
            // The whole span, and the same angle a turn either way.
            for (double off : {0.0, -0.49, 0.49})
                for (double turns : {-720.0, 0.0, 360.0})
                    EXPECT_EQ(g.indexAt(a + off * g.pitch() + turns), i) << off << " " << turns;
        }
        // Every pocket of the catalogue's wheel once, and nothing else.
        for (std::string_view text : rules::pockets(kind))
            EXPECT_GE(g.indexOf(QString::fromLatin1(text.data(), text.size())), 0) << text;
    }
}

TEST(WheelGeometry, TextsThatAreNoPocketOfTheWheel)
{
    const Geometry american(rules::Wheel::American);
    const Geometry european(rules::Wheel::European);
    EXPECT_GE(american.indexOf(QStringLiteral("00")), 0);
    for (const char* text : {"00", "", "05", " 5", "37", "abc", "０"})
        EXPECT_EQ(european.indexOf(QString::fromUtf8(text)), -1) << text;
}

TEST(WheelGeometry, ColoursAreTheTables)
{
    const Geometry g(rules::Wheel::American);
    EXPECT_EQ(g.colourAt(g.indexOf(QStringLiteral("0"))), Geometry::Colour::Green);
    EXPECT_EQ(g.colourAt(g.indexOf(QStringLiteral("00"))), Geometry::Colour::Green);
    EXPECT_EQ(g.colourAt(g.indexOf(QStringLiteral("17"))), Geometry::Colour::Black);
    EXPECT_EQ(g.colourAt(g.indexOf(QStringLiteral("32"))), Geometry::Colour::Red);
}

TEST(WheelGeometry, AnglesAndPointsRoundTrip)
{
    const QPointF c(200, 150);
    for (double a : {0.0, 45.0, 90.0, 179.9, 180.0, 270.0, 359.9}) {
        const QPointF p = wheel::pointAt(c, 100, a);
        EXPECT_NEAR(wheel::angleAt(c, p), a, 1e-9) << a;
    }
    // Clockwise from twelve o'clock on a screen whose y grows downwards.
    EXPECT_NEAR(wheel::pointAt(c, 100, 90).x(), 300, 1e-9);
    EXPECT_NEAR(wheel::pointAt(c, 100, 0).y(), 50, 1e-9);
    for (double a : {-1e-15, -360.0, 720.0, -0.5})
        EXPECT_TRUE(wheel::normalised(a) >= 0 && wheel::normalised(a) < 360) << a;
}

// ---- the view, against a clock the test moves -------------------------------------

class WheelViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view = std::make_unique<WheelView>();
        view->resize(420, 400);
        view->setClock([this] { return clock; });
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    // Moves the clock to `ms` frame by frame, as the frame timer would.
    void runTo(qint64 ms, const std::function<void()>& eachFrame = {})
    {
        while (clock < ms) {
            clock = std::min(ms, clock + 16);
            if (view->animating())
                view->frame();
            if (eachFrame)
                eachFrame();
        }
    }

    // The pocket under the ball, worked out from where the drawing puts the
    // ball and the wheel's turn alone.
    QString pocketUnderBall() const
    {
        const double onScreen = wheel::angleAt(view->wheelCentre(), view->ballCentre());
        const Geometry& g = view->geometry();
        return g.pocketAt(g.indexAt(onScreen - view->pose().wheel));
    }

    // How far the ball's centre is from the wheel's, as a fraction of its radius.
    double ballDistance() const
    {
        return QLineF(view->wheelCentre(), view->ballCentre()).length() / view->wheelRadius();
    }

    ::testing::AssertionResult restsIn(const QString& pocket) const
    {
        if (!view->pose().ballShown)
            return ::testing::AssertionFailure() << "no ball on the wheel";
        if (pocketUnderBall() != pocket)
            return ::testing::AssertionFailure() << "the ball lies in " << pocketUnderBall().toStdString();
        const double d = ballDistance();
        // Wholly inside the pocket ring.
        if (d - ring::kBall < ring::kPocketsInner || d + ring::kBall > ring::kNumbersInner)
            return ::testing::AssertionFailure() << "the ball is " << d << " out, off the pockets";
        if (view->animating())
            return ::testing::AssertionFailure() << "frames still run";
        return ::testing::AssertionSuccess();
    }

    // A spin to an end, leaving the wheel at some turn.
    void spin(const QString& pocket, int ms = 3000)
    {
        view->startSpin(pocket, ms);
        runTo(clock + ms);
        view->endSpin(pocket);
    }

    qint64 clock = 1000;
    std::unique_ptr<WheelView> view;
};

TEST_F(WheelViewTest, TheBallAtRestLiesInItsPocketForEveryPocketOfBothWheels)
{
    for (rules::Wheel kind : kBothWheels) {
        SCOPED_TRACE(nameOf(kind));
        view->setWheel(kind);
        // At the wheel's first turn and at one a spin left it at.
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1)
                spin(QStringLiteral("9"), 2700);
            const Geometry& g = view->geometry();
            for (int i = 0; i < g.count(); ++i) {
                const QString pocket = g.pocketAt(i);
                view->showPocket(pocket);
                EXPECT_TRUE(restsIn(pocket)) << pocket.toStdString() << " at turn " << view->pose().wheel;
                EXPECT_EQ(view->marked(), i);
            }
        }
    }
}

// What the eye sees matches: every pocket shows its colour where the
// geometry puts it, and the ball is drawn where the geometry says it is.
TEST_F(WheelViewTest, TheDrawingShowsEachPocketsColourWhereTheGeometryPutsIt)
{
    const auto colourOf = [](QRgb px) {
        const int r = qRed(px), g = qGreen(px), b = qBlue(px);
        if (r > 120 && g < 60 && b < 70)
            return Geometry::Colour::Red;
        if (g > 70 && g > r + 40 && g > b + 30)
            return Geometry::Colour::Green;
        if (r < 40 && g < 40 && b < 40)
            return Geometry::Colour::Black;
        return Geometry::Colour::None;
    };
    for (rules::Wheel kind : kBothWheels) {
        SCOPED_TRACE(nameOf(kind));
        view->setWheel(kind);
        spin(QStringLiteral("17"), 3100);
        const QImage img = view->grab().toImage();
        const Geometry& g = view->geometry();
        const int ball = g.indexOf(QStringLiteral("17"));
        for (int i = 0; i < g.count(); ++i) {
            if (i == ball)
                continue;
            const QPoint at = wheel::pointAt(view->wheelCentre(), ring::kBallRest * view->wheelRadius(),
                                             view->pose().wheel + g.angleOf(i))
                                  .toPoint();
            EXPECT_EQ(static_cast<int>(colourOf(img.pixel(at))), static_cast<int>(g.colourAt(i)))
                << g.pocketAt(i).toStdString() << " " << QColor(img.pixel(at)).name().toStdString();
        }
        const QColor ivory = img.pixelColor(view->ballCentre().toPoint());
        EXPECT_GT(std::min({ivory.red(), ivory.green(), ivory.blue()}), 180) << ivory.name().toStdString();
    }
}

struct SpinCase {
    const char* name;
    rules::Wheel wheel;
    const char* pocket;
    int ms;
};

void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.name; }

class WheelSpinTest : public WheelViewTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(WheelSpinTest, TheAnimationEndsOnTheResultAtTheEndCheck)
{
    const SpinCase& c = GetParam();
    view->setWheel(c.wheel);
    view->showPocket(QStringLiteral("0"));
    const qint64 start = clock;
    view->startSpin(QString::fromLatin1(c.pocket), c.ms);
    EXPECT_TRUE(view->animating());
    EXPECT_EQ(view->marked(), -1) << "the last result stays marked during the spin";

    // Wheel one way, ball the other, and the ball off the track when it drops.
    Pose before = view->pose();
    bool wheelBack = true, ballOn = true, dropped = false;
    runTo(start + c.ms - 1, [&] {
        const Pose& now = view->pose();
        const double s = static_cast<double>(clock - start) / c.ms;
        if (s < 0.5) {
            wheelBack &= now.wheel < before.wheel;
            ballOn &= now.ball > before.ball;
        }
        dropped |= now.ballRadius < ring::kTrackInner && s > wheel::SpinPath::kDrop;
        before = now;
    });
    EXPECT_TRUE(wheelBack) << "the wheel turns anticlockwise";
    EXPECT_TRUE(ballOn) << "the ball runs clockwise";
    EXPECT_TRUE(dropped);
    EXPECT_TRUE(view->animating()) << "done before the end check";

    runTo(start + c.ms);
    EXPECT_TRUE(restsIn(QString::fromLatin1(c.pocket)));
    const Pose atEnd = view->pose();
    view->endSpin(QString::fromLatin1(c.pocket));
    EXPECT_TRUE(restsIn(QString::fromLatin1(c.pocket)));
    EXPECT_DOUBLE_EQ(view->pose().wheel, atEnd.wheel) << "nothing jumps when the result agrees";
    EXPECT_NEAR(std::remainder(view->pose().ball - atEnd.ball, 360.0), 0.0, 1e-9);
    EXPECT_EQ(view->marked(), view->geometry().indexOf(QString::fromLatin1(c.pocket)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WheelSpinTest,
    ::testing::Values(SpinCase{"AmericanSixTicks", rules::Wheel::American, "17", 3000},
                      SpinCase{"AmericanDoubleZeroWithARepeatedTick", rules::Wheel::American, "00", 3500},
                      SpinCase{"EuropeanZero", rules::Wheel::European, "0", 3000},
                      SpinCase{"EuropeanTwoRepeats", rules::Wheel::European, "26", 4000},
                      SpinCase{"ShortForecast", rules::Wheel::European, "32", 700}),
    [](const ::testing::TestParamInfo<SpinCase>& i) { return std::string(i.param.name); });

TEST_F(WheelViewTest, ASpinCutShortStartsAgainFromWhereTheWheelAndBallAre)
{
    const qint64 start = clock;
    view->startSpin(QStringLiteral("17"), 3000);
    runTo(start + 1400);
    const Pose mid = view->pose();
    view->startSpin(QStringLiteral("5"), 3000);
    EXPECT_TRUE(view->animating());
    EXPECT_DOUBLE_EQ(view->pose().wheel, mid.wheel);
    EXPECT_NEAR(std::remainder(view->pose().ball - mid.ball, 360.0), 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(view->pose().ballRadius, mid.ballRadius);
    runTo(start + 1400 + 2999);
    EXPECT_TRUE(view->animating());
    runTo(start + 1400 + 3000);
    EXPECT_TRUE(restsIn(QStringLiteral("5")));
}

TEST_F(WheelViewTest, TheEndPutsTheBallIntoTheResultWhereverTheAnimationGot)
{
    // Early by a frame or two of drift: the ball is snapped into its pocket.
    view->startSpin(QStringLiteral("17"), 3000);
    runTo(clock + 2960);
    ASSERT_TRUE(view->animating());
    view->endSpin(QStringLiteral("17"));
    EXPECT_TRUE(restsIn(QStringLiteral("17")));
    // A result other than the forecast wins.
    view->startSpin(QStringLiteral("17"), 3000);
    runTo(clock + 1000);
    view->endSpin(QStringLiteral("32"));
    EXPECT_TRUE(restsIn(QStringLiteral("32")));
    EXPECT_EQ(view->marked(), view->geometry().indexOf(QStringLiteral("32")));
}

TEST_F(WheelViewTest, ATypedResultMovesTheBallWithoutASpin)
{
    spin(QStringLiteral("8"));
    const double turn = view->pose().wheel;
    view->showPocket(QStringLiteral("23"));
    EXPECT_TRUE(restsIn(QStringLiteral("23")));
    EXPECT_DOUBLE_EQ(view->pose().wheel, turn) << "the wheel does not turn";
    EXPECT_FALSE(view->spinning());

    // No pocket of this wheel: no ball and no mark.
    view->setWheel(rules::Wheel::European);
    for (const char* text : {"00", "", "05", "abc"}) {
        view->showPocket(QStringLiteral("23"));
        view->showPocket(QString::fromLatin1(text));
        EXPECT_FALSE(view->pose().ballShown) << text;
        EXPECT_EQ(view->marked(), -1) << text;
    }

    // During a spin the spin has the last word.
    view->startSpin(QStringLiteral("4"), 3000);
    runTo(clock + 500);
    view->showPocket(QStringLiteral("23"));
    EXPECT_TRUE(view->animating());
    EXPECT_EQ(view->marked(), -1);
}

TEST_F(WheelViewTest, AChangeOfWheelKeepsTheBallInItsPocketWhereTheOtherHasIt)
{
    view->showPocket(QStringLiteral("17"));
    view->setWheel(rules::Wheel::European);
    EXPECT_TRUE(restsIn(QStringLiteral("17")));
    EXPECT_EQ(view->marked(), view->geometry().indexOf(QStringLiteral("17")));
    view->setWheel(rules::Wheel::American);
    view->showPocket(QStringLiteral("00"));
    view->setWheel(rules::Wheel::European);
    EXPECT_FALSE(view->pose().ballShown);
    EXPECT_EQ(view->marked(), -1);

    // Mid-spin, the ball keeps going for its pocket on the other wheel.
    const qint64 start = clock;
    view->startSpin(QStringLiteral("26"), 3000);
    runTo(start + 1000);
    view->setWheel(rules::Wheel::American);
    EXPECT_TRUE(view->animating());
    runTo(start + 3000);
    EXPECT_TRUE(restsIn(QStringLiteral("26")));
}

// Counts the view's paints and keeps the pose each one drew.
class PaintLog : public QObject {
public:
    explicit PaintLog(WheelView* v) : view_(v) { v->installEventFilter(this); }
    std::vector<Pose> poses;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            poses.push_back(view_->pose());
        return false;
    }

private:
    WheelView* view_;
};

TEST_F(WheelViewTest, NoTimerAndNoRepaintAtRest)
{
    EXPECT_FALSE(view->animating());
    spin(QStringLiteral("11"));
    EXPECT_FALSE(view->animating());
    QTest::qWait(20);  // the rest's own paint
    PaintLog log(view.get());
    QTest::qWait(150);
    EXPECT_TRUE(log.poses.empty()) << log.poses.size() << " paints at rest";
    // A spin whose time is up without its end check stops its frames too.
    view->startSpin(QStringLiteral("11"), 1000);
    runTo(clock + 1000);
    EXPECT_FALSE(view->animating());
    EXPECT_FALSE(view->spinning());
}

TEST_F(WheelViewTest, AHiddenWheelRunsNoFramesAndPicksTheSpinUpWhenShown)
{
    // A second wheel, shown all along, for where the spin should be.
    WheelView seen;
    seen.resize(view->size());
    seen.setClock([this] { return clock; });
    seen.show();
    view->hide();
    const qint64 start = clock;
    view->startSpin(QStringLiteral("30"), 3000);
    seen.startSpin(QStringLiteral("30"), 3000);
    EXPECT_FALSE(view->animating());
    EXPECT_TRUE(seen.animating());
    clock = start + 1500;
    seen.frame();
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    EXPECT_TRUE(view->animating());
    EXPECT_DOUBLE_EQ(view->pose().wheel, seen.pose().wheel);
    EXPECT_DOUBLE_EQ(view->pose().ball, seen.pose().ball);
    EXPECT_DOUBLE_EQ(view->pose().ballRadius, seen.pose().ballRadius);
    view->hide();
    EXPECT_FALSE(view->animating());
    clock = start + 3000;
    view->endSpin(QStringLiteral("30"));
    view->show();
    EXPECT_TRUE(restsIn(QStringLiteral("30")));
}

TEST_F(WheelViewTest, ReducedMotionDrawsNoIntermediateFrame)
{
    spin(QStringLiteral("14"));
    view->setReducedMotion(true);
    const double turn = view->pose().wheel;
    PaintLog log(view.get());
    view->startSpin(QStringLiteral("9"), 3000);
    EXPECT_FALSE(view->animating());
    EXPECT_FALSE(view->pose().ballShown) << "the result is not given away early";
    for (int k = 0; k < 6; ++k) {
        clock += 500;
        QTest::qWait(20);
    }
    view->endSpin(QStringLiteral("9"));
    QTest::qWait(20);
    EXPECT_TRUE(restsIn(QStringLiteral("9")));
    ASSERT_FALSE(log.poses.empty());
    for (const Pose& p : log.poses) {
        EXPECT_DOUBLE_EQ(p.wheel, turn) << "the wheel moved";
        EXPECT_TRUE(!p.ballShown || p.ballRadius == ring::kBallRest) << "a ball in flight was drawn";
    }
    EXPECT_LE(log.poses.size(), 2u);
    EXPECT_TRUE(log.poses.back().ballShown);

    // Switched off mid-spin, the motion takes up where the clock has it.
    view->startSpin(QStringLiteral("3"), 3000);
    runTo(clock + 1000);
    view->setReducedMotion(false);
    EXPECT_TRUE(view->animating());
    EXPECT_TRUE(view->pose().ballShown);
}

// ---- what a screen reader hears ------------------------------------------------------

// What the wheel tells assistive technology, with the platform's
// accessibility switched on as a screen reader switches it on.
class Heard {
public:
    Heard()
    {
        self = this;
        previous_ = QAccessible::installUpdateHandler(&Heard::record);
        platform()->setActive(true);
    }
    ~Heard()
    {
        platform()->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        self = nullptr;
    }
    static QPlatformAccessibility* platform()
    {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    QStringList descriptions;

private:
    static void record(QAccessibleEvent* e)
    {
        if (e->type() == QAccessible::DescriptionChanged)
            if (auto* w = qobject_cast<QWidget*>(e->object()))
                self->descriptions << w->accessibleDescription();
    }
    static inline Heard* self = nullptr;
    QAccessible::UpdateHandler previous_;
};

TEST_F(WheelViewTest, AReaderHearsTheResultWhenTheBallRests)
{
    const struct {
        rules::Wheel wheel;
        const char* pocket;
        const char* heard;
    } cases[] = {
        {rules::Wheel::American, "17", "黒の17"}, {rules::Wheel::American, "32", "赤の32"},
        {rules::Wheel::European, "2", "黒の2"},   {rules::Wheel::American, "0", "0"},
        {rules::Wheel::American, "00", "00"},     {rules::Wheel::European, "1", "赤の1"},
    };
    EXPECT_EQ(view->accessibleName(), QStringLiteral("ホイール"));
    for (const auto& c : cases) {
        view->setWheel(c.wheel);
        Heard heard;
        view->startSpin(QString::fromLatin1(c.pocket), 3000);
        runTo(clock + 3000);
        EXPECT_TRUE(heard.descriptions.join(QString()).isEmpty()) << "told before the end";
        view->endSpin(QString::fromLatin1(c.pocket));
        EXPECT_EQ(heard.descriptions.value(heard.descriptions.size() - 1), QString::fromUtf8(c.heard));
        EXPECT_EQ(view->accessibleDescription(), QString::fromUtf8(c.heard));
    }
    Heard typed;
    view->showPocket(QStringLiteral("36"));
    EXPECT_EQ(typed.descriptions, QStringList{QStringLiteral("赤の36")});
}

// ---- the window among the table's -------------------------------------------------

class WheelWindowTest : public FormTest {
protected:
    void SetUp() override
    {
        settings::store().remove(QLatin1String(WheelWindow::kReducedMotionKey));
        FormTest::SetUp();
    }
    void TearDown() override
    {
        FormTest::TearDown();
        settings::store().remove(QLatin1String(WheelWindow::kReducedMotionKey));
    }
};

TEST_F(WheelWindowTest, OneNonModalWindowOwnedByTheTableBesideIt)
{
    auto* win = new WheelWindow(form.get());
    EXPECT_EQ(win->objectName(), QStringLiteral("frmWheel"));
    EXPECT_EQ(win->windowTitle(), QStringLiteral("ホイール"));
    EXPECT_EQ(win->parentWidget(), form.get());
    EXPECT_EQ(win->windowType(), Qt::Tool);
    EXPECT_FALSE(win->isModal());
    win->showBesideTable();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
    EXPECT_EQ(win->windowHandle()->transientParent(), form->windowHandle());
    // On the screen, and clear of the table where there is room.
    const QRect screen = form->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(win->geometry()));
    if (screen.width() >= form->frameGeometry().width() + 2 * (win->width() + 8))
        EXPECT_FALSE(win->geometry().intersects(form->frameGeometry()));
    // Freely resizable, down to a small wheel.
    EXPECT_LE(win->minimumSizeHint().width(), 200);
    EXPECT_EQ(win->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    win->resize(700, 300);
    EXPECT_EQ(win->size(), QSize(700, 300));
    // The table goes on while it is open; closing hides it for the next time.
    click(ui->btnStart);
    EXPECT_TRUE(ui->Timer2->isActive());
    QPointer<WheelWindow> kept(win);
    QTest::keyClick(win, Qt::Key_Escape);
    EXPECT_FALSE(win->isVisible());
    ASSERT_TRUE(kept);
    const QPoint placed = win->pos();
    win->showBesideTable();
    EXPECT_EQ(win->pos(), placed);
    EXPECT_EQ(form->findChildren<WheelWindow*>().size(), 1);
}

// Opened from the menu, the wheel follows the table's own spins: it knows
// each spin's pocket from the start and rests in it when the end check
// runs; a spin cut short starts again, a typed number moves the ball.
TEST_F(WheelWindowTest, FollowsTheTablesSpinsFromTheMenu)
{
    ui->Act_Wheel->trigger();
    auto* win = form->findChild<WheelWindow*>();
    ASSERT_TRUE(win);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
    ui->Timer2->setInterval(std::chrono::hours(1));  // ticks from the test alone

    click(ui->btnStart);
    EXPECT_TRUE(win->view()->spinning());
    form->Timer2Timer();
    form->Timer2Timer();
    // Cut short: a new spin from here.
    click(ui->btnStart);
    EXPECT_TRUE(win->view()->spinning());
    for (int i = 0; i < 50 && ui->Timer2->isActive(); ++i) {
        EXPECT_TRUE(win->view()->spinning());
        form->Timer2Timer();
    }
    ASSERT_FALSE(ui->Timer2->isActive());
    EXPECT_FALSE(win->view()->spinning());
    // The draws of a fresh run: 1, 2, then 33 8 11 26 13 and 7.
    EXPECT_EQ(ui->REdit1->text(), QStringLiteral("7"));
    EXPECT_EQ(win->view()->resultText(), QStringLiteral("赤の7"));

    // A typed number: the ball goes there, no spin.
    typeInto(ui->REdit1, QStringLiteral("17"));
    EXPECT_FALSE(win->view()->spinning());
    EXPECT_EQ(win->view()->resultText(), QStringLiteral("黒の17"));

    // The wheel kind follows the table.
    pick(ui->ComboBox1, 1);
    EXPECT_EQ(win->view()->geometry().wheel(), rules::Wheel::European);
}

TEST_F(WheelWindowTest, ReducedMotionIsInTheContextMenuAndKept)
{
    {
        WheelWindow win(form.get());
        EXPECT_EQ(win.contextMenuPolicy(), Qt::ActionsContextMenu);
        // 動きを減らす, then 全画面 (F11).
        ASSERT_EQ(win.actions().size(), 2);
        EXPECT_EQ(win.actions().back()->objectName(), QStringLiteral("Act_WheelFullScreen"));
        QAction* reduce = win.actions().front();
        EXPECT_EQ(reduce, win.reduceMotionAction());
        EXPECT_EQ(reduce->text(), QStringLiteral("動きを減らす"));
        EXPECT_TRUE(reduce->isCheckable());
        EXPECT_FALSE(reduce->isChecked()) << "motion unless asked";
        reduce->trigger();
        EXPECT_TRUE(win.view()->reducedMotion());
    }
    EXPECT_TRUE(settings::store().value(QLatin1String(WheelWindow::kReducedMotionKey)).toBool());
    WheelWindow again(form.get());
    EXPECT_TRUE(again.reduceMotionAction()->isChecked());
    EXPECT_TRUE(again.view()->reducedMotion());
    again.setReducedMotion(false);
    EXPECT_FALSE(again.view()->reducedMotion());
    EXPECT_FALSE(settings::store().value(QLatin1String(WheelWindow::kReducedMotionKey)).toBool());
}

TEST_F(WheelWindowTest, TheSlotsTakeTheGamesWords)
{
    WheelWindow win(form.get());
    win.setWheel(rules::Wheel::European);
    EXPECT_EQ(win.view()->geometry().wheel(), rules::Wheel::European);
    win.setWheel(rules::Wheel::American);
    win.pocketShown(QStringLiteral("00"));
    EXPECT_EQ(win.view()->resultText(), QStringLiteral("00"));
    win.spinStarted(QStringLiteral("7"), 3000);
    EXPECT_TRUE(win.view()->spinning());
    // The end names the wheel kind it was drawn on.
    win.spinEnded(QStringLiteral("7"), rules::Wheel::European);
    EXPECT_EQ(win.view()->geometry().wheel(), rules::Wheel::European);
    EXPECT_EQ(win.view()->resultText(), QStringLiteral("赤の7"));
}

TEST_F(WheelWindowTest, EnglishTexts)
{
    ScopedLanguage english(app::Language::English);
    WheelWindow win(nullptr);
    EXPECT_EQ(win.windowTitle(), QStringLiteral("Wheel"));
    EXPECT_EQ(win.reduceMotionAction()->text(), QStringLiteral("Reduce motion"));
    EXPECT_EQ(win.view()->accessibleName(), QStringLiteral("Wheel"));
    const Geometry g(rules::Wheel::European);
    EXPECT_EQ(WheelView::spoken(g, g.indexOf(QStringLiteral("17"))), QStringLiteral("Black 17"));
    EXPECT_EQ(WheelView::spoken(g, g.indexOf(QStringLiteral("32"))), QStringLiteral("Red 32"));
    EXPECT_EQ(WheelView::spoken(g, g.indexOf(QStringLiteral("0"))), QStringLiteral("0"));
}

} // namespace
