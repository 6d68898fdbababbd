// Draws every picture the game shows and writes them below <dir>/pictures:
// the two layout backgrounds, the four wheel pictures of each wheel kind,
// the two overview miniatures and the About picture as JPEG, the program
// icon as PNG.
// The pictures the window shows at their own size are written a second time
// at twice the size ("name@2x.jpg") for screens of device pixel ratio 2: the
// same drawing, every length doubled, so a one-pixel line is two device
// pixels wide and still sharp.
//
//   orvalle-draw-pictures <dir>
//
// The JPEGs are written through libjpeg itself, so no Qt image plugin is
// needed here or in the game. The output is deterministic: running the
// program again over an unchanged source gives the same bytes.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <utility>

#include <jpeglib.h>

namespace {

constexpr double kPi = 3.14159265358979323846;

const QColor kFieldGreen(0, 128, 0);
const QColor kButtonFace(240, 240, 240);
const QColor kLayoutRed(255, 0, 0);
const QColor kOvalLine(0, 0, 100);
const QColor kSilver(192, 192, 192);
const QColor kYellow(255, 255, 0);

// ---------------------------------------------------------------- output

bool writeJpeg(const QImage& image, const QString& path, int quality = 92)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);

    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    // The default error handler prints the message and exits, which is the
    // right end for a build step.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);

    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);

    cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
    cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.optimize_coding = TRUE;
    // Full-resolution colour: the layouts are one-pixel white lines on green,
    // and halved chroma would smear them into pale green bands.
    for (int c = 0; c < cinfo.num_components; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }

    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);

    QFile file(path);
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(reinterpret_cast<const char*>(buffer), static_cast<qint64>(size))
            == static_cast<qint64>(size)
        && file.flush();
    std::free(buffer);
    if (!ok)
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
    return ok;
}

bool writePng(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// ---------------------------------------------------------------- helpers

// A picture of `logical` size drawn at `scale` device pixels per pixel: the
// painter works in logical pixels and the image holds the device pixels.
struct Canvas {
    QImage image;
    QPainter painter;

    Canvas(QSize logical, int scale, const QColor& background)
        : image(logical * scale, QImage::Format_RGB32)
    {
        image.fill(background);
        painter.begin(&image);
        painter.scale(scale, scale);
    }

    QImage take()
    {
        painter.end();
        return std::move(image);
    }
};

// Angles of the wheel are measured clockwise from twelve o'clock; Qt counts
// counter-clockwise from three o'clock.
double qtAngle(double clockwiseFromTop) { return 90.0 - clockwiseFromTop; }

QPointF polar(QPointF centre, double radius, double clockwiseFromTop)
{
    const double a = clockwiseFromTop * kPi / 180.0;
    return {centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a)};
}

