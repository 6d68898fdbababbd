// The language of the table: how it is chosen at start, the English table
// with no Japanese left outside member names, English captions that fit
// their controls, and Qt's own buttons in the same language.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "app/About.h"
#include "game/Table.h"
#include "app/Application.h"
#include "ui/Report.h"
#include "app/Language.h"
#include "controls/REdit.h"
#include "controls/TLabel.h"
#include "help/Guide.h"
#include "history/History.h"
#include "history/HistoryWindow.h"
#include "member_support.h"
#include "game/Table.h"
#include "games/GamesWindow.h"
#include "rules/Decimal.h"
#include "rules/Settlement.h"
#include "support/Language.h"

namespace {

using app::Language;
using member_support::writeBytes;

// ---- choosing the language ------------------------------------------------

TEST(LanguageChoice, TheDesktopsFirstUiLanguageDecides)
{
    struct Case {
        QStringList uiLanguages;
        Language expected;
    };
    const Case cases[] = {
        {{"en-US"}, Language::English},
        {{"en"}, Language::English},
        {{"en-GB", "ja-JP"}, Language::English},
        {{"ja-JP"}, Language::Japanese},
        {{"ja-JP", "en-US"}, Language::Japanese},
        {{"C"}, Language::Japanese},
        {{"POSIX"}, Language::Japanese},
        {{"de-DE", "en-US"}, Language::Japanese},
        {{"fr"}, Language::Japanese},
        {{}, Language::Japanese},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::languageForUiLanguages(c.uiLanguages), c.expected) << c.uiLanguages.join(',').toStdString();
}

TEST(LanguageChoice, NamesOfTheTwoLanguages)
{
    const std::pair<const char*, std::optional<Language>> cases[] = {
        {"ja", Language::Japanese}, {"en", Language::English},   {"EN", Language::English},
        {" en ", Language::English}, {"en-GB", Language::English}, {"ja_JP", Language::Japanese},
        {"fr", std::nullopt},        {"", std::nullopt},           {"english", std::nullopt},
        {"en-", std::nullopt},       {"-en", std::nullopt},        {"jaa", std::nullopt},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(app::languageFromName(QString::fromUtf8(name)), expected) << '"' << name << '"';
}

TEST(LanguageChoice, TheCommandLineOverridesTheDesktop)
{
    struct Case {
        QStringList arguments;
        Language desktop;
        Language expected;
        int complaints;
        const char* complaintMentions;
    };
    const Case cases[] = {
        {{"orvalle-game"}, Language::English, Language::English, 0, ""},
        {{"orvalle-game"}, Language::Japanese, Language::Japanese, 0, ""},
        {{"orvalle-game", "--lang", "en"}, Language::Japanese, Language::English, 0, ""},
        {{"orvalle-game", "--lang=ja"}, Language::English, Language::Japanese, 0, ""},
        {{"orvalle-game", "--lang", "EN"}, Language::Japanese, Language::English, 0, ""},
        {{"orvalle-game", "--lang", "en", "--lang", "ja"}, Language::English, Language::Japanese, 0, ""},
        // Faults are told and the rest of the line still counts.
        {{"orvalle-game", "--lang", "fr"}, Language::English, Language::English, 1, "fr"},
        {{"orvalle-game", "--lang="}, Language::English, Language::English, 1, ""},
        {{"orvalle-game", "--lang"}, Language::English, Language::English, 1, "lang"},
        {{"orvalle-game", "--bogus", "--lang", "en"}, Language::Japanese, Language::English, 1, "bogus"},
        {{"orvalle-game", "-lang", "en"}, Language::Japanese, Language::Japanese, 1, ""},
        // A file or other word given to the program is no fault.
        {{"orvalle-game", "somefile"}, Language::English, Language::English, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const app::CommandLine line = app::readCommandLine(c.arguments, c.desktop);
        EXPECT_EQ(line.language, c.expected);
        ASSERT_EQ(line.complaints.size(), c.complaints) << line.complaints.join('\n').toStdString();
        if (c.complaints)
            EXPECT_TRUE(line.complaints.front().contains(QString::fromUtf8(c.complaintMentions)))
                << line.complaints.front().toStdString();
        EXPECT_TRUE(line.help.isEmpty());
        EXPECT_FALSE(line.version);
    }
}

TEST(LanguageChoice, HelpNamesTheOptionInTheLanguageInForce)
{
    const QStringList arguments{"orvalle-game", "--help"};
    EXPECT_TRUE(app::readCommandLine(arguments, Language::Japanese).help.contains("--lang <ja|en>"));
    EXPECT_TRUE(app::readCommandLine(arguments, Language::Japanese).help.contains(QStringLiteral("画面の言語")));
    ScopedLanguage english(Language::English);
    const QString help = app::readCommandLine(arguments, Language::English).help;
    EXPECT_TRUE(help.contains("Language of the table")) << help.toStdString();
    EXPECT_TRUE(app::readCommandLine({"orvalle-game", "--version"}, Language::English).version);
}

TEST(LanguageChoice, TheLocaleInForceFollowsTheLanguage)
{
    {
        ScopedLanguage english(Language::English);
        EXPECT_EQ(app::language(), Language::English);
        EXPECT_EQ(QLocale().language(), QLocale::English);
        EXPECT_EQ(QLocale().territory(), QLocale::UnitedStates);
    }
    EXPECT_EQ(app::language(), Language::Japanese);
    EXPECT_EQ(QLocale().language(), QLocale::Japanese);
    EXPECT_EQ(QLocale().territory(), QLocale::Japan);
}

TEST(LanguageChoice, QtsOwnButtonsSpeakTheSameLanguage)
{
    auto yesNo = [] {
        QMessageBox box(QMessageBox::NoIcon, "t", "x", QMessageBox::Yes | QMessageBox::No);
        return box.button(QMessageBox::Yes)->text() + '|' + box.button(QMessageBox::No)->text();
    };
    EXPECT_TRUE(yesNo().contains(QStringLiteral("はい"))) << yesNo().toStdString();
    ScopedLanguage english(Language::English);
    EXPECT_EQ(yesNo(), "&Yes|&No");
}

// The language the application chose from the desktop, in the runs that
// start the tests under a desktop language and leave it unpinned.
TEST(DesktopLanguage, IsTheOneTheDesktopAskedFor)
{
    const std::optional<Language> expected = desktopLanguageExpected();
    if (!expected)
        GTEST_SKIP() << "the run is pinned to Japanese";
    EXPECT_EQ(app::language(), *expected);
    EXPECT_EQ(QLocale().language(), *expected == Language::English ? QLocale::English : QLocale::Japanese);
}

// ---- the English table ----------------------------------------------------

// Kana, kanji, and the marks only Japanese writing uses here (、。（）「」
// ・〜 and the like). Full-width digits and letters are left out: the
// layout prints its own labels with them, in both languages.
bool isJapanese(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF)
        || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF01 && u <= 0xFF0F) || (u >= 0xFF1A && u <= 0xFF20)
        || (u >= 0xFF3B && u <= 0xFF40) || (u >= 0xFF5B && u <= 0xFF9F);
}

struct Seen {
    QString where;
    QString text;
};

void add(QList<Seen>& out, const QString& where, const QString& text)
{
    if (!text.isEmpty())
        out.push_back({where, text});
}

void addAccessible(QList<Seen>& out, const QString& where, QObject* o)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    if (!i)
        return;
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
        add(out, where + "/accessible" + QString::number(t), i->text(t));
    if (QAccessibleActionInterface* a = i->actionInterface())
        for (const QString& name : a->actionNames())
            add(out, where + "/accessible action", a->localizedActionName(name) + ' ' + a->localizedActionDescription(name));
}

