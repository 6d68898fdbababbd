#include "app/Main.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include <optional>
#include <utility>

#include "app/About.h"
#include "app/TableRules.h"
#include "game/Speeds.h"
#include "game/Table.h"
#include "games/GamesWindow.h"
#include "games/StartBar.h"
#include "help/Guide.h"
#include "journal/Journal.h"
#include "history/History.h"
#include "labwindow/LabWindow.h"
#include "rooms/Rooms.h"
#include "racetrack/RacetrackWindow.h"
#include "seats/SeatsModule.h"
#include "sound/Sounds.h"
#include "wheel/Follow.h"
#include "wheel/WheelWindow.h"
#include "members/MemberSelector.h"
#include "members/Registration.h"
#include "settings/Settings.h"
#include "spin/Display.h"
#include "table/Layout.h"
#include "table/Overview.h"
#include "table/SpotNames.h"
#include "table/WheelSelector.h"
#include "ui/Beep.h"
#include "ui/Dialogs.h"
#include "ui/Fit.h"
#include "ui/Look.h"
#include "ui/Module.h"
#include "ui/Placement.h"
#include "ui/MemberLabel.h"
#include "ui/Reader.h"
#include "ui/Report.h"
#include "ui/SideWindow.h"

namespace {

// Every handler goes through the top-level report, so an error stops the
// handler and the program carries on.
template <class Sender, class Signal, class Fn>
void on(Sender* sender, Signal signal, TfrmMain* form, Fn fn)
{
    QObject::connect(sender, signal, form, [fn]() { ui::guarded(fn); });
}

// Where the player's choice of the casino flow is kept between runs.
constexpr char kCasinoFlowKey[] = "table/casinoFlow";
// And whether the table fits its window.
constexpr char kFitWindowKey[] = "window/fit";

} // namespace

TfrmMain::TfrmMain(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("OrvalleGame"));
    setFont(ui::tableFont(12));

    game_ = new game::Table(this);
    game_->setObjectName(QStringLiteral("Game"));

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
    // Made before the rooms, which place what they show later through it.
    fit_ = new ui::ScaledArea(client, client->minimumSize());
    buildRooms(client);
    fit_->spanWidth(topPanel_);
    if (auto* popup = findChild<QMenu*>(QStringLiteral("PopupMenu1")))
        fit_->follow(popup);
    // Read from across the room on a large screen: the number shown and
    // the chips on each spot.
    fit_->emphasise(client->findChild<QWidget*>(QStringLiteral("REdit1")));
    for (int spot = 0; spot < rules::kSpotCount; ++spot)
        fit_->emphasise(layout_->counter(spot));
    fullScreen_ = new ui::FullScreenSwitch(this, fullScreenAction_);
    fitWindowAction_->setChecked(settings::store().value(QLatin1String(kFitWindowKey), false).toBool());
    connect(fullScreen_, &ui::FullScreenSwitch::changed, this, &TfrmMain::followFit);
    followFit();
    aboutBox_ = new TAboutBox(this);
    history_ = new history::History(*game_, this);
    history_->setObjectName(QStringLiteral("History"));
    // The sounds listen from the start; nothing of the audio system is made
    // before the first sound plays.
    sounds_ = new sound::Sounds(this);
    sounds_->setObjectName(QStringLiteral("Sounds"));
    soundAction_->setChecked(sounds_->isEnabled());
    connect(game_, &game::Table::stepFinished, sounds_, [this](game::Step step) {
        if (step == game::Step::AddChip)
            sounds_->chipPlaced();
    });
    connect(game_, &game::Table::spinStarted, sounds_, &sound::Sounds::spinStarted);
    connect(sounds_, &sound::Sounds::noDevice, this, [this] {
        soundAction_->setChecked(false);
        app::dialogs().message(this, tr("音を出せる機器が見つかりません。サウンドは使えません。"));
    });
    connect(game_, &game::Table::spinEnded, sounds_, &sound::Sounds::spinEnded);
    connect(game_, &game::Table::settled, sounds_, &sound::Sounds::settled);
    // Watches the game from here on; the file opens at the first step worth
    // keeping.
    journal_ = new journal::Journal(*game_, journal::location(), this);
    journal_->setObjectName(QStringLiteral("Journal"));
    history_->setArchive([journal = journal_](game::Range range) { return journal->happenings(range); });
    connectHandlers();
    buildKeys();
    // What a side window never hides when it opens.
    QList<QWidget*> inSight{startButton_};
    for (const char* name : {"REdit1", "ComboBox1", "CmbMember", "REditM1", "REditM2", "REditM3", "REditM4", "REditM5"})
        if (auto* w = findChild<QWidget*>(QLatin1String(name)))
            inSight << w;
    ui::keepInSight(this, inSight);
    FormCreate();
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

