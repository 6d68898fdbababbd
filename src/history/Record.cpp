/*
 * Keeps running totals of spin results and a bankroll line per member, updated one event at a
 * time. addResult feeds the board, the tallies and the figures that hot and cold rank on demand;
 * these run on across games. beginGame and settle touch only the chart and the last settlement,
 * with settlements numbered afresh from each beginGame. replay sends stored events through the
 * same three methods and adds to what is already held.
 */
#include "history/Record.h"

#include <algorithm>

namespace history {

void Record::addResult(const QString& pocket, game::WheelChoice wheel)
{
    const int id = rules::pocketOf(pocket.toStdString());
    if (id < 0)
        return;
    board_.push_front({pocket, wheel});
    results_.push_back({pocket, wheel});
    if (board_.size() > kBoardSize)
        board_.pop_back();

    Tally& t = tally_;
    ++t.spins;
    ++counts_[id];
    ++byWheel_[static_cast<std::size_t>(game::wheelInForce(wheel))][id];
    // Taken after the increment, so the first spin is 1 and 0 stays free to mean never seen.
    lastSeen_[id] = t.spins;
    // Ids below kPocketZero are the numbers 1 to 36, id 0 being 1. Leaving here keeps lastRed_ as
    // it was, so a zero does not break a colour run.
    if (id >= rules::kPocketZero) {
        ++t.zero;
        return;
    }
    const int n = id + 1;
    const bool red = rules::pocketColour(id) == rules::PocketColour::Red;
    // Must be tested before the colour counts go up: both at zero means the first coloured result,
    // which opens a run whatever lastRed_ holds.
    if (t.red + t.black == 0 || red != lastRed_)
        ++runs_;
    lastRed_ = red;
    ++(red ? t.red : t.black);
    ++(n % 2 ? t.odd : t.even);
    ++(n <= 18 ? t.low : t.high);
    // For 14, 13 / 12 gives index 1 and 13 % 3 gives index 1: second dozen, second column.
    ++t.dozens[(n - 1) / 12];
    ++t.columns[(n - 1) % 3];
}

std::vector<NumberFigure> Record::hot() const
{
    std::vector<int> ids;
    for (int id = 0; id < rules::kPocketCount; ++id)
        if (counts_[id] > 0)
            ids.push_back(id);
    // Most often first; of equal counts, the one seen last first.
    std::stable_sort(ids.begin(), ids.end(), [this](int a, int b) {
        if (counts_[a] != counts_[b])
            return counts_[a] > counts_[b];
        return lastSeen_[a] > lastSeen_[b];
    });
    std::vector<NumberFigure> out;
    for (int id : ids) {
        if (static_cast<int>(out.size()) == kHotColdSize)
            break;
        out.push_back({QString::fromUtf8(rules::pocketText(id)), counts_[id], true});
    }
    return out;
}

std::vector<NumberFigure> Record::cold() const
{
    if (board_.empty())
        return {};
    // The pockets of the wheel the latest spin ran on: "00" is not cold on
    // a European table that never draws it.
    const bool american = board_.front().wheel == rules::Wheel::American;
    const int pockets = american ? rules::kPocketCount : rules::kPocketCount - 1;
    std::vector<int> ids(pockets);
    for (int id = 0; id < pockets; ++id)
        ids[id] = id;
    // Longest unseen first; never seen counts from before the first spin.
    std::stable_sort(ids.begin(), ids.end(), [this](int a, int b) { return lastSeen_[a] < lastSeen_[b]; });
    std::vector<NumberFigure> out;
    for (int k = 0; k < kHotColdSize && k < pockets; ++k) {
        const int id = ids[k];
        const bool seen = lastSeen_[id] > 0;
        // After 40 spins, a pocket last seen on spin 33 gets 7; one never seen gets 40, with seen
        // false.
        out.push_back({QString::fromUtf8(rules::pocketText(id)), tally_.spins - lastSeen_[id], seen});
    }
    return out;
}

void Record::beginGame(const game::Seats& seats)
{
    settlements_ = 0;
    last_.reset();
    for (Line& line : lines_)
        line.points.clear();
    for (const game::Seat& s : seats) {
        if (s.member < 0 || s.member >= kMembers)
            continue;
        Line& line = lines_[s.member];
        line.name = s.name;
        line.points.append({0, s.after});
    }
}

void Record::replay(const game::Happenings& happenings)
{
    for (const game::Happening& h : happenings) {
        switch (h.kind) {
        case game::Happening::Kind::Spin: addResult(h.result, h.wheel); break;
        case game::Happening::Kind::Settlement: settle(h.result, h.seats); break;
        case game::Happening::Kind::NewGame: beginGame(h.seats); break;
        }
    }
}

void Record::settle(const QString& result, const game::Seats& seats)
{
    ++settlements_;
    for (const game::Seat& s : seats) {
        if (s.member < 0 || s.member >= kMembers)
            continue;
        Line& line = lines_[s.member];
        line.name = s.name;
        // A member who first appears at settlement 4 gets points at 3 and 4, so the line shows
        // that settlement's change.
        if (line.points.isEmpty())
            line.points.append({settlements_ - 1, s.before});
        line.points.append({settlements_, s.after});
    }
    last_ = Settlement{settlements_, result, seats};
}

} // namespace history
