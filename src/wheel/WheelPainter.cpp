#include "wheel/WheelPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace wheel {

namespace {

// Colours of a wheel: the numbers' band in the table's red, black and
// green, the pockets a shade deeper, as they lie lower; wood, brass and
// chrome around them.
const QColor kNumberColour[3] = {{12, 140, 56}, {206, 22, 38}, {24, 24, 26}};
const QColor kPocketColour[3] = {{8, 104, 40}, {160, 14, 28}, {10, 10, 12}};
const QColor kBrass{214, 182, 96};
const QColor kBrassDark{150, 118, 44};
const QColor kMark{255, 236, 0};
const QColor kFelt{10, 82, 36};

// A pocket's place in the colour tables above.
int colourSlot(Geometry::Colour c)
{
    switch (c) {
    case Geometry::Colour::Red: return 1;
    case Geometry::Colour::Black: return 2;
    case Geometry::Colour::Green:
    case Geometry::Colour::None: break;
    }
    return 0;
}

// The band between radii r0 < r1 from angle a0 clockwise to a1, in the
// wheel's frame (QPainterPath counts anticlockwise from three o'clock).
QPainterPath sector(double r0, double r1, double a0, double a1)
{
    QPainterPath p;
    const QRectF outer(-r1, -r1, 2 * r1, 2 * r1);
    const QRectF inner(-r0, -r0, 2 * r0, 2 * r0);
    p.arcMoveTo(outer, 90 - a0);
    p.arcTo(outer, 90 - a0, -(a1 - a0));
    p.arcTo(inner, 90 - a1, a1 - a0);
    p.closeSubpath();
    return p;
}

// The numbers are a little narrowed, as on a real wheel, so that "00" and
// "36" stand upright in their pockets' width.
constexpr double kNarrow = 0.82;

QFont numberFace()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setBold(true);
    f.setPixelSize(100);
    return f;
}

// Everything that never turns: the felt, the shadow under the bowl, the
// wooden rim, the polished ball track and the apron with its eight diamonds.
void drawStill(QPainter& p, double R)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const double edge = R * 1.1 + 4;  // past the picture's edge, wherever it is cut
    p.fillRect(QRectF(-edge, -edge, 2 * edge, 2 * edge), kFelt);

    QRadialGradient shadow(QPointF(0, R * 0.02), R * 1.03);
    shadow.setColorAt(0.93, QColor(0, 0, 0, 110));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.drawEllipse(QPointF(0, R * 0.02), R * 1.03, R * 1.03);

    QRadialGradient rim(QPointF(), R);
    rim.setColorAt(ring::kRimInner, QColor(92, 44, 14));
    rim.setColorAt((1 + ring::kRimInner) / 2, QColor(150, 80, 34));
    rim.setColorAt(1.0, QColor(84, 38, 12));
    p.setBrush(rim);
    p.drawEllipse(QPointF(), R, R);

    QRadialGradient track(QPointF(), R * ring::kRimInner);
    track.setColorAt(ring::kTrackInner / ring::kRimInner, QColor(40, 22, 10));
    track.setColorAt(0.955, QColor(92, 56, 30));
    track.setColorAt(1.0, QColor(48, 26, 12));
    p.setBrush(track);
    p.drawEllipse(QPointF(), R * ring::kRimInner, R * ring::kRimInner);

    QRadialGradient apron(QPointF(), R * ring::kTrackInner);
    apron.setColorAt(ring::kApronInner / ring::kTrackInner, QColor(36, 18, 8));
    apron.setColorAt(1.0, QColor(104, 60, 28));
    p.setBrush(apron);
    p.drawEllipse(QPointF(), R * ring::kTrackInner, R * ring::kTrackInner);

    // Brass edges of the rim and the track.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBrass, std::max(1.0, R * 0.008)));
    p.drawEllipse(QPointF(), R * 0.995, R * 0.995);
    p.setPen(QPen(kBrassDark, std::max(1.0, R * 0.006)));
    p.drawEllipse(QPointF(), R * ring::kRimInner, R * ring::kRimInner);
    p.drawEllipse(QPointF(), R * ring::kTrackInner, R * ring::kTrackInner);

    // The diamonds that turn the dropping ball aside, upright and lying by turns.
    p.setPen(QPen(kBrassDark, std::max(0.8, R * 0.004)));
    const double at = (ring::kTrackInner + ring::kApronInner) / 2 * R;
    for (int i = 0; i < 8; ++i) {
        const double a = 22.5 + 45.0 * i;
        const double length = (i % 2 ? 0.030 : 0.055) * R;
        const double width = (i % 2 ? 0.045 : 0.022) * R;
        p.save();
        p.rotate(a);
        QLinearGradient shine(QPointF(-width, -at), QPointF(width, -at));
        shine.setColorAt(0, QColor(245, 225, 160));
        shine.setColorAt(1, kBrassDark);
        p.setBrush(shine);
        const QPointF c(0, -at);
        p.drawPolygon(QPolygonF{c + QPointF(0, -length), c + QPointF(width, 0), c + QPointF(0, length), c + QPointF(-width, 0)});
        p.restore();
    }
}

