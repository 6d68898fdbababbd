// The table killed outright (SIGKILL) while phones play, then started
// again from its journal: the seats come back with their chips, spins and
// board, on the same port with the same room code, and the phones are
// their seats again with the tokens they kept.
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QTemporaryDir>

#include "Phones.h"

namespace {

using seatstest::chipCount;
using seatstest::Phone;

// The host process and the JSON lines it prints.
class Host {
public:
    Host(const QString& journal, quint16 port, bool resume)
    {
        QStringList args{QStringLiteral("--journal"), journal, QStringLiteral("--port"), QString::number(port)};
        if (resume)
            args << QStringLiteral("--resume");
        process_.start(QStringLiteral(ORVALLE_SEATS_HOST), args);
        process_.waitForStarted();
        listening = event(QStringLiteral("listening"));
    }
    ~Host()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    void command(const QByteArray& line) { process_.write(line + '\n'); }
    // The next event of the kind, those before it dropped.
    QJsonObject event(const QString& kind, int ms = 10000)
    {
        QJsonObject found;
        seatstest::waitFor([&] {
            while (process_.canReadLine()) {
                const QJsonObject o = QJsonDocument::fromJson(process_.readLine()).object();
                if (o.value("event").toString() == kind) {
                    found = o;
                    return true;
                }
            }
            process_.waitForReadyRead(10);
            return false;
        }, ms);
        return found;
    }
    void kill()
    {
        process_.kill();  // SIGKILL: no step of the table's runs after it
        process_.waitForFinished();
    }
    quint16 port() const { return static_cast<quint16>(listening.value("port").toInt()); }
    QString room() const { return listening.value("room").toString(); }

    QJsonObject listening;

private:
    QProcess process_;
};

QString join(Host& host, Phone& phone, int seat, const QString& name)
{
    phone.hello(host.room());
    phone.send({{"type", "join"}, {"room", host.room()}, {"name", name}, {"seat", seat}});
    EXPECT_EQ(phone.next(QStringLiteral("waiting")).value("seat").toInt(-1), seat);
    host.command("accept " + QByteArray::number(seat));
    return phone.next(QStringLiteral("accepted")).value("token").toString();
}

// The seat's view after one more chips command for it: the same but for
// those chips and what they are worth.
bool afterChips(QJsonObject before, QJsonObject after, const char* spot, int count)
{
    if (chipCount(after, spot) != chipCount(before, spot) + count)
        return false;
    for (const char* key : {"chips", "staked"}) {
        before.remove(QLatin1String(key));
        after.remove(QLatin1String(key));
    }
    return after == before;
}

// Five phones play rounds with a history of spins; the table is killed
// with SIGKILL at a random moment, a phone's command in flight, and started
// again from its journal on the same port with the same room code. Every
// seat's view and the table's view are as they were before the kill, or as
// the command in flight left them, and every phone is its seat again.
TEST(SeatsKill, KilledAnywhereTheTableComesBackAsEveryPhoneSawIt)
{
    QTemporaryDir dir;
    const QString journal = dir.filePath(QStringLiteral("journal.sqlite"));
    QRandomGenerator random(20261218);
    std::array<QString, seats::kSeats> tokens;
    QJsonObject before;  // the host's views before the kill
    int inFlightSeat = -1, inFlightCount = 0;
    quint16 port = 0;
    QString room;
    int id = 0;
    for (int life = 0; life < 5; ++life) {
        SCOPED_TRACE("life " + std::to_string(life));
        // Started again on the port and with the room code its game keeps.
        Host host(journal, 0, life > 0);
        if (life == 0) {
            port = host.port();
            room = host.room();
        }
        ASSERT_EQ(host.port(), port);
        ASSERT_EQ(host.room(), room);
        if (life > 0) {
            host.command("views");
            const QJsonObject now = host.event(QStringLiteral("views"));
            EXPECT_EQ(now.value("table"), before.value("table"));
            for (int k = 0; k < seats::kSeats; ++k) {
                const QJsonObject was = before.value("seats").toArray()[k].toObject();
                const QJsonObject is = now.value("seats").toArray()[k].toObject();
                EXPECT_TRUE(is == was || (k == inFlightSeat && afterChips(was, is, "S1_20", inFlightCount)))
                    << "seat " << k << "\nbefore " << QJsonDocument(was).toJson(QJsonDocument::Compact).toStdString()
                    << "\nafter  " << QJsonDocument(is).toJson(QJsonDocument::Compact).toStdString();
            }
            before = now;
        }
        std::vector<std::unique_ptr<Phone>> phones;
        for (int k = 0; k < seats::kSeats; ++k) {
            phones.push_back(std::make_unique<Phone>(port));
            Phone& p = *phones.back();
            if (life == 0) {
                tokens[static_cast<std::size_t>(k)] = join(host, p, k, QStringLiteral("P%1").arg(k));
                p.next(QStringLiteral("seat"));
                continue;
            }
            // Each phone is its seat again, and sees what the table keeps.
            const QJsonObject welcome = p.hello(QString(), tokens[static_cast<std::size_t>(k)]);
            ASSERT_EQ(welcome.value("seat").toInt(-1), k);
            EXPECT_EQ(welcome.value("table"), before.value("table"));
            EXPECT_EQ(p.next(QStringLiteral("seat")), before.value("seats").toArray()[k].toObject());
        }
        // Rounds with chips from every phone, then a few more chips, then the
        // kill with one command in flight.
        const int rounds = random.bounded(1, 3);
        const int chipsAfter = random.bounded(0, 6);
        for (int round = 0; round <= rounds; ++round) {
            for (int n = 0; n < (round < rounds ? seats::kSeats : chipsAfter); ++n) {
                Phone& p = *phones[static_cast<std::size_t>(n % seats::kSeats)];
                const QJsonObject answer = p.answer(p.chips(++id, random.bounded(2) ? "S1_17" : "S18_R", random.bounded(1, 4)));
                ASSERT_EQ(answer.value("type").toString(), QStringLiteral("seat"));
            }
            if (round == rounds)
                break;
            host.command("spin " + QByteArray::number(random.bounded(1, 37)));
            host.event(QStringLiteral("settled"));
        }
        host.command("views");
        before = host.event(QStringLiteral("views"));
        inFlightSeat = random.bounded(seats::kSeats);
        inFlightCount = random.bounded(1, 4);
        phones[static_cast<std::size_t>(inFlightSeat)]->chips(++id, "S1_20", inFlightCount);
        QThread::usleep(static_cast<unsigned long>(random.bounded(0, 3000)));
        host.kill();
    }
    // Each seat's spins and the board came back with the game every time.
    EXPECT_GE(before.value("table").toObject().value("board").toArray().size(), 5);
    for (const QJsonValue s : before.value("seats").toArray())
        EXPECT_GE(s.toObject().value("spins").toArray().size(), 5);
}

} // namespace
