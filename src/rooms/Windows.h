#pragma once
// The rooms' factory itself: the module publishes it, and a program that
// links the windows (the tests, the guide's pictures) uses it directly.

#include "rooms/Rooms.h"

namespace rooms {

class Windows : public RoomsFactory {
public:
    ui::SideWindow* historyWindow(history::History& history, QWidget* table) override;
    ui::SideWindow* labWindow(QWidget* table, lab::SpinsProvider spins, game::Table& game) override;
};

} // namespace rooms
