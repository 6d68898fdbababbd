#include "rooms/Windows.h"

#include "game/Table.h"
#include "history/History.h"
#include "history/HistoryWindow.h"
#include "labwindow/LabWindow.h"

namespace rooms {

ui::SideWindow* Windows::historyWindow(history::History& history, QWidget* table)
{
    auto* window = new history::HistoryWindow(history, table);
    QObject::connect(&history, &history::History::resultsChanged, window, &history::HistoryWindow::resultsChanged);
    QObject::connect(&history, &history::History::bankrollsChanged, window,
                     &history::HistoryWindow::bankrollsChanged);
    return window;
}

ui::SideWindow* Windows::labWindow(QWidget* table, lab::SpinsProvider spins, game::Table& game)
{
    auto* window = new lab::LabWindow(table, std::move(spins));
    window->setWheel(game::wheelInForce(game.wheel()));
    // The edges shown are those of the rules the table plays by now: its
    // posted rules in the casino flow, the described table's else.
    auto follow = [&game, window] {
        window->setHouseRules(game.casinoFlow() ? game.houseRules() : rules::HouseRules{});
    };
    follow();
    QObject::connect(&game, &game::Table::houseRulesChanged, window, follow);
    QObject::connect(&game, &game::Table::casinoFlowChanged, window, follow);
    QObject::connect(&game, &game::Table::restored, window, follow);
    return window;
}

} // namespace rooms
