// The help item and the guide: with a help file in the working directory
// the desktop is asked to open it; without one the table's own guide opens,
// one window owned by the table, whose pages all load with their pictures.
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <functional>
#include <QWindow>
#include <gtest/gtest.h>

#include "controls/ComOvalButton.h"
#include "app/About.h"
#include "help/Guide.h"
#include "history/History.h"
#include "history/HistoryWindow.h"
#include "support/FormFixture.h"
#include "support/Language.h"
#include "ui/member_support.h"

// Stands in for the desktop: records what it was asked to open.
class DesktopRecorder : public QObject {
    Q_OBJECT
public:
    // Addresses in the order they were asked for. An empty list means nothing reached the desktop.
    QList<QUrl> opened;
public slots:
    // The URL handler is invoked by name through the meta-object system, so this has to stay a
    // slot called "open" that takes one QUrl. That is also why the class needs Q_OBJECT and the
    // moc include at the end.
    void open(const QUrl& url) { opened << url; }
};

namespace {

class HelpTest : public FormTest {
protected:
    // The handler is registered for the whole process and covers "file" addresses only. While it
    // is set, opening a local file lands in the recorder instead of starting a program.
    void SetUp() override
    {
        FormTest::SetUp();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    }
    // The handler has to go before the fixture is destroyed, because the registration would
    // otherwise point at a dead recorder.
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        FormTest::TearDown();
    }

    // Finds the menu item by its object name and triggers it, then runs the event loop once so
    // that posted events are handled before the test looks. A failed assertion here leaves only
    // this helper, not the calling test.
    void chooseHelp()
    {
        QAction* item = form->menuBar()->findChild<QAction*>(QStringLiteral("N5"));
        ASSERT_TRUE(item);
        item->trigger();
        QCoreApplication::processEvents();
    }

    // The search is recursive and counts hidden windows too, so a guide that was closed but kept
    // still counts as one.
    int guides() const { return static_cast<int>(form->findChildren<help::GuideWindow*>().size()); }

    // Built with the fixture, before SetUp runs. The tests name the help file relative to the
    // working directory, and this directory's path gives the absolute address they expect.
    member_support::WorkDir dir;
    DesktopRecorder desktop;
};

