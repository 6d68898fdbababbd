// The window's names of every bet spot checked against their rows written
// out by hand: the chip counter, the overview counter, the add-chip action
// with its category, and the layout controls, in book order.

#include <QSet>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/Catalogue.h"
#include "table/SpotNames.h"

namespace {

// Compares hand-written names with what table::spotNames returns for the same spot, so the
// expected values do not come from the code under test. The first test walks the literal rows and
// looks each spot up by book index and by code. The second walks rules::spots() instead, rebuilds
// the RE and LS names from the code and looks for duplicates. The last two sample the category at
// the edges of its groups and check that bad keys throw. The rows are constant and only the first
// test reads them, so the tests do not depend on the order they run in.
struct NamesRow {
    // Position in the book, running from 0 to 158 without a gap. It is the key given to both
    // rules::spot and table::spotNames, so a new row in the middle means renumbering the ones
    // after it.
    int index;
    // A view of a string literal, so it stays valid for the whole run and compares by content, not
    // by address.
    std::string_view code;
    // The code with its leading S replaced by RE: S12_T gives RE12_T.
    const char* counter;
    // The same suffix after LS: S12_T gives LS12_T.
    const char* overview;
    // Cannot be worked out from the code by one rule. S2_02D has Act_btn2Y01 and S2_02U has
    // Act_btn2Y13, because the D spots take 01 to 12 and the U spots go on from 13 to 24.
    const char* action;
    // Two names for the S1 spots and for S12_1, one for the others. The order counts, since the
    // lists are compared element by element.
    std::vector<const char*> controls;
};

// Turns a row's literals into the list type that SpotNames::controls is compared with, keeping
// their order. An empty vector gives an empty list.
QStringList strings(const std::vector<const char*>& texts)
{
    QStringList out;
    // The names are plain ASCII, so reading them as Latin-1 changes no character.
    for (const char* t : texts)
        out << QString::fromLatin1(t);
    return out;
}

// One row per spot in book order.
const std::vector<NamesRow>& namesRows()
{
    // Built on the first call and kept until the program ends, which is what makes returning a
    // reference sound. Watch the irregular names when editing: S1_A0 goes with COB0 and LL0 but
    // S1_E0 with COBE0 and LLE0, and the plain S2 actions use 2X where the D and U ones use 2Y.
    static const std::vector<NamesRow> rows = {
    {0, "S1_01", "RE1_01", "LS1_01", "Act_btn01", {"COB01", "LL01"}},
    {1, "S1_02", "RE1_02", "LS1_02", "Act_btn02", {"COB02", "LL02"}},
    {2, "S1_03", "RE1_03", "LS1_03", "Act_btn03", {"COB03", "LL03"}},
    {3, "S1_04", "RE1_04", "LS1_04", "Act_btn04", {"COB04", "LL04"}},
    {4, "S1_05", "RE1_05", "LS1_05", "Act_btn05", {"COB05", "LL05"}},
    {5, "S1_06", "RE1_06", "LS1_06", "Act_btn06", {"COB06", "LL06"}},
    {6, "S1_07", "RE1_07", "LS1_07", "Act_btn07", {"COB07", "LL07"}},
    {7, "S1_08", "RE1_08", "LS1_08", "Act_btn08", {"COB08", "LL08"}},
    {8, "S1_09", "RE1_09", "LS1_09", "Act_btn09", {"COB09", "LL09"}},
    {9, "S1_10", "RE1_10", "LS1_10", "Act_btn10", {"COB10", "LL10"}},
    {10, "S1_11", "RE1_11", "LS1_11", "Act_btn11", {"COB11", "LL11"}},
    {11, "S1_12", "RE1_12", "LS1_12", "Act_btn12", {"COB12", "LL12"}},
    {12, "S1_13", "RE1_13", "LS1_13", "Act_btn13", {"COB13", "LL13"}},
    {13, "S1_14", "RE1_14", "LS1_14", "Act_btn14", {"COB14", "LL14"}},
    {14, "S1_15", "RE1_15", "LS1_15", "Act_btn15", {"COB15", "LL15"}},
    {15, "S1_16", "RE1_16", "LS1_16", "Act_btn16", {"COB16", "LL16"}},
    {16, "S1_17", "RE1_17", "LS1_17", "Act_btn17", {"COB17", "LL17"}},
    {17, "S1_18", "RE1_18", "LS1_18", "Act_btn18", {"COB18", "LL18"}},
    {18, "S1_19", "RE1_19", "LS1_19", "Act_btn19", {"COB19", "LL19"}},
    {19, "S1_20", "RE1_20", "LS1_20", "Act_btn20", {"COB20", "LL20"}},
    {20, "S1_21", "RE1_21", "LS1_21", "Act_btn21", {"COB21", "LL21"}},
    {21, "S1_22", "RE1_22", "LS1_22", "Act_btn22", {"COB22", "LL22"}},
    {22, "S1_23", "RE1_23", "LS1_23", "Act_btn23", {"COB23", "LL23"}},
    {23, "S1_24", "RE1_24", "LS1_24", "Act_btn24", {"COB24", "LL24"}},
    {24, "S1_25", "RE1_25", "LS1_25", "Act_btn25", {"COB25", "LL25"}},
    {25, "S1_26", "RE1_26", "LS1_26", "Act_btn26", {"COB26", "LL26"}},
    {26, "S1_27", "RE1_27", "LS1_27", "Act_btn27", {"COB27", "LL27"}},
    {27, "S1_28", "RE1_28", "LS1_28", "Act_btn28", {"COB28", "LL28"}},
    {28, "S1_29", "RE1_29", "LS1_29", "Act_btn29", {"COB29", "LL29"}},
    {29, "S1_30", "RE1_30", "LS1_30", "Act_btn30", {"COB30", "LL30"}},
    {30, "S1_31", "RE1_31", "LS1_31", "Act_btn31", {"COB31", "LL31"}},
    {31, "S1_32", "RE1_32", "LS1_32", "Act_btn32", {"COB32", "LL32"}},
    {32, "S1_33", "RE1_33", "LS1_33", "Act_btn33", {"COB33", "LL33"}},
    {33, "S1_34", "RE1_34", "LS1_34", "Act_btn34", {"COB34", "LL34"}},
    {34, "S1_35", "RE1_35", "LS1_35", "Act_btn35", {"COB35", "LL35"}},
    {35, "S1_36", "RE1_36", "LS1_36", "Act_btn36", {"COB36", "LL36"}},
    {36, "S1_A0", "RE1_A0", "LS1_A0", "Act_btnA0", {"COB0", "LL0"}},
    {37, "S1_A00", "RE1_A00", "LS1_A00", "Act_btnA00", {"COB00", "LL00"}},
    {38, "S1_E0", "RE1_E0", "LS1_E0", "Act_btnE0", {"COBE0", "LLE0"}},
    {39, "S2_01", "RE2_01", "LS2_01", "Act_btn2X01", {"CobC01"}},
    {40, "S2_02", "RE2_02", "LS2_02", "Act_btn2X02", {"CobC02"}},
    {41, "S2_03", "RE2_03", "LS2_03", "Act_btn2X03", {"CobC03"}},
    {42, "S2_04", "RE2_04", "LS2_04", "Act_btn2X04", {"CobC04"}},
    {43, "S2_05", "RE2_05", "LS2_05", "Act_btn2X05", {"CobC05"}},
    {44, "S2_06", "RE2_06", "LS2_06", "Act_btn2X06", {"CobC06"}},
    {45, "S2_07", "RE2_07", "LS2_07", "Act_btn2X07", {"CobC07"}},
    {46, "S2_08", "RE2_08", "LS2_08", "Act_btn2X08", {"CobC08"}},
    {47, "S2_09", "RE2_09", "LS2_09", "Act_btn2X09", {"CobC09"}},
    {48, "S2_10", "RE2_10", "LS2_10", "Act_btn2X10", {"CobC10"}},
    {49, "S2_11", "RE2_11", "LS2_11", "Act_btn2X11", {"CobC11"}},
    {50, "S2_12", "RE2_12", "LS2_12", "Act_btn2X12", {"CobC12"}},
    {51, "S2_13", "RE2_13", "LS2_13", "Act_btn2X13", {"CobC13"}},
    {52, "S2_14", "RE2_14", "LS2_14", "Act_btn2X14", {"CobC14"}},
    {53, "S2_15", "RE2_15", "LS2_15", "Act_btn2X15", {"CobC15"}},
    {54, "S2_16", "RE2_16", "LS2_16", "Act_btn2X16", {"CobC16"}},
    {55, "S2_17", "RE2_17", "LS2_17", "Act_btn2X17", {"CobC17"}},
    {56, "S2_18", "RE2_18", "LS2_18", "Act_btn2X18", {"CobC18"}},
    {57, "S2_19", "RE2_19", "LS2_19", "Act_btn2X19", {"CobC19"}},
    {58, "S2_20", "RE2_20", "LS2_20", "Act_btn2X20", {"CobC20"}},
    {59, "S2_21", "RE2_21", "LS2_21", "Act_btn2X21", {"CobC21"}},
    {60, "S2_22", "RE2_22", "LS2_22", "Act_btn2X22", {"CobC22"}},
    {61, "S2_23", "RE2_23", "LS2_23", "Act_btn2X23", {"CobC23"}},
    {62, "S2_24", "RE2_24", "LS2_24", "Act_btn2X24", {"CobC24"}},
    {63, "S2_25", "RE2_25", "LS2_25", "Act_btn2X25", {"CobC25"}},
    {64, "S2_26", "RE2_26", "LS2_26", "Act_btn2X26", {"CobC26"}},
    {65, "S2_27", "RE2_27", "LS2_27", "Act_btn2X27", {"CobC27"}},
    {66, "S2_28", "RE2_28", "LS2_28", "Act_btn2X28", {"CobC28"}},
    {67, "S2_29", "RE2_29", "LS2_29", "Act_btn2X29", {"CobC29"}},
    {68, "S2_30", "RE2_30", "LS2_30", "Act_btn2X30", {"CobC30"}},
    {69, "S2_31", "RE2_31", "LS2_31", "Act_btn2X31", {"CobC31"}},
    {70, "S2_32", "RE2_32", "LS2_32", "Act_btn2X32", {"CobC32"}},
    {71, "S2_33", "RE2_33", "LS2_33", "Act_btn2X33", {"CobC33"}},
    {72, "S2_34", "RE2_34", "LS2_34", "Act_btn2X34", {"CobC34"}},
    {73, "S2_35", "RE2_35", "LS2_35", "Act_btn2X35", {"CobC35"}},
    {74, "S2_36", "RE2_36", "LS2_36", "Act_btn2X36", {"CobC36"}},
    {75, "S2_02D", "RE2_02D", "LS2_02D", "Act_btn2Y01", {"CobC02D"}},
    {76, "S2_05D", "RE2_05D", "LS2_05D", "Act_btn2Y02", {"CobC05D"}},
    {77, "S2_08D", "RE2_08D", "LS2_08D", "Act_btn2Y03", {"CobC08D"}},
    {78, "S2_11D", "RE2_11D", "LS2_11D", "Act_btn2Y04", {"CobC11D"}},
    {79, "S2_14D", "RE2_14D", "LS2_14D", "Act_btn2Y05", {"CobC14D"}},
    {80, "S2_17D", "RE2_17D", "LS2_17D", "Act_btn2Y06", {"CobC17D"}},
    {81, "S2_20D", "RE2_20D", "LS2_20D", "Act_btn2Y07", {"CobC20D"}},
    {82, "S2_23D", "RE2_23D", "LS2_23D", "Act_btn2Y08", {"CobC23D"}},
    {83, "S2_26D", "RE2_26D", "LS2_26D", "Act_btn2Y09", {"CobC26D"}},
    {84, "S2_29D", "RE2_29D", "LS2_29D", "Act_btn2Y10", {"CobC29D"}},
    {85, "S2_32D", "RE2_32D", "LS2_32D", "Act_btn2Y11", {"CobC32D"}},
    {86, "S2_35D", "RE2_35D", "LS2_35D", "Act_btn2Y12", {"CobC35D"}},
    {87, "S2_02U", "RE2_02U", "LS2_02U", "Act_btn2Y13", {"CobC02U"}},
    {88, "S2_05U", "RE2_05U", "LS2_05U", "Act_btn2Y14", {"CobC05U"}},
    {89, "S2_08U", "RE2_08U", "LS2_08U", "Act_btn2Y15", {"CobC08U"}},
    {90, "S2_11U", "RE2_11U", "LS2_11U", "Act_btn2Y16", {"CobC11U"}},
    {91, "S2_14U", "RE2_14U", "LS2_14U", "Act_btn2Y17", {"CobC14U"}},
    {92, "S2_17U", "RE2_17U", "LS2_17U", "Act_btn2Y18", {"CobC17U"}},
    {93, "S2_20U", "RE2_20U", "LS2_20U", "Act_btn2Y19", {"CobC20U"}},
    {94, "S2_23U", "RE2_23U", "LS2_23U", "Act_btn2Y20", {"CobC23U"}},
    {95, "S2_26U", "RE2_26U", "LS2_26U", "Act_btn2Y21", {"CobC26U"}},
    {96, "S2_29U", "RE2_29U", "LS2_29U", "Act_btn2Y22", {"CobC29U"}},
    {97, "S2_32U", "RE2_32U", "LS2_32U", "Act_btn2Y23", {"CobC32U"}},
    {98, "S2_35U", "RE2_35U", "LS2_35U", "Act_btn2Y24", {"CobC35U"}},
    {99, "S3_01", "RE3_01", "LS3_01", "Act_btn3_01", {"btnL3_01"}},
    {100, "S3_02", "RE3_02", "LS3_02", "Act_btn3_02", {"btnL3_02"}},
    {101, "S3_03", "RE3_03", "LS3_03", "Act_btn3_03", {"btnL3_03"}},
    {102, "S3_04", "RE3_04", "LS3_04", "Act_btn3_04", {"btnL3_04"}},
    {103, "S3_05", "RE3_05", "LS3_05", "Act_btn3_05", {"btnL3_05"}},
    {104, "S3_06", "RE3_06", "LS3_06", "Act_btn3_06", {"btnL3_06"}},
    {105, "S3_07", "RE3_07", "LS3_07", "Act_btn3_07", {"btnL3_07"}},
    {106, "S3_08", "RE3_08", "LS3_08", "Act_btn3_08", {"btnL3_08"}},
    {107, "S3_09", "RE3_09", "LS3_09", "Act_btn3_09", {"btnL3_09"}},
    {108, "S3_10", "RE3_10", "LS3_10", "Act_btn3_10", {"btnL3_10"}},
    {109, "S3_11", "RE3_11", "LS3_11", "Act_btn3_11", {"btnL3_11"}},
    {110, "S3_12", "RE3_12", "LS3_12", "Act_btn3_12", {"btnL3_12"}},
    {111, "S4_02D", "RE4_02D", "LS4_02D", "Act_btn4_01", {"CobS02D"}},
    {112, "S4_05D", "RE4_05D", "LS4_05D", "Act_btn4_02", {"CobS05D"}},
    {113, "S4_08D", "RE4_08D", "LS4_08D", "Act_btn4_03", {"CobS08D"}},
    {114, "S4_11D", "RE4_11D", "LS4_11D", "Act_btn4_04", {"CobS11D"}},
    {115, "S4_14D", "RE4_14D", "LS4_14D", "Act_btn4_05", {"CobS14D"}},
    {116, "S4_17D", "RE4_17D", "LS4_17D", "Act_btn4_06", {"CobS17D"}},
    {117, "S4_20D", "RE4_20D", "LS4_20D", "Act_btn4_07", {"CobS20D"}},
    {118, "S4_23D", "RE4_23D", "LS4_23D", "Act_btn4_08", {"CobS23D"}},
    {119, "S4_26D", "RE4_26D", "LS4_26D", "Act_btn4_09", {"CobS26D"}},
    {120, "S4_29D", "RE4_29D", "LS4_29D", "Act_btn4_10", {"CobS29D"}},
    {121, "S4_32D", "RE4_32D", "LS4_32D", "Act_btn4_11", {"CobS32D"}},
    {122, "S4_35D", "RE4_35D", "LS4_35D", "Act_btn4_12", {"CobS35D"}},
    {123, "S4_02U", "RE4_02U", "LS4_02U", "Act_btn4_13", {"CobS02U"}},
    {124, "S4_05U", "RE4_05U", "LS4_05U", "Act_btn4_14", {"CobS05U"}},
    {125, "S4_08U", "RE4_08U", "LS4_08U", "Act_btn4_15", {"CobS08U"}},
    {126, "S4_11U", "RE4_11U", "LS4_11U", "Act_btn4_16", {"CobS11U"}},
    {127, "S4_14U", "RE4_14U", "LS4_14U", "Act_btn4_17", {"CobS14U"}},
    {128, "S4_17U", "RE4_17U", "LS4_17U", "Act_btn4_18", {"CobS17U"}},
    {129, "S4_20U", "RE4_20U", "LS4_20U", "Act_btn4_19", {"CobS20U"}},
    {130, "S4_23U", "RE4_23U", "LS4_23U", "Act_btn4_20", {"CobS23U"}},
    {131, "S4_26U", "RE4_26U", "LS4_26U", "Act_btn4_21", {"CobS26U"}},
    {132, "S4_29U", "RE4_29U", "LS4_29U", "Act_btn4_22", {"CobS29U"}},
    {133, "S4_32U", "RE4_32U", "LS4_32U", "Act_btn4_23", {"CobS32U"}},
    {134, "S4_35U", "RE4_35U", "LS4_35U", "Act_btn4_24", {"CobS35U"}},
    {135, "S6_01", "RE6_01", "LS6_01", "Act_btn6_01", {"btnL6_01"}},
    {136, "S6_02", "RE6_02", "LS6_02", "Act_btn6_02", {"btnL6_02"}},
    {137, "S6_03", "RE6_03", "LS6_03", "Act_btn6_03", {"btnL6_03"}},
    {138, "S6_04", "RE6_04", "LS6_04", "Act_btn6_04", {"btnL6_04"}},
    {139, "S6_05", "RE6_05", "LS6_05", "Act_btn6_05", {"btnL6_05"}},
    {140, "S6_06", "RE6_06", "LS6_06", "Act_btn6_06", {"btnL6_06"}},
    {141, "S6_07", "RE6_07", "LS6_07", "Act_btn6_07", {"btnL6_07"}},
    {142, "S6_08", "RE6_08", "LS6_08", "Act_btn6_08", {"btnL6_08"}},
    {143, "S6_09", "RE6_09", "LS6_09", "Act_btn6_09", {"btnL6_09"}},
    {144, "S6_10", "RE6_10", "LS6_10", "Act_btn6_10", {"btnL6_10"}},
    {145, "S6_11", "RE6_11", "LS6_11", "Act_btn6_11", {"btnL6_11"}},
    {146, "S6_12", "RE6_12", "LS6_12", "Act_btn6_12", {"btnL6_12"}},
    {147, "S12_1", "RE12_1", "LS12_1", "Act_btn12_1", {"PLQB1", "PLQ1"}},
    {148, "S12_2", "RE12_2", "LS12_2", "Act_btn12_2", {"PLQ2"}},
    {149, "S12_3", "RE12_3", "LS12_3", "Act_btn12_3", {"PLQ3"}},
    {150, "S12_F", "RE12_F", "LS12_F", "Act_btn12_F", {"Panel1"}},
    {151, "S12_N", "RE12_N", "LS12_N", "Act_btn12_N", {"PL2nd12"}},
    {152, "S12_T", "RE12_T", "LS12_T", "Act_btn12_T", {"PL3rd12"}},
    {153, "S18_B", "RE18_B", "LS18_B", "Act_btn18_B", {"PLBLK"}},
    {154, "S18_D", "RE18_D", "LS18_D", "Act_btn18_D", {"PL19to36"}},
    {155, "S18_E", "RE18_E", "LS18_E", "Act_btn18_E", {"PLEVEN"}},
    {156, "S18_O", "RE18_O", "LS18_O", "Act_btn18_O", {"PLODD"}},
    {157, "S18_R", "RE18_R", "LS18_R", "Act_btn18_R", {"PLRed"}},
    {158, "S18_U", "RE18_U", "LS18_U", "Act_btn18_U", {"PL1to18"}},
    };
    return rows;
}

// Works from the literal rows towards the product's table, so every name in a row is checked
// exactly, including the actions and controls that follow no single rule.
TEST(SpotNames, RowsGiveEverySpotsControlAndActionNames)
{
    // Checked before the loop because the loop only visits rows that exist: a spot added to the
    // catalogue without a row here would otherwise go untested. The cast matches the vector's
    // unsigned size.
    ASSERT_EQ(namesRows().size(), static_cast<std::size_t>(rules::kSpotCount));
    for (const NamesRow& row : namesRows()) {
        // Adds the spot's code to any failure reported in this pass of the loop, since the
        // comparisons below do not name the row themselves.
        SCOPED_TRACE(row.code);
        // Fatal, unlike the checks below: if index and code disagree, the row describes another
        // spot and each name after it would fail for the wrong reason. It ends the whole test, not
        // just this pass.
        ASSERT_EQ(rules::spot(row.index).code, row.code);
        // Held by reference while the lookup by code runs on the next line, so a lookup must not
        // invalidate what an earlier one returned.
        const table::SpotNames& n = table::spotNames(row.index);
        // Compares addresses, not contents. Two equal copies, one for each kind of key, would fail
        // here; both overloads have to lead to one shared object.
        EXPECT_EQ(&table::spotNames(row.code), &n) << "the code and the book index find the same row";
        EXPECT_EQ(n.counter, QLatin1String(row.counter));
        EXPECT_EQ(n.overview, QLatin1String(row.overview));
        EXPECT_EQ(n.action, QLatin1String(row.action));
        // Order and length both matter: for S12_1 the list must be PLQB1 and then PLQ1.
        EXPECT_EQ(n.controls, strings(row.controls));
    }
}

// Works from the catalogue rather than the literal rows, so a slip made both in a row and in the
// product's table still shows up here in the RE and LS names.
TEST(SpotNames, CountersOverviewCountersAndActionsAreDistinctAndFollowTheCode)
{
    // A set drops repeats, so a name used twice leaves its set smaller than the number of names
    // put in. That is how the size checks after the loop find duplicates.
    QSet<QString> counters, overviews, actions, controls;
    int controlCount = 0;
    for (const rules::Spot& s : rules::spots()) {
        const table::SpotNames& n = table::spotNames(s.index);
        // Drops the leading S and keeps the rest: S2_02D becomes 2_02D, which then gives RE2_02D
        // and LS2_02D.
        const QString suffix = QString::fromStdString(s.code).mid(1);
        EXPECT_EQ(n.counter, QStringLiteral("RE") + suffix);
        EXPECT_EQ(n.overview, QStringLiteral("LS") + suffix);
        counters.insert(n.counter);
        overviews.insert(n.overview);
        // Only collected, not compared with the suffix, because action names such as Act_btn2Y01
        // for S2_02D do not follow it.
        actions.insert(n.action);
        for (const QString& c : n.controls)
            controls.insert(c);
        // Counts every control listed, repeats included, as the other side of the comparison with
        // the set. The cast keeps the sum an int whichever integer type the list's size has.
        controlCount += static_cast<int>(n.controls.size());
    }
    // One name for each book index from 0 to 158. The number is written out, so a loop that
    // visited too few spots fails as well as a repeated name; a change in the number of spots has
    // to be made here too.
    EXPECT_EQ(counters.size(), 159);
    EXPECT_EQ(overviews.size(), 159);
    EXPECT_EQ(actions.size(), 159);
    // No fixed total is needed, as spots differ in how many controls they have. A name repeated
    // within one spot's own list would fail this as well.
    EXPECT_EQ(controls.size(), controlCount) << "no control stands for two spots";
}

// The category is not part of the literal rows, so this is the only test here that looks at it.
TEST(SpotNames, ActionCategories)
{
    // Chosen at the edges of the groups, where an off-by-one would show: S1_10 is still btnClick
    // while S1_11 is btnClick1, and the same step comes between 20 and 21 and between 30 and 31.
    // The zeros share btnClick0. S2_02D and S2_35U are the first and last of their run in book
    // order. Spots between the edges are not checked.
    const std::pair<std::string_view, const char*> cases[] = {
        {"S1_01", "btnClick"},    {"S1_10", "btnClick"},   {"S1_11", "btnClick1"},
        {"S1_20", "btnClick1"},   {"S1_21", "btnClick2"},  {"S1_30", "btnClick2"},
        {"S1_31", "btnClick3"},   {"S1_36", "btnClick3"},  {"S1_A0", "btnClick0"},
        {"S1_A00", "btnClick0"},  {"S1_E0", "btnClick0"},  {"S2_01", "btn2XClick"},
        {"S2_36", "btn2XClick"},  {"S2_02D", "btn2YClick"}, {"S2_35U", "btn2YClick"},
        {"S3_01", "btn3Click"},   {"S4_02D", "btn4Click"}, {"S4_35U", "btn4Click"},
        {"S6_01", "btn6Click"},   {"S12_1", "btn12Click"}, {"S12_T", "btn12Click"},
        {"S18_B", "btn18Click"},  {"S18_U", "btn18Click"},
    };
    // A mistyped code in the list would make spotNames throw and end the test there, while a wrong
    // category is reported with its code and the loop goes on.
    for (const auto& [code, category] : cases)
        EXPECT_EQ(table::spotNames(code).category, QLatin1String(category)) << code;
}

// Both overloads have to report a bad key with the same exception type, so callers do not get an
// empty or neighbouring row back.
TEST(SpotNames, AnythingButASpotThrows)
{
    EXPECT_THROW(table::spotNames(-1), std::out_of_range);
    // One past the last valid index, 158, which catches a bound written with <= instead of <.
    EXPECT_THROW(table::spotNames(rules::kSpotCount), std::out_of_range);
    // Near misses for the lookup by code: a lower-case s shows that case matters, RE1_01 is a
    // counter's name and not a code, and S1_0 is only the beginning of real codes such as S1_01,
    // so a prefix must not match.
    for (std::string_view code : {"s1_01", "RE1_01", "S1_0", ""})
        EXPECT_THROW(table::spotNames(code), std::out_of_range) << '"' << code << '"';
}

} // namespace
