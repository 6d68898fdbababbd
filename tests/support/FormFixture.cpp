/*
 * Drives a real main window through Qt's own events, so a test passes through the same handlers as
 * a player. SetUp gives each test its own journal, empty settings and recorded dialogs before it
 * builds the window, and TearDown undoes this in reverse. The free functions type and pick in
 * boxes; the fixture's methods click, drag and read the counters by way of the controls gathered
 * in ui.
 */
#include "support/FormFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>

#include "controls/REdit.h"
#include "journal/Journal.h"
#include "settings/Settings.h"
#include "controls/TLabel.h"
#include "rules/Catalogue.h"
#include "table/SpotNames.h"

void typeText(QWidget* widget, const QString& text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClick(widget, ch.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(ch));
            QApplication::sendEvent(widget, &commit);
        }
    }
}

// Delete acts on the selection, so the old text goes in one stroke, and an empty new text leaves
// the box empty.
void typeInto(TREdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    typeText(box, text);
}

void typeInto(QComboBox* box, const QString& text)
{
    box->setFocus();
    // The keys go to the inner line edit, so the box must be editable; otherwise lineEdit() is
    // null.
    box->lineEdit()->selectAll();
    QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
    typeText(box->lineEdit(), text);
}

void pick(QComboBox* box, int row)
{
    ASSERT_TRUE(box);
    ASSERT_LT(row, box->count());
    box->showPopup();
    QAbstractItemView* view = box->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    // A row outside the visible part has no place to click, so it is scrolled in before its
    // rectangle is taken.
    view->scrollTo(box->model()->index(row, 0));
    const QRect r = view->visualRect(box->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    ASSERT_FALSE(view->isVisible());
}

void FormTest::SetUp()
{
    ASSERT_TRUE(journalDir_.isValid());
    journalBefore_ = journal::location();
    journal::setLocation(journalPath());
    // Every test starts from a table with no choice kept by an earlier one.
    settings::store().clear();
    app::setDialogs(&dialogs);
    form = std::make_unique<TfrmMain>();
    form->showCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ui = std::make_unique<TableControls>(*form);
    // A control missing by name has failed the test already; the body
    // would only trip over its null pointer.
    ASSERT_FALSE(HasFailure());
}

void FormTest::TearDown()
{
    // The controls in ui belong to the window, so ui goes first. The dialogs stay until the window
    // is gone, in case closing it asks something.
    ui.reset();
    form.reset();
    app::setDialogs(nullptr);
    journal::setLocation(journalBefore_);
}

void FormTest::reopen()
{
    // The old window is destroyed before the new one is built, so the two never share the journal.
    ui.reset();
    form.reset();
    form = std::make_unique<TfrmMain>();
    form->showCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ui = std::make_unique<TableControls>(*form);
}

void FormTest::click(QWidget* widget, Qt::MouseButton button, QPoint at)
{
    ASSERT_TRUE(widget);
    // QPoint(0, 0) counts as null, so the exact corner cannot be asked for.
    if (at.isNull())
        at = widget->rect().center();
    QTest::mouseClick(widget, button, Qt::NoModifier, at);
}

void FormTest::drag(QWidget* from, QWidget* to, QPoint toAt)
{
    ASSERT_TRUE(from && to);
    if (toAt.isNull())
        toAt = to->rect().center();
    // The target is given in the first widget's coordinates: with from at (100, 100) on screen, to
    // at (300, 150) and toAt (10, 10), the release is at (210, 60).
    QTest::mousePress(from, Qt::LeftButton, Qt::NoModifier, from->rect().center());
    // Qt sends the release to the widget that took the press.
    QTest::mouseRelease(from, Qt::LeftButton, Qt::NoModifier, from->mapFromGlobal(to->mapToGlobal(toAt)));
}

void FormTest::doubleClick(QWidget* widget, QPoint at)
{
    ASSERT_TRUE(widget);
    if (at.isNull())
        at = widget->rect().center();
    // QTest sends the second press as the double click itself.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

QString FormTest::counterText(const char* code) const
{
    // The code must name a real spot, as the lookup's result is used unchecked.
    return ui->counters[rules::spotByCode(code)->index]->text();
}

bool FormTest::counterVisible(const char* code) const
{
    return ui->counters[rules::spotByCode(code)->index]->isVisible();
}

void FormTest::chips(const char* code, int n) const
{
    QWidget* c = w(table::spotNames(code).controls.front());
    for (int i = 0; i < n; ++i)
        click(c, Qt::LeftButton, QPoint(2, 2));
}

QStringList FormTest::bankrolls() const
{
    QStringList out;
    for (const TREdit* b : ui->REditM)
        out << b->text();
    return out;
}