QRectF circleRect(QPointF centre, double radius)
{
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

// The ring piece between radii r0 < r1 from angle a0 to a1 (a0 < a1).
QPainterPath ringSector(QPointF c, double r0, double r1, double a0, double a1)
{
    const QRectF outer = circleRect(c, r1);
    const QRectF inner = circleRect(c, r0);
    QPainterPath path;
    path.arcMoveTo(outer, qtAngle(a0));
    path.arcTo(outer, qtAngle(a0), -(a1 - a0));
    path.arcTo(inner, qtAngle(a1), a1 - a0);
    path.closeSubpath();
    return path;
}

QPainterPath ring(QPointF c, double r0, double r1)
{
    QPainterPath path;
    path.addEllipse(circleRect(c, r1));
    path.addEllipse(circleRect(c, r0));
    return path; // odd-even fill leaves the hole
}

// A straight one-pixel line through pixel centres, so it stays one crisp
// pixel wide with antialiasing on.
void pixelLine(QPainter& p, int x0, int y0, int x1, int y1)
{
    p.drawLine(QPointF(x0 + 0.5, y0 + 0.5), QPointF(x1 + 0.5, y1 + 0.5));
}

// ---------------------------------------------------------------- the wheel

// Pockets clockwise as they sit on each wheel, 0 at the top; -1 stands for 00.
constexpr std::array<int, 38> kAmericanOrder = {
    0, 28, 9, 26, 30, 11, 7, 20, 32, 17, 5, 22, 34, 15, 3, 24, 36, 13, 1,
    -1, 27, 10, 25, 29, 12, 8, 19, 31, 18, 6, 21, 33, 16, 4, 23, 35, 14, 2};
constexpr std::array<int, 37> kEuropeanOrder = {
    0, 32, 15, 19, 4, 21, 2, 25, 17, 34, 6, 27, 13, 36, 11, 30, 8, 23, 10,
    5, 24, 16, 33, 1, 20, 14, 31, 9, 22, 18, 29, 7, 28, 12, 35, 3, 26};

std::span<const int> wheelOrder(bool american)
{
    if (american)
        return kAmericanOrder;
    return kEuropeanOrder;
}

bool isRed(int n)
{
    switch (n) {
    case 1: case 3: case 5: case 7: case 9: case 12: case 14: case 16: case 18:
    case 19: case 21: case 23: case 25: case 27: case 30: case 32: case 34: case 36:
        return true;
    default:
        return false;
    }
}

QColor pocketColour(int n)
{
    if (n <= 0)
        return QColor(0, 135, 45);
    return isRed(n) ? QColor(205, 22, 28) : QColor(28, 28, 30);
}

struct Ball {
    double angle;   // clockwise from top, in the picture's frame
    double radius;  // as a fraction of the wheel's radius
    bool moving;    // leaves a faint trail behind it
};

// The wheel seen from above, filling `box` (a square), with its pockets in
// `order`. `turn` rotates the pocket ring and the turret clockwise.
void drawWheel(QPainter& p, const QRectF& box, std::span<const int> order, double turn, std::optional<Ball> ball)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c = box.center();
    const double R = box.width() / 2.0;
    const double step = 360.0 / order.size();

    // Tiny icons keep only what survives at a few pixels: rim, colours, cone.
    const bool tiny = R < 20;
    const double rimIn = (tiny ? 0.86 : 0.84) * R; // dark wooden rim with the ball track
    const double numberIn = 0.68 * R;   // coloured ring, the pocket colours
    const double pocketIn = (tiny ? 0.50 : 0.53) * R; // the pockets between the frets
    const double coneR = pocketIn;

    // Rim: dark wood, lighter towards its middle where the ball track runs.
    {
        QRadialGradient g(c, R);
        g.setColorAt(rimIn / R, QColor(32, 17, 8));
        g.setColorAt((rimIn / R + 1.0) / 2.0, QColor(96, 52, 24));
        g.setColorAt(0.97, QColor(52, 28, 13));
        g.setColorAt(1.0, QColor(30, 16, 8));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(ring(c, rimIn - 0.5, R));
        // The edge of the ball track.
        if (!tiny) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(150, 100, 55, 150), std::max(0.6, R / 90.0)));
            p.drawEllipse(circleRect(c, 0.93 * R));
        }
    }

    // The coloured number ring and the pockets inside it.
    for (std::size_t i = 0; i < order.size(); ++i) {
        const double mid = turn + static_cast<double>(i) * step;
        const double a0 = mid - step / 2.0;
        const double a1 = mid + step / 2.0;
        const QColor colour = pocketColour(order[i]);
        p.setPen(Qt::NoPen);
        // A hair of overlap keeps antialiased seams from showing the rim.
        p.setBrush(colour);
        p.drawPath(ringSector(c, tiny ? pocketIn : numberIn, rimIn, a0 - 0.15, a1 + 0.15));
        if (tiny)
            continue;
        QRadialGradient depth(c, numberIn);
        depth.setColorAt(pocketIn / numberIn, colour.darker(170));
        depth.setColorAt(0.85, colour.darker(125));
        depth.setColorAt(1.0, colour.darker(145));
        p.setBrush(depth);
        p.drawPath(ringSector(c, pocketIn, numberIn, a0 - 0.15, a1 + 0.15));
    }

    // Numbers only where they can be read.
    if (R >= 100) {
        QFont font(QStringLiteral("DejaVu Sans Condensed"));
        font.setBold(true);
        font.setPixelSize(static_cast<int>(std::lround(0.075 * R)));
        p.setFont(font);
        p.setPen(Qt::white);
        for (std::size_t i = 0; i < order.size(); ++i) {
            const double mid = turn + static_cast<double>(i) * step;
            const int n = order[i];
            const QString text = n < 0 ? QStringLiteral("00") : QString::number(n);
            p.save();
            p.translate(polar(c, (rimIn + numberIn) / 2.0, mid));
            p.rotate(mid);
            p.drawText(QRectF(-0.1 * R, -0.08 * R, 0.2 * R, 0.16 * R), Qt::AlignCenter, text);
            p.restore();
        }
    }

    // Silver frets between the pockets, and the rings that bound them.
    if (!tiny) {
        const QColor fret(200, 200, 205);
        p.setPen(QPen(fret, std::max(0.7, R / 70.0)));
        for (std::size_t i = 0; i < order.size(); ++i) {
            const double a = turn + (static_cast<double>(i) - 0.5) * step;
            p.drawLine(polar(c, pocketIn, a), polar(c, numberIn, a));
        }
        p.setPen(QPen(QColor(215, 190, 120), std::max(0.6, R / 110.0)));
        for (std::size_t i = 0; i < order.size(); ++i) {
            const double a = turn + (static_cast<double>(i) - 0.5) * step;
            p.drawLine(polar(c, numberIn, a), polar(c, rimIn, a));
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(fret, std::max(0.7, R / 80.0)));
        p.drawEllipse(circleRect(c, numberIn));
        p.setPen(QPen(QColor(20, 12, 6), std::max(0.8, R / 60.0)));
        p.drawEllipse(circleRect(c, rimIn));
    }

    // The grey cone, lit from the upper left.
    {
        QRadialGradient g(c, coneR, c + QPointF(-0.18 * R, -0.18 * R));
        g.setColorAt(0.0, QColor(236, 236, 238));
        g.setColorAt(0.55, QColor(176, 178, 182));
        g.setColorAt(1.0, QColor(112, 114, 120));
        p.setPen(QPen(QColor(70, 70, 76), std::max(0.7, R / 80.0)));
        p.setBrush(g);
        p.drawEllipse(circleRect(c, coneR));
        // Faint ridges that turn with the wheel.
        p.setPen(QPen(QColor(90, 92, 98, 90), std::max(0.5, R / 120.0)));
        for (int i = 0; i < 8 && !tiny; ++i) {
            const double a = turn + 22.5 + 45.0 * i;
            p.drawLine(polar(c, 0.17 * R, a), polar(c, 0.93 * coneR, a));
        }
    }

    // The turret: a cross with a knob at each end and one in the middle.
    {
        const QColor metal(224, 200, 130);
        const QColor edge(110, 86, 40);
        const double arm = 0.30 * R;
        p.setPen(QPen(edge, std::max(0.5, R / 110.0)));
        for (int i = 0; i < 4; ++i) {
            const double a = turn + 90.0 * i;
            const QPointF end = polar(c, arm, a);
            QPainterPath bar;
            const QPointF side = polar(QPointF(0, 0), 0.035 * R, a + 90.0);
            bar.moveTo(c + side);
            bar.lineTo(end + side * 0.6);
            bar.lineTo(end - side * 0.6);
            bar.lineTo(c - side);
            bar.closeSubpath();
            p.setBrush(metal);
            p.drawPath(bar);
            QRadialGradient knob(end, 0.06 * R, end + QPointF(-0.02 * R, -0.02 * R));
            knob.setColorAt(0.0, QColor(255, 245, 210));
            knob.setColorAt(1.0, QColor(170, 135, 60));
            p.setBrush(knob);
            p.drawEllipse(circleRect(end, 0.055 * R));
        }
        QRadialGradient hub(c, 0.11 * R, c + QPointF(-0.04 * R, -0.04 * R));
        hub.setColorAt(0.0, QColor(255, 248, 220));
        hub.setColorAt(1.0, QColor(175, 140, 62));
        p.setBrush(hub);
        p.drawEllipse(circleRect(c, 0.10 * R));
    }

    // A fine dark edge round the whole wheel.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 10, 5), std::max(0.8, R / 60.0)));
    p.drawEllipse(circleRect(c, R - std::max(0.4, R / 120.0)));

    if (ball) {
        const double br = std::max(1.6, 0.068 * R);
        const double radius = ball->radius * R;
        if (ball->moving) {
            // The ball runs anticlockwise, against the wheel: its trail lies
            // clockwise behind it.
            p.setPen(Qt::NoPen);
            for (int k = 3; k >= 1; --k) {
                p.setBrush(QColor(255, 255, 255, 100 - 25 * k));
                p.drawEllipse(circleRect(polar(c, radius, ball->angle + 4.5 * k), br * (1.0 - 0.1 * k)));
            }
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 90));
            p.drawEllipse(circleRect(polar(c, radius, ball->angle) + QPointF(0.25 * br, 0.35 * br), br));
        }
        const QPointF at = polar(c, radius, ball->angle);
        QRadialGradient g(at, br, at + QPointF(-0.35 * br, -0.35 * br));
        g.setColorAt(0.0, Qt::white);
        g.setColorAt(0.6, QColor(244, 244, 244));
        g.setColorAt(1.0, QColor(185, 185, 190));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(circleRect(at, br));
    }
    p.restore();
}

