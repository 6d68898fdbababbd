#include "table/WheelSelector.h"

#include <QComboBox>
#include <QLineEdit>

#include "controls/Selector.h"
#include "ui/Look.h"

namespace table {
namespace {

// The selector's entries, in their order.
constexpr rules::Wheel kEntries[] = {rules::Wheel::American, rules::Wheel::European};

int entryOf(rules::Wheel wheel)
{
    return wheel == rules::Wheel::American ? 0 : 1;
}

} // namespace

WheelSelector::WheelSelector(game::Table& game, QWidget* panel, QObject* parent)
    : QObject(parent)
    , game_(game)
{
    setObjectName(QStringLiteral("WheelSelector"));
    selector_ = ui::place(new QComboBox(panel), "ComboBox1", {8, 8, 105, 23});
    selector_->setEditable(true);
    // Typing and Return add no entry: only the program fills the list.
    selector_->setInsertPolicy(QComboBox::NoInsert);
    selector_->addItems({tr("アメリカ式"), tr("ヨーロッパ式")});
    makePickOnly(selector_);
    selector_->setFont(ui::tableFont(15));
    selector_->setCurrentIndex(game.wheel() ? entryOf(*game.wheel()) : 0);
    selector_->setAccessibleName(tr("ルーレットの種類"));

    // The player's changes only: a pick, the arrow keys, or typing.
    connect(selector_, &QComboBox::activated, this, &WheelSelector::switched);
    connect(selector_->lineEdit(), &QLineEdit::textEdited, this, &WheelSelector::switched);
    // A kind the game takes from elsewhere (a game brought back) shows here;
    // a program's write raises none of the signals above.
    connect(&game_, &game::Table::wheelChanged, this, [this](game::WheelChoice wheel) {
        if (choice() == wheel)
            return;
        // Through no entry, so the entry's text replaces typed text even
        // where the index stands on it already. A game brought back from
        // typed text shows none, since the text itself is not kept.
        selector_->setCurrentIndex(-1);
        if (wheel)
            selector_->setCurrentIndex(entryOf(*wheel));
        else
            selector_->setEditText(QString());
    });
    // The wheel stays as it is while a casino spin turns.
    connect(&game_, &game::Table::roundChanged, selector_,
            [this] { selector_->setEnabled(!game_.refuses(game::Step::SwitchWheel)); });
}

game::WheelChoice WheelSelector::choice() const
{
    const int i = selectedIndex(*selector_);
    if (i < 0 || i >= static_cast<int>(std::size(kEntries)))
        return std::nullopt;
    return kEntries[i];
}

} // namespace table
