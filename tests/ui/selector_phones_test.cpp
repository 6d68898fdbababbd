// The member selector plays only for the members at the table: a seat a
// phone plays shows its player's name and cannot be picked by a click, the
// arrow keys or typing; it follows phones seated and seats freed, and a
// change the game turns away leaves the selector showing the game's member.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QStandardItemModel>

#include "game/Table.h"
#include "member_support.h"

namespace {

using member_support::MemberFormTest;

// Saves the window with the selector's open list over it when a folder for
// pictures is given.
void shootWithList(QWidget* window, QComboBox* box, const char* name)
{
    const QByteArray dir = qgetenv("ORVALLE_SHOTS");
    if (dir.isEmpty())
        return;
    QPixmap shot = window->grab();
    QWidget* list = box->view()->window();
    QPainter p(&shot);
    p.drawPixmap(list->mapToGlobal(QPoint()) - window->mapToGlobal(QPoint()), list->grab());
    p.end();
    shot.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name));
}

const QString kAikoKey = QString(64, QLatin1Char('a'));
const QString kBenKey = QString(64, QLatin1Char('b'));

class SelectorPhonesTest : public MemberFormTest {
protected:
    void SetUp() override
    {
        MemberFormTest::SetUp();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        ui->Act_CasinoFlow->trigger();
        ASSERT_TRUE(game().casinoFlow());
        member_support::writeBytes(QLatin1String(members::files::kNamesFile),
                                   members::files::encodeNames({QStringLiteral("山田"), QStringLiteral("佐藤")}));
        member_support::writeBytes(QLatin1String(members::files::kCountFile), "2\r\n");
        click(ui->btnMember);
        click(ui->Button2);
        pickMember(0);
        ASSERT_EQ(game().currentMember(), 0);
    }

    game::Table& game() const { return game_access::game(*form); }

    // Each entry's text, a pickable one as it is, another in brackets.
    QStringList entries() const
    {
        QStringList out;
        auto* model = qobject_cast<QStandardItemModel*>(ui->CmbMember->model());
        for (int i = 0; i < ui->CmbMember->count(); ++i) {
            const bool on = model->item(i)->isEnabled() && (model->item(i)->flags() & Qt::ItemIsSelectable);
            out << (on ? ui->CmbMember->itemText(i) : QLatin1Char('[') + ui->CmbMember->itemText(i) + QLatin1Char(']'));
        }
        return out;
    }

    // A click on an entry of the opened list; the list is closed after.
    void clickEntry(int row)
    {
        QComboBox* box = ui->CmbMember;
        box->showPopup();
        QAbstractItemView* view = box->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        const QRect r = view->visualRect(box->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        if (view->isVisible())
            QTest::keyClick(view, Qt::Key_Escape);
    }

    // The layout plays for the member the selector shows.
    void expectShowing(int member, const QString& text) const
    {
        EXPECT_EQ(game().currentMember(), member);
        EXPECT_EQ(ui->CmbMember->currentIndex(), member);
        EXPECT_EQ(ui->CmbMember->currentText(), text);
    }
};

TEST_F(SelectorPhonesTest, APhonesSeatIsNamedAndCannotBePicked)
{
    EXPECT_EQ(entries(), (QStringList{"山田", "佐藤"}));
    ASSERT_TRUE(game().seatPhone(2, kAikoKey, QStringLiteral("Aiko")).done());
    EXPECT_EQ(entries(), (QStringList{"山田", "佐藤", "[Aiko]"}));

    ui->CmbMember->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ui->CmbMember->view()->window()));
    shootWithList(form.get(), ui->CmbMember, "selector-phone.png");
    QTest::keyClick(ui->CmbMember->view(), Qt::Key_Escape);
    // A click on the entry picks nothing.
    clickEntry(2);
    expectShowing(0, QStringLiteral("山田"));
    // The arrow keys step over it, and stop at the last member at the table.
    ui->CmbMember->setFocus();
    QTest::keyClick(ui->CmbMember, Qt::Key_Down);
    expectShowing(1, QStringLiteral("佐藤"));
    QTest::keyClick(ui->CmbMember, Qt::Key_Down);
    expectShowing(1, QStringLiteral("佐藤"));
    QTest::keyClick(ui->CmbMember, Qt::Key_End);
    expectShowing(1, QStringLiteral("佐藤"));
    // Typing the player's name finds no entry.
    QTest::keyClicks(ui->CmbMember, "Aiko");
    expectShowing(1, QStringLiteral("佐藤"));
    QTest::keyClick(ui->CmbMember, Qt::Key_Up);
    expectShowing(0, QStringLiteral("山田"));
    // Asked for all the same by a program write, the game turns it away and
    // the selector stays on the game's member.
    ui->CmbMember->setCurrentIndex(2);
    form->CmbMemberChange();
    expectShowing(0, QStringLiteral("山田"));
    EXPECT_EQ(entries(), (QStringList{"山田", "佐藤", "[Aiko]"}));
}

