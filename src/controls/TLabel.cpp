#include "controls/TLabel.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

#include "controls/FocusRing.h"

TLabel::TLabel(QWidget* parent)
    : QLabel(parent)
{
    // Qt would open a context menu on the press; the popup opens after the
    // release instead (see mouseReleaseEvent).
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void TLabel::setColor(const QColor& background)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
    filled_ = true;
    update();
}

void TLabel::paintEvent(QPaintEvent* e)
{
    // The background is filled here rather than by autoFillBackground: a
    // widget Qt knows to be opaque is cut out of everything beneath it,
    // and with a hundred labels over the layout that region arithmetic
    // cost more than painting the few pixels twice.
    if (filled_)
        QPainter(this).fillRect(rect(), palette().brush(QPalette::Window));
    QLabel::paintEvent(e);
    if (!hasFocus())
        return;
    // Against the panel's own colour and the one around it, so a panel
    // inside a yellow frame gets a ring apart from the frame.
    const QWidget* around = parentWidget();
    const QColor outside = around ? around->palette().color(around->backgroundRole()) : color();
    QPainter p(this);
    focusring::paint(p, QRectF(rect()), focusring::Shape::Rectangle, focusring::colourBetween(color(), outside));
}

QColor TLabel::color() const
{
    return palette().color(QPalette::Window);
}

void TLabel::setFontColor(const QColor& text)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, text);
    setPalette(pal);
}

void TLabel::setColors(const QColor& background, const QColor& text)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, text);
    setPalette(pal);
    filled_ = true;
    update();
}

QColor TLabel::fontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TLabel::setBevel(Bevel bevel)
{
    switch (bevel) {
    case Bevel::None:
        setFrameStyle(QFrame::NoFrame);
        break;
    case Bevel::Lowered:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
        break;
    case Bevel::Raised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
        break;
    }
}

void TLabel::setText(const QString& text)
{
    if (text == QLabel::text())
        return;
    QLabel::setText(text);
    emit Change();
}

void TLabel::focusInEvent(QFocusEvent* e)
{
    QLabel::focusInEvent(e);
    update();
}

void TLabel::focusOutEvent(QFocusEvent* e)
{
    QLabel::focusOutEvent(e);
    update();
}

void TLabel::setPopupMenu(QMenu* menu)
{
    popup_ = menu;
}

void TLabel::mousePressEvent(QMouseEvent* e)
{
    clicks_.press(e, false);
}

void TLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    clicks_.press(e, true);
    if (e->button() == Qt::LeftButton)
        emit DblClick();
}

void TLabel::mouseReleaseEvent(QMouseEvent* e)
{
    const bool inside = rect().contains(e->position().toPoint());
    if (clicks_.release(this, e))
        emit Click();
    // A left press holds the pointer until its release wherever it ends;
    // other buttons count only over the label.
    if (e->button() != Qt::LeftButton && !inside)
        return;
    const QPoint global = e->globalPosition().toPoint();
    emit MouseUp(e->button(), e->position().toPoint());
    if (e->button() == Qt::RightButton && popup_ && isVisible())
        popup_->popup(global);
}

void TLabel::contextMenuEvent(QContextMenuEvent* e)
{
    e->accept();
}
