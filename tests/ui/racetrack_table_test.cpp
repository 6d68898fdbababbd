// The racetrack as a window of the table: the bets it calls land on the
// layout as clicks on those spots would, for the current member, and go
// through confirm, the book and the overview like any chips.

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/TLabel.h"
#include "racetrack/PocketButton.h"
#include "racetrack/RacetrackWindow.h"
#include "rules/Catalogue.h"
#include "support/FormFixture.h"

namespace {

using racetrack::RacetrackWindow;

class RacetrackTableTest : public FormTest {
protected:
    RacetrackWindow* open()
    {
        ui->Act_Racetrack->trigger();
        RacetrackWindow* track = ui::findSideWindow<RacetrackWindow>(form.get());
        EXPECT_TRUE(track);
        if (track)
            EXPECT_TRUE(QTest::qWaitForWindowExposed(track));
        return track;
    }
    QLabel* overview(const char* code) const { return ui->overviewCounters[rules::spotByCode(code)->index]; }
};

TEST_F(RacetrackTableTest, VoisinsAndNeighboursOfSeventeenLandOnTheLayoutAndInTheOverview)
{
    pick(ui->ComboBox1, 1);
    RacetrackWindow* track = open();
    ASSERT_TRUE(track);
    EXPECT_EQ(track->wheel(), rules::Wheel::European);
    click(track->sectorButton(rules::Sector::Voisins));
    click(track->pocketButton(QStringLiteral("17")));

    // Voisins: the trio 0-2-3 and the corner 25-29 twice, five splits;
    // 17 with two neighbours each side: 2, 25, 17, 34, 6 straight up.
    const std::pair<const char*, const char*> expected[] = {
        {"S4_02U", "2"}, {"S4_29D", "2"}, {"S2_07", "1"}, {"S2_15", "1"}, {"S2_21", "1"}, {"S2_22", "1"},
        {"S2_35", "1"},  {"S1_02", "1"},  {"S1_25", "1"}, {"S1_17", "1"}, {"S1_34", "1"}, {"S1_06", "1"},
    };
    for (const auto& [code, count] : expected) {
        EXPECT_EQ(counterText(code), count) << code;
        EXPECT_TRUE(counterVisible(code)) << code;
    }

    // Confirmed, then the member picked again: the overview shows them.
    click(ui->Button3);
    // Fourteen chips, confirmed with the display at its "0": half stake.
    EXPECT_EQ(book().stake(0), 7);
    pick(ui->CmbMember, 0);
    click(ui->CheckBox1);
    for (const auto& [code, count] : expected) {
        EXPECT_EQ(overview(code)->text(), count) << code;
        EXPECT_TRUE(overview(code)->isVisible()) << code;
    }
}

TEST_F(RacetrackTableTest, FollowsTheWheelKindAndClosesWithTheTable)
{
    RacetrackWindow* track = open();
    ASSERT_TRUE(track);
    EXPECT_EQ(track->wheel(), rules::Wheel::American);
    pick(ui->ComboBox1, 1);
    EXPECT_EQ(track->wheel(), rules::Wheel::European);
    // Chosen again: the same one window.
    ui->Act_Racetrack->trigger();
    EXPECT_EQ(ui::findSideWindow<RacetrackWindow>(form.get()), track);
    EXPECT_EQ(form->findChildren<RacetrackWindow*>().size(), 1);
    form->close();
    EXPECT_FALSE(track->isVisible());
}

} // namespace
