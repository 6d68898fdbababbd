#pragma once
// The table's side of phone seats: one port that serves the page and the
// WebSocket path /seats (docs/seats-protocol.md). Phones watch, ask for a
// seat, and once the host accepts them bet for that seat only, through the
// same commands the mouse gives the one game::Table. Nothing a phone sends
// is trusted before seats/Protocol.h has checked it.

#include <QElapsedTimer>
#include <QHostAddress>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "game/Table.h"
#include "seats/Protocol.h"

namespace seats {

class Front;
class Socket;

inline constexpr quint16 kDefaultPort = 48620;
inline constexpr int kSeats = 5;
inline constexpr int kMaxWatchers = 20;
inline constexpr int kMaxMessagesPerSecond = 20;
inline constexpr int kBadMessagesToClose = 10;
inline constexpr int kWrongTokensToWait = 5;
inline constexpr qint64 kWrongTokenWaitMs = 30'000;

// Where a seat's phone stands, as the seats window and the phones show it.
enum class SeatStatus { Free, Waiting, Connected, Away, None };
QString statusWord(SeatStatus status);

// Six characters that are not easily mistaken for each other, new each
// time seats are turned on.
QString newRoomCode();
// A new token: 128 bits of the system's generator as 32 hex digits.
QString newToken();
// What the table keeps of a token: its SHA-256 as hex.
QString tokenKey(const QString& token);

// Counts wrong tokens per address: after five, the address waits 30 s.
// The clock is the caller's (milliseconds), so a test can move it.
class WrongTokens {
public:
    // Whether the address must wait now.
    bool waiting(const QHostAddress& from, qint64 now) const;
    // A wrong token came from the address.
    void wrong(const QHostAddress& from, qint64 now);

private:
    struct Count {
        int wrong = 0;
        qint64 until = 0;
    };
    QHash<QString, Count> counts_;
};

class Server : public QObject {
    Q_OBJECT
public:
    explicit Server(game::Table& table, QObject* parent = nullptr);
    ~Server() override;

    // Listens on every address, loopback included; the port, or 0 when it
    // could not. A new room code each time.
    quint16 start(quint16 port);
    void stop();
    quint16 port() const { return port_; }
    const QString& room() const { return room_; }
    // The address a phone on the same network reaches the table at, and
    // the join address the QR code holds.
    QString hostAddress() const;
    QString joinAddress() const;

    SeatStatus status(int seat) const;
    // The name shown for a seat: its phone's, else its member's.
    QString seatName(int seat) const;
    // The name a waiting phone gave.
    QString waitingName(int seat) const;
    int watchers() const;

    // Where the limits per second and per minute read the time
    // (milliseconds); a steady clock unless a test sets another.
    void setClock(std::function<qint64()> clock) { testClock_ = std::move(clock); }

    // What the host decides on the seats window.
    bool accept(int seat);
    void refuse(int seat);
    void free(int seat);

signals:
    // A seat's status or name changed; the window redraws.
    void seatsChanged();
    // A phone asked for a seat.
    void phoneWaiting(int seat, const QString& name);

private:
    struct Phone;
    void take(Socket* socket);
    void received(Phone* phone, const QByteArray& frame);
    void hello(Phone* phone, const Message& m);
    void join(Phone* phone, const Message& m);
    void command(Phone* phone, const Message& m);
    void refuseMessage(Phone* phone, const QString& reason, const QString& detail = {},
                       std::optional<int> re = std::nullopt);
    void badMessage(Phone* phone, const QString& reason, const QString& detail, std::optional<int> re);
    void gone(Phone* phone);
    void send(Phone* phone, const QJsonObject& message);
    QJsonObject tableMessage() const;
    QJsonObject seatMessage(int seat, std::optional<int> re = std::nullopt) const;
    void sendSeat(int seat, std::optional<int> re = std::nullopt);
    void tableChanged();
    void seatChanged(int seat);
    void flush();
    void settled(const game::RoundResult& result);
    void restored();
    Phone* seated(int seat) const;
    std::optional<game::Reason> run(int seat, const game::Command& c);
    qint64 now() const { return testClock_ ? testClock_() : clock_.elapsed(); }

    game::Table& table_;
    std::unique_ptr<Front> http_;
    quint16 port_ = 0;
    QString room_;
    QList<Phone*> phones_;
    std::array<Phone*, kSeats> waiting_{};
    struct Spin {
        QString pocket;
        qint64 net = 0;
    };
    std::array<std::deque<Spin>, kSeats> spins_;
    std::deque<QString> board_;
    WrongTokens wrongTokens_;
    QElapsedTimer clock_;
    std::function<qint64()> testClock_;
    // What changed since the last flush: the table, and each seat.
    bool tableDirty_ = false;
    std::array<bool, kSeats> seatDirty_{};
    bool flushQueued_ = false;
};

} // namespace seats
