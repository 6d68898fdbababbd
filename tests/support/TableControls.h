#pragma once
// The table's controls as tests, benches and the guide's picture program
// reach them: each one found by its objectName under the window, never
// through the window's own members. A control that is not there, or whose
// name is taken twice, is reported by name: an abort by default, a failed
// test in the test programs (setMissingControlReport).
//
//     TableControls ui(*form);
//     ui.REdit1->setText("17");
//
// The pointers belong to the window and live as long as it does.

#include <QString>

#include <array>

#include "rules/BetBook.h"
#include "rules/Catalogue.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QObject;
class QPushButton;
class QTimer;
class QWidget;
class TAboutBox;
class TComOvalButton;
class TLabel;
class TREdit;
class TShape;
namespace history {
class History;
}

struct TableControls {
    // The straight spots' cells: 1..36, "0" (American), "00", "0" (European).
    static constexpr int kCells = 39;

    // Looks every control up under the window (a TfrmMain).
    explicit TableControls(QWidget& window);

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
    std::array<TREdit*, rules::kMembers> REditM{};  // REditM1..REditM5
    QPushButton* btnPay = nullptr;
    QPushButton* Button3 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image4 = nullptr;
    QLabel* Image5 = nullptr;
    QLabel* Image6 = nullptr;
    TShape* ShapeSample = nullptr;
    std::array<TShape*, rules::kMembers> ShapeM{};  // ShapeM1..ShapeM5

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
    std::array<QLabel*, rules::kSpotCount> overviewCounters{};  // by the spot's overview name, book order

    // ---- the layout panel ----------------------------------------------
    QFrame* PLBase = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    // Indexed by the book index of the cell's straight spot: 0..35 the
    // numbers 1..36 (COB01/LL01 ...), 36 "0" (COB0/LL0), 37 "00"
    // (COB00/LL00), 38 the European "0" (COBE0/LLE0).
    std::array<TComOvalButton*, kCells> cellOvals{};
    std::array<TLabel*, kCells> cellLabels{};
    TComOvalButton* CobC00 = nullptr;
    std::array<TLabel*, rules::kSpotCount> counters{};  // by the spot's counter name, book order

    // ---- bookkeeping, menus, actions -----------------------------------
    QTimer* Timer2 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QObject* ActionList1 = nullptr;
    std::array<QAction*, rules::kSpotCount> spotActions{};  // by the spot's action name, book order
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
    QAction* Act_FitWindow = nullptr;
    QAction* Act_FullScreen = nullptr;
    QAction* Act_Lab = nullptr;
    QAction* Act_Randomize = nullptr;
    QAction* Act_Resume = nullptr;
    QAction* Act_CasinoFlow = nullptr;
    QAction* Act_Rebet = nullptr;
    QAction* Act_Undo = nullptr;
    QAction* Act_ClearBets = nullptr;
    QAction* Act_Double = nullptr;
    QAction* Act_TableRules = nullptr;

    // ---- the banner of a casino spin's result ----------------------------
    QWidget* Banner = nullptr;
    QLabel* BannerResult = nullptr;
    std::array<QLabel*, rules::kMembers> BannerName{};  // BannerName1..5
    std::array<QLabel*, rules::kMembers> BannerNet{};   // BannerNet1..5
    QTimer* BannerTimer = nullptr;

    // The table's About box. It is a window of its own rather than a child
    // (its control names repeat the table's), so it is found among the
    // application's windows: the one tied to this table, or the only one
    // tied to none.
    TAboutBox* AboutBox = nullptr;
    // The history, which watches the table; its window opens on demand.
    history::History* History = nullptr;
};

// What happens to a control that is not found: by default the program
// aborts naming it; a test program's main hands over a function that fails
// the running test instead. Null restores the abort; the report in force
// before comes back.
using MissingControlReport = void (*)(const QString& what);
MissingControlReport setMissingControlReport(MissingControlReport report);
