// The About box: one box that never blocks the table, closed by OK or Enter
// and not by Escape.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "app/About.h"
#include "controls/ComOvalButton.h"
#include "support/FormFixture.h"

namespace {

// Drives the About box as a player does: SetUp takes the box made along with the table, openBox
// triggers its menu item and waits until the window is on screen, and each test then inspects the
// box or sends it input. The box is looked up once and held as a plain pointer, so it is valid
// only while the form lives. FormTest::SetUp must run first, since it provides the form and
// controls read here.
class AboutTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        box = ui->AboutBox;
        ASSERT_TRUE(box);
    }

    void menu(const char* name)
    {
        // The action is found by its objectName and triggered directly, so no menu has to open. A
        // failed ASSERT leaves only this helper; the calling test goes on.
        QAction* item = form->menuBar()->findChild<QAction*>(QLatin1String(name));
        ASSERT_TRUE(item) << name;
        item->trigger();
    }

    void openBox()
    {
        menu("N6");
        // Returns at once when the box is already exposed, so a second openBox proves nothing
        // about which window is in front.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    }

    TAboutBox* box = nullptr;
};

// The About boxes that exist, wherever they are.
int aboutBoxes()
{
    int n = 0;
    // topLevelWidgets lists hidden windows too, so a box not yet opened counts; each successful
    // cast adds 1.
    for (QWidget* top : QApplication::topLevelWidgets())
        n += qobject_cast<TAboutBox*>(top) != nullptr;
    return n;
}

TEST_F(AboutTest, IsCreatedHiddenWithTheTableAndGoesWithIt)
{
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->objectName(), QStringLiteral("AboutBox"));
    EXPECT_EQ(aboutBoxes(), 1);
    // Its control names repeat the table's, so it is no child of the table.
    EXPECT_TRUE(box->isWindow());
    EXPECT_FALSE(form->isAncestorOf(box));

    openBox();
    // The table's dialog all the same: the window manager keeps it above the
    // table and gives it no task bar entry of its own.
    ASSERT_TRUE(box->windowHandle());
    EXPECT_EQ(box->windowHandle()->transientParent(), form->windowHandle());
    // Destroying the form leaves box dangling. The QPointer becomes null when its object is
    // deleted, so it can still be asked afterwards.
    QPointer<TAboutBox> open = box;
    form.reset();
    EXPECT_TRUE(open.isNull());
    EXPECT_EQ(aboutBoxes(), 0);
}

