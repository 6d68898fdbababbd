#include "members/Members.h"

#include "app/Main.h"

namespace members {

void change(TfrmMain& f) { f.Act_REReSetExecute(); }
void color(TfrmMain&) {}
void applyCount(TfrmMain&, const QString&) {}
void newGame(TfrmMain&) {}

} // namespace members
