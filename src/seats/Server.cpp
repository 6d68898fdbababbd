/*
 * Joins the game's table to the phones that Doors keeps connected. What phones send arrives
 * through Doors' signals and becomes a request for a seat or an act played on the table; the host
 * answers requests with accept(), refuse() and free(). Changes are not sent where they happen:
 * changed() queues one flush(), which compares and sends the views on a later turn of the event
 * loop. A phone's `asked` and `seat` say whether it waits, plays or watches (-1 for neither),
 * while the table's phoneKeys decide whom a seat belongs to, even when its phone is gone.
 */
#include "seats/Server.h"

#include <QJsonArray>
#include <QNetworkInterface>
#include <QJsonDocument>
#include <QTimer>

#include "game/Steps.h"
#include "game/Table.h"
#include "seats/Views.h"

namespace seats {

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

namespace {

QJsonObject declined(const QString& reason)
{
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("declined")}, {QStringLiteral("reason"), reason}};
}

} // namespace

Server::Server(game::Table& table, QObject* parent)
    : QObject(parent)
    , table_(table)
    , doors_(table)
{
    connect(&doors_, &Doors::welcomed, this, &Server::welcome);
    connect(&doors_, &Doors::received, this, &Server::received);
    connect(&doors_, &Doors::left, this, &Server::left);
    // Whatever a step changed, the phones are told once it is over.
    connect(&table_, &game::Table::stepFinished, this, &Server::changed);
    connect(&table_, &game::Table::restored, this, &Server::restored);
    // Held back per seat until flush(), which sends them after the views. The isMember() test also
    // keeps the index within the array.
    connect(&table_, &game::Table::noticed, this, [this](const game::Notice& n) {
        if (game::isMember(n.seat))
            notices_[static_cast<std::size_t>(n.seat)].push_back(n);
    });
    // Starts at the spins already settled, so flush() does not announce an old result as new.
    resultsTold_ = table_.state().settledSpins;
}

Server::~Server()
{
    stop();
}

quint16 Server::start(quint16 port)
{
    // Ends any earlier listening first. If no port can be had below, the server is left stopped,
    // and the game's room and port are untouched.
    stop();
    const game::State& s = table_.state();
    // With 5001 kept in the game and 5000 asked for, 5001 is tried first and 5000 only if that
    // fails. When both are the same there is one attempt.
    quint16 listening = 0;
    // The port phones of this game know first, so their links keep working.
    if (s.port > 0 && s.port != port)
        listening = doors_.listen(static_cast<quint16>(s.port));
    if (listening == 0)
        listening = doors_.listen(port);
    if (listening == 0)
        return 0;
    // A game that already has a room keeps its code. served_ remembers it so that restored() can
    // give it to a game that comes back without one.
    served_ = s.room.isEmpty() ? newRoomCode() : s.room;
    table_.openRoom(served_, listening);
    resultsTold_ = table_.state().settledSpins;
    return listening;
}

void Server::stop()
{
    doors_.close();
}

QString Server::room() const
{
    return table_.state().room;
}

QString Server::hostAddress() const
{
    // The first IPv4 address of an interface that is up and is no loopback:
    // the one a phone on the same network most likely reaches.
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        // An interface can be up without running, for instance with its cable out, so both flags
        // are asked for.
        const auto flags = i.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning)
            || (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries())
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol && !e.ip().isLoopback())
                return e.ip().toString();
    }
    // With no network this address reaches nothing but the computer itself.
    return QStringLiteral("127.0.0.1");
}

QString Server::joinAddress() const
{
    // The interfaces are looked up anew on each call, so the address follows a change of network.
    return QStringLiteral("http://%1:%2/?room=%3").arg(hostAddress()).arg(port()).arg(room());
}

// The seat must be a real one: phones that ask for nothing carry -1 in `asked` and would match it.
// join() turns away a second phone for a seat already asked for, so the first match is enough.
Phone* Server::waiting(int seat) const
{
    for (Phone* p : doors_.phones())
        if (p->greeted && p->asked == seat)
            return p;
    return nullptr;
}

