#pragma once
// Tooltips worked out when the toolkit is about to show them, so they
// follow the game (the wheel kind, the names) with no handler having to tell.

#include <QString>

#include <functional>

class QWidget;

namespace ui {

// Sets the control's tooltip afresh each time it is about to show. `now`
// also sets it at once, for controls whose accessible description falls
// back on the tooltip; controls with descriptions of their own need no work
// at start-up.
void liveTooltip(QWidget* control, std::function<QString()> text, bool now = true);

} // namespace ui
