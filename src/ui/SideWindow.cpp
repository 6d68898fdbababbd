/*
 * Shows a table's side window, placing it on the first show only, and closes it on a bare Escape
 * or with its siblings.
 */
#include "ui/SideWindow.h"

#include <QKeyEvent>
#include <QLayout>
#include <QScreen>

#include "ui/Placement.h"

namespace ui {

SideWindow::SideWindow(QWidget* table, Qt::WindowType type)
    : QWidget(table, type)
{
}

void SideWindow::showBesideTable()
{
    if (!placed_) {
        prepareFirstShow();
        placeBesideTable(this, parentWidget());
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

void SideWindow::prepareFirstShow()
{
    // Polishing applies the style and font that the layout's size hints depend on, so it precedes
    // activate().
    ensurePolished();
    if (layout())
        layout()->activate();
}

void SideWindow::fitScreen()
{
    const QWidget* table = parentWidget();
    // An available area of 1920 by 1040 caps the window at 1880 by 980; a smaller window keeps its
    // size.
    if (QScreen* s = table ? table->screen() : screen())
        resize(size().boundedTo(s->availableGeometry().size() - QSize(40, 60)));
}

void SideWindow::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void closeSideWindows(QWidget* table)
{
    for (SideWindow* w : table->findChildren<SideWindow*>(QString(), Qt::FindDirectChildrenOnly))
        w->close();
}

} // namespace ui