void addAction(QList<Seen>& out, const QString& where, const QAction* a)
{
    const QString at = where + '/' + a->objectName();
    add(out, at, a->text());
    add(out, at + "/iconText", a->iconText());
    add(out, at + "/toolTip", a->toolTip());
    add(out, at + "/statusTip", a->statusTip());
    add(out, at + "/whatsThis", a->whatsThis());
    if (a->menu())
        add(out, at + "/menu", a->menu()->title());
}

// Every text a window and its children show or tell: captions, list
// entries, titles, tips, menus and their items, and what a screen reader
// says. Captions printed on the layout itself are left to the caller.
QList<Seen> textsOf(QWidget* window, const std::function<bool(const QWidget*)>& printedOnLayout)
{
    QList<Seen> out;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        const QString at = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        add(out, at + "/windowTitle", w->windowTitle());
        add(out, at + "/toolTip", w->toolTip());
        add(out, at + "/statusTip", w->statusTip());
        add(out, at + "/whatsThis", w->whatsThis());
        add(out, at + "/accessibleName", w->accessibleName());
        add(out, at + "/accessibleDescription", w->accessibleDescription());
        addAccessible(out, at, w);
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            add(out, at, b->text());
        if (auto* l = qobject_cast<QLabel*>(w); l && !printedOnLayout(w))
            add(out, at, l->text());
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            add(out, at, e->text());
            add(out, at + "/placeholder", e->placeholderText());
        }
        if (auto* r = qobject_cast<TREdit*>(w))
            add(out, at, r->text());
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                add(out, at + "/entry" + QString::number(i), c->itemText(i));
        if (auto* m = qobject_cast<QMenu*>(w))
            add(out, at + "/title", m->title());
        if (auto* t = qobject_cast<QTreeWidget*>(w)) {
            for (int c = 0; c < t->columnCount(); ++c)
                add(out, at + "/header", t->headerItem()->text(c));
            for (int i = 0; i < t->topLevelItemCount(); ++i)
                for (int c = 0; c < t->columnCount(); ++c)
                    add(out, at + "/row", t->topLevelItem(i)->text(c));
        }
        for (const QAction* a : w->actions())
            addAction(out, at, a);
    }
    for (const QAction* a : window->findChildren<QAction*>())
        addAction(out, "action", a);
    return out;
}

