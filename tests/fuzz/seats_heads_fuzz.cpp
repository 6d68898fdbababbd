// Any bytes as the start of a request on the table's port, through the head
// scanner and parser: they never crash; the scanner says the same of the
// bytes whether they come whole or in pieces (as the front reads them, at
// most one byte past the limit); and a head the parser takes keeps the
// promises the front relies on (a token for a method, a path in origin
// form, one Host, field names in lower case).

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>

#include "seats/RequestHead.h"

namespace {

constexpr qsizetype kLimit = 512;  // small, so the fuzzer reaches it

// The first answer the scanner gives as the bytes come in pieces.
seats::HeadScan scanInPieces(QByteArrayView bytes, qsizetype piece)
{
    QByteArray have;
    while (have.size() < bytes.size()) {
        const qsizetype before = have.size();
        have += bytes.sliced(before, std::min(piece, bytes.size() - before)).toByteArray();
        const seats::HeadScan s = seats::scanHead(have, before, kLimit);
        if (s.status != 0 || s.length != 0)
            return s;
    }
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype piece = 1 + (data[0] & 0x1F);
    QByteArrayView bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    bytes = bytes.first(std::min(bytes.size(), kLimit + 1));
    const seats::HeadScan whole = seats::scanHead(bytes, 0, kLimit);
    const seats::HeadScan pieces = scanInPieces(bytes, piece);
    if (whole.status != pieces.status || whole.length != pieces.length)
        std::abort();
    if (whole.status != 0 && whole.status != 400 && whole.status != 431)
        std::abort();
    if (whole.length == 0)
        return 0;
    if (whole.length > kLimit || !bytes.first(whole.length).endsWith("\r\n\r\n"))
        std::abort();
    const auto parsed = seats::parseHead(bytes.first(whole.length));
    if (const int* status = std::get_if<int>(&parsed)) {
        if (*status != 400)
            std::abort();
        return 0;
    }
    const seats::RequestHead& r = std::get<seats::RequestHead>(parsed);
    if (r.method.isEmpty() || r.method.contains(' ') || !r.path.startsWith('/') || !r.target.startsWith(r.path)
        || r.values("host").size() != 1)
        std::abort();
    for (const auto& [name, value] : r.fields)
        if (name.isEmpty() || name != name.toLower() || value.contains('\r') || value.contains('\n'))
            std::abort();
    return 0;
}
