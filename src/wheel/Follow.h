#pragma once
// How the wheel window follows the game: told the pocket each spin will end
// on, worked out ahead on a copy of the draw, and when it ends; a number
// typed into the display moves the ball there with no spin.

namespace game {
class Table;
}

namespace wheel {

class WheelWindow;

// Shows the game's wheel and pocket in the window now and from now on.
void follow(WheelWindow* window, const game::Table& game);

} // namespace wheel
