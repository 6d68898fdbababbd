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

// ---- side windows over the table's controls ---------------------------------------------

// The table's frame (727 x 548 client, a menu bar of 23, the window
// manager's border) centred on the screen, and the controls no side window
// may hide as the window places them: スタート, the number display, the two
// selectors and the five bankroll boxes.
struct Table {
    QRect frame;
    QList<QRect> controls;
};

Table centredTable(const QRect& screen)
{
    QRect frame(QPoint(), QSize(735, 603));
    frame.moveCenter(screen.center());
    const QPoint client = frame.topLeft() + QPoint(4, 28 + 23);
    QList<QRect> controls{{650, 100, 70, 25}, {651, 72, 27, 24}, {8, 8, 105, 23}, {375, 44, 107, 23}};
    for (int i = 0; i < 5; ++i)
        controls << QRect(395 + 68 * i, 139, 45, 20);
    for (QRect& c : controls)
        c.translate(client);
    return {frame, controls};
}

TEST(SidePlacement, NoSideWindowHidesTheTablesControls)
{
    struct Window {
        const char* name;
        QSize frame;
    };
    const Window windows[] = {
        {"wheel", {488, 552}},   {"racetrack", {768, 452}}, {"history", {708, 672}},
        {"lab", {1008, 732}},    {"guide", {1008, 752}},    {"games", {568, 352}},
    };
    const QRect screens[] = {{0, 0, 1024, 768}, {0, 0, 1280, 1024}, {0, 0, 1920, 1080}};
    for (const QRect& screen : screens)
        for (const Window& w : windows) {
            SCOPED_TRACE(std::to_string(screen.width()) + " " + w.name);
            const Table t = centredTable(screen);
            const ui::SidePlace p = ui::placeClear(w.frame, t.frame, screen, t.controls);
            const QPoint moved = p.table ? *p.table - t.frame.topLeft() : QPoint();
            const QRect table = t.frame.translated(moved);
            EXPECT_TRUE(screen.contains(p.window));
            EXPECT_TRUE(screen.contains(table));
            for (const QRect& c : t.controls)
                EXPECT_FALSE(p.window.intersects(c.translated(moved)));
            // Shortened only where the screen leaves no other way.
            if (p.window.height() < w.frame.height())
                EXPECT_TRUE(p.table);
            EXPECT_EQ(p.window.width(), w.frame.width());
            // Beside the table, the table where it was, whenever the screen
            // has room for that.
            const bool roomBeside = screen.width() - t.frame.right() - 1 - 6 >= w.frame.width();
            if (roomBeside) {
                EXPECT_FALSE(p.table);
                EXPECT_FALSE(p.window.intersects(t.frame));
            }
        }
}

// Each way out, in its order: beside, a place over the table's foot, the
// table moved aside.
TEST(SidePlacement, BesideElseClearElseTheTableMoves)
{
    const QRect screen{0, 0, 1280, 1024};
    const Table t = centredTable(screen);
    EXPECT_EQ(ui::placeClear({250, 400}, t.frame, screen, t.controls).window.left(), t.frame.right() + 1 + 6);
    const ui::SidePlace over = ui::placeClear({488, 552}, t.frame, screen, t.controls);
    EXPECT_FALSE(over.table);
    EXPECT_TRUE(over.window.intersects(t.frame));
    const QRect small{0, 0, 1024, 768};
    const Table s = centredTable(small);
    const ui::SidePlace moved = ui::placeClear({1008, 732}, s.frame, small, s.controls);
    ASSERT_TRUE(moved.table);
    EXPECT_EQ(*moved.table, small.topLeft());
    // With no controls named, the window goes as it always has.
    EXPECT_EQ(ui::placeClear({488, 552}, t.frame, screen, {}).window.topLeft(),
              ui::besideTable({488, 552}, t.frame, screen));
}
