#pragma once
// The betting layout: the green panel with its two pictures, the cells and
// markers of every bet spot, the outside-bet boxes, the chip counters and
// their chip-count popup, played with the mouse or the keyboard. It shows
// the game's chips, lit cells and wheel kind; what the player does on it
// it tells by signals, which the window runs as the spot's actions and the
// popup's handlers.

#include <QHash>
#include <QObject>
#include <QString>

#include <QRect>

#include <array>
#include <utility>
#include <vector>

#include "game/Table.h"
#include "rules/Catalogue.h"

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QWidget;
class TComOvalButton;
class TLabel;

namespace table {
class HeldMarks;
}

namespace keyboard {
class KeyboardPlay;
}

namespace table {

class Layout : public QObject {
    Q_OBJECT
public:
    // The layout panel goes on `client`; the hidden box that holds the
    // selected spot goes on the top panel; the popup belongs to `window`.
    Layout(game::Table& game, QWidget* client, QWidget* panel, QWidget* window, QObject* parent);

    // The keyboard goes to the layout, at the spot it was last left.
    void takeFocus();

    // The chip counter of `spot` (book order).
    QWidget* counter(int spot) const;

signals:
    // A left click on a spot's control or its counter.
    void spotClicked(int spot);
    // Any release over a spot's shown counter (a left press released
    // elsewhere included).
    void counterReleased(int spot);
    // The popup's entry of a count (0..10) was picked.
    void countPicked(int count);

private:
    void buildCells();
    void buildMarkers();
    void buildCounters();
    void makeCounter(int spot, QWidget* parent, QRect r);
    void buildBoxes();
    void connectSpots(const QHash<QString, QWidget*>& named);
    void buildKeyboard(const QHash<QString, QWidget*>& named);
    void releaseOver(int spot);
    void showCell(int cell);
    void showChips(int spot);
    void showWheel();

    game::Table& game_;
    QFrame* board_ = nullptr;               // PLBase, the green panel
    QWidget* seatChips_ = nullptr;          // the other seats' chips, once any
    QLabel* americanPicture_ = nullptr;     // Image1
    QLabel* europeanPicture_ = nullptr;     // Image2
    QLineEdit* selectedSpotBox_ = nullptr;  // Edit1, hidden: the selected spot's code
    QMenu* countMenu_ = nullptr;            // PopupMenu1, the chip-count popup
    // The cells of 1..36, "0" (American), "00" and "0" (European), indexed
    // by the book index of their straight spot.
    std::array<TComOvalButton*, game::kCells> cellOvals_{};
    std::array<TLabel*, game::kCells> cellLabels_{};
    std::array<TLabel*, rules::kSpotCount> counters_{};  // RE..., book order
    keyboard::KeyboardPlay* keys_ = nullptr;
    HeldMarks* held_ = nullptr;  // the bets held en prison on the even-money boxes
    bool popupsOpen_ = true;  // the counters carry the count popup
    // The markers' counters, made after every oval so they lie in front.
    std::vector<std::pair<int, QRect>> markerCounters_;
};

} // namespace table
