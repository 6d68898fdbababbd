#include "wheel/WheelView.h"

#include <QAccessible>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace wheel {

namespace {

// Where a ball is thrown in when none lies on the wheel: the croupier's side.
constexpr double kLaunchAngle = 180.0;

const QColor kFelt{10, 82, 36};

} // namespace

WheelView::WheelView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("wheelView"));
    setAccessibleName(tr("ホイール"));
    // The drawing covers every pixel; nothing behind it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    steady_.start();
    frames_.setTimerType(Qt::PreciseTimer);
    frames_.setInterval(16);
    connect(&frames_, &QTimer::timeout, this, &WheelView::frame);
}

void WheelView::setClock(std::function<qint64()> clock)
{
    clock_ = std::move(clock);
}

qint64 WheelView::now() const
{
    return clock_ ? clock_() : steady_.elapsed();
}

bool WheelView::spinning() const
{
    return path_ && now() - pathStart_ < path_->duration();
}

QString WheelView::spoken(const Geometry& geometry, int index)
{
    const QString number = geometry.pocketAt(index);
    switch (geometry.colourAt(index)) {
    case Geometry::Colour::Red: return tr("赤の%1").arg(number);
    case Geometry::Colour::Black: return tr("黒の%1").arg(number);
    case Geometry::Colour::Green:
    case Geometry::Colour::None: break;
    }
    return number;
}

QString WheelView::resultText() const
{
    return marked_ >= 0 ? spoken(geometry_, marked_) : QString();
}

QPointF WheelView::wheelCentre() const
{
    return WheelPainter::centre(QRectF(rect()));
}

double WheelView::wheelRadius() const
{
    return WheelPainter::radius(QRectF(rect()));
}

QPointF WheelView::ballCentre() const
{
    return pointAt(wheelCentre(), pose_.ballRadius * wheelRadius(), pose_.ball);
}

// ---- what the game tells ----------------------------------------------------

void WheelView::setWheel(rules::Wheel wheel)
{
    if (wheel == geometry_.wheel())
        return;
    if (spinning()) {
        // The game follows with a forecast for this kind; until then the
        // ball keeps going for the same pocket, where this kind has it.
        const qint64 left = path_->duration() - (now() - pathStart_);
        geometry_ = Geometry(wheel);
        startSpin(target_, static_cast<int>(left));
        return;
    }
    // At rest the ball stays in its pocket, found again on the other kind.
    QString under;
    if (pose_.ballShown)
        under = geometry_.pocketAt(geometry_.indexAt(pose_.ball - pose_.wheel));
    const bool wasMarked = marked_ >= 0;
    geometry_ = Geometry(wheel);
    path_.reset();
    const int index = geometry_.indexOf(under);
    if (index < 0 || !wasMarked) {
        pose_.ballShown = pose_.ballShown && index >= 0;
        if (index >= 0)
            pose_.ball = pose_.wheel + geometry_.angleOf(index);
        marked_ = -1;
        setAccessibleDescription(QString());
        update();
        return;
    }
    pose_.ball = pose_.wheel + geometry_.angleOf(index);
    marked_ = index;
    setAccessibleDescription(resultText());
    update();
}

void WheelView::startSpin(const QString& pocket, int msUntilEnd)
{
    if (path_ && !reducedMotion_)
        pose_ = path_->at(now() - pathStart_);
    target_ = pocket;
    marked_ = -1;
    setAccessibleDescription(QString());

    Pose from = pose_;
    if (!from.ballShown)
        from.ball = kLaunchAngle;
    const int index = geometry_.indexOf(pocket);
    // A forecast that is no pocket of this wheel: the ball runs as ever and
    // the end puts it where the game says.
    const double target = index >= 0 ? geometry_.angleOf(index) : normalised(from.ball - from.wheel);
    path_.emplace(from, target, msUntilEnd);
    pathStart_ = now();
    if (reducedMotion_)
        pose_.ballShown = false;
    else
        pose_ = path_->at(0);
    followSpin();
    update();
}

void WheelView::endSpin(const QString& pocket)
{
    if (path_ && !reducedMotion_)
        pose_ = path_->at(std::min(now() - pathStart_, path_->duration()));
    path_.reset();
    frames_.stop();
    restIn(geometry_.indexOf(pocket));
}

void WheelView::showPocket(const QString& text)
{
    if (spinning())
        return;
    path_.reset();
    frames_.stop();
    restIn(geometry_.indexOf(text));
}

void WheelView::setReducedMotion(bool reduced)
{
    if (reduced == reducedMotion_)
        return;
    reducedMotion_ = reduced;
    if (spinning()) {
        // Mid-spin: off the wheel until the result, or back into the
        // motion where the clock has it.
        if (reduced)
            pose_.ballShown = false;
        else
            pose_ = path_->at(now() - pathStart_);
        update();
    }
    followSpin();
}

void WheelView::restIn(int index)
{
    if (index < 0) {
        pose_.ballShown = false;
        marked_ = -1;
        setAccessibleDescription(QString());
        update();
        return;
    }
    pose_.ball = pose_.wheel + geometry_.angleOf(index);
    pose_.ballRadius = ring::kBallRest;
    pose_.ballShown = true;
    marked_ = index;
    update();
    announce();
}

// A reader hears the result as the ball comes to rest.
void WheelView::announce()
{
    const QString text = resultText();
    setAccessibleDescription(text);
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent value(this, text);
        QAccessible::updateAccessibility(&value);
    }
}

// ---- frames -------------------------------------------------------------------

// Frames run while a spin is under way, moving and seen; never at rest.
void WheelView::followSpin()
{
    if (path_ && !reducedMotion_ && isVisible() && now() - pathStart_ < path_->duration())
        frames_.start();
    else
        frames_.stop();
}

void WheelView::frame()
{
    if (!path_ || reducedMotion_) {
        frames_.stop();
        return;
    }
    const qint64 elapsed = now() - pathStart_;
    pose_ = path_->at(elapsed);
    if (elapsed >= path_->duration())
        frames_.stop();
    update();
}

void WheelView::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // One frame a refresh of the screen, 60 a second on most.
    const qreal rate = screen() ? screen()->refreshRate() : 60.0;
    frames_.setInterval(std::clamp(static_cast<int>(1000.0 / (rate > 1 ? rate : 60.0)), 4, 33));
    if (path_ && !reducedMotion_)
        pose_ = path_->at(now() - pathStart_);
    followSpin();
}

void WheelView::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    frames_.stop();
}

void WheelView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kFelt);
    painter_.paint(p, QRectF(rect()), geometry_, pose_, marked_);
}

} // namespace wheel
