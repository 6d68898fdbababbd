#include "monkey/TableMonkey.h"

#include <QAbstractItemView>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QSpinBox>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTimerEvent>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "app/About.h"
#include "app/Main.h"
#include "controls/ComOvalButton.h"
#include "controls/REdit.h"
#include "controls/Selector.h"
#include "controls/TLabel.h"
#include "games/GamesWindow.h"
#include "members/MemberFiles.h"
#include "monkey/Monkey.h"
#include "racetrack/RacetrackWindow.h"
#include "rules/Decimal.h"
#include "rules/Settlement.h"
#include "game/Speeds.h"
#include "game/Table.h"
#include "support/GameAccess.h"
#include "table/SpotNames.h"
#include "ui/Beep.h"

namespace monkey {
namespace {

// ---- what a player types --------------------------------------------------

// One stroke: a key, or text as the keyboard (ASCII) or an input method
// (anything else) delivers it.
struct Stroke {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text;
};

QString digits(Rng& r, int n, bool fullWidth = false)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar((fullWidth ? 0xFF10 : u'0') + r.below(10));
    return s;
}

Stroke randomStroke(Rng& r)
{
    static const std::vector<QString> edges = {
        QStringLiteral("2147483647"), QStringLiteral("-2147483648"), QStringLiteral("2147483648"),
        QStringLiteral("-2147483649"), QStringLiteral("4294967296"), QStringLiteral("0"), QStringLiteral("00"),
        QStringLiteral("-0"), QStringLiteral("+0"), QStringLiteral("36"), QStringLiteral("37"), QStringLiteral("05")};
    static const std::vector<QString> odd = {
        QStringLiteral("\x01"), QStringLiteral("\x08"), QStringLiteral("\x1a"), QStringLiteral("\x7f"),
        QString(QChar(0)), QStringLiteral("\t"), QStringLiteral("\u3000"), QStringLiteral("\u2028"),
        QStringLiteral("\r"), QStringLiteral("\n"), QStringLiteral("\u00a0"), QStringLiteral("\U0001F600")};
    static const std::vector<QString> words = {
        QStringLiteral("山田"), QStringLiteral("あ"), QStringLiteral("ﾃｽﾄ"), QStringLiteral("①"),
        QStringLiteral("アメリカ式"), QStringLiteral("ヨーロッパ式"), QStringLiteral("一人ゲーム"),
        QStringLiteral("a\\b"), QStringLiteral("\""), QStringLiteral("e"), QStringLiteral("x")};
    static const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::NoModifier},  {Qt::Key_Tab, Qt::NoModifier},
        {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier},
        {Qt::Key_Home, Qt::NoModifier},   {Qt::Key_End, Qt::NoModifier},     {Qt::Key_Left, Qt::NoModifier},
        {Qt::Key_Up, Qt::NoModifier},     {Qt::Key_Down, Qt::NoModifier},    {Qt::Key_A, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Backtab, Qt::ShiftModifier}};
    switch (r.below(10)) {
    case 0:
    case 1: return {Qt::Key_unknown, Qt::NoModifier, digits(r, 1 + r.below(4))};
    case 2: return {Qt::Key_unknown, Qt::NoModifier, r.percent(50) ? QStringLiteral("-") : QStringLiteral("+")};
    case 3: return {Qt::Key_unknown, Qt::NoModifier, QStringLiteral(" ")};
    case 4: return {Qt::Key_unknown, Qt::NoModifier, digits(r, 1 + r.below(3), true)};
    case 5: return {Qt::Key_unknown, Qt::NoModifier, digits(r, 11 + r.below(30))};
    case 6: return {Qt::Key_unknown, Qt::NoModifier, r.pick(edges)};
    case 7: return {Qt::Key_unknown, Qt::NoModifier, r.pick(odd)};
    case 8: return {Qt::Key_unknown, Qt::NoModifier, r.pick(words)};
    default: {
        const auto& [key, mods] = r.pick(keys);
        return {key, mods, {}};
    }
    }
}

bool plainAscii(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() >= 0x7f)
            return false;
    return true;
}

void send(QWidget* target, const Stroke& s)
{
    if (s.key != Qt::Key_unknown) {
        QTest::keyClick(target, s.key, s.modifiers);
    } else if (plainAscii(s.text)) {
        QTest::keyClicks(target, s.text);
    } else if (target->isEnabled()) {
        // An input method commits to the focus, which a disabled box never
        // has.
        QInputMethodEvent commit;
        commit.setCommitString(s.text);
        QApplication::sendEvent(target, &commit);
    }
}

QString describe(const std::vector<Stroke>& strokes)
{
    QString out;
    for (const Stroke& s : strokes) {
        if (s.key != Qt::Key_unknown)
            out += QStringLiteral("<%1>").arg(QKeySequence(s.key | s.modifiers).toString());
        else
            for (QChar c : s.text)
                out += c.unicode() < 0x20 || c.unicode() == 0x7f ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'))
                                                                  : QString(c);
    }
    return out;
}

// ---- what is on the screen --------------------------------------------------

bool shown(const QWidget* w)
{
    return w && w->isVisible() && w->width() > 0 && w->height() > 0;
}

// The shown windows of the program: the table first, then its own windows
// (About box, history, guide) in the order the table made them, so a
// seed replays.
std::vector<QWidget*> shownWindows(TfrmMain& f)
{
    std::vector<QWidget*> out{&f};
    for (QWidget* w : f.findChildren<QWidget*>())
        if (w->isWindow() && shown(w) && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip))
            out.push_back(w);
    return out;
}

// Every visible control of the shown windows, in a fixed order.
std::vector<QWidget*> visibleControls(TfrmMain& f)
{
    std::vector<QWidget*> out;
    for (QWidget* top : shownWindows(f))
        for (QWidget* w : top->findChildren<QWidget*>())
            if (shown(w) && w->window() == top)
                out.push_back(w);
    return out;
}

// Whether a popup belongs to a control: made by it, or by one of its parts.
bool ownedBy(const QObject* popup, const QObject* control)
{
    for (const QObject* o = popup; o; o = o->parent())
        if (o == control)
            return true;
    return false;
}

QString codeOf(int spot)
{
    return QString::fromStdString(rules::spot(spot).code);
}

// The widget a click at a point of a widget lands on: whatever lies on top
// there in its window.
QWidget* underPoint(QWidget* w, QPoint at)
{
    QWidget* top = w->window();
    QWidget* under = top->childAt(w->mapTo(top, at));
    return under ? under : top;
}

bool reaches(QWidget* w, QPoint at)
{
    return ownedBy(underPoint(w, at), w);
}

// An edit box keeps its own Ctrl+Z and Delete.
bool editor(const QWidget* w)
{
    for (const QObject* o = w; o; o = o->parent())
        if (qobject_cast<const QPlainTextEdit*>(o) || qobject_cast<const QLineEdit*>(o)
            || qobject_cast<const QComboBox*>(o))
            return true;
    return false;
}

// What a save of the panel writes. The encoding itself is the member-file
// tests' concern; here the files must be exactly one save's bytes, whole.
QByteArray expectedNames(const QComboBox* box)
{
    QStringList names;
    for (int i = 0; i < box->count(); ++i)
        names << box->itemText(i);
    return members::files::encodeNames(names);
}

std::optional<QByteArray> fileBytes(const char* name)
{
    QFile file{QString::fromLatin1(name)};
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool canonicalInt(const QString& text)
{
    std::int32_t v = 0;
    return rules::tryParseInt(text.toStdString(), v) && QString::number(v) == text;
}

QString quoted(const QString& s)
{
    QString out = s.left(60);
    out.replace(QLatin1String("\r"), QLatin1String("\\r")).replace(QLatin1String("\n"), QLatin1String("\\n"));
    return QLatin1Char('"') + out + (s.size() > 60 ? QStringLiteral("…\"") : QStringLiteral("\""));
}

// The help file and the guide's links: the desktop is not asked during a
// run.
constexpr const char* kSchemes[] = {"file", "http", "https", "mailto"};
class HelpCatcher : public QObject {
    Q_OBJECT
public:
    long opened = 0;
public slots:
    void open(const QUrl&) { ++opened; }
};

} // namespace

void RandomDialogs::message(QWidget*, const QString& text)
{
    ++messages;
    if (qEnvironmentVariableIsSet("ORVALLE_MONKEY_LOG"))
        std::fprintf(stderr, "       message %s\n", text.toUtf8().constData());
    // "'<text>' は整数ではありません" and the like count as one.
    const qsizetype quote = text.lastIndexOf(QLatin1Char('\''));
    ++kinds[quote >= 0 ? text.mid(quote + 1) : text];
}

QString RandomDialogs::saveFileName(QWidget*, const QString&, const QString& suggested, const QString&)
{
    ++saves;
    if (exportFolder.isEmpty() || rng_.percent(50))
        return {};
    return exportFolder + QLatin1Char('/') + suggested;
}

bool RandomDialogs::question(QWidget*, const QString&, const QString&)
{
    ++questions;
    lastAnswer = rng_.percent(60);
    return lastAnswer;
}

TableMonkey::TableMonkey(Monkey& monkey, TfrmMain& form, bool casinoRun)
    : m_(monkey)
    , f_(form)
    , ui_(form)
    , casinoRun_(casinoRun)
{
    // Ticks come only as the monkey's events: the real timer runs, too
    // slowly to fire on its own during a run. The banner of a casino spin
    // stays until the next action, so that what shows never hangs on the
    // clock.
    ui_.Timer2->setInterval(std::chrono::hours(1));
    ui_.BannerTimer->setInterval(std::chrono::hours(1));
    auto* help = new HelpCatcher;
    help->setParent(this);
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QLatin1String(scheme), help, "open");
    QApplication::setActiveWindow(&f_);
    names_ = fileBytes(members::files::kNamesFile);
    count_ = fileBytes(members::files::kCountFile);
    displayBefore_ = ui_.REdit1->text();
    for (const rules::Spot& s : rules::spots()) {
        for (const QString& name : table::spotNames(s.index).controls)
            if (const auto* w = ui_.PLBase->findChild<QWidget*>(name))
                spots_[w] = {s.index, false};
        spots_[ui_.counters[s.index]] = {s.index, true};
    }
    // The rules the table posts as the run begins, as テーブル設定 shows them.
    account_.house = game().houseRules();
    hook();
    hookFlow();
    teachKinds();
    teachChecks();
}

TableMonkey::~TableMonkey()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

// ---- the monkey's own account ------------------------------------------------------

TableMonkey::Snapshot TableMonkey::snapshot() const
{
    Snapshot s;
    for (int k = 0; k < rules::kMembers; ++k) {
        s.bankrolls[k] = ui_.REditM[k]->text();
        s.stakes[k] = game_access::book(f_).stake(k);
    }
    return s;
}

void TableMonkey::hook()
{
    m_.beforeEach([this] {
        // The saved-games window is opened and shown, then closed before the
        // next event: which row a random key or click continues is not
        // followed here (the window's own tests pick rows and check them).
        if (auto* games = f_.findChild<QWidget*>(QStringLiteral("GamesWindow")); games && games->isVisible())
            games->close();
        eventStart_ = beforePay_ = snapshot();
        displayBefore_ = ui_.REdit1->text();
        paid_ = newGame_ = resumed_ = outsideWrite_ = false;
        gameAtStart_ = game_access::game(f_).snapshot();
        keptAtStart_ = lastKept_;
        questionsAtEvent_ = dialogs_ ? dialogs_->questions : 0;
        listed_.clear();
        if (auto* window = f_.findChild<games::GamesWindow*>()) {
            auto* list = window->findChild<QTreeWidget*>(QStringLiteral("gamesList"));
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                listed_ << list->topLevelItem(i)->data(0, Qt::UserRole).toLongLong();
        }
        savedNames_.clear();
        savedCounts_.clear();
        typedNow_ = {};
        wasSpinning_ = ui_.Timer2->isActive();
        accountAtStart_ = account_;
        attempt_.reset();
        aim_ = {};
        // The racetrack, once open (by its event, its menu item or its key),
        // names the spots of each call it lays.
        if (auto* track = f_.findChild<racetrack::RacetrackWindow*>(QString(), Qt::FindDirectChildrenOnly);
            track && track != racetrack_.data()) {
            racetrack_ = track;
            connect(track, &racetrack::RacetrackWindow::chipsCalled, this, &TableMonkey::racetrackCalled);
        }
    });
    // Connected after the window's own handlers, so these run once the
    // handler is done.
    // The casino flow's confirms halve by the pocket its last spin drew.
    connect(ui_.Act_UpDate, &QAction::triggered, this,
            [this] { confirmSeen(game().casinoFlow() ? lastDrawn_ : ui_.REdit1->text()); });
    connect(ui_.btnStart, &QPushButton::clicked, this, [this] {
        // Start confirms while the display still shows what it showed
        // before the click; a casino Start is followed as a step.
        if (!game().casinoFlow())
            confirmSeen(displayBefore_);
        displayBefore_ = ui_.REdit1->text();
    });
    // The casino flow settles by itself; its settlements are followed as
    // the game reports them.
    connect(ui_.Act_Pay, &QAction::triggered, this, [this] {
        if (!game().casinoFlow())
            settlementSeen();
    });
    // A New Game that ran: in the casino flow the player may answer No.
    connect(&game(), &game::Table::gameBegun, this, [this] { newGameSeen(); });
    connect(ui_.Act_Resume, &QAction::triggered, this, [this] { resumeSeen(); });
    // Which game the journal keeps as played: one with a step that changed
    // it since it began (the table setting itself up before anything was
    // kept is where a game starts, not a step of it).
    lastKept_ = game().snapshot();
    connect(&game(), &game::Table::spinEnded, this, [this] { told_ = true; });
    connect(&game(), &game::Table::settled, this, [this] { told_ = true; });
    connect(&game(), &game::Table::stepFinished, this, [this](game::Step step) {
        const game::State now = game().snapshot();
        // What a spin shows meanwhile is kept only with what it tells (its
        // result, a settlement). Before any game is kept, that and the
        // table's own setup are where a game starts from. Any other step
        // keeps the whole game as it stands, changes since the last one
        // kept included.
        const bool spinShows = step == game::Step::FirstShow || step == game::Step::Tick || step == game::Step::Hit
                               || step == game::Step::Restore;
        const bool setUp = step == game::Step::CasinoFlow || step == game::Step::SeedFromClock;
        if (!anyKept_ && ((spinShows && !told_) || setUp)) {
            lastKept_ = now;
        } else if (!spinShows || told_) {
            // What is told is kept even when the state did not move.
            if (step == game::Step::NewGame) {
                begunOnly_ = true;
            } else if (now != lastKept_ || told_) {
                played_ = true;
                anyKept_ = true;
                begunOnly_ = false;
            }
            lastKept_ = now;
        }
        if (step == game::Step::NewGame)
            anyKept_ = true;
        told_ = false;
    });
    // Rules posted are kept with the game at once, step or none; a game
    // whose last step kept is its beginning still has no step of its own.
    connect(&game(), &game::Table::houseRulesChanged, this, [this] {
        if (game().restoringSnapshot())
            return;
        const game::State now = game().snapshot();
        if (now != lastKept_ && !begunOnly_) {
            played_ = true;
            anyKept_ = true;
        }
        lastKept_ = now;
    });
    connect(ui_.Act_Hide, &QAction::triggered, this, [this] {
        // The same event may change the panel afterwards (a double click
        // whose second press lands on what the closed panel uncovers).
        savedNames_ << expectedNames(ui_.CmbName);
        savedCounts_ << members::files::encodeCount(ui_.CmbNin->currentText());
    });
}

