// A group at the casino table: registration seats it at once, the member
// selector offers the seated members only and takes picks only, and the bet
// keys act straight after a pick.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>
#include <QToolTip>

#include <functional>
#include <optional>

#include "game/Encoding.h"
#include "game/Table.h"
#include "keyboard_support.h"
#include "rules/Draw.h"
#include "support/Draws.h"
#include "ui/Beep.h"

namespace {

using K = Qt::Key;
using member_support::readBytes;

class GroupSeatingTest : public keyboard_support::KeyboardFormTest {
protected:
    void SetUp() override
    {
        KeyboardFormTest::SetUp();
        ui->Timer2->setInterval(std::chrono::hours(1));
        ui->Act_CasinoFlow->trigger();
        ASSERT_TRUE(game().casinoFlow());
    }

    game::Table& game() const { return game_access::game(*form); }

    static QStringList entries(const QComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    // メンバー登録 from the menu, the names typed and added, then 登録完.
    void registerNames(const QStringList& names)
    {
        menu("N4");
        for (const QString& name : names) {
            typeInto(ui->CmbName, name);
            click(ui->btnSet);
        }
        click(ui->Button1);
    }
    // The keys go where the focus is after the pick, as a player's would.
    static void key(K k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_TRUE(target);
        QTest::keyClick(target, k, mods);
    }
    void reopen()
    {
        FormTest::reopen();
        ui->Timer2->setInterval(std::chrono::hours(1));
    }
    void spinTo(const char* pocket)
    {
        const std::optional<rules::Draw> d = draws::endingOn(game().wheel(), QLatin1String(pocket));
        ASSERT_TRUE(d) << "no draw ends on " << pocket;
        setDraw(*d);
        click(ui->btnStart);
        for (int i = 0; i < 100 && ui->Timer2->isActive(); ++i) {
            QTimerEvent tick(ui->Timer2->timerId());
            QApplication::sendEvent(ui->Timer2, &tick);
        }
        ASSERT_EQ(ui->REdit1->text(), QLatin1String(pocket));
    }
};

TEST_F(GroupSeatingTest, RegisteringSeatsTheGroupAtOnce)
{
    registerNames({QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("千代")});
    EXPECT_FALSE(ui->PL_Member->isVisible());
    EXPECT_EQ(entries(ui->CmbMember), (QStringList{"Alice", "Bob", "千代"}));
    EXPECT_EQ(marksShown(), (QList<bool>{true, true, true, false, false}));
    EXPECT_EQ(ui->CmbNin->currentText(), "3");
    EXPECT_EQ(readBytes("SetCnt.txt"), QByteArray("3\r\n"));
    pickMember(2);
    EXPECT_EQ(memberIndex(), 2);
    chips("S1_17", 1);
    EXPECT_EQ(counterText("S1_17"), "1");

    // Two names later: the count follows them down.
    menu("N4");
    ui->CmbName->clear();
    registerNames({QStringLiteral("Alice"), QStringLiteral("Bob")});
    EXPECT_EQ(entries(ui->CmbMember), (QStringList{"Alice", "Bob"}));
    EXPECT_EQ(marksShown(), (QList<bool>{true, true, false, false, false}));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// Nothing is added, and the panel says why, for each case.
TEST_F(GroupSeatingTest, AnEmptyNameOrASixthIsNotAdded)
{
    struct Case {
        const char* name;
        QStringList before;  // added first
        QString typed;
        const char* says;
    };
    const Case cases[] = {
        {"empty", {}, QString(), "名前"},
        {"blanks", {"A"}, QStringLiteral("  "), "名前"},
        {"sixth", {"A", "B", "C", "D", "E"}, QStringLiteral("F"), "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menu("N4");
        ui->CmbName->clear();
        for (const QString& n : c.before) {
            typeInto(ui->CmbName, n);
            click(ui->btnSet);
        }
        QToolTip::hideText();
        const long beeps = ui::beeps();
        typeInto(ui->CmbName, c.typed);
        ui->CmbName->setEditText(c.typed);
        click(ui->btnSet);
        EXPECT_EQ(entries(ui->CmbName), c.before);
        EXPECT_EQ(ui::beeps(), beeps + 1);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_TRUE(QToolTip::text().contains(QString::fromUtf8(c.says))) << QToolTip::text().toStdString();
    }
    // The seats follow the five names kept.
    click(ui->Button1);
    EXPECT_EQ(marksShown(), (QList<bool>{true, true, true, true, true}));
    EXPECT_EQ(ui->CmbMember->count(), 5);
}

// Off, the panel adds what it is given, as it always has.
TEST_F(GroupSeatingTest, OffAnEmptyNameIsStillAddedAndNothingIsSeated)
{
    ui->Act_CasinoFlow->trigger();
    registerNames({QString(), QStringLiteral("a")});
    EXPECT_EQ(entries(ui->CmbName), (QStringList{"", "a"}));
    EXPECT_EQ(entries(ui->CmbMember), QStringList{QStringLiteral("一人ゲーム")});
    EXPECT_TRUE(ui->CmbMember->isEditable());
}

TEST_F(GroupSeatingTest, TheSelectorOffersSeatedMembersOnlyAndTakesNoText)
{
    registerNames({"A", "B", "C"});
    EXPECT_FALSE(ui->CmbMember->isEditable());
    pick(ui->CmbNin, 1);  // two seats
    EXPECT_EQ(entries(ui->CmbMember), (QStringList{"A", "B"}));
    pickMember(1);
    chips("S1_17", 2);
    // No key turns the pick into text that hides the chips (Delete is the
    // table's own key, which clears them on purpose).
    ui->CmbMember->setFocus();
    for (K k : {K::Key_Q, K::Key_Backspace, K::Key_Escape})
        QTest::keyClick(ui->CmbMember, k);
    QTest::keyClicks(ui->CmbMember, QStringLiteral("zz"));
    EXPECT_EQ(memberIndex(), 1);
    EXPECT_EQ(counterText("S1_17"), "2");
    EXPECT_TRUE(counterVisible("S1_17"));

    // The described table gets its editable selector back with every name.
    ui->Act_CasinoFlow->trigger();
    EXPECT_TRUE(ui->CmbMember->isEditable());
    EXPECT_EQ(entries(ui->CmbMember), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(ui->CmbMember->currentIndex(), 1);
    typeInto(ui->CmbMember, QStringLiteral("x"));
    EXPECT_EQ(memberIndex(), -1);
}

// Each bet key, pressed straight after a pick in the member selector, acts
// for the member picked.
TEST_F(GroupSeatingTest, BetKeysWorkStraightAfterAPick)
{
    struct Case {
        const char* name;
        K key;
        Qt::KeyboardModifiers mods;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"Ctrl+R", K::Key_R, Qt::ControlModifier, [this] { EXPECT_EQ(counterText("S1_17"), "2"); }},
        {"Ctrl+Z", K::Key_Z, Qt::ControlModifier,
         [this] {
             EXPECT_FALSE(counterVisible("S2_05"));
             EXPECT_EQ(counterText("S1_17"), "2");
         }},
        {"Delete", K::Key_Delete, Qt::NoModifier,
         [this] {
             EXPECT_FALSE(counterVisible("S2_05"));
             EXPECT_FALSE(counterVisible("S1_17"));
         }},
    };
    registerNames({"A", "B"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game().newGame();
        pickMember(0);
        chips("S1_17", 2);
        spinTo("17");  // member A's two chips are the bets to repeat
        if (c.key != K::Key_R) {
            ui->Act_Rebet->trigger();
            chips("S2_05", 1);
        }
        pickMember(1);
        pickMember(0);
        EXPECT_NE(QApplication::focusWidget(), ui->CmbMember);
        key(c.key, c.mods);
        c.check();
    }
}

// A group's first evening at the casino table, from registration to the
// next day's game and back to the first one.
TEST_F(GroupSeatingTest, AGroupsFirstEvening)
{
    const QStringList names{QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("千代")};
    registerNames(names);
    ASSERT_EQ(entries(ui->CmbMember), names);

    // Each picks themself, bets, and takes the last chip back by key at once.
    for (int m = 0; m < 3; ++m) {
        pickMember(m);
        chips("S1_17", 1 + m);
        chips("S18_R", 2);
        pickMember(m);
        key(K::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(counterText("S18_R"), "1") << m;
        EXPECT_EQ(counterText("S1_17"), QString::number(1 + m)) << m;
    }
    // Three rounds, the same bets again by key after the first.
    const char* pockets[] = {"17", "2", "17"};
    for (int round = 0; round < 3; ++round) {
        if (round > 0) {
            pickMember(round);
            key(K::Key_R, Qt::ControlModifier);
        }
        spinTo(pockets[round]);
    }
    const game::State evening = game().snapshot();
    const QStringList bankrollsThen = bankrolls();
    EXPECT_NE(bankrollsThen[0], QStringLiteral("1000"));

    // The next day: the table offers the evening's game, and takes it up.
    reopen();
    auto* offer = form->findChild<QWidget*>(QStringLiteral("StartBar"));
    ASSERT_TRUE(offer && offer->isVisible());
    click(offer->findChild<QPushButton*>(QStringLiteral("startBarContinue")));
    EXPECT_EQ(game::differences(game().snapshot(), evening), QStringList());
    EXPECT_EQ(entries(ui->CmbMember), names);
    EXPECT_EQ(bankrolls(), bankrollsThen);

    // A new game and a round of it; then the evening's game comes back whole.
    form->N3Click();
    EXPECT_EQ(bankrolls()[0], QStringLiteral("1000"));
    pickMember(0);
    chips("S1_01", 1);
    spinTo("1");
    const int asked = static_cast<int>(dialogs.questions.size());
    ui->Act_Resume->trigger();
    EXPECT_EQ(dialogs.questions.size(), asked + 1);  // the new game's money has moved
    EXPECT_EQ(game::differences(game().snapshot(), evening), QStringList());
    EXPECT_EQ(bankrolls(), bankrollsThen);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

} // namespace
