/*
 * Lets the player edit the house rules of a table and carries them between runs through the
 * settings store. keptHouseRules reads a stored set and falls back to a default one when it does
 * not hold up; keepHouseRules writes a set back. The dialog fills its boxes from the game, not
 * from the store, and on OK the entered set passes a validity check, then the game, and is stored
 * only once the game has taken it. openTableRules keeps one dialog per owner and reuses it.
 */
#include "app/TableRules.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "game/Table.h"
#include "settings/Settings.h"
#include "ui/Dialogs.h"

namespace app {
namespace {

constexpr char kChipValueKey[] = "tableRules/chipValue";
constexpr char kMinInsideKey[] = "tableRules/minInside";
constexpr char kMinOutsideKey[] = "tableRules/minOutside";
constexpr char kMaxPerSpotKey[] = "tableRules/maxPerSpot";
constexpr char kZeroRuleKey[] = "tableRules/zeroRule";

// Limits the boxes take: up to a bankroll's whole range.
constexpr int kMostLimit = 1000000000;

// The minimum must stay 0, because a spin box shows its special text only at its minimum. The
// arrows move by 5, but a typed amount need not be a multiple of 5.
QSpinBox* limitBox(QWidget* parent, const char* name)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(0, kMostLimit);
    box->setSingleStep(5);
    // 0 posts no limit.
    box->setSpecialValueText(TableRulesDialog::tr("なし"));
    return box;
}

} // namespace

// A key not yet stored reads as a chip value of 1, no limits and zero rule 0, so a first run needs
// no setup.
rules::HouseRules keptHouseRules()
{
    QSettings s = settings::store();
    rules::HouseRules r;
    r.chipValue = s.value(QLatin1String(kChipValueKey), 1).toInt();
    r.minInside = s.value(QLatin1String(kMinInsideKey), 0).toLongLong();
    r.minOutside = s.value(QLatin1String(kMinOutsideKey), 0).toLongLong();
    r.maxPerSpot = s.value(QLatin1String(kMaxPerSpotKey), 0).toLongLong();
    const int zero = s.value(QLatin1String(kZeroRuleKey), 0).toInt();
    // Checked before the cast, so no number beyond EnPrison becomes a ZeroRule. A bad number here
    // also drops the four values already read.
    if (zero < 0 || zero > static_cast<int>(rules::ZeroRule::EnPrison))
        return {};
    r.zeroRule = static_cast<rules::ZeroRule>(zero);
    // A file edited by hand into rules no table posts starts with none.
    return rules::valid(r) ? r : rules::HouseRules{};
}

void keepHouseRules(const rules::HouseRules& r)
{
    QSettings s = settings::store();
    s.setValue(QLatin1String(kChipValueKey), r.chipValue);
    s.setValue(QLatin1String(kMinInsideKey), static_cast<qlonglong>(r.minInside));
    s.setValue(QLatin1String(kMinOutsideKey), static_cast<qlonglong>(r.minOutside));
    s.setValue(QLatin1String(kMaxPerSpotKey), static_cast<qlonglong>(r.maxPerSpot));
    s.setValue(QLatin1String(kZeroRuleKey), static_cast<int>(r.zeroRule));
}

