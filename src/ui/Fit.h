#pragma once
// A window's content drawn at any size: every control of an area stands at
// its place times one factor, with fonts of that many times the pixels, so
// Qt lays out and paints the controls at the size they are seen at (never a
// picture stretched). The area keeps its proportions: what the window has
// to spare is left as even bars around it. At a factor of 1 every control
// stands exactly where it was made.
//
//     auto* fit = new ui::ScaledArea(client, {727, 548});
//     fit->setFitting(true);              // follows the client's size
//     ui::placeScaled(card, {1, 167, 320, 200});   // a place given later
//
// Controls made or moved after the area exists are taken at the factor in
// force: a room that places a control from a described place uses
// placeScaled; one that sizes a control from what it shows (its font's
// metrics) sets the geometry as it is, and the area keeps it in proportion
// from then on.
//
// FullScreenSwitch lets a window go full screen and come back to the
// geometry it had.

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QWidget>

class QAction;

namespace ui {

class ScaledArea : public QObject {
    Q_OBJECT
public:
    // `root`'s children make up the area of the described size.
    ScaledArea(QWidget* root, QSize described);

    // The area of the widget, or null when it lies in none.
    static ScaledArea* of(const QWidget* w);

    // On, the factor follows the root's size; off, it is 1 and the controls
    // stand at their places whatever the root's size.
    void setFitting(bool on);
    bool isFitting() const { return fitting_; }

    double scale() const { return scale_; }
    QSize described() const { return described_; }
    // Where the area's top-left corner lies in the root.
    QPoint origin() const { return origin_; }

    // A control whose place is given later: at `described` (in its parent,
    // as at a factor of 1) times the factor in force. With `rightAligned`
    // the control is that many pixels wide at every factor, and keeps the
    // right edge of its place (a caption sized to its text).
    void place(QWidget* w, const QRectF& described, int rightAligned = -1);
    // Where a control stands at a factor of 1, in its parent.
    QRectF described(const QWidget* w) const;

    // A window the area owns outside its root (a popup menu): its font
    // follows the factor.
    void follow(QWidget* popup);

    // A control whose text is read from across a room (a number, a count):
    // above a factor of 1 its font grows a little faster than the table,
    // twice its size by the time the table is shown at about 1.9.
    void emphasise(QWidget* w);

    // A control that spans the root's whole width at a factor of 1 when the
    // root is wider than the area.
    void spanWidth(QWidget* w)
    {
        span_ = w;
        spanWidth_ = w->width();
    }

    // The place a described point of the area is shown at, in the root.
    QPointF toRoot(QPointF described) const;

signals:
    // After every control took its place at a new factor.
    void rescaled(double scale);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Entry {
        QRectF base;  // relative to the parent, at a factor of 1
        QRect set;    // what the area gave it last
        double fontBase = 0;  // pixel size at a factor of 1, 0 for an inherited font
        QFont fontSet;
        bool fontKnown = false;
    };
    void relayout();
    void lay(QWidget* parent, QPointF parentBase, QPoint parentShown, double previous, QPoint previousOrigin);
    QRect shownRect(const QRectF& baseAbs) const;
    void fontOf(QWidget* w, Entry& e, double previous);
    double fontScale(const QWidget* w, double s) const;

    QWidget* root_;
    QSize described_;
    bool fitting_ = false;
    double scale_ = 1.0;
    QPoint origin_;
    QFont rootFont_;
    QSize rootMinimum_;  // the root's own, given back when fitting ends
    QPointer<QWidget> span_;
    int spanWidth_ = 0;
    QHash<QWidget*, Entry> entries_;
    QList<QPointer<QWidget>> popups_;
    QHash<QWidget*, double> popupFonts_;
    QSet<const QWidget*> emphasised_;
};

// Places a control of a scaled area at a described place (in its parent) at
// the area's factor; a control in no area simply takes that place.
void placeScaled(QWidget* w, const QRect& described);
void placeScaled(QWidget* w, const QRectF& described);
// A control as wide as its text, `width` pixels at every factor, that keeps
// the right edge `right` of its described place in its parent.
void placeRightAligned(QWidget* w, int right, int width);

// A window's full-screen switch: a checkable action that shows the window
// full screen and back at the geometry it had, and follows the window's
// state however it changes.
class FullScreenSwitch : public QObject {
    Q_OBJECT
public:
    FullScreenSwitch(QWidget* window, QAction* action);

    void setFullScreen(bool on);

signals:
    void changed(bool fullScreen);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* window_;
    QAction* action_;
    QRect normal_;
    bool wasMaximized_ = false;
};

} // namespace ui
