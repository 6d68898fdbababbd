#pragma once
// Comparing pictures pixel by pixel, for the tests at device pixel ratio 2.

#include <QImage>

#include <cstdlib>

namespace pixel_support {

// How far apart two colours are: the sum of their channels' distances.
inline int difference(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// 2 × 2 blocks of device pixels whose four pixels are not all alike. A
// picture drawn at 1× and doubled has none; one drawn at 2× has them all
// along its curved edges.
inline int unevenBlocks(const QImage& img)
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
inline double meanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += difference(a.pixel(x, y), b.pixel(x, y));
    return sum / (a.width() * a.height());
}

} // namespace pixel_support
