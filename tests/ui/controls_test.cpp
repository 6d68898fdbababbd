// The custom controls by real mouse and key events: the oval's fills and
// event order, the edit box's alignment and line breaks, the labels' clicks.

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/ComOvalButton.h"
#include "controls/REdit.h"
#include "controls/TLabel.h"

namespace {

// Drives the oval button, the right-aligned edit box and the clickable label with synthetic Qt
// events, then checks pixels, text and emitted signals. The oval tests share a fixture that shows
// one oval on a coloured parent, while the edit box and label tests build their own widgets. The
// five colours here all differ, so one sampled pixel tells which layer was painted there. Where
// order matters, handlers append strings to a log and the whole list is compared, so an extra,
// absent or misplaced signal fails the test.
const QColor kIn(10, 200, 10), kOut(200, 10, 10), kPress(0, 0, 0), kLine(0, 0, 100), kBack(0, 128, 0);

class OvalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Leaves room around the oval: the drag test releases at (150, 150) in oval coordinates,
        // which is (170, 170) here, still inside the parent.
        parent.resize(200, 200);
        QPalette pal = parent.palette();
        pal.setColor(QPalette::Window, kBack);
        parent.setPalette(pal);
        oval = new TComOvalButton(&parent);
        // The size fixes the sample points used below: 34 / 2 and 57 / 2 give the centre (17, 28),
        // and (17, 1) lies just under the top edge on the same axis.
        oval->setGeometry(20, 20, 34, 57);
        oval->setInFillColor(kIn);
        oval->setOutFillColor(kOut);
        oval->setPressFillColor(kPress);
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    }

    // Grabbing paints the current state at once, so a colour can be checked right after an event
    // without running the event loop. The point is in the oval's own coordinates.
    QColor pixel(QPoint p) { return oval->grab().toImage().pixelColor(p); }

    // The order in which the oval's events reached the outside, with the
    // fill it showed at each.
    QStringList record()
    {
        QStringList log;
        QObject::connect(oval, &TComOvalButton::Click, oval, [this, &log] {
            // Reading the fill inside the handler captures it at the moment of the click;
            // afterwards the release would already have changed it.
            log << QStringLiteral("click:") + oval->currentFill().name();
        });
        QObject::connect(oval, &TComOvalButton::MouseUp, oval, [&log](Qt::MouseButton b, QPoint) {
            log << QStringLiteral("up:%1").arg(int(b));
        });
        QObject::connect(oval, &TComOvalButton::MouseDown, oval, [&log](Qt::MouseButton b, QPoint) {
            log << QStringLiteral("down:%1").arg(int(b));
        });
        return log;
    }

    QWidget parent;
    // Owned by the parent widget, which deletes it with the fixture.
    TComOvalButton* oval = nullptr;
};

TEST_F(OvalTest, ConstructedWithItsDefaults)
{
    TComOvalButton fresh;
    EXPECT_EQ(fresh.size(), QSize(50, 25));
    EXPECT_EQ(fresh.InFillColor(), QColor(255, 100, 100));
    EXPECT_EQ(fresh.OutFillColor(), QColor(155, 0, 0));
    EXPECT_EQ(fresh.PressFillColor(), QColor(0, 0, 0));
    EXPECT_EQ(fresh.LineColor(), QColor(0, 0, 100));
    EXPECT_EQ(fresh.LineWidth(), 3);
    EXPECT_EQ(fresh.focusPolicy(), Qt::NoFocus);
    // The five properties are published as Qt properties by these names.
    for (const char* name : {"InFillColor", "OutFillColor", "PressFillColor", "LineColor", "LineWidth"})
        EXPECT_TRUE(fresh.property(name).isValid()) << name;
    // setProperty returns true only for a declared property; an unknown name would just create a
    // dynamic one and return false.
    EXPECT_TRUE(fresh.setProperty("LineWidth", 5));
    EXPECT_EQ(fresh.LineWidth(), 5);
}

TEST_F(OvalTest, LineWidthNeverGoesBelowZero)
{
    struct Row {
        int written, stored;
    } rows[] = {{-5, 0}, {-1, 0}, {0, 0}, {2, 2}, {7, 7}};
    for (const Row& r : rows) {
        oval->setLineWidth(r.written);
        EXPECT_EQ(oval->LineWidth(), r.stored) << r.written;
    }
    // With no inset the fill covers the ring.
    oval->setLineWidth(0);
    EXPECT_EQ(pixel({17, 1}), kOut);
}

TEST_F(OvalTest, PaintsRingFillAndParentBackground)
{
    oval->setLineWidth(4);
    EXPECT_EQ(pixel({0, 0}), kBack);      // corner outside the ellipse
    EXPECT_EQ(pixel({17, 28}), kOut);     // centre
    // The fixture sets no line colour, so this relies on the default (0, 0, 100) being equal to
    // kLine.
    EXPECT_EQ(pixel({17, 1}), kLine);     // inside the ring at the top
}

