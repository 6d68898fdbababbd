#include "wheel/Follow.h"

#include "game/Speeds.h"
#include "game/Table.h"
#include "wheel/WheelView.h"
#include "wheel/WheelWindow.h"

namespace wheel {

void follow(WheelWindow* window, const game::Table& game)
{
    window->setWheel(game::wheelInForce(game.wheel()));
    window->pocketShown(game.shown());
    const game::Table* g = &game;
    // A spin that never ends (the selector names no wheel kind) has no
    // forecast, and the wheel keeps still.
    auto forecast = [g, window] {
        if (const std::optional<game::Forecast> f = g->forecast())
            window->spinStarted(f->result, f->ticks * static_cast<int>(game::kTickInterval.count()));
    };
    QObject::connect(g, &game::Table::spinStarted, window, forecast);
    // A new forecast follows a wheel switch in the middle of a spin.
    QObject::connect(g, &game::Table::wheelChanged, window, [g, window, forecast](game::WheelChoice wheel) {
        window->setWheel(game::wheelInForce(wheel));
        if (g->spinning())
            forecast();
    });
    QObject::connect(g, &game::Table::spinEnded, window, &WheelWindow::spinEnded);
    // Typed text that ends a spin ends its animation on that text.
    QObject::connect(g, &game::Table::stepFinished, window, [g, window](game::Step step) {
        if (step != game::Step::TypeShown || g->spinning())
            return;
        if (window->view()->spinning())
            window->spinEnded(g->shown(), g->wheel());
        else
            window->pocketShown(g->shown());
    });
}

} // namespace wheel
