/*
 * Scales a tree of controls to its window by recording places at a factor of 1 and deriving pixels
 * from that record, and keeps an action in step with a window's full-screen state. A resize of the
 * root reaches relayout through the event filter; it sets the factor and origin, then lay walks
 * the children, rereading those moved since the last pass at the old factor before placing them at
 * the new one. Places given in between go through place, which fills the same table of entries.
 */
#include "ui/Fit.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWindow>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr char kAreaProperty[] = "orvalleScaledArea";

// Controls that place their own parts (a selector's field, an edit box's
// view and bars): the area sizes them, they lay out what is inside.
bool placesItsOwnParts(const QWidget* w)
{
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
           || qobject_cast<const QAbstractScrollArea*>(w);
}

int scaled(double v, double s)
{
    return static_cast<int>(std::lround(v * s));
}

// The size of a font at a factor of 1, in pixels or (negative) points.
double fontSize(const QFont& f, double previous)
{
    // The sign carries the unit: 18 pixels at a factor of 1.5 give 12, 9 points at 1 give -9, and
    // resized() reads the sign to choose the setter.
    return f.pixelSize() > 0 ? f.pixelSize() / previous : -f.pointSizeF() / previous;
}

QFont resized(QFont f, double base, double s)
{
    if (base > 0)
        f.setPixelSize(std::max(1, scaled(base, s)));
    else
        f.setPointSizeF(std::max(1.0, -base * s));
    return f;
}

} // namespace

ScaledArea::ScaledArea(QWidget* root, QSize described)
    : QObject(root)
    , root_(root)
    , described_(described)
    , rootFont_(root->font())
    , rootMinimum_(root->minimumSize())
{
    setObjectName(QStringLiteral("ScaledArea"));
    root->setProperty(kAreaProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    root->installEventFilter(this);
}

ScaledArea* ScaledArea::of(const QWidget* w)
{
    // The nearest area wins, and the search ends after the window itself, so a dialog does not
    // take the area of its parent window.
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto* area = qobject_cast<ScaledArea*>(w->property(kAreaProperty).value<QObject*>()))
            return area;
    return nullptr;
}

void ScaledArea::setFitting(bool on)
{
    if (fitting_ == on)
        return;
    // Set before the minimum size, which can resize the root and so run relayout through the event
    // filter.
    fitting_ = on;
    // Fitted, the window may be made smaller than the area itself.
    root_->setMinimumSize(on ? described_ / 2 : rootMinimum_);
    relayout();
}

QPointF ScaledArea::toRoot(QPointF described) const
{
    return QPointF(origin_) + described * scale_;
}

QRectF ScaledArea::described(const QWidget* w) const
{
    const auto it = entries_.constFind(const_cast<QWidget*>(w));
    return it != entries_.constEnd() ? it->base : QRectF(w->geometry());
}

void ScaledArea::place(QWidget* w, const QRectF& described, int rightAligned)
{
    Entry& e = entries_[w];
    e.base = described;
    QPointF parentBase;
    QPoint parentShown;
    // Described and shown offsets are summed apart, so rounding happens once, in root coordinates,
    // and the result is then taken back into the parent.
    for (QWidget* p = w->parentWidget(); p && p != root_; p = p->parentWidget()) {
        const auto it = entries_.constFind(p);
        parentBase += it != entries_.constEnd() ? it->base.topLeft() : QPointF(p->pos()) / scale_;
        parentShown += p->pos();
    }
    QRect shown = shownRect(described.translated(parentBase)).translated(-parentShown);
    if (rightAligned >= 0)
        shown.setLeft(shown.right() + 1 - rightAligned);
    w->setGeometry(shown);
    // Read back rather than copied from `shown`: size limits may change what the control took, and
    // lay treats a difference from `set` as a move.
    e.set = w->geometry();
    if (!e.fontKnown)
        fontOf(w, e, scale_);
}

