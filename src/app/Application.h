#pragma once
// The game's application object: title, fonts, Japanese dialog buttons, the
// icon, and the one top-level report for errors that no handler handles.

#include <QApplication>

namespace app {

// The program's name where the desktop names it: task bar grouping
// (WM_CLASS), plain message boxes. Window titles carry no suffix of it.
inline constexpr char kApplicationTitle[] = "Orvalle Game";

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows an error that stopped a handler, in one message box, and lets the
// program carry on. Used by notify() and by the guarded slot connections.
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

} // namespace app