void TableMonkey::confirmSeen(const QString& display)
{
    const int member = game_access::memberIndex(f_);
    bool whole = true;
    if (member >= 0 && member < rules::kMembers) {
        rules::BetBook::Row& row = rows_[member];
        // A counter that does not read stops the confirm there; the spots
        // before it keep what was read.
        for (int spot = 0; spot < rules::kSpotCount && whole; ++spot) {
            std::int32_t v = 0;
            whole = rules::tryParseInt(ui_.counters[spot]->text().toStdString(), v);
            if (whole)
                row[spot] = v;
        }
    }
    if (!whole)
        return;
    ++stats_.confirms;
    const bool half = display == QLatin1String("0") || display == QLatin1String("00");
    for (int k = 0; k < rules::kMembers; ++k) {
        std::int64_t sum = 0;
        for (std::int32_t v : rows_[k])
            sum += v;
        const std::int64_t expected = half ? sum / 2 : sum;
        if (game_access::book(f_).stake(k) != expected)
            m_.fail(QStringLiteral("bet book: after a confirm the stake total of member %1 is %2, not %3")
                        .arg(k + 1)
                        .arg(game_access::book(f_).stake(k))
                        .arg(expected));
    }
}

void TableMonkey::settlementSeen()
{
    paid_ = true;
    ++stats_.settlements;
    const Snapshot& before = beforePay_;
    const std::string pocket = ui_.REdit1->text().toStdString();
    const rules::Wheel wheel = game::wheelInForce(game_access::game(f_).wheel());
    std::array<QString, rules::kMembers> expected = before.bankrolls;
    bool sound = true;
    for (int k = 0; k < rules::kMembers && sound; ++k) {
        std::int32_t old = 0;
        sound = rules::tryParseInt(before.bankrolls[k].toStdString(), old);
        const std::int64_t next =
            std::int64_t{old} + rules::payout(game_access::book(f_), k, pocket, wheel) - before.stakes[k];
        sound = sound && next >= INT32_MIN && next <= INT32_MAX;
        expected[k] = QString::number(next);
    }
    // A settlement that cannot be worked out changes nothing.
    if (!sound)
        expected = before.bankrolls;
    bool moved = false;
    for (int k = 0; k < rules::kMembers; ++k) {
        const QString now = ui_.REditM[k]->text();
        moved = moved || now != before.bankrolls[k];
        if (now != expected[k])
            m_.fail(QStringLiteral("settlement: pocket %1: member %2 had %3, payout %4, stake %5, and now has %6, not %7")
                        .arg(quoted(QString::fromStdString(pocket)))
                        .arg(k + 1)
                        .arg(quoted(before.bankrolls[k]))
                        .arg(rules::payout(game_access::book(f_), k, pocket, wheel))
                        .arg(before.stakes[k])
                        .arg(quoted(now), quoted(expected[k])));
    }
    if (moved)
        ++stats_.paidOut;
    beforePay_ = snapshot();
}

void TableMonkey::newGameSeen()
{
    // The game left stays kept, as its last step left it, if it had one.
    if (played_)
        kept_.emplace_back(lastKept_, accountAtStart_);
    played_ = false;
    newGame_ = true;
    ++stats_.newGames;
    rows_ = {};
    // A new game keeps only the count last picked and the wheel kind.
    // The posted house rules are the table's: a new game keeps them too.
    account_ = Account{.chosen = account_.chosen, .house = account_.house};
    forgetFlow();
    for (int k = 0; k < rules::kMembers; ++k)
        if (ui_.REditM[k]->text() != QLatin1String("1000"))
            m_.fail(QStringLiteral("bankrolls: after New Game bankroll %1 is %2").arg(k + 1).arg(quoted(ui_.REditM[k]->text())));
    beforePay_ = snapshot();
}

// A game brought back holds the money the journal kept for it: every
// bankroll, every booked row and stake, every chip on the layout. The game
// it replaced is the one the next resume brings back.
void TableMonkey::resumeSeen(std::optional<int> row)
{
    const game::State now = game_access::game(f_).snapshot();
    // A game whose money moved is left only on the player's yes.
    const bool refusedToLeave = dialogs_ && dialogs_->questions > questionsAtEvent_ && !dialogs_->lastAnswer;
    // The list shows the game on the table first when it is kept.
    std::optional<std::size_t> at;
    if (!row) {
        if (!kept_.empty())
            at = kept_.size() - 1;
    } else {
        const int r = *row - (played_ ? 1 : 0);
        if (r < 0)
            return;  // the game on the table: nothing to bring back
        // The row picked in the window is one of the kept games; which one
        // is read from the money that came back, and that game must come
        // back whole.
        for (std::size_t i = 0; i < kept_.size(); ++i)
            if (kept_[i].first.bankrolls == now.bankrolls && kept_[i].first.book == now.book)
                at = i;
        if (!at && static_cast<std::size_t>(r) < kept_.size())
            at = kept_.size() - 1 - static_cast<std::size_t>(r);
    }
    if (refusedToLeave && now == gameAtStart_)
        return;
    if (now == gameAtStart_ && !at)
        return;
    resumed_ = true;
    ++stats_.resumes;
    if (!at) {
        m_.fail(QStringLiteral("resume: a game came back where the journal held none"));
    } else {
        const game::State& want = kept_[*at].first;
        for (int k = 0; k < rules::kMembers; ++k)
            if (now.bankrolls[k] != want.bankrolls[k])
                m_.fail(QStringLiteral("resume: bankroll %1 came back as %2, not %3")
                            .arg(k + 1)
                            .arg(quoted(now.bankrolls[k]), quoted(want.bankrolls[k])));
        if (now.book != want.book)
            m_.fail(QStringLiteral("resume: the bet book came back other than it was kept"));
        if (now.chips != want.chips)
            m_.fail(QStringLiteral("resume: the chips on the layout came back other than they were kept"));
        // Seats keep the flow on: a game kept without it comes back with the
        // flow turned on, which seeds its draw.
        game::State kept = want;
        if (f_.findChild<QAction*>(QStringLiteral("Act_PhoneSeats"))->isChecked() && !want.casinoFlow) {
            kept.casinoFlow = true;
            kept.draw = now.draw;
        }
        if (const QStringList other = game::differences(now, kept); !other.isEmpty())
            m_.fail(QStringLiteral("resume: %1 came back other than kept").arg(other.join(QStringLiteral(", "))));
    }
    // The game left stays kept if it had a step; the one brought back is
    // played from now on.
    Account broughtAccount;
    if (at) {
        broughtAccount = kept_[*at].second;
        kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(*at));
    }
    if (played_)
        kept_.emplace_back(keptAtStart_, accountAtStart_);
    played_ = true;
    lastKept_ = now;
    begunOnly_ = false;
    // The monkey's own account goes on from the game brought back.
    for (int k = 0; k < rules::kMembers; ++k) {
        rows_[k] = now.book.row(k);
        typed_[k] = now.bankrolls[k];
    }
    beforePay_ = snapshot();
    displayBefore_ = ui_.REdit1->text();
    resyncFlow();
    // What the monkey saw of the game brought back came back with it.
    account_ = broughtAccount;
}

// A game deleted from the saved games window is kept no more.
void TableMonkey::forgetSeen(int row)
{
    if (dialogs_ && dialogs_->questions > questionsAtEvent_ && !dialogs_->lastAnswer)
        return;
    const int r = row - (played_ ? 1 : 0);
    if (r >= 0 && static_cast<std::size_t>(r) < kept_.size())
        kept_.erase(kept_.end() - 1 - r);
}

// The saved games window, once open: its continue and delete are followed
// by the row picked.
void TableMonkey::watchGamesWindow()
{
    auto* window = f_.findChild<games::GamesWindow*>();
    if (gamesWatched_ || !window)
        return;
    gamesWatched_ = true;
    // After the table acted on the click: the row is read from the list as
    // the event found it.
    connect(window, &games::GamesWindow::continueAsked, this,
            [this](qint64 id) { resumeSeen(static_cast<int>(listed_.indexOf(id))); });
    connect(window, &games::GamesWindow::forgetAsked, this,
            [this](qint64 id) { forgetSeen(static_cast<int>(listed_.indexOf(id))); });
}

// Where a key for the whole table lands: the table active, and the focus
// mostly on a layout stop, where keyboard play leaves it, else wherever it
// was.
QWidget* TableMonkey::focusForTableKey(Rng& r)
{
    QApplication::setActiveWindow(&f_);
    // The table's own activation, asked for now, comes before the key.
    QCoreApplication::processEvents();
    if (r.percent(60)) {
        std::vector<QWidget*> stops;
        for (int spot = 0; spot < rules::kSpotCount; ++spot)
            if (QWidget* stop = stopOf(spot); shown(stop))
                stops.push_back(stop);
        r.pick(stops)->setFocus(Qt::TabFocusReason);
    }
    return QApplication::focusWidget() ? QApplication::focusWidget() : &f_;
}

// The casino flow's account, taken afresh from the game brought back: each
// member's chips left on the layout, the pocket that halves stakes, and the
// stakes a spin under way booked.
void TableMonkey::resyncFlow()
{
    const game::Table& g = game();
    member_ = g.currentMember();
    lastCounters_ = counters();
    for (int k = 0; k < rules::kMembers; ++k) {
        held_[k] = {};
        if (k != member_)
            for (int spot = 0; spot < rules::kSpotCount; ++spot) {
                const game::Chips& c = g.chipsOf(k, spot);
                held_[k][spot] = {QString::number(c.count), c.shown};
            }
        stakesAtStart_[k] = g.book().stake(k);
    }
    // A spin brought back before its settlement: a seated member with
    // chips on the layout and nothing in the book was turned away at its
    // Start, and keeps the chips when it settles.
    turnedAway_ = {};
    if (g.round() != game::Round::Betting)
        for (int k = 0; k < g.memberCount(); ++k) {
            const auto& row = g.book().row(k);
            bool chips = false;
            for (int spot = 0; spot < rules::kSpotCount; ++spot)
                chips = chips || g.chipsOf(k, spot).count > 0;
            turnedAway_[k] = chips && std::all_of(row.begin(), row.end(), [](std::int32_t n) { return n == 0; });
        }
    lastDrawn_ = g.drawn();
    lastLook_ = gameLook();
}

// ---- checks after every event -----------------------------------------------------

