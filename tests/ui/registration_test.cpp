// The registration panel: its openers, adding names, the count, finishing
// and closing, and the two files in a temporary working directory.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "member_support.h"

namespace {

using member_support::MemberFormTest;
using member_support::readBytes;
using member_support::writeBytes;

// Drives the registration panel through its boxes, buttons and menu item, then checks the lists,
// the messages, the marks and the bytes of the two files. A test opens the panel with menu(),
// which asks nothing, or with openAnswering(), which queues the reply to the question about the
// last data. Names go in through add(); Button1 saves names and count and closes the panel, while
// Button2 closes it without saving. A yes answer reads the files back into CmbName, CmbMember and
// CmbNin. Questions and messages pile up in the shared dialogs object, so a test that opens the
// panel repeatedly has to count or clear them.
const QString kAsk = QStringLiteral("メンバー|前回データを読み込みますか");
const QString kLoadFailed = QStringLiteral("読込に失敗しました。再度登録して下さい。");
const QString kWriteFailed = QStringLiteral("書込みに失敗しました。");
const QString kOverLimit = QStringLiteral("参加人数以上のコードは登録出来ません。");

class RegistrationTest : public MemberFormTest {
protected:
    // Lists the entries only, in index order. Text in the edit field that was not added does not
    // appear, so tests check currentText() separately.
    QStringList entries(const QComboBox* box) const
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    // Types a name and presses "登録".
    void add(const QString& name)
    {
        // The text must be in the box before the click, because btnSet adds whatever the box holds
        // at that moment. The box is not emptied afterwards, so a second click adds the same name
        // again.
        typeInto(ui->CmbName, name);
        click(ui->btnSet);
    }
    void openAnswering(bool yes)
    {
        // The reply is queued first, since the click itself brings up the question.
        dialogs.answers << yes;
        click(ui->btnMember);
    }
};

TEST_F(RegistrationTest, ControlsStandAtTheirPlaces)
{
    struct Case {
        QWidget* widget;
        QRect at;
        QString caption;
    };
    // The caption stays empty for the panel and the combo boxes. The casts in the loop give null
    // for them, so only labels and buttons have their text compared.
    const Case cases[] = {
        {ui->PL_Member, {6, 5, 491, 33}, {}},
        {ui->Label1, {6, 10, 52, 13}, QStringLiteral("参加人数")},
        {ui->CmbNin, {64, 5, 33, 23}, {}},
        {ui->Label2, {102, 10, 71, 13}, QStringLiteral("メンバー登録")},
        {ui->CmbName, {176, 5, 113, 23}, {}},
        {ui->btnSet, {288, 5, 62, 25}, QStringLiteral("登録")},
        {ui->Button1, {360, 5, 62, 25}, QStringLiteral("登録完")},
        {ui->Button2, {422, 5, 62, 25}, QStringLiteral("閉じる")},
        {ui->btnMember, {376, 5, 89, 25}, QStringLiteral("メンバー登録")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.widget->geometry(), c.at) << c.widget->objectName().toStdString();
        if (auto* l = qobject_cast<QLabel*>(c.widget))
            EXPECT_EQ(l->text(), c.caption);
        if (auto* b = qobject_cast<QPushButton*>(c.widget))
            EXPECT_EQ(b->text(), c.caption);
    }
    EXPECT_EQ(entries(ui->CmbNin), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(ui->CmbNin->currentText(), "1");
    EXPECT_EQ(ui->CmbName->count(), 0);
    EXPECT_EQ(ui->CmbName->currentText(), "");
    EXPECT_FALSE(ui->PL_Member->isVisible());
}

TEST_F(RegistrationTest, TabGoesNameCountAddFinishClose)
{
    menu("N4");
    // Tab moves the focus only among visible widgets, and key focus needs an active window, so the
    // panel is opened and the form activated before the walk starts.
    QApplication::setActiveWindow(form.get());
    ui->CmbName->setFocus();
    const QWidget* want[] = {ui->CmbNin, ui->btnSet, ui->Button1, ui->Button2};
    for (const QWidget* next : want) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // The focus may rest on a child inside the wanted widget, so a descendant counts as well.
        EXPECT_TRUE(focus == next || next->isAncestorOf(focus))
            << "focus on " << (focus ? focus->objectName().toStdString() : "nothing") << ", want "
            << next->objectName().toStdString();
    }
}

TEST_F(RegistrationTest, FirstRunWithoutFiles)
{
    // Yes: the missing names file goes to the report, the panel stays closed.
    openAnswering(true);
    EXPECT_EQ(dialogs.questions, QStringList{kAsk});
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("ファイル \"SetData.txt\" を開けません。")});
    EXPECT_FALSE(ui->PL_Member->isVisible());
    // No: the panel opens with an empty name list.
    openAnswering(false);
    EXPECT_TRUE(ui->PL_Member->isVisible());
    EXPECT_EQ(ui->CmbName->count(), 0);
    // Still the single message of the yes answer: opening with no reads no file and reports
    // nothing.
    EXPECT_EQ(dialogs.messages.size(), 1);
}