void TfrmMain::connectHandlers()
{
    using Fn = void (TfrmMain::*)();
    const std::pair<QAction*, Fn> actions[] = {
        {startAction_, &TfrmMain::Act_StartExecute},
        {highlightAction_, &TfrmMain::Act_HitExecute},
        {restoreAction_, &TfrmMain::Act_ClearExecute},
        {nameLimitAction_, &TfrmMain::Act_LimitExecute},
        {finishRegistrationAction_, &TfrmMain::Act_HideExecute},
        {openRegistrationAction_, &TfrmMain::Act_VisibleExecute},
        {addNameAction_, &TfrmMain::Act_AddExecute},
        {memberColourAction_, &TfrmMain::Act_ColorExecute},
        {showOverviewAction_, &TfrmMain::Act_CheckExecute},
        {switchWheelAction_, &TfrmMain::Act_AorEExecute},
        {putCountAction_, &TfrmMain::Act_PutExecute},
        {resetChipsAction_, &TfrmMain::Act_REReSetExecute},
        {clearBookAction_, &TfrmMain::Act_CntCLExecute},
        {confirmAction_, &TfrmMain::Act_UpDateExecute},
        {fillOverviewAction_, &TfrmMain::Act_ViewExecute},
        {showOccupiedAction_, &TfrmMain::Act_ActiveExecute},
        {settleAction_, &TfrmMain::Act_PayExecute},
        {historyAction_, &TfrmMain::Act_HistoryExecute},
        {racetrackAction_, &TfrmMain::Act_RacetrackExecute},
        {seedFromClockAction_, &TfrmMain::Act_RandomizeExecute},
        {wheelAction_, &TfrmMain::Act_WheelExecute},
        {soundAction_, &TfrmMain::Act_SoundExecute},
        {labAction_, &TfrmMain::Act_LabExecute},
        {resumeAction_, &TfrmMain::Act_ResumeExecute},
        {casinoFlowAction_, &TfrmMain::Act_CasinoFlowExecute},
        {rebetAction_, &TfrmMain::Act_RebetExecute},
        {undoAction_, &TfrmMain::Act_UndoExecute},
        {clearBetsAction_, &TfrmMain::Act_ClearBetsExecute},
        {gamesAction_, &TfrmMain::Act_GamesExecute},
        {doubleAction_, &TfrmMain::Act_DoubleExecute},
        {tableRulesAction_, &TfrmMain::Act_TableRulesExecute},
        {fitWindowAction_, &TfrmMain::Act_FitWindowExecute},
        {phoneSeatsAction_, &TfrmMain::Act_PhoneSeatsExecute},
    };
    for (const auto& [action, fn] : actions)
        on(action, &QAction::triggered, this, [this, fn = fn] { (this->*fn)(); });

    // A click on any control of a spot runs the spot's action; a release
    // over its counter selects it.
    for (int i = 0; i < rules::kSpotCount; ++i)
        on(spotActions_[static_cast<std::size_t>(i)], &QAction::triggered, this, [this, i] { addChipExecute(i); });
    connect(layout_, &table::Layout::spotClicked, this,
            [this](int spot) { spotActions_[static_cast<std::size_t>(spot)]->trigger(); });
    connect(layout_, &table::Layout::counterReleased, this,
            [this](int spot) { ui::guarded([this, spot] { counterMouseUp(spot); }); });
    const std::array<void (TfrmMain::*)(), 11> picks = {
        &TfrmMain::N010Click, &TfrmMain::N01Click, &TfrmMain::N02Click, &TfrmMain::N03Click,
        &TfrmMain::N04Click,  &TfrmMain::N05Click, &TfrmMain::N06Click, &TfrmMain::N07Click,
        &TfrmMain::N08Click,  &TfrmMain::N09Click, &TfrmMain::N10Click};
    connect(layout_, &table::Layout::countPicked, this,
            [this, picks](int k) { ui::guarded([this, fn = picks.at(static_cast<std::size_t>(k))] { (this->*fn)(); }); });

    on(startButton_, &QPushButton::clicked, this, [this] { btnStartClick(); });
    on(display_, &spin::Display::ticked, this, [this] { Timer2Timer(); });
    // Selectors react to the player only: a pick, arrow keys or typing.
    connect(wheelSelector_, &table::WheelSelector::switched, switchWheelAction_, &QAction::trigger);
    on(memberSelector_, &members::MemberSelector::changed, this, [this] { CmbMemberChange(); });
    on(registration_, &members::Registration::countEdited, this, [this] { CmbNinChange(); });
    connect(registration_, &members::Registration::nameEdited, nameLimitAction_, &QAction::trigger);
    on(registration_, &members::Registration::closeClicked, this, [this] { Button2Click(); });

    // The journal: a game brought back is the history's too; resuming is
    // offered while there is a game to bring back; a journal that cannot be
    // used says so once, after the step that found out has ended.
    resumeAction_->setEnabled(journal_->mayResume());
    connect(journal_, &journal::Journal::resumableChanged, resumeAction_, &QAction::setEnabled);
    connect(journal_, &journal::Journal::resumed, history_, &history::History::replay);
    on(startBar_, &games::StartBar::continueClicked, this, [this] {
        startBar_->hide();
        Act_ResumeExecute();
    });
    connect(
        journal_, &journal::Journal::troubled, this, [this](const QString& message) { app::dialogs().message(this, message); },
        Qt::QueuedConnection);

    using Click = void (TfrmMain::*)();
    const std::pair<const char*, Click> menu[] = {
        {"N3", &TfrmMain::N3Click}, {"N4", &TfrmMain::N4Click}, {"N5", &TfrmMain::N5Click},
        {"N6", &TfrmMain::N6Click}, {"N7", &TfrmMain::N7Click},
    };
    for (const auto& [name, fn] : menu)
        on(menuBar()->findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this,
           [this, fn = fn] { (this->*fn)(); });

    // What the game turns away is heard; what it cannot take now shows so.
    connect(game_, &game::Table::refused, this, [] { ui::beep(); });
    connect(game_, &game::Table::stepFinished, this, &TfrmMain::followGame);
    connect(game_, &game::Table::noticed, this, [this](const game::Notice& n) { notices_.push_back(n); });
    connect(game_, &game::Table::stepFinished, this, &TfrmMain::tellNotices, Qt::QueuedConnection);
    connect(game_, &game::Table::restored, this, &TfrmMain::followGame);
    connect(game_, &game::Table::casinoFlowChanged, casinoFlowAction_, &QAction::setChecked);
}