void TableMonkey::teachChecks()
{
    m_.teach(Check{QStringLiteral("alive"), [this] {
        QStringList wrong;
        if (!f_.isVisible())
            wrong << QStringLiteral("the table window is gone");
        return wrong;
    }});

    m_.teach(Check{QStringLiteral("bankrolls"), [this] {
        QStringList wrong;
        for (int k = 0; k < rules::kMembers; ++k) {
            const QString now = ui_.REditM[k]->text();
            if (typedNow_[k])
                typed_[k] = now;
            if (now != eventStart_.bankrolls[k] && !typedNow_[k] && !paid_ && !newGame_ && !resumed_)
                wrong << QStringLiteral("bankroll %1 went from %2 to %3 without settlement, New Game, resume or typing")
                             .arg(k + 1)
                             .arg(quoted(eventStart_.bankrolls[k]), quoted(now));
            if (!canonicalInt(now) && now != typed_[k])
                wrong << QStringLiteral("bankroll %1 holds %2: neither typed nor a 32-bit number")
                             .arg(k + 1)
                             .arg(quoted(now));
        }
        return wrong;
    }});

    m_.teach(Check{QStringLiteral("bet book"), [this] {
        QStringList wrong;
        for (int k = 0; k < rules::kMembers; ++k) {
            const rules::BetBook::Row& row = game_access::book(f_).row(k);
            for (int spot = 0; spot < rules::kSpotCount; ++spot)
                if (row[spot] != rows_[k][spot]) {
                    wrong << QStringLiteral("member %1 has %2 booked on %3, the last confirm read %4")
                                 .arg(k + 1)
                                 .arg(row[spot])
                                 .arg(QString::fromStdString(rules::spot(spot).code))
                                 .arg(rows_[k][spot]);
                    break;
                }
        }
        if (wasSpinning_ && !ui_.Timer2->isActive())
            ++stats_.spinsEnded;
        return wrong;
    }});

    // What the event set out to do: taken or turned away as the rules say.
    m_.teach(Check{QStringLiteral("oracle"), [this] {
        QStringList wrong = verifyAttempt();
        if (!unaimed_.empty())
            wrong << QStringLiteral("oracle: the table %1 %2 chip steps where the monkey aimed at no spot to weigh them by")
                         .arg(unaimed_.front().away ? QStringLiteral("turned away") : QStringLiteral("took"))
                         .arg(unaimed_.size());
        unaimed_.clear();
        return wrong;
    }});

    m_.teach(Check{QStringLiteral("member files"), [this] {
        QStringList wrong;
        const auto names = fileBytes(members::files::kNamesFile);
        const auto count = fileBytes(members::files::kCountFile);
        if (!outsideWrite_) {
            // Either untouched, or written whole from what the panel holds.
            if (names != names_ && !(names && savedNames_.contains(*names)))
                wrong << QStringLiteral("the names file holds %1, neither the old %2 nor the panel's %3")
                             .arg(names ? quoted(QString::fromUtf8(*names)) : QStringLiteral("nothing"),
                                  names_ ? quoted(QString::fromUtf8(*names_)) : QStringLiteral("nothing"),
                                  quoted(QString::fromUtf8(savedNames_.value(0))));
            if (count != count_ && !(count && savedCounts_.contains(*count)))
                wrong << QStringLiteral("the count file holds %1, neither the old one nor the panel's count")
                             .arg(count ? quoted(QString::fromUtf8(*count)) : QStringLiteral("nothing"));
        }
        if (!savedNames_.isEmpty() && (names != names_ || count != count_))
            ++stats_.saves;
        names_ = names;
        count_ = count;
        const QStringList entries = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString& e : entries)
            if (e != QLatin1String(members::files::kNamesFile) && e != QLatin1String(members::files::kCountFile))
                wrong << QStringLiteral("a stray file %1 beside the member files").arg(e);
        return wrong;
    }});
}

// ---- what a player does -------------------------------------------------------------

