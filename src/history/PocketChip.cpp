#include "history/PocketChip.h"

#include <QPainter>

#include "app/Colours.h"
#include "history/Record.h"

namespace history {

PocketChip::PocketChip(QSize size, QWidget* parent)
    : QWidget(parent)
    , size_(size)
{
    setFixedSize(size);
}

void PocketChip::setPocket(const QString& pocket, const QString& mark)
{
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
    switch (pocketColour(pocket_)) {
    case PocketColour::Red: return colours::kRed;
    case PocketColour::Black: return colours::kBlack;
    case PocketColour::Green: return colours::kGreen;
    case PocketColour::None: break;
    }
    return QColor(128, 128, 128);
}

void PocketChip::paintEvent(QPaintEvent*)
{
    if (pocket_.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(ringed_ ? QPen(colours::kYellow, 2) : QPen(QColor(90, 90, 90), 1));
    p.setBrush(fill());
    p.drawRoundedRect(r, 4, 4);

    QFont number = font();
    number.setBold(true);
    number.setPixelSize(qMax(10, height() - 6));
    p.setFont(number);
    p.setPen(colours::kWhite);
    // The mark takes the right edge; the number stays centred in the rest.
    QRectF numberRect = r;
    if (!mark_.isEmpty())
        numberRect.setRight(r.right() - 7);
    p.drawText(numberRect, Qt::AlignCenter, pocket_);
    if (!mark_.isEmpty()) {
        QFont small = font();
        small.setPixelSize(9);
        p.setFont(small);
        p.setPen(QColor(230, 230, 230));
        p.drawText(r.adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignBottom, mark_);
    }
}

} // namespace history
