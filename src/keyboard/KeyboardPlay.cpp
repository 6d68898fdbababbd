#include "keyboard/KeyboardPlay.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <vector>

#include "app/Accessibility.h"
#include "app/Application.h"
#include "app/Main.h"
#include "controls/ComOvalButton.h"
#include "controls/TLabel.h"
#include "table/ChipPlacement.h"

namespace keyboard {
namespace {

// The control of a spot that takes the focus: its oval when it has one
// (a number label only sits on it), otherwise its innermost panel (the
// yellow frame of a column bet lies behind its green panel).
QWidget* focusStop(const TfrmMain& form, const rules::Spot& s)
{
    QWidget* stop = nullptr;
    for (const std::string& name : s.controls) {
        auto* w = form.PLBase->findChild<QWidget*>(QString::fromStdString(name));
        if (qobject_cast<TComOvalButton*>(w))
            return w;
        if (w)
            stop = w;
    }
    return stop;
}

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

KeyboardPlay::KeyboardPlay(TfrmMain& form)
    : QObject(&form)
    , form_(form)
{
    setObjectName(QStringLiteral("KeyboardPlay"));
    for (const rules::Spot& s : rules::spots()) {
        QWidget* w = focusStop(form, s);
        Q_ASSERT(w);
        stops_[static_cast<std::size_t>(s.index)] = w;
        spotOf_.insert(w, s.index);
        // Only the spot the layout is entered at is a tab stop, so the
        // layout is one stop in the chain; no spot ever takes a click's focus.
        w->setFocusPolicy(s.index == current_ ? Qt::TabFocus : Qt::NoFocus);
        w->installEventFilter(this);
        app::markFocusStop(w);
        connect(form.counters[static_cast<std::size_t>(s.index)], &TLabel::Change, this,
                [this, i = s.index] { announceChips(i); });
    }
    buildShortcuts();
}

void KeyboardPlay::buildShortcuts()
{
    struct Binding {
        int key;
        QPushButton* button;
        QString tip;
    };
    const Binding bindings[] = {
        {kConfirmKey, form_.Button3, tr("今のメンバーのベットを確定します")},
        {kStartKey, form_.btnStart, tr("ホイールを回します")},
        {kSettleKey, form_.btnPay, tr("出目で全員の掛金を精算します")},
    };
    for (const Binding& b : bindings) {
        const QKeySequence keys(b.key);
        // The window's shortcut, not the button's: a button's own shortcut
        // would take the focus away from the spot or box the player is on.
        auto* shortcut = new QShortcut(keys, &form_);
        shortcut->setContext(Qt::WindowShortcut);
        QPushButton* button = b.button;
        connect(shortcut, &QShortcut::activated, button, [button] { button->animateClick(); });
        button->setToolTip(tr("%1 (%2)").arg(b.tip, keys.toString(QKeySequence::NativeText)));
    }

    // The menu bar has no key of its own under every style: F10 opens its
    // first menu, as desktops do, and the arrows go on from there.
    auto* menuKey = new QShortcut(QKeySequence(kMenuBarKey), &form_);
    menuKey->setContext(Qt::WindowShortcut);
    connect(menuKey, &QShortcut::activated, this, [this] {
        QMenuBar* bar = form_.menuBar();
        if (!bar->actions().isEmpty())
            bar->setActiveAction(bar->actions().first());
    });
}

std::optional<int> KeyboardPlay::next(int spot, Direction direction) const
{
    std::vector<Place> places;
    places.reserve(stops_.size());
    for (std::size_t i = 0; i < stops_.size(); ++i) {
        const QWidget* w = stops_[i];
        const QPoint at = w->mapTo(form_.PLBase, QPoint(0, 0));
        places.push_back({static_cast<int>(i), QRectF(QRect(at, w->size())), w->isVisibleTo(form_.PLBase)});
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
    form_.spotActions[static_cast<std::size_t>(spot)]->trigger();
    app::guarded([this, spot] { table::select(form_, spot); });
}

// As a right release over the counter: only where the counter shows; the
// release's own step first, then the popup, at the counter.
void KeyboardPlay::openPopup(int spot)
{
    TLabel* counter = form_.counters[static_cast<std::size_t>(spot)];
    if (!counter->isVisible()) {
        QApplication::beep();
        return;
    }
    app::guarded([this, spot] { form_.counterMouseUp(spot); });
    QMenu* menu = form_.PopupMenu1;
    menu->popup(counter->mapToGlobal(QPoint(0, counter->height())));
    // The entry of the count on the spot is the one the arrows start from.
    const QList<QAction*> items = menu->actions();
    bool ok = false;
    const int count = counter->text().toInt(&ok);
    menu->setActiveAction(items.value(ok && count >= 0 && count < items.size() ? count : 0));
}

// A digit does what the popup's entry of that count does for the spot, on
// the same terms: the popup opens only over a counter that shows.
void KeyboardPlay::pick(int spot, int count)
{
    if (!form_.counters[static_cast<std::size_t>(spot)]->isVisible()) {
        QApplication::beep();
        return;
    }
    app::guarded([this, spot] { table::select(form_, spot); });
    form_.PopupMenu1->actions().at(count)->trigger();
}

// The reader is on this spot: tell it the chips it now holds.
void KeyboardPlay::announceChips(int spot)
{
    QWidget* w = stop(spot);
    if (!w->hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent value(w, app::chipsText(form_.counters[static_cast<std::size_t>(spot)]->text()));
    QAccessible::updateAccessibility(&value);
    QAccessibleEvent description(w, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

} // namespace keyboard
