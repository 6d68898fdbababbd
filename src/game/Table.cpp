#include "game/Table.h"

#include <QDateTime>
#include <QMetaMethod>

#include <bit>
#include <bitset>

namespace game {

namespace {

// The bit of each signal in Table::heard_: its place among the class's own
// signals, which come first among its methods.
std::uint32_t bitOf(const QMetaMethod& signal)
{
    const int i = signal.methodIndex() - Table::staticMetaObject.methodOffset();
    return i >= 0 && i < 32 ? std::uint32_t{1} << i : 0;
}

template <class Signal>
std::uint32_t bitOf(Signal signal)
{
    return bitOf(QMetaMethod::fromSignal(signal));
}

// The signal each kind of change is told by.
const std::array<std::uint32_t, static_cast<std::size_t>(Change::Round) + 1> kChangeBits = {
    0,
    bitOf(&Table::wheelChanged),
    bitOf(&Table::shownChanged),
    bitOf(&Table::ticksChanged),
    bitOf(&Table::spinningChanged),
    bitOf(&Table::flashChanged),
    bitOf(&Table::wheelFrameChanged),
    bitOf(&Table::cellChanged),
    bitOf(&Table::chipsChanged),
    bitOf(&Table::seatChipsChanged),
    bitOf(&Table::selectedSpotChanged),
    bitOf(&Table::overviewChanged),
    bitOf(&Table::memberCountChanged),
    bitOf(&Table::currentMemberChanged),
    bitOf(&Table::namesChanged),
    bitOf(&Table::bankrollChanged),
    bitOf(&Table::sampleChanged),
    bitOf(&Table::casinoFlowChanged),
    bitOf(&Table::roundChanged),
};
const std::uint32_t kStepFinishedBit = bitOf(&Table::stepFinished);
const std::uint32_t kSettledBit = bitOf(&Table::settled);

} // namespace

// What a step does is told the moment it does it, each as its signal.
class Table::Emitter final : public Sink {
public:
    explicit Emitter(Table& t)
        : t_(t)
    {
    }
    void changed(Change change, int index, int member) override { t_.tellChange(change, index, member); }
    void spinStarted() override { emit t_.spinStarted(); }
    void spinEnded(const QString& pocket, WheelChoice wheel) override { emit t_.spinEnded(pocket, wheel); }
    void settled(const QString& paidOn, const rules::Bankrolls& before, const rules::Bankrolls& after) override
    {
        // Seats are made only for those who listen.
        if (t_.heard(kSettledBit))
            emit t_.settled(paidOn, t_.seats(before, after));
    }
    void gameBegun(const rules::Bankrolls& bankrolls) override { emit t_.gameBegun(t_.seats(bankrolls, bankrolls)); }
    void roundSettled() override
    {
        if (t_.state_.lastRound)
            emit t_.roundSettled(*t_.state_.lastRound);
    }

private:
    Table& t_;
};

Table::Table(QObject* parent)
    : QObject(parent)
    , clock_([] { return static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()); })
    , emitter_(std::make_unique<Emitter>(*this))
{
}

Table::~Table() = default;

void Table::connectNotify(const QMetaMethod& signal)
{
    const std::uint32_t bit = bitOf(signal);
    if (!bit)
        return;
    ++receivers_[static_cast<std::size_t>(std::countr_zero(bit))];
    heard_ |= bit;
}

void Table::disconnectNotify(const QMetaMethod& signal)
{
    const std::uint32_t bit = bitOf(signal);
    if (!bit)
        return;
    std::uint16_t& n = receivers_[static_cast<std::size_t>(std::countr_zero(bit))];
    // A receiver destroyed takes every connection of its own with it.
    if (n > 0 && --n == 0)
        heard_ &= ~bit;
}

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
    ++depth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};
    Result result = inside ? playInside(state_, command, *emitter_) : play(state_, command, *emitter_);
    if (result.refusal)
        emit refused(result.refusal->step, result.refusal->reason);
    if (!inside && heard(kStepFinishedBit))
        emit stepFinished(result.step);
    return result;
}

