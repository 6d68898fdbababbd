// Building the main window: the actions and menus, the top panel with the
// game buttons, and the rooms in the order the keyboard reaches their
// controls.

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

#include "app/About.h"
#include "app/Main.h"
#include "banner/Banner.h"
#include "game/Table.h"
#include "history/History.h"
#include "history/HistoryWindow.h"
#include "members/Bankrolls.h"
#include "members/MemberSelector.h"
#include "members/Registration.h"
#include "spin/Display.h"
#include "table/Layout.h"
#include "table/Overview.h"
#include "table/SpotNames.h"
#include "table/WheelSelector.h"
#include "ui/Beep.h"
#include "ui/Look.h"

namespace {

// The keys of the three game buttons, and the key that opens the main menu.
constexpr int kConfirmKey = Qt::Key_F7;  // ベット確定
constexpr int kStartKey = Qt::Key_F8;    // スタート
constexpr int kSettleKey = Qt::Key_F9;   // 掛金精算
constexpr int kMenuBarKey = Qt::Key_F10;

// The keys of the casino flow's bet actions.
constexpr QKeyCombination kRebetKey = Qt::CTRL | Qt::Key_R;     // 同じベット
constexpr QKeyCombination kUndoKey = Qt::CTRL | Qt::Key_Z;      // 1枚戻す
constexpr QKeyCombination kClearBetsKey{Qt::Key_Delete};        // ベットを消す

} // namespace

// ---- actions and menus ------------------------------------------------------

void TfrmMain::buildActions()
{
    ActionList1 = new QObject(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    auto make = [this](const char* name, const char* category, const QString& caption) {
        auto* a = new QAction(caption, ActionList1);
        a->setObjectName(QLatin1String(name));
        a->setProperty("category", QString::fromUtf8(category));
        return a;
    };
    Act_Start = make("Act_Start", "回転", tr("スタート"));
    Act_Hit = make("Act_Hit", "回転", QStringLiteral("Act_Hit"));
    Act_Clear = make("Act_Clear", "回転", QStringLiteral("Act_Clear"));
    Act_Limit = make("Act_Limit", "メンバー", QStringLiteral("Act_Limit"));
    Act_Hide = make("Act_Hide", "メンバー", tr("登録完"));
    Act_Visible = make("Act_Visible", "メンバー", tr("メンバー登録", "button that opens the registration panel"));
    Act_Add = make("Act_Add", "メンバー", tr("登録"));
    Act_Color = make("Act_Color", "メンバー", QStringLiteral("Act_Color"));
    Act_Check = make("Act_Check", "基本動作", tr("ベットを見る"));
    Act_AorE = make("Act_AorE", "基本動作", QStringLiteral("Act_AorE"));
    Act_Put = make("Act_Put", "基本動作", QStringLiteral("Act_Put"));
    Act_REReSet = make("Act_REReSet", "基本動作", QStringLiteral("Act_REReSet"));
    Act_CntCL = make("Act_CntCL", "計算", tr("リセット"));
    Act_UpDate = make("Act_UpDate", "計算", tr("ベット確定"));
    Act_View = make("Act_View", "計算", QStringLiteral("Act_View"));
    Act_Active = make("Act_Active", "計算", QStringLiteral("Act_Active"));
    Act_Pay = make("Act_Pay", "計算", tr("掛金精算"));
    Act_History = make("Act_History", "基本動作", tr("履歴"));
    Act_Racetrack = make("Act_Racetrack", "基本動作", tr("レーストラック"));
    Act_Wheel = make("Act_Wheel", "基本動作", tr("ホイール"));
    Act_Sound = make("Act_Sound", "基本動作", tr("サウンド"));
    Act_Lab = make("Act_Lab", "基本動作", tr("戦略ラボ"));
    Act_Sound->setCheckable(true);
    Act_Randomize = make("Act_Randomize", "回転", tr("乱数を時刻で初期化"));
    Act_Resume = make("Act_Resume", "基本動作", tr("前回の続きから"));
    Act_CasinoFlow = make("Act_CasinoFlow", "基本動作", tr("カジノ式の進行"));
    Act_CasinoFlow->setCheckable(true);
    Act_Rebet = make("Act_Rebet", "基本動作", tr("同じベット"));
    Act_Rebet->setShortcut(QKeySequence(kRebetKey));
    Act_Undo = make("Act_Undo", "基本動作", tr("1枚戻す"));
    Act_Undo->setShortcut(QKeySequence(kUndoKey));
    Act_ClearBets = make("Act_ClearBets", "基本動作", tr("ベットを消す"));
    Act_ClearBets->setShortcut(QKeySequence(kClearBetsKey));
    // The flow's bet actions wait for the flow to be turned on.
    for (QAction* a : {Act_Rebet, Act_Undo, Act_ClearBets})
        a->setEnabled(false);
    for (const rules::Spot& s : rules::spots()) {
        const table::SpotNames& names = table::spotNames(s.index);
        auto* a = new QAction(names.action, ActionList1);
        a->setObjectName(names.action);
        a->setProperty("category", names.category);
        spotActions[static_cast<std::size_t>(s.index)] = a;
    }
}

void TfrmMain::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    auto item = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setParent(menu);
    };
    QMenu* game = bar->addMenu(tr("ゲーム"));
    game->setObjectName(QStringLiteral("N1"));
    item(game, "N3", tr("新規ゲーム"));
    item(game, "N4", tr("メンバー登録", "menu item"));
    game->addSeparator();
    // The table's windows.
    game->addAction(Act_History);
    game->addAction(Act_Wheel);
    game->addAction(Act_Racetrack);
    game->addAction(Act_Lab);
    game->addSeparator();
    // The bets of the casino flow.
    game->addAction(Act_Rebet);
    game->addAction(Act_Undo);
    game->addAction(Act_ClearBets);
    game->addSeparator();
    // The switches.
    game->addAction(Act_CasinoFlow);
    game->addAction(Act_Sound);
    game->addAction(Act_Randomize);
    game->addAction(Act_Resume);
    game->addSeparator();
    item(game, "N7", tr("終了"));
    // Their keys work wherever the table has the focus, menu closed.
    addActions({Act_Rebet, Act_Undo, Act_ClearBets});
    QMenu* help = bar->addMenu(tr("ヘルプ", "menu"));
    help->setObjectName(QStringLiteral("N2"));
    item(help, "N5", tr("ヘルプ", "menu item"));
    item(help, "N6", tr("バージョン情報"));
}

