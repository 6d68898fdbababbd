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
    ComboBox1 = ui::place(new QComboBox(panel), "ComboBox1", {8, 8, 105, 23});
    ComboBox1->setEditable(true);
    // Typing and Return add no entry: only the program fills the list.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems({tr("アメリカ式"), tr("ヨーロッパ式")});
    makePickOnly(ComboBox1);
    ComboBox1->setFont(ui::tableFont(15));
    ComboBox1->setCurrentIndex(game.wheel() ? entryOf(*game.wheel()) : 0);
    ComboBox1->setAccessibleName(tr("ルーレットの種類"));

    // The player's changes only: a pick, the arrow keys, or typing.
    connect(ComboBox1, &QComboBox::activated, this, &WheelSelector::switched);
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, &WheelSelector::switched);
    // A kind the game takes from elsewhere (a game brought back) shows here;
    // a program's write raises none of the signals above.
    connect(&game_, &game::Table::wheelChanged, this, [this](game::WheelChoice wheel) {
        if (!wheel || choice() == wheel)
            return;
        // Through no entry, so the entry's text replaces typed text even
        // where the index stands on it already.
        ComboBox1->setCurrentIndex(-1);
        ComboBox1->setCurrentIndex(entryOf(*wheel));
    });
    // The wheel stays as it is while a casino spin turns.
    connect(&game_, &game::Table::roundChanged, ComboBox1,
            [this] { ComboBox1->setEnabled(!game_.refuses(game::Step::SwitchWheel)); });
}

game::WheelChoice WheelSelector::choice() const
{
    const int i = selectedIndex(*ComboBox1);
    if (i < 0 || i >= static_cast<int>(std::size(kEntries)))
        return std::nullopt;
    return kEntries[i];
}

} // namespace table
