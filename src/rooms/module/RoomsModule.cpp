// The history and lab windows as a module the table loads the first time
// one of them opens (see rooms/Rooms.h).

#include <QObject>

#include "rooms/Windows.h"

namespace rooms {

class Module : public QObject, public Windows {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORVALLE_ROOMS_IID)
    Q_INTERFACES(rooms::RoomsFactory)
};

} // namespace rooms

#include "RoomsModule.moc"
