/*
 * Picks the label shown for a member, trimming only to test for blankness.
 */
#include "ui/MemberLabel.h"

#include <QCoreApplication>

namespace ui {

QString memberLabel(const QString& name, int member)
{
    if (!name.trimmed().isEmpty())
        return name;
    return QCoreApplication::translate("ui::MemberLabel", "メンバー%1").arg(member + 1);
}

} // namespace ui
