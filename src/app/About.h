#pragma once
// The About box, and the help file.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // Shows the one box without blocking, or brings it to the front.
    void showInFront();

    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Copyright = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* OKButton = nullptr;

public slots:
    void OKButtonClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

namespace app {
// The help file, looked for in the working directory.
inline constexpr const char* kHelpFile = "ORVALLEGM.HLP";

// Asks the desktop to open the help file of the working directory; a
// failure is silent.
void openHelp(QWidget* owner);
}
