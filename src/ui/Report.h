#pragma once
// The one top-level report for errors that no handler handles: the error
// stops the handler where it stands, one message box tells the player, and
// the program carries on with the next event.

#include <QString>

#include <exception>

namespace ui {

// The message the player reads for an error, in the language in force.
QString errorMessage(const std::exception& e);

// Shows an error that stopped a handler in one message box, through the
// message seam, over the active window.
void reportError(const std::exception& e);
void reportUnknownError();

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
