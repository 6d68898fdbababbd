#pragma once
// The game's pictures: JPEG resources decoded with libjpeg, and the icon.

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace app {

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

// The wheel seen from above, in every size it was drawn in.
QIcon appIcon();

} // namespace app
