#include "controls/ComOvalButton.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "controls/FocusRing.h"

TComOvalButton::TComOvalButton(QWidget* parent)
    : QWidget(parent)
{
    resize(50, 25);
    setFocusPolicy(Qt::NoFocus);
    // The background comes from the parent and follows its colour.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TComOvalButton::setInFillColor(const QColor& c)
{
    inFill_ = c;
    update();
}

void TComOvalButton::setOutFillColor(const QColor& c)
{
    outFill_ = c;
    update();
}

void TComOvalButton::setPressFillColor(const QColor& c)
{
    pressFill_ = c;
    update();
}

void TComOvalButton::setLineColor(const QColor& c)
{
    lineColor_ = c;
    update();
}

void TComOvalButton::setLineWidth(int width)
{
    lineWidth_ = width < 0 ? 0 : width;
    update();
}

QColor TComOvalButton::currentFill() const
{
    if (pressed_)
        return pressFill_;
    return mouseInside_ ? inFill_ : outFill_;
}

void TComOvalButton::paintEvent(QPaintEvent*)
{
    // Composed off screen and copied in one step, so the oval never shows
    // half drawn. The image is in device pixels so it stays crisp on HiDPI.
    const qreal dpr = devicePixelRatioF();
    QImage image(size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    QColor background = parentWidget() ? parentWidget()->palette().color(parentWidget()->backgroundRole())
                                       : palette().color(QPalette::Window);
    image.fill(background);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal w = width(), h = height(), l = lineWidth_;
        p.setPen(Qt::NoPen);
        p.setBrush(lineColor_);
        p.drawEllipse(QRectF(0, 0, w, h));
        if (w - 2 * l > 0 && h - 2 * l > 0) {
            p.setBrush(currentFill());
            p.drawEllipse(QRectF(l, l, w - 2 * l, h - 2 * l));
        }
        // Only the keyboard gives an oval the focus: a click leaves no ring.
        if (hasFocus()) {
            // On a dark fill the ring takes the place of the outline; a
            // light oval (a marker, the lit cell) gets a frame on the cloth
            // around it, where the ring shows best.
            const QColor fill = currentFill();
            if (focusring::isDark(fill))
                focusring::paint(p, QRectF(0, 0, w, h), focusring::Shape::Ellipse,
                                 focusring::colourBetween(fill, background));
            else
                focusring::paint(p, QRectF(0, 0, w, h), focusring::Shape::Rectangle,
                                 focusring::colourBetween(background, background));
        }
    }
    QPainter(this).drawImage(0, 0, image);
}

void TComOvalButton::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    update();
}

void TComOvalButton::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    update();
}

void TComOvalButton::enterEvent(QEnterEvent*)
{
    mouseInside_ = true;
    repaint();
}

void TComOvalButton::leaveEvent(QEvent*)
{
    mouseInside_ = false;
    repaint();
}

void TComOvalButton::mousePressEvent(QMouseEvent* e)
{
    clicks_.press(e, false);
    emit MouseDown(e->button(), e->position().toPoint());
    pressed_ = true;
    repaint();
}

void TComOvalButton::mouseDoubleClickEvent(QMouseEvent* e)
{
    clicks_.press(e, true);
    if (e->button() == Qt::LeftButton)
        emit DblClick();
    emit MouseDown(e->button(), e->position().toPoint());
    pressed_ = true;
    repaint();
}

void TComOvalButton::mouseReleaseEvent(QMouseEvent* e)
{
    // The click comes first, while the press colour still shows.
    if (clicks_.release(this, e))
        emit Click();
    emit MouseUp(e->button(), e->position().toPoint());
    pressed_ = false;
    repaint();
}

void TComOvalButton::mouseMoveEvent(QMouseEvent* e)
{
    emit MouseMove(e->position().toPoint());
}
