#include "game/Table.h"

#include <QDateTime>
#include <QMetaMethod>

#include <bitset>

namespace game {

Table::Table(QObject* parent)
    : QObject(parent)
    , clock_([] { return static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()); })
{
}

Table::~Table() = default;

bool Table::cellShown(int cell) const
{
    if (cell < rules::kSpotA0)
        return cell >= 0;
    return state_.zeroShown.at(static_cast<std::size_t>(cell - rules::kSpotA0));
}

QString Table::memberName(int member) const
{
    return state_.names ? state_.names->value(member) : QString();
}

Seats Table::seats(const rules::Bankrolls& before, const rules::Bankrolls& after) const
{
    return seatsOf(state_, before, after);
}

std::optional<Reason> Table::refusal(const Command& command) const
{
    return game::refusal(state_, command);
}

bool Table::refuses(Step step) const
{
    // The window's 同じベット puts back every member's last bets.
    const int seat = step == Step::Rebet ? kWholeTable : seatAtLayout();
    return refusal(commandFor(step, seat)).has_value();
}

// ---- running a command -------------------------------------------------------------

Result Table::apply(const Command& command)
{
    // A command a view starts while it is told of another's change runs
    // inside that one: it is not weighed, and it finishes with it.
    const bool inside = depth_ > 0;
    if (static_cast<std::size_t>(depth_) >= outcomes_.size())
        outcomes_.emplace_back();
    Outcome& o = outcomes_[static_cast<std::size_t>(depth_)];
    ++depth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};

    if (inside)
        playInside(state_, command, o);
    else
        play(state_, command, o);
    Result result{o.step, o.refusal, o.fault};
    if (o.refusal) {
        emit refused(o.refusal->step, o.refusal->reason);
        emit stepFinished(o.step);
        return result;
    }
    for (const Event& e : o.events) {
        switch (e.kind) {
        case Event::Kind::Changed: tellChange(e); break;
        case Event::Kind::SpinStarted: emit spinStarted(); break;
        case Event::Kind::SpinEnded: emit spinEnded(o.spinPocket, o.spinWheel); break;
        case Event::Kind::Settled:
            // Seats are made only for those who listen.
            if (isSignalConnected(QMetaMethod::fromSignal(&Table::settled)))
                emit settled(o.settledOn, seats(o.before, o.after));
            break;
        case Event::Kind::GameBegun: emit gameBegun(seats(o.before, o.after)); break;
        case Event::Kind::RoundSettled:
            if (state_.lastRound)
                emit roundSettled(*state_.lastRound);
            break;
        }
    }
    if (!inside)
        emit stepFinished(o.step);
    return result;
}

void Table::tellChange(const Event& e)
{
    switch (e.change) {
    case Change::None: break;
    case Change::Wheel: emit wheelChanged(state_.wheel); break;
    case Change::Shown: emit shownChanged(state_.shown); break;
    case Change::Ticks: emit ticksChanged(state_.ticks); break;
    // The timer may be turned off and on again in one step: each is told.
    case Change::Spinning: emit spinningChanged(e.index < 0 ? state_.spinning : e.index != 0); break;
    case Change::Flash: emit flashChanged(state_.flash); break;
    case Change::WheelFrame: emit wheelFrameChanged(state_.wheelFrame); break;
    case Change::Cell: emit cellChanged(e.index); break;
    case Change::Chips: emit chipsChanged(e.index); break;
    case Change::SeatChips: emit seatChipsChanged(e.member, e.index); break;
    case Change::SelectedSpot: emit selectedSpotChanged(e.index); break;
    case Change::Overview: emit overviewChanged(); break;
    case Change::MemberCount: emit memberCountChanged(state_.memberCount); break;
    case Change::CurrentMember: emit currentMemberChanged(state_.current); break;
    case Change::Names: emit namesChanged(); break;
    case Change::Bankroll: emit bankrollChanged(e.index); break;
    case Change::Sample: emit sampleChanged(); break;
    case Change::CasinoFlow: emit casinoFlowChanged(state_.casinoFlow); break;
    case Change::Round: emit roundChanged(state_.round); break;
    }
}