void TableMonkey::teachKinds()
{
    auto popup = [] { return QApplication::activePopupWidget(); };
    // An open menu or list takes every input until it is answered.
    auto add = [this, popup](const char* name, int weight, std::function<bool()> ready, std::function<QString()> run) {
        m_.teach(EventKind{QLatin1String(name), weight,
                           [popup, ready] { return !popup() && (!ready || ready()); }, std::move(run)});
    };
    Rng& r = m_.rng();

    add("click", 12, nullptr, [this, &r] {
        const auto all = visibleControls(f_);
        QWidget* w = r.pick(all);
        const QPoint at = m_.somewhere(w);
        if (qEnvironmentVariableIsSet("ORVALLE_MONKEY_LOG"))
            std::fprintf(stderr, "%s/%s ", w->metaObject()->className(), qPrintable(w->objectName()));
        const int b = r.below(10);
        const Qt::MouseButton button = b < 7 ? Qt::LeftButton : b < 9 ? Qt::RightButton : Qt::MiddleButton;
        // Chips land on the spot of whatever lies there on top.
        aim_.spot = spotOf(underPoint(w, at));
        Monkey::click(w, at, button);
        return QStringLiteral("%1 button %2 at %3,%4").arg(w->objectName()).arg(int(button)).arg(at.x()).arg(at.y());
    });
    add("double click", 4, nullptr, [this, &r] {
        const auto all = visibleControls(f_);
        QWidget* w = r.pick(all);
        const QPoint at = m_.somewhere(w);
        aim_.spot = spotOf(underPoint(w, at));
        Monkey::doubleClick(w, at);
        return QStringLiteral("%1 at %2,%3").arg(w->objectName()).arg(at.x()).arg(at.y());
    });
    add("hover", 2, nullptr, [this, &r] {
        const auto all = visibleControls(f_);
        QWidget* w = r.pick(all);
        Monkey::hover(w, m_.somewhere(w));
        return w->objectName();
    });

    // Chips: a click on any visible control of a spot, the counter too.
    add("chip", 24, nullptr, [this, &r] {
        const rules::Spot& s = rules::spot(r.below(rules::kSpotCount));
        std::vector<QWidget*> controls;
        for (const QString& name : table::spotNames(s.index).controls)
            if (auto* w = ui_.PLBase->findChild<QWidget*>(name); shown(w))
                controls.push_back(w);
        if (shown(ui_.counters[s.index]))
            controls.push_back(ui_.counters[s.index]);
        if (controls.empty())
            return QStringLiteral("%1 hidden").arg(QString::fromStdString(s.code));
        QWidget* w = r.pick(controls);
        const QPoint at = m_.somewhere(w);
        // The chip goes to the spot of whatever lies there on top.
        const bool twice = r.percent(10);
        if (const std::optional<int> spot = spotOf(underPoint(w, at)))
            expectChip(*spot, twice ? QStringLiteral("by a double click") : QStringLiteral("by a click"), Sound::Heard);
        if (twice)
            Monkey::doubleClick(w, at);
        else
            Monkey::click(w, at);
        return QStringLiteral("%1 via %2").arg(QString::fromStdString(s.code), w->objectName());
    });
    add("count popup", 4, [this] { return std::any_of(ui_.counters.begin(), ui_.counters.end(), shown); }, [this, &r] {
        std::vector<QWidget*> visible;
        for (TLabel* c : ui_.counters)
            if (shown(c))
                visible.push_back(c);
        QWidget* c = r.pick(visible);
        const QPoint at = m_.somewhere(c);
        bool onCounter = false;
        aim_.spot = spotOf(underPoint(c, at), &onCounter);
        if (aim_.spot && onCounter)
            expectPopup(*aim_.spot, QStringLiteral("by a right click"));
        Monkey::click(c, at, Qt::RightButton);
        return c->objectName();
    });

    // Menus and lists that are open: an item, Escape, or a click elsewhere.
    m_.teach(EventKind{QStringLiteral("answer popup"), 1000, [popup] { return popup() != nullptr; }, [this, popup, &r] {
        QWidget* p = popup();
        const int how = r.below(10);
        if (how == 0) {
            QTest::keyClick(p, Qt::Key_Escape);
            return QStringLiteral("escape");
        }
        if (how == 1) {
            // Outside means not on the popup where it lies over the table:
            // there the click would pick an item, 終了 among them.
            const QRect covered = p->frameGeometry();
            for (int tries = 0; tries < 8; ++tries) {
                const QPoint at = m_.somewhere(&f_);
                if (!covered.contains(f_.mapToGlobal(at))) {
                    aim_.spot = spotOf(underPoint(&f_, at));
                    Monkey::click(&f_, at);
                    return QStringLiteral("click outside");
                }
            }
            QTest::keyClick(p, Qt::Key_Escape);
            return QStringLiteral("escape");
        }
        if (auto* menu = qobject_cast<QMenu*>(p)) {
            std::vector<QAction*> items;
            for (QAction* a : menu->actions())
                // Quitting ends the run; seeding the draw from the clock
                // would make it impossible to replay.
                // The flow and phone seats are turned on and off by kinds
                // of their own.
                if (a->isVisible() && !a->isSeparator() && a->objectName() != QLatin1String("N7")
                    && a != ui_.Act_Randomize && a != ui_.Act_CasinoFlow
                    && a->objectName() != QLatin1String("Act_PhoneSeats"))
                    items.push_back(a);
            if (items.empty()) {
                QTest::keyClick(p, Qt::Key_Escape);
                return QStringLiteral("escape");
            }
            QAction* a = r.pick(items);
            // An edit box's own menu (paste, undo, delete) types into it.
            for (int k = 0; k < rules::kMembers; ++k)
                typedNow_[k] = typedNow_[k] || ownedBy(menu, ui_.REditM[k]);
            // The count popup and the Game menu's items that start steps.
            // The count popup's pick is for the spot whose counter it opened at.
            if (menu == ui_.PopupMenu1)
                expectPick(popupAt_ ? popupAt_ : selectedSpot(), static_cast<int>(menu->actions().indexOf(a)),
                           QStringLiteral("from the popup"));
            else if (menu->objectName() == QLatin1String("N1"))
                expectMenuItem(a);
            // Such a menu deletes itself once an item is picked.
            const QString what = QStringLiteral("%1 %2").arg(menu->objectName(), a->objectName());
            Monkey::click(menu, menu->actionGeometry(a).center());
            return what;
        }
        if (QComboBox* box = Monkey::comboOf(p)) {
            QAbstractItemView* view = box->view();
            if (box->count() == 0) {
                QTest::keyClick(p, Qt::Key_Escape);
                return QStringLiteral("escape from an empty list");
            }
            const QModelIndex index = box->model()->index(r.below(box->count()), 0);
            view->scrollTo(index);
            // A row the list's window cuts off, or its scroll arrows cover,
            // takes no click.
            const QPoint at = view->visualRect(index).center();
            if (QWidget* list = view->viewport()->window();
                list->rect().contains(view->viewport()->mapTo(list, at)) && reaches(view->viewport(), at)
                && Monkey::listTakesClickAt(box, view->viewport()->mapToGlobal(at)))
                expectRow(box, index.row());
            Monkey::click(view->viewport(), at);
            return QStringLiteral("%1 row %2").arg(box->objectName()).arg(index.row());
        }
        Monkey::click(p, m_.somewhere(p));
        return QStringLiteral("click in %1").arg(p->metaObject()->className());
    }});

    // Typing into every edit box and selector that shows.
    add("type", 14, nullptr, [this, &r] {
        std::vector<QWidget*> boxes;
        for (QWidget* w : {static_cast<QWidget*>(ui_.REdit1), static_cast<QWidget*>(ui_.ComboBox1),
                           static_cast<QWidget*>(ui_.CmbMember), static_cast<QWidget*>(ui_.CmbNin),
                           static_cast<QWidget*>(ui_.CmbName)})
            if (shown(w))
                boxes.push_back(w);
        for (TREdit* b : ui_.REditM)
            if (shown(b))
                boxes.push_back(b);
        QWidget* target = r.pick(boxes);
        // Clicked into first, away from a selector's arrow.
        const QPoint at(r.below(qMax(1, target->width() - 22)), r.below(target->height()));
        Monkey::click(target, at);
        std::vector<Stroke> strokes;
        const auto box = std::find(ui_.REditM.begin(), ui_.REditM.end(), target);
        const bool bankroll = box != ui_.REditM.end();
        if (bankroll && r.percent(70)) {
            // Mostly a new amount, so settlements have sound bankrolls to
            // work on.
            const QString amount = QString::number(r.below(20001) - 10000);
            strokes.push_back({Qt::Key_A, Qt::ControlModifier, {}});
            strokes.push_back({Qt::Key_unknown, Qt::NoModifier, amount});
            if (reaches(target, at))
                expectTyping(static_cast<int>(box - ui_.REditM.begin()), amount);
        } else if (target == ui_.REdit1 && r.percent(50)) {
            // A pocket the display does not show yet.
            QString pocket = r.percent(5) ? QStringLiteral("00") : QString::number(r.below(37));
            if (pocket == ui_.REdit1->text())
                pocket = pocket == QLatin1String("7") ? QStringLiteral("8") : QStringLiteral("7");
            strokes.push_back({Qt::Key_A, Qt::ControlModifier, {}});
            strokes.push_back({Qt::Key_unknown, Qt::NoModifier, pocket});
            if (reaches(target, at))
                expectTyping(-1, pocket);
        } else {
            if (r.percent(50))
                strokes.push_back({Qt::Key_A, Qt::ControlModifier, {}});
            for (int n = 1 + r.below(6); n > 0; --n)
                strokes.push_back(randomStroke(r));
        }
        for (const Stroke& s : strokes)
            if (!QApplication::activePopupWidget())  // a completer's list takes the keys then
                send(target, s);
        for (int k = 0; k < rules::kMembers; ++k)
            typedNow_[k] = typedNow_[k] || target == ui_.REditM[k];
        return QStringLiteral("%1 %2").arg(target->objectName(), describe(strokes));
    });

    // Keyboard play: keys go to whatever has the focus, as the window
    // system sends them. F10 is left out: the menu bar it opens reads the
    // next keys, and Return there may pick 終了, which ends the run.
    add("keys", 8, nullptr, [this, &r] {
        static const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
            {Qt::Key_Tab, Qt::NoModifier},   {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Left, Qt::NoModifier},
            {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_Up, Qt::NoModifier},         {Qt::Key_Down, Qt::NoModifier},
            {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier},     {Qt::Key_Menu, Qt::NoModifier},
            {Qt::Key_0, Qt::NoModifier},     {Qt::Key_3, Qt::NoModifier},          {Qt::Key_9, Qt::NoModifier},
            {Qt::Key_Escape, Qt::NoModifier}};
        // The game buttons' keys hold the button down for a tenth of a
        // second: rarer, so the run keeps its pace.
        static const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> buttonKeys = {
            {Qt::Key_F7, Qt::NoModifier}, {Qt::Key_F8, Qt::NoModifier}, {Qt::Key_F9, Qt::NoModifier}};
        QString what;
        // A key to another window asks for it to be activated, which takes
        // the focus from a button pressed by a later key in the meantime.
        bool elsewhere = false;
        for (int n = 1 + r.below(4); n > 0 && !QApplication::activePopupWidget(); --n) {
            const bool buttonKey = r.percent(4);
            const auto& [key, mods] = buttonKey ? r.pick(buttonKeys) : r.pick(keys);
            // Mostly the table; now and then another of its windows.
            const auto windows = shownWindows(f_);
            QWidget* window = r.percent(80) ? &f_ : r.pick(windows);
            QApplication::setActiveWindow(window);
            elsewhere = elsewhere || window != &f_;
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
            // The game buttons' keys work wherever the table has the focus.
            if (buttonKey && !elsewhere && tableHasKeys())
                expectGameButton(key == Qt::Key_F7 ? ui_.Button3 : key == Qt::Key_F8 ? ui_.btnStart : ui_.btnPay, true);
            for (int k = 0; k < rules::kMembers; ++k)
                typedNow_[k] = typedNow_[k] || target == ui_.REditM[k];
            // What an earlier key of this event typed is what a settlement
            // by this key starts from.
            beforePay_ = snapshot();
            displayBefore_ = ui_.REdit1->text();
            // Keyboard play acts on the spot whose stop has the focus; a
            // digit picks its count.
            aim_ = {spotOf(target), key >= Qt::Key_0 && key <= Qt::Key_9 ? std::optional<int>(key - Qt::Key_0) : std::nullopt};
            QTest::keyClick(target, key, mods);
            // A game button's key presses it for a tenth of a second: the
            // click comes when it is let go, still within this event. A
            // window switch in the meantime lets the button up early, but
            // its click still comes when the tenth is over.
            QElapsedTimer pressed;
            pressed.start();
            for (QPushButton* b : {ui_.Button3, ui_.btnStart, ui_.btnPay})
                if (b->isDown())
                    for (int wait = 0; (b->isDown() || pressed.elapsed() < 150) && wait < 200; ++wait)
                        QTest::qWait(5);
            what += QStringLiteral("%1>%2 ").arg(target->objectName(), QKeySequence(key | mods).toString());
            // What a game button's key started is checked before the next.
            if (buttonKey)
                break;
        }
        return what;
    });

    // Picks from a selector's list, and the mouse wheel over one.
    add("pick", 8, nullptr, [this, &r] {
        std::vector<QComboBox*> boxes;
        for (QComboBox* b : {ui_.ComboBox1, ui_.CmbMember, ui_.CmbNin, ui_.CmbName})
            // In the flow, registration seats the names it takes at once; the
            // member list is picked from once the panel is done.
            if (shown(b) && !(b == ui_.CmbMember && game().casinoFlow() && shown(ui_.PL_Member)))
                boxes.push_back(b);
        QComboBox* box = r.pick(boxes);
        // The arrow at the right end opens the list; the answer follows.
        const QPoint arrow(box->width() - 6, box->height() / 2);
        if (box != ui_.CmbName && box->count() > 0 && reaches(box, arrow))
            expectListOpens(box);
        Monkey::click(box, arrow);
        return box->objectName();
    });
    add("wheel", 3, nullptr, [this, &r] {
        std::vector<QComboBox*> boxes;
        for (QComboBox* b : {ui_.ComboBox1, ui_.CmbMember, ui_.CmbNin, ui_.CmbName})
            if (shown(b))
                boxes.push_back(b);
        QComboBox* box = r.pick(boxes);
        const int steps = r.percent(50) ? 1 : -1;
        Monkey::wheel(box, m_.somewhere(box), steps);
        return QStringLiteral("%1 %2").arg(box->objectName()).arg(steps);
    });

    // The buttons of a turn.
    auto button = [this, &r](QAbstractButton* b) {
        if (r.percent(10))
            Monkey::doubleClick(b, m_.somewhere(b));
        else
            Monkey::click(b, m_.somewhere(b));
        return b->objectName();
    };
    // The game buttons, each with what the rules say of it now.
    auto gameButton = [this, &r](QAbstractButton* b) {
        const bool twice = r.percent(10);
        const QPoint at = m_.somewhere(b);
        if (reaches(b, at))
            expectGameButton(b, false);
        if (twice)
            Monkey::doubleClick(b, at);
        else
            Monkey::click(b, at);
        return b->objectName();
    };
    add("start", 5, [this] { return shown(ui_.btnStart); }, [gameButton, this] { return gameButton(ui_.btnStart); });
    add("confirm", 6, [this] { return shown(ui_.Button3); }, [gameButton, this] { return gameButton(ui_.Button3); });
    add("settle", 5, [this] { return shown(ui_.btnPay); }, [gameButton, this] { return gameButton(ui_.btnPay); });
    add("overview", 3, [this] { return shown(ui_.CheckBox1); }, [this, button] { return button(ui_.CheckBox1); });
    add("tick", 30, [this] { return ui_.Timer2->isActive(); }, [this] {
        // What the timer itself delivers when its time is up.
        QTimerEvent e(ui_.Timer2->timerId());
        QApplication::sendEvent(ui_.Timer2, &e);
        return ui_.REdit1->text();
    });

    // The menu bar: a menu opens here, the answer is the next event.
    add("menu", 4, nullptr, [this, &r] {
        QMenuBar* bar = f_.menuBar();
        const QList<QAction*> menus = bar->actions();
        QAction* a = menus[r.below(static_cast<int>(menus.size()))];
        Monkey::click(bar, bar->actionGeometry(a).center());
        return a->text();
    });
    // An item of a menu of the menu bar, picked as a player picks it; the
    // Game menu's items that start steps are held to the rules.
    auto menuAction = [this](const char* menuName, QAction* a) {
        QMenuBar* bar = f_.menuBar();
        auto* menu = bar->findChild<QMenu*>(QLatin1String(menuName));
        Monkey::click(bar, bar->actionGeometry(menu->menuAction()).center());
        if (QApplication::activePopupWidget() == menu) {
            if (menu->objectName() == QLatin1String("N1"))
                expectMenuItem(a);
            Monkey::click(menu, menu->actionGeometry(a).center());
        }
        // An item that cannot be picked now leaves the menu open.
        if (QApplication::activePopupWidget() == menu)
            QTest::keyClick(menu, Qt::Key_Escape);
        return a->objectName();
    };
    auto menuItem = [this, menuAction](const char* menuName, const char* item) {
        auto* menu = f_.menuBar()->findChild<QMenu*>(QLatin1String(menuName));
        return menuAction(menuName, menu->findChild<QAction*>(QLatin1String(item)));
    };
    add("new game", 1, nullptr, [menuItem] { return menuItem("N1", "N3"); });
    // 前回の続きから, from the menu as a player picks it.
    // Games are brought back with seats off: seats turn the flow of a game
    // brought back on, which the kept games' bookkeeping here does not follow.
    const auto seatsAreOn = [this] { return f_.findChild<QAction*>(QStringLiteral("Act_PhoneSeats"))->isChecked(); };
    add("resume", 1, [this, seatsAreOn] { return ui_.Act_Resume->isEnabled() && !seatsAreOn(); }, [this] {
        QMenuBar* bar = f_.menuBar();
        auto* menu = bar->findChild<QMenu*>(QStringLiteral("N1"));
        Monkey::click(bar, bar->actionGeometry(menu->menuAction()).center());
        if (QApplication::activePopupWidget() == menu)
            Monkey::click(menu, menu->actionGeometry(ui_.Act_Resume).center());
        return QStringLiteral("Act_Resume");
    });


    // The casino flow's bet keys, wherever the focus is: an edit box keeps
    // its own Ctrl+Z and Delete.
    add("bet keys", 6, nullptr, [this, &r] {
        static const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
            {Qt::Key_R, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Delete, Qt::NoModifier}};
        const auto& [key, mods] = r.pick(keys);
        QWidget* target = focusForTableKey(r);
        for (int k = 0; k < rules::kMembers; ++k)
            typedNow_[k] = typedNow_[k] || target == ui_.REditM[k];
        beforePay_ = snapshot();
        if (!editor(target) && tableHasKeys())
            expectBetAction(key == Qt::Key_R   ? ui_.Act_Rebet
                            : key == Qt::Key_Z ? ui_.Act_Undo
                                               : ui_.Act_ClearBets,
                            true);
        QTest::keyClick(target, key, mods);
        return QStringLiteral("%1>%2").arg(target->objectName(), QKeySequence(key | mods).toString());
    });
    // 倍にする by its key, from the layout mostly.
    add("double key", 2, nullptr, [this, &r] {
        QWidget* target = focusForTableKey(r);
        beforePay_ = snapshot();
        if (!editor(target) && tableHasKeys())
            expectBetAction(ui_.Act_Double, true);
        QTest::keyClick(target, Qt::Key_D, Qt::ControlModifier);
        return QStringLiteral("%1>Ctrl+D").arg(target->objectName());
    });
    // The same from the Game menu.
    add("bet menu", 3, nullptr, [this, &r, menuAction] {
        return menuAction("N1",
                          r.pick(std::vector<QAction*>{ui_.Act_Rebet, ui_.Act_Undo, ui_.Act_ClearBets, ui_.Act_Double}));
    });
    // Keyboard play on a spot of the layout: a chip by Space or Enter, a
    // count by a digit, the count popup by the menu key.
    add("spot keys", 6, nullptr, [this, &r] {
        std::vector<int> spots;
        for (int spot = 0; spot < rules::kSpotCount; ++spot)
            if (shown(stopOf(spot)))
                spots.push_back(spot);
        const int spot = r.pick(spots);
        QWidget* stop = stopOf(spot);
        QApplication::setActiveWindow(&f_);
        stop->setFocus(Qt::TabFocusReason);
        const bool counterShows = ui_.counters[spot]->isVisible();
        Qt::Key key = Qt::Key_Space;
        switch (r.below(6)) {
        case 0:
        case 1:
            key = r.percent(50) ? Qt::Key_Space : Qt::Key_Return;
            expectChip(spot, QStringLiteral("by a key"), Sound::Heard);
            break;
        case 2:
        case 3:
        case 4: {
            const int count = r.below(10);
            key = static_cast<Qt::Key>(Qt::Key_0 + count);
            expectPick(spot, count, QStringLiteral("by a key"));
            break;
        }
        default:
            key = Qt::Key_Menu;
            expectPopup(spot, QStringLiteral("by the menu key"));
            break;
        }
        // A count is picked only where the popup would open: on a counter
        // that shows. The layout rings the bell there by itself, past the
        // count the monkey hears.
        if (!counterShows && key != Qt::Key_Space && key != Qt::Key_Return && attempt_) {
            attempt_->predicted = {false, QStringLiteral("the spot's counter does not show")};
            attempt_->sound = Sound::Silent;
        }
        QTest::keyClick(stop, key);
        return QStringLiteral("%1 %2").arg(codeOf(spot), QKeySequence(key).toString());
    });

    // A casino run turns the flow off now and then, and soon on again, from
    // its item in the Game menu.
    auto flowItem = [this, menuAction] {
        menuAction("N1", ui_.Act_CasinoFlow);
        return game().casinoFlow() ? QStringLiteral("on") : QStringLiteral("off");
    };
    // Phone seats keep the flow on: its item cannot be picked meanwhile.
    auto seatsOn = [this] { return f_.findChild<QAction*>(QStringLiteral("Act_PhoneSeats"))->isChecked(); };
    add("flow off", 1, [this, seatsOn] { return casinoRun_ && game().casinoFlow() && !seatsOn(); }, flowItem);
    // Phone seats, on any free port: the seats window opens with no phone
    // in it (its buttons wait for one), and closes again.
    add("seats on", 1, [this, seatsOn] {
        auto* games = f_.findChild<QWidget*>(QStringLiteral("GamesWindow"));
        return casinoRun_ && game().casinoFlow() && !seatsOn() && !(games && games->isVisible());
    }, [this] {
        f_.setSeatsPort(0);
        f_.findChild<QAction*>(QStringLiteral("Act_PhoneSeats"))->trigger();
        return QStringLiteral("seats on");
    });
    add("seats off", 1, seatsOn, [this] {
        f_.findChild<QAction*>(QStringLiteral("Act_PhoneSeats"))->trigger();
        return QStringLiteral("seats off");
    });
    add("flow on", 10, [this] { return casinoRun_ && !game().casinoFlow(); }, flowItem);
    // The flow spins only on a wheel kind the selector names: a casino run's
    // player sees typed text there and picks a kind again, mostly.
    add("wheel kind", 10,
        [this] { return casinoRun_ && game().casinoFlow() && !game().wheel() && shown(ui_.ComboBox1); },
        [this] {
            const QPoint arrow(ui_.ComboBox1->width() - 6, ui_.ComboBox1->height() / 2);
            if (reaches(ui_.ComboBox1, arrow))
                expectListOpens(ui_.ComboBox1);
            Monkey::click(ui_.ComboBox1, arrow);
            return ui_.ComboBox1->currentText();
        });
    // The table fitted to the window, and full screen by its key: either
    // way the table lies whole in the window, in the middle, and without
    // either it stands at its described place.
    auto tableInPlace = [this](const QString& after) {
        const QWidget* client = f_.centralWidget();
        const QRect top(ui_.PLBord->pos(), ui_.PLBord->size());
        const QRect board(ui_.PLBase->pos(), ui_.PLBase->size());
        const bool fitted = ui_.Act_FitWindow->isChecked() || f_.isFullScreen();
        if (ui_.Act_FullScreen->isChecked() != f_.isFullScreen())
            m_.fail(after + QStringLiteral(": 全画面's check mark does not follow the window"));
        if (!fitted && (top.topLeft() != QPoint(0, 0) || board != QRect(1, 167, 724, 380)))
            m_.fail(after + QStringLiteral(": the table left its place with fitting off"));
        if (fitted && (std::abs(top.left() - (client->width() - top.right() - 1)) > 1 || board.bottom() >= client->height()))
            m_.fail(after + QStringLiteral(": the fitted table is not whole in the middle of the window"));
    };
    // In the classic run: the casino run's seeds keep the events they had.
    add("fit", 1, [this] { return !casinoRun_; }, [this, menuAction, tableInPlace] {
        const QString what = menuAction("N1", ui_.Act_FitWindow);
        tableInPlace(QStringLiteral("画面に合わせる"));
        return what;
    });
    add("full screen", 1, [this] { return !casinoRun_ && !QApplication::activePopupWidget(); }, [this, tableInPlace] {
        const bool was = f_.isFullScreen();
        QApplication::setActiveWindow(&f_);
        QWidget* target = QApplication::focusWidget() && QApplication::focusWidget()->window() == &f_
                              ? QApplication::focusWidget()
                              : ui_.ComboBox1;
        if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != &f_)
            target->setFocus();
        QTest::keyClick(target, Qt::Key_F11);
        if (f_.isFullScreen() == was)
            m_.fail(QStringLiteral("F11 left full screen %1").arg(was ? "on" : "off"));
        tableInPlace(QStringLiteral("F11"));
        return was ? QStringLiteral("off") : QStringLiteral("on");
    });
    add("about", 1, nullptr, [menuItem] { return menuItem("N2", "N6"); });
    add("help", 1, nullptr, [menuItem] { return menuItem("N2", "N5"); });
    // The racetrack: once open, its pockets and sectors get clicks and keys
    // as every window of the table does.
    add("racetrack", 1, nullptr, [this] {
        ui_.Act_Racetrack->trigger();
        return QStringLiteral("racetrack");
    });
    add("wheel", 1, nullptr, [this] {
        ui_.Act_Wheel->trigger();
        return QStringLiteral("wheel");
    });
    add("lab", 1, nullptr, [this] {
        ui_.Act_Lab->trigger();
        return QStringLiteral("lab");
    });
    // テーブル設定: opened from the menu, then answered with rules of the
    // player's choosing, most of them such as a table posts.
    add("table rules", 1, [this] { return casinoRun_; }, [menuAction, this] {
        return menuAction("N1", ui_.Act_TableRules);
    });
    add("table rules answer", 2, [this] { return tableRules() && tableRules()->isVisible(); }, [this, &r] {
        QDialog* d = tableRules();
        auto* chip = d->findChild<QComboBox*>(QStringLiteral("cmbChipValue"));
        auto* zero = d->findChild<QComboBox*>(QStringLiteral("cmbZeroRule"));
        // Mostly chips of one unit and no limits, so that spins still move
        // money most of the time.
        chip->setCurrentIndex(r.percent(50) ? 0 : r.below(chip->count()));
        zero->setCurrentIndex(r.below(zero->count()));
        const char* const limits[] = {"spnMinInside", "spnMinOutside", "spnMaxPerSpot"};
        std::array<int, 3> v{};
        for (std::size_t i = 0; i < v.size(); ++i) {
            // Mostly none; small limits a few chips reach, now and then.
            v[i] = r.percent(85) ? 0 : static_cast<int>(r.below(i == 2 ? 400 : 60));
            d->findChild<QSpinBox*>(QLatin1String(limits[i]))->setValue(v[i]);
        }
        const rules::HouseRules chosen{chip->currentData().toInt(), v[0], v[1], v[2],
                                       static_cast<rules::ZeroRule>(zero->currentData().toInt())};
        if (r.percent(25)) {
            QTest::keyClick(d, Qt::Key_Escape);
            if (d->isVisible())
                m_.fail(QStringLiteral("table rules: Escape left the dialog open"));
            return QStringLiteral("escape");
        }
        const rules::HouseRules before = game().houseRules();
        // Posted between spins only, and only as a table may post them.
        const bool posts = rules::valid(chosen) && !account_.spinOpen;
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("btnOK"));
        Monkey::click(ok, m_.somewhere(ok));
        const rules::HouseRules now = game().houseRules();
        if (posts && (now != chosen || d->isVisible()))
            m_.fail(QStringLiteral("table rules: OK did not post the rules chosen"));
        if (!posts && (now != before || !d->isVisible()))
            m_.fail(QStringLiteral("table rules: OK posted rules the table must not take now"));
        if (posts)
            account_.house = chosen;
        else
            QTest::keyClick(d, Qt::Key_Escape);
        return QStringLiteral("OK %1/%2/%3/%4/%5")
            .arg(chosen.chipValue)
            .arg(v[0])
            .arg(v[1])
            .arg(v[2])
            .arg(static_cast<int>(chosen.zeroRule));
    });
    // The saved games: once open, its list and buttons get clicks as every
    // window of the table does.
    add("saved games", 1, [seatsAreOn] { return !seatsAreOn(); }, [menuAction, this] {
        const QString item = menuAction("N1", f_.findChild<QAction*>(QStringLiteral("Act_Games")));
        watchGamesWindow();
        return item;
    });
    add("about answer", 4, [this] { return shown(ui_.AboutBox); }, [this, &r] {
        switch (r.below(3)) {
        case 0: Monkey::click(ui_.AboutBox->okButton, m_.somewhere(ui_.AboutBox->okButton)); return QStringLiteral("OK");
        case 1: QTest::keyClick(ui_.AboutBox, Qt::Key_Escape); return QStringLiteral("escape");
        default: QTest::keyClick(ui_.AboutBox->okButton, Qt::Key_Return); return QStringLiteral("return");
        }
    });

    // Registration: open the panel (with or without loading the files),
    // add names, finish (which writes both files) or close.
    add("registration", 3, [this] { return !shown(ui_.PL_Member); }, [this, &r, menuItem] {
        if (r.percent(70)) {
            const QPoint at = m_.somewhere(ui_.btnMember);
            if (reaches(ui_.btnMember, at))
                expectLoad();
            Monkey::click(ui_.btnMember, at);
            return QStringLiteral("btnMember");
        }
        return menuItem("N1", "N4");
    });
    add("register", 10, [this] { return shown(ui_.PL_Member); }, [this, &r, button] {
        switch (r.below(6)) {
        case 0:
        case 1:
        case 2: return button(ui_.btnSet);
        case 3:
        case 4:
            expectFinish();
            return button(ui_.Button1);
        default: return button(ui_.Button2);
        }
    });

    // Another program (or the player in a file manager) replaces the files.
    add("files", 1, nullptr, [this, &r] {
        static const std::vector<QByteArray> names = {
            QByteArray(), QByteArray("A\r\nB\r\nC\r\n"), QByteArray("\x8e\x52\x93\x63\r\n\x82\xa0", 8),
            QByteArray("\xe6\x9d\xb1\r\n\xe3\x81", 7), QByteArray("x\0y\r\n", 5), QByteArray("a\rb\nc")};
        static const std::vector<QByteArray> counts = {QByteArray("3\r\n"), QByteArray("\x8a", 1), QByteArray("9"),
                                                       QByteArray(), QByteArray("5\x1a"), QByteArray("-1\r\n")};
        outsideWrite_ = true;
        QString what;
        for (const auto& [name, choices] : {std::pair{members::files::kNamesFile, &names},
                                            std::pair{members::files::kCountFile, &counts}}) {
            QFile file{QString::fromLatin1(name)};
            if (r.percent(15)) {
                file.remove();
                what += QStringLiteral("%1 removed ").arg(QLatin1String(name));
                continue;
            }
            const QByteArray& bytes = r.pick(*choices);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(bytes);
            what += QStringLiteral("%1 %2 bytes ").arg(QLatin1String(name)).arg(bytes.size());
        }
        return what;
    });
}

