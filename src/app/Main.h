#pragma once
// The main window of the table. It holds the game and composes the rooms
// that show it: the wheel kind selector, the number display with the spin
// timer, the registration panel, the member selector, the overview, the
// bankrolls, the layout and the banner of the casino flow's results. It
// builds the menus, the actions and the three game buttons, places the
// rooms' controls, and connects them. Every named handler of the table is a
// slot here, and forwards to the game or a room.

#include <QMainWindow>

#include <array>

#include "rules/Catalogue.h"

class QAction;
class QFrame;
class QKeyEvent;
class QPushButton;
class TAboutBox;

namespace banner {
class Banner;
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
    // The actions and buttons follow what the game takes now.
    void followGame();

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
    sound::Sounds* sounds_ = nullptr;
    journal::Journal* journal_ = nullptr;
    banner::Banner* banner_ = nullptr;
    TAboutBox* AboutBox = nullptr;

    // The top panel, and the game buttons on it, bound to their actions.
    QFrame* PLBord = nullptr;
    QPushButton* btnStart = nullptr;
    QPushButton* btnMember = nullptr;
    QPushButton* btnPay = nullptr;
    QPushButton* Button3 = nullptr;

    QObject* ActionList1 = nullptr;
    std::array<QAction*, rules::kSpotCount> spotActions{};
    QAction* Act_Start = nullptr;
    QAction* Act_Hit = nullptr;
    QAction* Act_Clear = nullptr;
    QAction* Act_Limit = nullptr;
    QAction* Act_Hide = nullptr;
    QAction* Act_Visible = nullptr;
    QAction* Act_Add = nullptr;
    QAction* Act_Color = nullptr;
    QAction* Act_Check = nullptr;
    QAction* Act_AorE = nullptr;
    QAction* Act_Put = nullptr;
    QAction* Act_REReSet = nullptr;
    QAction* Act_CntCL = nullptr;
    QAction* Act_UpDate = nullptr;
    QAction* Act_View = nullptr;
    QAction* Act_Active = nullptr;
    QAction* Act_Pay = nullptr;
    QAction* Act_History = nullptr;
    QAction* Act_Racetrack = nullptr;
    QAction* Act_Wheel = nullptr;
    QAction* Act_Sound = nullptr;
    QAction* Act_Lab = nullptr;
    QAction* Act_Randomize = nullptr;
    QAction* Act_Resume = nullptr;
    QAction* Act_CasinoFlow = nullptr;
    QAction* Act_Rebet = nullptr;
    QAction* Act_Undo = nullptr;
    QAction* Act_ClearBets = nullptr;

    bool shownOnce_ = false;
};