SeatStatus Server::status(int seat) const
{
    if (!game::isMember(seat))
        return SeatStatus::Free;
    // The key outranks the rest: a seat whose phone has dropped its connection is Away and stays
    // reserved, not Free.
    if (!table_.phoneKeys()[static_cast<std::size_t>(seat)].isEmpty())
        return doors_.seated(seat) ? SeatStatus::Connected : SeatStatus::Away;
    if (waiting(seat))
        return SeatStatus::Waiting;
    // None is a member at the table who has no phone; Free is a seat with nobody at it.
    return game::atTable(table_.state(), seat) ? SeatStatus::None : SeatStatus::Free;
}

QString Server::seatName(int seat) const
{
    return game::playerName(table_.state(), seat);
}

QString Server::waitingName(int seat) const
{
    const Phone* p = waiting(seat);
    return p ? p->name : QString();
}

QString Server::waitingAddress(int seat) const
{
    const Phone* p = waiting(seat);
    return p ? p->address.toString() : QString();
}

QJsonObject Server::presenceView() const
{
    QJsonArray seats;
    // The position in the array is the seat's number, so free seats must be listed too.
    for (int k = 0; k < kSeats; ++k)
        seats.append(statusWord(status(k)));
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("presence")}, {QStringLiteral("seats"), seats}};
}

// ---- what phones say -----------------------------------------------------------------------

void Server::welcome(Phone* phone, const Message& hello)
{
    const game::State& s = table_.state();
    const QJsonObject table = tableView(s);
    const QJsonObject presence = presenceView();
    QJsonObject w{{QStringLiteral("type"), QStringLiteral("welcome")},
                  {QStringLiteral("v"), kProtocolVersion},
                  {QStringLiteral("role"), phone->seat >= 0 ? QStringLiteral("seat") : QStringLiteral("watcher")},
                  {QStringLiteral("names"), QJsonArray::fromStringList(s.names.value_or(QStringList()))},
                  {QStringLiteral("table"), table},
                  {QStringLiteral("presence"), presence}};
    // Seat 0 is a real seat, hence the test against 0 and not for truth. A watcher's welcome has
    // no "seat" field.
    if (phone->seat >= 0)
        w.insert(QStringLiteral("seat"), phone->seat);
    // The room code lets a phone ask for a seat: a page opened without it
    // (an address passed on, a guess) learns it only from the table.
    if (phone->seat >= 0 || hello.room == s.room)
        w.insert(QStringLiteral("room"), s.room);
    doors_.send(phone, w);
    // Records what the welcome already told, so the next flush() has something to compare with and
    // need not repeat it.
    phone->table = QJsonDocument(table).toJson(QJsonDocument::Compact);
    phone->presence = QJsonDocument(presence).toJson(QJsonDocument::Compact);
    // A seated phone that arrives turns its seat from Away to Connected, which the other phones
    // and the seats window must learn. A watcher changes nobody's view.
    if (phone->seat >= 0) {
        doors_.sendChanged(phone, &Phone::seatView, seatView(s, phone->seat));
        changed();
        emit seatsChanged();
    }
}

void Server::received(Phone* phone, const Message& m)
{
    if (m.kind == Kind::Join)
        join(phone, m);
    else
        command(phone, m);
}

// A seat nobody plays at: no phone, no phone waiting, no member at the
// table, and not the seat the table's mouse plays.
int Server::freeSeatFor(const Phone* phone) const
{
    // Gives the lowest such seat. The phone's own request does not block it: if it waits for seat
    // 2 and asks again for any seat while 0 and 1 are taken, it gets 2 again.
    const game::State& s = table_.state();
    for (int k = 0; k < kSeats; ++k) {
        const Phone* w = waiting(k);
        if (s.phoneKeys[static_cast<std::size_t>(k)].isEmpty() && (!w || w == phone) && !game::atTable(s, k)
            && k != game::seatOfCurrent(s.current))
            return k;
    }
    return -1;
}

