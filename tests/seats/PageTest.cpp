// The catalogue the phone's page reads and the files it is served: every
// spot's kind, place on the page's grid and name per wheel kind, as the
// page uses them, and nothing served but the page's own files.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "rules/Catalogue.h"
#include "seats/Page.h"

namespace {

// Holds the catalogue JSON and the served files against tables written out here. catalogue()
// parses the JSON once for the whole test program, spotJson() looks spots up in it by code, and
// Area turns a place into a rectangle so that layout becomes a question of overlap and centres.
// These wheel words are the keys under which a spot's kind, pay, place and name are stored, so a
// change of either word must match the JSON. The tests share nothing but that read-only object and
// can run in any order. The file test stands apart: it asks for paths and then follows the
// scripts' imports from the first one.
const char* const kWheelWords[] = {"american", "european"};

// Parsed on the first call and kept until the program ends. JSON that doesn't parse gives an empty
// object rather than an error, which then shows up as a spot count of 0.
const QJsonObject& catalogue()
{
    static const QJsonObject root = QJsonDocument::fromJson(seats::catalogueJson()).object();
    return root;
}

// A linear search by code. An unknown code gives an empty object, and lookups in that give empty
// strings, so a mistyped code in a test table fails its comparison instead of crashing.
QJsonObject spotJson(const char* code)
{
    for (const QJsonValue& v : catalogue().value("spots").toArray())
        if (v.toObject().value("code").toString() == QLatin1String(code))
            return v.toObject();
    return {};
}

// A place's area on the grid's lines: [left, right) × [top, bottom).
struct Area {
    int left, top, right, bottom;
    // The place gives a first column and row plus spans, and the far edges come out exclusive: col
    // 2 with cs 3 covers columns 2 to 4 and gives right = 5. A missing key reads as 0, so a place
    // without spans becomes an empty area, which the grid check rejects.
    static Area of(const QJsonObject& p)
    {
        const int col = p.value("col").toInt(), row = p.value("row").toInt();
        return {col, row, col + p.value("cs").toInt(), row + p.value("rs").toInt()};
    }
    // The comparisons are strict, so areas that merely share an edge don't overlap: [1, 3) and [3,
    // 5) fail on 3 < 3. Neighbouring cells depend on this, while a marker laid across their common
    // line overlaps both.
    bool overlaps(const Area& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    // Twice the centre, to stay on whole numbers.
    std::pair<int, int> centre2() const { return {left + right, top + bottom}; }
};

// The kinds that fill a cell of their own. The rest (split, trio, corner, street, sixLine,
// zeroLine) are markers laid over cells, so a new kind must be sorted into one group or the other,
// or the overlap checks treat it wrongly.
bool isCellKind(const QString& kind)
{
    return kind == QLatin1String("straight") || kind == QLatin1String("column") || kind == QLatin1String("dozen")
        || kind == QLatin1String("low") || kind == QLatin1String("high") || kind == QLatin1String("even")
        || kind == QLatin1String("odd") || kind == QLatin1String("red") || kind == QLatin1String("black");
}

TEST(PageCatalogue, EverySpotHasItsKindAndWhichOutsideBetPerWheel)
{
    EXPECT_EQ(catalogue().value("v").toInt(), 2);
    const QJsonArray spots = catalogue().value("spots").toArray();
    // Fatal, since the loop below proves nothing about spots that aren't in the array.
    ASSERT_EQ(spots.size(), rules::kSpotCount);
    const std::set<QString> kinds = {"straight", "split", "trio", "corner", "street", "sixLine", "zeroLine", "column",
                                     "dozen", "low", "high", "even", "odd", "red", "black"};
    // Gathers the names found so that the comparison after the loop catches both a missing name
    // and an unexpected one.
    std::set<QString> outside;
    for (const QJsonValue& v : spots) {
        const QJsonObject s = v.toObject();
        SCOPED_TRACE(s.value("code").toString().toStdString());
        for (const char* wheel : kWheelWords)
            EXPECT_TRUE(kinds.count(s.value("kind").toObject().value(wheel).toString())) << wheel;
        if (s.contains("outside"))
            outside.insert(s.value("outside").toString());
        // The key must be there for families from 12 up and absent below, so its mere presence
        // marks an outside bet.
        EXPECT_EQ(s.contains("outside"), s.value("family").toInt() >= 12);
    }
    EXPECT_EQ(outside, (std::set<QString>{"column1", "column2", "column3", "dozen1", "dozen2", "dozen3", "low", "high",
                                          "even", "odd", "red", "black"}));
    struct Case {
        const char* code;
        const char* american;
        const char* european;
    };
    // Several of these change kind with the wheel: S2_02 joins 0, 00 and 2 on the American wheel,
    // a trio, but 0 and 2 on the European one, a split. A kind taken from the code's prefix alone
    // would get them wrong.
    for (const Case& c : {Case{"S1_17", "straight", "straight"}, Case{"S1_E0", "split", "straight"},
                          Case{"S1_A0", "straight", "straight"}, Case{"S2_02", "trio", "split"},
                          Case{"S2_03", "split", "split"}, Case{"S4_02D", "trio", "trio"},
                          Case{"S6_01", "zeroLine", "zeroLine"}, Case{"S6_02", "sixLine", "sixLine"},
                          Case{"S12_F", "dozen", "dozen"}, Case{"S18_U", "low", "low"}}) {
        const QJsonObject kind = spotJson(c.code).value("kind").toObject();
        EXPECT_EQ(kind.value("american").toString(), QLatin1String(c.american)) << c.code;
        EXPECT_EQ(kind.value("european").toString(), QLatin1String(c.european)) << c.code;
    }
    // These two share the S12 prefix, yet one is a dozen and the other a column, so the outside
    // name has to tell them apart.
    EXPECT_EQ(spotJson("S12_N").value("outside").toString(), QStringLiteral("dozen2"));
    EXPECT_EQ(spotJson("S12_3").value("outside").toString(), QStringLiteral("column3"));
}

// Per wheel: a spot that pays nothing there has no place, every other one
// has one inside the grid; the cells (straights and outside bets) never
// overlap; no two markers share a centre; and every spot on a line or a
// corner touches exactly the cells of the pockets it wins, so no marker
// lies on a cell it does not pay (a hidden cell least of all).
TEST(PageCatalogue, PlacesShowEverySpotThatCanWinOnItsOwnPockets)
{
    // Two passes for each wheel: the first places the spots and records where each pocket's cell
    // is, the second compares markers with those cells. One pass wouldn't do, because a marker may
    // come in the array before a cell it touches.
    for (const char* wheel : kWheelWords) {
        SCOPED_TRACE(wheel);
        std::map<QString, Area> cellOfPocket;
        std::vector<std::pair<QString, Area>> cells;
        std::map<std::pair<int, int>, QString> markerCentres;
        int placed = 0;
        const QJsonArray spots = catalogue().value("spots").toArray();
        for (const QJsonValue& v : spots) {
            const QJsonObject s = v.toObject();
            const QString code = s.value("code").toString();
            const QJsonObject pays = s.value("pays").toObject().value(wheel).toObject();
            const QJsonValue place = s.value("place").toObject().value(wheel);
            // An explicit null has to go with an empty pay object. A place that is missing
            // altogether reads as undefined, not null, so it isn't skipped below and ends up
            // failing the grid check with an empty area.
            EXPECT_EQ(place.isNull(), pays.isEmpty()) << code.toStdString();
            if (place.isNull())
                continue;
            ++placed;
            const Area a = Area::of(place.toObject());
            EXPECT_TRUE(a.left >= 1 && a.right <= 9 && a.top >= 1 && a.bottom <= 29 && a.left < a.right
                        && a.top < a.bottom)
                << code.toStdString();
            const QString kind = s.value("kind").toObject().value(wheel).toString();
            if (isCellKind(kind)) {
                // Compares with the cells already placed, so a pair is tested once, when its later
                // member arrives.
                for (const auto& [other, b] : cells)
                    EXPECT_FALSE(a.overlaps(b)) << code.toStdString() << " over " << other.toStdString();
                cells.push_back({code, a});
                // A straight wins a single pocket, so its first pay key is the pocket this cell
                // stands for.
                if (kind == QLatin1String("straight"))
                    cellOfPocket[pays.keys().front()] = a;
            } else if (kind == QLatin1String("split") || kind == QLatin1String("trio")
                       || kind == QLatin1String("corner")) {
                // emplace leaves an earlier entry in place and returns it, so the message can name
                // both spots. The doubled centre keeps half positions exact: columns 2 to 3 and
                // row 5 give (6, 11) instead of (3, 5.5).
                const auto [it, fresh] = markerCentres.emplace(a.centre2(), code);
                EXPECT_TRUE(fresh) << code.toStdString() << " shares its centre with " << it->second.toStdString();
            }
        }
        EXPECT_EQ(placed, std::string(wheel) == "american" ? 159 : 157);
        // The pockets 0 to 36 make 37, and 00 makes 38 on the American wheel. A pocket without a
        // cell would weaken the second pass, which can't notice touching it.
        EXPECT_EQ(cellOfPocket.size(), std::string(wheel) == "american" ? 38u : 37u);

        for (const QJsonValue& v : spots) {
            const QJsonObject s = v.toObject();
            const QString kind = s.value("kind").toObject().value(wheel).toString();
            const QJsonValue place = s.value("place").toObject().value(wheel);
            if (place.isNull() || isCellKind(kind))
                continue;
            const Area a = Area::of(place.toObject());
            std::set<QString> touched;
            for (const auto& [pocket, cell] : cellOfPocket)
                if (a.overlaps(cell))
                    touched.insert(pocket);
            const QStringList won = s.value("pays").toObject().value(wheel).toObject().keys();
            // Equal sets fail in both directions: a marker that misses a pocket it wins, and one
            // that reaches a pocket it doesn't. The European S2_20, for one, must touch 17 and 20
            // and nothing else.
            EXPECT_EQ(touched, std::set<QString>(won.begin(), won.end())) << s.value("code").toString().toStdString();
        }
    }
}

// The names are the table's tooltip words, in both languages, whatever
// language the table speaks.
TEST(PageCatalogue, NamesAreTheTablesInJapaneseAndEnglish)
{
    struct Case {
        const char* code;
        const char* wheel;
        const char* ja;
        const char* en;
    };
    // Codes repeat with both wheels where the words differ: S1_E0 is a split of 0 and 00 on one
    // wheel and a straight 0 on the other.
    const Case cases[] = {
        {"S1_17", "american", "ストレート 17", "Straight 17"},
        {"S1_A0", "american", "ストレート 0", "Straight 0"},
        {"S1_A0", "european", "ストレート 0", "Straight 0"},
        {"S1_A00", "american", "ストレート 00", "Straight 00"},
        {"S1_E0", "american", "スプリット 0・00", "Split 0, 00"},
        {"S1_E0", "european", "ストレート 0", "Straight 0"},
        {"S2_01", "european", "スプリット 0・1", "Split 0, 1"},
        {"S2_02", "american", "トリオ 0・00・2", "Trio 0, 00, 2"},
        {"S2_02", "european", "スプリット 0・2", "Split 0, 2"},
        {"S2_03", "american", "スプリット 00・3", "Split 00, 3"},
        {"S2_03", "european", "スプリット 0・3", "Split 0, 3"},
        {"S4_02D", "american", "トリオ 0・1・2", "Trio 0, 1, 2"},
        {"S4_02U", "american", "トリオ 00・2・3", "Trio 00, 2, 3"},
        {"S4_02U", "european", "トリオ 0・2・3", "Trio 0, 2, 3"},
        {"S6_01", "american", "ゼロライン 0・00・1・2・3", "Zero line 0, 00, 1, 2, 3"},
        {"S6_01", "european", "ゼロライン 0・1・2・3", "Zero line 0, 1, 2, 3"},
        {"S2_20", "european", "スプリット 17・20", "Split 17, 20"},
        {"S4_05D", "american", "コーナー 1・2・4・5", "Corner 1, 2, 4, 5"},
        {"S3_01", "american", "ストリート 1・2・3", "Street 1, 2, 3"},
        {"S6_02", "european", "シックスライン 1・2・3・4・5・6", "Six line 1, 2, 3, 4, 5, 6"},
        {"S12_F", "american", "ダズン 1〜12", "Dozen 1 to 12"},
        {"S12_1", "european", "カラム 1・4・…・34", "Column 1, 4, …, 34"},
        {"S18_U", "american", "ロー 1〜18", "Low 1 to 18"},
        {"S18_D", "european", "ハイ 19〜36", "High 19 to 36"},
        {"S18_R", "american", "レッド", "Red"},
        {"S18_O", "european", "オッド", "Odd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.wheel);
        const QJsonObject name = spotJson(c.code).value("name").toObject().value(c.wheel).toObject();
        EXPECT_EQ(name.value("ja").toString(), QString::fromUtf8(c.ja));
        EXPECT_EQ(name.value("en").toString(), QString::fromUtf8(c.en));
    }
}

TEST(PageFiles, TheirOwnNamesOnlyWithTheirTypes)
{
    struct Case {
        const char* path;
        const char* type;  // nullptr: not served
    };
    // Paths must match exactly. The refused ones vary a good name by letter case, a missing,
    // doubled or trailing slash, a parent step or a folder prefix, so loosening the lookup in any
    // of these ways fails here.
    const Case cases[] = {
        {"/", "text/html; charset=utf-8"},
        {"/index.html", "text/html; charset=utf-8"},
        {"/app.js", "text/javascript; charset=utf-8"},
        {"/texts.js", "text/javascript; charset=utf-8"},
        {"/board.js", "text/javascript; charset=utf-8"},
        {"/style.css", "text/css; charset=utf-8"},
        {"/catalogue.json", "application/json"},
        {"", nullptr},
        {"app.js", nullptr},
        {"//app.js", nullptr},
        {"/App.js", nullptr},
        {"/app.js/", nullptr},
        {"/../web/app.js", nullptr},
        {"/web/app.js", nullptr},
        {"/seats/web/app.js", nullptr},
        {"/:/seats/web/app.js", nullptr},
        {"/index.htm", nullptr},
        {"/seats", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto file = seats::pageFile(QString::fromUtf8(c.path));
        ASSERT_EQ(file.has_value(), c.type != nullptr);
        if (!file)
            continue;
        EXPECT_EQ(file->contentType, QByteArray(c.type));
        EXPECT_FALSE(file->body.isEmpty());
    }
    // Every script the page loads is served: the one index.html names, and
    // every module those import, followed through.
    const QByteArray index = seats::pageFile(QStringLiteral("/"))->body;
    // The walk below starts from a literal app.js, so this ties that starting point to what the
    // page really loads.
    EXPECT_TRUE(index.contains("<script type=\"module\" src=\"app.js\"></script>"));
    std::set<QString> seen;
    std::vector<QString> todo{QStringLiteral("app.js")};
    // Follows imports written as from './name.js', with single quotes and letters only in the
    // name. The captured part leaves out the ./ so that a slash in front makes it a served path.
    // An import in another form isn't followed.
    const QRegularExpression import(QStringLiteral(R"(\bfrom\s+'\./([A-Za-z]+\.js)')"));
    while (!todo.empty()) {
        const QString name = todo.back();
        todo.pop_back();
        // A module imported twice is put on the list twice but read once, which also ends the walk
        // when modules import each other.
        if (!seen.insert(name).second)
            continue;
        const auto file = seats::pageFile(QLatin1Char('/') + name);
        ASSERT_TRUE(file) << name.toStdString() << " is imported but not served";
        for (const auto& m : import.globalMatch(QString::fromUtf8(file->body)))
            todo.push_back(m.captured(1));
    }
    // Guards the walk itself: if the pattern stopped matching, it would end after app.js with a
    // count of 1 and no other failure.
    EXPECT_GE(seen.size(), 5u);
}

} // namespace
