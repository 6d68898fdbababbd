#include "game/Steps.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>

#include "game/Speeds.h"
#include "game/Stepper.h"
#include "rules/Decimal.h"
#include "rules/Draw.h"

namespace game {

namespace {

constexpr std::int64_t kMaxEntry = std::numeric_limits<std::int32_t>::max();

// What each animated tick shows, by the tick count read at its start. Tick
// 3 shows the rest picture, which the restore step has put up already.
struct TickLook {
    Flash flash;
    int frame;
};
constexpr std::array<TickLook, kAnimatedTicks> kTickLooks = {{
    {Flash::Red, 1},
    {Flash::Yellow, 2},
    {Flash::Red, 3},
    {Flash::Yellow, 0},
    {Flash::Red, 1},
}};

// The pocket id of a display text, by exact whole-text comparison; -1 for
// any other text. Pocket texts are two characters at most, so longer text
// is turned away before any conversion.
int pocketOf(const QString& text)
{
    if (text.isEmpty() || text.size() > 2)
        return -1;
    char buf[2];
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        if (ch > 0x7f)
            return -1;
        buf[i] = static_cast<char>(ch);
    }
    return rules::pocketOf(std::string_view(buf, static_cast<std::size_t>(text.size())));
}

QString pocketText(std::string_view p)
{
    return QString::fromLatin1(p.data(), static_cast<qsizetype>(p.size()));
}

bool validSpot(int spot)
{
    return spot >= 0 && spot < rules::kSpotCount;
}

} // namespace

// ---- changes, each told once ----------------------------------------------------

void Stepper::showText(const QString& text)
{
    if (text == s.shown)
        return;
    s.shown = text;
    tell(Change::Shown);
    hit();
}

void Stepper::setZeroCellsFor(rules::Wheel wheel)
{
    ZeroCells shown{};
    for (int spot : rules::zeroSpotsShown(wheel))
        shown[static_cast<std::size_t>(spot - rules::kSpotA0)] = true;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (s.zeroShown[i] == shown[i])
            continue;
        s.zeroShown[i] = shown[i];
        tell(Change::Cell, rules::kSpotA0 + static_cast<int>(i));
    }
}

void Stepper::emptyChips(int seat)
{
    for (int spot = 0; spot < rules::kSpotCount; ++spot)
        setChips(seat, spot, Chips{});
}

void Stepper::forgetHeld()
{
    for (int k = 0; k < rules::kMembers; ++k) {
        auto& held = s.held[static_cast<std::size_t>(k)];
        for (int spot = 0; spot < rules::kSpotCount; ++spot) {
            Chips& c = held[static_cast<std::size_t>(spot)];
            if (c == Chips{})
                continue;
            c = Chips{};
            tell(Change::SeatChips, spot, k);
        }
    }
}

// ---- steps that also run inside others -----------------------------------------------

bool Stepper::fail(Fault fault)
{
    this->fault = std::move(fault);
    return false;
}

std::string_view Stepper::zeroOrNothing(const QString& text)
{
    if (text == QLatin1String("0"))
        return "0";
    if (text == QLatin1String("00"))
        return "00";
    return {};
}

// The seat's chips go into its row of the book; every stake is worked out
// again. A count past the 32-bit range reads as a text that is no whole
// number and stops the confirm at that spot.
bool Stepper::confirm(int seat)
{
    std::optional<std::int64_t> tooMany;
    const bool whole = s.book.confirm(
        seat,
        [&](int spot) -> std::optional<std::int32_t> {
            const std::int64_t n = chips(seat, spot).count;
            if (n > kMaxEntry) {
                tooMany = n;
                return std::nullopt;
            }
            return static_cast<std::int32_t>(n);
        },
        zeroOrNothing(flow().halfStakeText(s)));
    if (!whole)
        return fail({Fault::Kind::NotWholeNumber, std::to_string(*tooMany), 0});
    return true;
}

void Stepper::resetChips()
{
    emptyLayout();
    s.book.resetStakes();
}

void Stepper::restore()
{
    set<&State::flash>(Flash::Idle);
    set<&State::wheelFrame>(0);
    if (const auto cell = cellOf(s.shown, true))
        setAt<&State::lit>(*cell, false);
}