// ---- the casino flow ---------------------------------------------------------------

namespace {

QString stepName(game::Step step)
{
    static const char* const names[] = {
#define ORVALLE_STEP_NAME(name) #name,
        ORVALLE_COMMANDS(ORVALLE_STEP_NAME)
#undef ORVALLE_STEP_NAME
    };
    const auto i = static_cast<std::size_t>(step);
    return i < std::size(names) ? QLatin1String(names[i]) : QStringLiteral("step %1").arg(i);
}

// A counter's count as the book reads it; counters only ever show counts.
std::int32_t countOf(const std::pair<QString, bool>& counter)
{
    std::int32_t n = 0;
    rules::tryParseInt(counter.first.toStdString(), n);
    return n;
}

bool emptyRow(const rules::BetBook::Row& row)
{
    return std::all_of(row.begin(), row.end(), [](std::int32_t n) { return n == 0; });
}

// The reasons chips are turned away for where they land.
bool weighsLanding(game::Reason why)
{
    return why == game::Reason::DeadSpot || why == game::Reason::OverMaximum || why == game::Reason::OverBankroll;
}

} // namespace

game::Table& TableMonkey::game() const
{
    return game_access::game(f_);
}

TableMonkey::Counters TableMonkey::counters() const
{
    Counters out;
    for (int spot = 0; spot < rules::kSpotCount; ++spot)
        out[spot] = {ui_.counters[spot]->text(), ui_.counters[spot]->isVisible()};
    return out;
}

TableMonkey::GameLook TableMonkey::gameLook() const
{
    const game::Table& g = game();
    GameLook l;
    for (int k = 0; k < rules::kMembers; ++k) {
        l.bankrolls[k] = g.bankroll(k);
        l.stakes[k] = g.book().stake(k);
        for (int spot = 0; spot < rules::kSpotCount; ++spot) {
            l.chips.push_back(game::Table::isMember(k) ? g.chipsOf(k, spot) : game::Chips{});
            l.rows.push_back(g.book().entry(k, spot));
        }
    }
    for (int spot = 0; spot < rules::kSpotCount; ++spot)
        l.chips.push_back(g.chips(spot));
    l.shown = g.shown();
    l.wheel = g.wheel();
    l.member = g.currentMember();
    l.memberCount = g.memberCount();
    l.draw = g.draw().state();
    return l;
}

// The monkey's account follows the game's own reports: what it turned
// away, each finished step, the end of a spin and each settlement.
void TableMonkey::hookFlow()
{
    member_ = game().currentMember();
    lastLook_ = gameLook();
    lastCounters_ = counters();
    connect(&game(), &game::Table::refused, this, [this](game::Step step, game::Reason why) {
        refused_ = step;
        refusedWhy_ = why;
    });
    connect(&game(), &game::Table::stepFinished, this, [this](game::Step step) { stepSeen(step); });
    // The wheel of a casino spin stopped: its settlement is due from now.
    connect(&game(), &game::Table::spinEnded, this, [this](const QString& pocket) {
        if (!account_.spinOpen)
            return;
        lastDrawn_ = pocket;
        account_.stopped = true;
    });
    // Worked out again once the step that settled is over, whatever else
    // ran in it.
    connect(&game(), &game::Table::settled, this, [this](const QString& result) {
        if (ui_.Act_CasinoFlow->isChecked())
            settledOn_ = result;
    });
    // A game brought back is followed as a whole once it is back.
    connect(&game(), &game::Table::casinoFlowChanged, this, [this] {
        if (game().restoringSnapshot())
            return;
        ++stats_.flowToggles;
        forgetFlow();
    });
}

// Turned on or off, the flow starts afresh: no spin due, and the chips
// left on the layout are nobody's placing.
void TableMonkey::forgetFlow()
{
    held_ = {};
    account_.spinOpen = account_.stopped = false;
    account_.placed = {};
}

