#pragma once
// The main window of the table. It holds the game and composes the rooms
// that show it: the wheel kind selector, the number display with the spin
// timer, the registration panel, the member selector, the overview, the
// bankrolls, the layout and the banner of the casino flow's results. It
// builds the menus, the actions and the three game buttons, places the
// rooms' controls, and connects them. Every named handler of the table is a
// slot here, and forwards to the game or a room.

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <vector>

#include "game/Outcome.h"
#include "rules/Catalogue.h"

class QAction;
class QFrame;
class QKeyEvent;
class QPushButton;
class TAboutBox;

namespace banner {
class Banner;
class Note;
}
namespace games {
class StartBar;
}
namespace game {
class Table;
}
namespace history {
class History;
}
namespace journal {
class Journal;
}
namespace members {
class Bankrolls;
class MemberSelector;
class Registration;
}
namespace sound {
class Sounds;
}
namespace spin {
class Display;
}
namespace ui {
class FullScreenSwitch;
class ScaledArea;
class SideWindow;
}
namespace table {
class Layout;
class Overview;
class WheelSelector;
}

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Shows the window at the centre of the screen.
    void showCentred();

    // The game this window shows.
    game::Table& game() { return *game_; }
    const game::Table& game() const { return *game_; }

public slots:
    void FormCreate();
    void FormShow();
    void FormClose();

    void btnStartClick();
    void Timer2Timer();
    void CmbMemberChange();
    void CmbNinChange();
    void Button2Click();

    void N3Click();  // new game
    void N4Click();  // registration without loading
    void N5Click();  // help
    void N6Click();  // about
    void N7Click();  // quit

    // The chip-count popup: item k sets the chosen count to k.
    void N010Click();
    void N01Click();
    void N02Click();
    void N03Click();
    void N04Click();
    void N05Click();
    void N06Click();
    void N07Click();
    void N08Click();
    void N09Click();
    void N10Click();

    void Act_StartExecute();
    void Act_HitExecute();
    void Act_ClearExecute();
    void Act_LimitExecute();
    void Act_HideExecute();
    void Act_VisibleExecute();
    void Act_AddExecute();
    void Act_ColorExecute();
    void Act_CheckExecute();
    void Act_AorEExecute();
    void Act_PutExecute();
    void Act_REReSetExecute();
    void Act_CntCLExecute();
    void Act_UpDateExecute();
    void Act_ViewExecute();
    void Act_ActiveExecute();
    void Act_PayExecute();
    void Act_HistoryExecute();
    void Act_RacetrackExecute();
    void Act_WheelExecute();
    void Act_SoundExecute();
    void Act_LabExecute();
    void Act_RandomizeExecute();
    void Act_ResumeExecute();
    void Act_CasinoFlowExecute();
    void Act_RebetExecute();
    void Act_UndoExecute();
    void Act_ClearBetsExecute();
    void Act_GamesExecute();
    void Act_DoubleExecute();
    void Act_TableRulesExecute();
    void Act_FitWindowExecute();
    // スマホで参加: seats on (listening, the seats window open) or off.
    void Act_PhoneSeatsExecute();
    // The port seats listen on (--seats-port); 48620 unless set.
    void setSeatsPort(quint16 port) { seatsPort_ = port; }

    // The 159 add-chip handlers (Act_btn01Execute and its siblings) and the
    // 159 counter release handlers (RE1_01MouseUp ...) share one body each,
    // told apart by the spot's book index.
    void addChipExecute(int spot);
    void counterMouseUp(int spot);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void buildActions();
    void buildMenus();
    void buildRooms(QWidget* client);
    void buildKeys();
    void connectHandlers();
    void pickCount(int k);
    // Whether the game on the table may be left for a kept one: asked
    // where its bankrolls have moved.
    bool mayLeaveGame();
    void continueGame(qint64 game);
    void forgetGame(qint64 game);
    // At the start of a casino table: the offer to continue the last game.
    void offerLastGame();
    // The actions and buttons follow what the game takes now.
    void followGame();
    // The table fits the window while 画面に合わせる is on or it is full screen.
    void followFit();
    // While seats are on the table plays the casino flow.
    void keepFlowForSeats();

    game::Table* game_ = nullptr;

    // The rooms, each owning the controls it shows.
    table::WheelSelector* wheelSelector_ = nullptr;
    spin::Display* display_ = nullptr;
    members::Registration* registration_ = nullptr;
    members::MemberSelector* memberSelector_ = nullptr;
    table::Overview* overview_ = nullptr;
    members::Bankrolls* bankrolls_ = nullptr;
    table::Layout* layout_ = nullptr;
    history::History* history_ = nullptr;
    QPointer<ui::SideWindow> labWindow_;           // made by the rooms' module on first open
    sound::Sounds* sounds_ = nullptr;
    journal::Journal* journal_ = nullptr;
    banner::Banner* banner_ = nullptr;
    banner::Note* note_ = nullptr;
    games::StartBar* startBar_ = nullptr;
    TAboutBox* aboutBox_ = nullptr;

    // The top panel (PLBord), and the game buttons on it, bound to their
    // actions.
    QFrame* topPanel_ = nullptr;
    QPushButton* startButton_ = nullptr;         // btnStart, スタート
    QPushButton* registrationButton_ = nullptr;  // btnMember, メンバー登録
    QPushButton* settleButton_ = nullptr;        // btnPay, 掛金精算
    QPushButton* confirmButton_ = nullptr;       // Button3, ベット確定

    // The owner of every action (ActionList1), the spots' add-chip actions
    // in book order, and the table's own actions, each commented with its
    // objectName.
    QObject* actions_ = nullptr;
    std::array<QAction*, rules::kSpotCount> spotActions_{};
    QAction* startAction_ = nullptr;               // Act_Start
    QAction* highlightAction_ = nullptr;           // Act_Hit: end check, light the shown pocket
    QAction* restoreAction_ = nullptr;             // Act_Clear: the idle look back
    QAction* nameLimitAction_ = nullptr;           // Act_Limit
    QAction* finishRegistrationAction_ = nullptr;  // Act_Hide, 登録完
    QAction* openRegistrationAction_ = nullptr;    // Act_Visible, メンバー登録
    QAction* addNameAction_ = nullptr;             // Act_Add, 登録
    QAction* memberColourAction_ = nullptr;        // Act_Color
    QAction* showOverviewAction_ = nullptr;        // Act_Check, ベットを見る
    QAction* switchWheelAction_ = nullptr;         // Act_AorE
    QAction* putCountAction_ = nullptr;            // Act_Put: the chosen count onto the selected spot
    QAction* resetChipsAction_ = nullptr;          // Act_REReSet
    QAction* clearBookAction_ = nullptr;           // Act_CntCL, リセット
    QAction* confirmAction_ = nullptr;             // Act_UpDate, ベット確定
    QAction* fillOverviewAction_ = nullptr;        // Act_View
    QAction* showOccupiedAction_ = nullptr;        // Act_Active: the overview's non-zero counters
    QAction* settleAction_ = nullptr;              // Act_Pay, 掛金精算
    QAction* historyAction_ = nullptr;             // Act_History
    QAction* racetrackAction_ = nullptr;           // Act_Racetrack
    QAction* wheelAction_ = nullptr;               // Act_Wheel
    QAction* soundAction_ = nullptr;               // Act_Sound
    QAction* labAction_ = nullptr;                 // Act_Lab
    QAction* seedFromClockAction_ = nullptr;       // Act_Randomize
    QAction* resumeAction_ = nullptr;              // Act_Resume
    QAction* casinoFlowAction_ = nullptr;          // Act_CasinoFlow
    QAction* rebetAction_ = nullptr;               // Act_Rebet
    QAction* undoAction_ = nullptr;                // Act_Undo
    QAction* clearBetsAction_ = nullptr;           // Act_ClearBets
    QAction* gamesAction_ = nullptr;               // Act_Games, 保存したゲーム…
    QAction* doubleAction_ = nullptr;              // Act_Double, 倍にする
    QAction* tableRulesAction_ = nullptr;          // Act_TableRules, テーブル設定
    QAction* fitWindowAction_ = nullptr;           // Act_FitWindow
    QAction* fullScreenAction_ = nullptr;          // Act_FullScreen

    // The table drawn at the window's size, and the window's full screen.
    ui::ScaledArea* fit_ = nullptr;
    ui::FullScreenSwitch* fullScreen_ = nullptr;
    QAction* phoneSeatsAction_ = nullptr;          // Act_PhoneSeats
    // The seats window while seats are on; it owns their server.
    QPointer<QWidget> seatsWindow_;
    quint16 seatsPort_ = 48620;

    bool shownOnce_ = false;
    // A key whose button or item the game has no use for now: heard, and
    // at the casino table said why.
    void keyRefused(game::Step step);
};
