// The table killed outright (SIGKILL) while phones play, then started
// again from its journal: the seats come back with their chips, and the
// phones are their seats again with the tokens they kept.
#include <QJsonDocument>
#include <QProcess>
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

TEST(SeatsKill, TheTableKilledAndResumedTakesItsPhonesBack)
{
    QTemporaryDir dir;
    const QString journal = dir.filePath(QStringLiteral("journal.sqlite"));
    QString tokenA;
    QString tokenB;
    quint16 port = 0;
    {
        Host host(journal, 0, false);
        port = host.port();
        ASSERT_NE(port, 0);
        Phone a(port);
        Phone b(port);
        tokenA = join(host, a, 0, QStringLiteral("Aiko"));
        tokenB = join(host, b, 3, QStringLiteral("Ben"));
        ASSERT_EQ(tokenA.size(), 32);
        EXPECT_EQ(chipCount(a.answer(a.chips(1, "S1_17", 3)), "S1_17"), 3);
        EXPECT_EQ(chipCount(b.answer(b.chips(1, "S18_R", 5)), "S18_R"), 5);
        host.kill();
        EXPECT_TRUE(a.waitClosed());
        EXPECT_TRUE(b.waitClosed());
    }
    // Started again on the same port, its game brought back.
    Host again(journal, port, true);
    ASSERT_EQ(again.port(), port);
    EXPECT_TRUE(again.listening.value("resumed").toBool());
    Phone a(port);
    Phone b(port);
    const QJsonObject welcomeA = a.hello(QString(), tokenA);
    EXPECT_EQ(welcomeA.value("role").toString(), QStringLiteral("seat"));
    EXPECT_EQ(welcomeA.value("seat").toInt(), 0);
    const QJsonObject seatA = a.next(QStringLiteral("seat"));
    EXPECT_EQ(chipCount(seatA, "S1_17"), 3);
    EXPECT_EQ(seatA.value("name").toString(), QStringLiteral("Aiko"));
    EXPECT_EQ(b.hello(QString(), tokenB).value("seat").toInt(), 3);
    EXPECT_EQ(chipCount(b.next(QStringLiteral("seat")), "S18_R"), 5);

    // The round goes on to its settlement with nothing lost.
    again.command("spin 17");
    const QJsonObject settled = again.event(QStringLiteral("settled"));
    EXPECT_EQ(settled.value("pocket").toString(), QStringLiteral("17"));
    EXPECT_EQ(a.next(QStringLiteral("result")).value("net").toInteger(), 3 * 36 - 3);
    EXPECT_EQ(b.next(QStringLiteral("result")).value("net").toInteger(), -5);  // 17 is black
}

} // namespace
