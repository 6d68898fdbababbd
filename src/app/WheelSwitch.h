#pragma once
// Switching the layout between the American and the European wheel.

class TfrmMain;

namespace app {

void switchWheel(TfrmMain& f);  // on every user change of the wheel selector
void firstShow(TfrmMain& f);    // the American state when the window first shows

} // namespace app