// The end check of the spin, then the shown pocket's cell lights.
void Stepper::hit()
{
    if (s.ticks >= kAnimatedTicks) {
        const bool ending = s.spinning;
        restore();
        set<&State::spinning>(false);
        set<&State::wheelFrame>(0);
        if (ending)
            flow().spinStopped(*this);
    }
    if (const auto cell = cellOf(s.shown, false))
        setAt<&State::lit>(*cell, true);
}

void Stepper::select(int spot)
{
    if (s.selected == spot)
        return;
    s.selected = spot;
    tell(Change::SelectedSpot, spot);
}

void Stepper::put()
{
    if (!s.selected || !s.chosen)
        return;
    const int seat = atLayout();
    Chips c = chips(seat, *s.selected);
    const std::int64_t before = c.count;
    c.count = *s.chosen;
    setChips(seat, *s.selected, c);
    if (c.count > before)
        flow().placed(*this, seat, *s.selected, c.count - before);
}

void Stepper::colour()
{
    if (!isMember(s.current) || s.sample == s.current)
        return;
    s.sample = s.current;
    tell(Change::Sample);
}

void Stepper::view()
{
    if (!isMember(s.current))
        return;
    s.overview = s.book.row(s.current);
    tell(Change::Overview);
}

void Stepper::activate()
{
    for (std::size_t spot = 0; spot < s.overview.size(); ++spot)
        s.overviewShown[spot] = s.overview[spot] != 0;
    tell(Change::Overview);
}

// The members the host seats at the table; a seat a phone plays stays in
// play whatever the count, and the seats between it and the members at the
// table are nobody's.
void Stepper::applyMemberCount(const QString& count)
{
    const int k = rules::memberCountOf(count.toStdString());
    if (k == 0)
        return;
    int members = k;
    for (int seat = k; seat < rules::kMembers; ++seat)
        if (!s.phoneKeys[static_cast<std::size_t>(seat)].isEmpty())
            members = seat + 1;
    SeatFlags vacant{};
    for (int seat = k; seat < members; ++seat)
        vacant[static_cast<std::size_t>(seat)] = s.phoneKeys[static_cast<std::size_t>(seat)].isEmpty();
    set<&State::vacant>(vacant);
    if (members == s.memberCount)
        return;
    s.memberCount = members;
    tell(Change::MemberCount, members);
}

void Stepper::seed(std::uint64_t clock)
{
    rules::Draw draw = rules::Draw::atState(s.draw);
    draw.seed(clock);
    s.draw = draw.state();
}

void Stepper::setPrison(const rules::Prison& prison)
{
    for (int k = 0; k < rules::kMembers; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (s.prison[i] == prison[i])
            continue;
        s.prison[i] = prison[i];
        tell(Change::Held, k);
    }
}

bool Stepper::unbook(int seat)
{
    return s.book.confirm(seat, [](int) { return std::int32_t{0}; }, zeroOrNothing(flow().halfStakeText(s)));
}

std::optional<rules::Settlement> Stepper::settle(int members, const QString& pocket, rules::Wheel wheel,
                                                 const rules::HouseRules& house, const rules::Prison& held)
{
    std::array<std::string, rules::kMembers> texts;
    std::array<std::string_view, rules::kMembers> views;
    for (int k = 0; k < members; ++k) {
        const auto i = static_cast<std::size_t>(k);
        texts[i] = s.bankrolls[i].toStdString();
        views[i] = texts[i];
    }
    // Pocket texts are two characters at most; nothing longer pays.
    const std::string result = pocket.size() <= 2 ? pocket.toStdString() : std::string();
    rules::Settlement settled =
        rules::settle(std::span(views).first(static_cast<std::size_t>(members)), result, wheel, s.book, house, held);
    if (settled.fault) {
        const rules::SettleFault& f = *settled.fault;
        if (f.kind == rules::SettleFault::Kind::NotWholeNumber)
            fail({Fault::Kind::NotWholeNumber, f.text, f.member});
        else
            fail({Fault::Kind::BankrollOutOfRange, {}, f.member});
        return std::nullopt;
    }
    for (int k = 0; k < members; ++k)
        setAt<&State::bankrolls>(k, QString::number(settled.after[static_cast<std::size_t>(k)]));
    return settled;
}

