#include "seats/Server.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>

#include "rules/CallBets.h"
#include "seats/Front.h"
#include "seats/Socket.h"
#include "ui/Colours.h"

namespace seats {

// ---- words, codes and tokens ----------------------------------------------------------

QString statusWord(SeatStatus status)
{
    switch (status) {
    case SeatStatus::Free: return QStringLiteral("free");
    case SeatStatus::Waiting: return QStringLiteral("waiting");
    case SeatStatus::Connected: return QStringLiteral("connected");
    case SeatStatus::Away: return QStringLiteral("away");
    case SeatStatus::None: return QStringLiteral("none");
    }
    return {};
}

QString newRoomCode()
{
    static constexpr char kLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString code;
    for (int i = 0; i < 6; ++i)
        code += QLatin1Char(kLetters[QRandomGenerator::system()->bounded(32)]);
    return code;
}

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

bool WrongTokens::waiting(const QHostAddress& from, qint64 now) const
{
    const auto it = counts_.constFind(from.toString());
    return it != counts_.cend() && it->until > now;
}

void WrongTokens::wrong(const QHostAddress& from, qint64 now)
{
    Count& c = counts_[from.toString()];
    if (c.until != 0 && c.until <= now)
        c = Count{};
    if (++c.wrong >= kWrongTokensToWait) {
        c.wrong = 0;
        c.until = now + kWrongTokenWaitMs;
    }
}

namespace {

QString reasonWord(game::Reason why)
{
    switch (why) {
    case game::Reason::FlowOff: return QStringLiteral("flowOff");
    case game::Reason::SpinUnderWay: return QStringLiteral("spinUnderWay");
    case game::Reason::NothingDue: return QStringLiteral("nothingDue");
    case game::Reason::NoWheelKind: return QStringLiteral("noWheelKind");
    case game::Reason::NothingToRebet: return QStringLiteral("nothingToRebet");
    case game::Reason::NothingToUndo: return QStringLiteral("nothingToUndo");
    case game::Reason::NothingToClear: return QStringLiteral("nothingToClear");
    case game::Reason::NotSeated:
    case game::Reason::NotAtLayout: return QStringLiteral("notSeated");
    case game::Reason::NothingToDouble: return QStringLiteral("nothingToDouble");
    }
    return QStringLiteral("refused");
}

QString colourWord(rules::PocketColour c)
{
    switch (c) {
    case rules::PocketColour::Red: return QStringLiteral("red");
    case rules::PocketColour::Black: return QStringLiteral("black");
    case rules::PocketColour::Green: return QStringLiteral("green");
    case rules::PocketColour::None: break;
    }
    return QString();
}

QString wheelWord(rules::Wheel w)
{
    return w == rules::Wheel::American ? QStringLiteral("american") : QStringLiteral("european");
}

bool counted(const QString& reason)
{
    return reason == QLatin1String("badMessage") || reason == QLatin1String("unknownSpot")
        || reason == QLatin1String("rate");
}

constexpr std::size_t kKeptSpins = 20;

} // namespace

// ---- the server ---------------------------------------------------------------------------

struct Server::Phone {
    Socket* socket = nullptr;
    QHostAddress address;
    bool greeted = false;
    int seat = -1;   // the seat it plays for
    int asked = -1;  // the seat it waits for
    QString name;
    std::deque<qint64> recent;  // when its messages of the last second came
    std::deque<qint64> bad;     // when its bad messages of the last minute came
};

Server::Server(game::Table& table, QObject* parent)
    : QObject(parent)
    , table_(table)
{
    clock_.start();
    connect(&table_, &game::Table::roundChanged, this, &Server::tableChanged);
    connect(&table_, &game::Table::wheelChanged, this, &Server::tableChanged);
    connect(&table_, &game::Table::memberCountChanged, this, [this] {
        tableChanged();
        emit seatsChanged();
    });
    connect(&table_, &game::Table::namesChanged, this, [this] {
        tableChanged();
        emit seatsChanged();
    });
    connect(&table_, &game::Table::phonesChanged, this, &Server::tableChanged);
    connect(&table_, &game::Table::seatChipsChanged, this, [this](int member, int) { seatChanged(member); });
    connect(&table_, &game::Table::chipsChanged, this, [this](int) { seatChanged(table_.seatAtLayout()); });
    connect(&table_, &game::Table::bankrollChanged, this, &Server::seatChanged);
    connect(&table_, &game::Table::currentMemberChanged, this, [this] {
        for (int k = 0; k < kSeats; ++k)
            seatChanged(k);
    });
    connect(&table_, &game::Table::roundSettled, this, &Server::settled);
    connect(&table_, &game::Table::restored, this, &Server::restored);
}

Server::~Server()
{
    stop();
}

quint16 Server::start(quint16 port)
{
    stop();
    http_ = std::make_unique<Front>();
    connect(http_.get(), &Front::opened, this, &Server::take);
    port_ = http_->listen(port);
    if (port_ == 0) {
        http_.reset();
        return 0;
    }
    room_ = newRoomCode();
    return port_;
}

void Server::stop()
{
    for (Phone* p : std::as_const(phones_)) {
        p->socket->disconnect(this);
        p->socket->close(CloseGoingAway);
        p->socket->deleteLater();
        delete p;
    }
    phones_.clear();
    waiting_.fill(nullptr);
    if (http_) {
        http_->close();
        http_.reset();
    }
    port_ = 0;
}

QString Server::hostAddress() const
{
    // The first IPv4 address of an interface that is up and is no loopback:
    // the one a phone on the same network most likely reaches.
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto flags = i.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning)
            || (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries())
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol && !e.ip().isLoopback())
                return e.ip().toString();
    }
    return QStringLiteral("127.0.0.1");
}

