/*
 * Admits connections, limits what each may send and passes messages of greeted ones on by signal.
 * A socket from the front becomes a Phone in take(); its frames go through read(), where a hello
 * leads to welcomed() and anything later to received(). The list phones_ owns the Phone objects,
 * and gone() or close() deletes them. Message limits belong to each phone, while wrong guesses are
 * counted by address and so outlast a connection. Every limit reads its time from now().
 */
#include "seats/Doors.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>

#include "game/Table.h"
#include "seats/Front.h"
#include "seats/Socket.h"

namespace seats {

namespace {

// Connections that have not said hello yet, per address and in all: more
// are closed at once, so a flood of silent sockets costs nothing for long.
constexpr int kUngreetedPerAddress = 8;
constexpr int kUngreeted = 64;

qint64 steadyMs()
{
    // Starts on the first call, so times are milliseconds since then and do not follow changes to
    // the system's date.
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

// The reasons that count toward closing a connection; other refusals, such as a wrong room code,
// are only answered.
bool counted(const QString& reason)
{
    return reason == QLatin1String("badMessage") || reason == QLatin1String("unknownSpot")
        || reason == QLatin1String("rate");
}

} // namespace

// ---- tokens, codes and limits ----------------------------------------------------------

QString newToken()
{
    std::array<quint32, 4> bits{};
    QRandomGenerator::system()->fillRange(bits.data(), bits.size());
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(bits.data()), static_cast<qsizetype>(sizeof bits)).toHex());
}

QString tokenKey(const QString& token)
{
    return QString::fromLatin1(QCryptographicHash::hash(token.toLatin1(), QCryptographicHash::Sha256).toHex());
}

QString newRoomCode()
{
    // I, O, 0 and 1 are left out. The 32 characters must match the bound below, which also keeps
    // the string's ending null from being drawn.
    static constexpr char kLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString code;
    for (int i = 0; i < 6; ++i)
        code += QLatin1Char(kLetters[QRandomGenerator::system()->bounded(32)]);
    return code;
}

Bucket::Bucket(int size, int perSecond)
    : level_(size)
    , size_(size)
    , perSecond_(perSecond)
{
}

bool Bucket::take(qint64 now)
{
    // The first call finds the bucket full and has no earlier time to count from. After that, at
    // 20 a second, 50 ms bring back one message, and the level never rises above the size.
    if (started_)
        level_ = std::min<double>(size_, level_ + static_cast<double>(now - last_) * perSecond_ / 1000.0);
    started_ = true;
    // Moved on even when the message is refused: the time up to now is already in the level, and
    // would otherwise be added twice.
    last_ = now;
    if (level_ < 1.0)
        return false;
    level_ -= 1.0;
    return true;
}

bool Guesses::waiting(const QHostAddress& from, qint64 now) const
{
    // A lookup that adds no entry, so asking about an unknown address leaves the table as it was.
    const auto it = counts_.constFind(from.toString());
    return it != counts_.cend() && it->until > now;
}