// The English table, with the member files in a directory of its own.
class EnglishTableTest : public member_support::MemberFormTest {
protected:
    ScopedLanguage english{Language::English};  // made before SetUp builds the window

    QList<Seen> texts() const
    {
        QList<Seen> all = textsOf(form.get(), [this](const QWidget* w) {
            return qobject_cast<const TLabel*>(w) && ui->PLBase->isAncestorOf(w);
        });
        all += textsOf(ui->AboutBox, [](const QWidget*) { return false; });
        for (const QString& m : dialogs.messages)
            add(all, "message", m);
        for (const QString& q : dialogs.questions)
            add(all, "question", q);
        return all;
    }

    // Texts that hold a Japanese character once the member names are
    // taken out of them.
    static QStringList japanese(const QList<Seen>& texts, const QStringList& memberNames)
    {
        QStringList found;
        for (const Seen& s : texts) {
            QString rest = s.text;
            for (const QString& name : memberNames)
                rest.remove(name);
            if (std::any_of(rest.cbegin(), rest.cend(), isJapanese))
                found << s.where + ": " + s.text;
        }
        found.removeDuplicates();
        return found;
    }
};

TEST_F(EnglishTableTest, NoJapaneseOutsideMemberNamesAnywhere)
{
    QList<Seen> seen = texts();

    // The registration panel with a Japanese name registered and picked.
    const QStringList names{QStringLiteral("太郎"), "Ann"};
    writeBytes(QLatin1String(members::files::kNamesFile), members::files::encodeNames(names));
    writeBytes(QLatin1String(members::files::kCountFile), "2\r\n");
    click(ui->btnMember);
    pick(ui->CmbName, 0);
    pick(ui->CmbMember, 0);
    seen += texts();
    click(ui->Button2);

    // Chips on inside and outside bets, confirmed, the overview shown, on
    // both wheels: the screen reader's names and descriptions follow them.
    for (const char* code : {"S1_17", "S2_02", "S4_05U", "S3_01", "S6_01", "S12_1", "S12_F", "S18_R", "S18_U"})
        chips(code, 2);
    click(ui->Button3);
    click(ui->CheckBox1);
    seen += texts();
    pick(ui->ComboBox1, 1);
    seen += texts();
    ui->AboutBox->showInFront();
    seen += texts();

    // The history after a settlement, and the guide with its pages: both
    // are the table's own windows, walked with it.
    click(ui->btnPay);
    ui->Act_History->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(ui->History->window());
    ui->Act_Racetrack->trigger();
    ui->Act_Wheel->trigger();
    ui->Act_Lab->trigger();
    ui->Act_TableRules->trigger();
    // The seats window, listening on any free port of loopback and the rest.
    form->setSeatsPort(0);
    form->findChild<QAction*>(QStringLiteral("Act_PhoneSeats"))->trigger();
    ASSERT_TRUE(form->findChild<QWidget*>(QStringLiteral("frmSeats")));
    form->N5Click();
    help::GuideWindow* guide = ui::findSideWindow<help::GuideWindow>(form.get());
    ASSERT_TRUE(guide);
    for (const QString& page : help::GuideWindow::pages()) {
        guide->showPage(page);
        seen += texts();
        add(seen, "guide page " + page, guide->browser()->toPlainText());
    }

    EXPECT_GT(seen.size(), 2000);
    // The guide quotes the labels printed on the layout, which are data in
    // both languages; the column boxes' "２：１" has a full-width colon.
    const QStringList left = japanese(seen, names + QStringList{QStringLiteral("２：１")});
    EXPECT_TRUE(left.isEmpty()) << left.join('\n').toStdString();
    // The menu bar, the popup menu and the About box were walked.
    auto has = [&](const char* text) {
        return std::any_of(seen.cbegin(), seen.cend(), [&](const Seen& s) { return s.text == QLatin1String(text); });
    };
    for (const char* text : {"Game", "Register players", "Quit", "About Orvalle Game", "10", "Product  Orvalle Game"})
        EXPECT_TRUE(has(text)) << text;
    ui->AboutBox->close();
}

