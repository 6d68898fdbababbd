#include "game/Table.h"

#include <QDateTime>
#include <QMetaMethod>

#include <bit>
#include <bitset>

namespace game {

namespace {

// The bit of each signal in Table::heard_: its place among the class's own
// signals, which come first among its methods.
std::uint64_t bitOf(const QMetaMethod& signal)
{
    const int i = signal.methodIndex() - Table::staticMetaObject.methodOffset();
    return i >= 0 && i < 64 ? std::uint64_t{1} << i : 0;
}

template <class Signal>
std::uint64_t bitOf(Signal signal)
{
    return bitOf(QMetaMethod::fromSignal(signal));
}

// The signal each kind of change is told by, in the order of Change.
#define ORVALLE_BIT(type, name, init, since, change, signal, shape) bitOf(&Table::signal),
#define ORVALLE_NO_BIT(...)
const std::uint64_t kChangeBits[] = {0, ORVALLE_GAME_FIELDS(ORVALLE_BIT, ORVALLE_NO_BIT, ORVALLE_NO_BIT)};
#undef ORVALLE_BIT
#undef ORVALLE_NO_BIT
const std::uint64_t kStepFinishedBit = bitOf(&Table::stepFinished);
const std::uint64_t kTakenBit = bitOf(&Table::taken);
const std::uint64_t kSettledBit = bitOf(&Table::settled);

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
    void noticed(const Notice& notice) override { emit t_.noticed(notice); }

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
    const std::uint64_t bit = bitOf(signal);
    if (!bit)
        return;
    ++receivers_[static_cast<std::size_t>(std::countr_zero(bit))];
    heard_ |= bit;
}

void Table::disconnectNotify(const QMetaMethod& signal)
{
    const std::uint64_t bit = bitOf(signal);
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
    // inside that one, weighed like any other, and finishes with it.
    const bool inside = depth_ > 0;
    ++depth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};
    Result result;
    if (auto why = weigh(state_, command)) {
        result.step = stepOf(command);
        result.refusal = std::move(why);
        emit refused(result.refusal->step, result.refusal->reason);
        emit turnedAway(command, *result.refusal);
    } else {
        if (heard(kTakenBit))
            emit taken(command);
        result = run(state_, command, *emitter_);
    }
    if (!inside && heard(kStepFinishedBit))
        emit stepFinished(result.step);
    return result;
}

// One change, as its signal carries it.
#define ORVALLE_TELL_Value(signal, name) emit signal(state_.name)
#define ORVALLE_TELL_Plain(signal, name) emit signal()
#define ORVALLE_TELL_PerCell(signal, name) emit signal(index)
#define ORVALLE_TELL_PerSpot(signal, name) emit signal(index)
#define ORVALLE_TELL_PerMember(signal, name) emit signal(index)
#define ORVALLE_TELL_PerMemberSpot(signal, name) emit signal(member, index)
#define ORVALLE_TELL_Chosen(signal, name) emit signal(index)
void Table::tellChange(Change change, int index, int member)
{
    if (!heard(kChangeBits[static_cast<std::size_t>(change)]))
        return;
    switch (change) {
    case Change::None: break;
#define ORVALLE_CASE(type, name, init, since, change, signal, shape) \
    case Change::change: ORVALLE_TELL_##shape(signal, name); break;
#define ORVALLE_NO_CASE(...)
        ORVALLE_GAME_FIELDS(ORVALLE_CASE, ORVALLE_NO_CASE, ORVALLE_NO_CASE)
#undef ORVALLE_CASE
    }
}

// Every cell, spot or member a change can be of.
#define ORVALLE_WHOLE_Value(signal, name) emit signal(state_.name)
#define ORVALLE_WHOLE_Plain(signal, name) emit signal()
#define ORVALLE_WHOLE_PerCell(signal, name) \
    for (int cell = 0; cell < kCells; ++cell) \
    emit signal(cell)
#define ORVALLE_WHOLE_PerSpot(signal, name)                \
    for (int spot = 0; spot < rules::kSpotCount; ++spot) \
    emit signal(spot)
#define ORVALLE_WHOLE_PerMember(signal, name)       \
    for (int k = 0; k < rules::kMembers; ++k) \
    emit signal(k)
#define ORVALLE_WHOLE_PerMemberSpot(signal, name)                \
    for (int k = 0; k < rules::kMembers; ++k)                    \
        for (int spot = 0; spot < rules::kSpotCount; ++spot) \
    emit signal(k, spot)
#define ORVALLE_WHOLE_Chosen(signal, name) \
    if (state_.name)                       \
    emit signal(*state_.name)
void Table::tellField(Change change)
{
    switch (change) {
    case Change::None: break;
#define ORVALLE_CASE(type, name, init, since, change, signal, shape) \
    case Change::change: ORVALLE_WHOLE_##shape(signal, name); break;
        ORVALLE_GAME_FIELDS(ORVALLE_CASE, ORVALLE_NO_CASE, ORVALLE_NO_CASE)
#undef ORVALLE_CASE
#undef ORVALLE_NO_CASE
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
    std::bitset<64> told;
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
    // Part of the keyboard's chip: a spot the table would not select now is
    // no refusal of its own.
    const Command c{seatAtLayout(), cmd::Select{spot}};
    if (state_.selected == spot || weigh(state_, c))
        return;
    apply(c);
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
Result Table::doubleBets() { return apply({seatAtLayout(), cmd::Double{}}); }

bool Table::setHouseRules(const rules::HouseRules& house)
{
    return apply({kWholeTable, cmd::PostRules{house}}).done();
}

void Table::setDraw(const rules::Draw& draw)
{
    apply({kWholeTable, cmd::SetDraw{draw.state()}});
}

Result Table::seatPhone(int seat, const QString& key, const QString& name)
{
    return apply({kWholeTable, cmd::SeatPhone{seat, key, name}});
}

Result Table::freeSeat(int seat) { return apply({kWholeTable, cmd::FreeSeat{seat}}); }

Result Table::openRoom(const QString& code, int port) { return apply({kWholeTable, cmd::OpenRoom{code, port}}); }

Result Table::play(int seat, const Act& act) { return apply({seat, act, By::Phone}); }

} // namespace game
