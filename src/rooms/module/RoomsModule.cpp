// The history and lab windows as a module the table loads the first time
// one of them opens (see rooms/Rooms.h).

#include <QObject>

#include "game/Table.h"
#include "history/History.h"
#include "history/HistoryWindow.h"
#include "labwindow/LabWindow.h"
#include "rooms/Rooms.h"

namespace rooms {

class Module : public QObject, public RoomsFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORVALLE_ROOMS_IID)
    Q_INTERFACES(rooms::RoomsFactory)
public:
    ui::SideWindow* historyWindow(history::History& history, QWidget* table) override
    {
        auto* window = new history::HistoryWindow(history, table);
        connect(&history, &history::History::resultsChanged, window, &history::HistoryWindow::resultsChanged);
        connect(&history, &history::History::bankrollsChanged, window, &history::HistoryWindow::bankrollsChanged);
        return window;
    }

    ui::SideWindow* labWindow(QWidget* table, lab::SpinsProvider spins, game::Table& game) override
    {
        auto* window = new lab::LabWindow(table, std::move(spins));
        window->setWheel(game::wheelInForce(game.wheel()));
        // The edges shown are those of the rules the table plays by now:
        // its posted rules in the casino flow, the described table's else.
        auto follow = [&game, window] {
            window->setHouseRules(game.casinoFlow() ? game.houseRules() : rules::HouseRules{});
        };
        follow();
        connect(&game, &game::Table::houseRulesChanged, window, follow);
        connect(&game, &game::Table::casinoFlowChanged, window, follow);
        connect(&game, &game::Table::restored, window, follow);
        return window;
    }
};

} // namespace rooms

#include "RoomsModule.moc"