void TableMonkey::stepSeen(game::Step step)
{
    using game::Step;
    const bool turnedAway = refused_ == step;
    refused_.reset();
    // Judged on what the monkey saw before the step.
    static const bool log = qEnvironmentVariableIsSet("ORVALLE_MONKEY_LOG");
    if (log)
        std::fprintf(stderr, "       step %s%s\n", qPrintable(stepName(step)),
                     turnedAway ? qPrintable(QStringLiteral(" turned away for ") + reasonName(refusedWhy_)) : "");
    judgeStep(step, turnedAway, refusedWhy_);
    stepsSince_.push_back({step, turnedAway, refusedWhy_});
    // The count popup opens at the counter a release was over.
    if (step == Step::SelectSpot)
        popupAt_ = aim_.spot;
    // 同じベット puts back the bets of the members it finds with none down,
    // as they were before it.
    const std::vector<int> rebetFor = step == Step::Rebet ? rebetters(lastCounters_) : std::vector<int>{};
    if (settledOn_) {
        flowSettlementSeen(*settledOn_);
        settledOn_.reset();
    }
    const GameLook now = gameLook();
    if (turnedAway) {
        ++stats_.refusals;
        if (now != lastLook_)
            m_.fail(QStringLiteral("refusal: the table turned away %1 and changed all the same").arg(stepName(step)));
    }
    if (!turnedAway && ui_.Act_CasinoFlow->isChecked()) {
        const Counters seen = counters();
        switch (step) {
        case Step::ChangeMember:
            memberChangeSeen();
            break;
        case Step::LoadNames:
            // Loading leaves no member current; with none current already
            // the layout stays as it is.
            if (game().currentMember() != member_)
                memberChangeSeen();
            break;
        case Step::Start:
            flowStartSeen();
            break;
        case Step::Undo: {
            ++stats_.undos;
            // The last chip the member placed that is still there.
            const std::optional<int> back = takeBackSpot(lastCounters_);
            int changed = 0;
            for (int spot = 0; spot < rules::kSpotCount; ++spot) {
                if (seen[spot] == lastCounters_[spot])
                    continue;
                ++changed;
                const std::int32_t left = countOf(seen[spot]);
                if (spot != back || left != countOf(lastCounters_[spot]) - 1 || seen[spot].second != (left != 0))
                    m_.fail(QStringLiteral("undo: %1 went from %2 to %3, where the last chip placed was on %4")
                                .arg(QString::fromStdString(rules::spot(spot).code), lastCounters_[spot].first,
                                     seen[spot].first,
                                     back ? QString::fromStdString(rules::spot(*back).code) : QStringLiteral("no spot")));
            }
            if (changed != 1)
                m_.fail(QStringLiteral("undo: %1 counters changed, not one").arg(changed));
            break;
        }
        case Step::ClearBets:
            ++stats_.clears;
            for (int spot = 0; spot < rules::kSpotCount; ++spot)
                if (seen[spot] != std::pair{QStringLiteral("0"), false}) {
                    m_.fail(QStringLiteral("clear bets: %1 still holds %2")
                                .arg(QString::fromStdString(rules::spot(spot).code), seen[spot].first));
                    break;
                }
            break;
        case Step::Rebet:
            ++stats_.rebets;
            for (int k : rebetFor) {
                Counters row;
                for (int spot = 0; spot < rules::kSpotCount; ++spot)
                    row[spot] = {QString::number(account_.lastRows[k][spot]), account_.lastRows[k][spot] != 0};
                if (k != member_)
                    held_[k] = row;
                else if (seen != row)
                    m_.fail(QStringLiteral("rebet: member %1's chips are not the bets of the last spin they bet on").arg(k + 1));
            }
            // A member with chips down keeps them as they are.
            for (int k = 0; k < rules::kMembers; ++k) {
                if (std::find(rebetFor.begin(), rebetFor.end(), k) != rebetFor.end())
                    continue;
                for (int spot = 0; spot < rules::kSpotCount; ++spot) {
                    const std::int64_t had = chipsOn(k, spot, lastCounters_);
                    const std::int64_t has = k == member_ ? countOf(seen[spot]) : game().chipsOf(k, spot).count;
                    if (has != had) {
                        m_.fail(QStringLiteral("rebet: member %1 had %2 on %3 and has %4")
                                    .arg(k + 1)
                                    .arg(had)
                                    .arg(codeOf(spot))
                                    .arg(has));
                        break;
                    }
                }
            }
            break;
        default:
            break;
        }
    }
    if (!turnedAway) {
        if (step == Step::Rebet && ui_.Act_CasinoFlow->isChecked())
            for (int k : rebetFor) {
                auto& theirs = account_.placed[static_cast<std::size_t>(k)];
                theirs.clear();
                for (int spot = 0; spot < rules::kSpotCount; ++spot)
                    if (const std::int32_t n = account_.lastRows[k][spot]; n != 0)
                        theirs.push_back({spot, n});
            }
        accountStep(step);
    }
    member_ = game().currentMember();
    lastLook_ = now;
    lastCounters_ = counters();
}

// The member who left keeps the chips the layout showed; the member who
// comes finds theirs as they left them.
void TableMonkey::memberChangeSeen()
{
    const int now = game().currentMember();
    const Counters seen = counters();
    // Chips placed while nobody was current go.
    Counters expected;
    expected.fill({QStringLiteral("0"), false});
    if (now == member_ && game::Table::isMember(now)) {
        expected = lastCounters_;
    } else {
        if (game::Table::isMember(member_))
            held_[member_] = lastCounters_;
        if (game::Table::isMember(now) && held_[now] != Counters{})
            expected = held_[now];
    }
    if (game::Table::isMember(now))
        held_[now] = {};
    ++stats_.memberChanges;
    for (int spot = 0; spot < rules::kSpotCount; ++spot)
        if (seen[spot] != expected[spot]) {
            m_.fail(QStringLiteral("member chips: member %1 finds %2 on %3, left there %4")
                        .arg(now + 1)
                        .arg(seen[spot].first, QString::fromStdString(rules::spot(spot).code), expected[spot].first));
            break;
        }
    // The member who left keeps what the layout showed, to find it again.
    if (now != member_ && game::Table::isMember(member_))
        for (int spot = 0; spot < rules::kSpotCount; ++spot) {
            const game::Chips& kept = game().chipsOf(member_, spot);
            if (QString::number(kept.count) != lastCounters_[spot].first || kept.shown != lastCounters_[spot].second) {
                m_.fail(QStringLiteral("member chips: member %1 left %2 on %3 and keeps %4")
                            .arg(member_ + 1)
                            .arg(lastCounters_[spot].first, QString::fromStdString(rules::spot(spot).code))
                            .arg(kept.count));
                break;
            }
        }
}

// A casino Start books what every shown member has on the layout.
void TableMonkey::flowStartSeen()
{
    ++stats_.flowSpins;
    turnedAway_ = {};
    for (int k = 0; k < game().memberCount(); ++k) {
        const Counters& chips = k == member_ ? lastCounters_ : held_[k];
        for (int spot = 0; spot < rules::kSpotCount; ++spot)
            rows_[k][spot] = chips[spot].first.isEmpty() ? 0 : countOf(chips[spot]);
        // A member with a bet out of the posted limits, or on a spot the
        // wheel the layout shows cannot pay (it was switched under the
        // chips), plays nothing.
        const rules::Wheel wheel = layoutWheel();
        for (int spot = 0; spot < rules::kSpotCount; ++spot)
            turnedAway_[k] = turnedAway_[k] || rules::limitBreak(spot, rows_[k][spot], account_.house).has_value()
                             || (rows_[k][spot] > 0 && !paysOn(spot, wheel));
        if (turnedAway_[k])
            rows_[k] = {};
    }
    const bool half = lastDrawn_ == QLatin1String("0") || lastDrawn_ == QLatin1String("00");
    for (int k = 0; k < rules::kMembers; ++k) {
        std::int64_t sum = 0;
        for (std::int32_t v : rows_[k])
            sum += v;
        stakesAtStart_[k] = half ? sum / 2 : sum;
        if (game().book().stake(k) != stakesAtStart_[k])
            m_.fail(QStringLiteral("bet book: after a casino Start the stake total of member %1 is %2, not %3")
                        .arg(k + 1)
                        .arg(game().book().stake(k))
                        .arg(stakesAtStart_[k]));
    }
    account_.spinOpen = true;
    account_.stopped = false;
}

// Once per casino spin, for the shown members, on the rows its Start booked.
void TableMonkey::flowSettlementSeen(const QString& result)
{
    paid_ = true;
    ++stats_.flowSettlements;
    if (!account_.spinOpen)
        m_.fail(QStringLiteral("settlement: a casino settlement on %1 with no spin of its own").arg(quoted(result)));
    account_.spinOpen = account_.stopped = false;
    rules::BetBook book;
    for (int k = 0; k < rules::kMembers; ++k)
        book.confirm(k, [this, k](int spot) { return rows_[k][spot]; }, {});
    book.restore(book.rows(), stakesAtStart_);
    const rules::Wheel wheel = game::wheelInForce(game().wheel());
    const std::string pocket = result.toStdString();
    const int shown = game().memberCount();
    // Chips are worth the posted value; the single zero holds or halves
    // even-money bets as posted, and the bets held before are decided.
    std::array<std::string, rules::kMembers> texts;
    std::array<std::string_view, rules::kMembers> views;
    for (int k = 0; k < shown; ++k) {
        texts[k] = beforePay_.bankrolls[k].toStdString();
        views[k] = texts[k];
    }
    const rules::Settlement settled = rules::settle(std::span(views).first(static_cast<std::size_t>(shown)), pocket,
                                                    wheel, book, account_.house, account_.prison);
    if (settled.fault)
        m_.fail(QStringLiteral("settlement: a casino settlement the rules could not make"));
    account_.prison = settled.held;
    for (int k = 0; k < rules::kMembers; ++k) {
        QString expected = beforePay_.bankrolls[k];
        if (k < shown) {
            std::int32_t old = 0;
            if (!rules::tryParseInt(beforePay_.bankrolls[k].toStdString(), old))
                m_.fail(QStringLiteral("settlement: member %1 settled from %2").arg(k + 1).arg(quoted(expected)));
            expected = QString::number(settled.after[static_cast<std::size_t>(k)]);
        }
        if (ui_.REditM[k]->text() != expected)
            m_.fail(QStringLiteral("settlement: casino pocket %1: member %2 had %3 and now has %4, not %5")
                        .arg(quoted(result))
                        .arg(k + 1)
                        .arg(quoted(beforePay_.bankrolls[k]), quoted(ui_.REditM[k]->text()), quoted(expected)));
    }
    // Nothing repeats by itself: the book is clear and the players' chips
    // are off the layout.
    for (int k = 0; k < shown; ++k) {
        // A member turned away at Start keeps the chips to put right.
        if (turnedAway_[k])
            continue;
        // 同じベット puts back the last spin a member bet on: a spin they
        // sat out leaves it.
        if (!emptyRow(rows_[k]))
            account_.lastRows[k] = rows_[k];
        account_.placed[k].clear();
        held_[k] = {};
    }
    rows_ = {};
    if (member_ < shown && game::Table::isMember(member_) && !turnedAway_[member_])
        for (int spot = 0; spot < rules::kSpotCount; ++spot)
            if (ui_.counters[spot]->isVisible()) {
                m_.fail(QStringLiteral("settlement: %1 still shows chips after the casino settlement")
                            .arg(QString::fromStdString(rules::spot(spot).code)));
                break;
            }
    beforePay_ = snapshot();
}

// ---- the oracle -------------------------------------------------------------------

namespace {

// What of the game changed, in a few words.
template <class Look>
QString lookChange(const Look& before, const Look& now)
{
    QStringList parts;
    for (int k = 0; k < rules::kMembers; ++k)
        if (before.bankrolls[k] != now.bankrolls[k])
            parts << QStringLiteral("bankroll %1 %2 -> %3").arg(k + 1).arg(quoted(before.bankrolls[k]), quoted(now.bankrolls[k]));
    if (before.shown != now.shown)
        parts << QStringLiteral("the display %1 -> %2").arg(quoted(before.shown), quoted(now.shown));
    if (before.wheel != now.wheel)
        parts << QStringLiteral("the wheel kind");
    if (before.member != now.member)
        parts << QStringLiteral("the member %1 -> %2").arg(before.member).arg(now.member);
    if (before.memberCount != now.memberCount)
        parts << QStringLiteral("the member count %1 -> %2").arg(before.memberCount).arg(now.memberCount);
    // The layout's chips come last, after every member's: named first.
    const std::size_t layout = before.chips.size() - rules::kSpotCount;
    auto chipChange = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            if (before.chips[i] != now.chips[i]) {
                const int spot = static_cast<int>(i % rules::kSpotCount);
                parts << (i >= layout ? QStringLiteral("%1 %2 -> %3 chips").arg(codeOf(spot)).arg(before.chips[i].count).arg(now.chips[i].count)
                                      : QStringLiteral("member %1's chips on %2").arg(i / rules::kSpotCount + 1).arg(codeOf(spot)));
                return true;
            }
        return false;
    };
    if (before.chips.size() == now.chips.size() && !chipChange(layout, now.chips.size()))
        chipChange(0, layout);
    if (before.rows != now.rows || before.stakes != now.stakes)
        parts << QStringLiteral("the bet book");
    if (before.draw != now.draw)
        parts << QStringLiteral("the draw");
    return parts.join(QStringLiteral(", "));
}

} // namespace

int TableMonkey::shownMembers() const
{
    int shown = 0;
    for (const TREdit* box : ui_.REditM)
        shown += box->isHidden() ? 0 : 1;
    return shown;
}

// The table's shortcuts take the keys only while its window is the one
// the window system gives them to; activating another of the table's
// windows takes effect when the events come round.
bool TableMonkey::tableHasKeys() const
{
    return QApplication::activeWindow() == &f_ && QGuiApplication::focusWindow() == f_.windowHandle();
}

QDialog* TableMonkey::tableRules() const
{
    return f_.findChild<QDialog*>(QStringLiteral("frmTableRules"));
}

// Whether the wheel selector names one of its kinds, as the player sees it.
bool TableMonkey::wheelKindNamed() const
{
    return selectedIndex(*ui_.ComboBox1) >= 0;
}

// The last chip the current member was seen to place whose spot still
// holds chips: what 1枚戻す takes back.
std::optional<int> TableMonkey::takeBackSpot(const Counters& layout) const
{
    if (!game::Table::isMember(member_))
        return std::nullopt;
    const auto& placed = account_.placed[static_cast<std::size_t>(member_)];
    for (auto it = placed.rbegin(); it != placed.rend(); ++it)
        if (countOf(layout[it->spot]) > 0)
            return it->spot;
    return std::nullopt;
}

bool TableMonkey::chipsOnLayout(const Counters& layout) const
{
    return game::Table::isMember(member_) && std::any_of(layout.begin(), layout.end(), [](const auto& c) {
               return c.second || countOf(c) != 0;
           });
}

