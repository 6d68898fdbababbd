#pragma once
// The game's application object: title, fonts, the language of the table
// and of Qt's own dialog buttons (from --lang ja|en, else the desktop's),
// the icon, and the one top-level report for errors that no handler handles.

#include <QApplication>
#include <QStringList>

#include "app/Language.h"

namespace app {

// The program's name where the desktop names it: task bar grouping
// (WM_CLASS), plain message boxes. Window titles carry no suffix of it.
inline constexpr char kApplicationTitle[] = "Orvalle Game";

// What the command line asks for. Qt's own options (-platform, -style …)
// are taken by QApplication before this reads the rest.
struct CommandLine {
    // From --lang ja|en; the desktop's language when the option is missing
    // or names no language the table speaks.
    Language language = Language::Japanese;
    // One line for each fault (an unknown option, a missing or unknown
    // value), in the language in force; the program starts all the same.
    QStringList complaints;
    QString help;          // the text for --help, empty without it
    bool version = false;  // --version
};

CommandLine readCommandLine(const QStringList& arguments, Language desktop);

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The message the user reads for an error, in the language in force.
QString errorMessage(const std::exception& e);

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
