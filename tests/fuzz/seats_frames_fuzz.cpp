// Any bytes as a phone's WebSocket stream through the table's frame reader:
// it never crashes, and what it gives keeps every promise the socket relies
// on: text is UTF-8, no message is over the limit, control payloads fit in
// 125 bytes, a close code is one a peer may send, nothing follows a
// failure, and the bytes cut into pieces anywhere read exactly as they do
// whole. Then the payload sent back as a frame of the table's own reads as
// itself.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <QByteArray>

#include "seats/Frames.h"

namespace {

using seats::frames::Event;
using seats::frames::Read;

constexpr qsizetype kLimit = 4096;  // small, so the fuzzer reaches the limit

// Everything the reader gives for the bytes, fed in pieces of the sizes
// given (cycled), the failure last if there is one.
std::vector<Read> readAll(QByteArrayView bytes, const std::vector<qsizetype>& pieces)
{
    seats::frames::Reader reader(seats::frames::From::Client, kLimit);
    std::vector<Read> out;
    std::size_t k = 0;
    while (!bytes.isEmpty()) {
        const qsizetype n = std::min(bytes.size(), pieces.empty() ? bytes.size() : pieces[k++ % pieces.size()]);
        QByteArrayView piece = bytes.first(n);
        bytes = bytes.sliced(n);
        for (;;) {
            Read r = reader.read(piece);
            if (std::holds_alternative<seats::frames::NeedMore>(r)) {
                if (!piece.isEmpty())
                    std::abort();  // NeedMore only once every byte is taken
                break;
            }
            const bool failed = std::holds_alternative<seats::frames::Failure>(r);
            out.push_back(std::move(r));
            if (failed) {
                // Spent: the failure again, whatever comes.
                QByteArrayView more("\x81\x80\0\0\0\0", 6);
                if (!std::holds_alternative<seats::frames::Failure>(reader.read(more)) || more.size() != 6)
                    std::abort();
                return out;
            }
        }
    }
    return out;
}

void check(const Event& e)
{
    switch (e.kind) {
    case Event::Kind::Text:
        if (!seats::frames::validUtf8(e.payload) || e.payload.size() > kLimit)
            std::abort();
        break;
    case Event::Kind::Binary:
        if (e.payload.size() > kLimit)
            std::abort();
        break;
    case Event::Kind::Ping:
    case Event::Kind::Pong:
        if (e.payload.size() > seats::frames::kMaxControlPayload)
            std::abort();
        break;
    case Event::Kind::Close:
        if (e.payload.size() > seats::frames::kMaxControlPayload - 2 || !seats::frames::validUtf8(e.payload)
            || e.code < 1000 || e.code >= 5000 || e.code == 1004 || e.code == 1006 || e.code == 1015
            || (e.code == seats::CloseNoCode && !e.payload.isEmpty()))
            std::abort();
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks how the rest is cut into pieces.
    const std::uint8_t cut = data[0];
    const QByteArrayView bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const std::vector<Read> whole = readAll(bytes, {});
    for (const Read& r : whole)
        if (const auto* e = std::get_if<Event>(&r))
            check(*e);
    const std::vector<qsizetype> pieces{1 + (cut & 0x7), 1 + (cut >> 3), 2, 1};
    if (readAll(bytes, pieces) != whole)
        std::abort();

    // A text payload sent back whole by the table reads as itself (the
    // server's own frames, unmasked).
    for (const Read& r : whole) {
        const auto* e = std::get_if<Event>(&r);
        if (!e || e->kind != Event::Kind::Text)
            continue;
        seats::frames::Reader back(seats::frames::From::Server, kLimit);
        const QByteArray frame = seats::frames::frame(seats::frames::Opcode::Text, e->payload);
        QByteArrayView view(frame);
        const Read again = back.read(view);
        const auto* same = std::get_if<Event>(&again);
        if (!same || *same != *e || !view.isEmpty())
            std::abort();
    }
    return 0;
}