void TfrmMain::followGame()
{
    using game::Step;
    const std::pair<QAction*, Step> actions[] = {
        {startAction_, Step::Start},
        {confirmAction_, Step::Confirm},
        {settleAction_, Step::Settle},
        {openRegistrationAction_, Step::LoadNames},
        {seedFromClockAction_, Step::SeedFromClock},
        {rebetAction_, Step::Rebet},
        {undoAction_, Step::Undo},
        {clearBetsAction_, Step::ClearBets},
        {doubleAction_, Step::Double},
        {menuBar()->findChild<QAction*>(QStringLiteral("N3")), Step::NewGame},
        {menuBar()->findChild<QAction*>(QStringLiteral("N4")), Step::LoadNames},
    };
    for (const auto& [action, step] : actions)
        action->setEnabled(!game_->refuses(step));
    startButton_->setEnabled(startAction_->isEnabled());
}

// ---- window events ------------------------------------------------------

void TfrmMain::FormCreate() {}
void TfrmMain::FormClose() {}

// The casino flow chosen in an earlier run is on from the start, and so
// the draw is seeded from the clock at every start.
void TfrmMain::FormShow()
{
    ui::stopOn(game_->firstShow());
    game_->setHouseRules(app::keptHouseRules());
    if (settings::store().value(QLatin1String(kCasinoFlowKey), false).toBool())
        ui::stopOn(game_->setCasinoFlow(true));
    offerLastGame();
}

void TfrmMain::offerLastGame()
{
    if (!game_->casinoFlow() || !journal_->canResume())
        return;
    for (const journal::KeptGame& g : journal_->keptGames()) {
        if (g.onTable)
            continue;
        startBar_->offer(g);
        // The offer lasts until the table's first step.
        auto* once = new QObject(startBar_);
        connect(game_, &game::Table::stepFinished, once, [this, once] {
            startBar_->hide();
            once->deleteLater();
        });
        connect(journal_, &journal::Journal::resumed, once, [this, once] {
            startBar_->hide();
            once->deleteLater();
        });
        return;
    }
}

