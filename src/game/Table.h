#pragma once
// The table without a window. It holds every piece of state a game has and
// runs every step of the table; each change of state is a signal, and each
// step the player (or the timer) starts ends with stepFinished. Windows
// show this state and hand the player's clicks and typing to the steps, so
// a test, the journal or the strategy lab can play a whole game with no
// widget and no event loop.
//
// Texts stay texts where the player types them: a bankroll may read "abc"
// and the number display "05". The steps that read them parse them then,
// and a text that does not parse stops that step with a ConversionError,
// leaving its earlier effects in place.

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/Seats.h"
#include "rules/BetBook.h"
#include "rules/Catalogue.h"
#include "rules/Draw.h"
#include "rules/Settlement.h"

namespace game {

struct Snapshot;

// The wheel kind the selector holds: a kind, or typed text that names none.
// Typed text shows and pays as the European wheel, draws no pocket and
// lights no zero cell.
using WheelChoice = std::optional<rules::Wheel>;

// The wheel kind the layout shows and settlement pays by.
constexpr rules::Wheel wheelInForce(WheelChoice choice) { return choice.value_or(rules::Wheel::European); }

// The number display's background.
enum class Flash : std::uint8_t { Idle, Red, Yellow };

// The cells of the layout, numbered as their straight spots: 0..35 are the
// numbers 1..36, then the American "0", "00" and the European "0".
inline constexpr int kCells = 39;

// The wheel picture on show: 0 is the rest picture, 1 to 3 the turning ones.
inline constexpr int kWheelFrames = 4;

// The chips the current member has put on a spot and not yet confirmed.
struct Chips {
    std::int64_t count = 0;
    bool shown = false;  // the spot's chip counter shows on the layout
    friend bool operator==(const Chips&, const Chips&) = default;
};

// What one spin will show, worked out ahead on a copy of the draw.
struct Forecast {
    QString result;  // the pocket the end check stops on
    int ticks = 0;   // ticks from now until it does
};

// Where a spin of the casino flow stands. Bets are open until Start; from
// Start to the end check the wheel turns; a spin whose settlement stopped
// on an error (a bankroll that is no number) waits for it.
enum class Round : std::uint8_t { Betting, Spinning, Unsettled };

// One settled spin of the casino flow: what the wheel drew and what each
// shown member won or lost on it.
struct RoundResult {
    QString pocket;  // "17", "0", "00"
    rules::Wheel wheel = rules::Wheel::American;
    Seats seats;     // the shown members, their bankrolls before and after
    friend bool operator==(const RoundResult&, const RoundResult&) = default;
};

// Chips a member put on a spot at one go, as 1枚戻す takes them back.
struct PlacedChips {
    int spot = 0;
    std::int64_t count = 0;
    friend bool operator==(const PlacedChips&, const PlacedChips&) = default;
};

// The steps the player (or the timer) starts. Steps that run inside another
// (Start confirms first) do not finish on their own.
enum class Step : std::uint8_t {
    AddChip,        // one chip on a spot
    SelectSpot,     // a spot selected, the chosen count put on it
    PickCount,      // a count picked, put on the selected spot
    Put,
    Confirm,
    ClearBook,
    ResetChips,
    Settle,
    Start,
    Tick,
    Hit,
    Restore,
    TypeShown,      // the player typed into the number display
    TypeBankroll,   // the player typed into a bankroll box
    SwitchWheel,
    FirstShow,
    ChangeMember,
    Colour,
    View,
    Activate,
    ApplyMemberCount,
    NewGame,
    LoadNames,
    SeedFromClock,
    CasinoFlow,     // the casino flow turned on or off
    Rebet,
    Undo,
    ClearBets,
    CountLoaded,    // registration read the member count from its file
};

class Table : public QObject {
    Q_OBJECT
public:
    explicit Table(QObject* parent = nullptr);
    ~Table() override;

    // ---- the wheel and the spin ------------------------------------------
    WheelChoice wheel() const { return wheel_; }
    // The number display's text: the pocket shown, or what the player typed.
    const QString& shown() const { return shown_; }
    // Ticks since the last Start; the end check reads it.
    int ticks() const { return ticks_; }
    // Whether the tick timer runs.
    bool spinning() const { return spinning_; }
    Flash flash() const { return flash_; }
    int wheelFrame() const { return wheelFrame_; }
    bool lit(int cell) const { return lit_.at(static_cast<std::size_t>(cell)); }
    // Whether a cell shows on the layout: the zero cells follow the wheel kind.
    bool cellShown(int cell) const;
    const rules::Draw& draw() const { return draw_; }
    // The draw the next spins go on from, as a game brought back left it.
    void setDraw(const rules::Draw& draw) { draw_ = draw; }
    // Where seeding from the clock reads the time; milliseconds of the wall
    // clock unless a test or the journal sets another.
    void setClock(std::function<std::uint64_t()> clock) { clock_ = std::move(clock); }
    // The spin the timer would play from here, on a copy of the draw; none
    // while the selector holds typed text, since that spin never ends.
    std::optional<Forecast> forecast() const;