TEST_F(EnglishTableTest, CaptionsSayWhatACasinoTableSays)
{
    EXPECT_EQ(ui->Button3->text(), "Confirm bets");
    EXPECT_EQ(ui->btnStart->text(), "Spin");
    EXPECT_EQ(ui->btnPay->text(), "Settle");
    EXPECT_EQ(ui->CheckBox1->text(), "Show bets");
    EXPECT_EQ(ui->ComboBox1->itemText(0), "American");
    EXPECT_EQ(ui->ComboBox1->itemText(1), "European");
    EXPECT_EQ(ui->CmbMember->itemText(0), "One player");
    EXPECT_EQ(ui->Label1->text(), "Players");
    EXPECT_EQ(ui->CmbNin->accessibleName(), "Players");
    // The window's own title and the layout's printed labels are data.
    EXPECT_EQ(form->windowTitle(), "OrvalleGame");
    EXPECT_EQ(w<QLabel>("Panel1")->text(), QStringLiteral("１st12"));
    EXPECT_EQ(w<QLabel>("PLQ3")->text(), QStringLiteral("２：１"));
    EXPECT_EQ(w<QLabel>("PLEVEN")->text(), QStringLiteral("ＥＶＥＮ"));
}

TEST_F(EnglishTableTest, TheScreenReaderHearsEnglishBetNames)
{
    auto name = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).toStdString();
    };
    auto description = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description).toStdString();
    };
    chips("S2_17", 1);
    const auto counter = [this](const char* code) { return ui->counters[rules::spotByCode(code)->index]; };
    EXPECT_EQ(name(counter("S2_17")), "Chips on Split 14, 17");
    EXPECT_EQ(description(counter("S2_17")), "Split 14, 17 — 18 for 1: 1 chip");
    chips("S12_F", 3);
    EXPECT_EQ(description(counter("S12_F")),
              "Dozen 1 to 12 (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12) — 3 for 1: 3 chips");
    EXPECT_EQ(name(counter("S12_1")), "Chips on Column 1, 4, …, 34");
    QLabel* overview = ui->overviewCounters[rules::spotByCode("S2_17")->index];
    EXPECT_EQ(name(overview), "Bet overview: Split 14, 17");
    EXPECT_EQ(description(overview), "Split 14, 17 — 18 for 1: 0 chips confirmed");
    overview->setText("1");
    EXPECT_EQ(description(overview), "Split 14, 17 — 18 for 1: 1 chip confirmed");
    overview->setText("-2");
    EXPECT_EQ(description(overview), "Split 14, 17 — 18 for 1: -2 chips confirmed");
    EXPECT_EQ(ui->REditM[1]->accessibleName(), "Player 2 bankroll");
}

