#pragma once
// The program's private modules (the audio output, the rooms that draw
// charts): each is loaded the first time it is needed, so a start that does
// not need it never maps it nor the libraries it links.

#include <QString>

class QObject;

namespace ui {

// Where the modules lie, from the program's own folder: the build tree
// puts them under "lib/orvalle-game" beside the game and one folder up from
// the tests and benchmarks; an installation under <prefix>/lib/orvalle-game.
inline constexpr const char* kModuleDirs[] = {"lib/orvalle-game", "../lib/orvalle-game"};

// The root object of the module `file` (e.g. "orvalle-audio.so"), loaded
// and kept loaded (the objects it makes come from it); null when it is not
// found or does not load, with the reason in *why when given.
QObject* loadModule(const char* file, QString* why = nullptr);

} // namespace ui
