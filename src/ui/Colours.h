#pragma once
// The table's fixed colours.

#include <QColor>

#include "rules/Catalogue.h"

namespace colours {

inline const QColor kRed{255, 0, 0};
inline const QColor kBlack{0, 0, 0};
inline const QColor kWhite{255, 255, 255};
inline const QColor kGreen{0, 128, 0};
inline const QColor kYellow{255, 255, 0};
inline const QColor kSilver{192, 192, 192};
inline const QColor kMoneyGreen{192, 220, 192};
inline const QColor kOvalLine{0, 0, 100};

// How a pocket's colour shows on the table; `none` for a text that is no
// pocket.
inline QColor pocketColour(rules::PocketColour colour, const QColor& none)
{
    switch (colour) {
    case rules::PocketColour::Red: return kRed;
    case rules::PocketColour::Black: return kBlack;
    case rules::PocketColour::Green: return kGreen;
    case rules::PocketColour::None: break;
    }
    return none;
}

// The scheme colour of a cell, by the book index of its straight spot:
// 0..35 the numbers 1..36, then the three zero cells, each a zero's colour.
inline QColor cellColour(int cell)
{
    const int pocket = cell < rules::kPocketZero ? cell : rules::kPocketZero;
    return pocketColour(rules::pocketColour(pocket), kGreen);
}

// The members' colours: aqua, lime, fuchsia, white, sky blue.
inline const QColor kMember[5] = {{0, 255, 255}, {0, 255, 0}, {255, 0, 255}, {255, 255, 255}, {166, 202, 240}};

} // namespace colours