TEST_F(HelpTest, WithTheHelpFileTheDesktopOpensIt)
{
    member_support::writeBytes(QLatin1String(help::kHelpFile), "help");
    chooseHelp();
    ASSERT_EQ(desktop.opened.size(), 1);
    // The file is written under its relative name, but the desktop has to receive a complete local
    // address, so the expected one is made absolute from the test's directory.
    EXPECT_EQ(desktop.opened.front(), QUrl::fromLocalFile(QDir(dir.path()).absoluteFilePath(QLatin1String(help::kHelpFile))));
    EXPECT_EQ(guides(), 0) << "no guide beside the file";
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(HelpTest, WithoutItTheGuideOpensOnceOwnedByTheTable)
{
    // Guards the premise: a help file left in the working directory would send the request to the
    // desktop and make the checks below meaningless.
    ASSERT_FALSE(QFile::exists(QLatin1String(help::kHelpFile)));
    chooseHelp();
    EXPECT_TRUE(desktop.opened.isEmpty()) << "nothing is asked of the desktop";
    help::GuideWindow* guide = ui::findSideWindow<help::GuideWindow>(form.get());
    ASSERT_TRUE(guide);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(guide));
    EXPECT_TRUE(guide->isWindow());
    EXPECT_EQ(guide->parentWidget(), form.get());
    ASSERT_TRUE(guide->windowHandle());
    // The native windows are compared as well as the widgets, since the transient parent is what
    // the window system goes by. The handle exists only once the window has been created, hence
    // the wait and the assertion above.
    EXPECT_EQ(guide->windowHandle()->transientParent(), form->windowHandle());
    EXPECT_FALSE(guide->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(guide->windowTitle(), QStringLiteral("Orvalle Game ヘルプ"));
    EXPECT_EQ(guide->browser()->source().toString(), QStringLiteral("qrc:/help/ja/index.html"));

    // The table plays on while the guide is open.
    click(w<TComOvalButton>(QStringLiteral("COB17")));
    EXPECT_EQ(counterText("S1_17"), QStringLiteral("1"));

    // Chosen again, closed and chosen again: always the same one window.
    chooseHelp();
    EXPECT_EQ(guides(), 1);
    // Closing only hides the guide. The pointer therefore stays valid, and choosing help again has
    // to show this same object.
    guide->close();
    EXPECT_FALSE(guide->isVisible());
    chooseHelp();
    EXPECT_EQ(ui::findSideWindow<help::GuideWindow>(form.get()), guide);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(guides(), 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // It goes with the table.
    QPointer<help::GuideWindow> open = guide;
    // Destroying the table destroys its child windows. From here on the raw pointer must not be
    // used; the QPointer turns null and shows that the guide is gone.
    form.reset();
    EXPECT_TRUE(open.isNull());
}

// Closing the table closes every window of its own that is open; the
// program ends with the table.
TEST_F(HelpTest, TheTablesOwnWindowsCloseWithIt)
{
    // A window to open and the way to open it. The function returns the window, or null if none
    // was made, which fails the case by name.
    struct Case {
        const char* name;
        std::function<QWidget*()> open;
    };
    const Case cases[] = {
        {"guide",
         [this]() -> QWidget* {
             chooseHelp();
             return ui::findSideWindow<help::GuideWindow>(form.get());
         }},
        {"history",
         [this]() -> QWidget* {
             ui->Act_History->trigger();
             return ui->History->window();
         }},
        {"wheel",
         [this]() -> QWidget* {
             ui->Act_Wheel->trigger();
             return form->findChild<QWidget*>(QStringLiteral("frmWheel"));
         }},
        {"racetrack",
         [this]() -> QWidget* {
             ui->Act_Racetrack->trigger();
             return form->findChild<QWidget*>(QStringLiteral("frmRacetrack"));
         }},
        {"lab",
         [this]() -> QWidget* {
             ui->Act_Lab->trigger();
             return form->findChild<QWidget*>(QStringLiteral("frmLab"));
         }},
        {"About box",
         [this]() -> QWidget* {
             form->N6Click();
             return ui->AboutBox;
         }},
    };
    // QPointer tells a window that was deleted on closing, which reads as null, from one that was
    // merely hidden. A raw pointer would dangle in the first case.
    std::vector<std::pair<const char*, QPointer<QWidget>>> open;
    for (const Case& c : cases) {
        QWidget* w = c.open();
        ASSERT_TRUE(w) << c.name;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w)) << c.name;
        open.emplace_back(c.name, w);
    }
    // The table is closed here, not destroyed, so each window must still exist and only be out of
    // sight.
    form->close();
    for (const auto& [name, w] : open) {
        ASSERT_FALSE(w.isNull()) << name;
        EXPECT_FALSE(w->isVisible()) << name;
    }
}

// Every picture and link of a loaded page, resolved as the browser does.
struct PageParts {
    // Names and targets are kept as the page gives them, often relative. The caller resolves them
    // against the address of the page shown.
    QStringList images;
    QStringList links;
};

// Walks each text block and the runs of equal format inside it. A picture that is also a link goes
// into both lists, and a link whose text changes format can be listed more than once.
PageParts partsOf(const QTextDocument& doc)
{
    PageParts parts;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat())
                parts.images << f.toImageFormat().name();
            // An anchor without a target only marks a place in the page and is no link.
            if (f.isAnchor() && !f.anchorHref().isEmpty())
                parts.links << f.anchorHref();
        }
    return parts;
}

