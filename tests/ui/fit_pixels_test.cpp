// The fitted table drawn at the size it is seen: text drawn with the
// larger font, not a small drawing stretched; frame lines one device pixel
// wide; pictures with as many pixels as they cover. At 3840 × 2160 here,
// and at a device pixel ratio of 2 in the HiDpi run (QT_SCALE_FACTOR=2).
// Also what a room reads from the sofa at 1920 × 1080, and the wheel
// window full screen.

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>

#include <cmath>

#include "pixel_support.h"
#include "support/FormFixture.h"
#include "table/SpotNames.h"
#include "ui/Fit.h"
#include "ui/SideWindow.h"
#include "wheel/WheelView.h"
#include "wheel/WheelWindow.h"

namespace {

using pixel_support::meanDifference;

class FittedTable : public FormTest {
protected:
    void fitClient(QSize size)
    {
        form->findChild<QAction*>(QStringLiteral("Act_FitWindow"))->trigger();
        QWidget* client = form->centralWidget();
        form->resize(size + (form->size() - client->size()));
        QCoreApplication::processEvents();
        ASSERT_EQ(client->size(), size);
    }

    // A caption as a label draws it, straight at the device resolution.
    static QImage captionAt(const QLabel* l, qreal ratio)
    {
        QImage img(l->size() * ratio, QImage::Format_RGB32);
        img.setDevicePixelRatio(ratio);
        img.fill(l->palette().color(QPalette::Window));
        QPainter p(&img);
        p.setFont(l->font());
        p.setPen(l->palette().color(QPalette::WindowText));
        p.drawText(QRect(QPoint(), l->size()), int(l->alignment()), l->text());
        p.end();
        img.setDevicePixelRatio(1.0);
        return img;
    }