    // ---- chips and the book ----------------------------------------------
    const rules::BetBook& book() const { return book_; }
    const Chips& chips(int spot) const { return chips_.at(static_cast<std::size_t>(spot)); }
    // The spot the next put goes to; none until a release over a counter.
    std::optional<int> selectedSpot() const { return selected_; }
    // The count last picked from the popup (0..10), for every member.
    std::optional<int> chosenCount() const { return chosen_; }
    // The overview's counters: the current member's confirmed chips as of
    // the last member change, and which of them show.
    std::int32_t overviewCount(int spot) const { return overview_.at(static_cast<std::size_t>(spot)); }
    bool overviewShown(int spot) const { return overviewShown_.at(static_cast<std::size_t>(spot)); }

    // ---- members ---------------------------------------------------------
    // How many members' marks and bankroll boxes show (1..5).
    int memberCount() const { return memberCount_; }
    // The member whose chips the layout takes: the member selector's entry,
    // 0..4 for a member; -1 (nothing picked) or 5 and above for none.
    int currentMember() const { return current_; }
    static bool isMember(int index) { return index >= 0 && index < rules::kMembers; }
    // The names loaded from the member file, the member selector's entries;
    // none before the first load, when the selector offers a single player.
    const std::optional<QStringList>& names() const { return names_; }
    // The name a member goes by everywhere a name shows: the loaded name for
    // that seat, else "メンバー2" and so on.
    QString memberName(int member) const;
    const QString& bankroll(int member) const { return bankrolls_.at(static_cast<std::size_t>(member)); }
    // The member whose colour the sample shows; none (white) until the first
    // member change that picks one.
    std::optional<int> sampleMember() const { return sample_; }
    // The members whose boxes show, with their bankrolls before and after.
    Seats seats(const rules::Bankrolls& before, const rules::Bankrolls& after) const;

    // ---- the whole state as one value (game/Snapshot.h) -------------------
    Snapshot snapshot() const;
    // Puts every piece of state back as the snapshot has it and tells each
    // change, so every view follows. It is no step: it runs none (the
    // display's hit step included), finishes none, and tells the observers
    // of spins, settlements and new games nothing. A running spin goes on
    // from where the snapshot has it when the timer next ticks.
    void restoreSnapshot(const Snapshot& snapshot);
    // True while a snapshot is being put back: what an observer hears then
    // is a game brought back, not a step played.
    bool restoringSnapshot() const { return restoring_; }

    // ---- the casino flow ---------------------------------------------------
    // A mode the player turns on for a group playing on the program's own
    // wheel: no bets while the wheel turns, Start confirms everyone's chips,
    // the end check settles once on the drawn pocket for every shown member
    // and clears the book, and each member keeps their own chips on the
    // layout. Off, every step runs as the table always has.
    bool casinoFlow() const { return casinoFlow_; }
    Round round() const { return round_; }
    // From a casino Start until its spin is settled the table takes no bets.
    bool spinLocked() const { return round_ != Round::Betting; }
    // Whether the step, started by the player now, is turned away: it then
    // changes nothing and `refused` is emitted. With the flow off only the
    // flow's own steps (rebet, undo, clear bets) are.
    bool refuses(Step step) const;
    // A member's (0..4) unconfirmed chips on a spot: the current member's
    // as the layout shows them, another's as they were left there (the flow
    // keeps them across member changes; off, only the current member has
    // chips).
    const Chips& chipsOf(int member, int spot) const;
    // The row each member had booked when the last casino spin was settled.
    const rules::BetBook::Row& lastRow(int member) const { return lastRows_.at(static_cast<std::size_t>(member)); }
    // The last settled casino spin; none before the first or after New Game.
    const std::optional<RoundResult>& lastRound() const { return lastRound_; }
    // The pocket the last casino spin stopped on, empty before any: the
    // flow's confirms halve the stakes by it, never by typed text.
    const QString& drawn() const { return drawn_; }
    // Whether every shown member's bankroll still reads 1000.
    bool bankrollsAtStart() const;

public slots:
    // ---- the player's steps, named after what starts them ---------------
    void addChip(int spot);             // a left click on a spot
    void releaseOverCounter(int spot);  // a release over a shown counter: select, then put
    void pickCount(int count);          // a pick from the popup: choose, then put
    void select(int spot);              // the spot becomes the selected one
    void put();                         // the chosen count onto the selected spot
    void confirm();                     // ベット確定
    void clearBook();                   // every entry of every member to 0
    void resetChips();                  // every counter 0 and hidden; stakes 0
    void settle();                      // 掛金精算
    void start();                       // スタート
    void tick();                        // one tick of the spin timer
    void hit();                         // end check, then light the shown pocket's cell
    void restore();                     // idle look, the shown pocket's cell back to its colours
    void typeShown(const QString& text);             // the player typed into the display
    void typeBankroll(int member, const QString& text);
    void switchWheel(game::WheelChoice choice);
    void firstShow();                   // the window shows for the first time
    void changeMember(int index);       // the player picked or typed in the member selector
    void colour();
    void view();
    void activate();
    void applyMemberCount(const QString& count);
    void newGame();
    void loadNames(const QStringList& names);
    void seedFromClock();
    // The casino flow's own steps; the two below run off it as well.
    void setCasinoFlow(bool on);
    void rebet();       // every shown member's last settled row back as chips
    void undo();        // the last chip the current member placed, taken off
    void clearBets();   // all of the current member's chips taken off
    // Registration read this count from its file; the flow applies it.
    void countLoaded(const QString& count);

signals:
    void wheelChanged(game::WheelChoice choice);
    void shownChanged(const QString& text);
    void ticksChanged(int ticks);
    void spinningChanged(bool spinning);
    void flashChanged(game::Flash flash);
    void wheelFrameChanged(int frame);
    void cellChanged(int cell);            // lit, or shown
    void chipsChanged(int spot);
    void selectedSpotChanged(int spot);
    void overviewChanged();
    void memberCountChanged(int count);
    void currentMemberChanged(int index);
    void namesChanged();
    void bankrollChanged(int member);
    void sampleChanged();