// Over the turning bands: the brass rings that frame the numbers, and the
// cone inside the pockets, lit from the top left like the rest. A turn
// changes nothing of them.
void drawOverlay(QPainter& p, double R)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBrass, std::max(1.0, R * 0.008)));
    p.drawEllipse(QPointF(), ring::kApronInner * R, ring::kApronInner * R);
    p.drawEllipse(QPointF(), ring::kNumbersInner * R, ring::kNumbersInner * R);

    p.setPen(Qt::NoPen);
    const double r = ring::kPocketsInner * R;
    QRadialGradient cone(QPointF(-0.25 * r, -0.3 * r), r * 1.3);
    cone.setColorAt(0.0, QColor(176, 104, 52));
    cone.setColorAt(0.6, QColor(116, 58, 22));
    cone.setColorAt(1.0, QColor(62, 28, 8));
    p.setBrush(cone);
    p.drawEllipse(QPointF(), r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBrass, std::max(1.0, R * 0.010)));
    p.drawEllipse(QPointF(), r, r);
    p.setPen(QPen(QColor(214, 182, 96, 150), std::max(0.8, R * 0.004)));
    p.drawEllipse(QPointF(), r * 0.62, r * 0.62);
}

} // namespace

QPointF WheelPainter::centre(const QRectF& area)
{
    // Whole pixels, so the pictures drawn ahead land one to one on the device.
    return {std::floor(area.center().x()), std::floor(area.center().y())};
}

double WheelPainter::radius(const QRectF& area)
{
    return std::max(8.0, std::floor(std::min(area.width(), area.height()) / 2) - 6);
}

void WheelPainter::prepare(const Key& key, const Geometry& g)
{
    key_ = key;
    const double R = key.radius;

    // Pictures of the parts that look alike at any turn, at device resolution.
    // The still picture is opaque, felt in its corners, so it is copied
    // rather than blended.
    const auto picture = [&](double half, void (*draw)(QPainter&, double), const QColor& ground) {
        const int side = static_cast<int>(std::ceil(2 * half * key.ratio));
        QPixmap pm(side, side);
        pm.setDevicePixelRatio(key.ratio);
        pm.fill(ground);
        QPainter p(&pm);
        p.translate(side / key.ratio / 2, side / key.ratio / 2);
        draw(p, R);
        return pm;
    };
    still_ = picture(std::ceil(R * 1.04) + 2, drawStill, kFelt);
    overlay_ = picture(std::ceil(R * ring::kApronInner) + 3, drawOverlay, Qt::transparent);

    // The pockets' colours, in the wheel's frame with "0" at the top.
    for (int c = 0; c < 3; ++c) {
        numberRing_[c] = QPainterPath();
        pocketRing_[c] = QPainterPath();
    }
    const double half = g.pitch() / 2;
    for (int i = 0; i < g.count(); ++i) {
        const double a = g.angleOf(i);
        const int c = colourSlot(g.colourAt(i));
        numberRing_[c].addPath(sector(ring::kNumbersInner * R, ring::kApronInner * R, a - half, a + half));
        pocketRing_[c].addPath(sector(ring::kPocketsInner * R, ring::kNumbersInner * R, a - half, a + half));
    }

    // The numbers' size: as tall as the band allows, unless the widest
    // ("00", "36"), a little narrowed, would not fit its pocket's width.
    face_ = numberFace();
    const QFontMetricsF probe(face_);
    double widest = 0;
    for (int i = 0; i < g.count(); ++i)
        widest = std::max(widest, probe.horizontalAdvance(g.pocketAt(i)));
    const double digit = probe.tightBoundingRect(QStringLiteral("0")).height();
    const double band = (ring::kApronInner - ring::kNumbersInner) * R;
    const double arc = 2 * std::numbers::pi * ring::kNumbersInner * R / g.count();
    const double scale = std::min(band * 0.60 / digit, arc * 0.84 / (widest * kNarrow));
    face_.setPixelSize(std::max(4, static_cast<int>(std::lround(100 * scale))));
    const QFontMetricsF metrics(face_);
    for (int i = 0; i < g.count(); ++i)
        numberWidth_[i] = metrics.horizontalAdvance(g.pocketAt(i));
    numberRise_ = metrics.tightBoundingRect(QStringLiteral("0")).center().y();
}

