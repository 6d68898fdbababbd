#include "rooms/Rooms.h"

#include <QtDebug>

#include "ui/Module.h"

namespace rooms {

RoomsFactory* factory()
{
    static RoomsFactory* const made = [] {
        QString why;
        auto* f = qobject_cast<RoomsFactory*>(ui::loadModule(kRoomsModuleFile, &why));
        if (!f)
            qWarning("orvalle-game: the history and lab windows cannot open: %s", qPrintable(why));
        return f;
    }();
    return made;
}

} // namespace rooms
