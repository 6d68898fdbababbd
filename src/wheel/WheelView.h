#pragma once
// The wheel as a widget: it holds where the wheel and the ball are, runs
// a spin's animation while one is under way and the widget shows, and is
// still otherwise: at rest no timer runs and nothing is repainted.

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

#include "wheel/Geometry.h"
#include "wheel/Motion.h"
#include "wheel/WheelPainter.h"

namespace wheel {

class WheelView : public QWidget {
    Q_OBJECT
public:
    explicit WheelView(QWidget* parent = nullptr);

    // The wheel kind drawn. A ball at rest stays in its pocket if the other
    // kind has it, else it is taken off.
    void setWheel(rules::Wheel wheel);
    const Geometry& geometry() const { return geometry_; }

    // A spin begins that ends `msUntilEnd` from now on `pocket`. Called
    // while one runs, a new one starts from where the wheel and ball are.
    void startSpin(const QString& pocket, int msUntilEnd);
    // The spin ended on `pocket`: the ball lies in it now, wherever the
    // animation had got to.
    void endSpin(const QString& pocket);
    // A pocket shown without a spin: the ball goes straight into it. A
    // text that is no pocket of this wheel takes the ball off. While a
    // spin runs, the spin has the last word and this is let be.
    void showPocket(const QString& text);

    // Only the result, no motion: a spin takes the ball off the wheel
    // and puts it into its pocket at the end.
    void setReducedMotion(bool reduced);
    bool reducedMotion() const { return reducedMotion_; }

    // Whether a spin is under way by the clock, and whether frames are
    // being drawn for it.
    bool spinning() const;
    bool animating() const { return frames_.isActive(); }
    const Pose& pose() const { return pose_; }
    // The pocket ringed as the last result, -1 for none.
    int marked() const { return marked_; }
    // The spoken result, "赤の17", "黒の2", "0"; empty for none.
    QString resultText() const;

    // Where the drawing puts things, in the widget's coordinates.
    QPointF wheelCentre() const;
    double wheelRadius() const;
    QPointF ballCentre() const;

    // The clock the animation reads, in milliseconds; a steady clock unless
    // a test sets its own.
    void setClock(std::function<qint64()> clock);
    // Brings the pose to the clock's time; the frame timer calls it.
    void frame();

    // What a colour reads as after the number: "赤の%1", "黒の%1".
    static QString spoken(const Geometry& geometry, int index);

    QSize sizeHint() const override { return {460, 460}; }
    QSize minimumSizeHint() const override { return {160, 160}; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    qint64 now() const;
    void followSpin();
    void restIn(int index);
    void announce();

    Geometry geometry_{rules::Wheel::American};
    WheelPainter painter_;
    Pose pose_;
    std::optional<SpinPath> path_;
    qint64 pathStart_ = 0;
    QString target_;
    QString result_;
    int marked_ = -1;
    bool reducedMotion_ = false;
    QTimer frames_;
    std::function<qint64()> clock_;
    QElapsedTimer steady_;
};

} // namespace wheel