Seen TableMonkey::seen(const Counters& layout, std::optional<game::Step> step) const
{
    Seen s;
    s.flowOn = ui_.Act_CasinoFlow->isChecked();
    s.wheelTurns = account_.spinOpen && !account_.stopped;
    s.settlementDue = account_.spinOpen && account_.stopped;
    s.wheelKindNamed = wheelKindNamed();
    const int shown = shownMembers();
    s.chipToTakeBack = takeBackSpot(layout).has_value();
    s.chipsOnLayout = chipsOnLayout(layout);
    s.chipCountOnLayout = game::Table::isMember(member_)
                          && std::any_of(layout.begin(), layout.end(), [](const auto& c) { return countOf(c) > 0; });
    s.memberAtLayout = game::Table::isMember(member_);
    s.memberAway = s.memberAtLayout && member_ >= shown;
    // Off the flow nothing is weighed and 同じベット is no action.
    if (!step || !s.flowOn)
        return s;
    if (*step == game::Step::Rebet) {
        const std::vector<int> back = rebetters(layout);
        s.rebetters = static_cast<int>(back.size());
        for (int k = 0; k < shown; ++k)
            s.lastBetsUnderChips = s.lastBetsUnderChips || (!emptyRow(account_.lastRows[k]) && chipsDown(k, layout));
        std::vector<Landing> landings;
        for (int k : back)
            for (int spot = 0; spot < rules::kSpotCount; ++spot)
                if (const std::int32_t n = account_.lastRows[k][spot]; n != 0)
                    landings.push_back({k, spot, chipsOn(k, spot, layout), n});
        s.placing = weighing(std::move(landings), layout);
    } else if (placesChips(*step)) {
        std::vector<Landing> landings;
        if (const std::optional<Landing> l = landingOf(*step, layout))
            landings.push_back(*l);
        s.placing = weighing(std::move(landings), layout);
    }
    return s;
}

std::int64_t TableMonkey::chipsOn(int member, int spot, const Counters& layout) const
{
    if (member == member_ || !game::Table::isMember(member))
        return countOf(layout[spot]);
    return countOf(held_[member][spot]);
}

// Chips to play: a counter that counts one, not one shown at nought.
bool TableMonkey::chipsDown(int member, const Counters& layout) const
{
    for (int spot = 0; spot < rules::kSpotCount; ++spot)
        if (chipsOn(member, spot, layout) > 0)
            return true;
    return false;
}

// The members at the table are those whose bankroll boxes show: the
// monkey's seats seat no phone, so none of them is a phone's or left vacant.
std::vector<int> TableMonkey::rebetters(const Counters& layout) const
{
    std::vector<int> out;
    for (int k = 0; k < shownMembers(); ++k)
        if (!emptyRow(account_.lastRows[k]) && !chipsDown(k, layout))
            out.push_back(k);
    return out;
}

bool TableMonkey::placesChips(game::Step step)
{
    using game::Step;
    return step == Step::AddChip || step == Step::SelectSpot || step == Step::PickCount || step == Step::Put;
}

// A click lands one chip more on the spot it aims at; a release over a
// counter puts the count last picked there; a pick puts its count on the
// spot it is for (the popup's counter, the stop of the digit's key), else
// the selected one. Each is the chips of the member at the layout, or
// nobody's.
std::optional<Landing> TableMonkey::landingOf(game::Step step, const Counters& layout) const
{
    using game::Step;
    const int seat = game::Table::isMember(member_) ? member_ : -1;
    const std::optional<int> selected = selectedSpot();
    auto onto = [&](int spot, std::int64_t after) { return Landing{seat, spot, countOf(layout[spot]), after}; };
    switch (step) {
    case Step::AddChip:
        if (aim_.spot)
            return onto(*aim_.spot, std::int64_t{countOf(layout[*aim_.spot])} + 1);
        break;
    case Step::SelectSpot:
        if (aim_.spot && account_.chosen >= 0)
            return onto(*aim_.spot, account_.chosen);
        break;
    case Step::PickCount:
        if (const std::optional<int> spot = aim_.spot ? aim_.spot : selected; spot && aim_.count)
            return onto(*spot, *aim_.count);
        break;
    case Step::Put:
        if (selected && account_.chosen >= 0)
            return onto(*selected, account_.chosen);
        break;
    default:
        break;
    }
    return std::nullopt;
}

Weighing TableMonkey::weighing(std::vector<Landing> landings, const Counters& layout) const
{
    Weighing w;
    w.house = account_.house;
    w.wheel = layoutWheel();
    // Only the members chips land for are weighed against their bankroll.
    for (int k = 0; k < rules::kMembers; ++k) {
        if (std::none_of(landings.begin(), landings.end(), [k](const Landing& l) { return l.seat == k; }))
            continue;
        w.bankrolls[k] = ui_.REditM[k]->text();
        for (int spot = 0; spot < rules::kSpotCount; ++spot) {
            std::int64_t n = chipsOn(k, spot, layout);
            for (const Landing& l : landings)
                if (l.seat == k && l.spot == spot)
                    n = l.after;
            w.chipsAfter[k] += n;
        }
    }
    w.landings = std::move(landings);
    return w;
}

rules::Wheel TableMonkey::layoutWheel() const
{
    return ui_.Image1->isHidden() ? rules::Wheel::European : rules::Wheel::American;
}

// Every step the game ran, whatever event started it, against the rules.
void TableMonkey::judgeStep(game::Step step, bool turnedAway, game::Reason why)
{
    ++stats_.stepsJudged;
    if (turnedAway)
        ++stats_.stepsTurnedAway;
    const Play play = playOf(step);
    const Answer rule = judge(play, seen(lastCounters_, step));
    // Chips whose spot the monkey did not aim at cannot be weighed: every
    // input that reaches the layout names its spot. A call from the
    // racetrack names its spots once its chips are down (racetrackCalled).
    const bool unaimed = (step == game::Step::AddChip && !aim_.spot)
                         || (step == game::Step::SelectSpot && !aim_.spot && account_.chosen >= 0)
                         || (step == game::Step::PickCount && !aim_.count);
    if (unaimed && rule.taken && ui_.Act_CasinoFlow->isChecked()) {
        if (step == game::Step::AddChip) {
            unaimed_.push_back({step, turnedAway, why, lastCounters_});
            return;
        }
        m_.fail(QStringLiteral("oracle: the table %1 %2 where the monkey aimed at no spot or count to weigh it by")
                    .arg(turnedAway ? QStringLiteral("turned away") : QStringLiteral("took"), stepName(step)));
        return;
    }
    holdTo(step, rule, turnedAway, why);
}

// The table's answer to a step against the rules'.
void TableMonkey::holdTo(game::Step step, const Answer& rule, bool turnedAway, game::Reason why)
{
    const Play play = playOf(step);
    if (rule.taken != turnedAway) {
        if (turnedAway && rule.reason && *rule.reason != why)
            m_.fail(QStringLiteral("oracle: the table turned away %1 (%2) for %3, where the rules turn it away for %4: %5%6")
                        .arg(stepName(step), playName(play), reasonName(why), reasonName(*rule.reason), rule.why,
                             attempt_ ? QStringLiteral(" (the event set out to do: %1)").arg(attempt_->what) : QString()));
        else if (turnedAway && rule.reason)
            ++stats_.turnedAwayFor[why];
        return;
    }
    m_.fail(QStringLiteral("oracle: the table %1 %2 (%3)%4, where the rules %5: %6%7")
                .arg(turnedAway ? QStringLiteral("turned away") : QStringLiteral("took"), stepName(step), playName(play),
                     turnedAway ? QStringLiteral(" for ") + reasonName(why) : QString(),
                     rule.taken ? QStringLiteral("take it") : QStringLiteral("turn it away"), rule.why,
                     attempt_ ? QStringLiteral(" (the event set out to do: %1)").arg(attempt_->what) : QString()));
}

// A racetrack call lays its chips as clicks on its spots would, one
// AddChip each, in the order it names them: each is weighed on the layout
// the one before it left.
void TableMonkey::racetrackCalled(const QList<int>& spots)
{
    // Steps the general rules decided (the flow off, the wheel turning) are
    // judged already.
    const std::vector<Deferred> steps = std::exchange(unaimed_, {});
    if (steps.empty())
        return;
    if (steps.size() != static_cast<std::size_t>(spots.size())) {
        m_.fail(QStringLiteral("racetrack: a call of %1 chips ran %2 chip steps").arg(spots.size()).arg(steps.size()));
        return;
    }
    const Aim aim = aim_;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        aim_ = {spots[static_cast<qsizetype>(i)], std::nullopt};
        holdTo(steps[i].step, judge(playOf(steps[i].step), seen(steps[i].layout, steps[i].step)), steps[i].away, steps[i].why);
    }
    aim_ = aim;
}

// What a step the table took leaves in the monkey's account: the count
// picked, the chips each member was seen to place in the flow.
void TableMonkey::accountStep(game::Step step)
{
    using game::Step;
    // A pick is the count the next release puts, whether or not a spot was
    // selected to put it on.
    if (step == Step::PickCount) {
        if (aim_.count)
            account_.chosen = *aim_.count;
        else if (const std::optional<int> spot = selectedSpot())
            account_.chosen = countOf({ui_.counters[*spot]->text(), true});
    }
    if (!ui_.Act_CasinoFlow->isChecked())
        return;
    // What 同じベット put back is accounted for where it ran (stepSeen):
    // whom it puts back for is read from the layout before it.
    if (step == Step::Rebet)
        return;
    if (!game::Table::isMember(member_))
        return;
    auto& placed = account_.placed[static_cast<std::size_t>(member_)];
    switch (step) {
    case Step::AddChip:
    case Step::SelectSpot:
    case Step::PickCount:
    case Step::Put:
    case Step::Double: {
        const Counters now = counters();
        for (int spot = 0; spot < rules::kSpotCount; ++spot) {
            const std::int64_t more = std::int64_t{countOf(now[spot])} - countOf(lastCounters_[spot]);
            if (more <= 0)
                continue;
            if (!placed.empty() && placed.back().spot == spot)
                placed.back().count += more;
            else
                placed.push_back({spot, more});
        }
        break;
    }
    case Step::Undo:
        while (!placed.empty()) {
            Placed& last = placed.back();
            if (countOf(lastCounters_[last.spot]) <= 0) {
                placed.pop_back();
                continue;
            }
            if (--last.count == 0)
                placed.pop_back();
            break;
        }
        break;
    case Step::ClearBets:
        placed.clear();
        break;
    default:
        break;
    }
}

void TableMonkey::expect(Attempt attempt)
{
    attempt_ = std::move(attempt);
    stepsSince_.clear();
    beepsAt_ = ui::beeps();
    questionsAt_ = dialogs_ ? dialogs_->questions : 0;
    lookAt_ = gameLook();
}

TableMonkey::Attempt TableMonkey::attemptAt(Play play, QString what, Sound sound, std::vector<game::Step> steps) const
{
    Attempt a;
    a.play = play;
    a.what = std::move(what);
    // Chips are weighed where they land step by step (judgeStep); what
    // 同じベット puts back is weighed before it.
    a.predicted = judge(play, seen(counters(), play == Play::Rebet ? std::optional(game::Step::Rebet) : std::nullopt));
    a.sound = sound;
    a.steps = std::move(steps);
    return a;
}

void TableMonkey::expect(Play play, QString what, Sound sound, std::vector<game::Step> steps,
                         std::function<QString()> effect, bool byAction)
{
    Attempt a = attemptAt(play, std::move(what), sound, std::move(steps));
    a.byAction = byAction;
    a.effect = std::move(effect);
    expect(std::move(a));
}

// The table's answer to what the event set out to do, against the rules'.
QStringList TableMonkey::verifyAttempt()
{
    if (!attempt_)
        return {};
    const Attempt a = std::move(*attempt_);
    attempt_.reset();
    bool ran = false;
    std::optional<Ran> refused;
    // Chips turned away where they land, step by step.
    bool placementAway = false;
    for (const Ran& r : stepsSince_) {
        if (std::find(a.steps.begin(), a.steps.end(), r.step) == a.steps.end())
            continue;
        if (r.away && a.weighedByStep && weighsLanding(r.why))
            placementAway = true;
        else if (r.away)
            refused = r;
        else
            ran = true;
    }
    const long beeps = ui::beeps() - beepsAt_;
    const bool asked = dialogs_ && dialogs_->questions > questionsAt_;
    const bool declined = asked && !dialogs_->lastAnswer;
    const bool opened = a.opened && a.opened();
    const QString why = a.predicted.why;
    auto& tally = stats_.byPlay[playName(a.play)];
    ++(a.predicted.taken ? tally.first : tally.second);
    if (a.predicted.taken) {
        ++stats_.attemptsTaken;
        QString how;
        if (refused)
            how = QStringLiteral("it refused %1 for %2").arg(stepName(refused->step), reasonName(refused->why));
        else if (a.opened && !opened)
            how = QStringLiteral("nothing opened");
        else if (a.needsStep && !ran && !placementAway && !declined)
            how = beeps ? QStringLiteral("it beeped and ran nothing") : QStringLiteral("it ran nothing");
        else if (beeps && !placementAway)
            how = QStringLiteral("it beeped");
        else if (placementAway && !beeps)
            how = QStringLiteral("it turned away chips where they land without a sound");
        if (!how.isEmpty())
            return {QStringLiteral("%1 is for the table to take (%2), but it turned it away: %3").arg(a.what, why, how)};
        if (a.effect && !declined)
            if (const QString wrong = a.effect(); !wrong.isEmpty())
                return {QStringLiteral("%1 was taken, but %2").arg(a.what, wrong)};
        return {};
    }
    ++stats_.attemptsTurnedAway;
    QString how;
    if (ran)
        how = QStringLiteral("%1 ran").arg(stepName(a.steps.front()));
    else if (opened)
        how = QStringLiteral("it opened");
    else if (asked)
        how = QStringLiteral("it asked a question");
    else if (const GameLook now = gameLook(); now != lookAt_) {
        how = lookChange(lookAt_, now);
        QStringList ranSteps;
        for (const Ran& r : stepsSince_)
            ranSteps << stepName(r.step) + (r.away ? QStringLiteral(" (refused)") : QString());
        if (!ranSteps.isEmpty())
            how += QStringLiteral(" by ") + ranSteps.join(QStringLiteral(", "));
    }
    if (!how.isEmpty())
        return {QStringLiteral("%1 is for the table to turn away (%2), but it took it: %3").arg(a.what, why, how)};
    if (a.sound == Sound::Heard && beeps == 0)
        return {QStringLiteral("%1 was turned away (%2) without a sound").arg(a.what, why)};
    if (refused && a.predicted.reason && refused->why != *a.predicted.reason)
        return {QStringLiteral("%1 was turned away for %2, where the rules turn it away for %3 (%4)")
                    .arg(a.what, reasonName(refused->why), reasonName(*a.predicted.reason), why)};
    if (a.predicted.reason)
        ++stats_.attemptsTurnedAwayFor[*a.predicted.reason];
    return {};
}

