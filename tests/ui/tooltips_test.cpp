// Tooltips: every control of every spot names its bet and what the
// catalogue pays for it under the wheel kind in force, in the words of its
// accessible description; the boxes and marks without a caption say whose
// they are, by the member's name once names are loaded.
#include <QAccessible>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QToolTip>
#include <gtest/gtest.h>

#include <set>

#include "support/Tooltips.h"
#include "ui/Reader.h"
#include "controls/ComOvalButton.h"
#include "controls/REdit.h"
#include "controls/TLabel.h"
#include "controls/TShape.h"
#include "rules/Catalogue.h"
#include "table/SpotNames.h"
#include "support/FormFixture.h"
#include "support/Language.h"
#include "ui/member_support.h"

namespace {

// What the toolkit shows when the pointer rests on a widget.
QString tooltipOf(QWidget* w)
{
    return tooltips::asked(w);
}

// Both lookups go through the live window: the wheel kind is set by working the selector, and a
// spot's widgets are found from its rules index. The tests then ask each widget for its tooltip
// under the kind in force.
class TooltipTest : public member_support::MemberFormTest {
protected:
    // Picks only on a change, so asking for the current kind leaves the selector alone. A failed
    // ASSERT here returns from this helper only; the calling test runs on.
    void chooseWheel(int index)
    {
        if (wheelIndex() != index)
            pick(ui->ComboBox1, index);
        ASSERT_EQ(wheelIndex(), index);
    }
    // The counter comes first, then the controls listed for the same spot index. Entries may be
    // null when a name finds no widget, so callers check each one before use.
    std::vector<QWidget*> spotWidgets(const rules::Spot& s) const
    {
        std::vector<QWidget*> out{static_cast<QWidget*>(ui->counters[s.index])};
        for (const QString& name : table::spotNames(s.index).controls)
            out.push_back(w(name));
        return out;
    }
};

TEST_F(TooltipTest, EverySpotNamesWhatTheCataloguePaysUnderEitherWheel)
{
    // Selector index 0 is the American wheel and 1 the European.
    for (int index : {0, 1}) {
        chooseWheel(index);
        const rules::Wheel wheel = index == 0 ? rules::Wheel::American : rules::Wheel::European;
        for (const rules::Spot& s : rules::spots()) {
            SCOPED_TRACE(s.code + (index ? " European" : " American"));
            std::set<int> pays;
            // Gathers the distinct payouts over the wheel's pockets; a multiplier of 0 means no
            // win and is left out. The American zero line pays 7 on 0 and 00 and 6 on 1, 2 and 3,
            // so the set is {6, 7} and its tooltip must show both.
            for (std::string_view pocket : rules::pockets(wheel))
                if (int m = rules::multiplier(s.index, pocket, wheel))
                    pays.insert(m);
            for (QWidget* part : spotWidgets(s)) {
                ASSERT_TRUE(part);
                const QString tip = tooltipOf(part);
                EXPECT_TRUE(tip.startsWith(ui::spotAccessibleName(s.index, wheel))) << tip.toStdString();
                for (int m : pays)
                    EXPECT_TRUE(tip.contains(QStringLiteral("%1倍").arg(m))) << tip.toStdString() << " lacks " << m;
                // An empty set means no pocket of this wheel pays the spot, as with COB0 on the
                // European wheel; the loop above then checks nothing.
                if (pays.empty())
                    EXPECT_TRUE(tip.contains(QStringLiteral("配当なし"))) << tip.toStdString();
                // The same words a screen reader hears, before the chips.
                QAccessibleInterface* i = QAccessible::queryAccessibleInterface(part);
                ASSERT_TRUE(i);
                // The separator after the tip makes the test fail if the description ends there or
                // words the bet differently.
                EXPECT_TRUE(i->text(QAccessible::Description).startsWith(tip + QStringLiteral("、")))
                    << i->text(QAccessible::Description).toStdString();
            }
        }
    }
}

TEST_F(TooltipTest, ReadAsAPlayerReadsThem)
{
    struct Case {
        int wheel;
        const char* control;
        const char* tip;
    };
    // CobC02 and btnL6_01 appear under both kinds because their bet changes with the wheel: CobC02
    // is a trio at 12 on the American and a split at 18 on the European.
    const Case cases[] = {
        {0, "CobC17", "スプリット 14・17 — 18倍"},
        {0, "btnL3_06", "ストリート 16・17・18 — 9倍"},
        {0, "COB17", "ストレート 17 — 36倍"},
        {0, "LL17", "ストレート 17 — 36倍"},
        {0, "RE4_20D", "コーナー 16・17・19・20 — 9倍"},
        {0, "CobC02", "トリオ 0・00・2 — 12倍"},
        {1, "CobC02", "スプリット 0・2 — 18倍"},
        {0, "btnL6_01", "ゼロライン 0・00・1・2・3 — 0・00は7倍、1・2・3は6倍"},
        {1, "btnL6_01", "ゼロライン 0・1・2・3 — 0は8倍、1・2・3は6倍"},
        {0, "PL1to18", "ロー 1〜18（1・2・3・4・5・6・7・8・9・10・11・12・13・14・15・16・17・18） — 2倍"},
        {1, "COB0", "ストレート 0 — この種類のルーレットでは配当なし"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        chooseWheel(c.wheel);
        EXPECT_EQ(tooltipOf(w(QLatin1String(c.control))), QString::fromUtf8(c.tip));
    }
}

TEST_F(TooltipTest, ShowWhenThePointerRests)
{
    // Qt by default shows tooltips only in an active window, so activation must be complete before
    // the pointer moves.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* marker = w(QStringLiteral("CobC17"));
    QTest::mouseMove(marker, marker->rect().center());
    // The tooltip appears after Qt's wake-up delay, so this polls while events run.
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 5000);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("スプリット 14・17 — 18倍"));
    // The tooltip is shared by the whole application and would otherwise outlast this test.
    QToolTip::hideText();
}

