#pragma once
// One pocket of the racetrack: a cell or wedge of the track in the pocket's
// colour with its number in white. Only its own shape takes clicks, so the
// wedges round the ends can share their corners.

#include <QAbstractButton>
#include <QColor>
#include <QPainterPath>

namespace racetrack {

class PocketButton : public QAbstractButton {
    Q_OBJECT
public:
    PocketButton(const QString& pocket, QWidget* parent);

    QString pocket() const { return text(); }
    // Red or black as on the layout; green for the zeros and for a text
    // that is no pocket.
    QColor colour() const { return colour_; }

    // Puts the button on the slot `shape` of its parent, with the number
    // centred at `label` (both in the parent's coordinates).
    void place(const QPainterPath& shape, QPointF label);
    QPainterPath shape() const { return shape_; }

    // Lit: a chip would go here if the bet pointed at now were called.
    void setLit(bool lit);
    bool isLit() const { return lit_; }

    QSize sizeHint() const override;

signals:
    // The pointer came over the pocket (true) or left it (false).
    void hovered(bool inside);

protected:
    void paintEvent(QPaintEvent* e) override;
    bool hitButton(const QPoint& pos) const override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    QColor colour_;
    QPainterPath shape_;  // in the button's own coordinates
    QPointF label_;
    bool lit_ = false;
};

} // namespace racetrack
