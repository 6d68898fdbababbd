#pragma once
// The player's choices kept from one run to the next (reduced motion of
// the wheel, sound on or off), in the desktop's configuration folder:
// ~/.config/orvalle-game/orvalle-game.conf on Linux. Named here rather
// than taken from the application's names, which carry no organisation
// and make QSettings() refuse to write.

#include <QSettings>
#include <QString>

namespace settings {

inline QSettings store()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("orvalle-game"),
                     QStringLiteral("orvalle-game"));
}

} // namespace settings
