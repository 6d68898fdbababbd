#pragma once
// The About box, and the help file.

#include <QDialog>

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    // Shows the one box without blocking, or brings it to the front.
    void showInFront();
};

namespace app {
// Asks the desktop to open the help file of the working directory; a
// failure is silent.
void openHelp(QWidget* owner);
}
