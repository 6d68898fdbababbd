#pragma once
// Tooltips as the toolkit asks for them when the pointer rests on a widget:
// a tooltip worked out when shown leaves toolTip() empty until then.

#include <QCoreApplication>
#include <QHelpEvent>
#include <QString>
#include <QToolTip>
#include <QWidget>

namespace tooltips {

// Asks the widget for its tooltip at its centre; the text it holds then.
inline QString asked(QWidget* w)
{
    const QPoint at = w->rect().center();
    QHelpEvent e(QEvent::ToolTip, at, w->mapToGlobal(at));
    QCoreApplication::sendEvent(w, &e);
    return w->toolTip();
}

// The text the tooltip shows on screen, then hidden again.
inline QString shown(QWidget* w)
{
    const QPoint at = w->rect().center();
    QHelpEvent e(QEvent::ToolTip, at, w->mapToGlobal(at));
    QCoreApplication::sendEvent(w, &e);
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return tip;
}

} // namespace tooltips
