#pragma once
// The table's words for a bet spot: its name, the pockets it wins and what
// it pays, under a wheel kind. The table's tooltips and screen reader
// (ui/Reader.h) and the phones' catalogue (seats/Page.h) all read them
// here, so a spot is worded once. The words are the sources' Japanese and
// the program's English translation; Qt Core only.

#include <QString>

#include "rules/Catalogue.h"

class QTranslator;

namespace wording {

// The language a text is given in.
class Words {
public:
    // Whatever language the table speaks now (app::setLanguage installs it).
    static const Words& inForce();
    // The words as the sources write them.
    static const Words& japanese();
    // The program's own English translation, whatever language is in force,
    // loaded once from the resource the program carries (":/i18n/orvalle_en.qm").
    static const Words& english();

    struct Text {
        const char* source;
        const char* comment;
    };
    QString text(Text t) const;

private:
    enum class From { InForce, Source, Translator };
    Words(From from, const QTranslator* translator) : from_(from), translator_(translator) {}
    From from_;
    const QTranslator* translator_;
};

// The bet a spot makes under a wheel kind: "ストレート 17",
// "スプリット 14・17", "トリオ 0・00・2", "ダズン 1〜12", "レッド".
QString spotName(int spot, rules::Wheel wheel, const Words& words = Words::inForce());

// Every pocket a spot wins under a wheel kind, zeros first: "0・1・2".
QString spotPockets(int spot, rules::Wheel wheel, const Words& words = Words::inForce());

// What one chip on a spot returns under a wheel kind, the chip included:
// "18倍"; a spot that pays differently by pocket says which pays what
// ("0・00は7倍、1・2・3は6倍"); a spot that wins nothing under the kind
// says so.
QString spotPayout(int spot, rules::Wheel wheel, const Words& words = Words::inForce());

// The bet and what it pays: "スプリット 14・17 — 18倍"; outside bets list
// their numbers after the name.
QString spotSummary(int spot, rules::Wheel wheel, const Words& words = Words::inForce());

} // namespace wording
