// The casino flow through the window: every control and key that waits for
// the spin, one settlement per spin with 掛金精算 out of use, the banner of
// the result, rebet, undo and clear by their keys, a loaded group with a
// box for everyone, the choice kept between runs and a fresh draw at every
// start, and New Game asking first.

#include <QAccessible>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QSpinBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTimerEvent>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <functional>
#include <optional>
#include <memory>

#include "app/TableRules.h"
#include "controls/ComOvalButton.h"
#include "controls/TLabel.h"
#include "game/Table.h"
#include "casino_support.h"
#include "ui/Beep.h"
#include "ui/Reader.h"

namespace {

using casino_support::CasinoFormTest;
using casino_support::kNow;
using member_support::spotIndex;
using member_support::writeBytes;
using K = Qt::Key;

// What the player sees of the game, to tell a refused input from one that
// did something.
struct Look {
    QStringList bankrolls;
    QString display;
    QStringList counters;
    int wheel = 0;
    int member = 0;
    int boxes = 0;
    bool panel = false;
    std::vector<std::int32_t> rows;
    bool operator==(const Look&) const = default;
};

class CasinoFlowTest : public CasinoFormTest {
protected:
    // A real click on the item of the Game menu, as a player picks it.
    void menuItem(const char* name) const
    {
        QMenuBar* bar = form->menuBar();
        auto* menu = bar->findChild<QMenu*>(QStringLiteral("N1"));
        click(bar, Qt::LeftButton, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QAction* item = nullptr;
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String(name))
                item = a;
        ASSERT_TRUE(item) << name;
        click(menu, Qt::LeftButton, menu->actionGeometry(item).center());
        if (menu->isVisible())
            QTest::keyClick(menu, K::Key_Escape);
    }

    Look look() const
    {
        Look l{bankrolls(), ui->REdit1->text()};
        for (const TLabel* c : ui->counters)
            l.counters << (c->isVisible() ? c->text() : QString());
        l.wheel = wheelIndex();
        l.member = memberIndex();
        for (const auto* box : ui->REditM)
            l.boxes += box->isVisible();
        l.panel = ui->PL_Member->isVisible();
        for (int k = 0; k < rules::kMembers; ++k)
            for (int s = 0; s < rules::kSpotCount; ++s)
                l.rows.push_back(book().entry(k, s));
        return l;
    }

