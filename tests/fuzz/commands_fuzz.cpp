// Any sequence of commands, from the mouse, the timer, the host and the
// phones mixed, played on a new game: no step crashes or reads out of
// range whatever it is asked, a refused command changes nothing, every
// state encodes and reads back as itself, and the commands taken, played
// again on a new game, make the same game.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <QString>
#include <QStringList>

#include "game/Encoding.h"
#include "game/Steps.h"

namespace {

// Reads the fuzzer's bytes as commands: a byte for the kind, then what it
// needs. Values run past the ranges the table takes on purpose.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size)
        : p_(data)
        , end_(data + size)
    {
    }
    bool more() const { return p_ < end_; }
    int byte() { return p_ < end_ ? *p_++ : 0; }
    int small(int below) { return byte() % below; }
    // A number around a range: mostly inside, now and then just out.
    int around(int low, int high) { return low - 1 + small(high - low + 3); }
    QString text()
    {
        static const char* const kTexts[] = {"0", "00", "17", "36", "1000", "-5", "abc", "", "99999999999", "05", "2"};
        return QString::fromLatin1(kTexts[small(std::size(kTexts))]);
    }

private:
    const std::uint8_t* p_;
    const std::uint8_t* end_;
};

game::Command commandOf(Bytes& b)
{
    namespace cmd = game::cmd;
    const int seat = b.around(-2, 4);
    const game::By by = b.small(3) == 0 ? game::By::Phone : game::By::Table;
    const int spot = b.around(0, rules::kSpotCount - 1);
    const QString key = QString(64, QLatin1Char("abcdef0123456789"[b.small(16)]));
    game::Act act;
    switch (b.small(39)) {
    case 0: act = cmd::AddChip{spot}; break;
    case 1: act = cmd::SelectSpot{spot}; break;
    case 2: act = cmd::PickCount{b.around(0, 10)}; break;
    case 3: act = cmd::Put{}; break;
    case 4: act = cmd::Confirm{}; break;
    case 5: act = cmd::ClearBook{}; break;
    case 6: act = cmd::ResetChips{}; break;
    case 7: act = cmd::Settle{}; break;
    case 8: act = cmd::Start{}; break;
    case 9:
    case 10:
    case 11: act = cmd::Tick{}; break;
    case 12: act = cmd::Hit{}; break;
    case 13: act = cmd::Restore{}; break;
    case 14: act = cmd::TypeShown{b.text()}; break;
    case 15: act = cmd::TypeBankroll{b.around(0, 4), b.text()}; break;
    case 16: act = cmd::SwitchWheel{b.small(3) == 2 ? game::WheelChoice() : game::WheelChoice(rules::Wheel(b.small(2)))}; break;
    case 17: act = cmd::FirstShow{}; break;
    case 18: act = cmd::ChangeMember{b.around(-1, 5)}; break;
    case 19: act = cmd::ApplyMemberCount{QString::number(b.around(1, 5))}; break;
    case 20: act = cmd::NewGame{}; break;
    case 21: act = cmd::LoadNames{QStringList{QStringLiteral("A"), QStringLiteral("B")}.mid(0, b.small(3))}; break;
    case 22: act = cmd::SeedFromClock{static_cast<std::uint64_t>(b.byte())}; break;
    case 23: act = cmd::CasinoFlow{b.small(2) == 0, static_cast<std::uint64_t>(b.byte())}; break;
    case 24: act = cmd::Rebet{}; break;
    case 25: act = cmd::Undo{}; break;
    case 26: act = cmd::ClearBets{}; break;
    case 27: act = cmd::Double{}; break;
    case 28: act = cmd::PlaceChips{spot, b.around(1, 10)}; break;
    case 29: act = cmd::TakeOff{spot}; break;
    case 30: {
        cmd::Call call;
        if (b.small(2))
            call.sector = static_cast<rules::Sector>(b.small(5));
        else
            call = {b.text(), b.around(0, rules::kMaxNeighbours), std::nullopt};
        act = call;
        break;
    }
    case 31: act = cmd::Select{spot}; break;
    case 32: {
        const int chip = rules::kChipValues[static_cast<std::size_t>(b.small(5))];
        act = cmd::PostRules{{chip, chip * b.small(3), chip * b.small(3), chip * b.around(0, 20), rules::ZeroRule(b.small(3))}};
        break;
    }
    case 33: act = cmd::SeatPhone{b.around(0, 4), key, b.small(4) ? QStringLiteral("P") : QString()}; break;
    case 34: act = cmd::FreeSeat{b.around(0, 4)}; break;
    case 35: act = cmd::SetDraw{static_cast<std::uint32_t>(b.byte() * 2654435761u)}; break;
    case 36: act = cmd::OpenRoom{b.small(4) ? QStringLiteral("K7M2QX") : QString(), b.around(0, 3) * 30000}; break;
    case 37: act = cmd::View{}; break;
    default: act = cmd::Colour{}; break;
    }
    return game::Command{seat, act, by};
}

// What every state the steps leave must hold.
void check(const game::State& s)
{
    if (s.memberCount < 1 || s.memberCount > rules::kMembers)
        std::abort();
    for (const game::Chips& c : s.chips)
        if (c.count < 0)
            std::abort();
    for (const auto& member : s.held)
        for (const game::Chips& c : member)
            if (c.count < 0)
                std::abort();
    for (const auto& spins : s.spins)
        if (spins.size() > game::kKeptSpins)
            std::abort();
    if (s.board.size() > game::kKeptSpins)
        std::abort();
    QString why;
    const std::optional<game::State> back = game::decode(game::encode(s), &why);
    if (!back || !(*back == s))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes bytes(data, size);
    game::State state;
    std::vector<game::Command> taken;
    for (int n = 0; bytes.more() && n < 400; ++n) {
        const game::Command c = commandOf(bytes);
        const game::State before = state;
        auto [after, outcome] = game::next(state, c);
        if (outcome.refusal) {
            if (!(after == before))
                std::abort();
            continue;
        }
        taken.push_back(c);
        state = std::move(after);
        check(state);
    }
    // The game is its commands.
    game::State again;
    for (const game::Command& c : taken) {
        auto [after, outcome] = game::next(again, c);
        if (outcome.refusal)
            std::abort();
        again = std::move(after);
    }
    if (!(again == state))
        std::abort();
    return 0;
}
