// The windows as an X11 window manager sees them: the titles it draws, the
// class by which a task bar groups the program, and which window a dialog
// belongs to. Runs on a real X server (Xvfb) and reads the properties back
// with xprop, as a window manager would read them.

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <memory>

#include "app/About.h"
#include "app/Application.h"
#include "ui/Dialogs.h"
#include "app/Main.h"
#include "controls/Selector.h"
#include "history/History.h"
#include "history/HistoryWindow.h"
#include "support/GameAccess.h"
#include "support/TableControls.h"
#include "racetrack/RacetrackWindow.h"
#include "wheel/WheelWindow.h"

namespace {

QString propertyText(WId window, const char* name)
{
    QProcess xprop;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    xprop.setProcessEnvironment(env);
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window), QString::fromLatin1(name)});
    if (!xprop.waitForFinished(10000))
        return QStringLiteral("<xprop did not answer>");
    const QString out = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^[^=:]*[=:]\\s*(.*)$")).match(out);
    return m.hasMatch() ? m.captured(1) : out;
}

// One property of a window as xprop prints it, after the "=" or ":", in
// UTF-8 so that a failure prints it legibly.
std::string property(WId window, const char* name)
{
    return propertyText(window, name).toStdString();
}

// "window id # 0x1a00007" as a number.
WId windowIdOf(const std::string& value)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("0x([0-9a-fA-F]+)")).match(QString::fromStdString(value));
    return m.hasMatch() ? m.captured(1).toULongLong(nullptr, 16) : 0;
}

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "runs on an X server only";
        form = std::make_unique<TfrmMain>();
        form->showCentred();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QGuiApplication::sync();
        ui = std::make_unique<TableControls>(*form);
        ASSERT_FALSE(HasFailure());
    }

    // Runs fn while a message box of the real seam is open, then closes it.
    void whileBoxOpen(const std::function<void()>& show, const std::function<void(QMessageBox*)>& fn)
    {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && QTest::qWaitForWindowExposed(box)) {
                QGuiApplication::sync();
                fn(box);
                seen = true;
            }
            if (box)
                box->done(QMessageBox::No);
        });
        show();
        EXPECT_TRUE(seen) << "no message box came up";
    }

    std::unique_ptr<TfrmMain> form;
    std::unique_ptr<TableControls> ui;  // the window's controls, by name
};

TEST_F(DesktopTest, TheTableIsTitledExactlyAndGroupedByTheProgramName)
{
    EXPECT_EQ(property(form->winId(), "_NET_WM_NAME"), "\"OrvalleGame\"");
    EXPECT_EQ(property(form->winId(), "WM_NAME"), "\"OrvalleGame\"");
    // Instance, then class: the class carries the program's name.
    EXPECT_TRUE(propertyText(form->winId(), "WM_CLASS").endsWith(QStringLiteral(", \"Orvalle Game\"")))
        << property(form->winId(), "WM_CLASS");
}

// The sizes of the icons a window offers the window manager (_NET_WM_ICON).
QList<int> iconSizes(WId window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-len"), QStringLiteral("4000000"), QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_ICON")});
    if (!xprop.waitForFinished(10000))
        return {};
    QList<int> sizes;
    const QString out = QString::fromUtf8(xprop.readAllStandardOutput());
    static const QRegularExpression icon(QStringLiteral("Icon \\((\\d+) x (\\d+)\\)"));
    for (auto it = icon.globalMatch(out); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sizes << (m.captured(1) == m.captured(2) ? m.captured(1).toInt() : -1);
    }
    return sizes;
}

// The program gives itself its icon once the table has drawn its first
// frame, and the window manager gets every size of it.
TEST_F(DesktopTest, TheTableOffersTheProgramsIconInEverySizeOnceItHasDrawn)
{
    auto* application = dynamic_cast<app::Application*>(qApp);
    ASSERT_TRUE(application);
    TfrmMain table;
    application->iconAfterFirstFrame(&table);
    table.showCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    const QList<int> every{16, 32, 48, 64, 128, 256};
    QList<int> offered;
    for (int tries = 0; tries < 50 && offered != every; ++tries) {
        QTest::qWait(20);
        QGuiApplication::sync();
        offered = iconSizes(table.winId());
    }
    EXPECT_EQ(offered, every);
}

