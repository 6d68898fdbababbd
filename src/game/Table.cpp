#include "game/Table.h"

#include <QDateTime>
#include <QMetaMethod>

#include <limits>
#include <string>

#include "game/Snapshot.h"
#include "game/BookReading.h"
#include "game/Speeds.h"
#include "game/StepScope.h"
#include "rules/Decimal.h"
#include "rules/Settlement.h"

namespace game {

using detail::bookCount;
using detail::kMaxChips;
using detail::zeroOrNothing;

namespace {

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

} // namespace

Table::Table(QObject* parent)
    : QObject(parent)
    , shown_(QStringLiteral("0"))
    , clock_([] { return static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()); })
{
    bankrolls_.fill(QStringLiteral("1000"));
    // The display's hit step runs on every change of the text it shows,
    // whoever changed it: a tick's draw, Start emptying it, or the player's
    // typing. It is the first to hear of the change. A snapshot put back
    // shows its text without it.
    connect(this, &Table::shownChanged, this, [this] {
        if (!restoring_)
            hit();
    });
}

Table::~Table() = default;

bool Table::cellShown(int cell) const
{
    if (cell < rules::kSpotA0)
        return cell >= 0;
    return zeroShown_.at(static_cast<std::size_t>(cell - rules::kSpotA0));
}

std::optional<Forecast> Table::forecast() const
{
    if (!wheel_)
        return std::nullopt;
    rules::Draw draw = draw_;
    QString shown = shown_;
    int ticks = ticks_;
    // A tick that repeats the pocket shown changes nothing and the spin
    // goes on; the generator's period is far beyond this bound.
    for (int n = 1; n <= 1 << 16; ++n) {
        const std::string_view p = draw.pocket(*wheel_);
        if (shown != QLatin1String(p.data(), static_cast<qsizetype>(p.size()))) {
            shown = QString::fromLatin1(p.data(), static_cast<qsizetype>(p.size()));
            if (ticks >= kAnimatedTicks)
                return Forecast{shown, n};
        }
        ++ticks;
    }
    return std::nullopt;
}

QString Table::memberName(int member) const
{
    const QString name = names_ ? names_->value(member) : QString();
    if (!name.trimmed().isEmpty())
        return name;
    return tr("メンバー%1").arg(member + 1);
}

Seats Table::seats(const rules::Bankrolls& before, const rules::Bankrolls& after) const
{
    Seats out;
    for (int i = 0; i < memberCount_; ++i)
        out.append({i, memberName(i), before[static_cast<std::size_t>(i)], after[static_cast<std::size_t>(i)]});
    return out;
}

// ---- the whole state -----------------------------------------------------------

Snapshot Table::snapshot() const
{
    Snapshot s;
    s.wheel = wheel_;
    s.shown = shown_;
    s.ticks = ticks_;
    s.spinning = spinning_;
    s.flash = flash_;
    s.wheelFrame = wheelFrame_;
    s.lit = lit_;
    s.zeroShown = zeroShown_;
    s.draw = draw_.state();
    s.rows = book_.rows();
    s.stakes = book_.stakes();
    s.chips = chips_;
    s.selected = selected_;
    s.chosen = chosen_;
    s.overview = overview_;
    s.overviewShown = overviewShown_;
    s.memberCount = memberCount_;
    s.current = current_;
    s.names = names_;
    s.bankrolls = bankrolls_;
    s.sample = sample_;
    s.casinoFlow = casinoFlow_;
    s.round = round_;
    s.drawn = drawn_;
    s.drawnWheel = drawnWheel_;
    s.held = held_;
    s.placed = placed_;
    s.lastRows = lastRows_;
    s.lastRound = lastRound_;
    return s;
}

