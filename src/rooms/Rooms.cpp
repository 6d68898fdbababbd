/*
 * Picks the rooms factory: a linked one wins on each call, else the module's is used.
 */
#include "rooms/Rooms.h"

#include <QtDebug>

#include "ui/Module.h"

namespace rooms {

namespace {

RoomsFactory* g_linked = nullptr;

} // namespace

void useLinkedFactory(RoomsFactory* linked)
{
    g_linked = linked;
}

RoomsFactory* factory()
{
    if (g_linked)
        return g_linked;
    // Runs once; a null from a failed load is kept too, so later calls neither retry nor warn
    // again.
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
