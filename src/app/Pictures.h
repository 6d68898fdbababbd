#pragma once
// The game's pictures: JPEG resources decoded with libjpeg, and the icon.

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>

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

// Decoded on first use and kept for the rest of the run. A picture whose
// resource cannot be decoded comes back null (and is reported once).
QPixmap picture(Picture p);

// The wheel seen from above, in every size it was drawn in.
QIcon appIcon();

} // namespace app