// The ball lying in a pocket at the lower right of a wheel that is not
// turned: the centre of the 15th pocket from the top.
Ball ballAtRest(std::span<const int> order)
{
    return {14 * 360.0 / order.size(), 0.605, false};
}

QImage wheelPicture(int size, std::span<const int> order, double turn, std::optional<Ball> ball, int scale = 1)
{
    Canvas canvas(QSize(size, size), scale, kButtonFace);
    drawWheel(canvas.painter, QRectF(0.5, 0.5, size - 1.0, size - 1.0), order, turn, ball);
    return canvas.take();
}

QImage iconPicture(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    drawWheel(p, QRectF(0, 0, size, size), kAmericanOrder, 0.0, ballAtRest(kAmericanOrder));
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// ---------------------------------------------------------------- layout

// The big betting layout: green field with one-pixel white lines. Cells,
// markers, boxes and digits are controls laid over it; only the lines they
// sit between are drawn here.
QImage layoutPicture(bool american, int scale = 1)
{
    Canvas canvas(QSize(727, 388), scale, kFieldGreen);
    QPainter& p = canvas.painter;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::white, 1.0));

    constexpr int left = 68;        // left edge of the number grid
    constexpr int cell = 50;        // width of a number column
    constexpr int gridRight = 718;  // the column boxes end here
    constexpr int numbersRight = 668;
    constexpr std::array<int, 4> rowLines = {9, 88, 167, 246};
    constexpr int dozenBottom = 311;
    constexpr int evenBottom = 375;

    for (int k = 0; k <= 13; ++k)
        pixelLine(p, left + cell * k, rowLines.front(), left + cell * k, rowLines.back());
    for (int y : rowLines)
        pixelLine(p, left, y, gridRight, y);

    // Dozens and even-money bets below the numbers.
    pixelLine(p, left, rowLines.back(), left, evenBottom);
    pixelLine(p, numbersRight, rowLines.back(), numbersRight, evenBottom);
    pixelLine(p, left, dozenBottom, numbersRight, dozenBottom);
    pixelLine(p, left, evenBottom, numbersRight, evenBottom);
    for (int x = left + 200; x < numbersRight; x += 200)
        pixelLine(p, x, rowLines.back(), x, dozenBottom);
    for (int x = left + 100; x < numbersRight; x += 100)
        pixelLine(p, x, dozenBottom, x, evenBottom);

    // The zero area: pointed cells left of the grid.
    constexpr double top = rowLines.front() + 0.5;
    constexpr double bottom = rowLines.back() + 0.5;
    constexpr double shoulder = 32.5;  // where the straight edges meet the slopes
    constexpr double gridEdge = left + 0.5;
    QPainterPath zero;
    zero.moveTo(gridEdge, top);
    zero.lineTo(shoulder, top);
    if (american) {
        constexpr double divide = 127.5;
        zero.lineTo(10.5, 70.5);
        zero.lineTo(shoulder, divide);
        zero.lineTo(10.5, 190.5);
        zero.lineTo(shoulder, bottom);
        zero.lineTo(gridEdge, bottom);
        zero.moveTo(shoulder, divide);
        zero.lineTo(gridEdge, divide);
    } else {
        zero.lineTo(10.5, 125.5);
        zero.lineTo(shoulder, bottom);
        zero.lineTo(gridEdge, bottom);
    }
    p.setBrush(Qt::NoBrush);
    p.drawPath(zero);
    return canvas.take();
}

