// The table on a screen of device pixel ratio 2: the layout keeps its
// logical pixels while the ovals and the pictures are drawn at device
// resolution. These tests need the whole run at that ratio (ctest runs
// them with QT_SCALE_FACTOR=2) and skip themselves otherwise.
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>


#include "app/About.h"
#include "ui/Pictures.h"
#include "controls/ComOvalButton.h"
#include "pixel_support.h"
#include "support/FormFixture.h"

namespace {

using pixel_support::difference;
using pixel_support::meanDifference;
using pixel_support::unevenBlocks;

class HiDpiTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        if (form->devicePixelRatioF() != 2.0)
            GTEST_SKIP() << "needs a device pixel ratio of 2 (QT_SCALE_FACTOR=2)";
    }
};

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
    TAboutBox* box = ui->AboutBox;
    box->showInFront();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    QLabel* icon = box->icon;
    const QImage shown = icon->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(120, 116));

    const QImage source = ui::picture(ui::Picture::About).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage direct = source.scaled(120, 116, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage doubled = source.scaled(60, 58, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .scaled(120, 116, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double fromFull = meanDifference(shown, direct);
    EXPECT_LT(fromFull, 6.0);
    EXPECT_LT(fromFull, meanDifference(shown, doubled));
}

const QColor kFieldGreen(0, 128, 0);

bool near(QRgb got, const QColor& want, int tolerance)
{
    return difference(got, want.rgb()) <= tolerance;
}

// Device pixels across a one-pixel white line of the layout at logical
// `at` (a column if vertical, else a row), `along` the line: two pixels of
// field on either side, the line itself exactly the two device pixels of
// its logical pixel. A picture doubled from 1× smears the line over four
// or more pale pixels.
::testing::AssertionResult sharpLine(const QImage& img, bool vertical, int at, int along)
{
    constexpr int kTolerance = 30; // JPEG noise, summed over the channels
    const int first = 2 * at - 2;
    QString seen;
    bool sharp = true;
    for (int i = 0; i < 6; ++i) {
        const int across = first + i;
        const QRgb px = vertical ? img.pixel(across, 2 * along) : img.pixel(2 * along, across);
        const bool onLine = i == 2 || i == 3;
        sharp &= near(px, onLine ? QColor(Qt::white) : kFieldGreen, kTolerance);
        seen += QColor(px).name() + QLatin1Char(' ');
    }
    if (sharp)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << (vertical ? "column " : "row ") << at << " at " << along << ": device pixels "
        << qPrintable(seen) << "(want green, green, white, white, green, green)";
}

TEST_F(HiDpiTest, LayoutLinesAreOneLogicalPixelAtDeviceSharpness)
{
    auto* layout = w<QLabel>(QStringLiteral("Image1"));
    ASSERT_TRUE(layout->isVisible());
    EXPECT_EQ(layout->size(), QSize(727, 388));
    const QImage img = layout->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(img.size(), QSize(1454, 776));

    // Picture coordinates: the number grid's columns and rows, the dozen
    // and even-money dividers below it.
    for (int k = 0; k <= 13; ++k)
        for (int y : {50, 200})
            EXPECT_TRUE(sharpLine(img, true, 68 + 50 * k, y));
    for (int y : {9, 88, 167, 246, 311, 375})
        EXPECT_TRUE(sharpLine(img, false, y, 293));
    for (int x : {268, 468})
        EXPECT_TRUE(sharpLine(img, true, x, 280));
    for (int x : {168, 368, 568})
        EXPECT_TRUE(sharpLine(img, true, x, 345));
}

// Every picture label, shown, draws its picture pixel for pixel at its
// logical size: the wheels and the overview as much as the layout.
TEST_F(HiDpiTest, PictureLabelsShowTheirPictureOneToOne)
{
    const struct {
        const char* label;
        ui::Picture picture;
    } cases[] = {
        {"Image1", ui::Picture::LayoutAmerican},   {"Image2", ui::Picture::LayoutEuropean},
        {"Image3", ui::Picture::Wheel0},           {"Image4", ui::Picture::Wheel1},
        {"Image5", ui::Picture::Wheel2},           {"Image6", ui::Picture::Wheel3},
        {"Image7", ui::Picture::OverviewAmerican}, {"Image8", ui::Picture::OverviewEuropean},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto* label = w<QLabel>(QLatin1String(c.label));
        ASSERT_TRUE(label);
        const QSize logical = label->size();
        // Hidden ones (the European pictures, the spinning wheels, the
        // overview panel) load their picture when first shown.
        for (QWidget* v = label; v && v != form.get(); v = v->parentWidget())
            v->show();
        ASSERT_TRUE(label->isVisible());
        EXPECT_EQ(label->size(), logical);
        EXPECT_EQ(label->pixmap().devicePixelRatio(), 2.0);
        EXPECT_EQ(label->pixmap().size(), logical * 2);

        const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = ui::picture(c.picture).toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), logical * 2);
        ASSERT_EQ(drawn.size(), logical * 2);
        EXPECT_EQ(meanDifference(shown, drawn), 0.0);
    }
}

} // namespace
