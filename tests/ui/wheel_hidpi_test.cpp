// The wheel on a screen of device pixel ratio 2: drawn at device
// resolution, not at 1x and enlarged. Like the table's HiDPI tests, these
// need the whole run at that ratio (ctest runs HiDpi* with
// QT_SCALE_FACTOR=2) and skip themselves otherwise.
#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "pixel_support.h"
#include "wheel/WheelPainter.h"
#include "wheel/WheelView.h"

namespace {

using pixel_support::meanDifference;
using pixel_support::unevenBlocks;

class HiDpiWheelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view = std::make_unique<wheel::WheelView>();
        view->resize(300, 300);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        if (view->devicePixelRatioF() != 2.0)
            GTEST_SKIP() << "needs a device pixel ratio of 2 (QT_SCALE_FACTOR=2)";
    }

    // The wheel as the painter draws it straight onto an image of `ratio`.
    QImage drawnAt(qreal ratio) const
    {
        QImage img(view->size() * ratio, QImage::Format_RGB32);
        img.setDevicePixelRatio(ratio);
        QPainter p(&img);
        wheel::WheelPainter painter;
        painter.paint(p, QRectF(view->rect()), view->geometry(), view->pose(), view->marked());
        p.end();
        img.setDevicePixelRatio(1.0);
        return img;
    }

    std::unique_ptr<wheel::WheelView> view;
};

TEST_F(HiDpiWheelTest, TheWheelIsDrawnAtDeviceResolution)
{
    for (rules::Wheel kind : {rules::Wheel::American, rules::Wheel::European}) {
        view->setWheel(kind);
        view->showPocket(QStringLiteral("17"));
        const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), QSize(600, 600));

        EXPECT_GT(unevenBlocks(shown), 2000) << "the wheel looks like a doubled 1x picture";
        const QImage crisp = drawnAt(2.0);
        EXPECT_LT(meanDifference(shown, crisp), 0.5);
        // The reference tells a doubled 1x wheel apart: its numbers, frets
        // and rims are smeared.
        const QImage doubled = drawnAt(1.0).scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_GT(meanDifference(doubled, crisp), 4.0);
    }
}

} // namespace
