#include "table/HeldMarks.h"

#include <QLabel>

#include "game/Table.h"
#include "ui/Colours.h"
#include "ui/LiveTooltip.h"
#include "ui/Look.h"
#include "ui/MemberLabel.h"

namespace table {

HeldMarks::HeldMarks(game::Table& game, QObject* parent)
    : QObject(parent)
    , game_(game)
{
    connect(&game_, &game::Table::heldChanged, this, &HeldMarks::show);
    connect(&game_, &game::Table::currentMemberChanged, this, &HeldMarks::show);
    connect(&game_, &game::Table::casinoFlowChanged, this, &HeldMarks::show);
    connect(&game_, &game::Table::restored, this, &HeldMarks::show);
}

void HeldMarks::make(std::size_t slot, QWidget* parent, const QString& prefix, QRect r, int pixels)
{
    auto* l = new QLabel(parent);
    l->setObjectName(prefix + QString::fromStdString(rules::spot(rules::evenMoneySpots()[slot]).code));
    l->setGeometry(r);
    l->setFont(ui::tableFont(pixels));
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, colours::kYellow);
    pal.setColor(QPalette::WindowText, colours::kBlack);
    l->setPalette(pal);
    l->setAlignment(Qt::AlignCenter);
    // A click on the mark is a click on the spot beneath it.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->hide();
    marks_[slot] = l;
    show();
}

// Only the member at the layout's, and only in the casino flow, which
// alone plays the house rules.
void HeldMarks::show()
{
    const int member = game_.currentMember();
    const bool on = game_.casinoFlow() && game::Table::isMember(member);
    for (std::size_t j = 0; j < marks_.size(); ++j) {
        QLabel* l = marks_[j];
        if (!l)
            continue;
        const std::int64_t units = on ? game_.heldBets(member)[j] : 0;
        if (units > 0) {
            l->setText(tr("保留%1").arg(units));
            // A member's name is data: the tooltip shows it as typed.
            l->setToolTip(ui::plainTooltip(tr("%1の保留中のベット（アン・プリズン）: %2")
                                               .arg(ui::memberLabel(game_.memberName(member), member))
                                               .arg(units)));
        }
        l->setVisible(units > 0);
        if (units > 0)
            l->raise();
    }
}

} // namespace table