void TfrmMain::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (!shownOnce_) {
        shownOnce_ = true;
        ui::guarded([this] { FormShow(); });
    }
}

// A running spin simply stops, and the table's own windows close with it.
void TfrmMain::closeEvent(QCloseEvent* e)
{
    FormClose();
    display_->halt();
    aboutBox_->close();
    ui::closeSideWindows(this);
    QMainWindow::closeEvent(e);
}

// The key of a bet action the game cannot take now is not a shortcut then:
// it reaches the window unused, and is heard to be refused, unless the
// action belongs to a flow that is off, whose keys mean nothing.
void TfrmMain::keyPressEvent(QKeyEvent* e)
{
    const std::pair<const QAction*, game::Step> keyed[] = {
        {rebetAction_, game::Step::Rebet},
        {undoAction_, game::Step::Undo},
        {clearBetsAction_, game::Step::ClearBets},
        {doubleAction_, game::Step::Double}};
    for (const auto& [action, step] : keyed) {
        if (action->isEnabled() || QKeySequence(e->keyCombination()) != action->shortcut())
            continue;
        const std::optional<game::Reason> why =
            game_->refusal(game::commandFor(step, step == game::Step::Rebet ? game::kWholeTable : game_->seatAtLayout()));
        if (why && *why != game::Reason::FlowOff) {
            ui::beep();
            e->accept();
            return;
        }
    }
    QMainWindow::keyPressEvent(e);
}

// ---- handlers -------------------------------------------------------------

void TfrmMain::btnStartClick()
{
    Act_StartExecute();
    overview_->untick();
}

void TfrmMain::Timer2Timer() { ui::stopOn(game_->tick()); }
// A pick at the casino table hands the keys back to the layout, so that
// the bet keys act for the member just picked.
void TfrmMain::CmbMemberChange()
{
    const game::Result result = game_->changeMember(memberSelector_->index());
    if (memberSelector_->picksOnly())
        layout_->takeFocus();
    ui::stopOn(result);
}
void TfrmMain::CmbNinChange() { registration_->countChanged(); }
void TfrmMain::Button2Click() { registration_->close(); }

void TfrmMain::N3Click()
{
    if (game::asksBeforeNewGame(game_->state())
        && !app::dialogs().question(this, tr("新規ゲーム"),
                                    tr("所持金が%1から動いています。新しいゲームを始めますか？").arg(rules::kStartingBankroll)))
        return;
    ui::stopOn(game_->newGame());
}
void TfrmMain::N4Click() { registration_->open(); }
void TfrmMain::N5Click() { help::openHelp(this); }
void TfrmMain::N6Click() { aboutBox_->showInFront(); }
void TfrmMain::N7Click() { close(); }

void TfrmMain::pickCount(int k) { ui::stopOn(game_->pickCount(k)); }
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

void TfrmMain::Act_StartExecute() { ui::stopOn(game_->start()); }
void TfrmMain::Act_HitExecute() { ui::stopOn(game_->hit()); }
void TfrmMain::Act_ClearExecute() { ui::stopOn(game_->restore()); }
void TfrmMain::Act_LimitExecute() { registration_->limitWarning(); }
void TfrmMain::Act_HideExecute() { registration_->finish(); }
void TfrmMain::Act_VisibleExecute() { registration_->openWithLoad(); }
void TfrmMain::Act_AddExecute() { registration_->addName(); }
void TfrmMain::Act_ColorExecute() { ui::stopOn(game_->colour()); }
void TfrmMain::Act_CheckExecute() { overview_->check(); }
void TfrmMain::Act_AorEExecute() { ui::stopOn(game_->switchWheel(wheelSelector_->choice())); }
void TfrmMain::Act_PutExecute() { ui::stopOn(game_->put()); }
void TfrmMain::Act_REReSetExecute() { ui::stopOn(game_->resetChips()); }
void TfrmMain::Act_CntCLExecute() { ui::stopOn(game_->clearBook()); }
void TfrmMain::Act_UpDateExecute() { ui::stopOn(game_->confirm()); }
void TfrmMain::Act_ViewExecute() { ui::stopOn(game_->view()); }
void TfrmMain::Act_ActiveExecute() { ui::stopOn(game_->activate()); }
void TfrmMain::Act_PayExecute() { ui::stopOn(game_->settle()); }
void TfrmMain::Act_HistoryExecute() { history_->showWindow(); }

