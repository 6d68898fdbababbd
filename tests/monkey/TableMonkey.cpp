#include "monkey/TableMonkey.h"

#include <QAbstractItemView>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QUrl>

#include <algorithm>
#include <chrono>

#include "app/About.h"
#include "app/Main.h"
#include "controls/REdit.h"
#include "controls/TLabel.h"
#include "members/MemberFiles.h"
#include "monkey/Monkey.h"
#include "rules/Decimal.h"
#include "rules/Settlement.h"
#include "game/Speeds.h"
#include "game/Table.h"
#include "support/GameAccess.h"
#include "table/SpotNames.h"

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
    } else {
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

QComboBox* comboOf(QWidget* popup)
{
    // The list of a selector opens in a frame of its own whose parent is
    // the selector.
    for (QObject* o = popup; o; o = o->parent())
        if (auto* c = qobject_cast<QComboBox*>(o))
            return c;
    return nullptr;
}

// Whether a popup belongs to a control: made by it, or by one of its parts.
bool ownedBy(const QObject* popup, const QObject* control)
{
    for (const QObject* o = popup; o; o = o->parent())
        if (o == control)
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
    return rng_.percent(60);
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
        eventStart_ = beforePay_ = snapshot();
        displayBefore_ = ui_.REdit1->text();
        paid_ = newGame_ = resumed_ = outsideWrite_ = false;
        gameAtStart_ = game_access::game(f_).snapshot();
        savedNames_.clear();
        savedCounts_.clear();
        typedNow_ = {};
        wasSpinning_ = ui_.Timer2->isActive();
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
    newGame_ = true;
    ++stats_.newGames;
    rows_ = {};
    lastRows_ = {};
    forgetFlow();
    for (int k = 0; k < rules::kMembers; ++k)
        if (ui_.REditM[k]->text() != QLatin1String("1000"))
            m_.fail(QStringLiteral("bankrolls: after New Game bankroll %1 is %2").arg(k + 1).arg(quoted(ui_.REditM[k]->text())));
    beforePay_ = snapshot();
}

// A game brought back holds the money the journal kept for it: every
// bankroll, every booked row and stake, every chip on the layout. The game
// it replaced is the one the next resume brings back.
void TableMonkey::resumeSeen()
{
    const game::State now = game_access::game(f_).snapshot();
    if (now == gameAtStart_ && !earlier_)
        return;
    resumed_ = true;
    ++stats_.resumes;
    if (!earlier_) {
        m_.fail(QStringLiteral("resume: a game came back where the journal held none"));
    } else {
        const game::State& want = *earlier_;
        for (int k = 0; k < rules::kMembers; ++k)
            if (now.bankrolls[k] != want.bankrolls[k])
                m_.fail(QStringLiteral("resume: bankroll %1 came back as %2, not %3")
                            .arg(k + 1)
                            .arg(quoted(now.bankrolls[k]), quoted(want.bankrolls[k])));
        if (now.book != want.book)
            m_.fail(QStringLiteral("resume: the bet book came back other than it was kept"));
        if (now.chips != want.chips)
            m_.fail(QStringLiteral("resume: the chips on the layout came back other than they were kept"));
        if (const QStringList other = game::differences(now, want); !other.isEmpty())
            m_.fail(QStringLiteral("resume: %1 came back other than kept").arg(other.join(QStringLiteral(", "))));
    }
    earlier_ = gameAtStart_;
    // The monkey's own account goes on from the game brought back.
    for (int k = 0; k < rules::kMembers; ++k) {
        rows_[k] = now.book.row(k);
        typed_[k] = now.bankrolls[k];
    }
    beforePay_ = snapshot();
    displayBefore_ = ui_.REdit1->text();
    resyncFlow();
}

// The casino flow's account, taken afresh from the game brought back: each
// member's chips left on the layout, the rows a rebet puts back, the pocket
// that halves stakes, and a spin under way with the stakes it booked.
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
        lastRows_[k] = g.lastRow(k);
        stakesAtStart_[k] = g.book().stake(k);
    }
    lastDrawn_ = g.drawn();
    spinOpen_ = g.casinoFlow() && g.round() != game::Round::Betting;
    lastRound_ = g.round();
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
        Monkey::click(w, at, button);
        return QStringLiteral("%1 button %2 at %3,%4").arg(w->objectName()).arg(int(button)).arg(at.x()).arg(at.y());
    });
    add("double click", 4, nullptr, [this, &r] {
        const auto all = visibleControls(f_);
        QWidget* w = r.pick(all);
        const QPoint at = m_.somewhere(w);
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
        if (r.percent(10))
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
        Monkey::click(c, m_.somewhere(c), Qt::RightButton);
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
                // The flow is turned on and off by kinds of its own.
                if (a->isVisible() && !a->isSeparator() && a->objectName() != QLatin1String("N7")
                    && a != ui_.Act_Randomize && a != ui_.Act_CasinoFlow)
                    items.push_back(a);
            if (items.empty()) {
                QTest::keyClick(p, Qt::Key_Escape);
                return QStringLiteral("escape");
            }
            QAction* a = r.pick(items);
            // An edit box's own menu (paste, undo, delete) types into it.
            for (int k = 0; k < rules::kMembers; ++k)
                typedNow_[k] = typedNow_[k] || ownedBy(menu, ui_.REditM[k]);
            // Such a menu deletes itself once an item is picked.
            const QString what = QStringLiteral("%1 %2").arg(menu->objectName(), a->objectName());
            Monkey::click(menu, menu->actionGeometry(a).center());
            return what;
        }
        if (QComboBox* box = comboOf(p)) {
            QAbstractItemView* view = box->view();
            if (box->count() == 0) {
                QTest::keyClick(p, Qt::Key_Escape);
                return QStringLiteral("escape from an empty list");
            }
            const QModelIndex index = box->model()->index(r.below(box->count()), 0);
            view->scrollTo(index);
            Monkey::click(view->viewport(), view->visualRect(index).center());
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
        const bool bankroll = std::find(ui_.REditM.begin(), ui_.REditM.end(), target) != ui_.REditM.end();
        if (bankroll && r.percent(70)) {
            // Mostly a new amount, so settlements have sound bankrolls to
            // work on.
            strokes.push_back({Qt::Key_A, Qt::ControlModifier, {}});
            strokes.push_back({Qt::Key_unknown, Qt::NoModifier, QString::number(r.below(20001) - 10000)});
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
        for (int n = 1 + r.below(4); n > 0 && !QApplication::activePopupWidget(); --n) {
            const auto& [key, mods] = r.percent(4) ? r.pick(buttonKeys) : r.pick(keys);
            // Mostly the table; now and then another of its windows.
            const auto windows = shownWindows(f_);
            QWidget* window = r.percent(80) ? &f_ : r.pick(windows);
            QApplication::setActiveWindow(window);
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
            for (int k = 0; k < rules::kMembers; ++k)
                typedNow_[k] = typedNow_[k] || target == ui_.REditM[k];
            // What an earlier key of this event typed is what a settlement
            // by this key starts from.
            beforePay_ = snapshot();
            displayBefore_ = ui_.REdit1->text();
            QTest::keyClick(target, key, mods);
            // A game button's key presses it for a moment: the click comes
            // when it is let go, still within this event.
            for (QPushButton* b : {ui_.Button3, ui_.btnStart, ui_.btnPay})
                for (int wait = 0; b->isDown() && wait < 100; ++wait)
                    QTest::qWait(5);
            what += QStringLiteral("%1>%2 ").arg(target->objectName(), QKeySequence(key | mods).toString());
        }
        return what;
    });

    // Picks from a selector's list, and the mouse wheel over one.
    add("pick", 8, nullptr, [this, &r] {
        std::vector<QComboBox*> boxes;
        for (QComboBox* b : {ui_.ComboBox1, ui_.CmbMember, ui_.CmbNin, ui_.CmbName})
            if (shown(b))
                boxes.push_back(b);
        QComboBox* box = r.pick(boxes);
        // The arrow at the right end opens the list; the answer follows.
        Monkey::click(box, {box->width() - 6, box->height() / 2});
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
    add("start", 5, [this] { return shown(ui_.btnStart); }, [this, button] { return button(ui_.btnStart); });
    add("confirm", 6, [this] { return shown(ui_.Button3); }, [this, button] { return button(ui_.Button3); });
    add("settle", 5, [this] { return shown(ui_.btnPay); }, [this, button] { return button(ui_.btnPay); });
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
    auto menuItem = [this](const char* menuName, const char* item) {
        QMenuBar* bar = f_.menuBar();
        auto* menu = bar->findChild<QMenu*>(QLatin1String(menuName));
        Monkey::click(bar, bar->actionGeometry(menu->menuAction()).center());
        QAction* a = menu->findChild<QAction*>(QLatin1String(item));
        if (QApplication::activePopupWidget() == menu)
            Monkey::click(menu, menu->actionGeometry(a).center());
        // An item that waits (the casino flow's spin) leaves the menu open.
        if (QApplication::activePopupWidget() == menu)
            QTest::keyClick(menu, Qt::Key_Escape);
        return QString::fromLatin1(item);
    };
    add("new game", 1, nullptr, [menuItem] { return menuItem("N1", "N3"); });
    // 前回の続きから, from the menu as a player picks it.
    add("resume", 1, [this] { return ui_.Act_Resume->isEnabled(); }, [this] {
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
        QApplication::setActiveWindow(&f_);
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &f_;
        for (int k = 0; k < rules::kMembers; ++k)
            typedNow_[k] = typedNow_[k] || target == ui_.REditM[k];
        beforePay_ = snapshot();
        QTest::keyClick(target, key, mods);
        return QStringLiteral("%1>%2").arg(target->objectName(), QKeySequence(key | mods).toString());
    });
    // A casino run turns the flow off now and then, and soon on again, from
    // its item in the Game menu.
    auto flowItem = [this] {
        QMenuBar* bar = f_.menuBar();
        auto* menu = bar->findChild<QMenu*>(QStringLiteral("N1"));
        Monkey::click(bar, bar->actionGeometry(menu->menuAction()).center());
        if (QApplication::activePopupWidget() == menu)
            Monkey::click(menu, menu->actionGeometry(ui_.Act_CasinoFlow).center());
        return game().casinoFlow() ? QStringLiteral("on") : QStringLiteral("off");
    };
    add("flow off", 1, [this] { return casinoRun_ && game().casinoFlow(); }, flowItem);
    add("flow on", 10, [this] { return casinoRun_ && !game().casinoFlow(); }, flowItem);
    // The flow spins only on a wheel kind the selector names: a casino run's
    // player sees typed text there and picks a kind again, mostly.
    add("wheel kind", 10,
        [this] { return casinoRun_ && game().casinoFlow() && !game().wheel() && shown(ui_.ComboBox1); },
        [this] {
            Monkey::click(ui_.ComboBox1, {ui_.ComboBox1->width() - 6, ui_.ComboBox1->height() / 2});
            return ui_.ComboBox1->currentText();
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
            Monkey::click(ui_.btnMember, m_.somewhere(ui_.btnMember));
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
        case 4: return button(ui_.Button1);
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

// Steps a casino spin runs by itself, and steps that only show: the spin
// lock lets these through.
bool runsInSpin(game::Step step)
{
    using game::Step;
    switch (step) {
    case Step::Tick:
    case Step::Hit:
    case Step::Restore:
    case Step::FirstShow:
    case Step::Colour:
    case Step::View:
    case Step::Activate:
    case Step::CasinoFlow:
        return true;
    default:
        return false;
    }
}

QString stepName(game::Step step)
{
    // In the order of game::Step.
    static const char* const names[] = {
        "AddChip",   "SelectSpot", "PickCount",    "Put",         "Confirm",          "ClearBook",
        "ResetChips", "Settle",    "Start",        "Tick",        "Hit",              "Restore",
        "TypeShown", "TypeBankroll", "SwitchWheel", "FirstShow",  "ChangeMember",     "Colour",
        "View",      "Activate",   "ApplyMemberCount", "NewGame", "LoadNames",        "SeedFromClock",
        "CasinoFlow", "Rebet",     "Undo",         "ClearBets",   "CountLoaded"};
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
    lastRound_ = game().round();
    connect(&game(), &game::Table::refused, this, [this](game::Step step) { refused_ = step; });
    connect(&game(), &game::Table::stepFinished, this, [this](game::Step step) { stepSeen(step); });
    connect(&game(), &game::Table::spinEnded, this, [this](const QString& pocket) {
        if (game().round() == game::Round::Unsettled)
            lastDrawn_ = pocket;
    });
    // Worked out again once the step that settled is over, whatever else
    // ran in it.
    connect(&game(), &game::Table::settled, this, [this](const QString& result) {
        if (game().casinoFlow())
            settledOn_ = result;
    });
    connect(&game(), &game::Table::casinoFlowChanged, this, [this] {
        ++stats_.flowToggles;
        forgetFlow();
    });
}

void TableMonkey::forgetFlow()
{
    held_ = {};
    spinOpen_ = false;
}

void TableMonkey::stepSeen(game::Step step)
{
    using game::Step;
    const bool turnedAway = refused_ == step;
    refused_.reset();
    if (settledOn_) {
        flowSettlementSeen(*settledOn_);
        settledOn_.reset();
    }
    const GameLook now = gameLook();
    if (turnedAway) {
        ++stats_.refusals;
        if (now != lastLook_)
            m_.fail(QStringLiteral("refusal: the table turned away %1 and changed all the same").arg(stepName(step)));
    } else if (lastRound_ == game::Round::Spinning && !runsInSpin(step)) {
        m_.fail(QStringLiteral("spin lock: %1 was taken while a casino spin turned").arg(stepName(step)));
    }
    if (!turnedAway && game().casinoFlow()) {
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
            int changed = 0;
            for (int spot = 0; spot < rules::kSpotCount; ++spot) {
                if (seen[spot] == lastCounters_[spot])
                    continue;
                ++changed;
                const std::int32_t left = countOf(seen[spot]);
                if (left != countOf(lastCounters_[spot]) - 1 || seen[spot].second != (left != 0))
                    m_.fail(QStringLiteral("undo: %1 went from %2 to %3")
                                .arg(QString::fromStdString(rules::spot(spot).code), lastCounters_[spot].first,
                                     seen[spot].first));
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
            for (int k = 0; k < game().memberCount(); ++k) {
                if (emptyRow(lastRows_[k]))
                    continue;
                Counters row;
                for (int spot = 0; spot < rules::kSpotCount; ++spot)
                    row[spot] = {QString::number(lastRows_[k][spot]), lastRows_[k][spot] != 0};
                if (k != member_)
                    held_[k] = row;
                else if (seen != row)
                    m_.fail(QStringLiteral("rebet: member %1's chips are not the last settled row").arg(k + 1));
            }
            break;
        default:
            break;
        }
    }
    member_ = game().currentMember();
    lastLook_ = now;
    lastCounters_ = counters();
    lastRound_ = game().round();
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
}

// A casino Start books what every shown member has on the layout.
void TableMonkey::flowStartSeen()
{
    ++stats_.flowSpins;
    for (int k = 0; k < game().memberCount(); ++k) {
        const Counters& chips = k == member_ ? lastCounters_ : held_[k];
        for (int spot = 0; spot < rules::kSpotCount; ++spot)
            rows_[k][spot] = chips[spot].first.isEmpty() ? 0 : countOf(chips[spot]);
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
    spinOpen_ = true;
}

// Once per casino spin, for the shown members, on the rows its Start booked.
void TableMonkey::flowSettlementSeen(const QString& result)
{
    paid_ = true;
    ++stats_.flowSettlements;
    if (!spinOpen_)
        m_.fail(QStringLiteral("settlement: a casino settlement on %1 with no spin of its own").arg(quoted(result)));
    spinOpen_ = false;
    rules::BetBook book;
    for (int k = 0; k < rules::kMembers; ++k)
        book.confirm(k, [this, k](int spot) { return rows_[k][spot]; }, {});
    const rules::Wheel wheel = game::wheelInForce(game().wheel());
    const std::string pocket = result.toStdString();
    const int shown = game().memberCount();
    for (int k = 0; k < rules::kMembers; ++k) {
        QString expected = beforePay_.bankrolls[k];
        if (k < shown) {
            std::int32_t old = 0;
            if (!rules::tryParseInt(beforePay_.bankrolls[k].toStdString(), old))
                m_.fail(QStringLiteral("settlement: member %1 settled from %2").arg(k + 1).arg(quoted(expected)));
            expected = QString::number(std::int64_t{old} + rules::payout(book, k, pocket, wheel) - stakesAtStart_[k]);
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
        lastRows_[k] = rows_[k];
        held_[k] = {};
    }
    rows_ = {};
    if (member_ < shown && game::Table::isMember(member_))
        for (int spot = 0; spot < rules::kSpotCount; ++spot)
            if (ui_.counters[spot]->isVisible()) {
                m_.fail(QStringLiteral("settlement: %1 still shows chips after the casino settlement")
                            .arg(QString::fromStdString(rules::spot(spot).code)));
                break;
            }
    beforePay_ = snapshot();
}

} // namespace monkey

#include "TableMonkey.moc"