// ---- the rooms ----------------------------------------------------------------

void TfrmMain::buildRooms(QWidget* client)
{
    PLBord = ui::place(new QFrame(client), "PLBord", {0, 0, 727, 166});
    PLBord->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PLBord->setAutoFillBackground(true);
    QPalette face = PLBord->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    PLBord->setPalette(face);

    // In keyboard tab order: each room makes its controls when it is made.
    wheelSelector_ = new table::WheelSelector(*game_, PLBord, this);
    btnStart = ui::place(new QPushButton(Act_Start->text(), PLBord), "btnStart", {650, 100, 70, 25});
    connect(Act_Start, &QAction::changed, btnStart, [this] { btnStart->setText(Act_Start->text()); });
    display_ = new spin::Display(*game_, PLBord, this);
    registration_ = new members::Registration(*game_, PLBord, Act_Add, Act_Hide, this);
    btnMember = ui::actionButton(PLBord, "btnMember", {376, 5, 89, 25}, Act_Visible);
    memberSelector_ = new members::MemberSelector(*game_, PLBord, this);
    overview_ = new table::Overview(*game_, PLBord, Act_Check, this);
    bankrolls_ = new members::Bankrolls(*game_, PLBord, this);
    btnPay = ui::actionButton(PLBord, "btnPay", {650, 40, 70, 25}, Act_Pay);
    Button3 = ui::actionButton(PLBord, "Button3", {376, 102, 89, 25}, Act_UpDate);
    // The two panels lie in front of what they cover, registration in front.
    overview_->raise();
    registration_->raise();

    // The layout comes after every control of the top panel.
    layout_ = new table::Layout(*game_, client, PLBord, this, this);
    // In front of everything, over the layout.
    banner_ = new banner::Banner(*game_, client, {1, 167, 724, 380}, this);
}

// The game buttons answer to function keys, F10 opens the main menu and F1
// the help, as desktops do.
void TfrmMain::buildKeys()
{
    struct Binding {
        int key;
        QPushButton* button;
        QString tip;
    };
    const Binding bindings[] = {
        {kConfirmKey, Button3, tr("今のメンバーのベットを確定します")},
        {kStartKey, btnStart, tr("ホイールを回します")},
        {kSettleKey, btnPay, tr("出目で全員の掛金を精算します")},
    };
    for (const Binding& b : bindings) {
        const QKeySequence keys(b.key);
        // The window's shortcut, not the button's: a button's own shortcut
        // would take the focus away from the spot or box the player is on.
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        QPushButton* button = b.button;
        // A button the game has no use for now is heard to refuse.
        connect(shortcut, &QShortcut::activated, button, [button] {
            if (button->isEnabled())
                button->animateClick();
            else
                ui::beep();
        });
        button->setToolTip(tr("%1 (%2)").arg(b.tip, keys.toString(QKeySequence::NativeText)));
    }

    // The menu bar has no key of its own under every style: F10 opens its
    // first menu, and the arrows go on from there.
    auto* menuKey = new QShortcut(QKeySequence(kMenuBarKey), this);
    menuKey->setContext(Qt::WindowShortcut);
    connect(menuKey, &QShortcut::activated, this, [this] {
        QMenuBar* bar = menuBar();
        if (!bar->actions().isEmpty())
            bar->setActiveAction(bar->actions().first());
    });

    auto* helpKey = new QShortcut(QKeySequence::HelpContents, this);
    helpKey->setContext(Qt::WindowShortcut);
    connect(helpKey, &QShortcut::activated, this, &TfrmMain::N5Click);
}
