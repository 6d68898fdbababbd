#include "table/Overview.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

#include "app/Main.h"

namespace table {
namespace {

// A counter is as wide as its caption and keeps its right edge, so a wider
// count grows to the left over the picture, not onto the next spot.
void setCaption(QLabel* counter, const QString& caption)
{
    counter->setText(caption);
    const int width = counter->fontMetrics().horizontalAdvance(caption);
    const int right = counter->property("rightEdge").toInt();
    counter->setGeometry(right - width, counter->y(), width, counter->height());
}

} // namespace

void check(TfrmMain& f)
{
    if (!f.CheckBox1->isChecked()) {
        f.PLScore1->hide();
        return;
    }
    f.PLScore1->show();
    switch (f.wheelIndex()) {
    case 0:
        f.Image7->show();
        f.Image8->hide();
        break;
    case 1:
        f.Image7->hide();
        f.Image8->show();
        break;
    default:  // typed text selects no wheel kind: the pictures stay
        break;
    }
}

void view(TfrmMain& f)
{
    const int member = f.memberIndex();
    if (member < 0 || member >= rules::kMembers)
        return;
    for (int spot = 0; spot < rules::kSpotCount; ++spot)
        setCaption(f.overviewCounters[spot], QString::number(f.game.book.entry(member, spot)));
}

void active(TfrmMain& f)
{
    for (QLabel* counter : f.overviewCounters)
        counter->hide();
    for (QLabel* counter : f.overviewCounters)
        if (counter->text() != QLatin1String("0"))
            counter->show();
}

} // namespace table
