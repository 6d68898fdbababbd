#pragma once
// The table without a window. It holds the game's state (game/State.h),
// runs commands on it by the steps of game/Steps.h, and tells each change
// as a signal once the step has run; each command the player, the timer
// or a device starts ends with stepFinished. Windows show this state and
// hand the player's clicks and typing to the steps, so a test, the journal
// or a phone plays a whole game with no widget and no event loop.
//
// Nothing here throws: a command the table turns away comes back with its
// reason (and `refused` is emitted); one stopped part way, by a text that
// is no whole number, comes back with its fault, what it did before kept.

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "game/Command.h"
#include "game/Outcome.h"
#include "game/State.h"
#include "game/Steps.h"
#include "rules/BetBook.h"
#include "rules/Catalogue.h"
#include "rules/Draw.h"

// The signal of a told field, by what it carries (game/State.h).
#define ORVALLE_TABLE_SIGNAL(type, name, init, since, change, signal, shape) ORVALLE_TABLE_SIGNAL_##shape(type, signal)
#define ORVALLE_TABLE_SIGNAL_Value(type, signal) void signal(type value);
#define ORVALLE_TABLE_SIGNAL_Plain(type, signal) void signal();
#define ORVALLE_TABLE_SIGNAL_PerCell(type, signal) void signal(int cell);
#define ORVALLE_TABLE_SIGNAL_PerSpot(type, signal) void signal(int spot);
#define ORVALLE_TABLE_SIGNAL_PerMember(type, signal) void signal(int member);
#define ORVALLE_TABLE_SIGNAL_PerMemberSpot(type, signal) void signal(int member, int spot);
#define ORVALLE_TABLE_SIGNAL_Chosen(type, signal) void signal(int value);
#define ORVALLE_TABLE_NO_SIGNAL(...)

namespace game {

class Table : public QObject {
    Q_OBJECT
public:
    explicit Table(QObject* parent = nullptr);
    ~Table() override;

    // The whole game.
    const State& state() const { return state_; }
    // Each field a view is told of, by its name in game/State.h's list.
#define ORVALLE_GETTER(type, name, ...) \
    const type& name() const { return state_.name; }
#define ORVALLE_NO_GETTER(...)
    ORVALLE_GAME_FIELDS(ORVALLE_GETTER, ORVALLE_GETTER, ORVALLE_NO_GETTER)
#undef ORVALLE_GETTER
#undef ORVALLE_NO_GETTER

    // Runs a command and tells what it changed; the one way into the game.
    Result apply(const Command& command);
    // Why the command would be turned away now; none when it would be taken.
    std::optional<Reason> refusal(const Command& command) const;
    // Whether the step, started now by the mouse or the keyboard (for the
    // current member; 同じベット for every member), would be turned away.
    bool refuses(Step step) const;
    // The seat the mouse and the keyboard act for.
    int seatAtLayout() const { return seatOfCurrent(state_.current); }

    // ---- the wheel and the spin ------------------------------------------
    bool lit(int cell) const { return state_.lit.at(static_cast<std::size_t>(cell)); }
    // Whether a cell shows on the layout: the zero cells follow the wheel kind.
    bool cellShown(int cell) const;
    rules::Draw draw() const { return rules::Draw::atState(state_.draw); }
    // The draw the next spins go on from.
    void setDraw(const rules::Draw& draw);
    // Where seeding from the clock reads the time; milliseconds of the wall
    // clock unless a test or the journal sets another.
    void setClock(std::function<std::uint64_t()> clock) { clock_ = std::move(clock); }
    std::uint64_t clock() const { return clock_(); }
    // The spin the timer would play from here (game/Steps.h).
    std::optional<Forecast> forecast() const { return game::forecast(state_); }

    // ---- chips and the book ----------------------------------------------
    const rules::BetBook& book() const { return state_.book; }
    const Chips& chips(int spot) const { return state_.chips.at(static_cast<std::size_t>(spot)); }
    // The spot the next put goes to; none until a release over a counter.
    std::optional<int> selectedSpot() const { return state_.selected; }
    // The count last picked from the popup (0..10), for every member.
    std::optional<int> chosenCount() const { return state_.chosen; }
    // The overview's counters: the current member's confirmed chips as of
    // the last member change, and which of them show.
    std::int32_t overviewCount(int spot) const { return state_.overview.at(static_cast<std::size_t>(spot)); }
    bool overviewShown(int spot) const { return state_.overviewShown.at(static_cast<std::size_t>(spot)); }