qint64 Guesses::wrong(const QHostAddress& from, qint64 now)
{
    Count& c = counts_[from.toString()];
    while (!c.wrong.empty() && c.wrong.front() <= now - 60'000)
        c.wrong.pop_front();
    c.wrong.push_back(now);
    if (static_cast<int>(c.wrong.size()) >= kWrongGuessesToWait) {
        // The count starts afresh, so it takes another full set of wrong guesses to begin a new
        // wait.
        c.wrong.clear();
        c.until = now + kWrongGuessWaitMs;
    }
    // Answers queue up one second apart. Three wrong guesses all made at 10,000 ms, the first from
    // that address, are answered at 10,000, 11,000 and 12,000, so the delays returned are 0, 1,000
    // and 2,000.
    const qint64 answer = std::max(now, c.lastAnswer + kWrongGuessAnswerMs);
    c.lastAnswer = answer;
    return answer - now;
}

// ---- the doors ---------------------------------------------------------------------------

Doors::Doors(const game::Table& game, QObject* parent)
    : QObject(parent)
    , game_(game)
{
}

Doors::~Doors()
{
    close();
}

qint64 Doors::now() const
{
    return testClock_ ? testClock_() : steadyMs();
}

quint16 Doors::listen(quint16 port)
{
    // Listening again drops the phones and the front of the earlier call.
    close();
    front_ = std::make_unique<Front>();
    // Connected before listening starts, so no opened socket can be missed.
    connect(front_.get(), &Front::opened, this, &Doors::take);
    port_ = front_->listen(port);
    if (port_ == 0)
        front_.reset();
    return port_;
}

void Doors::close()
{
    for (Phone* p : std::as_const(phones_)) {
        // Disconnected first: a closed signal during close() would run gone(), which changes the
        // list being walked and deletes the same phone. For this reason left() is not emitted
        // here.
        p->socket->disconnect(this);
        p->socket->close(1001, "going away");
        p->socket->deleteLater();
        delete p;
    }
    phones_.clear();
    if (front_) {
        front_->close();
        front_.reset();
    }
    port_ = 0;
}

Phone* Doors::seated(int seat) const
{
    for (Phone* p : phones_)
        if (p->greeted && p->seat == seat)
            return p;
    return nullptr;
}

int Doors::watchers() const
{
    return static_cast<int>(
        std::count_if(phones_.cbegin(), phones_.cend(), [](const Phone* p) { return p->greeted && p->seat < 0; }));
}

void Doors::take(Socket* socket)
{
    // The doors own the socket from here on, so it does not depend on the front for its lifetime.
    socket->setParent(this);
    const QHostAddress from = socket->peerAddress();
    int ungreeted = 0;
    int fromThere = 0;
    for (const Phone* p : std::as_const(phones_)) {
        if (p->greeted)
            continue;
        ++ungreeted;
        fromThere += p->address.isEqual(from) ? 1 : 0;
    }
    // Checked before a Phone exists, so a connection turned away here causes no left() signal.
    // With eight ungreeted connections from one address, the ninth is closed.
    if (ungreeted >= kUngreeted || fromThere >= kUngreetedPerAddress) {
        socket->close(1008, "busy");
        socket->deleteLater();
        return;
    }
    auto* phone = new Phone;
    phone->socket = socket;
    phone->address = from;
    phones_.append(phone);
    connect(socket, &Socket::textReceived, this, [this, phone](const QByteArray& text) { read(phone, text); });
    connect(socket, &Socket::binaryReceived, this,
            [this, phone] { bad(phone, QStringLiteral("badMessage"), QStringLiteral("binary"), std::nullopt); });
    connect(socket, &Socket::closed, this, [this, phone] { gone(phone); });
    // A socket that never says hello holds no place for long.
    QTimer::singleShot(helloMs_, socket, [this, phone] {
        // The phone can be deleted while its socket still waits for deleteLater(), so the pointer
        // is looked up in the list before anything is read through it.
        if (phones_.contains(phone) && !phone->greeted)
            closePhone(phone, 1008, "hello");
    });
}

void Doors::gone(Phone* phone)
{
    // Removal from the list decides who cleans up; a second call for the same phone ends here
    // without touching it.
    if (!phones_.removeOne(phone))
        return;
    phone->socket->disconnect(this);
    phone->socket->deleteLater();
    // The phone has left the list but still exists, so receivers can read its seat and name. They
    // must not keep the pointer, which is deleted next.
    emit left(phone);
    delete phone;
}

void Doors::closePhone(Phone* phone, quint16 code, const QByteArray& why)
{
    // Only closes the socket. The Phone stays in the list until the closed signal brings it to
    // gone().
    phone->socket->close(code, why);
}

void Doors::send(Phone* phone, const QJsonObject& message)
{
    phone->socket->sendText(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

void Doors::sendChanged(Phone* phone, QByteArray Phone::*slot, const QJsonObject& message)
{
    QByteArray bytes = QJsonDocument(message).toJson(QJsonDocument::Compact);
    // QJsonObject keeps its keys sorted, so equal messages give equal bytes whatever order they
    // were filled in.
    if (phone->*slot == bytes)
        return;
    phone->socket->sendText(bytes);
    phone->*slot = std::move(bytes);
}

void Doors::refuse(Phone* phone, const QString& reason, const QString& detail, std::optional<int> re)
{
    QJsonObject o{{QStringLiteral("type"), QStringLiteral("refused")}, {QStringLiteral("reason"), reason}};
    if (re)
        o.insert(QStringLiteral("re"), *re);
    if (!detail.isEmpty())
        o.insert(QStringLiteral("detail"), detail);
    send(phone, o);
}

void Doors::bad(Phone* phone, const QString& reason, const QString& detail, std::optional<int> re)
{
    refuse(phone, reason, detail, re);
    if (!counted(reason))
        return;
    const qint64 t = now();
    phone->bad.push_back(t);
    // Drops times a minute old or more, so only recent bad messages count toward closing.
    while (!phone->bad.empty() && phone->bad.front() <= t - 60'000)
        phone->bad.pop_front();
    if (phone->bad.size() >= static_cast<std::size_t>(kBadMessagesToClose))
        closePhone(phone, 1008, "bad messages");
}

bool Doors::mustWait(Phone* phone) const
{
    return guesses_.waiting(phone->address, now());
}

void Doors::wrongRoom(Phone* phone)
{
    answerLater(phone, guesses_.wrong(phone->address, now()), QStringLiteral("roomCode"));
}

// A wrong guess is answered no faster than one a second per address, so
// guessing costs the guesser time, not the table.
void Doors::answerLater(Phone* phone, qint64 delay, const QString& reason)
{
    if (delay <= 0) {
        refuse(phone, reason);
        return;
    }
    // The phone may be gone before the timer fires, so the socket is watched instead and its phone
    // looked up again. A raw Phone pointer could dangle by then.
    QPointer<Socket> socket = phone->socket;
    QTimer::singleShot(delay, this, [this, socket, reason] {
        if (!socket)
            return;
        for (Phone* p : std::as_const(phones_))
            if (p->socket == socket)
                refuse(p, reason);
    });
}

void Doors::read(Phone* phone, const QByteArray& frame)
{
    // Charged before decoding, so a frame over the rate is never parsed. It still counts as a bad
    // message, and a sender that keeps on is closed.
    if (!phone->bucket.take(now())) {
        bad(phone, QStringLiteral("rate"), QString(), std::nullopt);
        return;
    }
    const Decoded decoded = decode(frame);
    if (const Bad* b = std::get_if<Bad>(&decoded)) {
        // A peer of another version is closed at once, without waiting for a count of bad
        // messages.
        if (b->reason == QLatin1String("version")) {
            refuse(phone, b->reason, b->detail);
            closePhone(phone, 1008, "version");
            return;
        }
        bad(phone, b->reason, b->detail, b->id);
        return;
    }
    const Message& m = std::get<Message>(decoded);
    if (m.kind == Kind::Hello) {
        hello(phone, m);
        return;
    }
    if (!phone->greeted) {
        bad(phone, QStringLiteral("badMessage"), QStringLiteral("hello first"), m.id >= 0 ? std::optional(m.id) : std::nullopt);
        return;
    }
    emit received(phone, m);
}

void Doors::hello(Phone* phone, const Message& m)
{
    if (phone->greeted) {
        bad(phone, QStringLiteral("badMessage"), QStringLiteral("hello twice"), std::nullopt);
        return;
    }
    // Stays -1 for a hello without a token, which makes the phone a watcher.
    int seat = -1;
    if (!m.token.isEmpty()) {
        // Asked before the token is looked at, so during the wait even a right token is refused.
        if (mustWait(phone)) {
            refuse(phone, QStringLiteral("wait"));
            return;
        }
        const QString key = tokenKey(m.token);
        for (int k = 0; k < kSeats; ++k)
            if (game_.phoneKeys()[static_cast<std::size_t>(k)] == key)
                seat = k;
        // The connection stays open and ungreeted, so it may try another hello until its time to
        // greet runs out.
        if (seat < 0) {
            answerLater(phone, guesses_.wrong(phone->address, now()), QStringLiteral("wrongToken"));
            return;
        }
        // The seat's earlier connection is this phone before a reload or a
        // lost network; the newest one plays.
        if (Phone* before = seated(seat)) {
            // Cleared before closing, so seated() finds only the new phone, and the old one's
            // left() signal no longer names the seat.
            before->seat = -1;
            closePhone(before, 1000, "replaced");
        }
    } else {
        if (!m.room.isEmpty() && m.room != game_.room()) {
            if (mustWait(phone))
                refuse(phone, QStringLiteral("wait"));
            else
                wrongRoom(phone);
            return;
        }
        if (watchers() >= kMaxWatchers) {
            refuse(phone, QStringLiteral("full"));
            closePhone(phone, 1008, "full");
            return;
        }
    }
    // Set before the signal, so receivers already find the phone through seated() or watchers().
    phone->greeted = true;
    phone->seat = seat;
    if (seat >= 0)
        phone->key = game_.phoneKeys()[static_cast<std::size_t>(seat)];
    emit welcomed(phone, m);
}

} // namespace seats
