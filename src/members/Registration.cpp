#include "members/Registration.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

#include <algorithm>

#include "controls/Selector.h"
#include "game/Table.h"
#include "members/MemberFiles.h"
#include "rules/BetBook.h"
#include "rules/Decimal.h"
#include "ui/Beep.h"
#include "ui/Dialogs.h"
#include "ui/Look.h"

namespace members {
namespace {

QComboBox* selector(QWidget* parent, const char* name, QRect r, const QStringList& items)
{
    auto* c = ui::place(new QComboBox(parent), name, r);
    c->setEditable(true);
    // Typing and Return add no entry: only the program fills these lists.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    makePickOnly(c);
    return c;
}

int parseCount(const QString& text)
{
    return rules::parseInt(text.toStdString());
}

} // namespace

Registration::Registration(game::Table& game, QWidget* panel, QAction* add, QAction* finish, QObject* parent)
    : QObject(parent)
    , game_(game)
{
    setObjectName(QStringLiteral("Registration"));
    panel_ = ui::place(new QFrame(panel), "PL_Member", {6, 5, 491, 33});
    panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel_->setAutoFillBackground(true);
    panel_->setFont(ui::tableFont(15));

    auto label = [this](const char* name, QRect r, const QString& caption) {
        auto* l = ui::place(new QLabel(caption, panel_), name, r);
        l->setFont(ui::tableFont(13));
        return l;
    };
    countLabel_ = label("Label1", {6, 10, 52, 13}, tr("参加人数"));
    countBox_ = selector(panel_, "CmbNin", {64, 5, 33, 23},
                         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                          QStringLiteral("5")});
    countBox_->setCurrentIndex(0);
    nameLabel_ = label("Label2", {102, 10, 71, 13}, tr("メンバー登録", "label of the name box"));
    nameBox_ = selector(panel_, "CmbName", {176, 5, 113, 23}, {});
    nameBox_->setEditText(QString());
    preferHiragana(nameBox_);
    addButton_ = ui::actionButton(panel_, "btnSet", {288, 5, 62, 25}, add);
    finishButton_ = ui::actionButton(panel_, "Button1", {360, 5, 62, 25}, finish);
    closeButton_ = ui::place(new QPushButton(tr("閉じる"), panel_), "Button2", {422, 5, 62, 25});
    for (QPushButton* b : {addButton_, finishButton_, closeButton_})
        b->setFont(ui::tableFont(13));
    // The name comes first from the keyboard, then the count.
    QWidget::setTabOrder(nameBox_, countBox_);
    QWidget::setTabOrder(countBox_, addButton_);
    QWidget::setTabOrder(addButton_, finishButton_);
    QWidget::setTabOrder(finishButton_, closeButton_);
    countBox_->setAccessibleName(countLabel_->text());
    countLabel_->setBuddy(countBox_);
    nameBox_->setAccessibleName(tr("メンバー名"));
    nameLabel_->setBuddy(nameBox_);
    panel_->hide();

    // The player's changes only: a pick, the arrow keys, or typing.
    connect(countBox_, &QComboBox::activated, this, &Registration::countEdited);
    connect(countBox_->lineEdit(), &QLineEdit::textEdited, this, &Registration::countEdited);
    connect(nameBox_, &QComboBox::activated, this, &Registration::nameEdited);
    connect(nameBox_->lineEdit(), &QLineEdit::textEdited, this, &Registration::nameEdited);
    connect(closeButton_, &QPushButton::clicked, this, &Registration::closeClicked);
    // The group stays as it is while a casino spin turns.
    connect(&game_, &game::Table::roundChanged, panel_,
            [this] { panel_->setEnabled(!game_.refuses(game::Step::LoadNames)); });
}

void Registration::raise()
{
    panel_->raise();
}

// Reads the count file into the count box; throws on any failure, leaving
// done what was done.
void Registration::loadCount()
{
    const QString count = files::loadCount();
    countBox_->setCurrentIndex(-1);
    countBox_->setEditText(count);
    const int n = parseCount(count);
    // A number outside the entries selects none, and the box shows it.
    if (n >= 1 && n <= countBox_->count())
        countBox_->setCurrentIndex(n - 1);
}

void Registration::openWithLoad()
{
    QWidget* window = panel_->window();
    if (!app::dialogs().question(window, tr("メンバー"), tr("前回データを読み込みますか"))) {
        const QString text = nameBox_->currentText();
        nameBox_->clear();
        nameBox_->setEditText(text);
        panel_->show();
        return;
    }
    // A names file that cannot be read ends the operation here, with both
    // lists as they were and the panel closed.
    const QStringList names = files::loadNames();
    const QString typed = nameBox_->currentText();
    nameBox_->clear();
    nameBox_->addItems(names);
    nameBox_->setCurrentIndex(-1);
    nameBox_->setEditText(typed);
    game_.loadNames(names);
    // A count file that is missing, unreadable or no number is told once;
    // what the box took of it stays.
    bool countRead = true;
    try {
        loadCount();
    } catch (const std::runtime_error&) {
        countRead = false;
        app::dialogs().message(window, tr("読込に失敗しました。再度登録して下さい。"));
    }
    if (countRead)
        game_.countLoaded(countBox_->currentText());
    panel_->show();
}

void Registration::open()
{
    panel_->show();
}

void Registration::addName()
{
    const QString text = nameBox_->currentText();
    // A group at the casino table sits by its names: a name must say who,
    // and there are five seats.
    if (game_.casinoFlow()) {
        QString why;
        if (text.trimmed().isEmpty())
            why = tr("名前を入れてから登録して下さい。");
        else if (nameBox_->count() >= rules::kMembers)
            why = tr("登録できるのは%1人までです。").arg(rules::kMembers);
        if (!why.isEmpty()) {
            nameBox_->setFocus();
            QToolTip::showText(nameBox_->mapToGlobal(QPoint(0, nameBox_->height())), why, nameBox_);
            ui::beep();
            return;
        }
    }
    nameBox_->addItem(text);
    if (nameBox_->currentText() != text)
        nameBox_->setEditText(text);
}

void Registration::limitWarning()
{
    const int n = parseCount(countBox_->currentText());
    if (selectedIndex(*nameBox_) >= n)
        app::dialogs().message(panel_->window(), tr("参加人数以上のコードは登録出来ません。"));
}

void Registration::countChanged()
{
    game_.applyMemberCount(countBox_->currentText());
}

void Registration::finish()
{
    QStringList names;
    for (int i = 0; i < nameBox_->count(); ++i)
        names << nameBox_->itemText(i);
    // At the casino table the count follows the names registered.
    if (game_.casinoFlow() && !names.isEmpty()) {
        const int seats = std::min<int>(static_cast<int>(names.size()), rules::kMembers);
        countBox_->setCurrentIndex(seats - 1);
    }
    // Not caught here: the top-level report names the file, and the panel
    // stays open with nothing else done.
    files::saveNames(names);
    try {
        files::saveCount(countBox_->currentText());
    } catch (...) {
        app::dialogs().message(panel_->window(), tr("書込みに失敗しました。"));
    }
    panel_->hide();
    if (game_.casinoFlow() && !names.isEmpty()) {
        // The group registered sits down at once: its names in the member
        // selector, and a seat for each.
        game_.loadNames(names);
        game_.applyMemberCount(countBox_->currentText());
        return;
    }
    game_.applyMemberCount(countBox_->currentText());
}

void Registration::close()
{
    panel_->hide();
}

} // namespace members