void Table::restoreSnapshot(const Snapshot& s)
{
    // Every value first, then every change told, so a view that reads more
    // than the one value it was told of reads the state brought back. What
    // a view does on being told (an edit box echoing its new text) runs
    // inside this, as steps inside a step do, and finishes nothing.
    wheel_ = s.wheel;
    shown_ = s.shown;
    ticks_ = s.ticks;
    spinning_ = s.spinning;
    flash_ = s.flash;
    wheelFrame_ = s.wheelFrame;
    lit_ = s.lit;
    zeroShown_ = s.zeroShown;
    draw_ = rules::Draw::atState(s.draw);
    book_.restore(s.rows, s.stakes);
    chips_ = s.chips;
    selected_ = s.selected;
    chosen_ = s.chosen;
    overview_ = s.overview;
    overviewShown_ = s.overviewShown;
    memberCount_ = s.memberCount;
    current_ = s.current;
    names_ = s.names;
    bankrolls_ = s.bankrolls;
    sample_ = s.sample;
    casinoFlow_ = s.casinoFlow;
    round_ = s.round;
    drawn_ = s.drawn;
    drawnWheel_ = s.drawnWheel;
    held_ = s.held;
    placed_ = s.placed;
    lastRows_ = s.lastRows;
    lastRound_ = s.lastRound;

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
    // The entries before the pick, the wheel before the cells it shows.
    emit namesChanged();
    emit memberCountChanged(memberCount_);
    emit currentMemberChanged(current_);
    emit sampleChanged();
    for (int k = 0; k < rules::kMembers; ++k)
        emit bankrollChanged(k);
    emit wheelChanged(wheel_);
    emit shownChanged(shown_);
    emit ticksChanged(ticks_);
    emit flashChanged(flash_);
    emit wheelFrameChanged(wheelFrame_);
    for (int cell = 0; cell < kCells; ++cell)
        emit cellChanged(cell);
    for (int spot = 0; spot < rules::kSpotCount; ++spot)
        emit chipsChanged(spot);
    if (selected_)
        emit selectedSpotChanged(*selected_);
    emit overviewChanged();
    emit casinoFlowChanged(casinoFlow_);
    emit roundChanged(round_);
    // Last: a spin brought back running starts the timer on a table that
    // shows everything else already.
    emit spinningChanged(spinning_);
}

// ---- state changes, each told once -----------------------------------------

void Table::showText(const QString& text)
{
    if (text == shown_)
        return;
    shown_ = text;
    emit shownChanged(shown_);
}

void Table::setTicks(int ticks)
{
    if (ticks == ticks_)
        return;
    ticks_ = ticks;
    emit ticksChanged(ticks_);
}

void Table::setSpinning(bool on)
{
    if (on == spinning_)
        return;
    spinning_ = on;
    emit spinningChanged(on);
}

void Table::setFlash(Flash flash)
{
    if (flash == flash_)
        return;
    flash_ = flash;
    emit flashChanged(flash);
}

void Table::setWheelFrame(int frame)
{
    if (frame == wheelFrame_)
        return;
    wheelFrame_ = frame;
    emit wheelFrameChanged(frame);
}

void Table::setLit(int cell, bool lit)
{
    bool& now = lit_.at(static_cast<std::size_t>(cell));
    if (now == lit)
        return;
    now = lit;
    emit cellChanged(cell);
}

void Table::setChips(int spot, Chips chips)
{
    Chips& now = chips_.at(static_cast<std::size_t>(spot));
    if (now == chips)
        return;
    now = chips;
    emit chipsChanged(spot);
}

void Table::emptyLayout()
{
    for (int spot = 0; spot < rules::kSpotCount; ++spot)
        setChips(spot, Chips{});
}

void Table::setBankroll(int member, const QString& text)
{
    QString& now = bankrolls_.at(static_cast<std::size_t>(member));
    if (now == text)
        return;
    now = text;
    emit bankrollChanged(member);
}

void Table::setZeroCellsFor(rules::Wheel wheel)
{
    std::array<bool, 3> shown{};
    for (int spot : rules::zeroSpotsShown(wheel))
        shown[static_cast<std::size_t>(spot - rules::kSpotA0)] = true;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (zeroShown_[i] == shown[i])
            continue;
        zeroShown_[i] = shown[i];
        emit cellChanged(rules::kSpotA0 + static_cast<int>(i));
    }
}

// The cell a display text selects. "00" is lit on any wheel but restored
// on the American wheel only; "0" is the zero cell of the wheel in force,
// and neither while the selector holds typed text.
std::optional<int> Table::cellOf(const QString& text, bool restoring) const
{
    const int pocket = pocketOf(text);
    if (pocket < 0)
        return std::nullopt;
    if (pocket < rules::kPocketZero)
        return pocket;  // the numbers' cells share their pocket ids
    if (pocket == rules::kPocketDoubleZero) {
        if (!restoring || wheel_ == rules::Wheel::American)
            return rules::kSpotA00;
        return std::nullopt;
    }
    if (!wheel_)
        return std::nullopt;
    return *wheel_ == rules::Wheel::American ? rules::kSpotA0 : rules::kSpotE0;
}

// ---- chips -----------------------------------------------------------------

void Table::addChip(int spot)
{
    StepScope step(*this, Step::AddChip);
    if (turnedAway(Step::AddChip))
        return;
    Chips c = chips(spot);
    c.shown = true;
    if (c.count > kMaxChips) {
        // The counter shows; a count that would leave the range stops here,
        // as its text would stop a reading of it.
        setChips(spot, c);
        bookCount(c);
    }
    ++c.count;
    setChips(spot, c);
    if (casinoFlow_)
        notePlaced(spot, 1);
}

void Table::select(int spot)
{
    rules::spot(spot);  // no spot, no selection
    // Part of a release or a pick, which the spin lock turns away itself.
    if (spinLocked())
        return;
    if (selected_ == spot)
        return;
    selected_ = spot;
    emit selectedSpotChanged(spot);
}

