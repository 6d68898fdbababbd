#pragma once
// The seam between the table and phone seats. The seats server and its
// window are a module of their own (src/seats/window), loaded with Qt's
// network libraries the first time seats are turned on: a table that never
// lets phones join never maps them.

#include <QString>
#include <QtPlugin>

class QWidget;

namespace game {
class Table;
}

namespace seats {

// The module's root object.
class SeatsModule {
public:
    virtual ~SeatsModule() = default;
    // Starts listening on the port for the game and opens the seats window
    // (frmSeats) of the table, which owns it; deleting the window stops
    // listening. Null when the port could not be had (`why` says so).
    virtual QWidget* open(QWidget* table, game::Table& game, quint16 port, QString* why) = 0;
};

// Loaded through ui::loadModule, from beside the program.
inline constexpr const char* kSeatsModuleFile = "orvalle-seats.so";

} // namespace seats

#define ORVALLE_SEATS_MODULE_IID "example.orvalle_game.SeatsModule/1.0"
Q_DECLARE_INTERFACE(seats::SeatsModule, ORVALLE_SEATS_MODULE_IID)
