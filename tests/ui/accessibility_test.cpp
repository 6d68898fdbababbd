// The table as a screen reader meets it: walked from the window down, every
// spot's controls and counters are there with a name and a description that
// says what the spot pays and follows the chips, and every button says its
// caption.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <map>
#include <set>

#include "ui/Reader.h"
#include "controls/ComOvalButton.h"
#include "controls/REdit.h"
#include "controls/TLabel.h"
#include "rules/Catalogue.h"
#include "table/SpotNames.h"
#include "support/FormFixture.h"
#include "support/Language.h"
#include "wording/SpotWords.h"

namespace {

// Every object the accessibility tree reaches from the window, by object.
std::map<QObject*, QAccessibleInterface*> walk(QObject* root)
{
    std::map<QObject*, QAccessibleInterface*> seen;
    std::vector<QAccessibleInterface*> todo{QAccessible::queryAccessibleInterface(root)};
    while (!todo.empty()) {
        QAccessibleInterface* i = todo.back();
        todo.pop_back();
        if (!i || !i->isValid() || !seen.emplace(i->object(), i).second)
            continue;
        for (int k = 0; k < i->childCount(); ++k)
            todo.push_back(i->child(k));
    }
    return seen;
}

QString text(QObject* o, QAccessible::Text t)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    return i ? i->text(t) : QString();
}

using AccessibilityTest = FormTest;

TEST_F(AccessibilityTest, EverySpotControlAndCounterIsReachableWithANameAndDescription)
{
    const auto tree = walk(form.get());
    int checked = 0;
    for (const rules::Spot& s : rules::spots()) {
        std::vector<QObject*> parts{ui->counters[s.index], ui->overviewCounters[s.index]};
        for (const QString& name : table::spotNames(s.index).controls)
            parts.push_back(w(name));
        for (QObject* part : parts) {
            ASSERT_TRUE(part) << s.code;
            SCOPED_TRACE(part->objectName().toStdString());
            auto found = tree.find(part);
            ASSERT_NE(found, tree.end()) << "not reachable from the window";
            EXPECT_FALSE(found->second->text(QAccessible::Name).isEmpty());
            EXPECT_FALSE(found->second->text(QAccessible::Description).isEmpty());
            ++checked;
        }
    }
    // 159 counters and 159 overview counters, and at least one control each.
    EXPECT_GE(checked, 3 * rules::kSpotCount);
}

