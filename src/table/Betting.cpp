#include "table/Betting.h"

#include <string>

#include "app/Main.h"
#include "controls/REdit.h"
#include "controls/TLabel.h"
#include "members/Members.h"
#include "rules/Decimal.h"
#include "rules/Settlement.h"

namespace table {

void confirm(TfrmMain& f)
{
    // A counter that does not parse stops the confirm at that spot; the
    // spots before it keep their new entries.
    f.game.book.confirm(
        f.memberIndex(),
        [&f](int spot) { return rules::parseInt(f.counters[spot]->text().toStdString()); },
        f.REdit1->text().toStdString());
}

void clearBook(TfrmMain& f)
{
    f.game.book.clear();
}

void resetCounters(TfrmMain& f)
{
    for (TLabel* counter : f.counters)
        counter->setText(QStringLiteral("0"));
    for (TLabel* counter : f.counters)
        counter->hide();
    f.game.book.resetStakes();
}

void pay(TfrmMain& f)
{
    std::array<std::string, rules::kMembers> texts;
    std::array<std::string_view, rules::kMembers> views;
    for (int k = 0; k < rules::kMembers; ++k) {
        texts[k] = f.REditM[k]->text().toStdString();
        views[k] = texts[k];
    }
    // Nothing changes on the window unless all five new bankrolls are sound.
    const rules::Bankrolls result = rules::settle(views, f.REdit1->text().toStdString(),
                                                  rules::wheelOfIndex(f.wheelIndex()), f.game.book);
    rules::Bankrolls before{};
    for (int k = 0; k < rules::kMembers; ++k)
        before[k] = rules::parseInt(texts[k]);  // sound: settle has read them
    for (int k = 0; k < rules::kMembers; ++k)
        f.REditM[k]->setText(QString::number(result[k]));
    f.Act_REReSetExecute();
    f.Act_ClearExecute();
    emit f.settled(f.REdit1->text(), members::shownSeats(f, before, result));
}

} // namespace table