    // The popup of the counters, open after a right release.
    bool popupOpen() const { return ui->PopupMenu1->isVisible(); }
    void closePopup() const
    {
        if (popupOpen())
            QTest::keyClick(ui->PopupMenu1, K::Key_Escape);
    }
};

// ---- the spin lock, control by control and key by key ---------------------------

struct Input {
    const char* name;
    std::function<void()> run;
    // Whether the control shows that it waits; null where a beep tells instead.
    std::function<bool()> looksDisabled;
    // Taken again once the spin is settled (掛金精算 is not: it settled
    // by itself).
    bool acceptedAfter = true;
    // What must stand before the input can do something after the spin.
    std::function<void()> before = nullptr;
    // How the taken input shows, where the game's state does not.
    std::function<bool()> took = nullptr;
};

TEST_F(CasinoFlowTest, EachControlAndKeyWaitsForTheSpinAndIsTakenAfter)
{
    // The window is made afresh for each input: look the control up then.
    using Control = std::function<QWidget*()>;
    auto disabled = [](Control control) { return [control] { return !control()->isEnabled(); }; };
    auto itemDisabled = [this](const char* name) {
        return [this, name] { return !form->menuBar()->findChild<QAction*>(QLatin1String(name))->isEnabled(); };
    };
    auto chipOnRed = [this] { chips("S18_R", 1); };
    // A selector's list opens at its arrow; a disabled one stays shut.
    auto openList = [](Control control) {
        return [control] {
            QWidget* box = control();
            click(box, Qt::LeftButton, {box->width() - 6, box->height() / 2});
        };
    };
    auto listOpened = [] {
        QWidget* list = QApplication::activePopupWidget();
        if (list)
            QTest::keyClick(list, K::Key_Escape);
        return list != nullptr;
    };
    auto buttonKey = [this](K k) {
        return [this, k] {
            keyOn("S1_01", k);
            QTest::qWait(200);  // the button is let go a moment later
        };
    };
    const Input inputs[] = {
        {"a chip by the mouse", [this] { chips("S1_17", 1); }, nullptr},
        {"a chip by Space", [this] { keyOn("S1_17", K::Key_Space); }, nullptr},
        {"the popup by a right click", [this] { click(ui->counters[spotIndex("S18_R")], Qt::RightButton); }, nullptr,
         true, chipOnRed, [this] {
             const bool open = popupOpen();
             closePopup();
             return open;
         }},
        {"a count by a digit", [this] { keyOn("S18_R", K::Key_4); }, nullptr, true, chipOnRed},
        {"ベット確定", [this] { click(ui->Button3); }, disabled([this] { return ui->Button3; }), true, chipOnRed},
        {"F7", buttonKey(K::Key_F7), nullptr, true, chipOnRed},
        {"スタート", [this] { click(ui->btnStart); }, disabled([this] { return ui->btnStart; })},
        {"F8", buttonKey(K::Key_F8), nullptr},
        {"掛金精算", [this] { click(ui->btnPay); }, disabled([this] { return ui->btnPay; }), false},
        {"F9", buttonKey(K::Key_F9), nullptr, false},
        {"New Game", [this] { menuItem("N3"); }, itemDisabled("N3")},
        {"a member picked", openList([this] { return ui->CmbMember; }), disabled([this] { return ui->CmbMember; }), true,
         nullptr, listOpened},
        {"a wheel picked", openList([this] { return ui->ComboBox1; }), disabled([this] { return ui->ComboBox1; }), true,
         nullptr, listOpened},
        {"registration by its button", [this] { click(ui->btnMember); }, disabled([this] { return ui->btnMember; })},
        {"registration by the menu", [this] { menuItem("N4"); }, itemDisabled("N4")},
        {"a number typed into the display",
         [this] {
             ui->REdit1->setFocus();
             QTest::keyClicks(ui->REdit1, "5");
         },
         nullptr},
        {"a bankroll typed", [this] { typeInto(ui->REditM[0], QStringLiteral("7")); },
         [this] { return !ui->REditM[0]->isEnabled(); }},
        {"Ctrl+R", [this] { keyOn("S1_01", K::Key_R, Qt::ControlModifier); }, nullptr},
        {"Ctrl+Z", [this] { keyOn("S1_01", K::Key_Z, Qt::ControlModifier); }, nullptr, true, chipOnRed},
        {"Delete", [this] { keyOn("S1_01", K::Key_Delete); }, nullptr, true, chipOnRed},
    };
    bool first = true;
    for (const Input& input : inputs) {
        SCOPED_TRACE(input.name);
        // A fresh table for each.
        if (!first) {
            TearDown();
            SetUp();
            ASSERT_FALSE(HasFailure());
        }
        first = false;
        loadThree();
        // A settled spin leaves a bet to repeat; a new bet stands on the layout.
        chips("S1_17", 2);
        spinTo("17");
        chipOnRed();
        start();
        ASSERT_TRUE(ui->Timer2->isActive());
        ASSERT_TRUE(game().spinLocked());
        dialogs.questions.clear();

        const Look before = look();
        const long beeps = ui::beeps();
        if (input.looksDisabled)
            EXPECT_TRUE(input.looksDisabled());
        input.run();
        if (!input.looksDisabled)
            EXPECT_GT(ui::beeps(), beeps) << "not heard";
        EXPECT_FALSE(popupOpen());
        EXPECT_FALSE(QApplication::activePopupWidget());
        if (QWidget* popup = QApplication::activePopupWidget())
            QTest::keyClick(popup, K::Key_Escape);
        EXPECT_EQ(look(), before);
        EXPECT_TRUE(ui->Timer2->isActive());
        EXPECT_TRUE(dialogs.questions.isEmpty());

        tickToTheEnd();
        ASSERT_FALSE(game().spinLocked());
        if (input.before)
            input.before();
        const Look after = look();
        const long beepsAfter = ui::beeps();
        input.run();
        const bool took = input.took ? input.took() : look() != after || ui->Timer2->isActive();
        EXPECT_EQ(took, input.acceptedAfter);
        if (input.acceptedAfter)
            EXPECT_EQ(ui::beeps(), beepsAfter) << "a beep for an input taken";
        else
            EXPECT_EQ(look(), after);
    }
}

// The wheel's own turning is no refusal: the number it shows at each tick
// is not typing turned away, and a whole spin is not heard.
TEST_F(CasinoFlowTest, ASpinIsNotHeard)
{
    chips("S1_17", 1);
    const long beeps = ui::beeps();
    QSignalSpy refused(&game(), &game::Table::refused);
    spinTo("17");
    EXPECT_EQ(ui::beeps(), beeps);
    EXPECT_EQ(refused.count(), 0);
}

// Off, nothing waits: a chip, a typed result and 掛金精算 work mid-spin as
// they always have, and the flow's keys do nothing and make no sound.
TEST_F(CasinoFlowTest, OffTheSpinTakesEverythingAsBefore)
{
    ui->Act_CasinoFlow->trigger();
    ASSERT_FALSE(game().casinoFlow());
    chips("S1_17", 1);
    start();
    form->Timer2Timer();
    EXPECT_TRUE(ui->btnPay->isEnabled());
    EXPECT_TRUE(ui->ComboBox1->isEnabled());
    chips("S1_17", 1);
    EXPECT_EQ(counterText("S1_17"), "2");
    for (QAction* a : {ui->Act_Rebet, ui->Act_Undo, ui->Act_ClearBets})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    const long beeps = ui::beeps();
    keyOn("S1_17", K::Key_Delete);
    keyOn("S1_17", K::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ui::beeps(), beeps);
    EXPECT_EQ(counterText("S1_17"), "2");
}

// Text that reaches a waiting box all the same (an input method commits
// to it) is taken back: the box shows what the game holds.
TEST_F(CasinoFlowTest, TypingTheSpinTurnsAwayDoesNotStayInTheBox)
{
    chips("S1_17", 1);
    start();
    for (QWidget* box : {static_cast<QWidget*>(ui->REditM[0]), static_cast<QWidget*>(ui->REdit1)}) {
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("５"));
        QApplication::sendEvent(box, &commit);
    }
    EXPECT_EQ(ui->REditM[0]->text(), "1000");
    EXPECT_EQ(game().bankroll(0), "1000");
    EXPECT_EQ(ui->REdit1->text(), game().shown());
}