// The count a counter shows after the attempt's steps that ran, each on
// what the one before left: AddChip one more, SelectSpot the count put
// (none picked yet: as it was), PickCount its count.
std::int64_t TableMonkey::countAfterSteps(std::int64_t before, std::optional<int> put) const
{
    std::int64_t n = before;
    for (const Ran& r : stepsSince_) {
        if (r.away)
            continue;
        if (r.step == game::Step::AddChip)
            ++n;
        else if ((r.step == game::Step::SelectSpot || r.step == game::Step::PickCount) && put)
            n = *put;
    }
    return n;
}

std::optional<int> TableMonkey::spotOf(const QWidget* w, bool* counter) const
{
    for (const QWidget* o = w; o && o != ui_.PLBase; o = o->parentWidget())
        if (const auto found = spots_.find(o); found != spots_.end()) {
            if (counter)
                *counter = found->second.second;
            return found->second.first;
        }
    return std::nullopt;
}

// The spot the layout's hidden box names as selected.
std::optional<int> TableMonkey::selectedSpot() const
{
    if (const rules::Spot* s = rules::spotByCode(ui_.Edit1->text().toStdString()))
        return s->index;
    return std::nullopt;
}

// The control of a spot that keyboard play stops on: its oval, or else its
// innermost panel.
QWidget* TableMonkey::stopOf(int spot) const
{
    QWidget* stop = nullptr;
    for (const QString& name : table::spotNames(spot).controls) {
        auto* w = ui_.PLBase->findChild<QWidget*>(name);
        if (qobject_cast<TComOvalButton*>(w))
            return w;
        if (w)
            stop = w;
    }
    return stop;
}

// A chip by a click on a control of the spot, or by Space on it: one more
// on the spot, unless a release over its counter put the count picked. The
// second press of a double click lands on the counter the first one showed.
void TableMonkey::expectChip(int spot, const QString& how, Sound sound)
{
    aim_ = {spot, std::nullopt};
    const std::int32_t before = countOf(counters()[spot]);
    const int chosen = account_.chosen;
    Attempt a = attemptAt(Play::Chips, QStringLiteral("a chip on %1 %2").arg(codeOf(spot), how), sound,
                          {game::Step::AddChip, game::Step::SelectSpot});
    a.weighedByStep = true;
    // A click and, over the counter or by a double click's second press on
    // the counter the first one showed, its release.
    a.effect = [this, spot, chosen, before] {
        const std::pair<QString, bool> now{ui_.counters[spot]->text(), ui_.counters[spot]->isVisible()};
        const std::int64_t want = countAfterSteps(before, chosen >= 0 ? std::optional(chosen) : std::nullopt);
        if ((now.second || want == before) && countOf(now) == want)
            return QString();
        return QStringLiteral("its counter shows %1%2, not %3")
            .arg(now.first, now.second ? QString() : QStringLiteral(" hidden"))
            .arg(want);
    };
    expect(std::move(a));
}

// The count popup at a spot's counter: the release over it puts the count
// last picked, and the popup opens. Its chips are weighed where they land:
// turned away, the popup opens all the same, for a count that fits.
void TableMonkey::expectPopup(int spot, const QString& how)
{
    aim_ = {spot, std::nullopt};
    const std::int32_t before = countOf(counters()[spot]);
    const int chosen = account_.chosen;
    Attempt a = attemptAt(Play::Chips, QStringLiteral("the count popup on %1 %2").arg(codeOf(spot), how), Sound::Heard,
                          {game::Step::SelectSpot});
    a.weighedByStep = true;
    a.opened = [this] { return QApplication::activePopupWidget() == ui_.PopupMenu1; };
    a.effect = [this, spot, chosen, before] {
        const std::int64_t want = countAfterSteps(before, chosen >= 0 ? std::optional(chosen) : std::nullopt);
        const QString now = ui_.counters[spot]->text();
        return countOf({now, true}) == want ? QString() : QStringLiteral("its counter shows %1, not %2").arg(now).arg(want);
    };
    if (!ui_.counters[spot]->isVisible())
        a.predicted = {false, QStringLiteral("the popup opens only on a counter that shows"), std::nullopt};
    expect(std::move(a));
}

// A count picked for a spot, from the popup (for the spot whose counter it
// opened at) or by a digit on the spot.
void TableMonkey::expectPick(std::optional<int> spot, int count, const QString& how)
{
    aim_ = {spot, count};
    Attempt a = attemptAt(Play::Chips,
                          QStringLiteral("%1 picked for %2 %3").arg(count).arg(spot ? codeOf(*spot) : QStringLiteral("no spot"), how),
                          Sound::Heard, {game::Step::PickCount});
    a.weighedByStep = true;
    if (spot)
        a.effect = [this, spot = *spot, count, before = countOf(counters()[*spot])] {
            const std::int64_t want = countAfterSteps(before, count);
            const QString now = ui_.counters[spot]->text();
            return countOf({now, true}) == want ? QString() : QStringLiteral("its counter shows %1, not %2").arg(now).arg(want);
        };
    expect(std::move(a));
}

// 同じベット, 1枚戻す or ベットを消す, by its key or from the Game menu.
void TableMonkey::expectBetAction(QAction* action, bool byKey)
{
    using game::Step;
    const bool flowOn = ui_.Act_CasinoFlow->isChecked();
    // The keys are heard to be refused in the flow; a menu item that
    // cannot be picked shows so.
    const Sound sound = byKey && flowOn ? Sound::Heard : Sound::Silent;
    const QString how = byKey ? QStringLiteral("by its key") : QStringLiteral("from the menu");
    if (action == ui_.Act_Rebet) {
        expect(Play::Rebet, QStringLiteral("rebet %1").arg(how), sound, {Step::Rebet}, nullptr, true);
    } else if (action == ui_.Act_Double) {
        expect(Play::Double, QStringLiteral("double %1").arg(how), sound, {Step::Double}, nullptr, true);
    } else if (action == ui_.Act_ClearBets) {
        expect(Play::ClearBets, QStringLiteral("clear bets %1").arg(how), sound, {Step::ClearBets}, nullptr, true);
    } else {
        const Counters before = counters();
        const std::optional<int> back = takeBackSpot(before);
        expect(Play::Undo, QStringLiteral("undo %1").arg(how), sound, {Step::Undo}, [this, back, before] {
            if (!back)
                return QString();
            const QString now = ui_.counters[*back]->text();
            return countOf({now, true}) == countOf(before[*back]) - 1
                       ? QString()
                       : QStringLiteral("%1 went from %2 to %3").arg(codeOf(*back), before[*back].first, now);
        }, true);
    }
}

// ベット確定, スタート or 掛金精算, by a click or its function key.
void TableMonkey::expectGameButton(QAbstractButton* button, bool byKey)
{
    using game::Step;
    // A function key is heard to be refused; the button shows so.
    const Sound sound = byKey ? Sound::Heard : Sound::Silent;
    const QString how = byKey ? QStringLiteral("by its key") : QStringLiteral("by a click");
    if (button == ui_.btnStart)
        expect(Play::Start, QStringLiteral("Start %1").arg(how), sound, {Step::Start}, [this] {
            return ui_.Timer2->isActive() ? QString() : QStringLiteral("the wheel does not turn");
        }, true);
    else if (button == ui_.btnPay)
        expect(Play::Settle, QStringLiteral("settle %1").arg(how), sound, {Step::Settle}, nullptr, true);
    else
        expect(Play::Confirm, QStringLiteral("confirm %1").arg(how), sound, {Step::Confirm}, nullptr, true);
}

// A selector's list, opened to pick from: the wheel kind, the member, the
// member count.
void TableMonkey::expectListOpens(QComboBox* box)
{
    const Play play = box == ui_.ComboBox1 ? Play::SwitchWheel : box == ui_.CmbMember ? Play::ChangeMember : Play::Registration;
    Attempt a = attemptAt(play, QStringLiteral("the list of %1").arg(box->objectName()), Sound::Silent, {});
    a.needsStep = false;
    a.opened = [box] { return Monkey::comboOf(QApplication::activePopupWidget()) == box; };
    expect(std::move(a));
}

// An item of the Game menu that starts a step of the game.
void TableMonkey::expectMenuItem(QAction* a)
{
    using game::Step;
    if (a == ui_.Act_Rebet || a == ui_.Act_Undo || a == ui_.Act_ClearBets || a == ui_.Act_Double) {
        expectBetAction(a, false);
    } else if (a == ui_.Act_CasinoFlow) {
        const bool was = a->isChecked();
        expect(Play::FlowSwitch, QStringLiteral("the casino flow turned %1").arg(was ? "off" : "on"), Sound::Silent,
               {Step::CasinoFlow},
               [a, was] { return a->isChecked() != was ? QString() : QStringLiteral("its check mark stayed"); });
    } else if (a->objectName() == QLatin1String("N3")) {
        // In the flow a game whose bankrolls moved asks first.
        expect(Play::NewGame, QStringLiteral("New Game from the menu"), Sound::Silent, {Step::NewGame}, nullptr, true);
    } else if (a->objectName() == QLatin1String("N4") && !shown(ui_.PL_Member)) {
        Attempt at = attemptAt(Play::Registration, QStringLiteral("the registration panel from the menu"), Sound::Silent, {});
        at.needsStep = false;
        at.byAction = true;
        at.opened = [this] { return shown(ui_.PL_Member); };
        expect(std::move(at));
    }
}

// A number typed over the whole of the display (member -1) or a bankroll
// box.
void TableMonkey::expectTyping(int member, const QString& text)
{
    using game::Step;
    const bool display = member < 0;
    TREdit* box = display ? ui_.REdit1 : ui_.REditM[static_cast<std::size_t>(member)];
    // The display is heard to refuse typing; a bankroll box shows it cannot
    // be typed into.
    Attempt a = display ? attemptAt(Play::TypeDisplay, QStringLiteral("typing %1 into the display").arg(text), Sound::Heard,
                                    {Step::TypeShown})
                        : attemptAt(Play::TypeBankroll, QStringLiteral("typing %1 into bankroll %2").arg(text).arg(member + 1),
                                    Sound::Silent, {Step::TypeBankroll});
    // Typing what the box shows already runs no step.
    a.needsStep = false;
    a.effect = [box, text] { return box->text() == text ? QString() : QStringLiteral("the box shows %1").arg(quoted(box->text())); };
    expect(std::move(a));
}

// btnMember opens the registration panel with a load, asking first
// whether to load.
void TableMonkey::expectLoad()
{
    const long asked = dialogs_ ? dialogs_->questions : 0;
    Attempt a = attemptAt(Play::Registration, QStringLiteral("loading the members by btnMember"), Sound::Silent,
                          {game::Step::LoadNames});
    a.needsStep = false;
    a.byAction = true;
    a.effect = [this, asked] {
        return !dialogs_ || dialogs_->questions > asked ? QString() : QStringLiteral("nothing was asked");
    };
    expect(std::move(a));
}

// Finishing registration writes the files, closes the panel and applies
// the count; a file that cannot be written says so.
void TableMonkey::expectFinish()
{
    const long said = dialogs_ ? dialogs_->messages : 0;
    // A second press of a double click may land on btnMember, which the
    // closed panel uncovers, and open it again.
    const long asked = dialogs_ ? dialogs_->questions : 0;
    Attempt a = attemptAt(Play::Registration, QStringLiteral("finishing registration"), Sound::Silent,
                          {game::Step::ApplyMemberCount});
    a.needsStep = false;
    a.effect = [this, said, asked] {
        return !shown(ui_.PL_Member) || (dialogs_ && (dialogs_->messages > said || dialogs_->questions > asked))
                   ? QString()
                   : QStringLiteral("the panel stayed open and nothing was said");
    };
    expect(std::move(a));
}

// A row picked from a selector's list.
void TableMonkey::expectRow(QComboBox* box, int row)
{
    using game::Step;
    const QString what = QStringLiteral("row %1 of %2").arg(row).arg(box->objectName());
    if (box == ui_.ComboBox1)
        expect(Play::SwitchWheel, what, Sound::Silent, {Step::SwitchWheel}, [this, row] {
            return ui_.Image1->isVisible() == (row == 0) ? QString() : QStringLiteral("the layout shows the other wheel kind");
        });
    else if (box == ui_.CmbMember)
        expect(Play::ChangeMember, what, Sound::Silent, {Step::ChangeMember}, [this, row] {
            return game().currentMember() == row ? QString()
                                                 : QStringLiteral("the current member is %1").arg(game().currentMember());
        });
    else if (box == ui_.CmbNin)
        expect(Play::Registration, what, Sound::Silent, {Step::ApplyMemberCount}, [this, row] {
            return shownMembers() == row + 1 ? QString() : QStringLiteral("%1 bankroll boxes show").arg(shownMembers());
        });
}

} // namespace monkey

#include "TableMonkey.moc"
