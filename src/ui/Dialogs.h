#pragma once
// The one way the program talks to the user in boxes: plain messages with
// an OK button and the Yes/No question of the member files. Tests install
// their own answerer.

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
};

// The installed answerer; message boxes unless a test installed its own.
Dialogs& dialogs();
// Installs d (not owned); nullptr puts the message boxes back.
void setDialogs(Dialogs* d);

} // namespace app
