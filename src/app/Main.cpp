#include "app/Main.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "app/About.h"
#include "app/Accessibility.h"
#include "app/Application.h"
#include "app/WheelSwitch.h"
#include "controls/ComOvalButton.h"
#include "controls/REdit.h"
#include "controls/Selector.h"
#include "controls/TLabel.h"
#include "help/Guide.h"
#include "help/Tooltips.h"
#include "history/History.h"
#include "history/HistoryWindow.h"
#include "keyboard/KeyboardPlay.h"
#include "members/Members.h"
#include "members/Registration.h"
#include "spin/Spin.h"
#include "table/Betting.h"
#include "table/ChipPlacement.h"
#include "table/Overview.h"

namespace {

// Every handler goes through the top-level report, so an error stops the
// handler and the program carries on.
template <class Sender, class Signal, class Fn>
void on(Sender* sender, Signal signal, TfrmMain* form, Fn fn)
{
    QObject::connect(sender, signal, form, [fn]() { app::guarded(fn); });
}

} // namespace

TfrmMain::TfrmMain(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("OrvalleGame"));
    QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
    f.setPixelSize(12);
    setFont(f);

    // Every control with its initial value first; handlers are connected
    // only afterwards, so building the window runs none of them.
    buildActions();
    buildMenus();
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, QColor(171, 171, 171));  // application workspace
    client->setPalette(pal);
    client->setMinimumSize(727, 548);
    setCentralWidget(client);
    buildTopPanel(client);
    buildLayoutPanel(client);
    AboutBox = new TAboutBox(this);
    game.clock = [] { return static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()); };
    History = new history::History(this);
    History->setObjectName(QStringLiteral("History"));
    connect(this, &TfrmMain::spinEnded, History, &history::History::spinEnded);
    connect(this, &TfrmMain::settled, History, &history::History::settled);
    connect(this, &TfrmMain::gameBegun, History, &history::History::gameBegun);
    connectHandlers();
    FormCreate();
    app::describeForAccessibility(*this);
    new keyboard::KeyboardPlay(*this);
    help::installTooltips(*this);
    help::installHelpKey(*this);
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::showCentred()
{
    adjustSize();
    resize(727, 548 + menuBar()->sizeHint().height());
    if (QScreen* screen = this->screen()) {
        QRect r = frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
    show();
}

int TfrmMain::wheelIndex() const
{
    return selectedIndex(*ComboBox1);
}

int TfrmMain::memberIndex() const
{
    return selectedIndex(*CmbMember);
}

void TfrmMain::connectHandlers()
{
    using Fn = void (TfrmMain::*)();
    const std::pair<QAction*, Fn> actions[] = {
        {Act_Start, &TfrmMain::Act_StartExecute},     {Act_Hit, &TfrmMain::Act_HitExecute},
        {Act_Clear, &TfrmMain::Act_ClearExecute},     {Act_Limit, &TfrmMain::Act_LimitExecute},
        {Act_Hide, &TfrmMain::Act_HideExecute},       {Act_Visible, &TfrmMain::Act_VisibleExecute},
        {Act_Add, &TfrmMain::Act_AddExecute},         {Act_Color, &TfrmMain::Act_ColorExecute},
        {Act_Check, &TfrmMain::Act_CheckExecute},     {Act_AorE, &TfrmMain::Act_AorEExecute},
        {Act_Put, &TfrmMain::Act_PutExecute},         {Act_REReSet, &TfrmMain::Act_REReSetExecute},
        {Act_CntCL, &TfrmMain::Act_CntCLExecute},     {Act_UpDate, &TfrmMain::Act_UpDateExecute},
        {Act_View, &TfrmMain::Act_ViewExecute},       {Act_Active, &TfrmMain::Act_ActiveExecute},
        {Act_Pay, &TfrmMain::Act_PayExecute},         {Act_History, &TfrmMain::Act_HistoryExecute},
        {Act_Randomize, &TfrmMain::Act_RandomizeExecute},
    };
    for (const auto& [action, fn] : actions)
        on(action, &QAction::triggered, this, [this, fn = fn] { (this->*fn)(); });

    for (int i = 0; i < rules::kSpotCount; ++i) {
        on(spotActions[i], &QAction::triggered, this, [this, i] { addChipExecute(i); });
        on(counters[i], &TLabel::Click, this, [this, i] { spotActions[i]->trigger(); });
        QObject::connect(counters[i], &TLabel::MouseUp, this,
                         [this, i](Qt::MouseButton, QPoint) { app::guarded([this, i] { counterMouseUp(i); }); });
    }
    // The spot's other controls: ovals, number labels and panels.
    for (const rules::Spot& s : rules::spots()) {
        QAction* action = spotActions[s.index];
        for (const std::string& name : s.controls) {
            QWidget* w = PLBase->findChild<QWidget*>(QString::fromStdString(name));
            if (auto* oval = qobject_cast<TComOvalButton*>(w))
                QObject::connect(oval, &TComOvalButton::Click, action, &QAction::trigger);
            else if (auto* label = qobject_cast<TLabel*>(w))
                QObject::connect(label, &TLabel::Click, action, &QAction::trigger);
        }
    }

    // Buttons bound to actions run them; the check box runs its action on
    // every change of state, the program's own included.
    QObject::connect(btnPay, &QPushButton::clicked, Act_Pay, &QAction::trigger);
    QObject::connect(Button3, &QPushButton::clicked, Act_UpDate, &QAction::trigger);
    QObject::connect(btnMember, &QPushButton::clicked, Act_Visible, &QAction::trigger);
    QObject::connect(btnSet, &QPushButton::clicked, Act_Add, &QAction::trigger);
    QObject::connect(Button1, &QPushButton::clicked, Act_Hide, &QAction::trigger);
    on(CheckBox1, &QCheckBox::toggled, this, [this] { Act_Check->trigger(); });
    on(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    on(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    on(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
    on(REdit1, &TREdit::Change, this, [this] { Act_Hit->trigger(); });

    // Selectors react to the user only: a pick, arrow keys or typing.
    on(ComboBox1, &QComboBox::activated, this, [this] { Act_AorE->trigger(); });
    on(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this] { Act_AorE->trigger(); });
    on(CmbMember, &QComboBox::activated, this, [this] { CmbMemberChange(); });
    on(CmbMember->lineEdit(), &QLineEdit::textEdited, this, [this] { CmbMemberChange(); });
    on(CmbNin, &QComboBox::activated, this, [this] { CmbNinChange(); });
    on(CmbNin->lineEdit(), &QLineEdit::textEdited, this, [this] { CmbNinChange(); });
    on(CmbName, &QComboBox::activated, this, [this] { Act_Limit->trigger(); });
    on(CmbName->lineEdit(), &QLineEdit::textEdited, this, [this] { Act_Limit->trigger(); });

    using Click = void (TfrmMain::*)();
    const std::pair<const char*, Click> menu[] = {
        {"N3", &TfrmMain::N3Click}, {"N4", &TfrmMain::N4Click}, {"N5", &TfrmMain::N5Click},
        {"N6", &TfrmMain::N6Click}, {"N7", &TfrmMain::N7Click},
    };
    for (const auto& [name, fn] : menu)
        on(menuBar()->findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this,
           [this, fn = fn] { (this->*fn)(); });
    const Click picks[] = {&TfrmMain::N010Click, &TfrmMain::N01Click, &TfrmMain::N02Click, &TfrmMain::N03Click,
                           &TfrmMain::N04Click,  &TfrmMain::N05Click, &TfrmMain::N06Click, &TfrmMain::N07Click,
                           &TfrmMain::N08Click,  &TfrmMain::N09Click, &TfrmMain::N10Click};
    const QList<QAction*> items = PopupMenu1->actions();
    for (int k = 0; k < items.size(); ++k)
        on(items[k], &QAction::triggered, this, [this, fn = picks[k]] { (this->*fn)(); });
}

// ---- window events ------------------------------------------------------

void TfrmMain::FormCreate() {}
void TfrmMain::FormClose() {}

void TfrmMain::FormShow()
{
    app::firstShow(*this);
}

void TfrmMain::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (!shownOnce_) {
        shownOnce_ = true;
        app::guarded([this] { FormShow(); });
    }
}

void TfrmMain::closeEvent(QCloseEvent* e)
{
    FormClose();
    Timer2->stop();
    if (AboutBox)
        AboutBox->close();
    if (History && History->window())
        History->window()->close();
    QMainWindow::closeEvent(e);
}

// ---- handlers -------------------------------------------------------------

void TfrmMain::btnStartClick()
{
    Act_StartExecute();
    CheckBox1->setChecked(false);
}

void TfrmMain::Timer2Timer() { spin::tick(*this); }
void TfrmMain::CmbMemberChange() { members::change(*this); }
void TfrmMain::CmbNinChange() { members::countChanged(*this); }
void TfrmMain::Button2Click() { members::close(*this); }

void TfrmMain::N3Click() { members::newGame(*this); }
void TfrmMain::N4Click() { members::openWithoutLoad(*this); }
void TfrmMain::N5Click() { help::openHelp(*this); }
void TfrmMain::N6Click() { AboutBox->showInFront(); }
void TfrmMain::N7Click() { close(); }

void TfrmMain::pickCount(int k) { table::chooseCount(*this, k); }
void TfrmMain::N010Click() { pickCount(0); }
void TfrmMain::N01Click() { pickCount(1); }
void TfrmMain::N02Click() { pickCount(2); }
void TfrmMain::N03Click() { pickCount(3); }
void TfrmMain::N04Click() { pickCount(4); }
void TfrmMain::N05Click() { pickCount(5); }
void TfrmMain::N06Click() { pickCount(6); }
void TfrmMain::N07Click() { pickCount(7); }
void TfrmMain::N08Click() { pickCount(8); }
void TfrmMain::N09Click() { pickCount(9); }
void TfrmMain::N10Click() { pickCount(10); }

void TfrmMain::Act_StartExecute() { spin::start(*this); }
void TfrmMain::Act_HitExecute() { spin::hit(*this); }
void TfrmMain::Act_ClearExecute() { spin::clear(*this); }
void TfrmMain::Act_LimitExecute() { members::limitWarning(*this); }
void TfrmMain::Act_HideExecute() { members::finish(*this); }
void TfrmMain::Act_VisibleExecute() { members::openWithLoad(*this); }
void TfrmMain::Act_AddExecute() { members::addName(*this); }
void TfrmMain::Act_ColorExecute() { members::color(*this); }
void TfrmMain::Act_CheckExecute() { table::check(*this); }
void TfrmMain::Act_AorEExecute() { app::switchWheel(*this); }
void TfrmMain::Act_PutExecute() { table::put(*this); }
void TfrmMain::Act_REReSetExecute() { table::resetCounters(*this); }
void TfrmMain::Act_CntCLExecute() { table::clearBook(*this); }
void TfrmMain::Act_UpDateExecute() { table::confirm(*this); }
void TfrmMain::Act_ViewExecute() { table::view(*this); }
void TfrmMain::Act_ActiveExecute() { table::active(*this); }
void TfrmMain::Act_PayExecute() { table::pay(*this); }
void TfrmMain::Act_HistoryExecute() { History->showWindow(); }
void TfrmMain::Act_RandomizeExecute() { spin::seedFromClock(*this); }

void TfrmMain::addChipExecute(int spot) { table::addChip(*this, spot); }
void TfrmMain::counterMouseUp(int spot) { table::selectSpot(*this, spot); }