void WheelPainter::paint(QPainter& p, const QRectF& area, const Geometry& g, const Pose& pose, int marked)
{
    const QPointF c = centre(area);
    const double R = radius(area);
    const Key key{R, p.device()->devicePixelRatioF(), g.wheel()};
    if (!(key == key_))
        prepare(key, g);

    p.save();
    const auto blit = [&](const QPixmap& pm) {
        const QSizeF half = QSizeF(pm.size()) / pm.devicePixelRatio() / 2;
        const QRectF at(QPointF(c.x() - half.width(), c.y() - half.height()), half * 2);
        p.drawPixmap(at.topLeft(), pm);
        return at;
    };
    const QRectF still = blit(still_);
    // The felt the picture does not reach, on a window that is not square.
    const QRegion around = QRegion(area.toAlignedRect()) - QRegion(still.toAlignedRect());
    for (const QRect& r : around)
        p.fillRect(r, kFelt);

    p.translate(c);
    p.save();
    p.rotate(pose.wheel);
    // Plain fills: the frets and the rings cover every edge.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int k = 0; k < 3; ++k) {
        p.fillPath(numberRing_[k], kNumberColour[k]);
        p.fillPath(pocketRing_[k], kPocketColour[k]);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Each number upright on its pocket, its foot to the centre.
    p.setFont(face_);
    p.setPen(QColor(250, 250, 246));
    const double middle = (ring::kApronInner + ring::kNumbersInner) / 2 * R;
    for (int i = 0; i < g.count(); ++i) {
        p.save();
        p.rotate(g.angleOf(i));
        p.translate(0, -middle);
        p.scale(kNarrow, 1);
        p.drawText(QPointF(-numberWidth_[i] / 2, -numberRise_), g.pocketAt(i));
        p.restore();
    }

    // The frets between the pockets, and finer lines between the numbers.
    const double half = g.pitch() / 2;
    std::vector<QLineF> frets, lines;
    for (int i = 0; i < g.count(); ++i) {
        const double a = g.angleOf(i) - half;
        frets.emplace_back(pointAt(QPointF(), ring::kPocketsInner * R, a), pointAt(QPointF(), ring::kNumbersInner * R, a));
        lines.emplace_back(pointAt(QPointF(), ring::kNumbersInner * R, a), pointAt(QPointF(), ring::kApronInner * R, a));
    }
    p.setPen(QPen(kBrass, std::max(1.0, R * 0.011), Qt::SolidLine, Qt::FlatCap));
    p.drawLines(frets.data(), static_cast<int>(frets.size()));
    p.setPen(QPen(kBrass, std::max(0.7, R * 0.004), Qt::SolidLine, Qt::FlatCap));
    p.drawLines(lines.data(), static_cast<int>(lines.size()));
    p.restore();

    p.translate(-c);
    blit(overlay_);
    p.translate(c);

    p.save();
    p.rotate(pose.wheel);
    if (marked >= 0 && marked < g.count()) {
        const double a = g.angleOf(marked);
        const QPainterPath ringed = sector(ring::kPocketsInner * R, ring::kApronInner * R, a - half, a + half);
        const double w = std::max(2.0, R * 0.014);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 236, 0, 90), 3 * w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(ringed);
        p.setPen(QPen(kMark, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(ringed);
    }

    // The turret: four arms that turn, each with a knob at its end.
    const double reach = 2 * ring::kTurret * R;
    QLineF arms[4];
    for (int k = 0; k < 4; ++k)
        arms[k] = QLineF(QPointF(), pointAt(QPointF(), reach, 45.0 + 90.0 * k));
    p.setPen(QPen(QColor(70, 70, 76), R * 0.022 + 2 * std::max(0.6, R * 0.003), Qt::SolidLine, Qt::RoundCap));
    p.drawLines(arms, 4);
    p.setPen(QPen(QColor(214, 214, 220), R * 0.022, Qt::SolidLine, Qt::RoundCap));
    p.drawLines(arms, 4);
    p.setPen(QPen(QColor(70, 70, 76), std::max(0.6, R * 0.003)));
    p.setBrush(QColor(236, 236, 240));
    for (const QLineF& arm : arms)
        p.drawEllipse(arm.p2(), R * 0.026, R * 0.026);
    p.restore();

    const double knob = ring::kTurret * R * 0.62;
    QRadialGradient shine(QPointF(-knob * 0.35, -knob * 0.4), knob * 1.4);
    shine.setColorAt(0, Qt::white);
    shine.setColorAt(0.5, QColor(196, 196, 202));
    shine.setColorAt(1, QColor(96, 96, 104));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(QPointF(), knob, knob);

    if (pose.ballShown) {
        const QPointF at = pointAt(QPointF(), pose.ballRadius * R, pose.ball);
        const double b = std::max(2.5, ring::kBall * R);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawEllipse(at + QPointF(b * 0.25, b * 0.3), b, b);
        QRadialGradient ivory(at + QPointF(-b * 0.35, -b * 0.4), b * 1.5);
        ivory.setColorAt(0, Qt::white);
        ivory.setColorAt(0.45, QColor(240, 238, 230));
        ivory.setColorAt(1, QColor(150, 148, 140));
        p.setBrush(ivory);
        p.drawEllipse(at, b, b);
    }
    p.restore();
}

} // namespace wheel
