// Any bytes through the phones' message decoder: it never crashes, and
// what it takes keeps every promise the table relies on (a known kind,
// counts, seats and ids in range, a spot of the catalogue, a good name).

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>

#include "rules/BetBook.h"
#include "rules/Catalogue.h"
#include "seats/Protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray frame(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const seats::Decoded d = seats::decode(frame);
    if (const auto* bad = std::get_if<seats::Bad>(&d)) {
        if (bad->reason.isEmpty())
            std::abort();
        return 0;
    }
    const seats::Message& m = std::get<seats::Message>(d);
    if (size > static_cast<std::size_t>(seats::kMaxMessageBytes))
        std::abort();
    switch (m.kind) {
    case seats::Kind::Hello:
        if (!m.token.isEmpty() && m.token.size() != 32)
            std::abort();
        break;
    case seats::Kind::Join:
        if (m.seat < -1 || m.seat >= rules::kMembers || !seats::nameProblem(m.name).isEmpty())
            std::abort();
        break;
    case seats::Kind::Chips:
        if (m.spot < 0 || m.spot >= rules::kSpotCount || m.count < 0 || m.count > seats::kMaxChipCount)
            std::abort();
        break;
    case seats::Kind::Call:
        if (!m.sector && (rules::pocketOf(m.pocket.toStdString()) < 0 || m.neighbours < 0
                          || m.neighbours > rules::kMaxNeighbours))
            std::abort();
        break;
    default: break;
    }
    if (m.kind != seats::Kind::Hello && m.kind != seats::Kind::Join && m.id < 0)
        std::abort();
    return 0;
}
