#pragma once
// The main window of the table. Every control is a named member, as the
// classic form keeps them; the handlers are thin and call into the rooms
// (table, spin, members) that hold the game's behaviour.

#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "history/Events.h"
#include "rules/BetBook.h"
#include "rules/Catalogue.h"
#include "rules/Draw.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class TAboutBox;
class TComOvalButton;
class TLabel;
class TREdit;
class TShape;
namespace history {
class History;
}

// State that no control shows. Everything else lives in the controls.
struct GameState {
    rules::BetBook book;
    rules::Draw draw;
    // The chip count last picked from the popup menu; empty until the first pick.
    QString chosenCount;
    // Set while a tick shows its draw, so the end check can tell a drawn
    // result from a typed one.
    bool showingDraw = false;
    // Milliseconds of the wall clock, read when the player asks for a draw
    // seeded from it.
    std::function<std::uint64_t()> clock;
};

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Shows the window at the centre of the screen.
    void showCentred();

    // ---- the top panel -------------------------------------------------
    QFrame* PLBord = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* btnStart = nullptr;
    TREdit* REdit1 = nullptr;
    QLineEdit* EditCnt = nullptr;
    QFrame* PL_Member = nullptr;
    QPushButton* btnMember = nullptr;
    QComboBox* CmbMember = nullptr;
    QFrame* PLScore1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    std::array<TREdit*, rules::kMembers> REditM{};
    QPushButton* btnPay = nullptr;
    QPushButton* Button3 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image4 = nullptr;
    QLabel* Image5 = nullptr;
    QLabel* Image6 = nullptr;
    TShape* ShapeSample = nullptr;
    std::array<TShape*, rules::kMembers> ShapeM{};

    // ---- the registration panel ----------------------------------------
    QLabel* Label1 = nullptr;
    QComboBox* CmbNin = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* CmbName = nullptr;
    QPushButton* btnSet = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    // ---- the overview panel --------------------------------------------
    QLabel* Image7 = nullptr;
    QLabel* Image8 = nullptr;
    std::array<QLabel*, rules::kSpotCount> overviewCounters{};  // LS..., book order

    // ---- the layout panel ----------------------------------------------
    QFrame* PLBase = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    // The cells of 1..36, "0" (American), "00" and "0" (European), indexed
    // by the book index of their straight spot (0..38).
    std::array<TComOvalButton*, 39> cellOvals{};
    std::array<TLabel*, 39> cellLabels{};
    TComOvalButton* CobC00 = nullptr;
    std::array<TLabel*, rules::kSpotCount> counters{};  // RE..., book order

    // ---- hidden bookkeeping, menus, actions ------------------------------
    QTimer* Timer2 = nullptr;
    QMenu* PopupMenu1 = nullptr;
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
    QAction* Act_Randomize = nullptr;

    TAboutBox* AboutBox = nullptr;
    // Watches the game through the signals below; its window opens on demand.
    history::History* History = nullptr;

    GameState game;

    // The selected index of the wheel kind selector and of the member selector.
    int wheelIndex() const;
    int memberIndex() const;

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
    void Act_RandomizeExecute();

    // The 159 add-chip handlers (Act_btn01Execute and its siblings) and the
    // 159 counter release handlers (RE1_01MouseUp ...) share one body each,
    // told apart by the spot's book index.
    void addChipExecute(int spot);
    void counterMouseUp(int spot);

signals:
    // What observers learn of the game, emitted where the steps run.
    // A spin ended at its end check with a drawn pocket shown.
    void spinEnded(const QString& pocket, int wheelIndex);
    // A settlement left the shown members' bankrolls so, paid on this text.
    void settled(const QString& result, const history::Seats& seats);
    // A new game set the shown members' bankrolls.
    void gameBegun(const history::Seats& seats);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildActions();
    void buildMenus();
    void buildTopPanel(QWidget* client);
    void buildRegistrationPanel();
    void buildOverviewPanel();
    void buildLayoutPanel(QWidget* client);
    void connectHandlers();
    void pickCount(int k);

    bool shownOnce_ = false;
};
