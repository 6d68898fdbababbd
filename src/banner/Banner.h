#pragma once
// The result of a casino spin for everyone at the table: once the spin is
// settled, a banner over the layout shows the pocket on its colour
// ("赤の17", "0") and each shown member's net for the spin, gains in green
// and losses in red, over the half of the layout where the pocket's lit cell
// is not. It lies over the table without taking a click or the
// focus, goes after five seconds or at the next thing anyone does, and a
// screen reader is told what it says.

#include <QObject>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <array>

#include "rules/BetBook.h"

class QLabel;
class QTimer;
class QWidget;
class TShape;

namespace game {
class Table;
struct RoundResult;
}

namespace banner {

// "赤の17", "黒の2"; "0" and "00" as they are.
QString resultText(const QString& pocket);
// A net for the spin: "+170", "-10", "±0".
QString netText(qint64 net);

class Banner : public QObject {
    Q_OBJECT
public:
    // The banner lies on `table`, centred over `area` (the layout's place).
    Banner(game::Table& game, QWidget* table, QRect area, QObject* parent);

    // How long it stays without anything done at the table.
    static constexpr int kShownMs = 5000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showResult(const game::RoundResult& result);
    void dismiss();

    game::Table& game_;
    QRect area_;
    QWidget* card_ = nullptr;
    QLabel* result_ = nullptr;  // the pocket on its colour
    std::array<TShape*, rules::kMembers> marks_{};
    std::array<QLabel*, rules::kMembers> names_{};
    std::array<QLabel*, rules::kMembers> nets_{};
    QTimer* dismissTimer_ = nullptr;
    // Shown during the step that is finishing: that step is no next action.
    bool fresh_ = false;
};

} // namespace banner
