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
// at start-up. The text is plain and shows exactly as written (plainTooltip).
void liveTooltip(QWidget* control, std::function<QString()> text, bool now = true);

// A plain text as a tooltip shows it exactly as written. A tooltip is read
// as rich text when Qt::mightBeRichText() takes it for one (a known tag, or
// "&lt;", in its first line): such a text comes back as rich text of its
// characters escaped, its lines and spaces kept; any other text comes back
// as it is, since "A & B" or "x<y" shows right as plain text.
QString plainTooltip(const QString& text);

} // namespace ui
