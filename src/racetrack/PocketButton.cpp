#include "racetrack/PocketButton.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRegion>

#include "rules/Catalogue.h"
#include "ui/Colours.h"

namespace racetrack {
namespace {

// The painted lines between pockets: the gold of a printed racetrack.
const QColor kLine{222, 190, 110};

} // namespace

PocketButton::PocketButton(const QString& pocket, QWidget* parent)
    : QAbstractButton(parent)
    , colour_(colours::pocketColour(rules::pocketColour(pocket.toStdString()), colours::kGreen))
{
    setText(pocket);
    setObjectName(QStringLiteral("RT") + pocket);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    // The track hands the focus round itself; a click never takes it.
    setFocusPolicy(Qt::NoFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Button, colour_);
    pal.setColor(QPalette::ButtonText, colours::kWhite);
    setPalette(pal);
}

void PocketButton::place(const QPainterPath& shape, QPointF label)
{
    const QRect box = shape.boundingRect().toAlignedRect();
    setGeometry(box);
    shape_ = shape.translated(-box.topLeft());
    label_ = label - box.topLeft();
    // The mask reaches a pixel past the shape so the antialiased edge is
    // painted whole; neighbours overlap by that pixel only.
    QPainterPathStroker edge;
    edge.setWidth(2);
    setMask(QRegion(shape_.united(edge.createStroke(shape_)).toFillPolygon().toPolygon()));
    update();
}

void PocketButton::setLit(bool lit)
{
    if (lit == lit_)
        return;
    lit_ = lit;
    update();
}

QSize PocketButton::sizeHint() const
{
    return shape_.isEmpty() ? QSize(30, 30) : shape_.boundingRect().toAlignedRect().size();
}

bool PocketButton::hitButton(const QPoint& pos) const
{
    return shape_.contains(QPointF(pos) + QPointF(0.5, 0.5));
}

void PocketButton::enterEvent(QEnterEvent* e)
{
    QAbstractButton::enterEvent(e);
    emit hovered(true);
}

void PocketButton::leaveEvent(QEvent* e)
{
    QAbstractButton::leaveEvent(e);
    emit hovered(false);
}

void PocketButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = colour_;
    if (isDown())
        fill = fill.darker(160);
    else if (underMouse() || lit_)
        fill = colour_ == colours::kBlack ? QColor(64, 64, 64) : fill.lighter(125);
    p.setPen(QPen(kLine, 1.5));
    p.setBrush(fill);
    p.drawPath(shape_);

    if (lit_) {
        // A chip would go here: a yellow edge round the brightened pocket.
        p.save();
        p.setClipPath(shape_);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colours::kYellow, 6));
        p.drawPath(shape_);
        p.restore();
    }

    QFont number = font();
    number.setBold(true);
    p.setFont(number);
    const QFontMetricsF metrics(number);
    QRectF box(QPointF(), metrics.size(Qt::TextSingleLine, text()) + QSizeF(6, 2));
    box.moveCenter(label_);
    if (hasFocus()) {
        // The focus: a white frame round the number, inside every pocket.
        p.setPen(QPen(colours::kWhite, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box.adjusted(-1, -1, 1, 1), 3, 3);
    }
    p.setPen(colours::kWhite);
    p.drawText(box, Qt::AlignCenter, text());
}

} // namespace racetrack
