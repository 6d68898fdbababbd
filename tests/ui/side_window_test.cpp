// The table's side windows: the history, the wheel, the racetrack, the
// strategy lab and the guide each open from the table as one window of the
// table's own, beside it and clear of the windows open before, come to the
// front when asked for again, and are put away by Escape and by the table's
// close.
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <functional>
#include <string>
#include <vector>

#include "game/Table.h"
#include "support/FormFixture.h"
#include "ui/member_support.h"

namespace {

// The screen made large for as long as this lives, so that every side
// window finds room beside the table, under the ones open before it; the
// offscreen screen is too small for even one.
class RoomyScreen {
public:
    RoomyScreen(QScreen* screen, QSize size)
        : screen_(screen)
        , geometry_(screen->geometry())
        , available_(screen->availableGeometry())
    {
        change(QRect(QPoint(), size), QRect(QPoint(), size));
    }
    ~RoomyScreen() { change(geometry_, available_); }
    RoomyScreen(const RoomyScreen&) = delete;
    RoomyScreen& operator=(const RoomyScreen&) = delete;

private:
    void change(const QRect& geometry, const QRect& available)
    {
        QWindowSystemInterface::handleScreenGeometryChange(screen_, geometry, available);
        QWindowSystemInterface::flushWindowSystemEvents();
    }

    QScreen* screen_;
    QRect geometry_;
    QRect available_;
};

class SideWindowTest : public FormTest {
protected:
    // The table's windows by their name: there is never more than one.
    QList<QWidget*> named(const char* name) const
    {
        return form->findChildren<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }

    member_support::WorkDir dir;  // no help file here, so the help item opens the guide
};

TEST_F(SideWindowTest, EachOpensOnceBesideTheTableAndEscapeOrTheTablesClosePutsItAway)
{
    struct Case {
        const char* name;
        const char* title;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"frmHistory", "履歴", [this] { ui->Act_History->trigger(); }},
        {"frmWheel", "ホイール", [this] { ui->Act_Wheel->trigger(); }},
        {"frmRacetrack", "レーストラック", [this] { ui->Act_Racetrack->trigger(); }},
        {"frmLab", "戦略ラボ", [this] { ui->Act_Lab->trigger(); }},
        {"HelpGuide", "Orvalle Game ヘルプ", [this] { form->N5Click(); }},
    };
    const RoomyScreen roomy(form->screen(), {3840, 4320});
    const QRect screen = form->screen()->availableGeometry();
    const QRect table = form->frameGeometry();

    std::vector<QPointer<QWidget>> opened;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        ASSERT_EQ(named(c.name).size(), 1);
        QWidget* w = named(c.name).front();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        EXPECT_TRUE(w->isWindow());
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_FALSE(w->isModal());
        ASSERT_TRUE(w->windowHandle());
        EXPECT_EQ(w->windowHandle()->transientParent(), form->windowHandle());

        // Right of the table, on its screen, over none of the table's
        // windows: below the ones opened before.
        const QRect frame = w->frameGeometry();
        EXPECT_TRUE(screen.contains(frame));
        EXPECT_GT(frame.left(), table.right());
        EXPECT_GE(frame.top(), table.top());
        for (const QPointer<QWidget>& other : opened)
            EXPECT_FALSE(frame.intersects(other->frameGeometry())) << "over " << other->objectName().toStdString();

        // Asked for again behind the table: the same one, in front.
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        c.open();
        EXPECT_EQ(named(c.name).size(), 1);
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));

        // Escape, wherever the window's focus is, puts it away; opened
        // again it comes back where it was.
        QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible()) << "focus on "
                                     << (QApplication::focusWidget()
                                             ? QApplication::focusWidget()->metaObject()->className()
                                             : "nothing");
        c.open();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->frameGeometry(), frame);
        EXPECT_EQ(named(c.name).size(), 1);
        opened.emplace_back(w);
    }

    form->close();
    for (const QPointer<QWidget>& w : opened) {
        ASSERT_TRUE(w);
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    }
}

// Every side window, the saved games and the guide included, on screens of
// three widths: opened, it hides none of the controls a player plays by;
// Escape puts it away wherever its focus is.
TEST_F(SideWindowTest, NoneHidesTheTablesControlsAndEscapeClosesEach)
{
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"frmHistory", [this] { ui->Act_History->trigger(); }},
        {"frmWheel", [this] { ui->Act_Wheel->trigger(); }},
        {"frmRacetrack", [this] { ui->Act_Racetrack->trigger(); }},
        {"frmLab", [this] { ui->Act_Lab->trigger(); }},
        {"HelpGuide", [this] { form->N5Click(); }},
        {"GamesWindow", [this] { form->findChild<QAction*>(QStringLiteral("Act_Games"))->trigger(); }},
    };
    const char* controls[] = {"btnStart", "REdit1", "ComboBox1", "CmbMember", "REditM1", "REditM5"};
    const QSize screens[] = {{1024, 768}, {1280, 1024}, {1920, 1080}};
    game_access::game(*form).applyMemberCount(QStringLiteral("5"));
    for (const QSize& size : screens) {
        const RoomyScreen screen(form->screen(), size);
        form->showCentred();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(size.width()) + " " + c.name);
            c.open();
            ASSERT_EQ(named(c.name).size(), 1);
            QWidget* w = named(c.name).front();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
            const QRect frame = w->frameGeometry();
            EXPECT_TRUE(form->screen()->availableGeometry().contains(form->frameGeometry()));
            for (const char* name : controls) {
                auto* control = form->findChild<QWidget*>(QLatin1String(name));
                ASSERT_TRUE(control);
                EXPECT_FALSE(frame.intersects(QRect(control->mapToGlobal(QPoint()), control->size()))) << name;
            }
            // Escape from each control of the window.
            for (QWidget* child : w->findChildren<QWidget*>()) {
                if (!child->isVisible() || !child->isEnabled() || child->focusPolicy() == Qt::NoFocus)
                    continue;
                c.open();
                child->setFocus();
                QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
                EXPECT_FALSE(w->isVisible()) << child->objectName().toStdString() << " "
                                             << child->metaObject()->className();
            }
            w->close();
            delete w;  // opened afresh on the next screen
        }
    }
}

} // namespace
