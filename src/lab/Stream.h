#pragma once
// The lab's own draw: xoshiro256** with an unbiased mapping onto the
// pockets of a wheel. Every session has a stream of its own, made from the
// seed and the session's number alone, so a run gives the same sessions
// whichever thread plays them. The table's draw (rules::Draw) is another
// thing and is never used here.

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

namespace lab {

// Steele, Lea and Flood's SplitMix64 finaliser: a bijection of 64-bit
// words that spreads any change of the input over every bit.
constexpr std::uint64_t mix64(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// Lemire's multiply-and-reject mapping of a uniform word r onto 0..n-1:
// the high half of r * n, accepted unless the low half falls below
// threshold(n) = 2^bits mod n. Of the 2^bits words exactly
// floor(2^bits / n) land on each result, so a result is unbiased; the
// rejected words (fewer than n of them) are drawn again.
template <std::unsigned_integral Word, class Wide>
struct Mapping {
    static_assert(sizeof(Wide) == 2 * sizeof(Word) && static_cast<Wide>(-1) > 0, "an unsigned word twice as wide");
    static constexpr int kBits = std::numeric_limits<Word>::digits;

    static constexpr Word threshold(Word n) { return static_cast<Word>(static_cast<Word>(0 - n) % n); }

    // The result for r, or nothing when r must be drawn again.
    static constexpr std::optional<Word> map(Word r, Word n, Word threshold)
    {
        const Wide m = static_cast<Wide>(r) * n;
        if (static_cast<Word>(m) < threshold)
            return std::nullopt;
        return static_cast<Word>(m >> kBits);
    }
};

using Mapping64 = Mapping<std::uint64_t, unsigned __int128>;

class Stream {
public:
    // The stream of one session of a run: its four words of state are
    // SplitMix64 outputs from a start that mixes the seed and the session
    // number, so neighbouring sessions and neighbouring seeds give
    // unrelated streams.
    Stream(std::uint64_t seed, std::uint64_t session)
    {
        std::uint64_t x = mix64(seed) ^ mix64(session ^ 0x6A09E667F3BCC909ULL);
        for (auto& word : s_) {
            x += 0x9E3779B97F4A7C15ULL;
            word = mix64(x);
        }
        // The all-zero state would repeat zero for ever; SplitMix64 never
        // gives four zeros in a row, but the state is cheap to guard.
        if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0)
            s_[0] = 1;
    }

    // xoshiro256** (Blackman and Vigna, 2018).
    std::uint64_t next()
    {
        const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }

    // A uniform index 0..n-1; threshold is Mapping64::threshold(n),
    // worked out once by the caller since n stays the same for a run.
    int below(std::uint64_t n, std::uint64_t threshold)
    {
        for (;;)
            if (auto r = Mapping64::map(next(), n, threshold))
                return static_cast<int>(*r);
    }

private:
    static constexpr std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::array<std::uint64_t, 4> s_{};
};

} // namespace lab
