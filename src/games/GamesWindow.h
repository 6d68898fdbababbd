#pragma once
// The kept games (ゲーム → 保存したゲーム…): every game the journal keeps
// that has a step, the one played last first, with the day it was last
// played, its players, their bankrolls and its spins. A game is taken up
// again or forgotten from here; the table does either (it asks first where
// money would be left), and the list follows.

#include <QList>

#include <functional>

#include "journal/Journal.h"
#include "ui/SideWindow.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace games {

class GamesWindow : public ui::SideWindow {
    Q_OBJECT
public:
    // `kept` reads the kept games afresh each time the list is shown.
    GamesWindow(QWidget* table, std::function<QList<journal::KeptGame>()> kept);

    // Reads the list again, keeping the game selected where it stays.
    void refresh();
    // The id of the game selected, 0 for none.
    qint64 selectedGame() const;

    // One line of the list: the day, the players and their bankrolls.
    static QString playersText(const journal::KeptGame& game);

signals:
    void continueAsked(qint64 game);
    void forgetAsked(qint64 game);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void followSelection();

    std::function<QList<journal::KeptGame>()> kept_;
    QList<journal::KeptGame> games_;
    QTreeWidget* list_ = nullptr;         // gamesList
    QLabel* empty_ = nullptr;             // gamesNone
    QPushButton* continue_ = nullptr;     // gamesContinue, 続ける
    QPushButton* forget_ = nullptr;       // gamesForget, 削除
};

} // namespace games
