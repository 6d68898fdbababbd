#pragma once
// The About box.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// A window of its own, not a child of the table: the two windows use some
// of the same control names (Panel1, Label1), and a child would make those
// names ambiguous under the table. It is still the table's dialog: the owner
// deletes the box with itself, and the box's window is transient for the
// owner's, so the window manager keeps it above the table and gives it no
// task bar entry of its own.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* owner = nullptr);

    // Shows the one box without blocking, or brings it to the front.
    void showInFront();

    QFrame* frame = nullptr;         // Panel1, holding the icon and the labels
    QLabel* icon = nullptr;          // ProgramIcon
    QLabel* productName = nullptr;
    QLabel* version = nullptr;
    QLabel* copyright = nullptr;
    QLabel* address = nullptr;       // Label1, the web address
    QPushButton* okButton = nullptr;  // OKButton

public slots:
    void OKButtonClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QWidget* owner_ = nullptr;
};