void ScaledArea::follow(QWidget* popup)
{
    popups_.append(popup);
    popupFonts_.insert(popup, fontSize(popup->font(), 1.0));
    if (scale_ != 1.0)
        popup->setFont(resized(popup->font(), popupFonts_.value(popup), scale_));
}

bool ScaledArea::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == root_ && e->type() == QEvent::Resize)
        relayout();
    return QObject::eventFilter(watched, e);
}

QRect ScaledArea::shownRect(const QRectF& b) const
{
    // Edges are rounded, not sizes, so neighbours stay touching: at 1.5 the spans 1 to 2 and 2 to
    // 3 become 2 to 3 and 3 to 5.
    const int x0 = scaled(b.left(), scale_), y0 = scaled(b.top(), scale_);
    const int x1 = scaled(b.left() + b.width(), scale_), y1 = scaled(b.top() + b.height(), scale_);
    return QRect(origin_.x() + x0, origin_.y() + y0, x1 - x0, y1 - y0);
}

void ScaledArea::relayout()
{
    const double previous = scale_;
    const QPoint previousOrigin = origin_;
    if (fitting_) {
        // The tighter side decides: a 727 by 548 area in a 1454 by 1200 root gets min(2, 2.19) =
        // 2, and the 104 spare pixels of height put the origin at (0, 52).
        scale_ = std::min(double(root_->width()) / described_.width(), double(root_->height()) / described_.height());
        origin_ = QPoint(scaled(root_->width() - described_.width() * scale_, 0.5),
                         scaled(root_->height() - described_.height() * scale_, 0.5));
    } else {
        scale_ = 1.0;
        origin_ = QPoint();
    }
    // Never scaled: the controls stand where they were made, as they are.
    if (entries_.isEmpty() && scale_ == 1.0 && origin_.isNull()) {
        if (span_)
            span_->resize(std::max(root_->width(), described_.width()) - span_->x(), span_->height());
        return;
    }
    if (scale_ == previous && origin_ == previousOrigin)
        return;

    root_->setUpdatesEnabled(false);
    if (scale_ == 1.0)
        root_->setFont(QFont());  // the window's own again
    else
        root_->setFont(resized(rootFont_, fontSize(rootFont_, 1.0), scale_));
    for (const QPointer<QWidget>& popup : popups_)
        if (popup)
            popup->setFont(resized(popup->font(), popupFonts_.value(popup), scale_));
    lay(root_, QPointF(), QPoint(), previous, previousOrigin);
    // Back at a factor of 1 every control stands at its place as made, so
    // nothing needs remembering until the next change of factor.
    if (scale_ == 1.0 && origin_.isNull())
        entries_.clear();
    root_->setUpdatesEnabled(true);
    root_->update();
    emit rescaled(scale_);
}

void ScaledArea::emphasise(QWidget* w)
{
    emphasised_.insert(w);
}

double ScaledArea::fontScale(const QWidget* w, double s) const
{
    constexpr double kEmphasis = 0.08;
    // At 1.5 an emphasised font gets 1.5 + 0.08 * 0.5 = 1.54; at 1 or below it is scaled like the
    // rest.
    return s > 1.0 && emphasised_.contains(w) ? s + kEmphasis * (s - 1.0) : s;
}

void ScaledArea::fontOf(QWidget* w, Entry& e, double previous)
{
    if (!w->testAttribute(Qt::WA_SetFont))
        return;
    // The base is taken afresh only for a font not seen before or changed since; otherwise the
    // kept one is reused, so rounding does not build up over many resizes.
    if (!e.fontKnown || w->font() != e.fontSet)
        e.fontBase = fontSize(w->font(), fontScale(w, previous));
    const QFont f = resized(w->font(), e.fontBase, fontScale(w, scale_));
    if (f != w->font())
        w->setFont(f);
    e.fontSet = w->font();
    e.fontKnown = true;
}