// The cell a display text selects. "00" is lit on any wheel but restored
// on the American wheel only; "0" is the zero cell of the wheel in force,
// and neither while the selector holds typed text.
std::optional<int> Stepper::cellOf(const QString& text, bool restoring) const
{
    const int pocket = pocketOf(text);
    if (pocket < 0)
        return std::nullopt;
    if (pocket < rules::kPocketZero)
        return pocket;  // the numbers' cells share their pocket ids
    if (pocket == rules::kPocketDoubleZero) {
        if (!restoring || s.wheel == rules::Wheel::American)
            return rules::kSpotA00;
        return std::nullopt;
    }
    if (!s.wheel)
        return std::nullopt;
    return *s.wheel == rules::Wheel::American ? rules::kSpotA0 : rules::kSpotE0;
}

// ---- state read by more than the steps ---------------------------------------------------

Seats seatsOf(const State& s, const rules::Bankrolls& before, const rules::Bankrolls& after)
{
    Seats out;
    out.reserve(s.memberCount);
    for (int i = 0; i < s.memberCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        out.append({i, playerName(s, i), before[k], after[k]});
    }
    return out;
}

QString playerName(const State& s, int seat)
{
    if (!isMember(seat))
        return {};
    const QString& phone = s.phoneNames[static_cast<std::size_t>(seat)];
    if (!s.phoneKeys[static_cast<std::size_t>(seat)].isEmpty())
        return phone;
    return s.names ? s.names->value(seat) : QString();
}

bool bankrollsAtStart(const State& s)
{
    const QString start = QString::number(rules::kStartingBankroll);
    for (int k = 0; k < s.memberCount; ++k)
        if (s.bankrolls[static_cast<std::size_t>(k)] != start)
            return false;
    return true;
}

bool asksBeforeNewGame(const State& s)
{
    return flowOf(s).asksBeforeNewGame(s);
}

std::optional<Forecast> forecast(const State& s)
{
    if (!s.wheel)
        return std::nullopt;
    rules::Draw draw = rules::Draw::atState(s.draw);
    QString shown = s.shown;
    int ticks = s.ticks;
    // A tick that repeats the pocket shown changes nothing and the spin
    // goes on; the generator's period is far beyond this bound.
    for (int n = 1; n <= 1 << 16; ++n) {
        const std::string_view p = draw.pocket(*s.wheel);
        if (shown != QLatin1String(p.data(), static_cast<qsizetype>(p.size()))) {
            shown = pocketText(p);
            if (ticks >= kAnimatedTicks)
                return Forecast{shown, n};
        }
        ++ticks;
    }
    return std::nullopt;
}

namespace {

bool emptyRow(const rules::BetBook::Row& row)
{
    return std::all_of(row.begin(), row.end(), [](std::int32_t n) { return n == 0; });
}

} // namespace

bool hasLastRows(const State& s, int seat)
{
    if (isMember(seat))
        return seat < s.memberCount && !emptyRow(s.lastRows[static_cast<std::size_t>(seat)]);
    for (int k = 0; k < s.memberCount; ++k)
        if (!emptyRow(s.lastRows[static_cast<std::size_t>(k)]))
            return true;
    return false;
}

std::vector<int> rebetSeats(const State& s, int seat)
{
    std::vector<int> out;
    for (int k = 0; k < s.memberCount; ++k) {
        if (isMember(seat) ? k != seat : !atTable(s, k))
            continue;
        if (!emptyRow(s.lastRows[static_cast<std::size_t>(k)]) && !hasCount(s, k))
            out.push_back(k);
    }
    return out;
}

bool canUndo(const State& s, int seat)
{
    if (!isMember(seat))
        return false;
    const auto& placed = s.placed[static_cast<std::size_t>(seat)];
    return std::any_of(placed.begin(), placed.end(),
                       [&](const PlacedChips& p) { return chipsOf(s, seat, p.spot).count > 0; });
}

bool hasCount(const State& s, int seat)
{
    if (!isMember(seat))
        return false;
    for (int spot = 0; spot < rules::kSpotCount; ++spot)
        if (chipsOf(s, seat, spot).count > 0)
            return true;
    return false;
}