TEST_F(OvalTest, FillFollowsPointerAndPress)
{
    EXPECT_EQ(oval->currentFill(), kOut);
    // Enter and leave are sent by hand, so the result does not hang on where the real pointer is.
    // Local (5, 5) plus the oval's offset (20, 20) gives (25, 25) in the window.
    QEnterEvent enter(QPointF(5, 5), QPointF(25, 25), QPointF(25, 25));
    QApplication::sendEvent(oval, &enter);
    EXPECT_EQ(pixel({17, 28}), kIn);
    QTest::mousePress(oval, Qt::RightButton, Qt::NoModifier, {17, 28});
    EXPECT_EQ(pixel({17, 28}), kPress);  // pressed wins over inside
    QTest::mouseRelease(oval, Qt::RightButton, Qt::NoModifier, {17, 28});
    EXPECT_EQ(pixel({17, 28}), kIn);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(oval, &leave);
    EXPECT_EQ(pixel({17, 28}), kOut);
}

TEST_F(OvalTest, LeftClickRaisesClickBeforeReleaseWhilePressed)
{
    QStringList log = record();
    QTest::mouseClick(oval, Qt::LeftButton, Qt::NoModifier, {17, 28});
    // Left button is 1 in Qt. The click entry carries the press fill, which shows that the oval
    // still counts as pressed while Click handlers run.
    EXPECT_EQ(log, (QStringList{"down:1", "click:" + kPress.name(), "up:1"}));
    EXPECT_FALSE(oval->isPressed());
}

TEST_F(OvalTest, CornerOutsideTheEllipseStillClicks)
{
    QSignalSpy clicks(oval, &TComOvalButton::Click);
    // With the centre at (17, 28.5), this point gives (16/17)² + (27.5/28.5)², about 1.8. Anything
    // above 1 is outside the ellipse, so the whole rectangle takes clicks.
    QTest::mouseClick(oval, Qt::LeftButton, Qt::NoModifier, {1, 1});
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(OvalTest, RightAndMiddleButtonsRaiseNoClick)
{
    QSignalSpy clicks(oval, &TComOvalButton::Click);
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(oval, b, Qt::NoModifier, {17, 28});
        EXPECT_TRUE(oval->isPressed());
        QTest::mouseRelease(oval, b, Qt::NoModifier, {17, 28});
    }
    EXPECT_EQ(clicks.size(), 0);
}

TEST_F(OvalTest, LeftPressDraggedOutKeepsPressColourAndRaisesNoClick)
{
    QStringList log = record();
    QTest::mousePress(oval, Qt::LeftButton, Qt::NoModifier, {17, 28});
    QTest::mouseMove(oval, {150, 150});
    EXPECT_EQ(pixel({17, 28}), kPress);
    QTest::mouseRelease(oval, Qt::LeftButton, Qt::NoModifier, {150, 150});
    EXPECT_EQ(log, (QStringList{"down:1", "up:1"}));
    EXPECT_EQ(pixel({17, 28}), kOut);
}

TEST_F(OvalTest, SecondPressOfADoubleClickIsNoClick)
{
    QSignalSpy clicks(oval, &TComOvalButton::Click);
    QSignalSpy doubles(oval, &TComOvalButton::DblClick);
    // QTest sends the second press as the double click itself.
    QTest::mouseClick(oval, Qt::LeftButton, Qt::NoModifier, {17, 28});
    QTest::mouseDClick(oval, Qt::LeftButton, Qt::NoModifier, {17, 28});
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_EQ(doubles.size(), 1);
}

TEST_F(OvalTest, EveryWriteRepaintsEvenTheSameValue)
{
    // Paint counts by the paint events the oval receives.
    struct Counter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++paints;
            // Returning false passes the event on, so the oval still paints while being counted.
            return false;
        }
    } counter;
    oval->installEventFilter(&counter);
    // Flushes paints still pending from showing the window; otherwise they could be counted as the
    // result of the write below.
    QApplication::processEvents();
    const int before = counter.paints;
    oval->setOutFillColor(kOut);  // same value
    QApplication::processEvents();
    EXPECT_GT(counter.paints, before);
}

// ---- the right-aligned edit box ---------------------------------------------

TEST(REditTest, TextSitsFlushRight)
{
    QWidget window;
    auto* edit = new TREdit(&window);
    edit->setGeometry(0, 0, 60, 24);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Returns the largest x holding a dark pixel, or -1 when nothing is dark. Only the viewport is
    // grabbed, so the frame of the box cannot pass for text.
    auto rightmostInk = [edit](const QString& text) {
        edit->setText(text);
        const QImage img = edit->viewport()->grab().toImage();
        int right = -1;
        for (int x = 0; x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y)
                if (qGray(img.pixel(x, y)) < 128)
                    right = std::max(right, x);
        return right;
    };
    const int seven = rightmostInk(QStringLiteral("7"));
    const int thousand = rightmostInk(QStringLiteral("1000"));
    EXPECT_GT(seven, edit->viewport()->width() - 10);
    // Left-aligned text would end about three digits further right for "1000" than for "7"; two
    // pixels allow for the differing shapes of the last digits.
    EXPECT_LE(std::abs(seven - thousand), 2);
}

