#include "members/Registration.h"

#include "app/Main.h"

namespace members {

void openWithLoad(TfrmMain&) {}
void openWithoutLoad(TfrmMain&) {}
void addName(TfrmMain&) {}
void limitWarning(TfrmMain&) {}
void countChanged(TfrmMain&) {}
void finish(TfrmMain&) {}
void close(TfrmMain&) {}

} // namespace members