TEST_F(AccessibilityTest, NamesSayTheKindAndThePocketsCovered)
{
    struct Case {
        const char* code;
        int wheel;
        const char* name;
    };
    const Case cases[] = {
        {"S1_17", 0, "ストレート 17"},
        {"S1_A00", 0, "ストレート 00"},
        {"S1_E0", 1, "ストレート 0"},
        {"S1_E0", 0, "スプリット 0・00"},
        {"S2_17", 0, "スプリット 14・17"},
        {"S2_02U", 0, "スプリット 2・3"},
        {"S2_01", 0, "スプリット 0・1"},
        {"S3_01", 0, "ストリート 1・2・3"},
        {"S4_05D", 0, "コーナー 1・2・4・5"},
        {"S6_02", 0, "シックスライン 1・2・3・4・5・6"},
        {"S12_F", 0, "ダズン 1〜12"},
        {"S12_1", 0, "カラム 1・4・…・34"},
        {"S18_U", 0, "ロー 1〜18"},
        {"S18_D", 0, "ハイ 19〜36"},
        {"S18_R", 0, "レッド"},
        {"S18_O", 0, "オッド"},
        // The spots beside the zero column follow the wheel kind.
        {"S2_02", 0, "トリオ 0・00・2"},
        {"S2_02", 1, "スプリット 0・2"},
        {"S2_03", 0, "スプリット 00・3"},
        {"S2_03", 1, "スプリット 0・3"},
        {"S4_02D", 0, "トリオ 0・1・2"},
        {"S4_02U", 0, "トリオ 00・2・3"},
        {"S4_02U", 1, "トリオ 0・2・3"},
        {"S6_01", 0, "ゼロライン 0・00・1・2・3"},
        {"S6_01", 1, "ゼロライン 0・1・2・3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.wheel ? " European" : " American"));
        const rules::Spot& s = *rules::spotByCode(c.code);
        // The player picks the kind; the texts read it when asked.
        if (wheelIndex() != c.wheel)
            pick(ui->ComboBox1, c.wheel);
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(text(w(table::spotNames(s.index).controls.front()), QAccessible::Name), name);
        EXPECT_EQ(text(ui->counters[s.index], QAccessible::Name), name + QStringLiteral(" のチップ"));
        EXPECT_EQ(text(ui->overviewCounters[s.index], QAccessible::Name), QStringLiteral("ベット一覧 ") + name);
    }
}

// The phones' catalogue words each spot in both languages at once; those
// are the words the table's own tooltips and reader use in each language.
TEST(SpotWords, TheTablesNamesInEachLanguageAreTheCataloguesWords)
{
    struct Case {
        app::Language language;
        const wording::Words& words;
    };
    for (const Case& c : {Case{app::Language::Japanese, wording::Words::japanese()},
                          Case{app::Language::English, wording::Words::english()}}) {
        ScopedLanguage language(c.language);
        for (rules::Wheel wheel : {rules::Wheel::American, rules::Wheel::European})
            for (const rules::Spot& s : rules::spots()) {
                SCOPED_TRACE(s.code + (wheel == rules::Wheel::American ? " American" : " European"));
                EXPECT_EQ(ui::spotAccessibleName(s.index, wheel), wording::spotName(s.index, wheel, c.words));
                EXPECT_EQ(ui::spotSummary(s.index, wheel), wording::spotSummary(s.index, wheel, c.words));
            }
    }
    ScopedLanguage english(app::Language::English);
    EXPECT_EQ(ui::spotAccessibleName(rules::spotByCode("S2_02")->index, rules::Wheel::American),
              QStringLiteral("Trio 0, 00, 2"));
}

TEST_F(AccessibilityTest, OutsideBetsListEveryNumberInTheirDescription)
{
    const rules::Spot& red = *rules::spotByCode("S18_R");
    EXPECT_EQ(text(w(QStringLiteral("PLRed")), QAccessible::Description),
              QStringLiteral("レッド（1・3・5・7・9・12・14・16・18・19・21・23・25・27・30・32・34・36） — 2倍、チップ 0枚"));
    EXPECT_EQ(text(ui->counters[red.index], QAccessible::Description),
              text(w(QStringLiteral("PLRed")), QAccessible::Description));
}

TEST_F(AccessibilityTest, DescriptionsFollowTheChips)
{
    const rules::Spot& s = *rules::spotByCode("S1_17");
    auto* cell = w<TComOvalButton>(QStringLiteral("COB17"));
    EXPECT_EQ(text(cell, QAccessible::Description), QStringLiteral("ストレート 17 — 36倍、チップ 0枚"));
    for (int k = 0; k < 3; ++k)
        click(cell);
    ASSERT_EQ(counterText("S1_17"), QStringLiteral("3"));
    EXPECT_EQ(text(cell, QAccessible::Description), QStringLiteral("ストレート 17 — 36倍、チップ 3枚"));
    EXPECT_EQ(text(w(QStringLiteral("LL17")), QAccessible::Description), QStringLiteral("ストレート 17 — 36倍、チップ 3枚"));
    EXPECT_EQ(text(ui->counters[s.index], QAccessible::Description), QStringLiteral("ストレート 17 — 36倍、チップ 3枚"));
    EXPECT_EQ(text(ui->counters[s.index], QAccessible::Value), QStringLiteral("3"));
    // The overview holds confirmed chips only, and reads its own count.
    EXPECT_EQ(text(ui->overviewCounters[s.index], QAccessible::Description),
              QStringLiteral("ストレート 17 — 36倍、確定したチップ 0枚"));
    ui->overviewCounters[s.index]->setText(QStringLiteral("5"));
    EXPECT_EQ(text(ui->overviewCounters[s.index], QAccessible::Description),
              QStringLiteral("ストレート 17 — 36倍、確定したチップ 5枚"));
}

TEST_F(AccessibilityTest, ACountThatIsNoNumberIsReadAsItStands)
{
    EXPECT_EQ(ui::chipsText(QStringLiteral("12")), QStringLiteral("チップ 12枚"));
    EXPECT_EQ(ui::chipsText(QStringLiteral("-1")), QStringLiteral("チップ -1枚"));
    EXPECT_EQ(ui::chipsText(QStringLiteral("abc")), QStringLiteral("チップ abc"));
    EXPECT_EQ(ui::chipsText(QString()), QStringLiteral("チップ "));
}

TEST_F(AccessibilityTest, PressingASpotThroughTheReaderAddsAChip)
{
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(w(QStringLiteral("COB17")));
    ASSERT_TRUE(cell && cell->actionInterface());
    EXPECT_EQ(cell->role(), QAccessible::Button);
    ASSERT_TRUE(cell->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(counterText("S1_17"), QStringLiteral("1"));

    // A hidden cell (the European zero under the American wheel) takes nothing.
    QAccessibleInterface* hidden = QAccessible::queryAccessibleInterface(w(QStringLiteral("COBE0")));
    ASSERT_TRUE(hidden && hidden->actionInterface());
    hidden->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(counterText("S1_E0"), QStringLiteral("0"));
}

TEST_F(AccessibilityTest, EveryButtonSaysItsCaption)
{
    const auto tree = walk(form.get());
    std::vector<QAbstractButton*> buttons{ui->CheckBox1};
    for (QPushButton* b : form->findChildren<QPushButton*>())
        if (b->window() == form.get())  // the About box is a window of its own
            buttons.push_back(b);
    ASSERT_GE(buttons.size(), 8u);
    for (QAbstractButton* b : buttons) {
        SCOPED_TRACE(b->objectName().toStdString());
        ASSERT_FALSE(b->text().isEmpty());
        ASSERT_TRUE(tree.count(b));
        EXPECT_EQ(text(b, QAccessible::Name), b->text());
    }
    // A caption that follows its action is read as it is now.
    ui->Act_Pay->setText(QStringLiteral("精算"));
    EXPECT_EQ(text(ui->btnPay, QAccessible::Name), QStringLiteral("精算"));
}

TEST_F(AccessibilityTest, BoxesWithoutCaptionsHaveNames)
{
    const auto tree = walk(form.get());
    std::vector<QWidget*> boxes{ui->ComboBox1, ui->CmbMember, ui->CmbNin, ui->CmbName, ui->REdit1};
    for (QWidget* m : ui->REditM)
        boxes.push_back(m);
    for (QWidget* b : boxes) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_TRUE(tree.count(b));
        EXPECT_FALSE(b->accessibleName().isEmpty());
    }
}

} // namespace

// The window closes with the keyboard on a spot: the reader is told the
// focus left it after the game behind the spot is gone.
TEST_F(AccessibilityTest, TheWindowClosesWithTheFocusOnASpot)
{
    // As while a reader runs.
    QPlatformAccessibility* reader = QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_TRUE(reader);
    reader->setActive(true);
    for (const char* name : {"btnL6_04", "COB17"}) {
        SCOPED_TRACE(name);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QWidget* spot = w(QString::fromLatin1(name));
        spot->setFocus();
        ASSERT_TRUE(spot->hasFocus());
        // The window closes with a menu open over it, nothing having asked
        // about the spot since it was described.
        auto* menu = w<QMenu>(QStringLiteral("PopupMenu1"));
        menu->popup(spot->mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(spot))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
        reopen();  // closes the window, then opens a new one
    }
    reader->setActive(false);
}
