/*
 * Works out where a side window opens, in rectangle arithmetic on frames and screen area, and
 * applies the result to real widgets. keepInSight stores the controls on the table as a dynamic
 * property; placeBesideTable later reads them back, gathers the table's other open windows and
 * asks placeClear for a place. placeClear falls through four stages: beside the table, the
 * cheapest clear spot on the screen, the same search with the table moved to the corner, and last
 * a shortened window. Only placeBesideTable touches widgets, so keepInSight has to run before it
 * for the controls to count.
 */
#include "ui/Placement.h"

#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace ui {

QPoint besideTable(QSize frame, const QRect& table, const QRect& available, const QList<QRect>& taken, int gap)
{
    // QRect::right() is the last column inside, so this counts the free columns less the gap. With
    // the screen ending at 1919, the table at 999 and a gap of 6, 914 remain: a frame 914 wide
    // starts at 1006 and ends exactly at 1919.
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
    // A frame wider than the screen would put the upper bound below the lower one, which
    // std::clamp does not allow; std::max prevents that and the left edge wins.
    x = std::clamp(x, available.left(), std::max(available.left(), available.right() + 1 - frame.width()));
    const int y = std::clamp(table.top(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - frame.height()));
    // Down past the windows already there, while the foot of the screen
    // allows; where it does not, the first place is as good as any.
    QRect r(QPoint(x, y), frame);
    // Each hit moves the frame below the window it met, and it never moves up again, so with a gap
    // of zero or more no window is met twice. One pass more than there are windows is enough for
    // the last check.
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

namespace {

bool hidesAny(const QRect& r, const QList<QRect>& rects)
{
    return std::any_of(rects.cbegin(), rects.cend(), [&r](const QRect& c) { return c.intersects(r); });
}

// Widened to 64 bits before multiplying; an empty intersection counts as 0.
qint64 areaOf(const QRect& r)
{
    return r.isValid() ? qint64{r.width()} * r.height() : 0;
}

// The places tried where the window cannot go beside the table: against
// either edge of the table and of the screen, level with the table, under
// its controls, or at the screen's foot or top; the one that hides no
// control, no other window if it can, and least of the table.
std::optional<QRect> clearPlace(QSize frame, const QRect& table, const QRect& available, const QList<QRect>& controls,
                                const QList<QRect>& taken, int gap)
{
    int underControls = table.top();
    for (const QRect& c : controls)
        underControls = std::max(underControls, c.bottom() + 1 + gap);
    const int xs[] = {table.right() + 1 + gap - frame.width(), available.right() + 1 - frame.width(), available.left(),
                      table.left(), table.right() + 1 + gap};
    // Order matters in both lists: of places with equal cost the first one tried is kept, so level
    // with the table comes before the screen's foot.
    const int ys[] = {table.top(), underControls, available.bottom() + 1 - frame.height(), available.top()};
    std::optional<QRect> best;
    std::pair<bool, qint64> bestCost;
    for (int y0 : ys)
        for (int x0 : xs) {
            const int x = std::clamp(x0, available.left(), std::max(available.left(), available.right() + 1 - frame.width()));
            const int y = std::clamp(y0, available.top(), std::max(available.top(), available.bottom() + 1 - frame.height()));
            const QRect r(QPoint(x, y), frame);
            // After the clamping, this containment test fails only for a frame larger than the
            // screen area; then no place is found at all.
            if (!available.contains(r) || hidesAny(r, controls))
                continue;
            // Pairs compare their first member first, and false sorts before true: a place
            // covering much of the table but no other window beats one that covers a window and
            // none of the table.
            const std::pair<bool, qint64> cost{hidesAny(r, taken), areaOf(r & table)};
            if (!best || cost < bestCost) {
                best = r;
                bestCost = cost;
            }
        }
    return best;
}

} // namespace

SidePlace placeClear(QSize frame, const QRect& table, const QRect& available, const QList<QRect>& controls,
                     const QList<QRect>& taken, int gap)
{
    const QRect beside(besideTable(frame, table, available, taken, gap), frame);
    // With controls to protect, a place beside the table counts only if it misses the whole table
    // frame; with none, besideTable's overlapping fallback is accepted too.
    if (controls.isEmpty() || (!beside.intersects(table) && !hidesAny(beside, controls)))
        return {beside, std::nullopt};
    if (const auto clear = clearPlace(frame, table, available, controls, taken, gap))
        return {*clear, std::nullopt};
    // The table makes room: to the screen's top-left corner, its controls
    // with it.
    const QPoint moved = available.topLeft();
    // The controls are screen rectangles, so they shift by the same offset as the table; `taken`
    // stays put, as those windows do not move.
    const QPoint by = moved - table.topLeft();
    QList<QRect> movedControls;
    for (const QRect& c : controls)
        movedControls << c.translated(by);
    const QRect movedTable = table.translated(by);
    if (const auto clear = clearPlace(frame, movedTable, available, movedControls, taken, gap))
        return {*clear, moved};
    // Still no room: under the controls, as tall as the screen lets it be.
    int top = movedTable.top();
    for (const QRect& c : movedControls)
        top = std::max(top, c.bottom() + 1 + gap);
    const int x = std::clamp(available.right() + 1 - frame.width(), available.left(), available.right());
    QRect r(QPoint(x, std::min(top, available.bottom())), frame);
    // Moves the bottom edge only, so the height shrinks. With controls ending at 700, a gap of 6
    // and the screen ending at 1079, a frame 500 high starts at 707 and is cut to 373.
    r.setBottom(std::min(r.bottom(), available.bottom()));
    return {r, moved};
}

namespace {
constexpr char kKeepInSight[] = "orvalleKeepInSight";
}

void keepInSight(QWidget* table, const QList<QWidget*>& controls)
{
    QVariantList list;
    // Stored as QObject* because placeBesideTable reads that type back. These are plain pointers
    // that own nothing, so the controls must live as long as the list is in use.
    for (QWidget* c : controls)
        list << QVariant::fromValue(static_cast<QObject*>(c));
    table->setProperty(kKeepInSight, list);
}

void placeBesideTable(QWidget* window, QWidget* table)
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
    QList<QRect> controls;
    // A hidden table contributes no controls, so placeClear returns the place beside it and the
    // table is not moved.
    if (table->isVisible())
        for (const QVariant& v : table->property(kKeepInSight).toList())
            if (auto* c = qobject_cast<QWidget*>(v.value<QObject*>()); c && c->isVisible())
                controls << QRect(c->mapToGlobal(QPoint(0, 0)), c->size());
    const QSize border(8, 32);
    const SidePlace place = placeClear(window->size() + border, table->frameGeometry(), free, controls, taken);
    if (place.table)
        table->move(*place.table);
    // True only when placeClear shortened the frame. The border comes off again: a place 373 high
    // leaves 341 for the window itself, unless its minimum height is larger.
    if (place.window.height() < window->height() + border.height())
        window->resize(window->width(), std::max(window->minimumHeight(), place.window.height() - border.height()));
    window->move(place.window.topLeft());
}

} // namespace ui
