#pragma once
// The table's history as plain data: the results of finished spins, their
// statistics, and every shown member's bankroll after each settlement.
// Fed by the table's events; knows nothing of windows.

#include <QList>
#include <QString>

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "game/Happening.h"
#include "game/State.h"
#include "game/Table.h"
#include "rules/BetBook.h"
#include "rules/Catalogue.h"

namespace history {

inline constexpr int kBoardSize = 20;
inline constexpr int kHotColdSize = 5;
inline constexpr int kMembers = rules::kMembers;

struct Result {
    QString pocket;      // "0", "00", "1".."36"
    game::WheelChoice wheel;  // the wheel kind in force when the spin ended
    friend bool operator==(const Result&, const Result&) = default;
};

// Counts of every result since the program started. Zeros count in
// neither odd/even nor the halves, dozens or columns.
struct Tally {
    int spins = 0;
    int red = 0, black = 0, zero = 0;
    int odd = 0, even = 0;
    int low = 0, high = 0;           // 1-18, 19-36
    std::array<int, 3> dozens{};     // 1-12, 13-24, 25-36
    std::array<int, 3> columns{};    // 1, 4 .. 34; 2, 5 .. 35; 3, 6 .. 36
    friend bool operator==(const Tally&, const Tally&) = default;
};

// A hot number with how often it came, or a cold one with how many spins
// have passed since it last came (since the first spin when it never did).
struct NumberFigure {
    QString pocket;
    int figure = 0;
    bool seen = true;
    friend bool operator==(const NumberFigure&, const NumberFigure&) = default;
};

struct Point {
    int settlement = 0;  // 0 is where the line starts
    qint64 bankroll = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Line {
    QString name;  // the latest name the member went by
    QList<Point> points;
};

struct Settlement {
    int number = 0;  // 1 for the first settlement of the chart
    QString result;  // the display text it was paid on
    game::Seats seats;
};

class Record {
public:
    // A finished spin's result; a text that is no pocket is not recorded.
    void addResult(const QString& pocket, game::WheelChoice wheel);
    // A new game: the chart starts again from the bankrolls it set.
    void beginGame(const game::Seats& seats);
    // A settlement: one point per seat. A member without a line yet starts
    // one at the bankroll it had before.
    void settle(const QString& result, const game::Seats& seats);
    // What a game brought back had heard, in order: its spins, settlements
    // and new games, as if they happened now.
    void replay(const game::Happenings& happenings);

    const std::deque<Result>& board() const { return board_; }  // newest first
    // Every result recorded, oldest first.
    const std::vector<Result>& results() const { return results_; }
    const Tally& tally() const { return tally_; }
    std::vector<NumberFigure> hot() const;
    std::vector<NumberFigure> cold() const;
    const std::array<Line, kMembers>& lines() const { return lines_; }
    // How often each pocket came on each wheel kind (typed text counts as
    // the European wheel it pays as), by pocket id.
    const std::array<int, rules::kPocketCount>& pocketCounts(rules::Wheel wheel) const
    {
        return byWheel_[static_cast<std::size_t>(wheel)];
    }
    // Runs of one colour in the order the results came, zeros passed over:
    // red, red, 0, black, red is three runs.
    int colourRuns() const { return runs_; }
    int settlements() const { return settlements_; }
    const std::optional<Settlement>& lastSettlement() const { return last_; }

private:
    std::deque<Result> board_;
    std::vector<Result> results_;
    Tally tally_;
    std::array<int, rules::kPocketCount> counts_{};
    std::array<int, rules::kPocketCount> lastSeen_{};  // spin number, 1-based; 0 never
    std::array<std::array<int, rules::kPocketCount>, 2> byWheel_{};
    int runs_ = 0;
    bool lastRed_ = false;  // the colour of the latest red or black result
    std::array<Line, kMembers> lines_;
    int settlements_ = 0;
    std::optional<Settlement> last_;
};

} // namespace history
