#pragma once
// The rooms that draw charts, the history window and the strategy lab, are
// a module of their own (src/rooms/module), loaded with Qt Charts the first
// time one of them opens: the table starts without mapping either.

#include <QtPlugin>

#include "labwindow/LabWindow.h"

class QWidget;

namespace history {
class History;
}
namespace game {
class Table;
}

namespace rooms {

// The module's root object: makes each window, a window of the table's.
class RoomsFactory {
public:
    virtual ~RoomsFactory() = default;
    // The history window showing `history`, told of its changes.
    virtual ui::SideWindow* historyWindow(history::History& history, QWidget* table) = 0;
    // The lab, opened on the wheel kind `game` plays and following the
    // rules it plays by.
    virtual ui::SideWindow* labWindow(QWidget* table, lab::SpinsProvider spins, game::Table& game) = 0;
};

inline constexpr const char* kRoomsModuleFile = "orvalle-rooms.so";

// The module's factory, loaded the first time it is asked for; null, with
// a warning, when the module is missing or does not load.
RoomsFactory* factory();

// A program that links the windows itself (the tests, the guide's
// pictures) hands over its own factory before the first window opens, and
// no module is loaded: the module's copy of the same code beside the
// program's would be two of everything.
void useLinkedFactory(RoomsFactory* linked);

} // namespace rooms

#define ORVALLE_ROOMS_IID "example.orvalle_game.RoomsFactory/1.1"
Q_DECLARE_INTERFACE(rooms::RoomsFactory, ORVALLE_ROOMS_IID)
