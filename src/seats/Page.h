#pragma once
// What the seats server serves over HTTP: the page's own files from the
// program's resources and the catalogue the page reads, with the headers
// that keep the page from loading or running anything from elsewhere.

#include <QByteArray>
#include <QString>

#include <optional>

#include "rules/Catalogue.h"

namespace seats {

inline constexpr const char* kContentSecurityPolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; connect-src 'self'; "
    "base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

struct PageFile {
    QByteArray body;
    QByteArray contentType;
};

// The file a path names (its query left off), or none for any other path:
// "/" and the page's own files by their exact names ("/index.html",
// "/app.js", ...), and "/catalogue.json".
std::optional<PageFile> pageFile(const QString& path);

// A spot's place on the page's layout, a grid of 8 columns and 28 rows
// (counted from 1). Column 1 holds the even-money bets, column 2 the
// dozens, columns 3 to 8 the three columns of numbers, two grid columns
// each; rows 1-2 are the zero row, rows 3-26 the twelve rows of numbers,
// two grid rows each, and rows 27-28 the column bets. A spot on the line
// between cells straddles it: a split between 14 and 17 takes the lower
// half of 14 and the upper half of 17.
struct GridPlace {
    int col = 0;
    int row = 0;
    int colSpan = 0;
    int rowSpan = 0;
    friend bool operator==(const GridPlace&, const GridPlace&) = default;
};

// Where a spot lies under a wheel kind; none for a spot that wins nothing
// under it, which the page leaves off.
std::optional<GridPlace> placeOnPage(int spot, rules::Wheel wheel);

// The catalogue as the page reads it: every spot with its code, family,
// numbers, and per wheel kind its kind, place, name in Japanese and English
// and what it pays; the wheels' orders, the racetrack's sectors and the
// colours of the numbers.
QByteArray catalogueJson();

} // namespace seats
