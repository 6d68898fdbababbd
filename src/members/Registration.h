#pragma once
// The registration panel: member count and names, and their two files.

class TfrmMain;

namespace members {

void openWithLoad(TfrmMain& f);     // Act_Visible
void openWithoutLoad(TfrmMain& f);  // N4Click
void addName(TfrmMain& f);          // Act_Add
void limitWarning(TfrmMain& f);     // Act_Limit
void countChanged(TfrmMain& f);     // CmbNinChange
void finish(TfrmMain& f);           // Act_Hide
void close(TfrmMain& f);            // Button2Click

} // namespace members
