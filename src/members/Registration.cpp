#include "members/Registration.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/Selector.h"
#include "game/Table.h"
#include "members/MemberFiles.h"
#include "rules/Decimal.h"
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
    PL_Member = ui::place(new QFrame(panel), "PL_Member", {6, 5, 491, 33});
    PL_Member->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PL_Member->setAutoFillBackground(true);
    PL_Member->setFont(ui::tableFont(15));

    auto label = [this](const char* name, QRect r, const QString& caption) {
        auto* l = ui::place(new QLabel(caption, PL_Member), name, r);
        l->setFont(ui::tableFont(13));
        return l;
    };
    Label1 = label("Label1", {6, 10, 52, 13}, tr("参加人数"));
    CmbNin = selector(PL_Member, "CmbNin", {64, 5, 33, 23},
                      {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                       QStringLiteral("5")});
    CmbNin->setCurrentIndex(0);
    Label2 = label("Label2", {102, 10, 71, 13}, tr("メンバー登録", "label of the name box"));
    CmbName = selector(PL_Member, "CmbName", {176, 5, 113, 23}, {});
    CmbName->setEditText(QString());
    preferHiragana(CmbName);
    btnSet = ui::actionButton(PL_Member, "btnSet", {288, 5, 62, 25}, add);
    Button1 = ui::actionButton(PL_Member, "Button1", {360, 5, 62, 25}, finish);
    Button2 = ui::place(new QPushButton(tr("閉じる"), PL_Member), "Button2", {422, 5, 62, 25});
    for (QPushButton* b : {btnSet, Button1, Button2})
        b->setFont(ui::tableFont(13));
    // The name comes first from the keyboard, then the count.
    QWidget::setTabOrder(CmbName, CmbNin);
    QWidget::setTabOrder(CmbNin, btnSet);
    QWidget::setTabOrder(btnSet, Button1);
    QWidget::setTabOrder(Button1, Button2);
    CmbNin->setAccessibleName(Label1->text());
    Label1->setBuddy(CmbNin);
    CmbName->setAccessibleName(tr("メンバー名"));
    Label2->setBuddy(CmbName);
    PL_Member->hide();

    // The player's changes only: a pick, the arrow keys, or typing.
    connect(CmbNin, &QComboBox::activated, this, &Registration::countEdited);
    connect(CmbNin->lineEdit(), &QLineEdit::textEdited, this, &Registration::countEdited);
    connect(CmbName, &QComboBox::activated, this, &Registration::nameEdited);
    connect(CmbName->lineEdit(), &QLineEdit::textEdited, this, &Registration::nameEdited);
    connect(Button2, &QPushButton::clicked, this, &Registration::closeClicked);
    // The group stays as it is while a casino spin turns.
    connect(&game_, &game::Table::roundChanged, PL_Member,
            [this] { PL_Member->setEnabled(!game_.refuses(game::Step::LoadNames)); });
}

void Registration::raise()
{
    PL_Member->raise();
}

// Reads the count file into the count box; throws on any failure, leaving
// done what was done.
void Registration::loadCount()
{
    const QString count = files::loadCount();
    CmbNin->setCurrentIndex(-1);
    CmbNin->setEditText(count);
    const int n = parseCount(count);
    // A number outside the entries selects none, and the box shows it.
    if (n >= 1 && n <= CmbNin->count())
        CmbNin->setCurrentIndex(n - 1);
}

void Registration::openWithLoad()
{
    QWidget* window = PL_Member->window();
    if (!app::dialogs().question(window, tr("メンバー"), tr("前回データを読み込みますか"))) {
        const QString text = CmbName->currentText();
        CmbName->clear();
        CmbName->setEditText(text);
        PL_Member->show();
        return;
    }
    // A names file that cannot be read ends the operation here, with both
    // lists as they were and the panel closed.
    const QStringList names = files::loadNames();
    const QString typed = CmbName->currentText();
    CmbName->clear();
    CmbName->addItems(names);
    CmbName->setCurrentIndex(-1);
    CmbName->setEditText(typed);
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
        game_.countLoaded(CmbNin->currentText());
    PL_Member->show();
}

void Registration::open()
{
    PL_Member->show();
}

void Registration::addName()
{
    const QString text = CmbName->currentText();
    CmbName->addItem(text);
    if (CmbName->currentText() != text)
        CmbName->setEditText(text);
}

void Registration::limitWarning()
{
    const int n = parseCount(CmbNin->currentText());
    if (selectedIndex(*CmbName) >= n)
        app::dialogs().message(PL_Member->window(), tr("参加人数以上のコードは登録出来ません。"));
}

void Registration::countChanged()
{
    game_.applyMemberCount(CmbNin->currentText());
}

void Registration::finish()
{
    QStringList names;
    for (int i = 0; i < CmbName->count(); ++i)
        names << CmbName->itemText(i);
    // Not caught here: the top-level report names the file, and the panel
    // stays open with nothing else done.
    files::saveNames(names);
    try {
        files::saveCount(CmbNin->currentText());
    } catch (...) {
        app::dialogs().message(PL_Member->window(), tr("書込みに失敗しました。"));
    }
    PL_Member->hide();
    game_.applyMemberCount(CmbNin->currentText());
}

void Registration::close()
{
    PL_Member->hide();
}

} // namespace members
