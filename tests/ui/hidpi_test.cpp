// The table on a screen of device pixel ratio 2: the layout keeps its
// logical pixels while the ovals and the About picture are drawn at device
// resolution. These tests need the whole run at that ratio (ctest runs
// them with QT_SCALE_FACTOR=2) and skip themselves otherwise.
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/About.h"
#include "app/Pictures.h"
#include "controls/ComOvalButton.h"
#include "support/FormFixture.h"

namespace {

class HiDpiTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        if (form->devicePixelRatioF() != 2.0)
            GTEST_SKIP() << "needs a device pixel ratio of 2 (QT_SCALE_FACTOR=2)";
    }
};

int difference(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// 2 × 2 blocks of device pixels whose four pixels are not all alike. A
// picture drawn at 1× and doubled has none; one drawn at 2× has them all
// along its curved edges.
int unevenBlocks(const QImage& img)
{
    int count = 0;
    for (int y = 0; y + 1 < img.height(); y += 2)
        for (int x = 0; x + 1 < img.width(); x += 2) {
            const QRgb p = img.pixel(x, y);
            if (difference(p, img.pixel(x + 1, y)) > 6 || difference(p, img.pixel(x, y + 1)) > 6
                || difference(p, img.pixel(x + 1, y + 1)) > 6)
                ++count;
        }
    return count;
}

// Mean difference per pixel of two images of one size.
double meanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += difference(a.pixel(x, y), b.pixel(x, y));
    return sum / (a.width() * a.height());
}

// An oval as a ring and a fill ellipse, antialiased, at a device pixel ratio.
QImage ovalAt(QSize logical, qreal ratio, QRgb background, const QColor& ring, const QColor& fill, int inset)
{
    QImage img(logical * ratio, QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    img.fill(background);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(QRectF(QPointF(), logical));
    p.setBrush(fill);
    p.drawEllipse(QRectF(inset, inset, logical.width() - 2 * inset, logical.height() - 2 * inset));
    p.end();
    img.setDevicePixelRatio(1.0);
    return img;
}

TEST_F(HiDpiTest, TheLayoutKeepsItsLogicalPixels)
{
    EXPECT_EQ(w(QStringLiteral("PLBase"))->geometry(), QRect(1, 167, 724, 380));
    EXPECT_EQ(w(QStringLiteral("COB17"))->geometry(), QRect(328, 97, 34, 57));
    EXPECT_EQ(w(QStringLiteral("CobC17"))->geometry(), QRect(310, 113, 17, 24));
    const QPixmap shot = form->grab();
    EXPECT_EQ(shot.devicePixelRatio(), 2.0);
    EXPECT_EQ(shot.size(), form->size() * 2);
}

TEST_F(HiDpiTest, OvalEdgesAreAntialiasedAtDeviceResolution)
{
    for (const char* name : {"COB17", "CobC17", "CobS17D"}) {
        SCOPED_TRACE(name);
        auto* oval = w<TComOvalButton>(QLatin1String(name));
        // The oval alone: the number label in front of a cell is not its drawing.
        const QImage img = oval->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(img.size(), oval->size() * 2);

        EXPECT_GT(unevenBlocks(img), 20) << "the oval looks like a doubled 1× picture";

        // The ring and the fill drawn straight at device resolution on the
        // background of a corner, which no ellipse reaches. A 1× oval
        // scaled up, sharply or smoothly, differs from it by 9 or more on
        // average.
        const QRgb background = img.pixel(0, 0);
        const QImage crisp = ovalAt(oval->size(), 2.0, background, oval->LineColor(), oval->currentFill(),
                                    oval->LineWidth());
        EXPECT_LT(meanDifference(img, crisp), 3.0);
        const QImage doubled = ovalAt(oval->size(), 1.0, background, oval->LineColor(), oval->currentFill(),
                                      oval->LineWidth())
                                   .scaled(img.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_GT(meanDifference(doubled, crisp), 6.0) << "the reference cannot tell the two apart";
    }
}

TEST_F(HiDpiTest, TheAboutPictureIsScaledFromItsFullSize)
{
    TAboutBox* box = form->AboutBox;
    box->showInFront();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    QLabel* icon = box->ProgramIcon;
    const QImage shown = icon->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(120, 116));

    const QImage source = app::picture(app::Picture::About).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage direct = source.scaled(120, 116, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage doubled = source.scaled(60, 58, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .scaled(120, 116, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double fromFull = meanDifference(shown, direct);
    EXPECT_LT(fromFull, 6.0);
    EXPECT_LT(fromFull, meanDifference(shown, doubled));
}

} // namespace
