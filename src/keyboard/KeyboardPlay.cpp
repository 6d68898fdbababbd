#include "keyboard/KeyboardPlay.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <vector>

#include "game/Table.h"
#include "ui/Reader.h"
#include "ui/Report.h"

namespace keyboard {
namespace {

std::optional<Direction> arrow(int key)
{
    switch (key) {
    case Qt::Key_Left: return Direction::Left;
    case Qt::Key_Right: return Direction::Right;
    case Qt::Key_Up: return Direction::Up;
    case Qt::Key_Down: return Direction::Down;
    default: return std::nullopt;
    }
}

// Keys of the layout take no modifier but the keypad's.
bool plain(const QKeyEvent* e)
{
    return (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

KeyboardPlay::KeyboardPlay(QWidget* layout, const std::array<QWidget*, rules::kSpotCount>& stops,
                           const game::Table& game, Hooks hooks, QObject* parent)
    : QObject(parent)
    , layout_(layout)
    , game_(game)
    , hooks_(std::move(hooks))
    , stops_(stops)
{
    setObjectName(QStringLiteral("KeyboardPlay"));
    for (const rules::Spot& s : rules::spots()) {
        QWidget* w = stops_[static_cast<std::size_t>(s.index)];
        Q_ASSERT(w);
        spotOf_.insert(w, s.index);
        // Only the spot the layout is entered at is a tab stop, so the
        // layout is one stop in the chain; no spot ever takes a click's focus.
        w->setFocusPolicy(s.index == current_ ? Qt::TabFocus : Qt::NoFocus);
        w->installEventFilter(this);
        ui::markFocusStop(w);
    }
    connect(&game_, &game::Table::chipsChanged, this, &KeyboardPlay::announceChips);
}

std::optional<int> KeyboardPlay::next(int spot, Direction direction) const
{
    std::vector<Place> places;
    places.reserve(stops_.size());
    for (std::size_t i = 0; i < stops_.size(); ++i) {
        const QWidget* w = stops_[i];
        const QPoint at = w->mapTo(layout_, QPoint(0, 0));
        places.push_back({static_cast<int>(i), QRectF(QRect(at, w->size())), w->isVisibleTo(layout_)});
    }
    return neighbour(places, spot, direction);
}

void KeyboardPlay::makeCurrent(int spot)
{
    if (spot == current_)
        return;
    stop(spot)->setFocusPolicy(Qt::TabFocus);
    stop(current_)->setFocusPolicy(Qt::NoFocus);
    current_ = spot;
}

// The wheel kind hid the spot the layout is entered at. The other wheel's
// zero cell takes its place: the switch shows it right after hiding this
// one. Should nothing have shown it once the switch is over, the nearest
// spot shown does.
void KeyboardPlay::replaceHidden(int spot)
{
    if (spot != current_)
        return;
    if (spot == rules::kSpotA0 || spot == rules::kSpotA00)
        makeCurrent(rules::kSpotE0);
    else if (spot == rules::kSpotE0)
        makeCurrent(rules::kSpotA0);
    QMetaObject::invokeMethod(this, [this, spot] {
        if (!stop(current_)->isHidden())
            return;
        for (Direction d : {Direction::Right, Direction::Down, Direction::Up, Direction::Left})
            if (const auto n = next(spot, d)) {
                makeCurrent(*n);
                return;
            }
        makeCurrent(kFirstSpot);
    }, Qt::QueuedConnection);
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event)
{
    const auto found = spotOf_.constFind(watched);
    if (found == spotOf_.constEnd())
        return false;
    const int spot = *found;
    switch (event->type()) {
    case QEvent::FocusIn:
        makeCurrent(spot);
        break;
    case QEvent::HideToParent:
        replaceHidden(spot);
        break;
    case QEvent::KeyPress:
        return keyPress(spot, static_cast<QKeyEvent*>(event));
    case QEvent::ContextMenu:
        // The menu key arrives as a key press first and is handled there.
        if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
            event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

bool KeyboardPlay::keyPress(int spot, QKeyEvent* e)
{
    const int key = e->key();
    if (key == Qt::Key_Menu || (key == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier)) {
        openPopup(spot);
        return true;
    }
    if (!plain(e))
        return false;
    if (const auto direction = arrow(key)) {
        // At the layout's edge the key is used up all the same, so it does
        // not wander off to another control.
        if (const auto to = next(spot, *direction))
            stop(*to)->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        click(spot);
        return true;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && !e->isAutoRepeat()) {
        pick(spot, key - Qt::Key_0);
        return true;
    }
    return false;
}

// What a left click on the spot does: one chip; and the spot becomes the
// selected one, as the release over it makes it.
void KeyboardPlay::click(int spot)
{
    hooks_.click(spot);
}

// As a right release over the counter: only where the counter shows.
void KeyboardPlay::openPopup(int spot)
{
    if (!game_.chips(spot).shown) {
        QApplication::beep();
        return;
    }
    hooks_.popup(spot);
}

// A digit does what the popup's entry of that count does for the spot, on
// the same terms: the popup opens only over a counter that shows.
void KeyboardPlay::pick(int spot, int count)
{
    if (!game_.chips(spot).shown) {
        QApplication::beep();
        return;
    }
    hooks_.pick(spot, count);
}

// The reader is on this spot: tell it the chips it now holds.
void KeyboardPlay::announceChips(int spot)
{
    QWidget* w = stop(spot);
    if (!w->hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent value(w, ui::chipsText(QString::number(game_.chips(spot).count)));
    QAccessible::updateAccessibility(&value);
    QAccessibleEvent description(w, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

} // namespace keyboard
