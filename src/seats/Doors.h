#pragma once
// The doors of phone seats: every connection from the port (seats/Front.h)
// until it is greeted, and what each may send. A connection says hello
// within a few seconds or is closed; only greeted ones count toward the
// places, and a seat's phone is never kept out by watchers. Each has a
// bucket of messages; wrong tokens and room codes are counted per address.
// The doors know which seat a token opens (the game keeps its hash) and
// nothing else of any seat.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "seats/Protocol.h"

namespace game {
class Table;
}

namespace seats {

class Front;
class Socket;

inline constexpr int kSeats = 5;
inline constexpr int kMaxWatchers = 20;
inline constexpr int kBucketSize = 20;          // messages a phone may send at once
inline constexpr int kBucketPerSecond = 20;     // and the rate the bucket fills again
inline constexpr int kBadMessagesToClose = 10;  // within a minute
inline constexpr int kWrongGuessesToWait = 5;   // within a minute
inline constexpr qint64 kWrongGuessWaitMs = 30'000;
inline constexpr qint64 kWrongGuessAnswerMs = 1'000;  // no faster answers to wrong guesses
inline constexpr int kHelloMs = 5'000;

// A new token: 128 bits of the system's generator as 32 hex digits.
QString newToken();
// What the game keeps of a token: its SHA-256 as hex.
QString tokenKey(const QString& token);
// Six characters that are not easily mistaken for each other.
QString newRoomCode();

// A bucket of messages: full at `size`, filled again at `perSecond`; each
// message takes one. The clock is the caller's (milliseconds).
class Bucket {
public:
    explicit Bucket(int size = kBucketSize, int perSecond = kBucketPerSecond);
    bool take(qint64 now);

private:
    double level_;
    int size_;
    int perSecond_;
    qint64 last_ = 0;
    bool started_ = false;
};

// Wrong tokens and room codes per address: after five within a minute the
// address waits 30 s, and a wrong guess is answered no sooner than a
// second after the one before it.
class Guesses {
public:
    bool waiting(const QHostAddress& from, qint64 now) const;
    // A wrong guess came from the address; how long to hold its answer.
    qint64 wrong(const QHostAddress& from, qint64 now);

private:
    struct Count {
        std::deque<qint64> wrong;
        qint64 until = 0;
        qint64 lastAnswer = 0;
    };
    QHash<QString, Count> counts_;
};

// One greeted or greeting connection.
struct Phone {
    Socket* socket = nullptr;
    QHostAddress address;
    bool greeted = false;
    int seat = -1;   // the seat it plays for
    QString key;     // the hash of the token that seats it
    int asked = -1;  // the seat it waits for
    QString name;    // the name it asked with
    Bucket bucket;
    std::deque<qint64> bad;  // when its bad messages of the last minute came
    // What it was told last, so an unchanged view is not sent again.
    QByteArray table, seatView, presence;
};

class Doors : public QObject {
    Q_OBJECT
public:
    explicit Doors(const game::Table& game, QObject* parent = nullptr);
    ~Doors() override;

    // Listens on every address, loopback included; the port, or 0.
    quint16 listen(quint16 port);
    void close();
    quint16 port() const { return port_; }

    const QList<Phone*>& phones() const { return phones_; }
    // The greeted phone that plays a seat, if any.
    Phone* seated(int seat) const;
    int watchers() const;

    void send(Phone* phone, const QJsonObject& message);
    // Sends the message unless it is what the phone was told last in that
    // slot.
    void sendChanged(Phone* phone, QByteArray Phone::*slot, const QJsonObject& message);
    void refuse(Phone* phone, const QString& reason, const QString& detail = {}, std::optional<int> re = std::nullopt);
    // A message that breaks the protocol: refused, and counted toward closing.
    void bad(Phone* phone, const QString& reason, const QString& detail, std::optional<int> re);
    // A wrong room code from a greeted phone's join; false when it must wait.
    void wrongRoom(Phone* phone);
    bool mustWait(Phone* phone) const;
    void closePhone(Phone* phone, quint16 code, const QByteArray& why);

    // Where the limits read the time (milliseconds); a steady clock unless
    // a test sets another.
    void setClock(std::function<qint64()> clock) { testClock_ = std::move(clock); }
    qint64 now() const;
    // How long a new connection has to say hello (kHelloMs unless a test
    // sets less).
    void setHelloMs(int ms) { helloMs_ = ms; }

signals:
    // The phone said hello and was let in, as its token's seat or a watcher.
    void welcomed(seats::Phone* phone, const seats::Message& hello);
    // A greeted phone's join or command.
    void received(seats::Phone* phone, const seats::Message& message);
    // The phone is gone; it is deleted once the receivers return.
    void left(seats::Phone* phone);

private:
    void take(Socket* socket);
    void read(Phone* phone, const QByteArray& frame);
    void hello(Phone* phone, const Message& m);
    void gone(Phone* phone);
    void answerLater(Phone* phone, qint64 delay, const QString& reason);

    const game::Table& game_;
    std::unique_ptr<Front> front_;
    quint16 port_ = 0;
    QList<Phone*> phones_;
    Guesses guesses_;
    std::function<qint64()> testClock_;
    int helloMs_ = kHelloMs;
};

} // namespace seats
