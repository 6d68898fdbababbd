#include "table/SpotNames.h"

#include <array>
#include <utility>
#include <stdexcept>

#include "rules/Catalogue.h"

namespace table {
namespace {

QString two(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The outside bets' panels have names of their own. The first column's
// yellow frame takes chips as well as its green panel; the other frames
// only hold theirs.
QStringList outsidePanels(const QString& code)
{
    static const std::pair<const char*, QStringList> rows[] = {
        {"S12_1", {QStringLiteral("PLQB1"), QStringLiteral("PLQ1")}},
        {"S12_2", {QStringLiteral("PLQ2")}},
        {"S12_3", {QStringLiteral("PLQ3")}},
        {"S12_F", {QStringLiteral("Panel1")}},
        {"S12_N", {QStringLiteral("PL2nd12")}},
        {"S12_T", {QStringLiteral("PL3rd12")}},
        {"S18_B", {QStringLiteral("PLBLK")}},
        {"S18_D", {QStringLiteral("PL19to36")}},
        {"S18_E", {QStringLiteral("PLEVEN")}},
        {"S18_O", {QStringLiteral("PLODD")}},
        {"S18_R", {QStringLiteral("PLRed")}},
        {"S18_U", {QStringLiteral("PL1to18")}},
    };
    for (const auto& [c, panels] : rows)
        if (code == QLatin1String(c))
            return panels;
    return {};
}

// The names follow from the code: "S", the family, "_", the suffix.
SpotNames namesOf(const rules::Spot& s)
{
    const QString code = QString::fromStdString(s.code);
    const QString suffix = code.mid(code.indexOf(QLatin1Char('_')) + 1);
    const QString family = QString::number(s.family);
    SpotNames n;
    n.counter = QStringLiteral("RE") + code.mid(1);
    n.overview = QStringLiteral("LS") + code.mid(1);
    // The markers on a row's lines (the D and U splits and corners) number
    // their actions in order, the twelve D spots left to right, then the
    // twelve U spots.
    const bool onRowLine = suffix.endsWith(QLatin1Char('D')) || suffix.endsWith(QLatin1Char('U'));
    const int lineOrder = (suffix.endsWith(QLatin1Char('U')) ? 12 : 0) + (suffix.left(2).toInt() - 2) / 3 + 1;
    switch (s.family) {
    case 1: {
        // The cells: 01..36, the American "0" and "00" (A0, A00) and the
        // European "0" (E0); the cell's controls drop the American mark.
        const bool zero = suffix.startsWith(QLatin1Char('A')) || suffix.startsWith(QLatin1Char('E'));
        static const char* const tens[] = {"", "1", "2", "3"};
        n.action = QStringLiteral("Act_btn") + suffix;
        n.category = QStringLiteral("btnClick")
                   + QLatin1String(zero ? "0" : tens[(suffix.toInt() - 1) / 10]);
        const QString cell = suffix.startsWith(QLatin1Char('A')) ? suffix.mid(1) : suffix;
        n.controls = {QStringLiteral("COB") + cell, QStringLiteral("LL") + cell};
        break;
    }
    case 2: {
        const QString axis = onRowLine ? QStringLiteral("2Y") : QStringLiteral("2X");
        n.action = QStringLiteral("Act_btn") + axis + (onRowLine ? two(lineOrder) : suffix);
        n.category = QStringLiteral("btn") + axis + QStringLiteral("Click");
        n.controls = {QStringLiteral("CobC") + suffix};
        break;
    }
    case 4:
        n.action = QStringLiteral("Act_btn4_") + two(lineOrder);
        n.category = QStringLiteral("btn4Click");
        n.controls = {QStringLiteral("CobS") + suffix};
        break;
    default:
        // Streets and six-lines have a panel under the grid, the outside
        // bets a box of their own.
        n.action = QStringLiteral("Act_btn") + family + QLatin1Char('_') + suffix;
        n.category = QStringLiteral("btn") + family + QStringLiteral("Click");
        n.controls = s.family == 3 || s.family == 6
                         ? QStringList{QStringLiteral("btnL") + family + QLatin1Char('_') + suffix}
                         : outsidePanels(code);
        break;
    }
    return n;
}

const std::array<SpotNames, rules::kSpotCount>& allNames()
{
    static const std::array<SpotNames, rules::kSpotCount> names = [] {
        std::array<SpotNames, rules::kSpotCount> out;
        for (const rules::Spot& s : rules::spots())
            out[static_cast<std::size_t>(s.index)] = namesOf(s);
        return out;
    }();
    return names;
}

} // namespace

const SpotNames& spotNames(int index)
{
    if (index < 0 || index >= rules::kSpotCount)
        throw std::out_of_range("spot index out of range");
    return allNames()[static_cast<std::size_t>(index)];
}

const SpotNames& spotNames(std::string_view code)
{
    const rules::Spot* s = rules::spotByCode(code);
    if (!s)
        throw std::out_of_range("no spot of that code");
    return allNames()[static_cast<std::size_t>(s->index)];
}

} // namespace table
