/*
 * Works out what the page is served: its files from the Qt resources, and a JSON catalogue of the
 * betting spots, wheels, sectors and colours. A request path is either the catalogue's or is
 * matched against the resource names. The catalogue is built once from the rules, and for each
 * spot it holds the kind, place, name and payouts on both wheels. Places come from geometry: the
 * cells of the pockets a spot pays on are collected, and their outline or common edge gives the
 * position on the grid.
 */
#include "seats/Page.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

#include "rules/CallBets.h"
#include "seats/Protocol.h"
#include "wording/SpotWords.h"

namespace seats {
namespace {

constexpr rules::Wheel kWheels[] = {rules::Wheel::American, rules::Wheel::European};

QString text(std::string_view s)
{
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

QString wheelWord(rules::Wheel w)
{
    return w == rules::Wheel::American ? QStringLiteral("american") : QStringLiteral("european");
}

QString kindWord(rules::Kind kind)
{
    using rules::Kind;
    switch (kind) {
    case Kind::Straight: return QStringLiteral("straight");
    case Kind::Split: return QStringLiteral("split");
    case Kind::Trio: return QStringLiteral("trio");
    case Kind::Corner: return QStringLiteral("corner");
    case Kind::Street: return QStringLiteral("street");
    case Kind::SixLine: return QStringLiteral("sixLine");
    case Kind::ZeroLine: return QStringLiteral("zeroLine");
    case Kind::Column: return QStringLiteral("column");
    case Kind::Dozen: return QStringLiteral("dozen");
    case Kind::Low: return QStringLiteral("low");
    case Kind::High: return QStringLiteral("high");
    case Kind::Even: return QStringLiteral("even");
    case Kind::Odd: return QStringLiteral("odd");
    case Kind::Red: return QStringLiteral("red");
    case Kind::Black: return QStringLiteral("black");
    }
    // The switch has no default, so a compiler that checks enum switches can point out a kind with
    // no word here.
    return {};
}

QString outsideWord(rules::Outside outside)
{
    using rules::Outside;
    switch (outside) {
    case Outside::None: break;
    case Outside::Column1: return QStringLiteral("column1");
    case Outside::Column2: return QStringLiteral("column2");
    case Outside::Column3: return QStringLiteral("column3");
    case Outside::Dozen1: return QStringLiteral("dozen1");
    case Outside::Dozen2: return QStringLiteral("dozen2");
    case Outside::Dozen3: return QStringLiteral("dozen3");
    case Outside::Low: return QStringLiteral("low");
    case Outside::High: return QStringLiteral("high");
    case Outside::Even: return QStringLiteral("even");
    case Outside::Odd: return QStringLiteral("odd");
    case Outside::Red: return QStringLiteral("red");
    case Outside::Black: return QStringLiteral("black");
    }
    // None ends here with an empty word; spotJson leaves the key out in that case and does not
    // ask.
    return {};
}

// ---- the page's grid --------------------------------------------------------
// Places are worked out on the grid's lines: a cell in columns 3-4 spans
// the lines 3 to 5.

constexpr int kNumberCol = 3;   // first grid column of the numbers
constexpr int kNumberRow = 3;   // first grid row of the numbers
// Twelve rows of numbers, two grid rows each, take 24 rows from row 3, so the column bets start at
// row 27.
constexpr int kColumnBetRow = kNumberRow + 24;

struct Box {
    int left, top, right, bottom;  // grid lines
};

// The cell of a pocket on a wheel's layout: the numbers in three columns
// of two grid columns, the zero row above them split between 0 and 00 on
// the American layout, whole for the European 0.
std::optional<Box> cellOf(int pocket, rules::Wheel wheel)
{
    if (pocket < rules::kPocketZero) {
        const int col = kNumberCol + 2 * (pocket % 3), row = kNumberRow + 2 * (pocket / 3);
        return Box{col, row, col + 2, row + 2};
    }
    if (wheel == rules::Wheel::European)
        return pocket == rules::kPocketZero ? std::optional<Box>(Box{kNumberCol, 1, kNumberCol + 6, kNumberRow})
                                            : std::nullopt;
    return pocket == rules::kPocketZero ? Box{kNumberCol, 1, kNumberCol + 3, kNumberRow}
                                        : Box{kNumberCol + 3, 1, kNumberCol + 6, kNumberRow};
}

GridPlace placeOf(const Box& b)
{
    return {b.left, b.top, b.right - b.left, b.bottom - b.top};
}

std::optional<GridPlace> outsidePlace(rules::Outside outside)
{
    using rules::Outside;
    // The even-money bets down the left edge, as a player reads them on
    // the table from its near end.
    constexpr std::array<Outside, 6> evenMoney = {Outside::Low, Outside::Even, Outside::Red,
                                                  Outside::Black, Outside::Odd, Outside::High};
    // The position in the list is the position on the page: Red is at index 2, so it starts at row
    // 3 + 8 = 11. Six bets of four rows fill the 24 rows of the numbers.
    const auto at = std::find(evenMoney.begin(), evenMoney.end(), outside);
    if (at != evenMoney.end())
        return GridPlace{1, kNumberRow + 4 * static_cast<int>(at - evenMoney.begin()), 1, 4};
    switch (outside) {
    case Outside::Column1:
    case Outside::Column2:
    case Outside::Column3:
        // The subtraction needs Column1 to Column3 to be consecutive in the enum, in that order;
        // the dozens below need the same. Column3 is then 2 steps on, at grid column 7.
        return GridPlace{kNumberCol + 2 * (static_cast<int>(outside) - static_cast<int>(Outside::Column1)),
                         kColumnBetRow, 2, 2};
    case Outside::Dozen1:
    case Outside::Dozen2:
    case Outside::Dozen3:
        // A dozen is four rows of numbers, so eight grid rows: Dozen2 starts at row 11.
        return GridPlace{2, kNumberRow + 8 * (static_cast<int>(outside) - static_cast<int>(Outside::Dozen1)), 1, 8};
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<GridPlace> placeOnPage(int spot, rules::Wheel wheel)
{
    using rules::Kind;
    const rules::Spot& s = rules::spot(spot);
    std::vector<Box> cells;
    for (std::string_view p : rules::pockets(wheel))
        if (rules::multiplier(spot, p, wheel) > 0)
            if (const auto cell = cellOf(rules::pocketOf(p), wheel))
                cells.push_back(*cell);
    // A spot that pays on no pocket of this wheel has no place on its layout. Leaving here also
    // means that front() and the two boxes below have at least one cell to work with.
    if (cells.empty())
        return std::nullopt;
    // The kind is asked for each wheel, as the same spot can be of another kind on the other one.
    const Kind kind = s.kind(wheel);
    if (rules::isOutside(kind))
        return outsidePlace(s.outside);
    if (kind == Kind::Straight)
        return placeOf(cells.front());
    // Both boxes start at the extremes so that the first cell replaces every edge. The first grows
    // to the outline of all cells, the second shrinks to what they have in common.
    Box around{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    Box shared{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    for (const Box& c : cells) {
        around = {std::min(around.left, c.left), std::min(around.top, c.top), std::max(around.right, c.right),
                  std::max(around.bottom, c.bottom)};
        shared = {std::max(shared.left, c.left), std::max(shared.top, c.top), std::min(shared.right, c.right),
                  std::min(shared.bottom, c.bottom)};
    }
    switch (kind) {
    case Kind::Street:
        // Across its row of numbers.
        return placeOf(around);
    case Kind::SixLine:
    case Kind::ZeroLine: {
        // Across the line between its two rows.
        const int middle = (around.top + around.bottom) / 2;
        return GridPlace{around.left, middle - 1, around.right - around.left, 2};
    }
    default: {
        // Splits, trios and corners sit where their cells meet: on the line
        // or the corner all of them touch, over a cell's width and height.
        const int x = (shared.left + shared.right) / 2, y = (shared.top + shared.bottom) / 2;
        return GridPlace{x - 1, y - 1, 2, 2};
    }
    }
}

namespace {

QByteArray resource(const QString& name)
{
    QFile f(QStringLiteral(":/seats/web/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The page's files by name: whatever the resources hold, and nothing else.
// A path is only ever compared with these names, never opened as given.
const QStringList& pageFileNames()
{
    // Listed once, at the first call. Only files directly in the folder are listed, so a name with
    // a slash in it matches none.
    static const QStringList names = QDir(QStringLiteral(":/seats/web")).entryList(QDir::Files);
    return names;
}

QByteArray contentTypeOf(const QString& name)
{
    if (name.endsWith(QLatin1String(".html")))
        return "text/html; charset=utf-8";
    if (name.endsWith(QLatin1String(".js")))
        return "text/javascript; charset=utf-8";
    if (name.endsWith(QLatin1String(".css")))
        return "text/css; charset=utf-8";
    // An empty type makes pageFile answer as if the file did not exist, so a new kind of file
    // needs its suffix added above to be served.
    return {};
}

QJsonObject placeJson(const GridPlace& p)
{
    return {{QStringLiteral("col"), p.col},
            {QStringLiteral("row"), p.row},
            {QStringLiteral("cs"), p.colSpan},
            {QStringLiteral("rs"), p.rowSpan}};
}

QJsonObject spotJson(const rules::Spot& s)
{
    QJsonArray numbers;
    for (int n : s.numbers)
        numbers.append(n);
    QJsonObject kind, place, name, pays;
    for (rules::Wheel w : kWheels) {
        kind.insert(wheelWord(w), kindWord(s.kind(w)));
        const auto at = placeOnPage(s.index, w);
        // Null, not a missing key, marks a wheel without this spot, so both wheels are present in
        // every place object.
        place.insert(wheelWord(w), at ? QJsonValue(placeJson(*at)) : QJsonValue(QJsonValue::Null));
        name.insert(wheelWord(w),
                    QJsonObject{{QStringLiteral("ja"), wording::spotName(s.index, w, wording::Words::japanese())},
                                {QStringLiteral("en"), wording::spotName(s.index, w, wording::Words::english())}});
        QJsonObject perPocket;
        // Only pockets that pay are written; a pocket missing here pays nothing on this wheel.
        for (std::string_view p : rules::pockets(w))
            if (const int m = rules::multiplier(s.index, p, w); m > 0)
                perPocket.insert(text(p), m);
        pays.insert(wheelWord(w), perPocket);
    }
    QJsonObject out{{QStringLiteral("code"), QString::fromStdString(s.code)},
                    {QStringLiteral("family"), s.family},
                    {QStringLiteral("numbers"), numbers},
                    {QStringLiteral("kind"), kind},
                    {QStringLiteral("place"), place},
                    {QStringLiteral("name"), name},
                    {QStringLiteral("pays"), pays}};
    if (s.outside != rules::Outside::None)
        out.insert(QStringLiteral("outside"), outsideWord(s.outside));
    return out;
}

} // namespace

QByteArray catalogueJson()
{
    // Built at the first call and kept for the life of the process. Names are stored in both
    // languages, so the text does not depend on which one is in use.
    static const QByteArray json = [] {
        QJsonArray spots;
        for (const rules::Spot& s : rules::spots())
            spots.append(spotJson(s));
        QJsonObject wheels;
        for (rules::Wheel w : kWheels) {
            QJsonArray order;
            // An array, because the order of the pockets is the data and a QJsonObject sorts its
            // keys.
            for (std::string_view p : rules::wheelOrder(w))
                order.append(text(p));
            wheels.insert(wheelWord(w), order);
        }
        QJsonObject sectors;
        for (rules::Sector sector : rules::kSectors) {
            QJsonArray codes;
            // Sectors are given for the European wheel only, as the codes of the spots their chips
            // go on.
            for (int index : rules::sectorChips(sector, rules::Wheel::European))
                codes.append(QString::fromStdString(rules::spot(index).code));
            sectors.insert(sectorName(sector), codes);
        }
        QJsonArray red;
        QJsonArray black;
        // Each number from 1 to 36 goes into exactly one of the two arrays; the zeros are in
        // neither.
        for (int n = 1; n <= 36; ++n)
            (rules::isRed(n) ? red : black).append(n);
        const QJsonObject root{{QStringLiteral("v"), kProtocolVersion},
                               {QStringLiteral("spots"), spots},
                               {QStringLiteral("wheels"), wheels},
                               {QStringLiteral("sectors"), sectors},
                               {QStringLiteral("colours"),
                                QJsonObject{{QStringLiteral("red"), red}, {QStringLiteral("black"), black}}}};
        return QJsonDocument(root).toJson(QJsonDocument::Compact);
    }();
    return json;
}

std::optional<PageFile> pageFile(const QString& path)
{
    // Comes first because the catalogue is generated and is not looked up among the resources.
    if (path == QLatin1String("/catalogue.json"))
        return PageFile{catalogueJson(), "application/json"};
    const QString name = path == QLatin1String("/") ? QStringLiteral("index.html") : path.mid(1);
    // mid(1) drops the first character whatever it is, so the slash has to be checked too: without
    // that, "xindex.html" would pass as "index.html". An empty path fails here as well.
    if (!path.startsWith(QLatin1Char('/')) || !pageFileNames().contains(name))
        return std::nullopt;
    const QByteArray type = contentTypeOf(name);
    if (type.isEmpty())
        return std::nullopt;
    return PageFile{resource(name), type};
}

} // namespace seats