void ScaledArea::lay(QWidget* parent, QPointF parentBase, QPoint parentShown, double previous, QPoint previousOrigin)
{
    // A control moved by its room since the last layout is read at the
    // factor (and, in the root, against the origin) it was placed at.
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow())
            continue;
        const bool known = entries_.contains(w);
        Entry& e = entries_[w];
        if (!known || w->geometry() != e.set) {
            // With the old factor 1.5 and origin (0, 52), a control found at (30, 82) is recorded
            // at (20, 20).
            e.base = QRectF(QPointF(w->pos() - previousOrigin) / previous, QSizeF(w->size()) / previous);
            // Its width on screen may be the stretched one of a factor of 1, so the width noted by
            // spanWidth is used.
            if (w == span_)
                e.base.setWidth(spanWidth_);
        }
        // A layout manager places its own children; they are recorded and given fonts but not
        // moved.
        const bool laidOut = parent->layout() != nullptr;
        QRect shown = shownRect(e.base.translated(parentBase)).translated(-parentShown);
        if (w == span_ && scale_ == 1.0 && !fitting_)
            shown.setWidth(std::max(root_->width(), described_.width()) - shown.x());
        if (!laidOut && w->geometry() != shown)
            w->setGeometry(shown);
        e.set = w->geometry();
        fontOf(w, e, previous);
        // The recursion may add entries and so move this one in the hash: `e` must not be used
        // after it. The origin passed on is null because only the root's own children are offset
        // by it.
        if (!placesItsOwnParts(w))
            lay(w, parentBase + e.base.topLeft(), parentShown + w->pos(), previous, QPoint());
    }
}

void placeScaled(QWidget* w, const QRectF& described)
{
    if (ScaledArea* area = ScaledArea::of(w->parentWidget()))
        area->place(w, described);
    else
        w->setGeometry(described.toRect());
}

void placeRightAligned(QWidget* w, int right, int width)
{
    ScaledArea* area = ScaledArea::of(w->parentWidget());
    if (!area || (area->scale() == 1.0 && area->origin().isNull())) {
        w->setGeometry(right - width, w->y(), width, w->height());
        return;
    }
    const QRectF d = area->described(w);
    // Right edge 300, width 90 and a factor of 1.5 give a described width of 60 from 240, shown as
    // 90 pixels from 360 to 450, plus the origin.
    const double wide = width / area->scale();
    area->place(w, QRectF(right - wide, d.y(), wide, d.height()), width);
}

void placeScaled(QWidget* w, const QRect& described)
{
    placeScaled(w, QRectF(described));
}

// ---- full screen --------------------------------------------------------------

FullScreenSwitch::FullScreenSwitch(QWidget* window, QAction* action)
    : QObject(window)
    , window_(window)
    , action_(action)
{
    action->setCheckable(true);
    // Set before connecting, so the starting state does not switch the window.
    action->setChecked(window->isFullScreen());
    connect(action, &QAction::toggled, this, &FullScreenSwitch::setFullScreen);
    window->installEventFilter(this);
}

void FullScreenSwitch::setFullScreen(bool on)
{
    // Ends the round trip: eventFilter checks the action to match the window, which calls back
    // here with the state already reached.
    if (on == window_->isFullScreen())
        return;
    if (on) {
        wasMaximized_ = window_->isMaximized();
        normal_ = window_->geometry();
        window_->showFullScreen();
        // A desktop with no window manager leaves the window as it was. The
        // platform window is sized, not the widget, whose own geometry call
        // would end its full-screen state.
        QScreen* screen = window_->screen();
        QWindow* handle = window_->windowHandle();
        if (screen && handle && handle->geometry() != screen->geometry())
            handle->setGeometry(screen->geometry());
    } else if (wasMaximized_) {
        window_->showMaximized();
    } else {
        window_->showNormal();
        window_->setGeometry(normal_);
    }
}

bool FullScreenSwitch::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == window_ && e->type() == QEvent::WindowStateChange) {
        const bool on = window_->isFullScreen();
        if (action_->isChecked() != on)
            action_->setChecked(on);
        // Also sent when the window is only minimised or maximised, so the same value can come
        // twice in a row.
        emit changed(on);
    }
    return QObject::eventFilter(watched, e);
}

} // namespace ui