// ---- one settlement per spin ------------------------------------------------------

TEST_F(CasinoFlowTest, OneSettlementPerSpinAndSettleStaysOutOfUse)
{
    loadThree();
    chips("S1_17", 5);
    chips("S18_R", 2);
    pickMember(1);
    chips("S18_B", 6);
    pickMember(2);
    chips("S12_F", 3);
    // Nobody confirmed: Start books everyone's chips.
    EXPECT_FALSE(ui->btnPay->isEnabled());
    spinTo("17");
    EXPECT_EQ(bankrolls(), (QStringList{"1173", "1006", "997", "1000", "1000"}));
    EXPECT_FALSE(ui->btnPay->isEnabled());
    for (const TLabel* c : ui->counters)
        ASSERT_FALSE(c->isVisible()) << c->objectName().toStdString();
    // Pressed, by its key, over a typed number: nothing more is paid.
    click(ui->btnPay);
    keyOn("S1_01", K::Key_F9);
    typeInto(ui->REdit1, QStringLiteral("17"));
    click(ui->btnPay);
    EXPECT_EQ(bankrolls(), (QStringList{"1173", "1006", "997", "1000", "1000"}));
    // The next spin, with nothing bet, moves nothing either.
    spinTo("2");
    EXPECT_EQ(bankrolls(), (QStringList{"1173", "1006", "997", "1000", "1000"}));
}