TEST(REditTest, EnterBreaksTheLineAndTextReadsBackWithCrLf)
{
    TREdit edit;
    edit.setText(QStringLiteral("1000"));
    edit.show();
    edit.setFocus();
    // Enter has to land behind the last digit; at the start of the text it would give "\r\n1000"
    // instead.
    edit.moveCursor(QTextCursor::End);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.text(), QStringLiteral("1000\r\n"));
    QTest::keyClicks(&edit, QStringLiteral("5"));
    EXPECT_EQ(edit.text(), QStringLiteral("1000\r\n5"));
    // A lone CR, a lone LF and a CRLF pair each count as one break, so four lines come back, with
    // no empty line from the pair.
    edit.setText(QStringLiteral("a\rb\nc\r\nd"));
    EXPECT_EQ(edit.text(), QStringLiteral("a\r\nb\r\nc\r\nd"));
}

TEST(REditTest, ChangeFiresOnRealChangesOnly)
{
    TREdit edit;
    edit.setText(QStringLiteral("0"));
    // The spy is attached after the first setText, so the count starts from zero with "0" already
    // in the box.
    QSignalSpy changes(&edit, &TREdit::Change);
    edit.setText(QStringLiteral("0"));
    EXPECT_EQ(changes.size(), 0);
    edit.setText(QStringLiteral("17"));
    EXPECT_EQ(changes.size(), 1);
    edit.setText(QString());
    EXPECT_EQ(changes.size(), 2);
    // Typing counts too, one change per key.
    edit.show();
    edit.setFocus();
    QTest::keyClicks(&edit, QStringLiteral("12"));
    EXPECT_EQ(changes.size(), 4);
    EXPECT_EQ(edit.text(), QStringLiteral("12"));
}

TEST(REditTest, TabMovesTheFocusOn)
{
    QWidget window;
    auto* edit = new TREdit(&window);
    // Created after the first box, so it follows it in Qt's default tab order.
    auto* next = new TREdit(&window);
    next->move(0, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // hasFocus is true only in the active window.
    window.activateWindow();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(edit->text(), QString());
    EXPECT_TRUE(next->hasFocus());
}

// ---- clickable labels --------------------------------------------------------

TEST(TLabelTest, EventOrderOfClicksReleasesAndThePopup)
{
    QWidget window;
    window.resize(200, 100);
    auto* label = new TLabel(&window);
    label->setGeometry(10, 10, 40, 20);
    QMenu menu;
    label->setPopupMenu(&menu);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QStringList log;
    QObject::connect(label, &TLabel::Click, [&log] { log << QStringLiteral("click"); });
    QObject::connect(label, &TLabel::MouseUp, [&log, &menu](Qt::MouseButton b, QPoint) {
        // The menu's visibility is noted at the release itself, so "up:2:-" followed by "menu"
        // proves that MouseUp handlers run before the popup opens.
        log << QStringLiteral("up:%1:%2").arg(int(b)).arg(menu.isVisible() ? "menu" : "-");
    });
    QObject::connect(&menu, &QMenu::aboutToShow, [&log] { log << QStringLiteral("menu"); });

    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, {5, 5});
    EXPECT_EQ(log, (QStringList{"click", "up:1:-"}));
    log.clear();
    QTest::mouseClick(label, Qt::RightButton, Qt::NoModifier, {5, 5});
    EXPECT_EQ(log, (QStringList{"up:2:-", "menu"}));
    // Closes the popup so that the middle click starts with no menu showing and its entry can read
    // "-".
    menu.hide();
    log.clear();
    QTest::mouseClick(label, Qt::MiddleButton, Qt::NoModifier, {5, 5});
    EXPECT_EQ(log, (QStringList{"up:4:-"}));
    log.clear();
    // A left press released outside: no click, but the release still counts.
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, {5, 5});
    // (120, 60) is beyond the 40 by 20 label but, at (130, 70), still inside the window.
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, {120, 60});
    EXPECT_EQ(log, (QStringList{"up:1:-"}));
    log.clear();
    // A right press released outside reaches the label no more.
    QTest::mousePress(label, Qt::RightButton, Qt::NoModifier, {5, 5});
    QTest::mouseRelease(label, Qt::RightButton, Qt::NoModifier, {120, 60});
    EXPECT_TRUE(log.isEmpty());
}

} // namespace