bool atTable(const State& s, int seat)
{
    const auto i = static_cast<std::size_t>(seat);
    return isMember(seat) && seat < s.memberCount && s.phoneKeys[i].isEmpty() && !s.vacant[i];
}

std::vector<int> callChips(const State& s, const cmd::Call& call)
{
    if (wheelInForce(s.wheel) != rules::Wheel::European)
        return {};
    if (call.sector) {
        const auto chips = rules::sectorChips(*call.sector, rules::Wheel::European);
        return {chips.begin(), chips.end()};
    }
    return rules::neighbourChips(call.pocket.toStdString(), call.neighbours, rules::Wheel::European);
}

bool hasChips(const State& s, int seat)
{
    if (!isMember(seat))
        return false;
    for (int spot = 0; spot < rules::kSpotCount; ++spot) {
        const Chips& c = chipsOf(s, seat, spot);
        if (c.count != 0 || c.shown)
            return true;
    }
    return false;
}

// ---- the commands ------------------------------------------------------------------------

namespace {

// Runs a command that was taken; each overload is one step of the table.
struct Run {
    Stepper& t;
    int seat;  // who the command acts for
    State& s = t.s;

    void operator()(const cmd::AddChip& c)
    {
        Chips chips = t.chips(seat, c.spot);
        chips.shown = true;
        if (chips.count > kMaxEntry) {
            // The counter shows; a count that would leave the range stops
            // here, as its text would stop a reading of it.
            t.setChips(seat, c.spot, chips);
            t.fail({Fault::Kind::NotWholeNumber, std::to_string(chips.count), 0});
            return;
        }
        ++chips.count;
        t.setChips(seat, c.spot, chips);
        t.flow().placed(t, seat, c.spot, 1);
    }
    void operator()(const cmd::SelectSpot& c)
    {
        t.select(c.spot);
        t.put();
    }
    void operator()(const cmd::PickCount& c)
    {
        s.chosen = c.count;
        t.put();
    }
    void operator()(const cmd::Put&) { t.put(); }
    void operator()(const cmd::Confirm&) { t.confirm(seat); }
    void operator()(const cmd::ClearBook&) { s.book.clear(); }
    void operator()(const cmd::ResetChips&) { t.resetChips(); }
    void operator()(const cmd::Settle&) { t.flow().settle(t); }
    void operator()(const cmd::Start&)
    {
        // The display still shows the previous result here, which the
        // half-stake rule of the confirm reads.
        if (!t.flow().bookAtStart(t, seat))
            return;
        t.set<&State::flash>(Flash::Idle);
        t.restore();
        // Runs the hit step unless the display was empty already: after a
        // finished spin its end check stops the timer, and nothing lights.
        t.showText(QString());
        t.set<&State::ticks>(0);
        if (s.casinoFlow)
            t.set<&State::round>(Round::Spinning);
        // A running timer keeps its rhythm.
        t.set<&State::spinning>(true);
        t.sink.spinStarted();
    }
    void operator()(const cmd::Tick&)
    {
        t.restore();
        const int k = s.ticks;
        if (k >= 0 && k < kAnimatedTicks) {
            const TickLook& look = kTickLooks[static_cast<std::size_t>(k)];
            t.set<&State::flash>(look.flash);
            if (look.frame)
                t.set<&State::wheelFrame>(look.frame);
        }
        // A new pocket runs the hit step with the count still at k; the
        // same pocket again changes nothing and the spin goes on. Typed
        // text on the wheel selector draws nothing and shows "0".
        const bool running = s.spinning;
        if (s.wheel) {
            rules::Draw draw = rules::Draw::atState(s.draw);
            const std::string_view p = draw.pocket(*s.wheel);
            s.draw = draw.state();
            t.showText(pocketText(p));
        } else {
            t.showText(QStringLiteral("0"));
        }
        t.set<&State::ticks>(k + 1);
        // Only a running spin's own draw ends it with a result; typed text,
        // or a tick run by hand after the end, stops nothing worth keeping.
        if (running && !s.spinning) {
            t.sink.spinEnded(s.shown, s.wheel);
            t.flow().spinEnded(t);
        }
    }
    void operator()(const cmd::Hit&) { t.hit(); }
    void operator()(const cmd::Restore&) { t.restore(); }
    void operator()(const cmd::TypeShown& c) { t.showText(c.text); }
    void operator()(const cmd::TypeBankroll& c)
    {
        if (isMember(c.member))
            t.setAt<&State::bankrolls>(c.member, c.text);
    }
    void operator()(const cmd::SwitchWheel& c)
    {
        s.wheel = c.wheel;
        t.setZeroCellsFor(wheelInForce(c.wheel));
        // The zero counters hide under either kind and keep their counts.
        for (int spot : {rules::kSpotA0, rules::kSpotA00, rules::kSpotE0}) {
            Chips chips = s.chips[static_cast<std::size_t>(spot)];
            chips.shown = false;
            t.setChips(t.atLayout(), spot, chips);
        }
        t.tell(Change::Wheel);
    }
    void operator()(const cmd::FirstShow&)
    {
        // The window opens on the American layout: the European zero hides.
        auto& european = s.zeroShown[rules::kSpotE0 - rules::kSpotA0];
        if (european) {
            european = false;
            t.tell(Change::Cell, rules::kSpotE0);
        }
        Chips chips = s.chips[rules::kSpotE0];
        chips.shown = false;
        t.setChips(t.atLayout(), rules::kSpotE0, chips);
    }
    void operator()(const cmd::ChangeMember& c)
    {
        const int previous = s.current;
        t.set<&State::current>(c.index);
        t.colour();
        t.view();
        t.activate();
        t.flow().memberChanged(t, previous, c.index);
    }
    void operator()(const cmd::Colour&) { t.colour(); }
    void operator()(const cmd::View&) { t.view(); }
    void operator()(const cmd::Activate&) { t.activate(); }
    void operator()(const cmd::ApplyMemberCount& c) { t.applyMemberCount(c.count); }
    void operator()(const cmd::NewGame&)
    {
        s.book.clear();
        t.resetChips();
        // Nobody's chips, no last bets, no spin due.
        t.forgetHeld();
        for (auto& placed : s.placed)
            placed.clear();
        s.lastRows = {};
        s.lastRound.reset();
        t.setPrison({});
        // A new kept game begins its own night: the seats stay, their
        // spins, the players who left and the board start afresh.
        if (s.spins != SeatSpins{} || s.tallies != Tallies{}) {
            s.spins = {};
            s.tallies = {};
            for (int k = 0; k < rules::kMembers; ++k)
                t.tell(Change::Spins, k);
        }
        t.set<&State::leavers>(Leavers{});
        if (!s.board.isEmpty() || s.settledSpins != 0) {
            s.board.clear();
            s.settledSpins = 0;
            t.tell(Change::Board);
        }
        t.set<&State::round>(Round::Betting);
        const QString text = QString::number(rules::kStartingBankroll);
        for (int k = 0; k < rules::kMembers; ++k)
            t.setAt<&State::bankrolls>(k, text);
        rules::Bankrolls start;
        start.fill(rules::kStartingBankroll);
        t.sink.gameBegun(start);
    }
    void operator()(const cmd::LoadNames& c)
    {
        s.names = c.names;
        t.tell(Change::Names);
        // The selector keeps its text with no entry picked: no member is
        // current until the player picks one, and no member change runs.
        if (s.current != -1) {
            const int previous = s.current;
            t.set<&State::current>(-1);
            t.flow().leftTheLayout(t, previous);
        }
    }
    void operator()(const cmd::SeedFromClock& c) { t.seed(c.clock); }
    void operator()(const cmd::CasinoFlow& c)
    {
        if (c.on == s.casinoFlow)
            return;
        // From the next step on: a spin under way finishes as the mode it
        // turns in now, and the other members' kept chips go as a member
        // change would take them.
        t.forgetHeld();
        s.casinoFlow = c.on;
        for (auto& placed : s.placed)
            placed.clear();
        t.set<&State::round>(Round::Betting);
        t.tell(Change::CasinoFlow);
        // A group playing on this wheel must not meet the same pockets at
        // every start.
        if (c.on)
            t.seed(c.clock);
    }
    // The last bets of each seat it names put back, on a seat with no chip
    // down (game/Stepper.h: rebetSeats).
    void operator()(const cmd::Rebet&)
    {
        for (int k : rebetSeats(s, seat)) {
            const rules::BetBook::Row& row = s.lastRows[static_cast<std::size_t>(k)];
            auto& placed = s.placed[static_cast<std::size_t>(k)];
            placed.clear();
            for (int spot = 0; spot < rules::kSpotCount; ++spot) {
                const std::int32_t n = row[static_cast<std::size_t>(spot)];
                t.setChips(k, spot, Chips{n, n != 0});
                if (n != 0)
                    placed.push_back({spot, n});
            }
        }
    }
    void operator()(const cmd::Undo&)
    {
        auto& placed = s.placed[static_cast<std::size_t>(seat)];
        // Chips taken off since by a pick of a smaller count are gone already.
        while (!placed.empty()) {
            PlacedChips& last = placed.back();
            Chips chips = t.chips(seat, last.spot);
            if (chips.count <= 0) {
                placed.pop_back();
                continue;
            }
            --chips.count;
            chips.shown = chips.count != 0;
            const int spot = last.spot;
            if (--last.count == 0)
                placed.pop_back();
            t.setChips(seat, spot, chips);
            return;
        }
    }
    void operator()(const cmd::ClearBets&)
    {
        t.emptyChips(seat);
        s.placed[static_cast<std::size_t>(seat)].clear();
    }
    void operator()(const cmd::PlaceChips& c) { addChips(c.spot, c.count); }
    void operator()(const cmd::TakeOff& c)
    {
        t.setChips(seat, c.spot, Chips{});
        // Undo has nothing left to take back there.
        auto& placed = s.placed[static_cast<std::size_t>(seat)];
        std::erase_if(placed, [&c](const PlacedChips& p) { return p.spot == c.spot; });
    }
    void operator()(const cmd::Call& c)
    {
        for (int spot : callChips(s, c))
            addChips(spot, 1);
    }
    void addChips(int spot, std::int64_t n)
    {
        Chips chips = t.chips(seat, spot);
        chips.count += n;
        chips.shown = true;
        t.setChips(seat, spot, chips);
        t.flow().placed(t, seat, spot, n);
    }
    void operator()(const cmd::Select& c) { t.select(c.spot); }
    void operator()(const cmd::PostRules& c) { t.set<&State::house>(c.house); }
    // The phone's seat joins the seats in play; seats it passes over on the
    // way are nobody's.
    void operator()(const cmd::SeatPhone& c)
    {
        const auto i = static_cast<std::size_t>(c.seat);
        SeatFlags vacant = s.vacant;
        vacant[i] = false;
        if (c.seat >= s.memberCount) {
            for (int k = s.memberCount; k < c.seat; ++k)
                vacant[static_cast<std::size_t>(k)] = s.phoneKeys[static_cast<std::size_t>(k)].isEmpty();
            s.memberCount = c.seat + 1;
            t.tell(Change::MemberCount, s.memberCount);
        }
        if (s.phoneKeys[i] == c.key && s.phoneNames[i] == c.name && s.vacant == vacant)
            return;
        s.phoneKeys[i] = c.key;
        s.phoneNames[i] = c.name;
        s.vacant = vacant;
        t.tell(Change::Phones);
    }
    // The player leaves with what the seat holds; the seat is emptied, so
    // the next player there starts afresh.
    void operator()(const cmd::FreeSeat& c)
    {
        const auto i = static_cast<std::size_t>(c.seat);
        s.leavers.append(Leaver{c.seat, s.phoneNames[i], true, s.bankrolls[i], s.tallies[i]});
        t.tell(Change::Leavers);
        t.emptyChips(c.seat);
        s.placed[i].clear();
        s.lastRows[i] = {};
        t.unbook(c.seat);
        rules::Prison prison = s.prison;
        prison[i] = {};
        t.setPrison(prison);
        t.setAt<&State::bankrolls>(c.seat, QString::number(rules::kStartingBankroll));
        s.spins[i].clear();
        s.tallies[i] = {};
        t.tell(Change::Spins, c.seat);
        s.phoneKeys[i].clear();
        s.phoneNames[i].clear();
        s.vacant[i] = true;
        t.tell(Change::Phones);
    }
    void operator()(const cmd::SetDraw& c) { s.draw = c.state; }
    void operator()(const cmd::OpenRoom& c)
    {
        if (s.room == c.code && s.port == c.port)
            return;
        s.room = c.code;
        s.port = c.port;
        t.tell(Change::Room);
    }
    void operator()(const cmd::CountLoaded& c) { t.flow().countLoaded(t, c.count); }
    // Each of the seat's bets as much again, in book order, as far as the
    // table's maximum and the seat's bankroll let it; what falls short is
    // told spot by spot. Only the casino flow takes it.
    void operator()(const cmd::Double&)
    {
        const rules::HouseRules& house = s.house;
        const QString& text = s.bankrolls[static_cast<std::size_t>(seat)];
        std::int32_t bankroll = 0;
        if (!rules::tryParseInt(text.toStdString(), bankroll)) {
            t.fail({Fault::Kind::NotWholeNumber, text.toStdString(), seat});
            return;
        }
        std::int64_t onTable = 0;
        for (int spot = 0; spot < rules::kSpotCount; ++spot)
            onTable += rules::units(t.chips(seat, spot).count, house.chipValue);
        const std::int64_t most = std::min(rules::mostChips(house).value_or(kMaxEntry), kMaxEntry);
        for (int spot = 0; spot < rules::kSpotCount; ++spot) {
            Chips chips = t.chips(seat, spot);
            if (chips.count <= 0)
                continue;
            std::int64_t add = chips.count;
            std::optional<Notice> short_;
            if (chips.count + add > most) {
                add = std::max<std::int64_t>(0, most - chips.count);
                short_ = Notice{Notice::Kind::NotDoubled, seat, spot, Notice::Why::Maximum,
                                rules::mostChips(house) ? house.maxPerSpot : most};
            }
            const std::int64_t room = std::max<std::int64_t>(0, std::int64_t{bankroll} - onTable);
            if (rules::units(add, house.chipValue) > room) {
                add = room / house.chipValue;
                short_ = Notice{Notice::Kind::NotDoubled, seat, spot, Notice::Why::Bankroll, bankroll};
            }
            if (add > 0) {
                chips.count += add;
                chips.shown = true;
                onTable += rules::units(add, house.chipValue);
                t.setChips(seat, spot, chips);
                t.flow().placed(t, seat, spot, add);
            }
            if (short_)
                t.sink.noticed(*short_);
        }
    }
};

template <std::size_t I>
Command makeCommand(int seat)
{
    return Command{seat, std::variant_alternative_t<I, Act>{}};
}

template <std::size_t... I>
constexpr auto makeCommandTable(std::index_sequence<I...>)
{
    return std::array<Command (*)(int), sizeof...(I)>{&makeCommand<I>...};
}

// Commands that name a spot or a member check it before the rules weigh it.
bool outOfRange(const Command& c)
{
    switch (stepOf(c)) {
    case Step::AddChip: return !validSpot(std::get<cmd::AddChip>(c.act).spot);
    case Step::SelectSpot: return !validSpot(std::get<cmd::SelectSpot>(c.act).spot);
    case Step::PickCount: {
        const int count = std::get<cmd::PickCount>(c.act).count;
        return count < 0 || count > kMaxPickedCount;
    }
    default: return false;
    }
}

bool isSha256Hex(const QString& key)
{
    return key.size() == 64
           && std::all_of(key.cbegin(), key.cend(), [](QChar ch) {
                  return (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || (ch >= QLatin1Char('a') && ch <= QLatin1Char('f'));
              });
}

// What no table holds, in the commands added for phones and the table's
// settings: a spot, count, seat, call or value out of range.
bool beyondTheTable(const Command& c)
{
    if (!isMember(c.seat) && c.seat != kNobody && c.seat != kWholeTable)
        return true;
    if (c.by == By::Phone && !isMember(c.seat))
        return true;
    switch (stepOf(c)) {
    case Step::PlaceChips: {
        const auto& p = std::get<cmd::PlaceChips>(c.act);
        return !validSpot(p.spot) || p.count < 1 || p.count > kMaxPickedCount;
    }
    case Step::TakeOff: return !validSpot(std::get<cmd::TakeOff>(c.act).spot);
    case Step::Select: return !validSpot(std::get<cmd::Select>(c.act).spot);
    case Step::Call: {
        const auto& call = std::get<cmd::Call>(c.act);
        if (call.sector)
            return static_cast<int>(*call.sector) > static_cast<int>(rules::Sector::JeuZero);
        return pocketOf(call.pocket) < 0 || call.neighbours < 0 || call.neighbours > rules::kMaxNeighbours;
    }
    case Step::PostRules: return !rules::valid(std::get<cmd::PostRules>(c.act).house);
    case Step::SeatPhone: {
        const auto& p = std::get<cmd::SeatPhone>(c.act);
        return !isMember(p.seat) || !isSha256Hex(p.key) || p.name.isEmpty();
    }
    case Step::FreeSeat: return !isMember(std::get<cmd::FreeSeat>(c.act).seat);
    case Step::OpenRoom: {
        const auto& room = std::get<cmd::OpenRoom>(c.act);
        return room.code.isEmpty() || room.code.size() > 16 || room.port < 1 || room.port > 65535;
    }
    default: return false;
    }
}

// The steps that act for one seat's chips, which the table's mouse plays
// only for members at the table.
bool actsForChips(Step step)
{
    return movesChips(step) || step == Step::Rebet || step == Step::Select;
}

} // namespace

Command commandFor(Step step, int seat)
{
    static constexpr auto table = makeCommandTable(std::make_index_sequence<std::variant_size_v<Act>>());
    return table.at(static_cast<std::size_t>(step))(seat);
}

std::optional<Refusal> weigh(const State& s, const Command& c)
{
    const Step step = stepOf(c);
    const auto refuse = [step](Reason why) { return std::optional(Refusal{step, why}); };
    if (outOfRange(c))
        return refuse(Reason::NotAtLayout);
    if (beyondTheTable(c))
        return refuse(Reason::OutOfRange);
    const bool phoneAt = isMember(c.seat) && !s.phoneKeys[static_cast<std::size_t>(c.seat)].isEmpty();
    // A phone acts for its own seat, and only while it sits there.
    if (c.by == By::Phone && !phoneAt)
        return refuse(Reason::NotSeated);
    // The table's mouse never plays with a phone's money.
    if (c.by == By::Table && phoneAt && actsForChips(step))
        return refuse(Reason::PhoneSeat);
    if (step == Step::ChangeMember && c.by == By::Table) {
        const int to = std::get<cmd::ChangeMember>(c.act).index;
        if (isMember(to) && !s.phoneKeys[static_cast<std::size_t>(to)].isEmpty())
            return refuse(Reason::PhoneSeat);
    }
    // A phone never sits where the table's mouse plays.
    if (step == Step::SeatPhone && std::get<cmd::SeatPhone>(c.act).seat == seatOfCurrent(s.current))
        return refuse(Reason::SeatTaken);
    if (const auto why = flowOf(s).refuses(s, c))
        return refuse(*why);
    return flowOf(s).placing(s, c);
}

std::optional<Reason> refusal(const State& state, const Command& command)
{
    if (const auto r = weigh(state, command))
        return r->reason;
    return std::nullopt;
}

Result run(State& state, const Command& command, Sink& sink)
{
    Result result{stepOf(command), std::nullopt, std::nullopt};
    Stepper t(state, sink, result.fault);
    std::visit(Run{t, command.seat}, command.act);
    return result;
}

Result play(State& state, const Command& command, Sink& sink)
{
    if (auto why = weigh(state, command)) {
        Result result{stepOf(command), std::nullopt, std::nullopt};
        result.refusal = std::move(why);
        return result;
    }
    return run(state, command, sink);
}

std::pair<State, Outcome> next(State state, const Command& command)
{
    Outcome outcome;
    Recorder recorder(outcome);
    static_cast<Result&>(outcome) = play(state, command, recorder);
    return {std::move(state), std::move(outcome)};
}

} // namespace game