TableRulesDialog::TableRulesDialog(game::Table& game, QWidget* owner)
    : QDialog(owner)
    , game_(game)
{
    setObjectName(QStringLiteral("frmTableRules"));
    setWindowTitle(tr("テーブル設定"));

    chipValue_ = new QComboBox(this);
    chipValue_->setObjectName(QStringLiteral("cmbChipValue"));
    // The number is also kept as item data, which rules() and showRules work by; the zero rule's
    // box does the same, so its captions can be translated freely.
    for (int v : rules::kChipValues)
        chipValue_->addItem(QString::number(v), v);
    minInside_ = limitBox(this, "spnMinInside");
    minOutside_ = limitBox(this, "spnMinOutside");
    maxPerSpot_ = limitBox(this, "spnMaxPerSpot");
    zeroRule_ = new QComboBox(this);
    zeroRule_->setObjectName(QStringLiteral("cmbZeroRule"));
    zeroRule_->addItem(tr("ほかのベットと同じく負け"), static_cast<int>(rules::ZeroRule::Lose));
    zeroRule_->addItem(tr("ラ・パルタージュ（半額戻し）"), static_cast<int>(rules::ZeroRule::LaPartage));
    zeroRule_->addItem(tr("アン・プリズン（次の回転まで保留）"), static_cast<int>(rules::ZeroRule::EnPrison));

    auto* form = new QFormLayout;
    form->addRow(tr("チップ1枚の額"), chipValue_);
    form->addRow(tr("インサイドの最低額"), minInside_);
    form->addRow(tr("アウトサイドの最低額"), minOutside_);
    form->addRow(tr("1か所の最高額"), maxPerSpot_);
    form->addRow(tr("0での1:1のベット"), zeroRule_);

    auto* note = new QLabel(tr("額は所持金の単位。カジノ式の進行でのみ有効です。"), this);
    note->setObjectName(QStringLiteral("lblTableRulesNote"));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(tr("キャンセル"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    // OK is not wired to accept(), so that a refusal can leave the dialog open.
    connect(ok, &QPushButton::clicked, this, &TableRulesDialog::btnOKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(note);
    column->addWidget(buttons);
    // Comes last, since it writes into boxes that must already exist.
    showRules(game_.houseRules());
}

rules::HouseRules TableRulesDialog::rules() const
{
    rules::HouseRules r;
    r.chipValue = chipValue_->currentData().toInt();
    r.minInside = minInside_->value();
    r.minOutside = minOutside_->value();
    r.maxPerSpot = maxPerSpot_->value();
    r.zeroRule = static_cast<rules::ZeroRule>(zeroRule_->currentData().toInt());
    return r;
}

void TableRulesDialog::showRules(const rules::HouseRules& r)
{
    // A value not among the choices gives index -1 and an empty box, which rules() then reads back
    // as 0.
    chipValue_->setCurrentIndex(chipValue_->findData(r.chipValue));
    // Capped before narrowing to int: 5000000000 shows as 1000000000, where a bare cast would wrap
    // to 705032704. Pressing OK then posts the capped figure.
    minInside_->setValue(static_cast<int>(std::min<std::int64_t>(r.minInside, kMostLimit)));
    minOutside_->setValue(static_cast<int>(std::min<std::int64_t>(r.minOutside, kMostLimit)));
    maxPerSpot_->setValue(static_cast<int>(std::min<std::int64_t>(r.maxPerSpot, kMostLimit)));
    zeroRule_->setCurrentIndex(zeroRule_->findData(static_cast<int>(r.zeroRule)));
}

// The rules are posted between spins only, and only as a table may post
// them; the dialog stays open on either refusal, saying why.
void TableRulesDialog::btnOKClick()
{
    const rules::HouseRules r = rules();
    if (!rules::valid(r)) {
        dialogs().message(this, tr("1か所の最高額は最低額より小さくできません。"));
        return;
    }
    // This call both posts the rules and reports whether the game took them, so storing must wait
    // for its answer.
    if (!game_.setHouseRules(r)) {
        dialogs().message(this, tr("回転中はテーブル設定を変えられません。"));
        return;
    }
    keepHouseRules(r);
    accept();
}

void openTableRules(game::Table& game, QWidget* owner)
{
    // The empty name matches a dialog of any name, and the search stops at the owner's direct
    // children. The owner must not be null.
    auto* dialog = owner->findChild<TableRulesDialog*>(QString(), Qt::FindDirectChildrenOnly);
    // A hidden dialog may still hold cancelled edits, so it is refilled; a visible one is left
    // alone to keep what is being typed.
    if (!dialog)
        dialog = new TableRulesDialog(game, owner);
    else if (!dialog->isVisible())
        dialog->showRules(game.houseRules());
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

} // namespace app
