#pragma once
// The whole table from the keyboard. Every bet spot has one focus stop
// (its oval, its marker or its panel); the layout is a single stop in the
// window's tab chain, entered at the spot that had the focus last. Inside
// it the arrow keys walk from spot to spot by their places, Space or Enter
// puts a chip as a left click does, the menu key (or Shift+F10) opens the
// chip-count popup, and the digits pick a count from it. A screen reader
// hears every move and every change of the chips on the focused spot.
// The layout that owns the stops makes one of these and says what a click,
// the popup and a pick do there.
//
// Nothing here changes the mouse: a click never gives a spot the focus.

#include <QHash>
#include <QObject>
#include <array>
#include <functional>
#include <optional>

#include "keyboard/SpotWalk.h"
#include "rules/Catalogue.h"

class QKeyEvent;
class QWidget;

namespace game {
class Table;
}

namespace keyboard {

// The spot the layout is entered at before any other had the focus.
inline constexpr int kFirstSpot = 0;  // "S1_01"

class KeyboardPlay : public QObject {
    Q_OBJECT
public:
    // What the keys do on a spot, as the layout does it for the mouse.
    struct Hooks {
        std::function<void(int spot)> click;            // Space, Enter: a left click on the spot
        std::function<void(int spot)> popup;            // the menu key: the popup at the spot's counter
        std::function<void(int spot, int count)> pick;  // a digit: the popup's entry of that count
    };

    // `stops` are the controls that take the focus for each spot, in book
    // order, all inside `layout`. Chips and counters are read from the game.
    KeyboardPlay(QWidget* layout, const std::array<QWidget*, rules::kSpotCount>& stops, const game::Table& game,
                 Hooks hooks, QObject* parent);

    // The control that takes the focus for a spot.
    QWidget* stop(int spot) const { return stops_.at(static_cast<std::size_t>(spot)); }
    // The spot the layout is entered at by Tab.
    int current() const { return current_; }
    // Where the arrow key leads from a spot on the layout as it is shown now.
    std::optional<int> next(int spot, Direction direction) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeCurrent(int spot);
    void replaceHidden(int spot);
    bool keyPress(int spot, QKeyEvent* e);
    void click(int spot);
    void openPopup(int spot);
    void pick(int spot, int count);
    void announceChips(int spot);

    QWidget* layout_;
    const game::Table& game_;
    Hooks hooks_;
    std::array<QWidget*, rules::kSpotCount> stops_{};
    QHash<const QObject*, int> spotOf_;
    int current_ = kFirstSpot;
};

} // namespace keyboard