QString Server::joinAddress() const
{
    return QStringLiteral("http://%1:%2/?room=%3").arg(hostAddress()).arg(port_).arg(room_);
}

Server::Phone* Server::seated(int seat) const
{
    for (Phone* p : phones_)
        if (p->seat == seat)
            return p;
    return nullptr;
}

SeatStatus Server::status(int seat) const
{
    if (!game::isMember(seat))
        return SeatStatus::Free;
    if (!table_.phoneKeys()[static_cast<std::size_t>(seat)].isEmpty())
        return seated(seat) ? SeatStatus::Connected : SeatStatus::Away;
    if (waiting_[static_cast<std::size_t>(seat)])
        return SeatStatus::Waiting;
    return seat < table_.memberCount() ? SeatStatus::None : SeatStatus::Free;
}

QString Server::seatName(int seat) const
{
    const QString& phone = table_.phoneNames()[static_cast<std::size_t>(seat)];
    return phone.isEmpty() ? table_.memberName(seat) : phone;
}

QString Server::waitingName(int seat) const
{
    const Phone* p = waiting_[static_cast<std::size_t>(seat)];
    return p ? p->name : QString();
}

int Server::watchers() const
{
    return static_cast<int>(std::count_if(phones_.cbegin(), phones_.cend(), [](const Phone* p) { return p->seat < 0; }));
}

void Server::take(Socket* socket)
{
    socket->setParent(this);
    // The front has checked the path and the Origin, and closes messages
    // past 64 KB unread; those between it and 4 KB are read and refused.
    if (phones_.size() >= kSeats + kMaxWatchers) {
        socket->close(ClosePolicy, "full");
        socket->deleteLater();
        return;
    }
    auto* phone = new Phone;
    phone->socket = socket;
    phone->address = socket->peerAddress();
    phones_.append(phone);
    connect(socket, &Socket::textReceived, this, [this, phone](const QByteArray& text) { received(phone, text); });
    connect(socket, &Socket::binaryReceived, this,
            [this, phone] { badMessage(phone, QStringLiteral("badMessage"), QStringLiteral("binary"), std::nullopt); });
    connect(socket, &Socket::closed, this, [this, phone] { gone(phone); });
}

void Server::gone(Phone* phone)
{
    if (!phones_.removeOne(phone))
        return;
    for (Phone*& w : waiting_)
        if (w == phone)
            w = nullptr;
    phone->socket->disconnect(this);
    phone->socket->deleteLater();
    const bool mattered = phone->seat >= 0 || phone->asked >= 0;
    delete phone;
    if (mattered) {
        tableChanged();
        emit seatsChanged();
    }
}