TEST_F(EnglishTableTest, EveryMessageAndQuestionOfTheMembersInEnglish)
{
    // The load question, then a names file that is missing.
    click(ui->btnMember);
    EXPECT_EQ(dialogs.questions, QStringList{"Players|Load the players from last time?"});
    EXPECT_EQ(dialogs.messages, QStringList{"Cannot open the file \"SetData.txt\"."});
    dialogs.messages.clear();

    // Names without a count file.
    writeBytes(QLatin1String(members::files::kNamesFile), "a\r\nb\r\nc\r\n");
    click(ui->btnMember);
    EXPECT_EQ(dialogs.messages, QStringList{"Could not load the players. Please register them again."});
    dialogs.messages.clear();

    // More names picked than players.
    pick(ui->CmbNin, 1);
    pick(ui->CmbName, 2);
    EXPECT_EQ(dialogs.messages, QStringList{"You cannot register more names than the number of players."});
    dialogs.messages.clear();

    // A count that is no number.
    typeInto(ui->CmbNin, "x");
    typeInto(ui->CmbName, "d");
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.messages.last(), "'x' is not a whole number");
    dialogs.messages.clear();

    // A count file that cannot be written, then a names file.
    typeInto(ui->CmbNin, "2");
    ASSERT_TRUE(QDir().mkdir("SetCnt.txt"));
    click(ui->Button1);
    EXPECT_EQ(dialogs.messages, QStringList{"Could not save the number of players."});
    dialogs.messages.clear();
    ASSERT_TRUE(QFile::remove("SetData.txt"));
    ASSERT_TRUE(QDir().mkdir("SetData.txt"));
    click(ui->btnMember);
    dialogs.messages.clear();
    click(ui->Button1);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("Cannot ")) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[0].contains("\"SetData.txt\"")) << dialogs.messages[0].toStdString();
}

TEST_F(EnglishTableTest, EveryMessageOfTheTableInEnglish)
{
    // A bankroll that is no number, then one beyond the range after a win.
    typeInto(ui->REditM[0], "1,000");
    click(ui->btnPay);
    EXPECT_EQ(dialogs.messages, QStringList{"'1,000' is not a whole number"});
    dialogs.messages.clear();
    typeInto(ui->REditM[0], "2147483647");
    chips("S1_17", 1);
    typeInto(ui->REdit1, "12");
    click(ui->Button3);
    typeInto(ui->REdit1, "17");
    click(ui->btnPay);
    EXPECT_EQ(dialogs.messages,
              QStringList{"Settlement stopped: player 1's bankroll would leave the range the table can hold "
                          "(-2147483648 to 2147483647)."});
    dialogs.messages.clear();

    ui::reportUnknownError();
    EXPECT_EQ(dialogs.messages, QStringList{"An unexpected error occurred."});
    dialogs.messages.clear();

    // What the house rules turn away at Start, in the casino flow.
    typeInto(ui->REditM[0], "1000");
    ui->Act_CasinoFlow->trigger();
    game::Table& game = game_access::game(*form);
    ASSERT_TRUE(game.setHouseRules({5, 100, 0, 0, rules::ZeroRule::Lose}));
    chips("S1_17", 1);
    click(ui->btnStart);
    QCoreApplication::processEvents();
    // Said on the table, not in a box.
    EXPECT_TRUE(dialogs.messages.isEmpty());
    const QString said = w(QStringLiteral("TableNote"))->accessibleName();
    EXPECT_TRUE(said.startsWith("Player 1's bets were not taken")) << said.toStdString();
    EXPECT_TRUE(said.contains(": the inside minimum is 100")) << said.toStdString();
    ui->Act_CasinoFlow->trigger();
}