// The wheel only watches the game (wheel/Follow.h).
void TfrmMain::Act_WheelExecute()
{
    auto* window = ui::findSideWindow<wheel::WheelWindow>(this);
    if (!window) {
        window = new wheel::WheelWindow(this);
        wheel::follow(window, *game_);
    }
    window->showBesideTable();
}

void TfrmMain::Act_FitWindowExecute()
{
    settings::store().setValue(QLatin1String(kFitWindowKey), fitWindowAction_->isChecked());
    followFit();
}

void TfrmMain::followFit() { fit_->setFitting(fitWindowAction_->isChecked() || isFullScreen()); }

// Turned on, the sounds look for a device to play on; with none the player
// is told, and the item goes off again.
void TfrmMain::Act_SoundExecute()
{
    sounds_->setEnabled(soundAction_->isChecked());
    if (soundAction_->isChecked())
        sounds_->checkDevice();
}

// The lab tries a system on this game's finished spins, as the history
// recorded them; a spin ended on a selector holding typed text ran as European.
void TfrmMain::Act_LabExecute()
{
    const lab::SpinsProvider spins = [this] {
        QList<lab::FinishedSpin> spins;
        for (const history::Result& r : history_->record().results())
            spins.append({r.pocket, game::wheelInForce(r.wheel)});
        return spins;
    };
    if (!labWindow_) {
        rooms::RoomsFactory* rooms = rooms::factory();
        if (!rooms)
            return;
        labWindow_ = rooms->labWindow(this, spins, *game_);
    }
    labWindow_->showBesideTable();
}

// The racetrack calls bets; the table lays their chips for the current
// member as clicks on those spots would, so confirm, the book, the overview
// and settlement see plain chips.
void TfrmMain::Act_RacetrackExecute()
{
    auto* track = ui::findSideWindow<racetrack::RacetrackWindow>(this);
    if (!track) {
        track = new racetrack::RacetrackWindow(this);
        track->setWheel(game::wheelInForce(game_->wheel()));
        connect(game_, &game::Table::wheelChanged, track,
                [track](game::WheelChoice wheel) { track->setWheel(game::wheelInForce(wheel)); });
        connect(track, &racetrack::RacetrackWindow::chipsCalled, this, [this](const QList<int>& spots) {
            for (int spot : spots)
                spotActions_[static_cast<std::size_t>(spot)]->trigger();
        });
    }
    track->showBesideTable();
}
void TfrmMain::Act_RandomizeExecute() { ui::stopOn(game_->seedFromClock()); }

bool TfrmMain::mayLeaveGame()
{
    return game_->bankrollsAtStart()
           || app::dialogs().question(this, tr("前回の続きから"),
                                      tr("所持金が%1から動いています。このゲームを離れますか？"
                                         "（このゲームは保存したゲームに残ります）")
                                          .arg(rules::kStartingBankroll));
}

void TfrmMain::Act_ResumeExecute()
{
    if (journal_->canResume() && !mayLeaveGame())
        return;
    if (journal_->resume() || journal_->trouble() != journal::Trouble::None)
        return;
    app::dialogs().message(this, tr("前回のゲームは記録にありません。"));
    resumeAction_->setEnabled(false);
}

void TfrmMain::Act_GamesExecute()
{
    auto* window = ui::findSideWindow<games::GamesWindow>(this);
    if (!window) {
        window = new games::GamesWindow(this, [journal = journal_] { return journal->keptGames(); });
        connect(window, &games::GamesWindow::continueAsked, this,
                [this](qint64 id) { ui::guarded([this, id] { continueGame(id); }); });
        connect(window, &games::GamesWindow::forgetAsked, this,
                [this](qint64 id) { ui::guarded([this, id] { forgetGame(id); }); });
        connect(journal_, &journal::Journal::resumableChanged, window, &games::GamesWindow::refresh);
        // The list follows every step the journal keeps (a New Game leaves
        // the game before it among the kept ones), while it shows.
        connect(game_, &game::Table::stepFinished, window, [window] {
            if (window->isVisible())
                window->refresh();
        });
    }
    window->showBesideTable();
}

void TfrmMain::continueGame(qint64 id)
{
    if (!mayLeaveGame())
        return;
    journal_->resume(id);
    if (auto* window = ui::findSideWindow<games::GamesWindow>(this))
        window->refresh();
}

void TfrmMain::forgetGame(qint64 id)
{
    if (!app::dialogs().question(this, tr("保存したゲーム"), tr("選んだゲームを削除しますか？元には戻せません。")))
        return;
    journal_->forget(id);
    if (auto* window = ui::findSideWindow<games::GamesWindow>(this))
        window->refresh();
}

