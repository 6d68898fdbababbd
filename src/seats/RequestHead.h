#pragma once
// A request's head (its request line and header fields) as plain functions
// of bytes: where it ends in what came so far, and what it says. Strict on
// purpose: the page and the browsers that load it send nothing this turns
// away, and whatever else a phone sends is answered and closed.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <utility>
#include <variant>

namespace seats {

inline constexpr qsizetype kMaxRequestHead = 8 * 1024;

// What the bytes read so far tell: the head's length (its blank line
// included) once it is whole, else 0; or the status to answer at once
// (400 for a byte no head holds, 431 for a head longer than maxHead).
struct HeadScan {
    qsizetype length = 0;
    int status = 0;
};
// `scanned` is how many of the bytes an earlier call has looked at.
HeadScan scanHead(QByteArrayView bytes, qsizetype scanned, qsizetype maxHead = kMaxRequestHead);

struct RequestHead {
    QByteArray method;
    QByteArray target;  // as sent
    QByteArray path;    // the target without its query
    // Field names in lower case, values without the white space around them.
    QList<std::pair<QByteArray, QByteArray>> fields;

    // Each value of the field, in order.
    QList<QByteArray> values(QByteArrayView name) const;
    // Whether a list field (Connection, Upgrade) names the token, in any
    // case, in any of its values.
    bool hasToken(QByteArrayView name, QByteArrayView token) const;
};

// The head (as scanHead measured it) taken apart, or the status to answer:
// 400 for anything that is no HTTP/1.1 request head with one Host.
std::variant<RequestHead, int> parseHead(QByteArrayView head);

} // namespace seats