// A bankroll that is no number stops the settlement with the usual
// message; 掛金精算 then settles the drawn pocket once it reads.
TEST_F(CasinoFlowTest, ABadBankrollLeavesSettleToThePlayer)
{
    loadThree();
    chips("S1_17", 1);
    typeInto(ui->REditM[2], QStringLiteral("x"));
    spinTo("17");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.front().contains(QLatin1String("'x'")));
    EXPECT_TRUE(ui->btnPay->isEnabled());
    EXPECT_TRUE(ui->REditM[2]->isEnabled());
    EXPECT_FALSE(ui->btnStart->isEnabled());
    typeInto(ui->REditM[2], QStringLiteral("50"));
    click(ui->btnPay);
    EXPECT_EQ(bankrolls(), (QStringList{"1035", "1000", "50", "1000", "1000"}));
    EXPECT_FALSE(ui->btnPay->isEnabled());
    EXPECT_TRUE(ui->btnStart->isEnabled());
}

// ---- the banner -------------------------------------------------------------------

// Records what the table tells a screen reader.
class Reader {
public:
    Reader()
    {
        self = this;
        previous_ = QAccessible::installUpdateHandler(&Reader::record);
        platform()->setActive(true);
    }
    ~Reader()
    {
        platform()->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        self = nullptr;
    }
    QStringList heard;  // names of alerts and name changes

private:
    static QPlatformAccessibility* platform() { return QGuiApplicationPrivate::platformIntegration()->accessibility(); }
    static void record(QAccessibleEvent* e)
    {
        if (e->type() != QAccessible::Alert && e->type() != QAccessible::NameChanged)
            return;
        if (QAccessibleInterface* i = e->accessibleInterface())
            self->heard << i->text(QAccessible::Name);
    }
    static inline Reader* self = nullptr;
    QAccessible::UpdateHandler previous_;
};

TEST_F(CasinoFlowTest, TheBannerShowsTheResultAndEachMembersNet)
{
    struct Case {
        const char* pocket;
        const char* result;
        QColor colour;
        QStringList nets;
    };
    const QColor red(255, 0, 0), black(0, 0, 0), green(0, 128, 0);
    const Case cases[] = {
        {"17", "黒の17", black, {"+175", "-6", "±0"}},  // a win, a loss, no bet
        {"3", "赤の3", red, {"-5", "+6", "±0"}},
        {"0", "0", green, {"-5", "-6", "±0"}},
        {"00", "00", green, {"-2", "-3", "±0"}},  // staked at half after the zero
        {"26", "黒の26", black, {"-2", "-3", "±0"}},  // after 00 as well; the banner on the left
    };
    loadThree();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pocket);
        pickMember(0);
        chips("S1_17", 5);
        pickMember(1);
        chips("S18_R", 6);
        Reader reader;
        spinTo(c.pocket);
        ASSERT_TRUE(ui->Banner->isVisible());
        EXPECT_EQ(ui->BannerResult->text(), QString::fromUtf8(c.result));
        EXPECT_EQ(ui->BannerResult->palette().color(QPalette::Window), c.colour);
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(ui->BannerName[k]->isVisible());
            EXPECT_EQ(ui->BannerNet[k]->text(), c.nets[k]) << k;
            const int sign = c.nets[k].front() == u'+' ? 1 : c.nets[k].front() == u'-' ? -1 : 0;
            const QColor text = ui->BannerNet[k]->palette().color(QPalette::WindowText);
            if (sign > 0)
                EXPECT_GT(text.green(), text.red());
            if (sign < 0)
                EXPECT_GT(text.red(), text.green());
        }
        EXPECT_EQ(ui->BannerName[1]->text(), "佐藤");
        // The pocket's lit cell stays in sight.
        const int pocket = rules::pocketOf(c.pocket);
        const int cell = pocket < rules::kPocketZero ? pocket
                         : pocket == rules::kPocketZero ? rules::kSpotA0
                                                        : rules::kSpotA00;
        const TComOvalButton* oval = ui->cellOvals[cell];
        const QRect lit(oval->mapTo(ui->Banner->parentWidget(), QPoint(0, 0)), oval->size());
        EXPECT_FALSE(ui->Banner->geometry().intersects(lit));
        EXPECT_FALSE(ui->BannerName[3]->isVisible());
        // A reader is told the result and the nets.
        ASSERT_FALSE(reader.heard.isEmpty());
        EXPECT_TRUE(reader.heard.back().contains(QString::fromUtf8(c.result)));
        EXPECT_TRUE(reader.heard.back().contains(QStringLiteral("佐藤 %1").arg(c.nets[1])));
        // Gone after its time.
        ASSERT_TRUE(ui->BannerTimer->isActive());
        EXPECT_EQ(ui->BannerTimer->interval(), 5000);
        QTimerEvent done(ui->BannerTimer->timerId());
        QApplication::sendEvent(ui->BannerTimer, &done);
        EXPECT_FALSE(ui->Banner->isVisible());
    }
}

