#pragma once
// What the seats server serves over HTTP: the page's own files from the
// program's resources and the catalogue the page reads, with the headers
// that keep the page from loading or running anything from elsewhere.

#include <QByteArray>
#include <QString>

#include <optional>

namespace seats {

inline constexpr const char* kContentSecurityPolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; connect-src 'self'; "
    "base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

struct PageFile {
    QByteArray body;
    QByteArray contentType;
};

// The file a path names (its query left off), or none for any other path.
std::optional<PageFile> pageFile(const QString& path);

// The catalogue as the page reads it: every spot with its code, family,
// numbers and payouts per wheel kind, the wheels' orders, the racetrack's
// sectors and the colours of the numbers.
QByteArray catalogueJson();

} // namespace seats
