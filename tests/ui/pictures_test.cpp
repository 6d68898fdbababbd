// The pictures as the game loads them: every resource decodes through
// libjpeg to its size, damaged data gives a null image, and the drawings line
// up with the controls laid over them.
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "ui/Pictures.h"

namespace {

using ui::Picture;

QImage image(Picture p)
{
    return ui::picture(p).toImage();
}

QByteArray resource(const char* name)
{
    QFile file(QStringLiteral(":/pictures/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

::testing::AssertionResult near(const QImage& img, int x, int y, QColor want, int tolerance = 24)
{
    const QColor got = img.pixelColor(x, y);
    if (std::abs(got.red() - want.red()) <= tolerance
        && std::abs(got.green() - want.green()) <= tolerance
        && std::abs(got.blue() - want.blue()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << "pixel (" << x << ", " << y << ") is " << qPrintable(got.name()) << ", expected about "
        << qPrintable(want.name());
}

// Pixels of two same-sized pictures that differ clearly, inside x0 <= x < x1.
int differingPixels(const QImage& a, const QImage& b, int x0, int x1, int tolerance = 3)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = x0; x < x1; ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) > tolerance || std::abs(p.green() - q.green()) > tolerance
                || std::abs(p.blue() - q.blue()) > tolerance)
                ++count;
        }
    return count;
}

// Mean difference per pixel, summed over the channels, of two images of one size.
double meanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (static_cast<double>(a.width()) * a.height());
}

const QColor kGreen(0, 128, 0);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
const QColor kButtonFace(240, 240, 240);

bool isRedNumber(int n)
{
    static const std::set<int> red = {1, 3, 5, 7, 9, 12, 14, 16, 18,
                                      19, 21, 23, 25, 27, 30, 32, 34, 36};
    return red.count(n) != 0;
}

// ------------------------------------------------------------------ decoding

struct SizeCase {
    Picture picture;
    const char* name;
    int width;
    int height;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.name;
}

class PictureSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PictureSize, DecodesToItsSize)
{
    const QPixmap pixmap = ui::picture(GetParam().picture);
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_EQ(pixmap.width(), GetParam().width);
    EXPECT_EQ(pixmap.height(), GetParam().height);
    // At a ratio of 1 the picture is the one drawn at its own size.
    EXPECT_EQ(pixmap.devicePixelRatio(), 1.0);
}

