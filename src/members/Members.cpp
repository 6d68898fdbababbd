#include "members/Members.h"

#include <QComboBox>

#include "app/Colours.h"
#include "app/Main.h"
#include "controls/REdit.h"
#include "controls/TShape.h"

namespace members {

void change(TfrmMain& f)
{
    f.Act_ColorExecute();
    f.Act_ViewExecute();
    f.Act_ActiveExecute();
    // Unconfirmed chips of the previous member are discarded, not confirmed.
    f.Act_REReSetExecute();
}

void color(TfrmMain& f)
{
    const int i = f.memberIndex();
    if (i < 0 || i >= rules::kMembers)
        return;
    f.ShapeSample->setBrushColor(colours::kMember[i]);
}

void applyCount(TfrmMain& f, const QString& count)
{
    // Whole-string comparison: " 3", "03", "6" or "" match no row and
    // leave the marks and boxes as they are.
    for (int k = rules::kMembers; k >= 1; --k) {
        if (count != QString::number(k))
            continue;
        for (int i = 0; i < rules::kMembers; ++i) {
            f.ShapeM[i]->setVisible(i < k);
            f.REditM[i]->setVisible(i < k);
        }
        return;
    }
}

void newGame(TfrmMain& f)
{
    f.Act_CntCLExecute();
    f.Act_REReSetExecute();
    for (TREdit* box : f.REditM)
        box->setText(QStringLiteral("1000"));
    rules::Bankrolls start;
    start.fill(1000);
    emit f.gameBegun(shownSeats(f, start, start));
}

history::Seats shownSeats(const TfrmMain& f, const rules::Bankrolls& before, const rules::Bankrolls& after)
{
    history::Seats seats;
    for (int i = 0; i < rules::kMembers; ++i) {
        if (f.REditM[i]->isHidden())
            continue;
        // Member i is entry i of the registration list.
        const QString name = i < f.CmbName->count() ? f.CmbName->itemText(i) : QString();
        seats.append({i, name, before[i], after[i]});
    }
    return seats;
}

} // namespace members