    // What observers of the game learn at the end of a step.
    // A Start left the spin to the timer.
    void spinStarted();
    // A tick's draw ended the spin at its end check.
    void spinEnded(const QString& pocket, game::WheelChoice wheel);
    // A settlement left the shown members' bankrolls so, paid on this text.
    void settled(const QString& result, const game::Seats& seats);
    // A new game set the shown members' bankrolls.
    void gameBegun(const game::Seats& seats);
    // The casino flow was turned on or off.
    void casinoFlowChanged(bool on);
    // The casino flow's spin moved on: the spin lock is on while it is not
    // Betting.
    void roundChanged(game::Round round);
    // A casino spin was settled (lastRound() holds it).
    void roundSettled(const game::RoundResult& result);
    // The player started a step the table turns away now; nothing changed.
    void refused(game::Step step);
    // A step the player or the timer started has finished, the steps it ran
    // included; emitted also when the step stopped on an error, since what
    // it did before stays done.
    void stepFinished(game::Step step);

private:
    class StepScope;
    friend class StepScope;

    void showText(const QString& text);
    void setTicks(int ticks);
    void setSpinning(bool on);
    void setFlash(Flash flash);
    void setWheelFrame(int frame);
    void setLit(int cell, bool lit);
    void setChips(int spot, Chips chips);
    void emptyLayout();  // every spot's chips off, each one told
    void setBankroll(int member, const QString& text);
    void setZeroCellsFor(rules::Wheel wheel);
    std::optional<int> cellOf(const QString& text, bool restoring) const;

    // The casino flow (CasinoFlow.cpp).
    using Placed = PlacedChips;
    bool turnedAway(Step step);
    void setRound(Round round);
    QString halfStakeText() const;
    void confirmEveryone();
    void endSpin();
    void settleSpin();
    void keepChips(int from, int to);
    void notePlaced(int spot, std::int64_t count);
    void forgetFlow();
    bool hasLastRows() const;
    bool canUndo() const;
    bool hasChips() const;

    WheelChoice wheel_ = rules::Wheel::American;
    QString shown_;
    int ticks_ = 0;
    bool spinning_ = false;
    Flash flash_ = Flash::Idle;
    int wheelFrame_ = 0;
    std::array<bool, kCells> lit_{};
    // The American "0", "00" and the European "0" cells, in cell order.
    std::array<bool, 3> zeroShown_{true, true, true};
    rules::Draw draw_;
    std::function<std::uint64_t()> clock_;

    rules::BetBook book_;
    std::array<Chips, rules::kSpotCount> chips_{};
    std::optional<int> selected_;
    std::optional<int> chosen_;
    rules::BetBook::Row overview_{};
    std::array<bool, rules::kSpotCount> overviewShown_{};

    int memberCount_ = 1;
    int current_ = 0;
    std::optional<QStringList> names_;
    std::array<QString, rules::kMembers> bankrolls_;
    std::optional<int> sample_;

    // The casino flow. Chips of the members other than the current one, as
    // they left the layout; what each member placed, for undo, newest last;
    // each member's row at the last settlement, for rebet.
    bool casinoFlow_ = false;
    Round round_ = Round::Betting;
    QString drawn_;
    rules::Wheel drawnWheel_ = rules::Wheel::American;
    std::array<std::array<Chips, rules::kSpotCount>, rules::kMembers> held_{};
    std::array<std::vector<Placed>, rules::kMembers> placed_;
    std::array<rules::BetBook::Row, rules::kMembers> lastRows_{};
    std::optional<RoundResult> lastRound_;

    int depth_ = 0;
    bool restoring_ = false;
};

} // namespace game

Q_DECLARE_METATYPE(game::WheelChoice)
