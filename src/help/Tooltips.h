#pragma once
// Tooltips that tell a newcomer what the table's controls are: every bet
// spot says its bet, its numbers and what it pays under the wheel kind in
// force; the boxes and marks without a caption say what they hold, by the
// member's name where the member selector has one. Texts are worked out
// when the tooltip is asked for, so they follow the wheel kind and the
// names without any handler having to tell.

class QString;
class QWidget;
class TfrmMain;

namespace help {

// Installs the tooltips on the window's controls. Run once, after the
// window is built.
void installTooltips(TfrmMain& form);

// The name a member goes by in the texts of its controls: the member
// selector's entry of that index where there is one, else "メンバー2".
QString memberName(const TfrmMain& form, int member);

} // namespace help