    // ---- members ---------------------------------------------------------
    // The member whose chips the layout takes: the member selector's entry,
    // 0..4 for a member; -1 (nothing picked) or 5 and above for none.
    int currentMember() const { return state_.current; }
    static constexpr bool isMember(int index) { return game::isMember(index); }
    // The name registered for a member's seat, as typed; empty when the
    // seat has none (views word a seat with no name themselves).
    QString memberName(int member) const;
    const QString& bankroll(int member) const { return state_.bankrolls.at(static_cast<std::size_t>(member)); }
    // The member whose colour the sample shows; none (white) until the first
    // member change that picks one.
    std::optional<int> sampleMember() const { return state_.sample; }
    // The members whose boxes show, with their bankrolls before and after.
    Seats seats(const rules::Bankrolls& before, const rules::Bankrolls& after) const;

    // ---- the whole state as one value ---------------------------------------
    State snapshot() const { return state_; }
    // Puts every field back as the state has it and tells each field's
    // change, so every view follows. It is no step: it runs none, finishes
    // none, and tells the observers of spins, settlements and new games
    // nothing. A running spin goes on from where the state has it when the
    // timer next ticks.
    void restoreSnapshot(const State& state);
    // True while a state is being put back: what an observer hears then is
    // a game brought back, not a step played.
    bool restoringSnapshot() const { return restoring_; }

    // ---- the casino flow ---------------------------------------------------
    // A mode the player turns on for a group playing on the program's own
    // wheel (game/Casino.cpp). Off, every step runs as the table always has.
    // From a casino Start until its spin is settled the table takes no bets.
    bool spinLocked() const { return state_.round != Round::Betting; }
    // A member's (0..4) unconfirmed chips on a spot (game/Steps.h).
    const Chips& chipsOf(int member, int spot) const { return game::chipsOf(state_, member, spot); }
    // The row each member had booked when the last casino spin was settled.
    const rules::BetBook::Row& lastRow(int member) const
    {
        return state_.lastRows.at(static_cast<std::size_t>(member));
    }
    // The last settled casino spin; none before the first or after New Game.
    const std::optional<RoundResult>& lastRound() const { return state_.lastRound; }
    // The pocket the last casino spin stopped on, empty before any: the
    // flow's confirms halve the stakes by it, never by typed text.
    const QString& drawn() const { return state_.drawn; }
    // Whether every shown member's bankroll still reads the starting one.
    bool bankrollsAtStart() const { return game::bankrollsAtStart(state_); }

