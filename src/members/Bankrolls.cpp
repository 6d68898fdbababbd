#include "members/Bankrolls.h"

#include "controls/REdit.h"
#include "controls/TShape.h"
#include "game/Table.h"
#include "ui/Colours.h"
#include "ui/LiveTooltip.h"
#include "ui/MemberLabel.h"
#include "ui/Look.h"

namespace members {

Bankrolls::Bankrolls(game::Table& game, QWidget* panel, QObject* parent)
    : QObject(parent)
    , game_(game)
{
    setObjectName(QStringLiteral("Bankrolls"));
    // The boxes and marks stand at a pitch of 68 pixels, each mark 17 pixels
    // left of its box.
    for (int i = 0; i < rules::kMembers; ++i) {
        TREdit* box = ui::place(new TREdit(panel), QStringLiteral("REditM%1").arg(i + 1), {395 + 68 * i, 139, 45, 20});
        box->setText(game.bankroll(i));
        box->setVisible(i < game.memberCount());
        boxes_[static_cast<std::size_t>(i)] = box;
        ui::liveTooltip(box, [this, i] {
            return tr("%1の所持金\n掛金精算で書き換わります。入力して変えることもできます。").arg(nameOf(i));
        });
    }
    for (int i = 0; i < rules::kMembers; ++i) {
        TShape* mark = ui::place(new TShape(panel), QStringLiteral("ShapeM%1").arg(i + 1), {378 + 68 * i, 144, 15, 15});
        mark->setBrushColor(colours::kMember[i]);
        mark->setVisible(i < game.memberCount());
        marks_[static_cast<std::size_t>(i)] = mark;
        ui::liveTooltip(mark, [this, i] { return tr("%1の色").arg(nameOf(i)); });
    }
    nameSeats();

    for (int i = 0; i < rules::kMembers; ++i) {
        TREdit* box = boxes_[static_cast<std::size_t>(i)];
        connect(box, &TREdit::Change, this, [this, box, i] {
            game_.typeBankroll(i, box->text());
            // Typing the game turned away does not stay in the box.
            if (game_.bankroll(i) != box->text())
                box->setText(game_.bankroll(i));
        });
    }
    connect(&game_, &game::Table::bankrollChanged, this,
            [this](int i) { boxes_[static_cast<std::size_t>(i)]->setText(game_.bankroll(i)); });
    connect(&game_, &game::Table::memberCountChanged, this, [this](int count) {
        for (int i = 0; i < rules::kMembers; ++i) {
            marks_[static_cast<std::size_t>(i)]->setVisible(i < count);
            boxes_[static_cast<std::size_t>(i)]->setVisible(i < count);
        }
    });
    connect(&game_, &game::Table::namesChanged, this, &Bankrolls::nameSeats);
    // No bankroll is typed over while a casino spin turns; one its
    // settlement could not read may be put right afterwards.
    connect(&game_, &game::Table::roundChanged, this, [this] {
        const bool typing = !game_.refuses(game::Step::TypeBankroll);
        for (TREdit* box : boxes_)
            box->setEnabled(typing);
    });
}

QString Bankrolls::nameOf(int member) const
{
    return ui::memberLabel(game_.memberName(member), member);
}

// A reader names each box and mark by the member's name.
void Bankrolls::nameSeats()
{
    for (int i = 0; i < rules::kMembers; ++i) {
        const QString name = nameOf(i);
        boxes_[static_cast<std::size_t>(i)]->setAccessibleName(tr("%1の所持金", "a reader's name for the box").arg(name));
        marks_[static_cast<std::size_t>(i)]->setAccessibleName(tr("%1の色", "a reader's name for the mark").arg(name));
    }
}

} // namespace members