TEST_F(HelpTest, EveryPageOfEitherLanguageLoadsWithEveryPictureAndLink)
{
    struct Case {
        app::Language language;
        QString folder;
        QString title;
    };
    const Case languages[] = {
        {app::Language::Japanese, QStringLiteral(":/help/ja"), QStringLiteral("Orvalle Game ヘルプ")},
        {app::Language::English, QStringLiteral(":/help/en"), QStringLiteral("Orvalle Game Help")},
    };
    const QStringList pages = help::GuideWindow::pages();
    ASSERT_GE(pages.size(), 8);
    for (const Case& language : languages) {
        SCOPED_TRACE(language.folder.toStdString());
        // The language has to be set before the guide is built, since folder and title are checked
        // against it. Being declared first, it also outlives the guide, which is destroyed at the
        // end of each pass.
        ScopedLanguage chosen(language.language);
        ASSERT_EQ(help::GuideWindow::folder(), language.folder);
        help::GuideWindow guide(form.get());
        EXPECT_EQ(guide.windowTitle(), language.title);
        ASSERT_EQ(guide.contents()->count(), pages.size());
        // Counted over all pages of one language, so a page without pictures is fine as long as
        // the whole guide reaches the minimum.
        int pictures = 0;
        for (int i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE(pages[i].toStdString());
            ASSERT_TRUE(QFile::exists(language.folder + QLatin1Char('/') + pages[i] + QStringLiteral(".html")));
            guide.showPage(pages[i]);
            const QTextDocument* doc = guide.browser()->document();
            const QString title = doc->metaInformation(QTextDocument::DocumentTitle);
            EXPECT_FALSE(title.isEmpty());
            EXPECT_EQ(guide.contents()->item(i)->text(), title) << "the contents name the page by its title";
            EXPECT_EQ(guide.contents()->currentRow(), i);

            const PageParts parts = partsOf(*doc);
            for (const QString& image : parts.images) {
                const QUrl url = guide.browser()->source().resolved(QUrl(image));
                const QVariant loaded = guide.browser()->loadResource(QTextDocument::ImageResource, url);
                QImage picture;
                // If nothing that converts to bytes comes back, the picture stays null, and so
                // does one whose bytes cannot be decoded. Both fail the check below.
                if (loaded.canConvert<QByteArray>())
                    picture.loadFromData(loaded.toByteArray());
                EXPECT_FALSE(picture.isNull()) << image.toStdString() << " does not load";
                ++pictures;
            }
            for (const QString& link : parts.links) {
                // On qrc:/help/ja/index.html the link "bets.html" becomes qrc:/help/ja/bets.html.
                // The scheme check then rejects any link that leads out of the program.
                const QUrl url = guide.browser()->source().resolved(QUrl(link));
                EXPECT_EQ(url.scheme(), QStringLiteral("qrc")) << link.toStdString();
                // A colon before the path turns the qrc address into the resource name QFile
                // understands, such as :/help/ja/bets.html.
                EXPECT_TRUE(QFile::exists(QLatin1Char(':') + url.path())) << link.toStdString();
                // Dropping the five characters of ".html" leaves the page name, "bets" in the
                // example, which must be one the contents list offers.
                EXPECT_TRUE(pages.contains(url.fileName().chopped(5))) << link.toStdString() << " is no page";
            }
        }
        EXPECT_GE(pictures, 7) << "the table, chips, spots, members, overview and both wheels";
    }
}

TEST_F(HelpTest, F1OnTheTableOpensTheGuide)
{
    // Key shortcuts are matched against the active window, so the table is made active before the
    // key is sent.
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_F1);
    help::GuideWindow* guide = ui::findSideWindow<help::GuideWindow>(form.get());
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(HelpTest, ContentsAndButtonsMoveBetweenPages)
{
    chooseHelp();
    help::GuideWindow* guide = ui::findSideWindow<help::GuideWindow>(form.get());
    ASSERT_TRUE(guide);
    auto* back = guide->findChild<QPushButton*>(QStringLiteral("HelpBack"));
    auto* forward = guide->findChild<QPushButton*>(QStringLiteral("HelpForward"));
    auto* home = guide->findChild<QPushButton*>(QStringLiteral("HelpHome"));
    ASSERT_TRUE(back && forward && home);
    // Nothing has been visited before the first page, so there is nowhere to go back to.
    EXPECT_FALSE(back->isEnabled());

    const int bets = static_cast<int>(help::GuideWindow::pages().indexOf(QStringLiteral("bets")));
    // Selecting a row is what loads the page. The later checks run the other way: the buttons move
    // the browser and the row has to follow.
    guide->contents()->setCurrentRow(bets);
    EXPECT_TRUE(guide->browser()->source().toString().endsWith(QLatin1String("/bets.html")));
    ASSERT_TRUE(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_TRUE(guide->browser()->source().toString().endsWith(QLatin1String("/index.html")));
    EXPECT_EQ(guide->contents()->currentRow(), 0) << "the contents follow the page";
    QTest::mouseClick(forward, Qt::LeftButton);
    EXPECT_EQ(guide->contents()->currentRow(), bets);
    QTest::mouseClick(home, Qt::LeftButton);
    EXPECT_EQ(guide->contents()->currentRow(), 0);
}

} // namespace

#include "help_test.moc"