void Server::send(Phone* phone, const QJsonObject& message)
{
    phone->socket->sendText(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

void Server::refuseMessage(Phone* phone, const QString& reason, const QString& detail, std::optional<int> re)
{
    QJsonObject o{{QStringLiteral("type"), QStringLiteral("refused")}, {QStringLiteral("reason"), reason}};
    if (re)
        o.insert(QStringLiteral("re"), *re);
    if (!detail.isEmpty())
        o.insert(QStringLiteral("detail"), detail);
    send(phone, o);
}

void Server::badMessage(Phone* phone, const QString& reason, const QString& detail, std::optional<int> re)
{
    refuseMessage(phone, reason, detail, re);
    if (!counted(reason))
        return;
    const qint64 t = now();
    phone->bad.push_back(t);
    while (!phone->bad.empty() && phone->bad.front() <= t - 60'000)
        phone->bad.pop_front();
    if (phone->bad.size() >= static_cast<std::size_t>(kBadMessagesToClose))
        phone->socket->close(ClosePolicy, "bad messages");
}

void Server::received(Phone* phone, const QByteArray& frame)
{
    const qint64 t = now();
    while (!phone->recent.empty() && phone->recent.front() <= t - 1000)
        phone->recent.pop_front();
    if (phone->recent.size() >= static_cast<std::size_t>(kMaxMessagesPerSecond)) {
        badMessage(phone, QStringLiteral("rate"), QString(), std::nullopt);
        return;
    }
    phone->recent.push_back(t);

    const Decoded decoded = decode(frame);
    if (const Bad* b = std::get_if<Bad>(&decoded)) {
        badMessage(phone, b->reason, b->detail, b->id);
        return;
    }
    const Message& m = std::get<Message>(decoded);
    if (m.kind == Kind::Hello) {
        hello(phone, m);
        return;
    }
    if (!phone->greeted) {
        badMessage(phone, QStringLiteral("badMessage"), QStringLiteral("hello first"),
                   m.id >= 0 ? std::optional(m.id) : std::nullopt);
        return;
    }
    if (m.kind == Kind::Join)
        join(phone, m);
    else
        command(phone, m);
}

void Server::hello(Phone* phone, const Message& m)
{
    if (phone->greeted) {
        badMessage(phone, QStringLiteral("badMessage"), QStringLiteral("hello twice"), std::nullopt);
        return;
    }
    int seat = -1;
    if (!m.token.isEmpty()) {
        if (wrongTokens_.waiting(phone->address, now())) {
            refuseMessage(phone, QStringLiteral("wait"));
            return;
        }
        const QString key = tokenKey(m.token);
        const game::MemberTexts& keys = table_.phoneKeys();
        for (int k = 0; k < kSeats; ++k)
            if (keys[static_cast<std::size_t>(k)] == key)
                seat = k;
        if (seat < 0) {
            wrongTokens_.wrong(phone->address, now());
            refuseMessage(phone, QStringLiteral("wrongToken"));
            return;
        }
        // The seat's earlier connection is this phone before a reload or a
        // lost network; the newest one plays.
        if (Phone* before = seated(seat)) {
            before->seat = -1;
            before->socket->close(CloseNormal, "replaced");
        }
    } else {
        if (!m.room.isEmpty() && m.room != room_) {
            refuseMessage(phone, QStringLiteral("roomCode"));
            return;
        }
        if (watchers() > kMaxWatchers) {
            refuseMessage(phone, QStringLiteral("full"));
            phone->socket->close(ClosePolicy, "full");
            return;
        }
    }
    phone->greeted = true;
    phone->seat = seat;
    QStringList names;
    if (table_.names())
        names = *table_.names();
    QJsonObject welcome{{QStringLiteral("type"), QStringLiteral("welcome")},
                        {QStringLiteral("v"), kProtocolVersion},
                        {QStringLiteral("role"), seat >= 0 ? QStringLiteral("seat") : QStringLiteral("watcher")},
                        {QStringLiteral("names"), QJsonArray::fromStringList(names)},
                        {QStringLiteral("table"), tableMessage()}};
    if (seat >= 0)
        welcome.insert(QStringLiteral("seat"), seat);
    // The room code is what lets a phone ask for a seat: a page opened
    // without it (an address passed on, a guess) learns it only from the
    // table's screen.
    if (seat >= 0 || m.room == room_)
        welcome.insert(QStringLiteral("room"), room_);
    send(phone, welcome);
    if (seat >= 0) {
        sendSeat(seat);
        tableChanged();
        emit seatsChanged();
    }
}

void Server::join(Phone* phone, const Message& m)
{
    if (phone->seat >= 0) {
        refuseMessage(phone, QStringLiteral("seatTaken"));
        return;
    }
    if (m.room != room_) {
        refuseMessage(phone, QStringLiteral("roomCode"));
        return;
    }
    auto open = [this, phone](int k) {
        const auto i = static_cast<std::size_t>(k);
        return table_.phoneKeys()[i].isEmpty() && (!waiting_[i] || waiting_[i] == phone);
    };
    int seat = m.seat;
    if (seat < 0) {
        // Seats no member plays first, then those a member plays without
        // a phone.
        for (int k = 0; k < kSeats && seat < 0; ++k)
            if (open(k) && status(k) != SeatStatus::None)
                seat = k;
        for (int k = 0; k < kSeats && seat < 0; ++k)
            if (open(k))
                seat = k;
        if (seat < 0) {
            refuseMessage(phone, QStringLiteral("full"));
            return;
        }
    } else if (!open(seat)) {
        refuseMessage(phone, QStringLiteral("seatTaken"));
        return;
    }
    if (phone->asked >= 0)
        waiting_[static_cast<std::size_t>(phone->asked)] = nullptr;
    waiting_[static_cast<std::size_t>(seat)] = phone;
    phone->asked = seat;
    phone->name = m.name;
    send(phone, QJsonObject{{QStringLiteral("type"), QStringLiteral("waiting")}, {QStringLiteral("seat"), seat}});
    tableChanged();
    emit seatsChanged();
    emit phoneWaiting(seat, m.name);
}

bool Server::accept(int seat)
{
    if (!game::isMember(seat))
        return false;
    Phone* phone = waiting_[static_cast<std::size_t>(seat)];
    if (!phone)
        return false;
    // The seat joins the members the table plays for.
    if (table_.memberCount() <= seat) {
        const game::Result r = table_.apply({game::kWholeTable, game::cmd::ApplyMemberCount{QString::number(seat + 1)}});
        if (!r.done() || table_.memberCount() <= seat)
            return false;
    }
    const QString token = newToken();
    waiting_[static_cast<std::size_t>(seat)] = nullptr;
    phone->asked = -1;
    phone->seat = seat;
    spins_[static_cast<std::size_t>(seat)].clear();
    table_.seatPhone(seat, tokenKey(token), phone->name);
    send(phone, QJsonObject{{QStringLiteral("type"), QStringLiteral("accepted")},
                            {QStringLiteral("seat"), seat},
                            {QStringLiteral("token"), token}});
    sendSeat(seat);
    tableChanged();
    emit seatsChanged();
    return true;
}

void Server::refuse(int seat)
{
    if (!game::isMember(seat))
        return;
    Phone* phone = waiting_[static_cast<std::size_t>(seat)];
    if (!phone)
        return;
    waiting_[static_cast<std::size_t>(seat)] = nullptr;
    phone->asked = -1;
    send(phone, QJsonObject{{QStringLiteral("type"), QStringLiteral("declined")}, {QStringLiteral("reason"), QStringLiteral("host")}});
    tableChanged();
    emit seatsChanged();
}

void Server::free(int seat)
{
    if (!game::isMember(seat))
        return;
    refuse(seat);
    if (Phone* phone = seated(seat)) {
        phone->seat = -1;
        send(phone, QJsonObject{{QStringLiteral("type"), QStringLiteral("declined")}, {QStringLiteral("reason"), QStringLiteral("host")}});
    }
    spins_[static_cast<std::size_t>(seat)].clear();
    table_.freeSeat(seat);
    tableChanged();
    emit seatsChanged();
}

std::optional<game::Reason> Server::run(int seat, const game::Command& c)
{
    const game::Result r = table_.apply(game::Command{seat, c.act});
    if (r.refusal)
        return r.refusal->reason;
    return std::nullopt;
}

void Server::command(Phone* phone, const Message& m)
{
    const int seat = phone->seat;
    if (seat < 0 || table_.phoneKeys()[static_cast<std::size_t>(seat)].isEmpty()) {
        refuseMessage(phone, QStringLiteral("notSeated"), QString(), m.id);
        return;
    }
    std::optional<game::Reason> why;
    auto addChips = [&](const std::vector<int>& spots) {
        for (int spot : spots)
            if ((why = run(seat, {seat, game::cmd::AddChip{spot}})))
                return;
    };
    switch (m.kind) {
    case Kind::Chips:
        if (m.count > 0) {
            addChips(std::vector<int>(static_cast<std::size_t>(m.count), m.spot));
        } else {
            // Off one spot: the seat's other chips go back as they were.
            const game::Chips& on = table_.chipsOf(seat, m.spot);
            if (on.count == 0 && !on.shown) {
                refuseMessage(phone, QStringLiteral("nothingToClear"), QString(), m.id);
                return;
            }
            std::vector<int> others;
            for (int spot = 0; spot < rules::kSpotCount; ++spot)
                if (spot != m.spot)
                    for (std::int64_t n = table_.chipsOf(seat, spot).count; n > 0; --n)
                        others.push_back(spot);
            why = run(seat, {seat, game::cmd::ClearBets{}});
            if (!why)
                addChips(others);
        }
        break;
    case Kind::Call: {
        if (!table_.wheel() || *table_.wheel() != rules::Wheel::European) {
            refuseMessage(phone, QStringLiteral("singleZeroOnly"), QString(), m.id);
            return;
        }
        std::vector<int> spots;
        if (m.sector) {
            const auto chips = rules::sectorChips(*m.sector, rules::Wheel::European);
            spots.assign(chips.begin(), chips.end());
        } else {
            spots = rules::neighbourChips(m.pocket.toStdString(), m.neighbours, rules::Wheel::European);
        }
        if (spots.empty()) {
            badMessage(phone, QStringLiteral("badMessage"), QStringLiteral("pocket"), m.id);
            return;
        }
        if (table_.spinLocked()) {
            refuseMessage(phone, QStringLiteral("spinUnderWay"), QString(), m.id);
            return;
        }
        addChips(spots);
        break;
    }
    case Kind::Undo: why = run(seat, {seat, game::cmd::Undo{}}); break;
    case Kind::Clear: why = run(seat, {seat, game::cmd::ClearBets{}}); break;
    case Kind::Rebet: why = run(seat, {seat, game::cmd::Rebet{}}); break;
    // Within the table's maximum and the seat's bankroll, as 倍にする on the
    // table does.
    case Kind::Double: why = run(seat, {seat, game::cmd::Double{}}); break;
    case Kind::Hello:
    case Kind::Join:
        return;
    }
    if (why) {
        refuseMessage(phone, reasonWord(*why), QString(), m.id);
        return;
    }
    sendSeat(seat, m.id);
}

// ---- what the phones are told --------------------------------------------------------------

QJsonObject Server::tableMessage() const
{
    const game::State& s = table_.state();
    QString round;
    switch (s.round) {
    case game::Round::Betting: round = QStringLiteral("betting"); break;
    case game::Round::Spinning: round = QStringLiteral("spinning"); break;
    case game::Round::Unsettled: round = QStringLiteral("settling"); break;
    }
    QJsonValue result = QJsonValue::Null;
    if (s.lastRound)
        result = QJsonObject{{QStringLiteral("pocket"), s.lastRound->pocket},
                             {QStringLiteral("colour"), colourWord(rules::pocketColour(s.lastRound->pocket.toStdString()))}};
    QJsonArray seatsArray;
    for (int k = 0; k < kSeats; ++k)
        seatsArray.append(QJsonObject{{QStringLiteral("seat"), k},
                                      {QStringLiteral("name"), seatName(k)},
                                      {QStringLiteral("colour"), colours::kMember[k].name()},
                                      {QStringLiteral("phone"), statusWord(status(k))}});
    QJsonArray board;
    for (const QString& p : board_)
        board.append(p);
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("table")},
                       {QStringLiteral("round"), round},
                       {QStringLiteral("wheel"), wheelWord(game::wheelInForce(s.wheel))},
                       {QStringLiteral("result"), result},
                       {QStringLiteral("seats"), seatsArray},
                       {QStringLiteral("board"), board}};
}

QJsonObject Server::seatMessage(int seat, std::optional<int> re) const
{
    QJsonArray chips;
    for (int spot = 0; spot < rules::kSpotCount; ++spot)
        if (const std::int64_t n = table_.chipsOf(seat, spot).count; n > 0)
            chips.append(QJsonObject{{QStringLiteral("spot"), QString::fromStdString(rules::spot(spot).code)},
                                     {QStringLiteral("count"), static_cast<qint64>(n)}});
    QJsonArray spins;
    for (const Spin& spin : spins_[static_cast<std::size_t>(seat)])
        spins.append(QJsonObject{{QStringLiteral("pocket"), spin.pocket}, {QStringLiteral("net"), spin.net}});
    QJsonObject o{{QStringLiteral("type"), QStringLiteral("seat")},
                  {QStringLiteral("seat"), seat},
                  {QStringLiteral("name"), seatName(seat)},
                  {QStringLiteral("colour"), colours::kMember[seat].name()},
                  {QStringLiteral("bankroll"), table_.bankroll(seat)},
                  {QStringLiteral("chips"), chips},
                  {QStringLiteral("held"), QJsonArray()},
                  {QStringLiteral("spins"), spins}};
    if (re)
        o.insert(QStringLiteral("re"), *re);
    return o;
}

void Server::sendSeat(int seat, std::optional<int> re)
{
    seatDirty_[static_cast<std::size_t>(seat)] = false;
    if (Phone* p = seated(seat))
        send(p, seatMessage(seat, re));
}

void Server::tableChanged()
{
    tableDirty_ = true;
    flush();
}

void Server::seatChanged(int seat)
{
    if (!game::isMember(seat))
        return;
    seatDirty_[static_cast<std::size_t>(seat)] = true;
    flush();
}

// Changes are told once the step that made them is over: one message per
// phone for many chips.
void Server::flush()
{
    if (flushQueued_)
        return;
    flushQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        flushQueued_ = false;
        if (tableDirty_) {
            tableDirty_ = false;
            const QJsonObject t = tableMessage();
            for (Phone* p : std::as_const(phones_))
                if (p->greeted)
                    send(p, t);
        }
        for (int k = 0; k < kSeats; ++k)
            if (seatDirty_[static_cast<std::size_t>(k)])
                sendSeat(k);
    });
}

