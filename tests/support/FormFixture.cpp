#include "support/FormFixture.h"

#include "controls/TLabel.h"
#include "rules/Catalogue.h"

void FormTest::SetUp()
{
    app::setDialogs(&dialogs);
    form = std::make_unique<TfrmMain>();
    form->showCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

void FormTest::TearDown()
{
    form.reset();
    app::setDialogs(nullptr);
}

void FormTest::click(QWidget* widget, Qt::MouseButton button, QPoint at)
{
    ASSERT_TRUE(widget);
    if (at.isNull())
        at = widget->rect().center();
    QTest::mouseClick(widget, button, Qt::NoModifier, at);
}

void FormTest::drag(QWidget* from, QWidget* to, QPoint toAt)
{
    ASSERT_TRUE(from && to);
    if (toAt.isNull())
        toAt = to->rect().center();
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
    return form->counters[rules::spotByCode(code)->index]->text();
}

bool FormTest::counterVisible(const char* code) const
{
    return form->counters[rules::spotByCode(code)->index]->isVisible();
}
