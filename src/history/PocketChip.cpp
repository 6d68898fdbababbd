/*
 * Draws one roulette pocket as a small rounded tile and shares finished pictures between tiles.
 * The setters only store the new look and ask for a repaint; the drawing happens later, in
 * paintEvent. That takes a picture from the application-wide pixmap cache, or has drawChip make
 * one first and stores it there.
 */
#include "history/PocketChip.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include "rules/Catalogue.h"
#include "ui/Colours.h"

namespace history {

PocketChip::PocketChip(QSize size, QWidget* parent)
    : QWidget(parent)
    , size_(size)
{
    setFixedSize(size);
}

void PocketChip::setPocket(const QString& pocket, const QString& mark)
{
    // An unchanged look asks for no repaint, so setting a chip to what it already shows costs next
    // to nothing.
    if (pocket == pocket_ && mark == mark_)
        return;
    pocket_ = pocket;
    mark_ = mark;
    update();
}

void PocketChip::setRinged(bool ringed)
{
    if (ringed == ringed_)
        return;
    ringed_ = ringed;
    update();
}

QColor PocketChip::fill() const
{
    return colours::pocketColour(rules::pocketColour(pocket_.toStdString()), QColor(128, 128, 128));
}

namespace {

void drawChip(QPainter& p, const QRectF& r, const QColor& fill, const QString& pocket, const QString& mark,
              bool ringed, const QFont& face)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(ringed ? QPen(colours::kYellow, 2) : QPen(QColor(90, 90, 90), 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, 4, 4);

    QFont number = face;
    number.setBold(true);
    // The digits follow the tile's height but stay at 10 pixels or more: an area 22 high gives 18,
    // one 12 high gives 10.
    number.setPixelSize(qMax(10, qRound(r.height()) - 4));
    p.setFont(number);
    p.setPen(colours::kWhite);
    // The mark takes the right edge; the number stays centred in the rest.
    QRectF numberRect = r;
    if (!mark.isEmpty())
        numberRect.setRight(r.right() - 7);
    p.drawText(numberRect, Qt::AlignCenter, pocket);
    if (!mark.isEmpty()) {
        QFont small = face;
        small.setPixelSize(9);
        p.setFont(small);
        p.setPen(QColor(230, 230, 230));
        p.drawText(r.adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignBottom, mark);
    }
}

} // namespace

void PocketChip::paintEvent(QPaintEvent*)
{
    if (pocket_.isEmpty())
        return;
    // A board shifts every chip by one place with each result: the few
    // dozen looks a chip can take are drawn once and then only copied.
    const qreal ratio = devicePixelRatioF();
    // The fill is left out since it follows from the pocket text. A new input to drawChip has to
    // join the key, or chips would show stale pictures.
    const QString key = QStringLiteral("orvalle-chip|%1|%2|%3|%4x%5|%6|%7")
                            .arg(pocket_, mark_)
                            .arg(ringed_)
                            .arg(width())
                            .arg(height())
                            .arg(ratio)
                            .arg(font().key());
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        // Sized in device pixels: 24 wide at a ratio of 1.5 makes 36. Setting the ratio lets
        // drawChip keep to widget coordinates.
        picture = QPixmap(size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        drawChip(p, QRectF(rect()).adjusted(1, 1, -1, -1), fill(), pocket_, mark_, ringed_, font());
        p.end();
        QPixmapCache::insert(key, picture);
    }
    QPainter(this).drawPixmap(0, 0, picture);
}

} // namespace history