void Table::put()
{
    StepScope step(*this, Step::Put);
    if (turnedAway(Step::Put))
        return;
    if (!selected_ || !chosen_)
        return;
    Chips c = chips(*selected_);
    const std::int64_t before = c.count;
    c.count = *chosen_;
    setChips(*selected_, c);
    if (casinoFlow_ && c.count > before)
        notePlaced(*selected_, c.count - before);
}

void Table::releaseOverCounter(int spot)
{
    StepScope step(*this, Step::SelectSpot);
    if (turnedAway(Step::SelectSpot))
        return;
    select(spot);
    put();
}

void Table::pickCount(int count)
{
    StepScope step(*this, Step::PickCount);
    if (turnedAway(Step::PickCount))
        return;
    chosen_ = count;
    put();
}

// ---- the book ----------------------------------------------------------------

void Table::confirm()
{
    StepScope step(*this, Step::Confirm);
    if (turnedAway(Step::Confirm))
        return;
    // A count out of range stops the confirm at that spot; the spots before
    // it keep their new entries.
    book_.confirm(
        current_, [this](int spot) { return bookCount(chips_[static_cast<std::size_t>(spot)]); },
        zeroOrNothing(halfStakeText()));
}

void Table::clearBook()
{
    StepScope step(*this, Step::ClearBook);
    if (turnedAway(Step::ClearBook))
        return;
    book_.clear();
}

void Table::resetChips()
{
    StepScope step(*this, Step::ResetChips);
    if (turnedAway(Step::ResetChips))
        return;
    emptyLayout();
    book_.resetStakes();
}

void Table::settle()
{
    StepScope step(*this, Step::Settle);
    if (turnedAway(Step::Settle))
        return;
    if (casinoFlow_) {
        // Only the spin whose own settlement stopped on an error is due.
        settleSpin();
        return;
    }
    std::array<std::string, rules::kMembers> texts;
    std::array<std::string_view, rules::kMembers> views;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        texts[k] = bankrolls_[k].toStdString();
        views[k] = texts[k];
    }
    // Nothing changes unless all five new bankrolls are sound.
    const std::string result = shown_.size() <= 2 ? shown_.toStdString() : std::string();
    const rules::Bankrolls after = rules::settle(views, result, wheelInForce(wheel_), book_);
    rules::Bankrolls before{};
    for (std::size_t k = 0; k < texts.size(); ++k)
        before[k] = rules::parseInt(texts[k]);  // sound: settle has read them
    for (int k = 0; k < rules::kMembers; ++k)
        setBankroll(k, QString::number(after[static_cast<std::size_t>(k)]));
    resetChips();
    restore();
    if (isSignalConnected(QMetaMethod::fromSignal(&Table::settled)))
        emit settled(shown_, seats(before, after));
}

// ---- the spin ----------------------------------------------------------------

void Table::start()
{
    StepScope step(*this, Step::Start);
    if (turnedAway(Step::Start))
        return;
    // The display still shows the previous result here, which the
    // half-stake rule of the confirm reads.
    if (casinoFlow_)
        confirmEveryone();
    else
        confirm();
    setFlash(Flash::Idle);
    restore();
    // Runs the hit step unless the display was empty already: after a
    // finished spin its end check stops the timer, and nothing lights.
    showText(QString());
    setTicks(0);
    if (casinoFlow_)
        setRound(Round::Spinning);
    // A running timer keeps its rhythm.
    setSpinning(true);
    emit spinStarted();
}

void Table::tick()
{
    StepScope step(*this, Step::Tick);
    restore();
    const int k = ticks_;
    if (k >= 0 && k < kAnimatedTicks) {
        const TickLook& look = kTickLooks[static_cast<std::size_t>(k)];
        setFlash(look.flash);
        if (look.frame)
            setWheelFrame(look.frame);
    }
    // A new pocket runs the hit step with the count still at k; the same
    // pocket again changes nothing and the spin goes on. Typed text on the
    // wheel selector draws nothing and shows "0".
    const bool running = spinning_;
    if (wheel_) {
        const std::string_view p = draw_.pocket(*wheel_);
        showText(QString::fromLatin1(p.data(), static_cast<qsizetype>(p.size())));
    } else {
        showText(QStringLiteral("0"));
    }
    setTicks(k + 1);
    // Only a running spin's own draw ends it with a result; typed text, or
    // a tick run by hand after the end, stops nothing worth recording.
    if (running && !spinning_) {
        emit spinEnded(shown_, wheel_);
        // The casino flow settles the spin its own draw ended, once.
        if (round_ == Round::Unsettled)
            settleSpin();
    }
}

