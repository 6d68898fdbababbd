// The four editable selectors select an entry only when the player picks
// one. Typed text, even a prefix or the whole text of an entry, stays typed
// text through Return, a click elsewhere, Start and confirm; the wheel steps
// through the entries only while the box has the focus.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>

#include <string>

#include "ui/Colours.h"
#include "controls/Selector.h"
#include "member_support.h"

namespace {

using member_support::MemberFormTest;
using member_support::spotIndex;

const QString kOverLimit = QStringLiteral("参加人数以上のコードは登録出来ません。");

enum class Then { Return, ClickElsewhere, Start };
enum class Typed { Prefix, Whole, Other };

// What the player types, by kind, into a box with these entries: a prefix
// of an entry (which Qt's completion would fill in), an entry's whole text,
// and text that is no entry.
QString spelled(Typed kind, const QString& prefix, const QString& whole, const QString& other)
{
    switch (kind) {
    case Typed::Prefix:
        return prefix;
    case Typed::Whole:
        return whole;
    case Typed::Other:
        break;
    }
    return other;
}

struct TypedCase {
    const char* name;
    Typed typed;
    Then then;
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class SelectorTest : public MemberFormTest {
protected:
    void SetUp() override
    {
        MemberFormTest::SetUp();
        QApplication::setActiveWindow(form.get());
    }

    // The player's step after typing. "Elsewhere" is the button a player
    // reaches next from each box: confirm in the top panel, add in the
    // registration panel.
    void then(QComboBox* box, Then step)
    {
        switch (step) {
        case Then::Return:
            QTest::keyClick(box->lineEdit(), Qt::Key_Return);
            break;
        case Then::ClickElsewhere:
            click(box == ui->CmbNin || box == ui->CmbName ? ui->btnSet : ui->Button3);
            break;
        case Then::Start:
            click(ui->btnStart);
            break;
        }
    }

    // Notches of the wheel (positive: towards the player, the next entry)
    // over the box, as the box receives them from its editor, which ignores
    // them.
    static void wheel(QComboBox* box, int notches)
    {
        const QPointF at = box->rect().center();
        QWheelEvent e(at, box->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &e);
    }
};

// The boxes of the top panel, where Start is in reach, and those of the
// registration panel, which covers it.
class TypedTextTest : public SelectorTest, public testing::WithParamInterface<TypedCase> {};
class PanelTypedTextTest : public SelectorTest, public testing::WithParamInterface<TypedCase> {};

// The wheel kind: typed text shows the European layout and draws no pocket
// of either wheel until a kind is picked, so no American "00" can come up
// on the European table.
TEST_P(TypedTextTest, WheelKindStaysTyped)
{
    const TypedCase& c = GetParam();
    const QString typed = spelled(c.typed, QStringLiteral("ア"), QStringLiteral("アメリカ式"), QStringLiteral("zz"));
    QComboBox* box = ui->ComboBox1;
    typeInto(box, typed);
    then(box, c.then);
    EXPECT_EQ(box->currentText(), typed);
    EXPECT_EQ(wheelIndex(), -1);
    EXPECT_FALSE(ui->Image1->isVisible());
    EXPECT_TRUE(ui->Image2->isVisible());
    EXPECT_FALSE(w("COB00")->isVisible());
    if (c.then != Then::Start)
        click(ui->btnStart);
    for (int tick = 0; tick < 6; ++tick) {
        form->Timer2Timer();
        EXPECT_EQ(ui->REdit1->text(), QStringLiteral("0")) << "tick " << tick + 1;
    }
    // Only a pick ends the typed state.
    pick(box, 0);
    EXPECT_EQ(wheelIndex(), 0);
    EXPECT_TRUE(ui->Image1->isVisible());
}

// The member: typing clears the layout once (a member change with no
// member), and nothing afterwards picks a member behind the player's back:
// chips placed after typing stay on the layout and no confirm books them.
TEST_P(TypedTextTest, MemberStaysTyped)
{
    const TypedCase& c = GetParam();
    loadMembers({QStringLiteral("太郎"), QStringLiteral("花子")});
    pickMember(1);
    chips("S1_17", 3);
    click(ui->Button3);
    const QString typed = spelled(c.typed, QStringLiteral("太"), QStringLiteral("太郎"), QStringLiteral("だれか"));
    QComboBox* box = ui->CmbMember;
    typeInto(box, typed);
    EXPECT_EQ(memberIndex(), -1);
    chips("S1_20", 4);
    then(box, c.then);
    EXPECT_EQ(box->currentText(), typed);
    EXPECT_EQ(memberIndex(), -1);
    EXPECT_EQ(ui->ShapeSample->BrushColor(), colours::kMember[1]) << "the sample stays the last member's";
    if (c.then != Then::Start)
        EXPECT_EQ(counterText("S1_20"), QStringLiteral("4")) << "no member change discarded the chips";
    click(ui->Button3);
    for (int m = 0; m < rules::kMembers; ++m)
        EXPECT_EQ(book().entry(m, spotIndex("S1_20")), 0) << "member " << m;
    EXPECT_EQ(book().entry(1, spotIndex("S1_17")), 3);
    EXPECT_EQ(book().entry(0, spotIndex("S1_17")), 0);
}

// The registered names: a typed name is never the entry it spells, so the
// limit warning, which reads the selected entry, stays silent.
TEST_P(PanelTypedTextTest, NameStaysTyped)
{
    const TypedCase& c = GetParam();
    loadMembers({QStringLiteral("太郎"), QStringLiteral("花子"), QStringLiteral("三郎")});
    dialogs.answers = {true};
    click(ui->btnMember);  // count "1": the second and third names are past the limit
    QComboBox* box = ui->CmbName;
    ASSERT_EQ(box->count(), 3);
    dialogs.messages.clear();
    const QString typed = spelled(c.typed, QStringLiteral("花"), QStringLiteral("花子"), QStringLiteral("zz"));
    typeInto(box, typed);
    then(box, c.then);
    EXPECT_EQ(selectedIndex(*box), -1);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    if (c.then == Then::ClickElsewhere) {
        EXPECT_EQ(box->count(), 4);
        EXPECT_EQ(box->itemText(3), typed) << "the button adds the typed text, not a completed one";
    } else {
        EXPECT_EQ(box->currentText(), typed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedTextTest,
    testing::Values(TypedCase{"PrefixReturn", Typed::Prefix, Then::Return},
                    TypedCase{"PrefixClick", Typed::Prefix, Then::ClickElsewhere},
                    TypedCase{"PrefixStart", Typed::Prefix, Then::Start},
                    TypedCase{"WholeReturn", Typed::Whole, Then::Return},
                    TypedCase{"WholeClick", Typed::Whole, Then::ClickElsewhere},
                    TypedCase{"WholeStart", Typed::Whole, Then::Start},
                    TypedCase{"OtherReturn", Typed::Other, Then::Return},
                    TypedCase{"OtherClick", Typed::Other, Then::ClickElsewhere},
                    TypedCase{"OtherStart", Typed::Other, Then::Start}),
    [](const testing::TestParamInfo<TypedCase>& i) { return std::string(i.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelTypedTextTest,
    testing::Values(TypedCase{"PrefixReturn", Typed::Prefix, Then::Return},
                    TypedCase{"PrefixClick", Typed::Prefix, Then::ClickElsewhere},
                    TypedCase{"WholeReturn", Typed::Whole, Then::Return},
                    TypedCase{"WholeClick", Typed::Whole, Then::ClickElsewhere},
                    TypedCase{"OtherReturn", Typed::Other, Then::Return},
                    TypedCase{"OtherClick", Typed::Other, Then::ClickElsewhere}),
    [](const testing::TestParamInfo<TypedCase>& i) { return std::string(i.param.name); });

// The member count: its entries are single digits, so a prefix is a whole
// entry. Its marks follow the text itself, typed or picked; the index stays
// unselected, and the finish saves the typed text.
TEST_P(PanelTypedTextTest, CountStaysTyped)
{
    const TypedCase& c = GetParam();
    menu("N4");
    QComboBox* box = ui->CmbNin;
    const QString typed = spelled(c.typed, QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("x"));
    typeInto(box, typed);
    then(box, c.then);
    EXPECT_EQ(selectedIndex(*box), -1);
    EXPECT_EQ(box->currentText(), typed);
    EXPECT_EQ(box->currentIndex(), 0) << "Qt's own index stays where the last pick left it";
    QList<bool> shown;
    for (int i = 0; i < rules::kMembers; ++i)
        shown << ui->ShapeM[i]->isVisible();
    const bool three = typed == QStringLiteral("3");
    EXPECT_EQ(shown, (QList<bool>{true, three, three, false, false}));
    click(ui->Button1);
    EXPECT_EQ(member_support::readBytes(QLatin1String(members::files::kCountFile)), typed.toUtf8() + "\r\n");
}

TEST_F(SelectorTest, NoSelectorCompletesNorTakesTheFocusByTheWheel)
{
    for (QComboBox* box : {ui->ComboBox1, ui->CmbMember, ui->CmbNin, ui->CmbName}) {
        EXPECT_EQ(box->completer(), nullptr) << box->objectName().toStdString();
        EXPECT_EQ(box->lineEdit()->completer(), nullptr) << box->objectName().toStdString();
        // A wheel focus would hand the box the focus before the wheel
        // reaches it (a real wheel over the table shows this; see the X11
        // tests).
        EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus) << box->objectName().toStdString();
    }
    // Typing a prefix leaves exactly the typed text.
    typeInto(ui->ComboBox1, QStringLiteral("ア"));
    EXPECT_EQ(ui->ComboBox1->currentText(), QStringLiteral("ア"));
}

TEST_F(SelectorTest, TheWheelOverABoxWithoutFocusChangesNothing)
{
    loadMembers({QStringLiteral("太郎"), QStringLiteral("花子")});
    pickMember(0);
    chips("S1_17", 2);
    ui->btnStart->setFocus();
    ASSERT_FALSE(ui->CmbMember->hasFocus());
    wheel(ui->CmbMember, 1);
    wheel(ui->ComboBox1, 1);
    EXPECT_EQ(memberIndex(), 0);
    EXPECT_EQ(wheelIndex(), 0);
    EXPECT_EQ(counterText("S1_17"), QStringLiteral("2")) << "no member change discarded the chips";
    EXPECT_TRUE(ui->Image1->isVisible());
}

TEST_F(SelectorTest, TheWheelOverAFocusedBoxPicksAsTheListDoes)
{
    loadMembers({QStringLiteral("太郎"), QStringLiteral("花子")});
    pickMember(0);
    chips("S1_17", 2);
    ui->CmbMember->setFocus();
    ASSERT_TRUE(ui->CmbMember->hasFocus());
    wheel(ui->CmbMember, 1);
    EXPECT_EQ(memberIndex(), 1);
    EXPECT_EQ(ui->ShapeSample->BrushColor(), colours::kMember[1]);
    EXPECT_EQ(counterText("S1_17"), QStringLiteral("0")) << "the member change ran";

    ui->ComboBox1->setFocus();
    wheel(ui->ComboBox1, 1);
    EXPECT_EQ(wheelIndex(), 1);
    EXPECT_TRUE(ui->Image2->isVisible());
    // Typed text, then the wheel: a step is a pick again.
    typeInto(ui->ComboBox1, QStringLiteral("x"));
    EXPECT_EQ(wheelIndex(), -1);
    wheel(ui->ComboBox1, -1);
    EXPECT_EQ(wheelIndex(), 0);
    EXPECT_TRUE(ui->Image1->isVisible());
}

TEST_F(SelectorTest, PickingTheEntryTheTypedTextSpellsSelectsIt)
{
    typeInto(ui->ComboBox1, QStringLiteral("アメリカ式"));
    EXPECT_EQ(wheelIndex(), -1);
    pick(ui->ComboBox1, 0);  // the same entry as before the typing
    EXPECT_EQ(wheelIndex(), 0);
    EXPECT_TRUE(ui->Image1->isVisible());
    EXPECT_FALSE(ui->Image2->isVisible());
}

} // namespace
