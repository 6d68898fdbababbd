#pragma once
// The registration panel: how many members play, and their names, kept in
// the two member files. Loading the names makes them the member selector's
// entries; finishing applies the member count. Both go to the game.

#include <QObject>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace game {
class Table;
}

namespace members {

class Registration : public QObject {
    Q_OBJECT
public:
    // The panel lies hidden on the top panel; its two buttons run the
    // actions given, whose captions they show.
    Registration(game::Table& game, QWidget* panel, QAction* add, QAction* finish, QObject* parent);

    // Lifts the panel in front of what it covers.
    void raise();

    void openWithLoad();    // asks whether to load the files, then opens
    void open();            // opens, nothing else
    void addName();         // the name box's text becomes a new last entry
    void limitWarning();    // warns when the name picked is past the count
    void countChanged();    // the player changed the count: applied at once
    void finish();          // saves both files, closes, applies the count
    void close();           // closes, saving nothing

signals:
    // The player changed the count box or the name box.
    void countEdited();
    void nameEdited();
    // The player pressed 閉じる.
    void closeClicked();

private:
    void loadCount();

    game::Table& game_;
    QFrame* panel_ = nullptr;             // PL_Member
    QLabel* countLabel_ = nullptr;        // Label1, 参加人数
    QComboBox* countBox_ = nullptr;       // CmbNin
    QLabel* nameLabel_ = nullptr;         // Label2
    QComboBox* nameBox_ = nullptr;        // CmbName
    QPushButton* addButton_ = nullptr;    // btnSet, 登録
    QPushButton* finishButton_ = nullptr; // Button1, 登録完
    QPushButton* closeButton_ = nullptr;  // Button2, 閉じる
};

} // namespace members
