/*
 * Turns a bet spot and a wheel kind into display text: a name, the pockets it wins, what it pays,
 * and a summary joining these. The rules decide what a spot wins by its multiplier, a shared
 * helper sorts those pockets, and a Words object supplies the fixed words and patterns in its
 * language. Literals are only marked for translation where they stand; the lookup happens later,
 * in Words::text. What outlives a call is the three Words objects and the English translator, each
 * built on first use.
 */
#include "wording/SpotWords.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>
#include <QtGlobal>

#include <algorithm>
#include <utility>
#include <vector>

namespace wording {
namespace {

// One context for every word here, so the translation file keeps them together.
constexpr const char* kContext = "wording::Spots";

using Text = Words::Text;

// Gives the marked source word, not a translated one, so the same entry serves whichever Words the
// caller holds. The context is spelled out in each macro because the extraction tool reads
// literals; it must stay equal to kContext or lookups miss.
Text kindWord(rules::Kind kind)
{
    using rules::Kind;
    switch (kind) {
    case Kind::Straight: return {QT_TRANSLATE_NOOP("wording::Spots", "ストレート"), nullptr};
    case Kind::Split: return {QT_TRANSLATE_NOOP("wording::Spots", "スプリット"), nullptr};
    case Kind::Trio: return {QT_TRANSLATE_NOOP("wording::Spots", "トリオ"), nullptr};
    case Kind::Corner: return {QT_TRANSLATE_NOOP("wording::Spots", "コーナー"), nullptr};
    case Kind::Street: return {QT_TRANSLATE_NOOP("wording::Spots", "ストリート"), nullptr};
    case Kind::SixLine: return {QT_TRANSLATE_NOOP("wording::Spots", "シックスライン"), nullptr};
    case Kind::ZeroLine: return {QT_TRANSLATE_NOOP("wording::Spots", "ゼロライン"), nullptr};
    case Kind::Column: return {QT_TRANSLATE_NOOP("wording::Spots", "カラム"), nullptr};
    case Kind::Dozen: return {QT_TRANSLATE_NOOP("wording::Spots", "ダズン"), nullptr};
    case Kind::Low: return {QT_TRANSLATE_NOOP("wording::Spots", "ロー"), nullptr};
    case Kind::High: return {QT_TRANSLATE_NOOP("wording::Spots", "ハイ"), nullptr};
    case Kind::Even: return {QT_TRANSLATE_NOOP("wording::Spots", "イーブン"), nullptr};
    case Kind::Odd: return {QT_TRANSLATE_NOOP("wording::Spots", "オッド"), nullptr};
    case Kind::Red: return {QT_TRANSLATE_NOOP("wording::Spots", "レッド"), nullptr};
    case Kind::Black: return {QT_TRANSLATE_NOOP("wording::Spots", "ブラック"), nullptr};
    }
    return {"", nullptr};
}

QString latin(std::string_view s)
{
    // The size is passed because a string_view need not end in a null.
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// Between the pockets of a name: "1・2・4・5".
QString pocketSeparator(const Words& words)
{
    // The separator is itself a translatable text, so another language can use its own mark.
    return words.text(QT_TRANSLATE_NOOP3("wording::Spots", "・", "between the pockets of a bet"));
}

// Pocket texts a spot wins on, zeros first, then the numbers in order.
QStringList pocketsOf(int spot, rules::Wheel wheel)
{
    std::vector<std::string_view> won;
    for (std::string_view p : rules::pockets(wheel))
        if (rules::multiplier(spot, p, wheel) > 0)
            won.push_back(p);
    // Pocket indexes are zero or above, so the negative ranks put the zeros ahead: 0, 00 and 2
    // rank -2, -1 and 2's own index.
    auto rank = [](std::string_view p) {
        if (p == "0")
            return -2;
        if (p == "00")
            return -1;
        return rules::pocketOf(p);
    };
    std::sort(won.begin(), won.end(), [&](std::string_view a, std::string_view b) { return rank(a) < rank(b); });
    QStringList out;
    for (std::string_view p : won)
        out << latin(p);
    return out;
}

const QTranslator* englishTranslator()
{
    static const QTranslator* const translator = [] {
        // Kept for the process's life: the catalogue asks for English words
        // whenever it is built, with no language installed for them.
        auto* t = new QTranslator;
        // After a failed load the translator stays in use but finds nothing, so Words::text falls
        // back to the source. The initialiser runs once, so the warning comes once too.
        if (!t->load(QStringLiteral(":/i18n/orvalle_en.qm")))
            qWarning("wording: the English translation is missing; English words fall back to Japanese");
        return t;
    }();
    return translator;
}

} // namespace

const Words& Words::inForce()
{
    // Holds no language of its own: each text() call asks the application, so a language change
    // shows in the next text built.
    static const Words words(From::InForce, nullptr);
    return words;
}

const Words& Words::japanese()
{
    static const Words words(From::Source, nullptr);
    return words;
}

const Words& Words::english()
{
    static const Words words(From::Translator, englishTranslator());
    return words;
}

// Source and comment together pick the entry, so editing either one cuts a text off from its
// existing translation.
QString Words::text(Text t) const
{
    switch (from_) {
    case From::InForce:
        return QCoreApplication::translate(kContext, t.source, t.comment);
    case From::Translator: {
        const QString translated = translator_->translate(kContext, t.source, t.comment);
        // An empty result means the catalogue has no entry; leaving the switch then gives the
        // Japanese source.
        if (!translated.isEmpty())
            return translated;
        break;
    }
    case From::Source:
        break;
    }
    return QString::fromUtf8(t.source);
}

QString spotPockets(int spot, rules::Wheel wheel, const Words& words)
{
    return pocketsOf(spot, wheel).join(pocketSeparator(words));
}

QString spotPayout(int spot, rules::Wheel wheel, const Words& words)
{
    // Pockets grouped by what they pay, in the order the pockets are read.
    std::vector<std::pair<int, QStringList>> groups;
    // A linear search keeps the groups in order of their first pocket, which a map keyed by
    // multiplier would not. With 0 and 00 paying 7 and 1, 2, 3 paying 6, 0 opens the first group,
    // 00 joins it, 1 opens the second, and 2 and 3 join that.
    for (const QString& pocket : pocketsOf(spot, wheel)) {
        const int m = rules::multiplier(spot, pocket.toStdString(), wheel);
        auto it = std::find_if(groups.begin(), groups.end(), [m](const auto& g) { return g.first == m; });
        if (it == groups.end())
            groups.push_back({m, {pocket}});
        else
            it->second << pocket;
    }
    if (groups.empty())
        return words.text(QT_TRANSLATE_NOOP3("wording::Spots", "この種類のルーレットでは配当なし",
                                             "what a spot pays: nothing under this wheel kind"));
    if (groups.size() == 1)
        return words.text(QT_TRANSLATE_NOOP3("wording::Spots", "%1倍", "what a spot pays: the multiplier"))
            .arg(groups.front().first);
    QStringList parts;
    // Each arg() fills the lowest placeholder left, so the pockets must go in before the
    // multiplier. A translation may still swap %1 and %2 in its sentence.
    for (const auto& [m, pockets] : groups)
        parts << words.text(QT_TRANSLATE_NOOP3("wording::Spots", "%1は%2倍", "these pockets pay this multiplier"))
                     .arg(pockets.join(pocketSeparator(words)))
                     .arg(m);
    return parts.join(words.text(QT_TRANSLATE_NOOP3("wording::Spots", "、", "between the parts of a payout")));
}

QString spotSummary(int spot, rules::Wheel wheel, const Words& words)
{
    QString text = spotName(spot, wheel, words);
    // An outside bet's name leaves its numbers out, so the summary lists them.
    if (rules::isOutside(rules::spot(spot).kind(wheel)))
        text = words.text(QT_TRANSLATE_NOOP3("wording::Spots", "%1（%2）", "bet name (its pockets)"))
                   .arg(text, spotPockets(spot, wheel, words));
    // Both values go in through one arg() call, so a percent sign inside the first is not taken
    // for a placeholder.
    return words.text(QT_TRANSLATE_NOOP3("wording::Spots", "%1 — %2", "bet, what it pays"))
        .arg(text, spotPayout(spot, wheel, words));
}

QString spotName(int spot, rules::Wheel wheel, const Words& words)
{
    using rules::Kind;
    const rules::Spot& s = rules::spot(spot);
    // The kind depends on the wheel as well as the spot, so a name must not be reused across wheel
    // kinds.
    const Kind kind = s.kind(wheel);
    const QString word = words.text(kindWord(kind));
    // A straight reads as its cell's pocket, even where the wheel has no such
    // pocket and the cell is hidden.
    if (kind == Kind::Straight)
        return word + QLatin1Char(' ') + latin(rules::pocketText(s.cell));
    const QStringList pockets = pocketsOf(spot, wheel);
    // Also guards the first() and last() calls below, which need a non-empty list.
    if (pockets.isEmpty())
        return word;
    const QString sep = pocketSeparator(words);
    switch (kind) {
    case Kind::Column:
        // A column's numbers are not consecutive, so a range would mislead; 1, 4, 7 up to 34 reads
        // "1・4・…・34".
        return word + QLatin1Char(' ') + pockets.first() + sep + pockets.value(1) + sep + QStringLiteral("…") + sep
             + pockets.last();
    // First and last are enough only because these pockets are consecutive and pocketsOf has
    // sorted them.
    case Kind::Dozen:
    case Kind::Low:
    case Kind::High:
        return words.text(QT_TRANSLATE_NOOP3("wording::Spots", "%1 %2〜%3", "bet name, first and last pocket"))
            .arg(word, pockets.first(), pockets.last());
    // No range describes these, so the name stays bare and spotSummary adds the numbers.
    case Kind::Even:
    case Kind::Odd:
    case Kind::Red:
    case Kind::Black:
        return word;
    // The remaining kinds cover few pockets and list them in full; a straight has already returned
    // above.
    default:
        return word + QLatin1Char(' ') + pockets.join(sep);
    }
}

} // namespace wording
