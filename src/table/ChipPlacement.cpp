/*
 * Chip counts live as text in the counter labels: adding a chip increments that text, while a put
 * overwrites it using the spot code held in Edit1 and the chosen count.
 */
#include "table/ChipPlacement.h"

#include <QLineEdit>

#include "app/Main.h"
#include "controls/TLabel.h"
#include "rules/Decimal.h"

namespace table {

void addChip(TfrmMain& f, int spot)
{
    TLabel* counter = f.counters[spot];
    counter->show();
    const std::int32_t count = rules::parseInt(counter->text().toStdString());
    // Widening before the addition lets 2147483647 become 2147483648 instead of overflowing.
    counter->setText(QString::number(static_cast<qint64>(count) + 1));
}

void select(TfrmMain& f, int spot)
{
    f.Edit1->setText(QString::fromStdString(rules::spot(spot).code));
}

void selectSpot(TfrmMain& f, int spot)
{
    select(f, spot);
    f.Act_PutExecute();
}

void chooseCount(TfrmMain& f, int k)
{
    f.game.chosenCount = QString::number(k);
    f.Act_PutExecute();
}

void put(TfrmMain& f)
{
    const rules::Spot* s = rules::spotByCode(f.Edit1->text().toStdString());
    // A picked 0 is the non-empty text "0", so it still overwrites the counter.
    if (!s || f.game.chosenCount.isEmpty())
        return;
    f.counters[s->index]->setText(f.game.chosenCount);
}

} // namespace table
