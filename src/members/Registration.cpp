#include "members/Registration.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>

#include "app/Dialogs.h"
#include "app/Main.h"
#include "members/MemberFiles.h"
#include "controls/Selector.h"
#include "members/Members.h"
#include "rules/Decimal.h"

namespace members {
namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("members::Registration", text);
}

constexpr char kLoadFailed[] = QT_TRANSLATE_NOOP("members::Registration", "読込に失敗しました。再度登録して下さい。");
constexpr char kWriteFailed[] = QT_TRANSLATE_NOOP("members::Registration", "書込みに失敗しました。");
constexpr char kOverLimit[] = QT_TRANSLATE_NOOP("members::Registration", "参加人数以上のコードは登録出来ません。");
constexpr char kQuestionTitle[] = QT_TRANSLATE_NOOP("members::Registration", "メンバー");
constexpr char kLoadQuestion[] = QT_TRANSLATE_NOOP("members::Registration", "前回データを読み込みますか");

// Replaces every entry; the box keeps its text and no entry is selected.
// Program writes raise none of the user signals the handlers listen to.
void replaceEntries(QComboBox* box, const QStringList& entries)
{
    const QString text = box->currentText();
    box->clear();
    box->addItems(entries);
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

int parseCount(const QString& text)
{
    return rules::parseInt(text.toStdString());
}

// Reads the count file into the count box; throws on any failure, leaving
// done what was done.
void loadCount(TfrmMain& f)
{
    const QString count = files::loadCount();
    f.CmbNin->setCurrentIndex(-1);
    f.CmbNin->setEditText(count);
    const int n = parseCount(count);
    // A number outside the entries selects none, and the box shows it.
    if (n >= 1 && n <= f.CmbNin->count())
        f.CmbNin->setCurrentIndex(n - 1);
}

} // namespace

void openWithLoad(TfrmMain& f)
{
    if (!app::dialogs().question(&f, translated(kQuestionTitle), translated(kLoadQuestion))) {
        const QString text = f.CmbName->currentText();
        f.CmbName->clear();
        f.CmbName->setEditText(text);
        f.PL_Member->show();
        return;
    }
    // A names file that cannot be read ends the operation here, with both
    // lists as they were and the panel closed.
    const QStringList names = files::loadNames();
    replaceEntries(f.CmbName, names);
    replaceEntries(f.CmbMember, names);
    try {
        loadCount(f);
    } catch (...) {
        app::dialogs().message(&f, translated(kLoadFailed));
    }
    f.PL_Member->show();
}

void openWithoutLoad(TfrmMain& f)
{
    f.PL_Member->show();
}

void addName(TfrmMain& f)
{
    const QString text = f.CmbName->currentText();
    f.CmbName->addItem(text);
    if (f.CmbName->currentText() != text)
        f.CmbName->setEditText(text);
}

void limitWarning(TfrmMain& f)
{
    const int n = parseCount(f.CmbNin->currentText());
    if (selectedIndex(*f.CmbName) >= n)
        app::dialogs().message(&f, translated(kOverLimit));
}

void countChanged(TfrmMain& f)
{
    applyCount(f, f.CmbNin->currentText());
}

void finish(TfrmMain& f)
{
    QStringList names;
    for (int i = 0; i < f.CmbName->count(); ++i)
        names << f.CmbName->itemText(i);
    // Not caught here: the top-level report names the file, and the panel
    // stays open with nothing else done.
    files::saveNames(names);
    try {
        files::saveCount(f.CmbNin->currentText());
    } catch (...) {
        app::dialogs().message(&f, translated(kWriteFailed));
    }
    f.PL_Member->hide();
    applyCount(f, f.CmbNin->currentText());
}

void close(TfrmMain& f)
{
    f.PL_Member->hide();
}

} // namespace members