TEST_F(TooltipTest, BoxesAndMarksSayWhoseTheyAreByName)
{
    // Before names are loaded every member goes by its number; the member
    // selector's single-player entry is no name.
    EXPECT_TRUE(tooltipOf(ui->REditM[0]).startsWith(QStringLiteral("メンバー1の所持金\n"))) << tooltipOf(ui->REditM[0]).toStdString();
    EXPECT_TRUE(tooltipOf(ui->REditM[1]).startsWith(QStringLiteral("メンバー2の所持金\n")));
    EXPECT_EQ(tooltipOf(ui->ShapeM[4]), QStringLiteral("メンバー5の色"));

    // Three names for more than three members: the third is empty and the fourth has none, and
    // both must fall back to the number, index plus one.
    loadMembers({QStringLiteral("あき"), QStringLiteral("ベン"), QString()});
    EXPECT_TRUE(tooltipOf(ui->REditM[0]).startsWith(QStringLiteral("あきの所持金\n")));
    EXPECT_TRUE(tooltipOf(ui->REditM[1]).startsWith(QStringLiteral("ベンの所持金\n")));
    EXPECT_TRUE(tooltipOf(ui->REditM[2]).startsWith(QStringLiteral("メンバー3の所持金\n"))) << "an empty name";
    EXPECT_TRUE(tooltipOf(ui->REditM[3]).startsWith(QStringLiteral("メンバー4の所持金\n")));
    EXPECT_EQ(tooltipOf(ui->ShapeM[1]), QStringLiteral("ベンの色"));
    EXPECT_EQ(tooltipOf(ui->ShapeM[2]), QStringLiteral("メンバー3の色"));

    // The controls without captions all explain themselves.
    for (QWidget* box : std::initializer_list<QWidget*>{ui->REdit1, ui->ShapeSample, ui->EditCnt})
        EXPECT_FALSE(tooltipOf(box).isEmpty()) << box->objectName().toStdString();
    EXPECT_TRUE(tooltipOf(ui->REdit1).startsWith(QStringLiteral("出目")));
}

class EnglishTooltipTest : public TooltipTest {
protected:
    // Constructed with the fixture and destroyed after TearDown, so English holds for the whole
    // test.
    ScopedLanguage english{app::Language::English};  // made before SetUp builds the window
};

TEST_F(EnglishTooltipTest, ReadInEnglish)
{
    // No wheel is chosen here; the expected texts rely on the American one, whose zero line
    // includes 00.
    EXPECT_EQ(tooltipOf(w(QStringLiteral("CobC17"))), QStringLiteral("Split 14, 17 — 18 for 1"));
    EXPECT_EQ(tooltipOf(w(QStringLiteral("btnL6_01"))),
              QStringLiteral("Zero line 0, 00, 1, 2, 3 — 7 for 1 on 0, 00; 6 for 1 on 1, 2, 3"));
    EXPECT_TRUE(tooltipOf(ui->REditM[0]).startsWith(QStringLiteral("Player 1: bankroll\n")));
    EXPECT_EQ(tooltipOf(ui->ShapeM[1]), QStringLiteral("Player 2: color"));
}

} // namespace