// ---------------------------------------------------------------- overview

// Miniature of the layout on the bet overview panel. Its counters are
// labels whose one-character left edge and top are fixed; each spot here is
// drawn centred under such a label (6 pixels wide, about 13 high).
struct Overview {
    // Counter left edges of the line before each number column. The number
    // counters (left edges 46, 70, ... 319) fall inside the ovals drawn
    // between these lines.
    static constexpr std::array<int, 12> lineLeft = {31, 57, 83, 108, 133, 158,
                                                     183, 208, 232, 257, 281, 308};
    static constexpr double labelHalfWidth = 3.0;
    static constexpr double labelHalfHeight = 6.5;

    static double lineX(int k) { return lineLeft[k] + labelHalfWidth; }
    static double rowY(int counterTop) { return counterTop + labelHalfHeight; }

    // Grid lines (pixel rows and columns).
    static constexpr std::array<int, 4> rowLines = {3, 36, 69, 102};
    static constexpr int numbersRight = 334;
    static constexpr int boxesRight = 359;
    static constexpr int zeroPoint = 4;
};

void drawOval(QPainter& p, QPointF centre, double w, double h, const QColor& fill,
              const QColor& line)
{
    p.setPen(QPen(line, 1.0));
    p.setBrush(fill);
    p.drawEllipse(QRectF(centre.x() - w / 2.0, centre.y() - h / 2.0, w, h));
}

