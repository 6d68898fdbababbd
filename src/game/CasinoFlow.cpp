// The casino flow: the table as a group plays it on the program's own
// wheel. Table.cpp's steps call in here where the flow changes them; every
// rule of the mode is in this file.

#include <algorithm>
#include <limits>
#include <string>

#include "game/BookReading.h"
#include "game/StepScope.h"
#include "game/Table.h"
#include "rules/Decimal.h"
#include "rules/Settlement.h"

namespace game {

namespace {

constexpr std::int64_t kBankrollMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kBankrollMax = std::numeric_limits<std::int32_t>::max();

bool empty(const rules::BetBook::Row& row)
{
    return std::all_of(row.begin(), row.end(), [](std::int32_t n) { return n == 0; });
}

} // namespace

// ---- what the flow turns away ------------------------------------------------

bool Table::refuses(Step step) const
{
    if (!casinoFlow_)
        return step == Step::Rebet || step == Step::Undo || step == Step::ClearBets;
    switch (step) {
    // What a spin runs by itself and what only shows never waits.
    case Step::Tick:
    case Step::Hit:
    case Step::Restore:
    case Step::FirstShow:
    case Step::Colour:
    case Step::View:
    case Step::Activate:
    case Step::CasinoFlow:
        return false;
    // One settlement per spin: only a spin whose own settlement stopped on
    // an error is still due one.
    case Step::Settle:
        return round_ != Round::Unsettled;
    // What a stopped settlement may need: a bankroll typed right, or a new
    // game instead.
    case Step::TypeBankroll:
    case Step::NewGame:
        return round_ == Round::Spinning;
    // A spin on a wheel kind the selector does not name never ends.
    case Step::Start:
        return round_ != Round::Betting || !wheel_;
    case Step::Rebet:
        return round_ != Round::Betting || !hasLastRows();
    case Step::Undo:
        return round_ != Round::Betting || !canUndo();
    case Step::ClearBets:
        return round_ != Round::Betting || !hasChips();
    default:
        return round_ != Round::Betting;
    }
}

// Only the step the player started is weighed: what it runs inside itself
// belongs to it.
bool Table::turnedAway(Step step)
{
    if (depth_ != 1 || !refuses(step))
        return false;
    emit refused(step);
    return true;
}

void Table::setRound(Round round)
{
    if (round == round_)
        return;
    round_ = round;
    emit roundChanged(round);
}

// ---- state read by the windows ---------------------------------------------------

const Chips& Table::chipsOf(int member, int spot) const
{
    if (member == current_)
        return chips(spot);
    return held_.at(static_cast<std::size_t>(member)).at(static_cast<std::size_t>(spot));
}

bool Table::bankrollsAtStart() const
{
    for (int k = 0; k < memberCount_; ++k)
        if (bankroll(k) != QLatin1String("1000"))
            return false;
    return true;
}

bool Table::hasLastRows() const
{
    for (int k = 0; k < memberCount_; ++k)
        if (!empty(lastRow(k)))
            return true;
    return false;
}

bool Table::canUndo() const
{
    if (!isMember(current_))
        return false;
    const auto& placed = placed_[static_cast<std::size_t>(current_)];
    return std::any_of(placed.begin(), placed.end(), [this](const Placed& p) { return chips(p.spot).count > 0; });
}

bool Table::hasChips() const
{
    return isMember(current_)
           && std::any_of(chips_.begin(), chips_.end(), [](const Chips& c) { return c.count != 0 || c.shown; });
}

// A number typed into the display moves no money: the flow's confirms read
// the pocket the last spin drew.
QString Table::halfStakeText() const
{
    return casinoFlow_ ? drawn_ : shown_;
}

// ---- the flow's steps --------------------------------------------------------------

void Table::setCasinoFlow(bool on)
{
    StepScope step(*this, Step::CasinoFlow);
    if (on == casinoFlow_)
        return;
    casinoFlow_ = on;
    // From the next step on: a spin under way finishes as the mode it
    // turns in now, and the other members' kept chips go as a member change
    // would take them.
    held_ = {};
    for (auto& placed : placed_)
        placed.clear();
    setRound(Round::Betting);
    emit casinoFlowChanged(on);
    // A group playing on this wheel must not meet the same pockets at
    // every start.
    if (on)
        seedFromClock();
}

void Table::rebet()
{
    StepScope step(*this, Step::Rebet);
    if (turnedAway(Step::Rebet))
        return;
    for (int k = 0; k < memberCount_; ++k) {
        const rules::BetBook::Row& row = lastRow(k);
        if (empty(row))
            continue;
        auto& placed = placed_[static_cast<std::size_t>(k)];
        placed.clear();
        for (int spot = 0; spot < rules::kSpotCount; ++spot) {
            const std::int32_t n = row[static_cast<std::size_t>(spot)];
            const Chips c{n, n != 0};
            if (k == current_)
                setChips(spot, c);
            else
                held_[static_cast<std::size_t>(k)][static_cast<std::size_t>(spot)] = c;
            if (n != 0)
                placed.push_back({spot, n});
        }
    }
}

void Table::undo()
{
    StepScope step(*this, Step::Undo);
    if (turnedAway(Step::Undo))
        return;
    auto& placed = placed_[static_cast<std::size_t>(current_)];
    // Chips taken off since by a pick of a smaller count are gone already.
    while (!placed.empty()) {
        Placed& last = placed.back();
        Chips c = chips(last.spot);
        if (c.count <= 0) {
            placed.pop_back();
            continue;
        }
        --c.count;
        c.shown = c.count != 0;
        if (--last.count == 0)
            placed.pop_back();
        setChips(last.spot, c);
        return;
    }
}

void Table::clearBets()
{
    StepScope step(*this, Step::ClearBets);
    if (turnedAway(Step::ClearBets))
        return;
    emptyLayout();
    placed_[static_cast<std::size_t>(current_)].clear();
}

void Table::countLoaded(const QString& count)
{
    StepScope step(*this, Step::CountLoaded);
    if (turnedAway(Step::CountLoaded))
        return;
    // A group loaded back gets a box for every member.
    if (casinoFlow_)
        applyMemberCount(count);
}

// ---- inside the table's steps ---------------------------------------------------------

// Start books what every shown member has on the layout, as each one's
// confirm would, so that no chip is lost to a forgotten confirm.
void Table::confirmEveryone()
{
    const std::string_view half = detail::zeroOrNothing(halfStakeText());
    for (int k = 0; k < memberCount_; ++k)
        book_.confirm(k, [this, k](int spot) { return detail::bookCount(chipsOf(k, spot)); }, half);
}

// The end check stopped a casino spin: its pocket is the one to settle on.
void Table::endSpin()
{
    drawn_ = shown_;
    drawnWheel_ = wheelInForce(wheel_);
    setRound(Round::Unsettled);
}

// Settles the drawn pocket for every shown member, or nothing: a bankroll
// that is no number, or a new one out of range, stops it with the spin
// still due its settlement.
void Table::settleSpin()
{
    const std::string pocket = drawn_.toStdString();
    rules::Bankrolls before{};
    rules::Bankrolls after{};
    for (int k = 0; k < memberCount_; ++k)
        before[static_cast<std::size_t>(k)] = rules::parseInt(bankroll(k).toStdString());
    for (int k = 0; k < memberCount_; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const std::int64_t next =
            std::int64_t{before[i]} + rules::payout(book_, k, pocket, drawnWheel_) - book_.stake(k);
        if (next < kBankrollMin || next > kBankrollMax)
            throw rules::BankrollRangeError(k);
        after[i] = static_cast<std::int32_t>(next);
    }
    for (int k = 0; k < memberCount_; ++k) {
        const auto i = static_cast<std::size_t>(k);
        setBankroll(k, QString::number(after[i]));
        lastRows_[i] = book_.row(k);
        // The shown members' chips are all in the book now, and played.
        if (k == current_)
            emptyLayout();
        else
            held_[i] = {};
        placed_[i].clear();
    }
    // Nothing repeats by itself: the next spin's bets are placed afresh.
    book_.clear();
    book_.resetStakes();
    setRound(Round::Betting);
    lastRound_ = RoundResult{drawn_, drawnWheel_, seats(before, after)};
    emit settled(drawn_, lastRound_->seats);
    emit roundSettled(*lastRound_);
}

// Moves the chips on the layout to the member who leaves it, and puts out
// those the member who comes left there. Chips placed while no member was
// current belong to nobody and go.
void Table::keepChips(int from, int to)
{
    if (isMember(from))
        held_[static_cast<std::size_t>(from)] = chips_;
    std::array<Chips, rules::kSpotCount> coming{};
    if (isMember(to))
        std::swap(coming, held_[static_cast<std::size_t>(to)]);
    for (int spot = 0; spot < rules::kSpotCount; ++spot)
        setChips(spot, coming[static_cast<std::size_t>(spot)]);
}

void Table::notePlaced(int spot, std::int64_t count)
{
    if (!isMember(current_))
        return;
    auto& placed = placed_[static_cast<std::size_t>(current_)];
    if (!placed.empty() && placed.back().spot == spot)
        placed.back().count += count;
    else
        placed.push_back({spot, count});
}

// A new game: nobody's chips, no last bets, no spin due.
void Table::forgetFlow()
{
    held_ = {};
    for (auto& placed : placed_)
        placed.clear();
    lastRows_ = {};
    lastRound_.reset();
    setRound(Round::Betting);
}

} // namespace game