// The width a control gives its caption, at its place and size.
int captionRoom(QWidget* w)
{
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton o;
        o.initFrom(b);
        o.rect = b->rect();
        // A little air on either side, as the Japanese captions have.
        return b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b).width() - 4;
    }
    if (auto* c = qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton o;
        o.initFrom(c);
        o.rect = c->rect();
        return c->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, c).width();
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.rect = c->rect();
        o.editable = c->isEditable();
        return c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c).width();
    }
    // A label may not reach past its own box nor past its parent's frame.
    const int own = w->contentsRect().width();
    if (auto* frame = qobject_cast<QFrame*>(w->parentWidget()))
        return std::min(own, frame->contentsRect().right() - w->x());
    return own;
}

TEST_F(EnglishTableTest, EveryCaptionFitsItsControlInTheSameFont)
{
    menu("N4");  // the registration panel shown
    ui->Act_TableRules->trigger();  // the table rules dialog, laid out
    QCoreApplication::processEvents();
    form->setSeatsPort(0);
    form->findChild<QAction*>(QStringLiteral("Act_PhoneSeats"))->trigger();
    QWidget* seatsWindow = form->findChild<QWidget*>(QStringLiteral("frmSeats"));
    ASSERT_TRUE(seatsWindow);
    QList<QWidget*> controls = form->findChildren<QWidget*>();
    controls += ui->AboutBox->findChildren<QWidget*>();
    int checked = 0;
    for (QWidget* w : controls) {
        if (ui->PLBase->isAncestorOf(w) || ui->PLScore1->isAncestorOf(w))
            continue;  // printed labels and counters: numbers and data
        QStringList captions;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            captions << b->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            captions << l->text();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                captions << c->itemText(i);
        for (const QString& caption : captions) {
            if (caption.isEmpty())
                continue;
            const int width = w->fontMetrics().horizontalAdvance(caption);
            EXPECT_LE(width, captionRoom(w)) << w->objectName().toStdString() << ": \"" << caption.toStdString()
                                             << "\" needs " << width << " px";
            ++checked;
        }
    }
    EXPECT_GE(checked, 15);
}

// The saved games window and the casino table's offer at its start, in
// English, each caption within its control.
TEST_F(EnglishTableTest, TheSavedGamesAndTheStartOfferInEnglish)
{
    ui->Act_CasinoFlow->trigger();
    game_access::game(*form).applyMemberCount(QStringLiteral("2"));
    chips("S1_17", 1);
    ui->Timer2->setInterval(std::chrono::hours(1));
    click(ui->btnStart);
    for (int i = 0; i < 50 && ui->Timer2->isActive(); ++i)
        form->Timer2Timer();
    // The next run offers it.
    reopen();
    auto* bar = form->findChild<QWidget*>(QStringLiteral("StartBar"));
    ASSERT_TRUE(bar && bar->isVisible());
    QList<Seen> seen = texts();
    form->findChild<QAction*>(QStringLiteral("Act_Games"))->trigger();
    auto* games = form->findChild<games::GamesWindow*>();
    ASSERT_TRUE(games && games->isVisible());
    seen += texts();
    const QStringList left = japanese(seen, {});
    EXPECT_TRUE(left.isEmpty()) << left.join('\n').toStdString();
    auto has = [&](const char* text) {
        return std::any_of(seen.cbegin(), seen.cend(), [&](const Seen& s) { return s.text.startsWith(QLatin1String(text)); });
    };
    for (const char* text : {"Saved games", "Continue", "Close", "Players and bankrolls", "Continue the last game"})
        EXPECT_TRUE(has(text)) << text;
    for (QWidget* parent : {bar, static_cast<QWidget*>(games)})
        for (QPushButton* b : parent->findChildren<QPushButton*>()) {
            const int width = b->fontMetrics().horizontalAdvance(b->text());
            EXPECT_LE(width, captionRoom(b)) << b->objectName().toStdString();
        }
}

} // namespace