    // The same caption drawn at the described size and blown up.
    static QImage stretchedCaption(const QLabel* l, qreal ratio, double scale)
    {
        QFont small = l->font();
        small.setPixelSize(int(std::lround(l->font().pixelSize() / scale)));
        const QSize size(int(std::lround(l->width() / scale)), int(std::lround(l->height() / scale)));
        QImage img(size, QImage::Format_RGB32);
        img.fill(l->palette().color(QPalette::Window));
        QPainter p(&img);
        p.setFont(small);
        p.setPen(l->palette().color(QPalette::WindowText));
        p.drawText(QRect(QPoint(), size), int(l->alignment()), l->text());
        p.end();
        return img.scaled(l->size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    void expectCrisp(double scale)
    {
        const qreal ratio = form->devicePixelRatioF();
        // Text: the cell's number as the larger font draws it.
        for (const char* name : {"LL17", "LL36", "LL00"}) {
            SCOPED_TRACE(name);
            auto* l = w<QLabel>(QLatin1String(name));
            const QImage shown = l->grab().toImage().convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(shown.size(), l->size() * ratio);
            const double crisp = meanDifference(shown, captionAt(l, ratio));
            const double stretched = meanDifference(shown, stretchedCaption(l, ratio, scale));
            EXPECT_LT(crisp, 3.0);
            EXPECT_GT(stretched, 2 * crisp + 3.0);
        }
        // Lines: a sunken panel's edge is one device pixel of shadow, then
        // the panel's face.
        for (const char* name : {"PLBord", "PL_Member"}) {
            SCOPED_TRACE(name);
            QWidget* panel = w(QLatin1String(name));
            const QImage img = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const int y = img.height() / 2;
            const int lineDevicePixels = int(std::lround(ratio));  // a 1-pixel line at the screen's ratio
            const QRgb edge = img.pixel(0, y);
            const QRgb inside = img.pixel(lineDevicePixels, y);
            EXPECT_GT(pixel_support::difference(edge, inside), 60);
            EXPECT_EQ(img.pixel(lineDevicePixels - 1, y), edge);
        }
        // Pictures: as many device pixels as the place they cover.
        for (const char* name : {"Image1", "Image3", "Image7"}) {
            SCOPED_TRACE(name);
            auto* l = w<QLabel>(QLatin1String(name));
            if (!l->isVisible())
                l->parentWidget()->show(), l->show();
            const QPixmap p = l->pixmap();
            ASSERT_FALSE(p.isNull());
            EXPECT_EQ(p.size(), l->size() * ratio);
            EXPECT_EQ(p.deviceIndependentSize().toSize(), l->size());
        }
    }
};

TEST_F(FittedTable, At3840By2160EveryPartIsDrawnAtItsSize)
{
    if (form->devicePixelRatioF() != 1.0)
        GTEST_SKIP() << "the 1:1 run";
    fitClient({3840, 2137});
    expectCrisp(2137.0 / 548);
}

using HiDpiFittedTable = FittedTable;

TEST_F(HiDpiFittedTable, AtRatio2EveryPartIsDrawnAtItsSize)
{
    if (form->devicePixelRatioF() != 2.0)
        GTEST_SKIP() << "needs a device pixel ratio of 2 (QT_SCALE_FACTOR=2)";
    fitClient({1454, 1096});
    expectCrisp(2.0);
}

TEST_F(FittedTable, At1920By1080TheResultAndTheCountsReadFromAcrossTheRoom)
{
    // Full screen on a 1080 screen: the client under the menu bar.
    auto* number = w<QPlainTextEdit>(QStringLiteral("REdit1"));
    auto* counter = w<QLabel>(table::spotNames(rules::spotByCode("S1_17")->index).counter);
    const int numberPixels = number->font().pixelSize();
    const int counterPixels = counter->font().pixelSize();
    const int numberInk = QFontMetrics(number->font()).tightBoundingRect(QStringLiteral("36")).height();
    const int counterInk = QFontMetrics(counter->font()).tightBoundingRect(QStringLiteral("10")).height();
    fitClient(QSize(1920, 1080 - (form->height() - form->centralWidget()->height())));

    EXPECT_GE(w(QStringLiteral("BannerResult"))->height(), 80);
    EXPECT_GE(number->font().pixelSize(), 2 * numberPixels);
    EXPECT_GE(counter->font().pixelSize(), 2 * counterPixels);
    EXPECT_GE(QFontMetrics(number->font()).tightBoundingRect(QStringLiteral("36")).height(), 2 * numberInk);
    EXPECT_GE(QFontMetrics(counter->font()).tightBoundingRect(QStringLiteral("10")).height(), 2 * counterInk);
}

TEST_F(FittedTable, TheWheelWindowGoesFullScreenWithF11AndComesBack)
{
    form->findChild<QAction*>(QStringLiteral("Act_Wheel"))->trigger();
    auto* window = ui::findSideWindow<wheel::WheelWindow>(form.get());
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QRect normal = window->geometry();
    QApplication::setActiveWindow(window);

    QTest::keyClick(window, Qt::Key_F11);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_EQ(window->geometry(), window->screen()->geometry());
    EXPECT_EQ(window->view()->size(), window->size());
    // The table's own switch stays as it was.
    EXPECT_FALSE(form->isFullScreen());

    QTest::keyClick(window, Qt::Key_F11);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_EQ(window->geometry(), normal);
}

// The seats window full screen: its text and marks grow as the table's do,
// and the code is drawn large, sharp and with its quiet zone, to be scanned
// from across a room.
TEST_F(FittedTable, TheSeatsWindowGoesFullScreenWithF11ScaledAndComesBack)
{
    form->setSeatsPort(0);
    form->findChild<QAction*>(QStringLiteral("Act_PhoneSeats"))->trigger();
    auto* window = form->findChild<QWidget*>(QStringLiteral("frmSeats"));
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* room = window->findChild<QLabel*>(QStringLiteral("seatsRoom"));
    auto* swatch = window->findChild<QLabel*>(QStringLiteral("seatColour0"));
    auto* code = window->findChild<QWidget*>(QStringLiteral("seatsQr"));
    ASSERT_TRUE(room && swatch && code);
    const QRect normal = window->geometry();
    const double roomPoints = room->font().pointSizeF();
    const QSize swatchSize = swatch->size();
    QApplication::setActiveWindow(window);

    QTest::keyClick(window, Qt::Key_F11);
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->isFullScreen());
    EXPECT_EQ(window->geometry(), window->screen()->geometry());
    const QSize screen = window->size();
    const double s = std::min(screen.width() / 560.0, screen.height() / 720.0);
    EXPECT_NEAR(room->font().pointSizeF(), roomPoints * s, 0.5);
    EXPECT_NEAR(swatch->width(), swatchSize.width() * s, 1.0);
    EXPECT_FALSE(form->isFullScreen());

    QTest::keyClick(window, Qt::Key_F11);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_EQ(window->geometry(), normal);
    EXPECT_EQ(room->font().pointSizeF(), roomPoints);
    EXPECT_EQ(swatch->size(), swatchSize);

    // On a 1920 × 1080 screen, whatever the screen this test runs on.
    auto* area = window->findChild<ui::ScaledArea*>();
    ASSERT_TRUE(area);
    area->setFitting(true);
    window->resize(1920, 1080);
    QCoreApplication::processEvents();
    const QImage img = code->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            ASSERT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255)) << "a blurred module at " << x << "," << y;
            if (p == qRgb(0, 0, 0))
                ink |= QRect(x, y, 1, 1);
        }
    EXPECT_GE(ink.width(), 300);
    EXPECT_EQ(ink.width(), ink.height());
    // The top-left finder pattern is seven modules wide: from it, the size
    // of a module, and the quiet zone of four all round.
    int finder = 0;
    while (img.pixel(ink.left() + finder, ink.top()) == qRgb(0, 0, 0))
        ++finder;
    ASSERT_EQ(finder % 7, 0);
    const int module = finder / 7;
    EXPECT_GE(module, 4);
    EXPECT_GE(ink.left(), 4 * module);
    EXPECT_GE(ink.top(), 4 * module);
    EXPECT_GE(img.width() - 1 - ink.right(), 4 * module);
    EXPECT_GE(img.height() - 1 - ink.bottom(), 4 * module);
    area->setFitting(false);
}

} // namespace