void Table::hit()
{
    StepScope step(*this, Step::Hit);
    if (ticks_ >= kAnimatedTicks) {
        const bool ending = spinning_;
        restore();
        setSpinning(false);
        setWheelFrame(0);
        if (ending && round_ == Round::Spinning)
            endSpin();
    }
    if (const auto cell = cellOf(shown_, false))
        setLit(*cell, true);
}

void Table::restore()
{
    StepScope step(*this, Step::Restore);
    setFlash(Flash::Idle);
    setWheelFrame(0);
    if (const auto cell = cellOf(shown_, true))
        setLit(*cell, false);
}

void Table::typeShown(const QString& text)
{
    StepScope step(*this, Step::TypeShown);
    if (turnedAway(Step::TypeShown))
        return;
    showText(text);
}

void Table::typeBankroll(int member, const QString& text)
{
    StepScope step(*this, Step::TypeBankroll);
    if (turnedAway(Step::TypeBankroll))
        return;
    setBankroll(member, text);
}

void Table::seedFromClock()
{
    StepScope step(*this, Step::SeedFromClock);
    if (turnedAway(Step::SeedFromClock))
        return;
    draw_.seed(clock_());
}

// ---- the wheel kind ------------------------------------------------------------

void Table::switchWheel(WheelChoice choice)
{
    StepScope step(*this, Step::SwitchWheel);
    if (turnedAway(Step::SwitchWheel))
        return;
    wheel_ = choice;
    setZeroCellsFor(wheelInForce(choice));
    // The zero counters hide under either kind and keep their counts.
    for (int spot : {rules::kSpotA0, rules::kSpotA00, rules::kSpotE0}) {
        Chips c = chips(spot);
        c.shown = false;
        setChips(spot, c);
    }
    emit wheelChanged(choice);
}

void Table::firstShow()
{
    StepScope step(*this, Step::FirstShow);
    // The window opens on the American layout: the European zero hides.
    if (zeroShown_[rules::kSpotE0 - rules::kSpotA0]) {
        zeroShown_[rules::kSpotE0 - rules::kSpotA0] = false;
        emit cellChanged(rules::kSpotE0);
    }
    Chips c = chips(rules::kSpotE0);
    c.shown = false;
    setChips(rules::kSpotE0, c);
}

// ---- members -------------------------------------------------------------------

void Table::changeMember(int index)
{
    StepScope step(*this, Step::ChangeMember);
    if (turnedAway(Step::ChangeMember))
        return;
    const int previous = current_;
    if (current_ != index) {
        current_ = index;
        emit currentMemberChanged(index);
    }
    colour();
    view();
    activate();
    if (casinoFlow_) {
        // Each member's chips stay theirs until they are played or cleared.
        keepChips(previous, index);
        book_.resetStakes();
        return;
    }
    // Unconfirmed chips of the previous member are discarded, not confirmed.
    resetChips();
}

void Table::colour()
{
    StepScope step(*this, Step::Colour);
    if (!isMember(current_) || sample_ == current_)
        return;
    sample_ = current_;
    emit sampleChanged();
}

void Table::view()
{
    StepScope step(*this, Step::View);
    if (!isMember(current_))
        return;
    overview_ = book_.row(current_);
    emit overviewChanged();
}

void Table::activate()
{
    StepScope step(*this, Step::Activate);
    for (std::size_t spot = 0; spot < overview_.size(); ++spot)
        overviewShown_[spot] = overview_[spot] != 0;
    emit overviewChanged();
}

void Table::applyMemberCount(const QString& count)
{
    StepScope step(*this, Step::ApplyMemberCount);
    if (turnedAway(Step::ApplyMemberCount))
        return;
    // Whole-string comparison: " 3", "03", "6" or "" match no count and
    // leave the marks and boxes as they are.
    for (int k = rules::kMembers; k >= 1; --k) {
        if (count != QString::number(k))
            continue;
        if (memberCount_ != k) {
            memberCount_ = k;
            emit memberCountChanged(k);
        }
        return;
    }
}

void Table::newGame()
{
    StepScope step(*this, Step::NewGame);
    if (turnedAway(Step::NewGame))
        return;
    clearBook();
    resetChips();
    forgetFlow();
    for (int k = 0; k < rules::kMembers; ++k)
        setBankroll(k, QStringLiteral("1000"));
    rules::Bankrolls start;
    start.fill(1000);
    emit gameBegun(seats(start, start));
}

void Table::loadNames(const QStringList& names)
{
    StepScope step(*this, Step::LoadNames);
    if (turnedAway(Step::LoadNames))
        return;
    names_ = names;
    emit namesChanged();
    // The selector keeps its text with no entry picked: no member is
    // current until the player picks one, and no member change runs.
    if (current_ != -1) {
        const int previous = current_;
        current_ = -1;
        emit currentMemberChanged(-1);
        if (casinoFlow_)
            keepChips(previous, -1);
    }
}

} // namespace game