    // ---- house rules ---------------------------------------------------------
    // The rules the table posts; the casino flow plays by them, the classic
    // table by none. Posting them is a step of its own, taken only between
    // spins (a spin is settled by the rules it was booked under) and only as
    // a table may post them.
    const rules::HouseRules& houseRules() const { return state_.house; }
    bool setHouseRules(const rules::HouseRules& house);
    // A member's (0..4) bets held en prison, in units per even-money spot.
    const rules::HeldBets& heldBets(int member) const { return state_.prison.at(static_cast<std::size_t>(member)); }
    // ---- phone seats --------------------------------------------------------
    // Each seat's phone (phoneKeys(): the SHA-256 of its token as hex,
    // empty for a seat with no phone; phoneNames(): the name it gave). The
    // host seats a phone (a seat the table's mouse plays is refused), and
    // frees it: the player leaves with the seat's bankroll, kept among the
    // game's leavers, and the seat is emptied for the next.
    Result seatPhone(int seat, const QString& key, const QString& name);
    Result freeSeat(int seat);
    // The room code and port phones join by, kept with the game.
    Result openRoom(const QString& code, int port);
    // What a seat's phone asks, for that seat only.
    Result play(int seat, const Act& act);

public slots:
    // ---- the player's steps, for the member at the layout -------------------
    Result addChip(int spot);             // a left click on a spot
    Result releaseOverCounter(int spot);  // a release over a shown counter: select, then put
    // The spot becomes the selected one, as the keyboard's chip makes it;
    // nothing, and no refusal, while a casino spin locks the layout.
    void select(int spot);
    Result pickCount(int count);          // a pick from the popup: choose, then put
    Result put();                         // the chosen count onto the selected spot
    Result confirm();                     // ベット確定
    Result clearBook();                   // every entry of every member to 0
    Result resetChips();                  // every counter 0 and hidden; stakes 0
    Result settle();                      // 掛金精算
    Result start();                       // スタート
    Result tick();                        // one tick of the spin timer
    Result hit();                         // end check, then light the shown pocket's cell
    Result restore();                     // idle look, the shown pocket's cell back to its colours
    Result typeShown(const QString& text);  // the player typed into the display
    Result typeBankroll(int member, const QString& text);
    Result switchWheel(game::WheelChoice choice);
    Result firstShow();                   // the window shows for the first time
    Result changeMember(int index);       // the player picked or typed in the member selector
    Result colour();
    Result view();
    Result activate();
    Result applyMemberCount(const QString& count);
    Result newGame();
    Result loadNames(const QStringList& names);
    Result seedFromClock();
    // The casino flow's own steps; the three below run off it as well.
    Result setCasinoFlow(bool on);
    Result rebet();       // every shown member's last settled row back as chips
    Result undo();        // the last chip the current member placed, taken off
    Result clearBets();   // all of the current member's chips taken off
    // Registration read this count from its file; the flow applies it.
    Result countLoaded(const QString& count);
    Result doubleBets();  // 倍にする: the current member's bets doubled

signals:
    // A change of each field a view is told of (game/State.h's list): the
    // new value, or the cell, spot or member it changed at.
    ORVALLE_GAME_FIELDS(ORVALLE_TABLE_SIGNAL, ORVALLE_TABLE_NO_SIGNAL, ORVALLE_TABLE_NO_SIGNAL)

    // What observers of the game learn at the end of a step.
    // A Start left the spin to the timer.
    void spinStarted();
    // A tick's draw ended the spin at its end check.
    void spinEnded(const QString& pocket, game::WheelChoice wheel);
    // A settlement left the shown members' bankrolls so, paid on this text.
    void settled(const QString& result, const game::Seats& seats);
    // A new game set the shown members' bankrolls.
    void gameBegun(const game::Seats& seats);
    // A casino spin was settled (lastRound() holds it).
    void roundSettled(const game::RoundResult& result);
    // A state was put back (restoreSnapshot), every change of it told.
    void restored();
    // A command was taken, about to run (those started inside another as
    // well): a game's commands, taken in this order from its beginning,
    // make the same game again.
    void taken(const game::Command& command);
    // A command was turned away, and why; nothing changed.
    void refused(game::Step step, game::Reason why);
    // The same, with the command and the whole refusal (the spot and the
    // limit it met): a view tells the table's own refusals from a phone's,
    // and says where and why.
    void turnedAway(const game::Command& command, const game::Refusal& refusal);
    // A command the player, the timer or a device started has finished,
    // with the steps it ran inside it; emitted also when it stopped on a
    // fault, since what it did before stays done.
    void stepFinished(game::Step step);
    // The house rules kept a step from doing something for a seat.
    void noticed(const game::Notice& notice);

protected:
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

private:
    class Emitter;
    void tellChange(Change change, int index, int member);
    void tellField(Change change);
    // Whether a signal, by its bit (Table.cpp), has anyone to hear it: a
    // table played with no window (the lab, a bench) tells nobody.
    bool heard(std::uint64_t bit) const { return (heard_ & bit) != 0; }

    State state_;
    std::function<std::uint64_t()> clock_;
    std::unique_ptr<Emitter> emitter_;
    std::array<std::uint16_t, 64> receivers_{};
    std::uint64_t heard_ = 0;
    int depth_ = 0;
    bool restoring_ = false;
};

} // namespace game

Q_DECLARE_METATYPE(game::WheelChoice)
