// The bets, their exact expected values, the Labouchère line and the
// ranges of the inputs.

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

#include "lab/Lab.h"

namespace lab {
namespace {

// Turns what a user names or types into values the engine can use, and works out what a bet costs
// on average. Bet names resolve through a fixed table to catalogue codes and then to spot indexes.
// The edge functions walk a wheel's pockets and add up what the catalogue pays, so no odds are
// written down here. The engine runs check() before it plays, and its loops rely on the ranges
// kept there. Nothing here holds state between calls.
struct NamedBet {
    std::string_view name;
    std::string_view code;
};

constexpr std::array<NamedBet, 12> kNamedBets = {{
    {"red", "S18_R"},
    {"black", "S18_B"},
    {"odd", "S18_O"},
    {"even", "S18_E"},
    {"low", "S18_U"},
    {"high", "S18_D"},
    {"dozen1", "S12_F"},
    {"dozen2", "S12_N"},
    {"dozen3", "S12_T"},
    {"column1", "S12_1"},
    {"column2", "S12_2"},
    {"column3", "S12_3"},
}};

// Built at compile time from the table above, so names and order cannot drift apart and the span
// betNames() hands out stays valid for the whole run.
constexpr std::array<std::string_view, kNamedBets.size()> kBetNames = [] {
    std::array<std::string_view, kNamedBets.size()> names{};
    for (std::size_t i = 0; i < kNamedBets.size(); ++i)
        names[i] = kNamedBets[i].name;
    return names;
}();

bool inMoneyRange(std::int64_t v)
{
    return v >= 1 && v <= kMaxMoney;
}

} // namespace

std::span<const std::string_view> betNames()
{
    return kBetNames;
}

std::optional<int> namedBet(std::string_view nameOrCode)
{
    // A known name is swapped for its code; any other text goes to the catalogue unchanged, which
    // is how codes are accepted too.
    for (const NamedBet& bet : kNamedBets)
        if (bet.name == nameOrCode)
            nameOrCode = bet.code;
    if (const rules::Spot* spot = rules::spotByCode(nameOrCode))
        return spot->index;
    return std::nullopt;
}

namespace {

ExactEdge reduced(ExactEdge e)
{
    // A loss of 0 gives a gcd equal to per, so an even game becomes 0/1. The sign stays in the
    // numerator.
    const std::int64_t g = std::gcd(e.loss < 0 ? -e.loss : e.loss, e.per);
    if (g > 1) {
        e.loss /= g;
        e.per /= g;
    }
    return e;
}

} // namespace

Edge edge(int spot, rules::Wheel wheel)
{
    Edge e;
    // One chip is staked on each pocket in turn, so pockets less returned is the loss over one
    // full round of the wheel.
    for (std::string_view pocket : rules::pockets(wheel)) {
        e.returned += rules::multiplier(spot, pocket, wheel);
        ++e.pockets;
    }
    return e;
}

ExactEdge edge(int spot, rules::Wheel wheel, rules::ZeroRule rule)
{
    const Edge plain = edge(spot, wheel);
    const std::int64_t n = plain.pockets;
    if (rule == rules::ZeroRule::Lose || wheel != rules::Wheel::European || !rules::isEvenMoney(spot))
        return reduced({n - plain.returned, n});
    // For 18 winning pockets of 37 paying 2, the plain loss is 37 - 36 = 1, so this gives (2 - 1)
    // / 74 = 1/74.
    if (rule == rules::ZeroRule::LaPartage) {
        // The zero's pocket returns half the bet instead of nothing.
        return reduced({2 * (n - plain.returned) - 1, 2 * n});
    }
    // En prison. From "placed": a win (w pockets) gains 1, a loss (l)
    // loses 1, the zero moves to "held". From "held": a win gives the bet
    // back (0), the other n - w pockets lose 1. So the expected loss is
    // (l - w) / n + (1 / n) * (n - w) / n.
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    for (std::string_view pocket : rules::pockets(wheel)) {
        if (rules::multiplier(spot, pocket, wheel) > 0)
            ++wins;
        else if (pocket != "0")
            ++losses;
    }
    // With 18 wins and 18 losses on 37 pockets: (0 * 37 + 19) / 1369 = 19/1369.
    return reduced({(losses - wins) * n + (n - wins), n * n});
}

std::optional<std::vector<int>> parseLine(std::string_view text)
{
    // Separators and digits as a Japanese keyboard may type them too.
    static constexpr std::string_view kWideSeparators[] = {"、", "・", "，", "\u3000"};
    static constexpr std::string_view kWideDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    std::vector<int> line;
    int number = -1;  // the number being typed, -1 between numbers
    auto endNumber = [&]() -> bool {
        if (number >= 0) {
            // A typed 0 differs from the -1 of no number and is refused here. The length is tested
            // before the push, so the line never outgrows its limit.
            if (number < 1 || static_cast<int>(line.size()) >= kMaxLineLength)
                return false;
            line.push_back(number);
            number = -1;
        }
        return true;
    };
    auto addDigit = [&](int d) -> bool {
        // Testing the bound after each digit stops a long run of digits before it can overflow.
        number = std::max(number, 0) * 10 + d;
        return number <= kMaxLineNumber;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (!addDigit(c - '0'))
                return std::nullopt;
            ++i;
            continue;
        }
        // Repeated separators are harmless: in "12, 3" the comma stores 12 and the space finds no
        // number to end.
        if (c == ' ' || c == '\t' || c == ',') {
            if (!endNumber())
                return std::nullopt;
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        const auto wideDigit = std::find_if(std::begin(kWideDigits), std::end(kWideDigits),
                                            [&](std::string_view d) { return rest.starts_with(d); });
        if (wideDigit != std::end(kWideDigits)) {
            if (!addDigit(static_cast<int>(wideDigit - std::begin(kWideDigits))))
                return std::nullopt;
            i += wideDigit->size();
            continue;
        }
        const auto separator = std::find_if(std::begin(kWideSeparators), std::end(kWideSeparators),
                                            [&](std::string_view s) { return rest.starts_with(s); });
        if (separator == std::end(kWideSeparators))
            return std::nullopt;
        if (!endNumber())
            return std::nullopt;
        i += separator->size();
    }
    // The last number has no separator after it, so it is stored here; text of separators alone
    // yields nothing.
    if (!endNumber() || line.empty())
        return std::nullopt;
    return line;
}

ConfigError check(const Config& c)
{
    if (c.spot < 0 || c.spot >= rules::kSpotCount)
        return ConfigError::Spot;
    if (!inMoneyRange(c.bankroll))
        return ConfigError::Bankroll;
    if (!inMoneyRange(c.stake))
        return ConfigError::Stake;
    if (!inMoneyRange(c.limit) || c.limit < c.stake)
        return ConfigError::Limit;
    // Zero means no target; any other must lie above the bankroll, or it would be met before the
    // first spin.
    if (c.target != 0 && (c.target <= c.bankroll || c.target > kMaxMoney))
        return ConfigError::Target;
    if (c.spins < 1 || c.spins > kMaxSpins)
        return ConfigError::Spins;
    // Spins are already in range here, and the product is taken in 64 bits because two ints could
    // overflow.
    if (c.sessions < 1 || c.sessions > kMaxSessions
        || static_cast<std::int64_t>(c.sessions) * c.spins > kMaxTotalSpins)
        return ConfigError::Sessions;
    if (c.system == System::Labouchere
        && (c.line.empty() || static_cast<int>(c.line.size()) > kMaxLineLength
            || std::any_of(c.line.begin(), c.line.end(), [](int n) { return n < 1 || n > kMaxLineNumber; })))
        return ConfigError::Line;
    // The chip value is tested first because the remainders divide by it.
    if (!rules::isChipValue(c.chipValue) || c.zeroRule > rules::ZeroRule::EnPrison || c.stake % c.chipValue != 0
        || c.limit % c.chipValue != 0)
        return ConfigError::House;
    return ConfigError::None;
}

} // namespace lab
