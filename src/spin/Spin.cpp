#include "spin/Spin.h"

#include "app/Main.h"

namespace spin {

void start(TfrmMain& f) { f.Act_UpDateExecute(); }
void tick(TfrmMain&) {}
void hit(TfrmMain&) {}
void clear(TfrmMain&) {}

} // namespace spin
