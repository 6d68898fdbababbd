#pragma once
// The game's pictures: JPEG resources decoded with libjpeg, and the icon.

#include <QByteArray>
#include <functional>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>

#include "rules/Catalogue.h"

class QLabel;
class QWidget;

namespace ui {

// Decodes a JPEG held in memory. Damaged or truncated data gives a null
// image rather than a half-grey picture or an exit of the program.
QImage decodeJpeg(const QByteArray& data);

enum class Picture {
    LayoutAmerican,
    LayoutEuropean,
    Wheel0,
    Wheel1,
    Wheel2,
    Wheel3,
    WheelEuropean0,
    WheelEuropean1,
    WheelEuropean2,
    WheelEuropean3,
    OverviewAmerican,
    OverviewEuropean,
    About,
};

// The resource a picture is read from: ":/pictures/<name>.jpg", or with
// doubleSize its copy drawn at twice the size, "<name>@2x.jpg", where there
// is one (the About picture has none and gives its only file).
QString picturePath(Picture p, bool doubleSize);

// Decoded on first use and kept for the rest of the run. On a screen of
// device pixel ratio above 1 (as the application reports it at that first
// use) a picture with a double-size copy comes from that copy, with a pixel
// ratio of 2, so it still covers its logical size. A picture whose resource
// cannot be decoded comes back null (and is reported once).
QPixmap picture(Picture p);

// A picture shown over `size` logical pixels at a device pixel ratio:
// from the copy with at least as many pixels where there is one, resampled
// to exactly the device pixels it covers.
QPixmap pictureAt(Picture p, QSize size, qreal ratio);

// The wheel picture of a spin frame (0 the rest picture, 1 to 3 the turning
// ones) for a wheel kind: Wheel0 ... for the American wheel, WheelEuropean0
// ... for the European one.
Picture wheelPicture(int frame, rules::Wheel wheel);

// Makes a label show a picture chosen when it is shown: `which` is asked at
// every show, and the picture is decoded only then. A label shown already
// follows a new choice at showPicture().
void pictureOnShow(QLabel* label, std::function<Picture()> which);
// Puts the picture chosen now on a label set up by pictureOnShow, if it is
// shown; a hidden one takes it at its next show.
void showPicture(QLabel* label);

// A named label at its place that shows the picture `which` chooses, drawn
// at the size of its place so it is never scaled, and decoded only when
// first shown.
QLabel* pictureLabel(QWidget* parent, const char* name, QRect r, std::function<Picture()> which, bool shown);
QLabel* pictureLabel(QWidget* parent, const char* name, QRect r, Picture which, bool shown);

// The wheel seen from above, in every size it was drawn in.
QIcon appIcon();

} // namespace ui