void Server::settled(const game::RoundResult& result)
{
    board_.push_back(result.pocket);
    while (board_.size() > kKeptSpins)
        board_.pop_front();
    const QString colour = colourWord(rules::pocketColour(result.pocket.toStdString()));
    for (const game::Seat& s : result.seats) {
        if (!game::isMember(s.member))
            continue;
        auto& spins = spins_[static_cast<std::size_t>(s.member)];
        spins.push_back({result.pocket, s.gain()});
        while (spins.size() > kKeptSpins)
            spins.pop_front();
        if (Phone* p = seated(s.member))
            send(p, QJsonObject{{QStringLiteral("type"), QStringLiteral("result")},
                                {QStringLiteral("pocket"), result.pocket},
                                {QStringLiteral("colour"), colour},
                                {QStringLiteral("net"), s.gain()},
                                {QStringLiteral("bankroll"), table_.bankroll(s.member)}});
        seatChanged(s.member);
    }
    tableChanged();
}

void Server::restored()
{
    // The seats come back with the game: a phone whose seat is no longer
    // kept is a watcher again.
    for (Phone* p : std::as_const(phones_)) {
        if (p->seat >= 0 && table_.phoneKeys()[static_cast<std::size_t>(p->seat)].isEmpty()) {
            p->seat = -1;
            send(p, QJsonObject{{QStringLiteral("type"), QStringLiteral("declined")}, {QStringLiteral("reason"), QStringLiteral("host")}});
        }
    }
    for (int k = 0; k < kSeats; ++k)
        if (!table_.phoneKeys()[static_cast<std::size_t>(k)].isEmpty() && waiting_[static_cast<std::size_t>(k)])
            refuse(k);
    for (int k = 0; k < kSeats; ++k)
        seatChanged(k);
    tableChanged();
    emit seatsChanged();
}

} // namespace seats
