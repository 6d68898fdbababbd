#pragma once
// The dark, rounded card the table's messages over the layout lie on, with
// a rim of their own colour; the table shows faintly through it.

#include <QColor>
#include <QPainter>
#include <QWidget>

namespace banner {

class Card : public QWidget {
public:
    Card(QWidget* parent, QColor rim, QColor fill, qreal radius)
        : QWidget(parent)
        , rim_(rim)
        , fill_(fill)
        , radius_(radius)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(rim_, 2));
        p.setBrush(fill_);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius_, radius_);
    }

private:
    QColor rim_;
    QColor fill_;
    qreal radius_;
};

} // namespace banner
