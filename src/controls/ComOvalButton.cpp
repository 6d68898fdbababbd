#include "controls/ComOvalButton.h"

#include <QHash>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "controls/FocusRing.h"

TComOvalButton::TComOvalButton(QWidget* parent)
    : QWidget(parent)
{
    resize(50, 25);
    setFocusPolicy(Qt::NoFocus);
    // The background comes from the parent and follows its colour. The
    // oval covers its whole rectangle, but it is not marked opaque: Qt
    // would cut every oval out of the region of everything beneath it, and
    // over a hundred ovals that region arithmetic costs far more than
    // painting the pixels beneath once more.
    setAutoFillBackground(false);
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

namespace {

// What an oval looks like, all of it: the composed picture depends on
// nothing else.
struct Look {
    QSize size;
    qreal dpr;
    QRgb background, line, fill;
    int lineWidth;
    bool focused;
    bool operator==(const Look&) const = default;
};

size_t qHash(const Look& l, size_t seed = 0)
{
    return qHashMulti(seed, l.size.width(), l.size.height(), l.dpr, l.background, l.line, l.fill, l.lineWidth,
                      l.focused);
}

// Composed off screen, so the oval never shows half drawn. The picture is
// in device pixels so it stays crisp on HiDPI.
QImage compose(const Look& look)
{
    QImage image(look.size * look.dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(look.dpr);
    image.fill(QColor::fromRgba(look.background));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal w = look.size.width(), h = look.size.height(), l = look.lineWidth;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(look.line));
        p.drawEllipse(QRectF(0, 0, w, h));
        if (w - 2 * l > 0 && h - 2 * l > 0) {
            p.setBrush(QColor::fromRgba(look.fill));
            p.drawEllipse(QRectF(l, l, w - 2 * l, h - 2 * l));
        }
        // Only the keyboard gives an oval the focus: a click leaves no ring.
        if (look.focused) {
            // On a dark fill the ring takes the place of the outline; a
            // light oval (a marker, the lit cell) gets a frame on the cloth
            // around it, where the ring shows best.
            const QColor fill = QColor::fromRgba(look.fill);
            const QColor background = QColor::fromRgba(look.background);
            if (focusring::isDark(fill))
                focusring::paint(p, QRectF(0, 0, w, h), focusring::Shape::Ellipse,
                                 focusring::colourBetween(fill, background));
            else
                focusring::paint(p, QRectF(0, 0, w, h), focusring::Shape::Rectangle,
                                 focusring::colourBetween(background, background));
        }
    }
    // On an opaque background every pixel is opaque: the same pixels
    // without alpha copy straight into the window instead of blending.
    if (qAlpha(look.background) == 255)
        image = std::move(image).convertToFormat(QImage::Format_RGB32);
    return image;
}

// The table repaints a hundred ovals in a few looks (the wheel switch, the
// lit cell of a spin): each look is drawn once and copied after that.
const QImage& composed(const Look& look)
{
    static QHash<Look, QImage> cache;
    auto it = cache.constFind(look);
    if (it != cache.constEnd())
        return *it;
    // Looks come from a handful of colours and sizes; a program that keeps
    // inventing new ones starts over rather than growing without end.
    if (cache.size() >= 512)
        cache.clear();
    return *cache.insert(look, compose(look));
}

} // namespace

void TComOvalButton::paintEvent(QPaintEvent*)
{
    const QColor background = parentWidget() ? parentWidget()->palette().color(parentWidget()->backgroundRole())
                                             : palette().color(QPalette::Window);
    const Look look{size(),     devicePixelRatioF(), background.rgba(), lineColor_.rgba(),
                    currentFill().rgba(), lineWidth_, hasFocus()};
    QPainter(this).drawImage(0, 0, composed(look));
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
