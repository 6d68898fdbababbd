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
#include "banner/Note.h"
#include "game/Table.h"
#include "games/StartBar.h"
#include "history/History.h"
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
constexpr QKeyCombination kDoubleKey = Qt::CTRL | Qt::Key_D;    // 倍にする
constexpr QKeyCombination kFullScreenKey{Qt::Key_F11};          // 全画面

// Where a spot shows in the client: its controls and its chip counter.
QRect spotPlace(QWidget* client, int spot)
{
    QRect place;
    const table::SpotNames& names = table::spotNames(spot);
    QStringList controls = names.controls;
    controls << names.counter;
    for (const QString& name : controls)
        if (auto* w = client->findChild<QWidget*>(name); w && w->isVisible())
            place |= QRect(w->mapTo(client, QPoint()), w->size());
    return place;
}

} // namespace

// ---- actions and menus ------------------------------------------------------

void TfrmMain::buildActions()
{
    actions_ = new QObject(this);
    actions_->setObjectName(QStringLiteral("ActionList1"));
    auto make = [this](const char* name, const char* category, const QString& caption) {
        auto* a = new QAction(caption, actions_);
        a->setObjectName(QLatin1String(name));
        a->setProperty("category", QString::fromUtf8(category));
        return a;
    };
    startAction_ = make("Act_Start", "回転", tr("スタート"));
    highlightAction_ = make("Act_Hit", "回転", QStringLiteral("Act_Hit"));
    restoreAction_ = make("Act_Clear", "回転", QStringLiteral("Act_Clear"));
    nameLimitAction_ = make("Act_Limit", "メンバー", QStringLiteral("Act_Limit"));
    finishRegistrationAction_ = make("Act_Hide", "メンバー", tr("登録完"));
    openRegistrationAction_ =
        make("Act_Visible", "メンバー", tr("メンバー登録", "button that opens the registration panel"));
    addNameAction_ = make("Act_Add", "メンバー", tr("登録"));
    memberColourAction_ = make("Act_Color", "メンバー", QStringLiteral("Act_Color"));
    showOverviewAction_ = make("Act_Check", "基本動作", tr("ベットを見る"));
    switchWheelAction_ = make("Act_AorE", "基本動作", QStringLiteral("Act_AorE"));
    putCountAction_ = make("Act_Put", "基本動作", QStringLiteral("Act_Put"));
    resetChipsAction_ = make("Act_REReSet", "基本動作", QStringLiteral("Act_REReSet"));
    clearBookAction_ = make("Act_CntCL", "計算", tr("リセット"));
    confirmAction_ = make("Act_UpDate", "計算", tr("ベット確定"));
    fillOverviewAction_ = make("Act_View", "計算", QStringLiteral("Act_View"));
    showOccupiedAction_ = make("Act_Active", "計算", QStringLiteral("Act_Active"));
    settleAction_ = make("Act_Pay", "計算", tr("掛金精算"));
    historyAction_ = make("Act_History", "基本動作", tr("履歴"));
    racetrackAction_ = make("Act_Racetrack", "基本動作", tr("レーストラック"));
    wheelAction_ = make("Act_Wheel", "基本動作", tr("ホイール"));
    soundAction_ = make("Act_Sound", "基本動作", tr("サウンド"));
    labAction_ = make("Act_Lab", "基本動作", tr("戦略ラボ"));
    phoneSeatsAction_ = make("Act_PhoneSeats", "基本動作", tr("スマホで参加"));
    phoneSeatsAction_->setCheckable(true);
    soundAction_->setCheckable(true);
    seedFromClockAction_ = make("Act_Randomize", "回転", tr("乱数を時刻で初期化"));
    resumeAction_ = make("Act_Resume", "基本動作", tr("前回の続きから"));
    casinoFlowAction_ = make("Act_CasinoFlow", "基本動作", tr("カジノ式の進行"));
    casinoFlowAction_->setCheckable(true);
    rebetAction_ = make("Act_Rebet", "基本動作", tr("同じベット"));
    rebetAction_->setShortcut(QKeySequence(kRebetKey));
    undoAction_ = make("Act_Undo", "基本動作", tr("1枚戻す"));
    undoAction_->setShortcut(QKeySequence(kUndoKey));
    clearBetsAction_ = make("Act_ClearBets", "基本動作", tr("ベットを消す"));
    clearBetsAction_->setShortcut(QKeySequence(kClearBetsKey));
    gamesAction_ = make("Act_Games", "基本動作", tr("保存したゲーム…"));
    doubleAction_ = make("Act_Double", "基本動作", tr("倍にする"));
    doubleAction_->setShortcut(QKeySequence(kDoubleKey));
    tableRulesAction_ = make("Act_TableRules", "基本動作", tr("テーブル設定"));
    fitWindowAction_ = make("Act_FitWindow", "基本動作", tr("画面に合わせる"));
    fitWindowAction_->setCheckable(true);
    fullScreenAction_ = make("Act_FullScreen", "基本動作", tr("全画面"));
    fullScreenAction_->setCheckable(true);
    fullScreenAction_->setShortcut(QKeySequence(kFullScreenKey));
    // The table's own: its tool windows (the wheel) take F11 for themselves.
    fullScreenAction_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The flow's bet actions wait for the flow to be turned on.
    for (QAction* a : {rebetAction_, undoAction_, clearBetsAction_, doubleAction_})
        a->setEnabled(false);
    for (const rules::Spot& s : rules::spots()) {
        const table::SpotNames& names = table::spotNames(s.index);
        auto* a = new QAction(names.action, actions_);
        a->setObjectName(names.action);
        a->setProperty("category", names.category);
        spotActions_[static_cast<std::size_t>(s.index)] = a;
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
    game->addAction(gamesAction_);
    game->addSeparator();
    // The table's windows.
    game->addAction(historyAction_);
    game->addAction(wheelAction_);
    game->addAction(racetrackAction_);
    game->addAction(labAction_);
    game->addAction(phoneSeatsAction_);
    game->addSeparator();
    // The bets of the casino flow.
    game->addAction(rebetAction_);
    game->addAction(undoAction_);
    game->addAction(clearBetsAction_);
    game->addAction(doubleAction_);
    game->addSeparator();
    // The switches.
    game->addAction(casinoFlowAction_);
    game->addAction(tableRulesAction_);
    game->addAction(soundAction_);
    game->addAction(fitWindowAction_);
    game->addAction(fullScreenAction_);
    game->addAction(seedFromClockAction_);
    game->addAction(resumeAction_);
    game->addSeparator();
    item(game, "N7", tr("終了"));
    // Their keys work wherever the table has the focus, menu closed.
    addActions({rebetAction_, undoAction_, clearBetsAction_, doubleAction_, fullScreenAction_});
    QMenu* help = bar->addMenu(tr("ヘルプ", "menu"));
    help->setObjectName(QStringLiteral("N2"));
    item(help, "N5", tr("ヘルプ", "menu item"));
    item(help, "N6", tr("バージョン情報"));
}

// ---- the rooms ----------------------------------------------------------------

void TfrmMain::buildRooms(QWidget* client)
{
    topPanel_ = ui::place(new QFrame(client), "PLBord", {0, 0, 727, 166});
    topPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    topPanel_->setAutoFillBackground(true);
    QPalette face = topPanel_->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    topPanel_->setPalette(face);

    // In keyboard tab order: each room makes its controls when it is made.
    wheelSelector_ = new table::WheelSelector(*game_, topPanel_, this);
    startButton_ = ui::place(new QPushButton(startAction_->text(), topPanel_), "btnStart", {650, 100, 70, 25});
    connect(startAction_, &QAction::changed, startButton_, [this] { startButton_->setText(startAction_->text()); });
    display_ = new spin::Display(*game_, topPanel_, this);
    registration_ = new members::Registration(*game_, topPanel_, addNameAction_, finishRegistrationAction_, this);
    registrationButton_ = ui::actionButton(topPanel_, "btnMember", {376, 5, 89, 25}, openRegistrationAction_);
    memberSelector_ = new members::MemberSelector(*game_, topPanel_, this);
    overview_ = new table::Overview(*game_, topPanel_, showOverviewAction_, this);
    bankrolls_ = new members::Bankrolls(*game_, topPanel_, this);
    settleButton_ = ui::actionButton(topPanel_, "btnPay", {650, 40, 70, 25}, settleAction_);
    confirmButton_ = ui::actionButton(topPanel_, "Button3", {376, 102, 89, 25}, confirmAction_);
    // The two panels lie in front of what they cover, registration in front.
    overview_->raise();
    registration_->raise();

    // The layout comes after every control of the top panel.
    layout_ = new table::Layout(*game_, client, topPanel_, this, this);
    // In front of everything, over the layout.
    banner_ = new banner::Banner(*game_, client, {1, 167, 724, 380}, this);
    // Why the casino table turned a chip or a step away, beside the spot.
    note_ = new banner::Note(*game_, client, {1, 167, 724, 380}, [client](int spot) { return spotPlace(client, spot); }, this);
    // Over the foot of the layout, only while it offers a game.
    startBar_ = new games::StartBar(client, {1, 511, 724, 36});
}

// The game buttons answer to function keys, F10 opens the main menu and F1
// the help, as desktops do.
void TfrmMain::buildKeys()
{
    struct Binding {
        int key;
        QPushButton* button;
        game::Step step;
        QString tip;
    };
    const Binding bindings[] = {
        {kConfirmKey, confirmButton_, game::Step::Confirm, tr("今のメンバーのベットを確定します")},
        {kStartKey, startButton_, game::Step::Start, tr("ホイールを回します")},
        {kSettleKey, settleButton_, game::Step::Settle, tr("出目で全員の掛金を精算します")},
    };
    for (const Binding& b : bindings) {
        const QKeySequence keys(b.key);
        // The window's shortcut, not the button's: a button's own shortcut
        // would take the focus away from the spot or box the player is on.
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        QPushButton* button = b.button;
        // A button the game has no use for now is heard to refuse, and the
        // casino table says why.
        const game::Step step = b.step;
        connect(shortcut, &QShortcut::activated, button, [this, button, step] {
            if (button->isEnabled())
                button->animateClick();
            else
                keyRefused(step);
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
