#pragma once
// A member's name as the views show it. The name is data: shown as typed,
// never translated and never read as markup; only a seat without one is
// named by the views, in the player's language.

#include <QString>

namespace ui {

// The name a member goes by on the screen: `name` as it is, or
// "メンバー2" and so on (member counting from 0) when it is empty or blank.
QString memberLabel(const QString& name, int member);

} // namespace ui