// Seated where nothing was registered, the entry still names the phone's
// player; the seats it passed over are nobody's. Freed, the selector is as
// it was before.
TEST_F(SelectorPhonesTest, TheSelectorFollowsPhonesSeatedAndFreed)
{
    ASSERT_TRUE(game().seatPhone(4, kBenKey, QStringLiteral("Ben")).done());
    EXPECT_EQ(entries(), (QStringList{"山田", "佐藤", "[メンバー3]", "[メンバー4]", "[Ben]"}));
    ASSERT_TRUE(game().seatPhone(2, kAikoKey, QStringLiteral("Aiko")).done());
    EXPECT_EQ(entries(), (QStringList{"山田", "佐藤", "[Aiko]", "[メンバー4]", "[Ben]"}));
    expectShowing(0, QStringLiteral("山田"));

    ASSERT_TRUE(game().freeSeat(4).done());
    EXPECT_EQ(entries(), (QStringList{"山田", "佐藤", "[Aiko]"}));
    ASSERT_TRUE(game().freeSeat(2).done());
    EXPECT_EQ(entries(), (QStringList{"山田", "佐藤"}));
    expectShowing(0, QStringLiteral("山田"));
    pickMember(1);
    expectShowing(1, QStringLiteral("佐藤"));
}

// The classic table's selector takes typing: the phone's player's name
// typed picks nobody's seat; a change the game turns away all the same
// leaves the selector on the game's member, not on what was asked.
TEST_F(SelectorPhonesTest, OffTheFlowTypingAPhonesNamePicksNothing)
{
    ASSERT_TRUE(game().seatPhone(2, kAikoKey, QStringLiteral("Aiko")).done());
    ui->Act_CasinoFlow->trigger();
    ASSERT_FALSE(game().casinoFlow());
    EXPECT_EQ(entries(), (QStringList{"山田", "佐藤", "[Aiko]"}));
    expectShowing(0, QStringLiteral("山田"));

    typeInto(ui->CmbMember, QStringLiteral("Aiko"));
    EXPECT_NE(game().currentMember(), 2);
    EXPECT_EQ(memberIndex(), -1);
    QTest::keyClick(ui->CmbMember->lineEdit(), Qt::Key_Return);
    EXPECT_NE(game().currentMember(), 2);
    EXPECT_EQ(memberIndex(), -1);

    pickMember(1);
    expectShowing(1, QStringLiteral("佐藤"));
    // The entry asked for by a program write, which no player can make:
    // the game turns it away and the selector shows 佐藤 again.
    ui->CmbMember->setCurrentIndex(2);
    form->CmbMemberChange();
    expectShowing(1, QStringLiteral("佐藤"));

    // A phone seated while the box shows typed text leaves the text.
    typeInto(ui->CmbMember, QStringLiteral("誰か"));
    ASSERT_TRUE(game().seatPhone(3, kBenKey, QStringLiteral("Ben")).done());
    EXPECT_EQ(ui->CmbMember->currentText(), QStringLiteral("誰か"));
    EXPECT_EQ(memberIndex(), -1);
    EXPECT_EQ(entries(), (QStringList{"山田", "佐藤", "[Aiko]", "[Ben]"}));
}

} // namespace
