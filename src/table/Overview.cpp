#include "table/Overview.h"

#include "app/Main.h"

namespace table {

void check(TfrmMain&) {}
void view(TfrmMain&) {}
void active(TfrmMain&) {}

} // namespace table