// The banner takes no click and no focus: a click where it lies reaches
// the table beneath, and takes the banner away.
TEST_F(CasinoFlowTest, TheBannerIsNeverInTheWayAndGoesAtTheNextAction)
{
    loadThree();
    chips("S1_17", 1);
    spinTo("17");
    ASSERT_TRUE(ui->Banner->isVisible());
    EXPECT_TRUE(ui->Banner->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(ui->Banner->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(ui->Banner->isAncestorOf(QApplication::focusWidget()));
    EXPECT_FALSE(ui->Banner->isWindow());
    EXPECT_FALSE(QApplication::activeModalWidget());
    // A cell under the banner takes a chip from a click through it.
    QWidget* client = ui->Banner->parentWidget();
    int under = -1;
    QPoint at;
    for (int cell = 0; cell < 36 && under < 0; ++cell) {
        const TComOvalButton* oval = ui->cellOvals[cell];
        at = oval->mapTo(client, QPoint(oval->width() / 2, 14));
        if (ui->Banner->geometry().contains(at))
            under = cell;
    }
    ASSERT_GE(under, 0) << "no cell under the banner";
    const Look before = look();
    QTest::mouseClick(client->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      client->mapTo(client->window(), at));
    EXPECT_FALSE(ui->Banner->isVisible());
    EXPECT_TRUE(ui->counters[under]->isVisible());
    EXPECT_EQ(ui->counters[under]->text(), "1");
    EXPECT_NE(look(), before);

    // A step of the game done without the mouse takes it away as well.
    chips("S1_17", 1);
    spinTo("5");
    ASSERT_TRUE(ui->Banner->isVisible());
    ui->Act_Rebet->trigger();
    EXPECT_FALSE(ui->Banner->isVisible());
}

// ---- rebet, undo, clear bets by their keys ----------------------------------------------

TEST_F(CasinoFlowTest, RebetUndoAndClearByTheirKeysWithTwoMembers)
{
    loadThree();
    chips("S1_17", 2);
    pickMember(1);
    chips("S18_B", 3);
    spinTo("17");
    keyOn("S1_01", K::Key_R, Qt::ControlModifier);
    EXPECT_EQ(counterText("S18_B"), "3");
    EXPECT_FALSE(counterVisible("S1_17"));
    pickMember(0);
    EXPECT_EQ(counterText("S1_17"), "2");
    EXPECT_TRUE(counterVisible("S1_17"));

    chips("S2_05", 1);
    keyOn("S1_01", K::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(counterVisible("S2_05"));
    keyOn("S1_01", K::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(counterText("S1_17"), "1");
    keyOn("S1_01", K::Key_Delete);
    EXPECT_FALSE(counterVisible("S1_17"));
    pickMember(1);
    EXPECT_EQ(counterText("S18_B"), "3");

    // An edit box with the focus keeps its own keys.
    typeInto(ui->REditM[0], QStringLiteral("12"));
    QTest::keyClick(ui->REditM[0], K::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(counterText("S18_B"), "3");
    ui->REditM[1]->setFocus();
    ui->REditM[1]->selectAll();
    QTest::keyClick(ui->REditM[1], K::Key_Delete);
    EXPECT_EQ(ui->REditM[1]->text(), "");
    EXPECT_EQ(counterText("S18_B"), "3");

    // The keys show in the menu.
    EXPECT_EQ(ui->Act_Rebet->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_EQ(ui->Act_Undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(ui->Act_ClearBets->shortcut(), QKeySequence(Qt::Key_Delete));
}

// With nothing to take back the keys are heard to refuse, and the items
// look it.
TEST_F(CasinoFlowTest, NothingToTakeBackIsRefused)
{
    loadThree();
    for (QAction* a : {ui->Act_Rebet, ui->Act_Undo, ui->Act_ClearBets})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    const long beeps = ui::beeps();
    keyOn("S1_01", K::Key_R, Qt::ControlModifier);
    keyOn("S1_01", K::Key_Z, Qt::ControlModifier);
    keyOn("S1_01", K::Key_Delete);
    EXPECT_EQ(ui::beeps(), beeps + 3);
    chips("S1_17", 1);
    EXPECT_TRUE(ui->Act_Undo->isEnabled());
    EXPECT_TRUE(ui->Act_ClearBets->isEnabled());
    EXPECT_FALSE(ui->Act_Rebet->isEnabled());
}

// ---- members ----------------------------------------------------------------------------

TEST_F(CasinoFlowTest, AReloadedGroupOfThreeGetsThreeBoxes)
{
    loadThree();
    EXPECT_EQ(marksShown(), (QList<bool>{true, true, true, false, false}));
    EXPECT_EQ(ui->CmbMember->count(), 3);
}

TEST_F(CasinoFlowTest, OffALoadedGroupKeepsTheCountItHad)
{
    ui->Act_CasinoFlow->trigger();
    loadThree();
    EXPECT_EQ(marksShown(), (QList<bool>{true, false, false, false, false}));
}

TEST_F(CasinoFlowTest, EachMemberKeepsTheirChipsAcrossMemberChanges)
{
    loadThree();
    chips("S1_17", 2);
    pickMember(1);
    EXPECT_FALSE(counterVisible("S1_17"));
    chips("S18_R", 1);
    pickMember(2);
    EXPECT_FALSE(counterVisible("S18_R"));
    pickMember(0);
    EXPECT_EQ(counterText("S1_17"), "2");
    EXPECT_FALSE(counterVisible("S18_R"));
    pickMember(1);
    EXPECT_EQ(counterText("S18_R"), "1");
    EXPECT_FALSE(counterVisible("S1_17"));
}

// ---- the choice, the draw and New Game ------------------------------------------------

// Kept between runs, and at every start the draw is seeded from the clock:
// two starts meet different first spins.
TEST_F(CasinoFlowTest, EveryStartWithTheFlowDrawsAfresh)
{
    EXPECT_TRUE(ui->Act_CasinoFlow->isChecked());
    bool on = true;
    auto firstResult = [&on](std::uint64_t now) {
        TfrmMain table;
        game_access::setClock(table, [now] { return now; });
        table.showCentred();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&table));
        EXPECT_EQ(table.findChild<QAction*>(QStringLiteral("Act_CasinoFlow"))->isChecked(), on);
        EXPECT_EQ(game_access::game(table).casinoFlow(), on);
        return game_access::game(table).forecast()->result;
    };
    QStringList firsts;
    for (std::uint64_t now = kNow; firsts.size() < 6; now += 60000)
        firsts << firstResult(now);
    firsts.removeDuplicates();
    EXPECT_GT(firsts.size(), 1);
    EXPECT_EQ(firstResult(kNow + 5), firstResult(kNow + 5));

    // Turned off, a start is the table of every run: the same first spin.
    ui->Act_CasinoFlow->trigger();
    on = false;
    EXPECT_EQ(firstResult(kNow), firstResult(kNow + 60000));
    TfrmMain table;
    table.showCentred();
    EXPECT_EQ(game_access::draw(table).state(), 0u);
}

TEST_F(CasinoFlowTest, NewGameAsksOnceBankrollsHaveMoved)
{
    loadThree();
    dialogs.questions.clear();  // the load question
    menuItem("N3");
    EXPECT_TRUE(dialogs.questions.isEmpty());  // all at 1000

    chips("S1_17", 1);
    spinTo("17");
    dialogs.answers = {false};
    menuItem("N3");
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions.front().startsWith(QStringLiteral("新規ゲーム|")));
    EXPECT_EQ(bankrolls()[0], "1035");
    dialogs.answers = {true};
    menuItem("N3");
    EXPECT_EQ(bankrolls()[0], "1000");
    EXPECT_EQ(dialogs.questions.size(), 2);

    // Off, New Game asks nothing, as it never has.
    typeInto(ui->REditM[0], QStringLiteral("5"));
    ui->Act_CasinoFlow->trigger();
    menuItem("N3");
    EXPECT_EQ(dialogs.questions.size(), 2);
    EXPECT_EQ(bankrolls()[0], "1000");
}

} // namespace

// ---- house rules -------------------------------------------------------------------------

namespace {

// Saves what the player sees of a widget when a folder for pictures is given.
void shoot(QWidget* w, const char* name)
{
    const QByteArray dir = qgetenv("ORVALLE_SHOTS");
    if (!dir.isEmpty())
        w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name));
}

TEST_F(CasinoFlowTest, TheTableRulesDialogPostsAndKeepsTheRules)
{
    // In the Game menu after the flow's switch; 倍にする after the bet actions.
    QStringList names;
    for (QAction* a : form->menuBar()->findChild<QMenu*>(QStringLiteral("N1"))->actions())
        names << a->objectName();
    EXPECT_EQ(names.indexOf("Act_Double"), names.indexOf("Act_ClearBets") + 1);
    EXPECT_EQ(names.indexOf("Act_TableRules"), names.indexOf("Act_CasinoFlow") + 1);

    menuItem("Act_TableRules");
    auto* dialog = form->findChild<QDialog*>(QStringLiteral("frmTableRules"));
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->parentWidget(), form.get());
    pick(dialog->findChild<QComboBox*>(QStringLiteral("cmbChipValue")), 2);
    dialog->findChild<QSpinBox*>(QStringLiteral("spnMinInside"))->setValue(20);
    dialog->findChild<QSpinBox*>(QStringLiteral("spnMaxPerSpot"))->setValue(500);
    pick(dialog->findChild<QComboBox*>(QStringLiteral("cmbZeroRule")), 2);
    shoot(dialog, "table-rules.png");
    click(dialog->findChild<QPushButton*>(QStringLiteral("btnOK")));
    const rules::HouseRules posted{10, 20, 0, 500, rules::ZeroRule::EnPrison};
    EXPECT_EQ(game().houseRules(), posted);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(app::keptHouseRules(), posted);

    // A maximum under a minimum is no rule a table posts: said, and the
    // dialog stays with nothing posted.
    menuItem("Act_TableRules");
    ASSERT_TRUE(dialog->isVisible());
    dialog->findChild<QSpinBox*>(QStringLiteral("spnMaxPerSpot"))->setValue(10);
    click(dialog->findChild<QPushButton*>(QStringLiteral("btnOK")));
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(game().houseRules(), posted);
    click(dialog->findChild<QPushButton*>(QStringLiteral("btnCancel")));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(game().houseRules(), posted);
}

TEST_F(CasinoFlowTest, CtrlDDoublesTheCurrentMembersBetsAndSaysWhatItCouldNot)
{
    const int spot = spotIndex("S1_17");
    chips("S1_17", 2);
    keyOn("S1_17", K::Key_D, Qt::ControlModifier);
    EXPECT_EQ(game().chips(spot).count, 4);
    ASSERT_TRUE(game().setHouseRules({1, 0, 0, 5, rules::ZeroRule::Lose}));
    keyOn("S1_17", K::Key_D, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(game().chips(spot).count, 5);
    // Said on the table, with no box to close.
    EXPECT_TRUE(dialogs.messages.isEmpty());
    auto* note = w(QStringLiteral("TableNote"));
    ASSERT_TRUE(note->isVisible());
    EXPECT_TRUE(note->accessibleName().contains(QStringLiteral("1か所の最高額は5"))) << note->accessibleName().toStdString();
    // Off the flow it is no action.
    ui->Act_CasinoFlow->trigger();
    EXPECT_FALSE(ui->Act_Double->isEnabled());
}

// A release over a counter whose count would pass the house maximum is
// turned away, and its popup still opens there, for a count that fits: the
// count picked from it goes to that counter's spot, not to the spot
// selected before.
TEST_F(CasinoFlowTest, APickFromThePopupGoesToItsCounterWhenTheReleaseThatOpenedItWasTurnedAway)
{
    struct Case {
        const char* name;
        std::function<void()> openPopupOnS1_05;
    };
    const Case cases[] = {
        {"a right click", [this] { click(ui->counters[spotIndex("S1_05")], Qt::RightButton); }},
        {"the menu key", [this] { keyOn("S1_05", K::Key_Menu); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(game().setHouseRules({}));
        ui->Act_ClearBets->trigger();
        // Eight chips on S1_17 by the popup, the count the next release puts.
        chips("S1_17", 1);
        click(ui->counters[spotIndex("S1_17")], Qt::RightButton);
        ASSERT_TRUE(popupOpen());
        ui->PopupMenu1->actions().at(8)->trigger();
        closePopup();
        chips("S1_05", 1);
        ASSERT_EQ(counterText("S1_17"), QLatin1String("8"));
        ASSERT_TRUE(game().setHouseRules({1, 0, 0, 5, rules::ZeroRule::Lose}));

        const long beeps = ui::beeps();
        c.openPopupOnS1_05();
        EXPECT_EQ(ui::beeps(), beeps + 1) << "eight chips on S1_05 pass the maximum of five";
        EXPECT_EQ(counterText("S1_05"), QLatin1String("1"));
        ASSERT_TRUE(popupOpen());
        ui->PopupMenu1->actions().at(3)->trigger();
        closePopup();
        EXPECT_EQ(counterText("S1_05"), QLatin1String("3"));
        EXPECT_EQ(counterText("S1_17"), QLatin1String("8"));
    }
}

TEST_F(CasinoFlowTest, AHeldBetShowsOnTheLayoutAndTheOverview)
{
    pick(ui->ComboBox1, 1);  // the European wheel
    ASSERT_TRUE(game().setHouseRules({1, 0, 0, 0, rules::ZeroRule::EnPrison}));
    chips("S18_R", 3);
    spinTo("0");
    auto* onLayout = w<QLabel>(QStringLiteral("HeldS18_R"));
    auto* onOverview = w<QLabel>(QStringLiteral("OverviewHeldS18_R"));
    EXPECT_TRUE(onLayout->isVisible());
    EXPECT_EQ(onLayout->text(), QStringLiteral("保留3"));
    EXPECT_TRUE(onOverview->isVisibleTo(ui->PLScore1));
    EXPECT_EQ(ui->REditM[0]->text(), QLatin1String("997"));
    shoot(form.get(), "held-bet.png");
    spinTo("1");
    EXPECT_FALSE(onLayout->isVisible());
    EXPECT_FALSE(onOverview->isVisibleTo(ui->PLScore1));
    EXPECT_EQ(ui->REditM[0]->text(), QLatin1String("1000"));
}

} // namespace
