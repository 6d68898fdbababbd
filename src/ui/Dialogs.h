#pragma once
// The one way the program talks to the user in boxes: plain messages with
// an OK button, the Yes/No question of the member files, and the choice of
// a file to save to. Tests install their own answerer.

#include <QString>

class QWidget;

namespace app {

// The program's name where the desktop names it: task bar grouping
// (WM_CLASS), plain message boxes. Window titles carry no suffix of it.
inline constexpr char kApplicationTitle[] = "Orvalle Game";

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A plain message box with an OK button and the application's title.
    virtual void message(QWidget* parent, const QString& text) = 0;
    // A question with Yes and No and no icon; true for Yes.
    virtual bool question(QWidget* parent, const QString& title, const QString& text) = 0;
    // The desktop's save dialog: the path chosen, empty when cancelled.
    // Starts at `suggested`, in the user's documents folder.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                 const QString& filter);
};

// The installed answerer; message boxes unless a test installed its own.
Dialogs& dialogs();
// Installs d (not owned); nullptr puts the message boxes back.
void setDialogs(Dialogs* d);

} // namespace app
