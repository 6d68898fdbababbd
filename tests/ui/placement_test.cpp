// Where the table's own windows (the history, the guide) open: beside the
// table where the screen has room, else against the roomier edge, and never
// off the screen.

#include <gtest/gtest.h>

#include <string>

#include "ui/Placement.h"

namespace {

struct Place {
    const char* name;
    QSize window;
    QRect table;
    QRect screen;
    QPoint expected;
    QList<QRect> taken = {};  // the table's windows open already
};

void PrintTo(const Place& p, std::ostream* os) { *os << p.name; }

class PlacementTest : public testing::TestWithParam<Place> {};

TEST_P(PlacementTest, BesideTheTable)
{
    const Place& p = GetParam();
    const QPoint at = ui::besideTable(p.window, p.table, p.screen, p.taken);
    EXPECT_EQ(at, p.expected);
    EXPECT_TRUE(p.screen.contains(QRect(at, p.window)) || p.window.width() > p.screen.width()
                || p.window.height() > p.screen.height());
}

// A 727 x 566 table on screens of 1920 x 1080 and 1280 x 1024, with a gap of 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementTest,
    testing::Values(
        Place{"RightOfACentredTable", {570, 700}, {596, 257, 727, 566}, {0, 0, 1920, 1080}, {1329, 257}},
        Place{"LeftWhenTheRightIsShort", {570, 700}, {1100, 100, 727, 566}, {0, 0, 1920, 1080}, {524, 100}},
        Place{"RoomierEdgeWhenNeitherSideFits", {570, 700}, {200, 229, 727, 566}, {0, 0, 1280, 1024}, {710, 229}},
        Place{"LeftEdgeWhenItIsRoomier", {570, 700}, {500, 229, 727, 566}, {0, 0, 1280, 1024}, {0, 229}},
        Place{"KeptAboveTheScreensFoot", {570, 700}, {596, 600, 727, 400}, {0, 0, 1920, 1080}, {1329, 380}},
        Place{"KeptBelowAPanelAtTheTop", {570, 700}, {596, 0, 727, 566}, {0, 30, 1920, 1050}, {1329, 30}},
        Place{"ScreenOffsetOfASecondMonitor", {570, 700}, {2516, 257, 727, 566}, {1920, 0, 1920, 1080}, {3249, 257}},
        // A second window of the table goes under the first, a third under
        // both; where the foot of the screen is too near, over the first.
        Place{"UnderAWindowOpenThere", {590, 450}, {596, 257, 727, 566}, {0, 0, 1920, 1080}, {1329, 563},
              {{1329, 257, 588, 300}}},
        Place{"UnderTwoWindowsOpenThere", {300, 200}, {596, 257, 727, 566}, {0, 0, 1920, 1080}, {1329, 769},
              {{1329, 257, 588, 300}, {1329, 563, 400, 200}}},
        Place{"OverTheFirstWhereTheFootIsNear", {590, 600}, {596, 257, 727, 566}, {0, 0, 1920, 1080}, {1329, 257},
              {{1329, 257, 588, 300}}},
        Place{"AWindowElsewhereIsNoMatter", {570, 700}, {596, 257, 727, 566}, {0, 0, 1920, 1080}, {1329, 257},
              {{10, 10, 300, 300}}}),
    [](const testing::TestParamInfo<Place>& i) { return std::string(i.param.name); });

} // namespace
