/*
 * Builds the table's font and push buttons tied to an action in both directions.
 */
#include "ui/Look.h"

#include <QAction>
#include <QPushButton>

namespace ui {

QFont tableFont(int pixels, bool bold)
{
    QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QPushButton* actionButton(QWidget* parent, const char* name, QRect r, QAction* action)
{
    auto* b = place(new QPushButton(action->text(), parent), name, r);
    b->setEnabled(action->isEnabled());
    // The button is the connection's context, so destroying it ends the updates and the lambda
    // never reaches a dead button.
    QObject::connect(action, &QAction::changed, b, [b, action] {
        b->setText(action->text());
        b->setEnabled(action->isEnabled());
    });
    QObject::connect(b, &QPushButton::clicked, action, &QAction::trigger);
    return b;
}

} // namespace ui
