#include "members/MemberSelector.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include "controls/Selector.h"
#include "controls/TShape.h"
#include "game/Steps.h"
#include "game/Table.h"
#include "ui/Colours.h"
#include "ui/LiveTooltip.h"
#include "ui/Look.h"
#include "ui/MemberLabel.h"

namespace members {

MemberSelector::MemberSelector(game::Table& game, QWidget* panel, QObject* parent)
    : QObject(parent)
    , game_(game)
{
    setObjectName(QStringLiteral("MemberSelector"));
    selector_ = ui::place(new QComboBox(panel), "CmbMember", {375, 44, 107, 23});
    // Typing and Return add no entry: only loading the names fills the list.
    selector_->setInsertPolicy(QComboBox::NoInsert);
    // Before any names are loaded the selector offers one player alone.
    fill(loadedNames());
    makeEditable(true);
    selector_->setFont(ui::tableFont(15));
    selector_->setCurrentIndex(game.currentMember());
    selector_->setAccessibleName(tr("メンバー"));

    colourSample_ = ui::place(new TShape(panel), "ShapeSample", {484, 51, 15, 15});
    colourSample_->setAccessibleName(tr("現在のメンバーの色"));
    ui::liveTooltip(colourSample_, [] { return tr("選んだメンバーの色"); });

    connect(selector_, &QComboBox::activated, this, &MemberSelector::changed);
    connect(&game_, &game::Table::namesChanged, this, &MemberSelector::showNames);
    // A group at the casino table picks from its seated members only: no
    // typed text, and no name past the count.
    connect(&game_, &game::Table::casinoFlowChanged, this, &MemberSelector::followFlow);
    connect(&game_, &game::Table::memberCountChanged, this, [this] {
        if (game_.casinoFlow())
            showSeated();
    });
    connect(&game_, &game::Table::restored, this, &MemberSelector::followFlow);
    // A phone seated or its seat freed: its entry follows.
    connect(&game_, &game::Table::phonesChanged, this, &MemberSelector::followPhones);
    // White until a member change picks a member: a game brought back from
    // before any such change shows white again.
    connect(&game_, &game::Table::sampleChanged, this, [this] {
        const auto m = game_.sampleMember();
        colourSample_->setBrushColor(m ? colours::kMember[*m] : colours::kWhite);
    });
    // A member the game takes from elsewhere (a game brought back) shows
    // here; a program's write raises none of the signals above.
    connect(&game_, &game::Table::currentMemberChanged, this, [this](int member) {
        if (member != index() && member >= 0 && member < selector_->count())
            selector_->setCurrentIndex(member);
    });
    // Nobody takes the layout over while a casino spin turns.
    connect(&game_, &game::Table::roundChanged, selector_,
            [this] { selector_->setEnabled(!game_.refuses(game::Step::ChangeMember)); });
}

int MemberSelector::index() const
{
    return selectedIndex(*selector_);
}

// The entries become the loaded names; the box keeps its text and no entry
// is picked. At the casino table the entries are the seated members.
void MemberSelector::showNames()
{
    if (game_.casinoFlow()) {
        showSeated();
        return;
    }
    const QString text = selector_->currentText();
    fill(loadedNames());
    selector_->setCurrentIndex(-1);
    selector_->setEditText(text);
}

QStringList MemberSelector::loadedNames() const
{
    return game_.names() ? *game_.names() : QStringList{tr("一人ゲーム")};
}

void MemberSelector::fill(const QStringList& names)
{
    const game::State& s = game_.state();
    QStringList entries = names;
    for (int k = 0; k < rules::kMembers; ++k)
        if (!s.phoneKeys[static_cast<std::size_t>(k)].isEmpty())
            while (entries.size() <= k)
                entries << ui::memberLabel(QString(), static_cast<int>(entries.size()));
    selector_->clear();
    selector_->addItems(entries);
    auto* model = qobject_cast<QStandardItemModel*>(selector_->model());
    for (int k = 0; k < entries.size() && k < rules::kMembers; ++k) {
        const auto i = static_cast<std::size_t>(k);
        QStandardItem* item = model ? model->item(k) : nullptr;
        if (!item)
            continue;
        if (!s.phoneKeys[i].isEmpty()) {
            // The phone's player sits there: the mouse never plays for them.
            const QString name = ui::memberLabel(game::playerName(s, k), k);
            item->setText(name);
            item->setEnabled(false);
            item->setToolTip(tr("%1はスマホで参加しています").arg(name));
        } else if (game_.casinoFlow() ? !game::atTable(s, k) : k >= names.size()) {
            // Freed, or passed over by a phone: nobody sits there.
            item->setEnabled(false);
            item->setToolTip(tr("空いている席です"));
        }
    }
}

void MemberSelector::followPhones()
{
    if (game_.casinoFlow())
        return showSeated();
    // The box keeps what it shows: the member picked, or the text typed.
    const bool typed = index() < 0;
    const QString text = selector_->currentText();
    fill(loadedNames());
    const int member = game_.currentMember();
    if (!typed && member >= 0 && member < selector_->count()) {
        selector_->setCurrentIndex(member);
        return;
    }
    selector_->setCurrentIndex(-1);
    selector_->setEditText(text);
}

void MemberSelector::showCurrent()
{
    if (game_.casinoFlow())
        return showSeated();
    const QSignalBlocker quiet(selector_);
    const int member = game_.currentMember();
    selector_->setCurrentIndex(member >= 0 && member < selector_->count() ? member : -1);
    if (selector_->currentIndex() < 0)
        selector_->setEditText(QString());
}

bool MemberSelector::picksOnly() const
{
    return !selector_->isEditable();
}

void MemberSelector::makeEditable(bool editable)
{
    if (selector_->isEditable() == editable && selector_->lineEdit())
        return;
    selector_->setEditable(editable);
    makePickOnly(selector_);
    if (editable) {
        preferHiragana(selector_);
        connect(selector_->lineEdit(), &QLineEdit::textEdited, this, &MemberSelector::changed);
    }
}

void MemberSelector::followFlow()
{
    const bool casino = game_.casinoFlow();
    if (casino == picksOnly())
        return showNames();
    const QSignalBlocker quiet(selector_);
    makeEditable(!casino);
    if (casino) {
        showSeated();
        return;
    }
    // Back at the described table: every loaded name, the member's entry
    // picked.
    fill(loadedNames());
    const int member = game_.currentMember();
    selector_->setCurrentIndex(member >= 0 && member < selector_->count() ? member : -1);
}

// The names of the seated members (the first `count` loaded), or the one
// player alone before any names are loaded; the current member picked.
void MemberSelector::showSeated()
{
    const QStringList seated = game_.names() ? game_.names()->mid(0, game_.memberCount()) : loadedNames();
    const QSignalBlocker quiet(selector_);
    fill(seated);
    const int member = game_.currentMember();
    selector_->setCurrentIndex(member >= 0 && member < selector_->count() ? member : -1);
}

} // namespace members