// A yellow-framed box, as the outside bets are on the big layout.
void drawBox(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(kYellow, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

QFont captionFont(int pixels, bool condensed = true)
{
    QFont font(condensed ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// White digits centred on an oval of the miniature, condensed so that two
// of them fit inside its 16 pixels. A counter shown on the spot covers them.
void ovalNumber(QPainter& p, QPointF centre, const QString& text)
{
    p.setFont(captionFont(text.size() > 1 ? 9 : 10));
    p.setPen(Qt::white);
    p.drawText(QRectF(centre.x() - 10, centre.y() - 8, 20, 16), Qt::AlignCenter | Qt::TextDontClip, text);
}

void drawDiamond(QPainter& p, QPointF c, double halfW, double halfH, const QColor& fill)
{
    QPainterPath d;
    d.moveTo(c.x(), c.y() - halfH);
    d.lineTo(c.x() + halfW, c.y());
    d.lineTo(c.x(), c.y() + halfH);
    d.lineTo(c.x() - halfW, c.y());
    d.closeSubpath();
    p.setPen(QPen(QColor(255, 255, 255, 140), 0.8));
    p.setBrush(fill);
    p.drawPath(d);
}

QImage overviewPicture(bool american, int scale = 1)
{
    using O = Overview;
    Canvas canvas(QSize(361, 157), scale, kFieldGreen);
    QPainter& p = canvas.painter;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    const int gridTop = O::rowLines.front();
    const int gridBottom = O::rowLines.back();
    const int zeroLine = static_cast<int>(O::lineX(0)); // between zero column and column 1
    const std::array<double, 3> rowCentre = {O::rowY(13), O::rowY(46), O::rowY(80)};
    // The counter columns are not evenly spaced; an oval centred between its
    // two lines keeps the grid even and still lies under its counter (at
    // most 2 pixels off).
    auto cellX = [](int k) {
        const double right = k < 11 ? O::lineX(k + 1) : O::numbersRight + 0.5;
        return (O::lineX(k) + right) / 2.0;
    };

    // Grid lines.
    p.setPen(QPen(Qt::white, 1.0));
    for (int k = 0; k < 12; ++k) {
        const int x = static_cast<int>(O::lineX(k));
        pixelLine(p, x, gridTop, x, gridBottom);
    }
    pixelLine(p, O::numbersRight, gridTop, O::numbersRight, gridBottom);
    pixelLine(p, O::boxesRight, gridTop, O::boxesRight, gridBottom);
    for (int y : O::rowLines)
        pixelLine(p, zeroLine, y, O::boxesRight, y);

    // Zero column: pointed like the big layout.
    {
        const double x0 = zeroLine + 0.5;
        const double shoulder = 14.5;
        const double tip = O::zeroPoint + 0.5;
        const double top = gridTop + 0.5;
        const double bottom = gridBottom + 0.5;
        QPainterPath zero;
        zero.moveTo(x0, top);
        zero.lineTo(shoulder, top);
        if (american) {
            const double divide = std::floor((top + bottom) / 2.0) + 0.5;
            zero.lineTo(tip, (top + divide) / 2.0);
            zero.lineTo(shoulder, divide);
            zero.lineTo(tip, (divide + bottom) / 2.0);
            zero.lineTo(shoulder, bottom);
            zero.lineTo(x0, bottom);
            zero.moveTo(shoulder, divide);
            zero.lineTo(x0, divide);
        } else {
            zero.lineTo(tip, (top + bottom) / 2.0);
            zero.lineTo(shoulder, bottom);
            zero.lineTo(x0, bottom);
        }
        p.setBrush(Qt::NoBrush);
        p.drawPath(zero);

        const double zx = 19 + O::labelHalfWidth;
        const QColor zeroFill(40, 170, 60);
        if (american) {
            drawOval(p, QPointF(zx, O::rowY(21)), 16, 26, zeroFill, kOvalLine);
            ovalNumber(p, QPointF(zx, O::rowY(21)), QStringLiteral("00"));
            drawOval(p, QPointF(zx, O::rowY(70)), 16, 26, zeroFill, kOvalLine);
            ovalNumber(p, QPointF(zx, O::rowY(70)), QStringLiteral("0"));
        } else {
            drawOval(p, QPointF(zx, O::rowY(46)), 16, 26, zeroFill, kOvalLine);
            ovalNumber(p, QPointF(zx, O::rowY(46)), QStringLiteral("0"));
        }
    }

    // Numbers: column k holds 3k+1 at the bottom and 3k+3 at the top.
    for (int k = 0; k < 12; ++k) {
        for (int row = 0; row < 3; ++row) {
            const int n = 3 * k + 3 - row;
            drawOval(p, QPointF(cellX(k), rowCentre[row]), 16, 26,
                     isRed(n) ? kLayoutRed : Qt::black, kOvalLine);
            ovalNumber(p, QPointF(cellX(k), rowCentre[row]), QString::number(n));
        }
    }

    // Grey dots where the split and corner bets sit: on each line level with
    // a number, in the middle of each column on the row lines, and at the
    // crossings.
    {
        p.setPen(QPen(QColor(90, 90, 90), 0.8));
        p.setBrush(kSilver);
        auto dot = [&](double x, double y) { p.drawEllipse(circleRect(QPointF(x, y), 2.2)); };
        const std::array<double, 2> between = {O::rowY(29), O::rowY(62)};
        for (int k = 0; k < 12; ++k) {
            for (double y : rowCentre)
                dot(O::lineX(k), y);
            for (double y : between) {
                dot(cellX(k), y);
                dot(O::lineX(k), y);
            }
        }
    }

    // Street and six-line bets: small white triangles under the bottom row,
    // one under each column and one under each line.
    {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        auto triangle = [&](double x) {
            const double top = gridBottom + 2.0;
            QPainterPath t;
            t.moveTo(x, top);
            t.lineTo(x + 3.2, top + 5.0);
            t.lineTo(x - 3.2, top + 5.0);
            t.closeSubpath();
            p.drawPath(t);
        };
        for (int k = 0; k < 12; ++k) {
            triangle(cellX(k) + 1.0);
            triangle(O::lineX(k) + 1.0);
        }
    }

    const QColor captionColour(255, 255, 255);

    // Column bets: "2:1" in the strip between the frame and the counter.
    {
        const int boxLeft = O::numbersRight + 2;
        const int boxRight = O::boxesRight - 2;
        const std::array<int, 3> counterTop = {13, 46, 80};
        p.setFont(captionFont(8));
        for (int row = 0; row < 3; ++row) {
            const int top = O::rowLines[row] + 2;
            const int bottom = O::rowLines[row + 1] - 2;
            drawBox(p, QRectF(boxLeft + 0.5, top + 0.5, boxRight - boxLeft, bottom - top));
            p.setPen(captionColour);
            // Digits have no descent: the baseline sits half a pixel above
            // the counter, which leaves the row under the frame clear.
            const QFontMetricsF m(p.font());
            const double width = m.horizontalAdvance(QStringLiteral("2:1"));
            p.drawText(QPointF((boxLeft + boxRight + 1 - width) / 2.0, counterTop[row] - 0.5), QStringLiteral("2:1"));
        }
    }

    // Dozens and even-money bets. Each counter sits at a fixed place in its
    // box; the caption stands to its right, so that a count never hides it.
    struct OutsideBox {
        int left, right, top, bottom;
        double counterX;
        QString caption;
        QColor diamond; // valid for the red and black boxes, which show a diamond
    };
    const int dozenTop = gridBottom + 8;
    const int dozenBottom = 128;
    const int evenTop = 131;
    const int evenBottom = 155;
    auto lineAt = [](int k) { return k < 12 ? static_cast<int>(O::lineX(k)) : O::numbersRight; };
    std::array<OutsideBox, 9> boxes = {{
        {lineAt(0), lineAt(4), dozenTop, dozenBottom, 84 + O::labelHalfWidth, QStringLiteral("1st12"), {}},
        {lineAt(4), lineAt(8), dozenTop, dozenBottom, 184 + O::labelHalfWidth, QStringLiteral("2nd12"), {}},
        {lineAt(8), lineAt(12), dozenTop, dozenBottom, 282 + O::labelHalfWidth, QStringLiteral("3rd12"), {}},
        {lineAt(0), lineAt(2), evenTop, evenBottom, 50 + O::labelHalfWidth, QStringLiteral("1-18"), {}},
        {lineAt(2), lineAt(4), evenTop, evenBottom, 101 + O::labelHalfWidth, QStringLiteral("EVEN"), {}},
        {lineAt(4), lineAt(6), evenTop, evenBottom, 151 + O::labelHalfWidth, QString(), kLayoutRed},
        {lineAt(6), lineAt(8), evenTop, evenBottom, 201 + O::labelHalfWidth, QString(), Qt::black},
        {lineAt(8), lineAt(10), evenTop, evenBottom, 250 + O::labelHalfWidth, QStringLiteral("ODD"), {}},
        {lineAt(10), lineAt(12), evenTop, evenBottom, 301 + O::labelHalfWidth, QStringLiteral("19-36"), {}},
    }};
    // Each caption stands in the room between its counter and the right
    // edge of its box, a pixel clear of the frame. A row takes the largest
    // size at which all its captions fit.
    auto roomOf = [](const OutsideBox& b) {
        const double left = b.counterX + O::labelHalfWidth + 1;
        return QRectF(left, b.top + 1, b.right - 3 - left, b.bottom - b.top);
    };
    auto rowSize = [&](int top) {
        for (int pixels = 10; pixels > 7; --pixels) {
            const QFontMetricsF m(captionFont(pixels));
            bool fits = true;
            for (const OutsideBox& b : boxes)
                if (b.top == top && !b.caption.isEmpty())
                    fits = fits && m.horizontalAdvance(b.caption) <= roomOf(b).width();
            if (fits)
                return pixels;
        }
        return 7;
    };
    const int dozenPixels = rowSize(dozenTop);
    const int evenPixels = rowSize(evenTop);
    for (const OutsideBox& b : boxes) {
        const int left = b.left + 2;
        const int right = b.right - 2;
        drawBox(p, QRectF(left + 0.5, b.top + 0.5, right - left, b.bottom - b.top));
        const QRectF room = roomOf(b);
        if (b.diamond.isValid()) {
            drawDiamond(p, room.center(), 6.0, 9.0, b.diamond);
        } else {
            p.setFont(captionFont(b.top == dozenTop ? dozenPixels : evenPixels));
            p.setPen(captionColour);
            p.drawText(room, Qt::AlignCenter | Qt::TextDontClip, b.caption);
        }
    }
    return canvas.take();
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts need a GUI application; no display is wanted for drawing into images.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("pictures"))) {
        std::fprintf(stderr, "cannot create %s/pictures\n", argv[1]);
        return 1;
    }
    auto path = [&](const char* name) {
        return out.filePath(QStringLiteral("pictures/") + QLatin1String(name));
    };

    bool ok = true;
    for (int scale : {1, 2}) {
        const QByteArray suffix = scale == 1 ? QByteArray(".jpg") : QByteArray("@2x.jpg");
        auto write = [&](const QImage& image, const QByteArray& stem) {
            return writeJpeg(image, path((stem + suffix).constData()));
        };
        ok &= write(layoutPicture(true, scale), "layout_american");
        ok &= write(layoutPicture(false, scale), "layout_european");
        ok &= write(overviewPicture(true, scale), "overview_american");
        ok &= write(overviewPicture(false, scale), "overview_european");
        // Each spin picture turns the wheel on and moves the ball; the first
        // is the wheel at rest with the ball in a pocket. Both kinds of wheel
        // turn alike, so only the pockets tell them apart.
        for (bool american : {true, false}) {
            const std::span<const int> order = wheelOrder(american);
            const double step = 360.0 / order.size();
            const std::array<double, 4> turns = {0.0, 2.3 * step, 4.6 * step, 6.9 * step};
            const Ball rest = ballAtRest(order);
            const std::array<Ball, 4> balls = {{
                {turns[0] + rest.angle, rest.radius, false},
                {300.0, 0.915, true},
                {200.0, 0.915, true},
                {60.0, 0.915, true},
            }};
            for (int i = 0; i < 4; ++i) {
                const QByteArray stem = (american ? "wheel_" : "wheel_european_") + QByteArray::number(i);
                ok &= write(wheelPicture(120, order, turns[i], balls[i], scale), stem);
            }
        }
    }
    // The About box shows its picture scaled down, so it has enough pixels
    // for a ratio of 2 as it is.
    ok &= writeJpeg(wheelPicture(140, kAmericanOrder, 0.0, ballAtRest(kAmericanOrder)), path("about.jpg"));

    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QByteArray name = "icon_" + QByteArray::number(size) + ".png";
        ok &= writePng(iconPicture(size), path(name.constData()));
    }
    return ok ? 0 : 1;
}
