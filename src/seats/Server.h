#pragma once
// The table's side of phone seats (docs/seats-protocol.md). Phones watch,
// ask for a seat, and once the host accepts them bet for that seat only:
// each message a phone sends is one command of the game for its seat,
// taken whole or refused whole. The server assembles no step and keeps no
// game state: who sits where, chips, bankrolls, spins, the board and the
// room code are the game's. It keeps only what it knows of connections
// (seats/Doors.h): who is connected, and who waits for the host.

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <vector>

#include "game/Outcome.h"
#include "seats/Doors.h"

namespace game {
class Table;
}

namespace seats {

inline constexpr quint16 kDefaultPort = 48620;

// Where a seat's phone stands, as the seats window and the phones show it.
enum class SeatStatus { Free, Waiting, Connected, Away, None };
QString statusWord(SeatStatus status);

class Server : public QObject {
    Q_OBJECT
public:
    explicit Server(game::Table& table, QObject* parent = nullptr);
    ~Server() override;

    // Listens on every address, loopback included, on the port the game
    // kept (when it is free) or else on `port`; the port, or 0 when it
    // could not. The game keeps its room code and port from then on.
    quint16 start(quint16 port);
    void stop();
    quint16 port() const { return doors_.port(); }
    QString room() const;
    // The address a phone on the same network reaches the table at, and
    // the join address the QR code holds.
    QString hostAddress() const;
    QString joinAddress() const;

    SeatStatus status(int seat) const;
    // The name shown for a seat: its player's.
    QString seatName(int seat) const;
    // The name and address of the phone waiting for a seat.
    QString waitingName(int seat) const;
    QString waitingAddress(int seat) const;
    int watchers() const { return doors_.watchers(); }

    // Where the limits read the time (milliseconds).
    void setClock(std::function<qint64()> clock) { doors_.setClock(std::move(clock)); }
    // How long a connection has to say hello.
    void setHelloMs(int ms) { doors_.setHelloMs(ms); }

    // What the host decides on the seats window; false when the game
    // turned it away (a seat the table's mouse plays, a spin under way).
    bool accept(int seat);
    void refuse(int seat);
    bool free(int seat);

signals:
    // A seat's status or name changed; the window redraws.
    void seatsChanged();
    // A phone asked for a seat.
    void phoneWaiting(int seat, const QString& name);

private:
    void welcome(Phone* phone, const Message& hello);
    void received(Phone* phone, const Message& m);
    void join(Phone* phone, const Message& m);
    void command(Phone* phone, const Message& m);
    void left(Phone* phone);
    void restored();
    void changed();
    void flush();
    Phone* waiting(int seat) const;
    int freeSeatFor(const Phone* phone) const;
    QJsonObject presenceView() const;

    game::Table& table_;
    Doors doors_;
    // The code this port serves, for a game brought back that has none.
    QString served_;
    std::array<std::vector<game::Notice>, kSeats> notices_;
    int resultsTold_ = 0;
    bool flushQueued_ = false;
};

} // namespace seats