// The copies drawn at twice the size for screens of ratio 2 hold the same
// drawing: halved, each is close to its picture and clearly apart from a
// neighbour's (which would show that a file carries the wrong name).
TEST_P(PictureSize, HasADoubleSizeCopyOfTheSameDrawing)
{
    const SizeCase& c = GetParam();
    const QString path = ui::picturePath(c.picture, true);
    if (c.picture == Picture::About) {
        // Shown scaled down, it needs no copy.
        EXPECT_EQ(path, ui::picturePath(c.picture, false));
        return;
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    const QImage twice = ui::decodeJpeg(file.readAll());
    ASSERT_FALSE(twice.isNull());
    ASSERT_EQ(twice.size(), QSize(2 * c.width, 2 * c.height));

    const QImage halved = twice.scaled(c.width, c.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    const double own = meanDifference(halved, image(c.picture).convertToFormat(QImage::Format_RGB32));
    // Antialiased edges, text and JPEG noise differ between the two sizes.
    EXPECT_LT(own, 20.0);
    for (int i = 0; i < static_cast<int>(Picture::About); ++i) {
        const QImage other = image(static_cast<Picture>(i)).convertToFormat(QImage::Format_RGB32);
        if (static_cast<Picture>(i) == c.picture || other.size() != halved.size())
            continue;
        EXPECT_LT(own, 0.8 * meanDifference(halved, other)) << "looks like picture " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureSize,
    ::testing::Values(SizeCase{Picture::LayoutAmerican, "LayoutAmerican", 727, 388},
                      SizeCase{Picture::LayoutEuropean, "LayoutEuropean", 727, 388},
                      SizeCase{Picture::Wheel0, "Wheel0", 120, 120},
                      SizeCase{Picture::Wheel1, "Wheel1", 120, 120},
                      SizeCase{Picture::Wheel2, "Wheel2", 120, 120},
                      SizeCase{Picture::Wheel3, "Wheel3", 120, 120},
                      SizeCase{Picture::WheelEuropean0, "WheelEuropean0", 120, 120},
                      SizeCase{Picture::WheelEuropean1, "WheelEuropean1", 120, 120},
                      SizeCase{Picture::WheelEuropean2, "WheelEuropean2", 120, 120},
                      SizeCase{Picture::WheelEuropean3, "WheelEuropean3", 120, 120},
                      SizeCase{Picture::OverviewAmerican, "OverviewAmerican", 361, 157},
                      SizeCase{Picture::OverviewEuropean, "OverviewEuropean", 361, 157},
                      SizeCase{Picture::About, "About", 140, 140}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST(DecodeJpeg, DecodesAResourceToRgb)
{
    const QImage decoded = ui::decodeJpeg(resource("wheel_0.jpg"));
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.size(), QSize(120, 120));
    EXPECT_TRUE(near(decoded, 0, 0, kButtonFace, 4));
}

TEST(DecodeJpeg, DamagedDataGivesANullImage)
{
    const QByteArray whole = resource("layout_american.jpg");
    ASSERT_GT(whole.size(), 1000);
    QByteArray notJpeg = resource("icon_32.png");
    ASSERT_FALSE(notJpeg.isEmpty());
    QByteArray badHeader = whole;
    badHeader[3] = '\x00'; // the first marker after SOI is no marker any more
    QByteArray noWidth = whole;
    const qsizetype frame = whole.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(frame, 0);
    noWidth[frame + 7] = '\x00'; // the frame header's width
    noWidth[frame + 8] = '\x00';

    const struct {
        const char* what;
        QByteArray data;
    } cases[] = {
        {"empty", QByteArray()},
        {"start of image only", whole.left(2)},
        {"header without image data", whole.left(600)},
        {"cut off in the middle", whole.left(whole.size() / 2)},
        {"cut off before the end marker", whole.left(whole.size() - 2)},
        {"a PNG file", notJpeg},
        {"text", QByteArray("this is not a picture")},
        {"damaged header", badHeader},
        {"zero width", noWidth},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(ui::decodeJpeg(c.data).isNull()) << c.what;

    // A failure leaves the decoder usable for the next picture.
    EXPECT_FALSE(ui::decodeJpeg(whole).isNull());
}

TEST(Picture, IsDecodedOnceAndSharedAfterwards)
{
    const QPixmap first = ui::picture(Picture::LayoutAmerican);
    const QPixmap second = ui::picture(Picture::LayoutAmerican);
    EXPECT_EQ(first.toImage(), second.toImage());
}

// ------------------------------------------------------------------ layout

// Picture coordinates: the layout is shown 3 pixels higher than the panel.
TEST(LayoutPicture, LinesOfTheGridLieWhereTheCellsExpectThem)
{
    for (Picture p : {Picture::LayoutAmerican, Picture::LayoutEuropean}) {
        const QImage img = image(p);
        SCOPED_TRACE(p == Picture::LayoutAmerican ? "American" : "European");
        // Vertical grid lines at 68 + 50k, the field between them green.
        for (int k = 0; k <= 13; ++k) {
            EXPECT_TRUE(near(img, 68 + 50 * k, 100, kWhite, 40)) << "line " << k;
            if (k < 13) {
                EXPECT_TRUE(near(img, 68 + 50 * k + 25, 50, kGreen)) << "column " << k;
            }
        }
        EXPECT_TRUE(near(img, 93, 50, kGreen));
        // Row lines, and the cells between them green.
        for (int y : {9, 88, 167, 246})
            EXPECT_TRUE(near(img, 300, y, kWhite, 40)) << "row line " << y;
        for (int y : {48, 127, 206})
            EXPECT_TRUE(near(img, 300, y, kGreen)) << "row at " << y;
        // Dozens divided at 268 and 468, even-money bets every 100 pixels.
        for (int x : {68, 268, 468, 668})
            EXPECT_TRUE(near(img, x, 280, kWhite, 40)) << "dozen line " << x;
        for (int x : {168, 368, 568})
            EXPECT_TRUE(near(img, x, 280, kGreen)) << "no dozen line at " << x;
        for (int x : {68, 168, 268, 368, 468, 568, 668})
            EXPECT_TRUE(near(img, x, 345, kWhite, 40)) << "even-money line " << x;
        EXPECT_TRUE(near(img, 400, 311, kWhite, 40));
        EXPECT_TRUE(near(img, 400, 375, kWhite, 40));
        // Under the column boxes and past the even-money row: no lines.
        EXPECT_TRUE(near(img, 718, 280, kGreen));
        EXPECT_TRUE(near(img, 400, 382, kGreen));
        // Corners outside everything.
        EXPECT_TRUE(near(img, 2, 2, kGreen));
        EXPECT_TRUE(near(img, 724, 385, kGreen));
    }
}

TEST(LayoutPicture, ZeroCellsFollowTheWheelKind)
{
    const QImage american = image(Picture::LayoutAmerican);
    const QImage european = image(Picture::LayoutEuropean);
    // 00 above 0, divided at y 127; the European zero is one undivided cell.
    EXPECT_TRUE(near(american, 50, 127, kWhite, 40));
    EXPECT_TRUE(near(european, 50, 127, kGreen));
    // Inside the cells, where the zero ovals lie, the field is plain green.
    for (const QImage& img : {american, european}) {
        EXPECT_TRUE(near(img, 43, 61, kGreen));
        EXPECT_TRUE(near(img, 42, 180, kGreen));
        EXPECT_TRUE(near(img, 44, 120, kGreen));
    }
    // Left of the points the pictures are empty.
    EXPECT_TRUE(near(american, 4, 70, kGreen));
    EXPECT_TRUE(near(american, 4, 190, kGreen));
    EXPECT_TRUE(near(european, 4, 125, kGreen));
}

TEST(LayoutPicture, EuropeanDiffersFromAmericanInTheZeroAreaOnly)
{
    const QImage american = image(Picture::LayoutAmerican);
    const QImage european = image(Picture::LayoutEuropean);
    ASSERT_EQ(american.size(), european.size());
    EXPECT_GT(differingPixels(american, european, 0, 68), 100);
    // JPEG works in 8-pixel blocks; from the block after the grid's left
    // line on, both pictures hold the same drawing.
    EXPECT_EQ(differingPixels(american, european, 72, american.width()), 0);
}

// ------------------------------------------------------------------ wheels

TEST(WheelPictures, SitOnTheButtonFaceAndDifferFromEachOther)
{
    const std::array<Picture, 9> wheels = {Picture::Wheel0,         Picture::Wheel1,         Picture::Wheel2,
                                           Picture::Wheel3,         Picture::WheelEuropean0, Picture::WheelEuropean1,
                                           Picture::WheelEuropean2, Picture::WheelEuropean3, Picture::About};
    std::array<QImage, 9> images;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        images[i] = image(wheels[i]);
        const int last = images[i].width() - 1;
        for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
            EXPECT_TRUE(near(images[i], x, y, kButtonFace, 4)) << "wheel " << i;
        // The wheel itself covers the middle and the edge midpoints.
        EXPECT_FALSE(near(images[i], last / 2, 2, kButtonFace, 30)) << "wheel " << i;
        EXPECT_FALSE(near(images[i], 2, last / 2, kButtonFace, 30)) << "wheel " << i;
    }
    // The frames of a spin differ from each other on either wheel.
    for (std::size_t kind : {0u, 4u})
        for (std::size_t i = kind; i < kind + 4; ++i)
            for (std::size_t j = i + 1; j < kind + 4; ++j)
                EXPECT_GT(differingPixels(images[i], images[j], 0, 120, 40), 500)
                    << "wheels " << i << " and " << j;
}

// Pixels of the coloured pocket ring of a 120-pixel wheel that are green.
int greenPocketPixels(const QImage& wheel)
{
    int count = 0;
    const QPointF centre(59.5, 59.5);
    for (int y = 0; y < wheel.height(); ++y)
        for (int x = 0; x < wheel.width(); ++x) {
            const double r = std::hypot(x - centre.x(), y - centre.y());
            if (r < 42 || r > 48)
                continue;
            const QColor c = wheel.pixelColor(x, y);
            count += c.green() > 80 && c.green() > 2 * c.red() && c.green() > c.blue() + 40;
        }
    return count;
}

TEST(WheelPictures, EachKindShowsItsZeros)
{
    // Two green pockets, 0 and 00, on every American frame; one on every
    // European frame, which is otherwise drawn alike.
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        ASSERT_EQ(ui::wheelPicture(frame, rules::Wheel::American), static_cast<Picture>(static_cast<int>(Picture::Wheel0) + frame));
        ASSERT_EQ(ui::wheelPicture(frame, rules::Wheel::European),
                  static_cast<Picture>(static_cast<int>(Picture::WheelEuropean0) + frame));
        const int american = greenPocketPixels(image(ui::wheelPicture(frame, rules::Wheel::American)));
        const int european = greenPocketPixels(image(ui::wheelPicture(frame, rules::Wheel::European)));
        EXPECT_GT(european, 25);
        EXPECT_GT(american, european * 3 / 2);
        EXPECT_LT(american, european * 5 / 2);
    }
    // At rest the zero stands at the top of both wheels; the European wheel
    // has no green pocket at the bottom, where the American one has 00.
    const QImage american = image(Picture::Wheel0);
    const QImage european = image(Picture::WheelEuropean0);
    for (const QImage& img : {american, european})
        EXPECT_GT(img.pixelColor(60, 13).green(), 2 * img.pixelColor(60, 13).red());
    EXPECT_GT(american.pixelColor(60, 106).green(), 2 * american.pixelColor(60, 106).red());
    EXPECT_LT(european.pixelColor(60, 106).green(), 100);
}

TEST(WheelPictures, RestPictureShowsTheGreyConeAndPockets)
{
    const QImage rest = image(Picture::Wheel0);
    // Between the turret's arms, halfway out: the cone.
    const QColor cone = rest.pixelColor(78, 42);
    EXPECT_LT(std::abs(cone.red() - cone.blue()), 20);
    EXPECT_LT(std::abs(cone.green() - cone.blue()), 20);
    EXPECT_GT(cone.red(), 100);
    // The pocket ring: green 0 at the top and 00 at the bottom of the wheel
    // at rest, red and black pockets elsewhere.
    EXPECT_GT(rest.pixelColor(60, 13).green(), 2 * rest.pixelColor(60, 13).red());
    EXPECT_GT(rest.pixelColor(60, 106).green(), 2 * rest.pixelColor(60, 106).red());
}

// ------------------------------------------------------------------ overview

// Counter labels on the overview are placed by their left edge and top; a
// one-digit counter is 6 pixels wide, so the spot lies about 3 pixels right
// of that edge and 6 below.
constexpr std::array<int, 12> kColumnLeft = {46, 70, 95, 120, 145, 170, 195, 219, 244, 268, 295, 319};
constexpr std::array<int, 3> kRowTop = {13, 46, 80}; // top, middle, bottom

// Whether a box of the picture holds some white text pixels.
bool hasWhite(const QImage& img, const QRect& box)
{
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (near(img, x, y, kWhite, 50))
                return true;
    return false;
}

// Each picture at its own size and at twice the size, as a ratio of 2 shows it.
std::vector<std::pair<QImage, int>> overviewsAtEverySize(Picture p)
{
    QFile file(ui::picturePath(p, true));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return {{image(p), 1}, {ui::decodeJpeg(file.readAll()), 2}};
}

TEST(OverviewPicture, EveryNumberCounterSitsOnAnOvalOfItsColourWithItsNumber)
{
    for (Picture p : {Picture::OverviewAmerican, Picture::OverviewEuropean}) {
        for (const auto& [img, k] : overviewsAtEverySize(p)) {
            SCOPED_TRACE(k);
            for (int n = 1; n <= 36; ++n) {
                const int column = (n - 1) / 3;
                const int row = 2 - (n - 1) % 3;
                const int x = kColumnLeft[column] + 3;
                const int y = kRowTop[row] + 6;
                // Above and below the digits, the oval in its colour.
                for (int dy : {-9, 9})
                    EXPECT_TRUE(near(img, k * x, k * (y + dy), isRedNumber(n) ? kRed : kBlack, 40)) << "number " << n;
                // On it, white digits where the counter sits.
                EXPECT_TRUE(hasWhite(img, QRect(k * (x - 4), k * (y - 3), k * 9, k * 7))) << "number " << n;
            }
        }
    }
}

TEST(OverviewPicture, ColumnCaptionsStandWholeBetweenFrameAndCounter)
{
    for (const auto& [img, k] : overviewsAtEverySize(Picture::OverviewAmerican)) {
        SCOPED_TRACE(k);
        // The frame's top line lies 2 pixels below each row line; the
        // counter (left 345) starts at its top.
        for (auto [rowLine, counterTop] : {std::pair{3, 13}, {36, 46}, {69, 80}}) {
            const int frame = rowLine + 2;
            EXPECT_TRUE(near(img, k * 346, k * frame, QColor(255, 255, 0), 60)) << "frame above row " << rowLine;
            // "2:1" in the strip: with a clear row under the frame, so no
            // stroke runs into it, and ending above the counter.
            EXPECT_TRUE(hasWhite(img, QRect(k * 338, k * (frame + 2), k * 18, k * (counterTop - frame - 2))))
                << "row " << rowLine;
            EXPECT_FALSE(hasWhite(img, QRect(k * 338, k * frame + k, k * 18, 1))) << "cut by the frame, row " << rowLine;
        }
    }
}

TEST(OverviewPicture, OutsideCaptionsStayInsideTheirBoxes)
{
    // Right of each counter, the caption; its last column stays clear of
    // the frame, so nothing runs over or is cut.
    const struct {
        const char* caption;
        int counterLeft, top, frameRight;
    } boxes[] = {
        {"1st12", 84, 111, 134}, {"2nd12", 184, 111, 233}, {"3rd12", 282, 111, 332},
        {"1-18", 50, 137, 84},   {"EVEN", 101, 137, 134},   {"ODD", 250, 137, 282},   {"19-36", 301, 137, 332},
    };
    for (const auto& [img, k] : overviewsAtEverySize(Picture::OverviewAmerican)) {
        for (const auto& b : boxes) {
            SCOPED_TRACE(std::string(b.caption) + " at ratio " + std::to_string(k));
            EXPECT_TRUE(near(img, k * b.frameRight, k * (b.top + 6), QColor(255, 255, 0), 60)) << "frame";
            EXPECT_TRUE(hasWhite(img, QRect(k * (b.counterLeft + 8), k * (b.top + 2), k * (b.frameRight - b.counterLeft - 9), k * 9)));
            EXPECT_FALSE(hasWhite(img, QRect(k * b.frameRight - 1, k * (b.top + 1), 1, k * 10))) << "runs into the frame";
        }
    }
}

TEST(OverviewPicture, ZeroOvalsFollowTheWheelKind)
{
    const QImage american = image(Picture::OverviewAmerican);
    const QImage european = image(Picture::OverviewEuropean);
    // Counter spots of 00 and 0 (American) and 0 (European), all at left 19.
    const int x = 19 + 3;
    const int y00 = 21 + 6, yA0 = 70 + 6, yE0 = 46 + 6;
    auto isOval = [](const QImage& img, int x, int y) {
        return !near(img, x, y, kGreen, 16);
    };
    EXPECT_TRUE(isOval(american, x, y00));
    EXPECT_TRUE(isOval(american, x, yA0));
    EXPECT_FALSE(isOval(american, x, yE0 + 8)); // between the two cells
    EXPECT_TRUE(isOval(european, x, yE0));
    EXPECT_FALSE(isOval(european, x, y00 - 6));
    EXPECT_FALSE(isOval(european, x, yA0 + 6));

    // Everything right of the zero column is the same picture.
    EXPECT_GT(differingPixels(american, european, 0, 32), 50);
    EXPECT_EQ(differingPixels(american, european, 40, american.width()), 0);
}

TEST(OverviewPicture, OutsideBoxesLieUnderTheirCounters)
{
    const QImage img = image(Picture::OverviewAmerican);
    // Each outside counter lies inside a yellow frame: walking left from
    // the counter's spot meets yellow before the next white line or border.
    const struct {
        const char* spot;
        int left, top;
    } counters[] = {
        {"2:1 bottom", 345, 80}, {"2:1 middle", 345, 46}, {"2:1 top", 345, 13},
        {"1st 12", 84, 111},     {"2nd 12", 184, 111},    {"3rd 12", 282, 111},
        {"1-18", 50, 137},       {"even", 101, 137},      {"red", 151, 137},
        {"black", 201, 137},     {"odd", 250, 137},       {"19-36", 301, 137},
    };
    const QColor yellow(255, 255, 0);
    for (const auto& c : counters) {
        const int y = c.top + 6;
        int x = c.left + 3;
        while (x > 0 && !near(img, x, y, yellow, 60) && !near(img, x, y, kWhite, 40))
            --x;
        EXPECT_TRUE(near(img, x, y, yellow, 60)) << c.spot;
        EXPECT_GT(c.left + 3 - x, 3) << c.spot << ": frame runs through the counter";
        // And below it, the frame closes the box.
        int yy = y;
        while (yy < img.height() - 1 && !near(img, c.left + 3, yy, yellow, 60))
            ++yy;
        EXPECT_LT(yy, img.height() - 1) << c.spot;
        EXPECT_GT(yy - y, 5) << c.spot;
    }
}

// ------------------------------------------------------------------ icon

TEST(AppIcon, HoldsEverySizeTransparentOutsideTheWheel)
{
    const QIcon icon = ui::appIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
        const QImage img = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(img.size(), QSize(size, size)) << size;
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << size;
        EXPECT_EQ(qAlpha(img.pixel(size - 1, size - 1)), 0) << size;
        EXPECT_EQ(qAlpha(img.pixel(size / 2, size / 2)), 255) << size;
    }
}

} // namespace
