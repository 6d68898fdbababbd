#pragma once
// The one top-level report for errors that no handler handles: the error
// stops the handler where it stands, one message box tells the player, and
// the program carries on with the next event.

#include <QString>

#include <exception>

#include "game/Outcome.h"

namespace ui {

// The message the player reads for an error, in the language in force.
QString errorMessage(const std::exception& e);
// The message for a fault that stopped one of the game's steps.
QString faultMessage(const game::Fault& fault);

// Shows an error that stopped a handler in one message box, through the
// message seam, over the active window.
void reportError(const std::exception& e);
void reportUnknownError();

// A handler stops where it stands when a step of the game it ran stopped
// on a fault: the step came back with it, and the handler throws this for
// the top-level report to show once.
class Stopped : public std::exception {
public:
    explicit Stopped(game::Fault fault)
        : fault_(std::move(fault))
    {
    }
    const game::Fault& fault() const { return fault_; }
    const char* what() const noexcept override { return "a step of the game stopped"; }

private:
    game::Fault fault_;
};

// Goes on after a step that was carried through or turned away (the game
// told the refusal itself); stops the handler on one that faulted.
inline void stopOn(const game::Result& result)
{
    if (result.fault)
        throw Stopped(*result.fault);
}

// Runs fn; an exception it throws is reported and swallowed.
template <class Fn>
void guarded(Fn&& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        reportError(e);
    } catch (...) {
        reportUnknownError();
    }
}

} // namespace ui
