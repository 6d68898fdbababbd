#pragma once
// The whole table from the keyboard. Every bet spot has one focus stop
// (its oval, its marker or its panel); the layout is a single stop in the
// window's tab chain, entered at the spot that had the focus last. Inside
// it the arrow keys walk from spot to spot by their places, Space or Enter
// puts a chip as a left click does, the menu key (or Shift+F10) opens the
// chip-count popup, and the digits pick a count from it. The three game
// buttons answer to function keys, and F10 opens the main menu. A screen reader hears every move and
// every change of the chips on the focused spot.
//
// Nothing here changes the mouse: a click never gives a spot the focus.

#include <QHash>
#include <QObject>
#include <array>
#include <optional>

#include "keyboard/SpotWalk.h"
#include "rules/Catalogue.h"

class QKeyEvent;
class QWidget;
class TfrmMain;

namespace keyboard {

// The keys of the three game buttons.
inline constexpr int kConfirmKey = Qt::Key_F7;   // ベット確定
inline constexpr int kStartKey = Qt::Key_F8;     // スタート
inline constexpr int kSettleKey = Qt::Key_F9;    // 掛金精算
// Opens the main menu.
inline constexpr int kMenuBarKey = Qt::Key_F10;

// The spot the layout is entered at before any other had the focus.
inline constexpr int kFirstSpot = 0;  // "S1_01"

class KeyboardPlay : public QObject {
    Q_OBJECT
public:
    // Made once by the window, owned by it.
    explicit KeyboardPlay(TfrmMain& form);

    // The control that takes the focus for a spot.
    QWidget* stop(int spot) const { return stops_.at(static_cast<std::size_t>(spot)); }
    // The spot the layout is entered at by Tab.
    int current() const { return current_; }
    // Where the arrow key leads from a spot on the layout as it is shown now.
    std::optional<int> next(int spot, Direction direction) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildShortcuts();
    void makeCurrent(int spot);
    void replaceHidden(int spot);
    bool keyPress(int spot, QKeyEvent* e);
    void click(int spot);
    void openPopup(int spot);
    void pick(int spot, int count);
    void announceChips(int spot);

    TfrmMain& form_;
    std::array<QWidget*, rules::kSpotCount> stops_{};
    QHash<const QObject*, int> spotOf_;
    int current_ = kFirstSpot;
};

} // namespace keyboard
