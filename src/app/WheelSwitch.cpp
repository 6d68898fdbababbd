#include "app/WheelSwitch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "app/Main.h"
#include "app/Pictures.h"
#include "controls/ComOvalButton.h"
#include "controls/TLabel.h"

namespace app {

void switchWheel(TfrmMain& f)
{
    const bool american = f.wheelIndex() == 0;
    f.Image1->setVisible(american);
    f.Image2->setVisible(!american);
    for (int spot : {rules::kSpotA00, rules::kSpotA0}) {
        f.cellOvals[spot]->setVisible(american);
        f.cellLabels[spot]->setVisible(american);
    }
    f.cellOvals[rules::kSpotE0]->setVisible(!american);
    f.cellLabels[rules::kSpotE0]->setVisible(!american);
    // The zero counters hide under either kind and keep their counts.
    for (int spot : {rules::kSpotA00, rules::kSpotA0, rules::kSpotE0})
        f.counters[spot]->hide();
    // The wheel picture on show turns into the new kind's; the others take
    // theirs when a spin shows them.
    for (QLabel* wheel : {f.Image3, f.Image4, f.Image5, f.Image6})
        app::showPicture(wheel);

    if (!f.CheckBox1->isChecked())
        return;
    f.PLScore1->show();
    f.Image7->setVisible(american);
    f.Image8->setVisible(!american);
}

void firstShow(TfrmMain& f)
{
    f.cellOvals[rules::kSpotE0]->hide();
    f.cellLabels[rules::kSpotE0]->hide();
    f.counters[rules::kSpotE0]->hide();
}

} // namespace app
