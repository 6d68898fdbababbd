#pragma once
// The spin: start, the ticks of the timer, the hit step that lights the
// shown pocket's cell, and the restore step.

class TfrmMain;

namespace spin {

void start(TfrmMain& f);
void tick(TfrmMain& f);
void hit(TfrmMain& f);
void clear(TfrmMain& f);
// Sets the draw generator's state once from the form's clock.
void seedFromClock(TfrmMain& f);

} // namespace spin