void TfrmMain::Act_CasinoFlowExecute()
{
    const bool on = casinoFlowAction_->isChecked();
    ui::stopOn(game_->setCasinoFlow(on));
    settings::store().setValue(QLatin1String(kCasinoFlowKey), on);
}

namespace {

// The seats module, loaded on first use from beside the program and kept
// loaded; null when it is not there.
seats::SeatsModule* seatsModule()
{
    static seats::SeatsModule* const module = qobject_cast<seats::SeatsModule*>(ui::loadModule(seats::kSeatsModuleFile));
    return module;
}

} // namespace

// Phones bet at once, so seats play the casino flow: one spin and one
// settlement for everyone. It stays on while seats are on.
void TfrmMain::Act_PhoneSeatsExecute()
{
    if (!phoneSeatsAction_->isChecked()) {
        delete seatsWindow_.data();
        casinoFlowAction_->setEnabled(true);
        return;
    }
    if (seatsWindow_)
        return;
    seats::SeatsModule* module = seatsModule();
    QString why;
    QWidget* window = module ? module->open(this, *game_, seatsPort_, &why) : nullptr;
    if (!window) {
        phoneSeatsAction_->setChecked(false);
        app::dialogs().message(this, module ? tr("ポート %1 で待ち受けられないため、スマホで参加を始められません。").arg(seatsPort_)
                                            : tr("スマホで参加の部品が見つかりません。"));
        return;
    }
    seatsWindow_ = window;
    keepFlowForSeats();
    // A game brought back while seats are on may have been played without
    // the flow; the phones still bet at once.
    connect(game_, &game::Table::restored, window, [this] { keepFlowForSeats(); });
    casinoFlowAction_->setEnabled(false);
}

void TfrmMain::keepFlowForSeats()
{
    if (game_->casinoFlow())
        return;
    casinoFlowAction_->setChecked(true);
    ui::guarded([this] { Act_CasinoFlowExecute(); });
}

void TfrmMain::Act_RebetExecute() { ui::stopOn(game_->rebet()); }
void TfrmMain::Act_UndoExecute() { ui::stopOn(game_->undo()); }
void TfrmMain::Act_ClearBetsExecute() { ui::stopOn(game_->clearBets()); }
void TfrmMain::Act_DoubleExecute() { ui::stopOn(game_->doubleBets()); }
void TfrmMain::Act_TableRulesExecute() { app::openTableRules(*game_, this); }

// One message for what the house rules kept a step from doing: per seat,
// each spot with the limit it met.
void TfrmMain::tellNotices()
{
    if (notices_.empty())
        return;
    const std::vector<game::Notice> notices = std::exchange(notices_, {});
    using N = game::Notice;
    QStringList lines;
    std::optional<std::pair<N::Kind, int>> heading;
    for (const N& n : notices) {
        if (heading != std::pair(n.kind, n.seat)) {
            heading = std::pair(n.kind, n.seat);
            const QString who = ui::memberLabel(game_->memberName(n.seat), n.seat);
            if (!lines.isEmpty())
                lines << QString();
            lines << (n.kind == N::Kind::BetsRefused ? tr("%1のベットは受け付けませんでした（ほかのメンバーは回転に参加）：").arg(who)
                                                     : tr("%1のベットで倍にできなかったもの：").arg(who));
        }
        const QString spot = ui::spotAccessibleName(n.spot, game::wheelInForce(game_->wheel()));
        const QString limit = QString::number(n.limit);
        switch (n.why) {
        case N::Why::InsideMinimum: lines << tr("%1: インサイドの最低額は%2です").arg(spot, limit); break;
        case N::Why::OutsideMinimum: lines << tr("%1: アウトサイドの最低額は%2です").arg(spot, limit); break;
        case N::Why::Maximum: lines << tr("%1: 1か所の最高額は%2です").arg(spot, limit); break;
        case N::Why::Bankroll: lines << tr("%1: 所持金%2を超えます").arg(spot, limit); break;
        // The wheel was switched under the chips.
        case N::Why::DeadSpot: lines << tr("%1: このホイールでは当たりません").arg(spot); break;
        }
    }
    app::dialogs().message(this, lines.join(QLatin1Char('\n')));
}

void TfrmMain::addChipExecute(int spot) { ui::stopOn(game_->addChip(spot)); }
void TfrmMain::counterMouseUp(int spot) { ui::stopOn(game_->releaseOverCounter(spot)); }
