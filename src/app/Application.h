#pragma once
// The game's application object: title, fonts, the language of the table
// and of Qt's own dialog buttons (from --lang ja|en, else the desktop's),
// the icon, and the one top-level report for errors that no handler handles.

#include <QApplication>
#include <QStringList>

#include "app/Language.h"
#include "ui/Dialogs.h"
#include "ui/Report.h"

namespace app {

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
    QString journal;       // --journal PATH: the journal kept there, not in the data folder
    bool resume = false;   // --resume: the last game brought back at start
    bool seats = false;    // --seats: phones may join from the start (スマホで参加 on)
    quint16 seatsPort = 48620;  // --seats-port N: the port phones join on
};

CommandLine readCommandLine(const QStringList& arguments, Language desktop);

// Answers --help and --version (with -h, -? and -v) on standard output, as
// command-line programs do, with no display needed; true when it did, and
// the program should end. Call it before the application object is made.
bool answerWithoutWindow(int argc, char** argv);

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // What the command line asked for.
    const CommandLine& commandLine() const { return line_; }

    // Gives the program its icon once `window` has drawn its first frame.
    // The window manager takes every size of it, read from its pictures and
    // sent twice while the window is made, which would hold the first frame
    // back about as long as building the layout does.
    void iconAfterFirstFrame(QWidget* window);

private:
    CommandLine line_;
};

} // namespace app