TEST_F(RegistrationTest, AMissingNamesFileChangesNeitherListNorTheCount)
{
    menu("N4");
    add(QStringLiteral("太郎"));
    click(ui->Button2);
    // The count file is there and says 3, yet the box must stay at "1". A load that took the count
    // before finding the names file missing would fail here.
    writeBytes("SetCnt.txt", "3\r\n");
    openAnswering(true);
    EXPECT_EQ(entries(ui->CmbName), QStringList{QStringLiteral("太郎")});
    EXPECT_EQ(entries(ui->CmbMember), QStringList{QStringLiteral("一人ゲーム")});
    EXPECT_EQ(ui->CmbMember->currentIndex(), 0);
    EXPECT_EQ(ui->CmbNin->currentText(), "1");
    EXPECT_FALSE(ui->PL_Member->isVisible());
}

TEST_F(RegistrationTest, RegisterThreeNamesFinishAndLoadThemBack)
{
    menu("N4");
    pick(ui->CmbNin, 2);  // "3"
    for (const QString& name : {QStringLiteral("太郎"), QStringLiteral("花子"), QStringLiteral("次郎")})
        add(name);
    EXPECT_EQ(ui->CmbName->currentText(), QStringLiteral("次郎"));  // the text stays in the box
    click(ui->Button1);

    // Names are saved as UTF-8, one to a line, and the last line is closed with CR LF too.
    EXPECT_EQ(readBytes("SetData.txt"), QStringLiteral("太郎\r\n花子\r\n次郎\r\n").toUtf8());
    EXPECT_EQ(readBytes("SetCnt.txt"), QByteArray("3\r\n"));
    EXPECT_FALSE(ui->PL_Member->isVisible());
    // Finishing applies the count to the marks: 3 shows the first three of the five.
    EXPECT_EQ(marksShown(), (QList<bool>{true, true, true, false, false}));
    // Finishing does not fill CmbMember; its names arrive only with the load further down.
    EXPECT_EQ(entries(ui->CmbMember), QStringList{QStringLiteral("一人ゲーム")});
    EXPECT_EQ(dir.entries(), (QStringList{"SetCnt.txt", "SetData.txt"}));

    // Loading the count runs no visibility rule.
    writeBytes("SetCnt.txt", "5\r\n");
    ui->CmbName->setEditText(QStringLiteral("入力中"));
    openAnswering(true);
    EXPECT_EQ(entries(ui->CmbMember), (QStringList{QStringLiteral("太郎"), QStringLiteral("花子"), QStringLiteral("次郎")}));
    EXPECT_EQ(ui->CmbMember->currentIndex(), -1);
    // The refilled list has no entry selected, but the text the box showed before the load stays.
    EXPECT_EQ(ui->CmbMember->currentText(), QStringLiteral("一人ゲーム"));
    EXPECT_EQ(entries(ui->CmbName), entries(ui->CmbMember));
    EXPECT_EQ(ui->CmbName->currentIndex(), -1);
    EXPECT_EQ(ui->CmbName->currentText(), QStringLiteral("入力中"));
    EXPECT_EQ(ui->CmbNin->currentText(), "5");
    EXPECT_EQ(ui->CmbNin->currentIndex(), 4);
    EXPECT_EQ(marksShown(), (QList<bool>{true, true, true, false, false}));
    EXPECT_TRUE(ui->PL_Member->isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(RegistrationTest, AnEmptyNameIsAddedSavedAndLoadedBack)
{
    menu("N4");
    click(ui->btnSet);
    add(QStringLiteral("a"));
    add(QStringLiteral("a"));  // duplicates too
    EXPECT_EQ(entries(ui->CmbName), (QStringList{"", "a", "a"}));
    click(ui->Button1);
    // An empty name is saved as a bare line end, so three names make three lines. A reader that
    // skipped blank lines would bring back two.
    EXPECT_EQ(readBytes("SetData.txt"), QByteArray("\r\na\r\na\r\n"));
    openAnswering(true);
    EXPECT_EQ(entries(ui->CmbName), (QStringList{"", "a", "a"}));
    EXPECT_EQ(entries(ui->CmbMember), (QStringList{"", "a", "a"}));
}

TEST_F(RegistrationTest, APastedNameWithALineBreakComesBackAsOneName)
{
    menu("N4");
    pick(ui->CmbNin, 1);  // "2"
    // A paste carries the line break into the box as it is.
    ui->CmbName->setFocus();
    ui->CmbName->lineEdit()->insert(QStringLiteral("太郎\n花子"));
    click(ui->btnSet);
    add(QStringLiteral("次郎"));
    click(ui->Button1);
    // The line break has become a blank, which keeps the rule of one name to a line. Written as it
    // was, the two names would load back as three.
    EXPECT_EQ(readBytes("SetData.txt"), QStringLiteral("太郎 花子\r\n次郎\r\n").toUtf8());
    openAnswering(true);
    EXPECT_EQ(entries(ui->CmbMember), (QStringList{QStringLiteral("太郎 花子"), QStringLiteral("次郎")}));
}

TEST_F(RegistrationTest, NamesFilesOfOtherLineEndsAndEncodings)
{
    struct Case {
        const char* what;
        QByteArray names;
        QStringList want;
    };
    // A line end closes a line and does not start another: "a\r\n\r\n" holds two names, "a" and an
    // empty one, and an empty file holds none. The row with seven names shows that the load does
    // not stop at five, the highest entry of the count box.
    const Case cases[] = {
        {"LF only", "a\nb\n", {"a", "b"}},
        {"trailing empty line", "a\r\n\r\n", {"a", ""}},
        {"code page 932", "\x91\xBE\x98\x59\r\n", {QStringLiteral("太郎")}},
        {"more than five", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n", {"1", "2", "3", "4", "5", "6", "7"}},
        {"empty file", QByteArray(), {}},
        // Cut off inside a UTF-8 character: not UTF-8, so code page 932,
        // and both lines come back.
        {"UTF-8 cut off at the end", "\xE6\x9D\xB1\r\n\xE3\x81",
         {QStringLiteral("譚ｱ"), QStringLiteral("縺")}},
    };
    // A readable count is needed here, because a missing count file reports a load failure and the
    // check for no messages at the end would fail.
    writeBytes("SetCnt.txt", "2\r\n");
    for (const Case& c : cases) {
        writeBytes("SetData.txt", c.names);
        openAnswering(true);
        EXPECT_EQ(entries(ui->CmbName), c.want) << c.what;
        EXPECT_EQ(entries(ui->CmbMember), c.want) << c.what;
        EXPECT_EQ(memberIndex(), -1) << c.what;
        click(ui->Button2);
    }
    // The messages are not cleared between rounds, so this one check covers all the cases.
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(RegistrationTest, CountFileFirstLines)
{
    struct Case {
        const char* what;
        QByteArray count;
        QString text;     // what the count box then shows
        int index;        // and which entry is selected
        bool failure;     // whether the load failure message is shown
    };
    // Only the first line is read, so "\r\n4\r\n" gives "1" and not 4. A number is accepted even
    // when no entry matches: "03" selects "3" at index 2, while "7" is shown with index -1 and no
    // message. Text that is no number is shown as well, but reported. The last row follows one
    // that left the substitute character in the box, so its "1" is no leftover.
    const Case cases[] = {
        {"empty first line", "\r\n4\r\n", "1", 0, false},
        {"empty file", QByteArray(), "1", 0, false},
        {"two", "2\r\n", "2", 1, false},
        {"leading zero selects the entry", "03\r\n", "3", 2, false},
        {"outside the entries", "7\r\n", "7", -1, false},
        {"zero", "0\r\n", "0", -1, false},
        {"a word", "abc\r\n", "abc", -1, true},
        {"a blank", " 2\r\n", " 2", -1, true},
        // A lead byte without its trail byte is no count: it shows as the
        // substitute character and the load reports the failure.
        {"a lone code page 932 lead byte", "\x8A", QString(QChar(0x1A)), -1, true},
        {"a lead byte, then the end mark", "\x91\x1A", QString(QChar(0x1A)), -1, true},
        {"a byte-order mark alone", "\xEF\xBB\xBF\r\n", "1", 0, false},
    };
    // Without a names file the load would stop before it reached the count.
    writeBytes("SetData.txt", "a\r\n");
    for (const Case& c : cases) {
        writeBytes("SetCnt.txt", c.count);
        dialogs.messages.clear();
        openAnswering(true);
        EXPECT_EQ(ui->CmbNin->currentText(), c.text) << c.what;
        EXPECT_EQ(ui->CmbNin->currentIndex(), c.index) << c.what;
        EXPECT_EQ(dialogs.messages, c.failure ? QStringList{kLoadFailed} : QStringList{}) << c.what;
        EXPECT_TRUE(ui->PL_Member->isVisible()) << c.what;
        EXPECT_EQ(entries(ui->CmbName), QStringList{"a"}) << c.what;
        // One mark in every round, even for "2" and "03": a loaded count does not move the marks.
        EXPECT_EQ(marksShown(), (QList<bool>{true, false, false, false, false})) << c.what;
        click(ui->Button2);
    }
}

TEST_F(RegistrationTest, AWordForTheCountIsSavedAndChangesNoMarks)
{
    writeBytes("SetData.txt", "a\r\n");
    writeBytes("SetCnt.txt", "abc\r\n");
    openAnswering(true);
    EXPECT_EQ(dialogs.messages, QStringList{kLoadFailed});
    click(ui->Button1);
    // The finish writes the text of the count box unchecked, so the word goes back to the file
    // unchanged.
    EXPECT_EQ(readBytes("SetCnt.txt"), QByteArray("abc\r\n"));
    EXPECT_FALSE(ui->PL_Member->isVisible());
    EXPECT_EQ(marksShown(), (QList<bool>{true, false, false, false, false}));
}

TEST_F(RegistrationTest, AMissingCountFileStillLoadsNamesAndOpens)
{
    menu("N4");
    pick(ui->CmbNin, 3);  // "4"
    click(ui->Button2);
    writeBytes("SetData.txt", "a\r\nb\r\n");
    openAnswering(true);
    EXPECT_EQ(dialogs.messages, QStringList{kLoadFailed});
    EXPECT_EQ(entries(ui->CmbName), (QStringList{"a", "b"}));
    EXPECT_EQ(entries(ui->CmbMember), (QStringList{"a", "b"}));
    // With no count file the box keeps the "4" picked earlier, whereas an empty count file puts
    // "1" there.
    EXPECT_EQ(ui->CmbNin->currentText(), "4");
    EXPECT_TRUE(ui->PL_Member->isVisible());
}

TEST_F(RegistrationTest, NameLimitWarningBlocksNothing)
{
    menu("N4");
    pick(ui->CmbNin, 1);  // "2"
    for (const char* name : {"a", "b", "c"})
        add(QLatin1String(name));
    // The position of the picked name is held against the count: index 1 is the second name and
    // passes with a count of 2, index 2 is the third and warns.
    pick(ui->CmbName, 1);
    // Adding the third name gave no warning either; only picking it does.
    EXPECT_TRUE(dialogs.messages.isEmpty());
    pick(ui->CmbName, 2);  // the third name with count "2"
    EXPECT_EQ(dialogs.messages, QStringList{kOverLimit});
    click(ui->btnSet);
    EXPECT_EQ(entries(ui->CmbName), (QStringList{"a", "b", "c", "c"}));
    // Typed text selects no entry: no warning, even after the third was picked.
    dialogs.messages.clear();
    typeInto(ui->CmbName, QStringLiteral("d"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(RegistrationTest, ACountThatIsNoNumberReportsWhenTheNameBoxChanges)
{
    menu("N4");
    add(QStringLiteral("a"));
    typeInto(ui->CmbNin, QStringLiteral("x"));
    dialogs.messages.clear();
    typeInto(ui->CmbName, QStringLiteral("b"));
    // Stops the test when the list is empty, since last() needs at least one element.
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("'x' は整数ではありません"));
    EXPECT_EQ(entries(ui->CmbName), QStringList{"a"});
}

TEST_F(RegistrationTest, TheMenuItemNeverAsksNorClears)
{
    menu("N4");
    add(QStringLiteral("a"));
    click(ui->Button2);
    menu("N4");
    EXPECT_TRUE(ui->PL_Member->isVisible());
    // Checked before the next opening, which does ask and would add its question to the list.
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_EQ(entries(ui->CmbName), QStringList{"a"});
    // "No" through the button clears the list and keeps the box's text.
    click(ui->Button2);
    openAnswering(false);
    EXPECT_EQ(ui->CmbName->count(), 0);
    EXPECT_EQ(ui->CmbName->currentText(), "a");
    EXPECT_EQ(entries(ui->CmbMember), QStringList{QStringLiteral("一人ゲーム")});
}

TEST_F(RegistrationTest, CloseSavesNothing)
{
    menu("N4");
    add(QStringLiteral("a"));
    pick(ui->CmbNin, 2);  // the change applies the rule at once
    EXPECT_EQ(marksShown(), (QList<bool>{true, true, true, false, false}));
    click(ui->Button2);
    EXPECT_FALSE(ui->PL_Member->isVisible());
    EXPECT_TRUE(dir.entries().isEmpty());
    // Closing does not take back the marks that the picked count has already set.
    EXPECT_EQ(marksShown(), (QList<bool>{true, true, true, false, false}));
}

TEST_F(RegistrationTest, ANamesFileThatCannotBeWrittenStopsTheFinish)
{
    // A directory of that name makes opening the file for writing fail, without any change of
    // permissions.
    ASSERT_TRUE(QDir().mkdir("SetData.txt"));
    menu("N4");
    add(QStringLiteral("a"));
    ui->CmbNin->setCurrentIndex(3);  // a program's write: no rule yet
    click(ui->Button1);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains("\"SetData.txt\"")) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(ui->PL_Member->isVisible());
    // The names are written before the count, so a failure there leaves no count file behind.
    EXPECT_EQ(readBytes("SetCnt.txt"), QByteArray("<missing>"));
    EXPECT_EQ(marksShown(), (QList<bool>{true, false, false, false, false}));
}

TEST_F(RegistrationTest, ACountFileThatCannotBeWrittenIsReportedAndTheFinishGoesOn)
{
    ASSERT_TRUE(QDir().mkdir("SetCnt.txt"));
    menu("N4");
    add(QStringLiteral("a"));
    ui->CmbNin->setCurrentIndex(3);
    click(ui->Button1);
    EXPECT_EQ(dialogs.messages, QStringList{kWriteFailed});
    EXPECT_EQ(readBytes("SetData.txt"), QByteArray("a\r\n"));
    EXPECT_FALSE(ui->PL_Member->isVisible());
    // Setting the index in code had left the marks alone, so the four shown here come from the
    // finish, which carried on after the failed write.
    EXPECT_EQ(marksShown(), (QList<bool>{true, true, true, true, false}));
}

} // namespace