TEST_F(AboutTest, ShowsItsTextsAndControlsInPlace)
{
    openBox();
    EXPECT_EQ(box->windowTitle(), QStringLiteral("バージョン情報"));
    EXPECT_EQ(box->size(), QSize(273, 195));
    EXPECT_EQ(box->minimumSize(), box->maximumSize()) << "the box is not resizable";
    EXPECT_FALSE(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(box->isModal());
    // The distance is |x| + |y|, which leaves room for rounding: an offset of (1, -2) gives 3 and
    // passes, (3, 2) gives 5 and fails.
    const QPoint offCentre = box->frameGeometry().center() - box->screen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 4) << "opens at the centre of the screen";
    EXPECT_EQ(box->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
    // pixelSize() is -1 for a font sized in points, so this also requires a size set in pixels.
    EXPECT_EQ(box->font().pixelSize(), 12);

    struct Item {
        const char* name;
        QPoint at;
        QString text;
    };
    const Item items[] = {
        {"ProductName", {81, 15}, QStringLiteral("製品名　　Orvalle Game")},
        {"Version", {81, 37}, QStringLiteral("バージョン  2.0.0.1")},
        {"Copyright", {7, 73}, QStringLiteral("Copyright (C) Orvalle Game の開発者")},
        {"Label1", {8, 96}, QStringLiteral("URL  https://orvalle-game.example/")},
    };
    for (const Item& item : items) {
        // The search starts at the box, because a name such as Label1 exists in the table as well.
        auto* label = box->findChild<QLabel*>(QLatin1String(item.name));
        ASSERT_TRUE(label) << item.name;
        // pos() counts from the parent's corner, so the expected positions hold only if the label
        // sits directly in the frame.
        EXPECT_EQ(label->parentWidget(), box->frame) << item.name;
        EXPECT_EQ(label->pos(), item.at) << item.name;
        EXPECT_EQ(label->text(), item.text) << item.name;
        // Sized to its text: nothing is cut off.
        EXPECT_GE(label->width(), label->sizeHint().width()) << item.name;
    }
    EXPECT_EQ(box->frame->geometry(), QRect(7, 7, 258, 148));
    EXPECT_EQ(box->icon->geometry(), QRect(7, 7, 60, 58));
    EXPECT_TRUE(box->icon->hasScaledContents());
    EXPECT_EQ(box->icon->pixmap().size(), QSize(140, 140));
    EXPECT_EQ(box->okButton->geometry(), QRect(102, 165, 69, 23));
    EXPECT_EQ(box->okButton->text(), QStringLiteral("OK"));
    EXPECT_TRUE(box->okButton->isDefault());
}

TEST_F(AboutTest, ChoosingItTwiceShowsOneBoxInFront)
{
    openBox();
    // The table takes the front again, then the item is chosen a second time.
    form->activateWindow();
    form->raise();
    // Activation arrives later through the event loop. Without this wait the box might still be in
    // front, and the last check could pass even if the second choice did nothing.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), form.get(), 2000);
    openBox();
    EXPECT_EQ(aboutBoxes(), 1);
    EXPECT_TRUE(box->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget*>(box), 2000);
}

TEST_F(AboutTest, OkAndEnterAndTheFrameCloseItButEscapeDoesNot)
{
    struct Case {
        const char* how;
        std::function<void(TAboutBox*)> act;
        bool closes;
    };
    // Escape goes both to the box and to its button, since a key the button ignores travels on to
    // its parent.
    const Case cases[] = {
        {"OK clicked", [](TAboutBox* b) { QTest::mouseClick(b->okButton, Qt::LeftButton); }, true},
        {"Return", [](TAboutBox* b) { QTest::keyClick(b, Qt::Key_Return); }, true},
        {"keypad Enter", [](TAboutBox* b) { QTest::keyClick(b, Qt::Key_Enter, Qt::KeypadModifier); }, true},
        {"close box of the frame", [](TAboutBox* b) { b->close(); }, true},
        {"Escape", [](TAboutBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, false},
        {"Escape on the OK button", [](TAboutBox* b) { QTest::keyClick(b->okButton, Qt::Key_Escape); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        openBox();
        c.act(box);
        QCoreApplication::processEvents();
        // For "Return" closes is true, so the box must be hidden; for "Escape" it is false, so the
        // box must still show.
        EXPECT_EQ(box->isVisible(), !c.closes);
        EXPECT_TRUE(form->isVisible()) << "the table stays open";
        // Closing only hides: the same box comes back.
        box->hide();
        openBox();
        EXPECT_EQ(aboutBoxes(), 1);
        // All cases share one box, so each must leave it hidden for the next openBox to show it
        // again.
        box->hide();
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(AboutTest, TheTableTakesChipsAndStartsASpinWhileTheBoxIsOpen)
{
    openBox();
    // A modal box would keep the clicks below from reaching the table.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    auto* cell = w<TComOvalButton>(QStringLiteral("COB17"));
    click(cell);
    click(cell);
    EXPECT_EQ(counterText("S1_17"), QStringLiteral("2"));
    // Starting a spin confirms the layout into the book first.
    click(ui->btnStart);
    // The first argument is the member, 0 being the first; the two clicks on COB17 must stand in
    // the book as 2 chips.
    EXPECT_EQ(book().entry(0, rules::spotByCode("S1_17")->index), 2);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

} // namespace