void Server::join(Phone* phone, const Message& m)
{
    const game::State& s = table_.state();
    // A phone holds one seat at a time; it must lose this one before it can ask again.
    if (phone->seat >= 0) {
        doors_.refuse(phone, QStringLiteral("seatTaken"));
        return;
    }
    // An address that guessed wrong too often waits, right code or not.
    if (doors_.mustWait(phone)) {
        doors_.refuse(phone, QStringLiteral("wait"));
        return;
    }
    if (m.room != s.room) {
        doors_.wrongRoom(phone);
        return;
    }
    int seat = m.seat;
    if (seat < 0) {
        seat = freeSeatFor(phone);
        if (seat < 0) {
            doors_.refuse(phone, QStringLiteral("full"));
            return;
        }
    } else {
        // Unlike freeSeatFor(), this does not test atTable(): a phone that names its seat may ask
        // for one where a member already plays without a phone.
        const Phone* w = waiting(seat);
        if (!s.phoneKeys[static_cast<std::size_t>(seat)].isEmpty() || (w && w != phone)
            || seat == game::seatOfCurrent(s.current)) {
            doors_.refuse(phone, QStringLiteral("seatTaken"));
            return;
        }
    }
    // Overwrites an earlier request, so a phone that asks again gives up the seat it waited for.
    // The table itself learns nothing until accept().
    phone->asked = seat;
    phone->name = m.name;
    doors_.send(phone, QJsonObject{{QStringLiteral("type"), QStringLiteral("waiting")}, {QStringLiteral("seat"), seat}});
    changed();
    emit seatsChanged();
    emit phoneWaiting(seat, m.name);
}

void Server::command(Phone* phone, const Message& m)
{
    // The seat comes from the connection and not from the message, so a phone can act for its own
    // seat and no other.
    const int seat = phone->seat;
    if (seat < 0) {
        doors_.refuse(phone, QStringLiteral("notSeated"), QString(), m.id);
        return;
    }
    game::Act act;
    switch (m.kind) {
    case Kind::Chips: act = game::cmd::PlaceChips{m.spot, m.count}; break;
    case Kind::Off: act = game::cmd::TakeOff{m.spot}; break;
    case Kind::Call: act = game::cmd::Call{m.pocket, m.neighbours, m.sector}; break;
    case Kind::Undo: act = game::cmd::Undo{}; break;
    case Kind::Clear: act = game::cmd::ClearBets{}; break;
    case Kind::Rebet: act = game::cmd::Rebet{}; break;
    case Kind::Double: act = game::cmd::Double{}; break;
    case Kind::Hello:
    case Kind::Join: return;
    }
    const game::Result r = table_.play(seat, act);
    // A refused act is answered with its reason and the command's id, and without a seat view.
    if (r.refusal) {
        doors_.send(phone, refusalView(*r.refusal, m.id));
        return;
    }
    // The answer carries the seat as the step left it, told even when it
    // is unchanged, so the phone knows its command was taken.
    QJsonObject view = seatView(table_.state(), seat);
    // Stored before "re" is added. flush() compares plain seat views, so a stored copy with the id
    // in it would never match and the same view would go out twice.
    phone->seatView = QJsonDocument(view).toJson(QJsonDocument::Compact);
    view.insert(QStringLiteral("re"), m.id);
    doors_.send(phone, view);
}

void Server::left(Phone* phone)
{
    // The table's key for the seat is left alone, so a seated player's seat becomes Away and can
    // be taken up again with the token. A request that was waiting simply ends.
    if (phone->seat >= 0 || phone->asked >= 0) {
        phone->seat = phone->asked = -1;
        changed();
        emit seatsChanged();
    }
}

// ---- what the host decides -----------------------------------------------------------------

bool Server::accept(int seat)
{
    if (!game::isMember(seat))
        return false;
    Phone* phone = waiting(seat);
    if (!phone)
        return false;
    // The token itself goes to the phone; the table is given just the key made from it.
    const QString token = newToken();
    // The table decides first. If it declines, the phone is unchanged and goes on waiting.
    if (!table_.seatPhone(seat, tokenKey(token), phone->name).done())
        return false;
    phone->asked = -1;
    phone->seat = seat;
    phone->key = tokenKey(token);
    // Sent before the seat's view, so the phone knows which seat it has when the view arrives.
    doors_.send(phone, QJsonObject{{QStringLiteral("type"), QStringLiteral("accepted")},
                                   {QStringLiteral("seat"), seat},
                                   {QStringLiteral("token"), token}});
    doors_.sendChanged(phone, &Phone::seatView, seatView(table_.state(), seat));
    changed();
    emit seatsChanged();
    return true;
}

