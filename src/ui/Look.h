#pragma once
// How the table's controls are made: the table's font, and a control named
// and put at its place.

#include <QFont>
#include <QRect>
#include <QString>

class QAction;
class QPushButton;
class QWidget;

namespace ui {

// The table's font, "ＭＳ Ｐゴシック" at a pixel size (the application
// substitutes the proportional IPA Gothic for it).
QFont tableFont(int pixels, bool bold = false);

// Names a control and puts it at its place in its parent.
template <class W>
W* place(W* w, const QString& name, QRect r)
{
    w->setObjectName(name);
    w->setGeometry(r);
    return w;
}

template <class W>
W* place(W* w, const char* name, QRect r)
{
    return place(w, QString::fromLatin1(name), r);
}

// A push button bound to an action: it shows the action's caption, follows
// it and whether it is enabled, and runs the action when clicked.
QPushButton* actionButton(QWidget* parent, const char* name, QRect r, QAction* action);

} // namespace ui
