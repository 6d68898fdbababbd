#include "ui/Placement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ui {

QPoint besideTable(QSize frame, const QRect& table, const QRect& available, const QList<QRect>& taken, int gap)
{
    const int roomRight = available.right() - table.right() - gap;
    const int roomLeft = table.left() - available.left() - gap;
    int x;
    if (roomRight >= frame.width())
        x = table.right() + 1 + gap;
    else if (roomLeft >= frame.width())
        x = table.left() - gap - frame.width();
    else if (roomRight >= roomLeft)
        x = available.right() + 1 - frame.width();
    else
        x = available.left();
    x = std::clamp(x, available.left(), std::max(available.left(), available.right() + 1 - frame.width()));
    const int y = std::clamp(table.top(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - frame.height()));
    // Down past the windows already there, while the foot of the screen
    // allows; where it does not, the first place is as good as any.
    QRect r(QPoint(x, y), frame);
    for (qsizetype tries = 0; tries <= taken.size(); ++tries) {
        const auto hit = std::find_if(taken.cbegin(), taken.cend(), [&r](const QRect& t) { return t.intersects(r); });
        if (hit == taken.cend())
            return r.topLeft();
        r.moveTop(hit->bottom() + 1 + gap);
        if (r.bottom() > available.bottom())
            break;
    }
    return {x, y};
}

void placeBesideTable(QWidget* window, const QWidget* table)
{
    QScreen* screen = table ? table->screen() : window->screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    if (!table) {
        QRect r(QPoint(), window->frameGeometry().size());
        r.moveCenter(free.center());
        window->move(r.topLeft());
        return;
    }
    QList<QRect> taken;
    for (const QWidget* w : table->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w != window && w->isWindow() && w->isVisible())
            taken << w->frameGeometry();
    window->move(besideTable(window->size() + QSize(8, 32), table->frameGeometry(), free, taken));
}

} // namespace ui