void Server::refuse(int seat)
{
    // Does nothing when no phone waits, which lets free() call it without asking first.
    Phone* phone = game::isMember(seat) ? waiting(seat) : nullptr;
    if (!phone)
        return;
    phone->asked = -1;
    doors_.send(phone, declined(QStringLiteral("host")));
    changed();
    emit seatsChanged();
}

bool Server::free(int seat)
{
    // If the table does not free the seat, no phone is told anything and nothing changes.
    if (!game::isMember(seat) || !table_.freeSeat(seat).done())
        return false;
    refuse(seat);
    if (Phone* phone = doors_.seated(seat)) {
        // The phone stays connected as a watcher. Its stored view is cleared so that a seat it
        // gets later is told from scratch, even if the view happens to read the same.
        phone->seat = -1;
        phone->key.clear();
        phone->seatView.clear();
        doors_.send(phone, declined(QStringLiteral("freed")));
    }
    changed();
    emit seatsChanged();
    return true;
}

// ---- what phones are told ------------------------------------------------------------------

void Server::restored()
{
    const game::State& s = table_.state();
    // The seats come back with the game: a phone whose token this game does
    // not know is a watcher again, and nobody waits for a seat that is taken.
    for (Phone* p : doors_.phones()) {
        // The keys must match, not merely exist: the game that came back may have the seat given
        // to another phone, or to none.
        if (p->seat >= 0 && s.phoneKeys[static_cast<std::size_t>(p->seat)] != p->key) {
            p->seat = -1;
            p->key.clear();
            p->seatView.clear();
            doors_.send(p, declined(QStringLiteral("freed")));
        }
        if (p->asked >= 0 && !s.phoneKeys[static_cast<std::size_t>(p->asked)].isEmpty()) {
            p->asked = -1;
            doors_.send(p, declined(QStringLiteral("host")));
        }
    }
    // A game kept before seats were on joins the room phones know.
    if (doors_.port() != 0 && (s.room.isEmpty() || s.port != doors_.port()))
        table_.openRoom(s.room.isEmpty() ? served_ : s.room, doors_.port());
    // The count may jump either way, say from 40 to 12, and flush() would take any difference for
    // a new result. Notices still held belong to the game that was replaced, so they go too.
    resultsTold_ = table_.state().settledSpins;
    for (auto& n : notices_)
        n.clear();
    changed();
    emit seatsChanged();
}

void Server::changed()
{
    // However many steps and joins happen in one turn of the event loop, they share a single
    // flush.
    if (flushQueued_)
        return;
    flushQueued_ = true;
    // Passing `this` as the receiver ties the timer to the server: if it is deleted first, flush()
    // is not called.
    QTimer::singleShot(0, this, &Server::flush);
}

// Once the steps of a turn of the event loop are over: each phone gets
// what changed for it, one message per view.
void Server::flush()
{
    // Cleared before any sending, so a change that comes up during the flush queues another one.
    flushQueued_ = false;
    const game::State& s = table_.state();
    // Table and presence are the same for all phones and are built once; the seat view is built
    // per phone.
    const QJsonObject table = tableView(s);
    const QJsonObject presence = presenceView();
    // Compared by difference, so several spins settled since the last flush still bring one result
    // view per seat.
    const bool newResult = s.settledSpins != resultsTold_;
    resultsTold_ = s.settledSpins;
    for (Phone* p : doors_.phones()) {
        // A phone gets nothing before its hello; welcome() then gives it the whole picture.
        if (!p->greeted)
            continue;
        doors_.sendChanged(p, &Phone::table, table);
        doors_.sendChanged(p, &Phone::presence, presence);
        if (p->seat < 0)
            continue;
        doors_.sendChanged(p, &Phone::seatView, seatView(s, p->seat));
        if (newResult)
            if (const auto result = resultView(s, p->seat))
                doors_.send(p, *result);
        for (const game::Notice& n : notices_[static_cast<std::size_t>(p->seat)])
            doors_.send(p, noticeView(n));
    }
    // Notices for a seat without a connected phone are dropped here as well; they are not kept for
    // its return.
    for (auto& n : notices_)
        n.clear();
}

} // namespace seats
