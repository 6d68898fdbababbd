#pragma once
// Why the casino table did not do what was asked, said on the table itself:
// a small card over the layout, in the table's font and scaled with it, for
// a few seconds. A chip the mouse or the keyboard could not place says so
// beside its spot ("山田  レッド: 1か所の最高額は5です"); what the house rules
// kept Start or 倍にする from doing says so at the top of the layout, each
// member's spots under their name. It never takes a click or the focus and
// never covers the top panel, so スタート stays in sight and in reach.
//
// Only the casino flow speaks here, and only for the table: a phone is told
// of its own refusals by the seats, and the classic table only beeps.

#include <QObject>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <vector>

#include "game/Command.h"
#include "game/Outcome.h"

class QLabel;
class QTimer;
class QWidget;
class TShape;

namespace game {
class Table;
}

namespace banner {

class Note : public QObject {
    Q_OBJECT
public:
    // The note lies on `table`, within `area` (the layout's place); where a
    // spot shows on the layout (its controls and counter, in `table` as
    // shown) comes from `spotPlace`, so that a note about a spot stands
    // beside it.
    Note(game::Table& game, QWidget* table, QRect area, std::function<QRect(int spot)> spotPlace, QObject* parent);

    // Says why the table would turn this command away now, as though it had
    // been run: what a key says when its button or item waits.
    void sayWhy(const game::Command& command);

    // How long a note of one line stays; each further line adds a second.
    static constexpr int kShownMs = 4000;
    // The lines a note shows at most; what is left over is counted.
    static constexpr int kLines = 7;

private:
    struct Line {
        int member = -1;  // whose colour marks the line; -1 for none
        QString who;      // in bold, first
        QString text;
        bool indented = false;
    };
    void refused(const game::Command& command, const game::Refusal& refusal);
    void tellNotices();
    std::vector<Line> refusalLines(const game::Command& command, const game::Refusal& refusal) const;
    std::vector<int> concerned(const game::Command& command, const game::Refusal& refusal) const;
    QString reasonText(const game::Refusal& refusal) const;
    int spotOf(const game::Command& command) const;
    QString spotName(int spot) const;
    QString who(int seat) const;
    void show(const std::vector<Line>& lines, int spot);
    void dismiss();

    game::Table& game_;
    QWidget* table_;
    QRect area_;
    std::function<QRect(int)> spotPlace_;
    QWidget* card_ = nullptr;
    std::array<TShape*, kLines> marks_{};
    std::array<QLabel*, kLines> whos_{};
    std::array<QLabel*, kLines> texts_{};
    QTimer* timer_ = nullptr;
    // What the house rules kept the step under way from doing.
    std::vector<game::Notice> notices_;
};

} // namespace banner