void Table::tellChange(Change change, int index, int member)
{
    if (!heard(kChangeBits[static_cast<std::size_t>(change)]))
        return;
    switch (change) {
    case Change::None: break;
    case Change::Wheel: emit wheelChanged(state_.wheel); break;
    case Change::Shown: emit shownChanged(state_.shown); break;
    case Change::Ticks: emit ticksChanged(state_.ticks); break;
    case Change::Spinning: emit spinningChanged(index < 0 ? state_.spinning : index != 0); break;
    case Change::Flash: emit flashChanged(state_.flash); break;
    case Change::WheelFrame: emit wheelFrameChanged(state_.wheelFrame); break;
    case Change::Cell: emit cellChanged(index); break;
    case Change::Chips: emit chipsChanged(index); break;
    case Change::SeatChips: emit seatChipsChanged(member, index); break;
    case Change::SelectedSpot: emit selectedSpotChanged(index); break;
    case Change::Overview: emit overviewChanged(); break;
    case Change::MemberCount: emit memberCountChanged(state_.memberCount); break;
    case Change::CurrentMember: emit currentMemberChanged(state_.current); break;
    case Change::Names: emit namesChanged(); break;
    case Change::Bankroll: emit bankrollChanged(index); break;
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
    default: tellChange(change, -1, -1); break;
    }
}

void Table::setPhone(int member, const QString& key, const QString& name)
{
    if (!isMember(member))
        return;
    const auto i = static_cast<std::size_t>(member);
    if (state_.phoneKeys[i] == key && state_.phoneNames[i] == name)
        return;
    state_.phoneKeys[i] = key;
    state_.phoneNames[i] = name;
    emit phonesChanged();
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
    emit restored();
}

// ---- the player's steps ------------------------------------------------------------------

void Table::select(int spot)
{
    if (spot < 0 || spot >= rules::kSpotCount || spinLocked() || state_.selected == spot)
        return;
    state_.selected = spot;
    emit selectedSpotChanged(spot);
}

Result Table::addChip(int spot) { return apply({seatAtLayout(), cmd::AddChip{spot}}); }
Result Table::releaseOverCounter(int spot) { return apply({seatAtLayout(), cmd::SelectSpot{spot}}); }
Result Table::pickCount(int count) { return apply({seatAtLayout(), cmd::PickCount{count}}); }
Result Table::put() { return apply({seatAtLayout(), cmd::Put{}}); }
Result Table::confirm() { return apply({seatAtLayout(), cmd::Confirm{}}); }
Result Table::clearBook() { return apply({seatAtLayout(), cmd::ClearBook{}}); }
Result Table::resetChips() { return apply({seatAtLayout(), cmd::ResetChips{}}); }
Result Table::settle() { return apply({seatAtLayout(), cmd::Settle{}}); }
Result Table::start() { return apply({seatAtLayout(), cmd::Start{}}); }
Result Table::tick() { return apply({kWholeTable, cmd::Tick{}}); }
Result Table::hit() { return apply({seatAtLayout(), cmd::Hit{}}); }
Result Table::restore() { return apply({seatAtLayout(), cmd::Restore{}}); }
Result Table::typeShown(const QString& text) { return apply({seatAtLayout(), cmd::TypeShown{text}}); }
Result Table::typeBankroll(int member, const QString& text)
{
    return apply({seatAtLayout(), cmd::TypeBankroll{member, text}});
}
Result Table::switchWheel(WheelChoice choice) { return apply({seatAtLayout(), cmd::SwitchWheel{choice}}); }
Result Table::firstShow() { return apply({kWholeTable, cmd::FirstShow{}}); }
Result Table::changeMember(int index) { return apply({seatAtLayout(), cmd::ChangeMember{index}}); }
Result Table::colour() { return apply({seatAtLayout(), cmd::Colour{}}); }
Result Table::view() { return apply({seatAtLayout(), cmd::View{}}); }
Result Table::activate() { return apply({seatAtLayout(), cmd::Activate{}}); }
Result Table::applyMemberCount(const QString& count) { return apply({seatAtLayout(), cmd::ApplyMemberCount{count}}); }
Result Table::newGame() { return apply({seatAtLayout(), cmd::NewGame{}}); }
Result Table::loadNames(const QStringList& names) { return apply({seatAtLayout(), cmd::LoadNames{names}}); }
Result Table::seedFromClock() { return apply({seatAtLayout(), cmd::SeedFromClock{clock_()}}); }
Result Table::setCasinoFlow(bool on)
{
    // The clock is read only when the flow is turned on.
    return apply({seatAtLayout(), cmd::CasinoFlow{on, on && !state_.casinoFlow ? clock_() : 0}});
}
Result Table::rebet() { return apply({kWholeTable, cmd::Rebet{}}); }
Result Table::undo() { return apply({seatAtLayout(), cmd::Undo{}}); }
Result Table::clearBets() { return apply({seatAtLayout(), cmd::ClearBets{}}); }
Result Table::countLoaded(const QString& count) { return apply({seatAtLayout(), cmd::CountLoaded{count}}); }

} // namespace game