// Every cell, spot or member a change can be of.
void Table::tellField(Change change)
{
    switch (change) {
    case Change::Cell:
        for (int cell = 0; cell < kCells; ++cell)
            emit cellChanged(cell);
        break;
    case Change::Chips:
        for (int spot = 0; spot < rules::kSpotCount; ++spot)
            emit chipsChanged(spot);
        break;
    case Change::SeatChips:
        for (int k = 0; k < rules::kMembers; ++k)
            for (int spot = 0; spot < rules::kSpotCount; ++spot)
                emit seatChipsChanged(k, spot);
        break;
    case Change::Bankroll:
        for (int k = 0; k < rules::kMembers; ++k)
            emit bankrollChanged(k);
        break;
    case Change::SelectedSpot:
        if (state_.selected)
            emit selectedSpotChanged(*state_.selected);
        break;
    default: tellChange({Event::Kind::Changed, change, -1, -1}); break;
    }
}

void Table::restoreSnapshot(const State& state)
{
    // Every value first, then every field's change told once, so a view
    // that reads more than the one value it was told of reads the state
    // brought back. What a view does on being told (an edit box echoing
    // its new text) runs inside this, as steps inside a step do.
    state_ = state;
    ++depth_;
    restoring_ = true;
    struct Done {
        Table& t;
        ~Done()
        {
            t.restoring_ = false;
            --t.depth_;
        }
    } done{*this};
    std::bitset<32> told;
    eachField(state_, [&](const Field& f, const auto&) {
        const auto k = static_cast<std::size_t>(f.tells);
        if (f.tells == Change::None || told.test(k))
            return;
        told.set(k);
        tellField(f.tells);
    });
}

// ---- the player's steps ------------------------------------------------------------------

void Table::select(int spot)
{
    if (spot < 0 || spot >= rules::kSpotCount || spinLocked() || state_.selected == spot)
        return;
    state_.selected = spot;
    emit selectedSpotChanged(spot);
}

Result Table::addChip(int spot) { return apply(cmd::AddChip{seatAtLayout(), spot}); }
Result Table::releaseOverCounter(int spot) { return apply(cmd::SelectSpot{seatAtLayout(), spot}); }
Result Table::pickCount(int count) { return apply(cmd::PickCount{seatAtLayout(), count}); }
Result Table::put() { return apply(cmd::Put{seatAtLayout()}); }
Result Table::confirm() { return apply(cmd::Confirm{seatAtLayout()}); }
Result Table::clearBook() { return apply(cmd::ClearBook{seatAtLayout()}); }
Result Table::resetChips() { return apply(cmd::ResetChips{seatAtLayout()}); }
Result Table::settle() { return apply(cmd::Settle{seatAtLayout()}); }
Result Table::start() { return apply(cmd::Start{seatAtLayout()}); }
Result Table::tick() { return apply(cmd::Tick{}); }
Result Table::hit() { return apply(cmd::Hit{seatAtLayout()}); }
Result Table::restore() { return apply(cmd::Restore{seatAtLayout()}); }
Result Table::typeShown(const QString& text) { return apply(cmd::TypeShown{seatAtLayout(), text}); }
Result Table::typeBankroll(int member, const QString& text)
{
    return apply(cmd::TypeBankroll{seatAtLayout(), member, text});
}
Result Table::switchWheel(WheelChoice choice) { return apply(cmd::SwitchWheel{seatAtLayout(), choice}); }
Result Table::firstShow() { return apply(cmd::FirstShow{}); }
Result Table::changeMember(int index) { return apply(cmd::ChangeMember{seatAtLayout(), index}); }
Result Table::colour() { return apply(cmd::Colour{seatAtLayout()}); }
Result Table::view() { return apply(cmd::View{seatAtLayout()}); }
Result Table::activate() { return apply(cmd::Activate{seatAtLayout()}); }
Result Table::applyMemberCount(const QString& count) { return apply(cmd::ApplyMemberCount{seatAtLayout(), count}); }
Result Table::newGame() { return apply(cmd::NewGame{seatAtLayout()}); }
Result Table::loadNames(const QStringList& names) { return apply(cmd::LoadNames{seatAtLayout(), names}); }
Result Table::seedFromClock() { return apply(cmd::SeedFromClock{seatAtLayout(), clock_()}); }
Result Table::setCasinoFlow(bool on)
{
    // The clock is read only when the flow is turned on.
    return apply(cmd::CasinoFlow{seatAtLayout(), on, on && !state_.casinoFlow ? clock_() : 0});
}
Result Table::rebet() { return apply(cmd::Rebet{kWholeTable}); }
Result Table::undo() { return apply(cmd::Undo{seatAtLayout()}); }
Result Table::clearBets() { return apply(cmd::ClearBets{seatAtLayout()}); }
Result Table::countLoaded(const QString& count) { return apply(cmd::CountLoaded{seatAtLayout(), count}); }

} // namespace game