TEST_F(DesktopTest, TheAboutBoxIsTheTablesDialog)
{
    form->N6Click();
    TAboutBox* box = ui->AboutBox;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    QGuiApplication::sync();
    EXPECT_EQ(property(box->winId(), "_NET_WM_NAME"), "\"バージョン情報\"");
    EXPECT_EQ(windowIdOf(property(box->winId(), "WM_TRANSIENT_FOR")), form->winId());
    EXPECT_TRUE(propertyText(box->winId(), "_NET_WM_WINDOW_TYPE").contains(QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG")));
    // Asked for again, the same box comes to the front, still the table's.
    form->N6Click();
    QGuiApplication::sync();
    EXPECT_EQ(windowIdOf(property(box->winId(), "WM_TRANSIENT_FOR")), form->winId());
}

TEST_F(DesktopTest, TheHistoryIsAUtilityWindowOfTheTable)
{
    ui->Act_History->trigger();
    QWidget* win = ui->History->window();
    ASSERT_TRUE(win);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
    QGuiApplication::sync();
    EXPECT_EQ(property(win->winId(), "_NET_WM_NAME"), "\"履歴\"");
    EXPECT_EQ(windowIdOf(property(win->winId(), "WM_TRANSIENT_FOR")), form->winId());
    EXPECT_TRUE(propertyText(win->winId(), "_NET_WM_WINDOW_TYPE").contains(QStringLiteral("_NET_WM_WINDOW_TYPE_UTILITY")))
        << property(win->winId(), "_NET_WM_WINDOW_TYPE");
    // On the screen, and beside the table, not over it, where there is room.
    const QRect screen = form->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(win->frameGeometry())) << win->frameGeometry().x() << "," << win->frameGeometry().y();
    if (screen.width() >= form->frameGeometry().width() + 2 * win->frameGeometry().width())
        EXPECT_FALSE(win->frameGeometry().intersects(form->frameGeometry()));
}

TEST_F(DesktopTest, TheRacetrackIsAUtilityWindowOfTheTable)
{
    auto* win = new racetrack::RacetrackWindow(form.get());
    win->showBesideTable();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
    QGuiApplication::sync();
    EXPECT_EQ(property(win->winId(), "_NET_WM_NAME"), "\"レーストラック\"");
    EXPECT_EQ(windowIdOf(property(win->winId(), "WM_TRANSIENT_FOR")), form->winId());
    EXPECT_TRUE(propertyText(win->winId(), "_NET_WM_WINDOW_TYPE").contains(QStringLiteral("_NET_WM_WINDOW_TYPE_UTILITY")))
        << property(win->winId(), "_NET_WM_WINDOW_TYPE");
    const QRect screen = form->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(win->frameGeometry())) << win->frameGeometry().x() << "," << win->frameGeometry().y();
    if (screen.width() >= form->frameGeometry().width() + 2 * win->frameGeometry().width())
        EXPECT_FALSE(win->frameGeometry().intersects(form->frameGeometry()));
}

TEST_F(DesktopTest, TheWheelIsAUtilityWindowOfTheTable)
{
    auto* win = new wheel::WheelWindow(form.get());
    win->showBesideTable();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
    QGuiApplication::sync();
    EXPECT_EQ(property(win->winId(), "_NET_WM_NAME"), "\"ホイール\"");
    EXPECT_EQ(windowIdOf(property(win->winId(), "WM_TRANSIENT_FOR")), form->winId());
    // A utility window: task bars leave it out.
    EXPECT_TRUE(propertyText(win->winId(), "_NET_WM_WINDOW_TYPE").contains(QStringLiteral("_NET_WM_WINDOW_TYPE_UTILITY")))
        << property(win->winId(), "_NET_WM_WINDOW_TYPE");
    const QRect screen = form->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(win->frameGeometry()));
    if (screen.width() >= form->frameGeometry().width() + 2 * win->frameGeometry().width())
        EXPECT_FALSE(win->frameGeometry().intersects(form->frameGeometry()));
}

TEST_F(DesktopTest, MessageBoxesCarryTheirOwnTitlesOnly)
{
    whileBoxOpen([&] { app::dialogs().message(form.get(), QStringLiteral("'x' は整数ではありません")); },
                 [&](QMessageBox* box) {
                     EXPECT_EQ(property(box->winId(), "_NET_WM_NAME"), "\"Orvalle Game\"");
                     EXPECT_EQ(windowIdOf(property(box->winId(), "WM_TRANSIENT_FOR")), form->winId());
                 });
    whileBoxOpen(
        [&] { app::dialogs().question(form.get(), QStringLiteral("メンバー"), QStringLiteral("前回データを読み込みますか")); },
        [&](QMessageBox* box) {
            EXPECT_EQ(property(box->winId(), "_NET_WM_NAME"), "\"メンバー\"");
        });
}

// A real wheel over the wheel kind selector, from the X server: Qt would
// first hand the focus to a box of the wheel-focus policy, and then the
// wheel would switch the table.
TEST_F(DesktopTest, ARealWheelOverAnUnfocusedSelectorChangesNothing)
{
    const auto xdotool = [](const QStringList& args) {
        QProcess p;
        p.start(QStringLiteral("xdotool"), args);
        ASSERT_TRUE(p.waitForFinished(10000));
        ASSERT_EQ(p.exitCode(), 0) << args.join(QLatin1Char(' ')).toStdString();
    };
    const auto wheelOver = [&](QWidget* w, int button) {
        const QPoint at = w->mapToGlobal(w->rect().center());
        xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
        xdotool({QStringLiteral("click"), QString::number(button)});
        QGuiApplication::sync();
        QTest::qWait(200);
    };
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(form->winId())});
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ui->Button3->setFocus();
    wheelOver(ui->ComboBox1, 5);  // button 5: one notch towards the player
    EXPECT_EQ(game_access::wheelIndex(*form), 0);
    EXPECT_TRUE(ui->Image1->isVisible());
    EXPECT_TRUE(ui->Button3->hasFocus());

    ui->ComboBox1->setFocus();
    wheelOver(ui->ComboBox1, 5);
    EXPECT_EQ(game_access::wheelIndex(*form), 1) << "with the focus the wheel picks";
    EXPECT_TRUE(ui->Image2->isVisible());
}

} // namespace
