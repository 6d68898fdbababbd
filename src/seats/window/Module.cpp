// The seats module's root: what the table asks of it when seats are
// turned on (seats/SeatsModule.h).
#include <QObject>

#include "seats/SeatsModule.h"
#include "seats/window/SeatsWindow.h"

namespace seats {

class Module final : public QObject, public SeatsModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORVALLE_SEATS_MODULE_IID)
    Q_INTERFACES(seats::SeatsModule)
public:
    QWidget* open(QWidget* table, game::Table& game, quint16 port, QString* why) override
    {
        auto* window = new SeatsWindow(table, game);
        if (!window->start(port)) {
            if (why)
                *why = QString::number(port);
            delete window;
            return nullptr;
        }
        window->showBesideTable();
        return window;
    }
};

} // namespace seats

#include "Module.moc"
