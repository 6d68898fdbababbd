// The table's cost with five phones connected and nothing happening: the
// seats host (a table with the seats server) is started, five phones on
// loopback join and are accepted, and the host's CPU time over the idle
// seconds that follow is read from /proc. Prints the share of one core.
//
//   orvalle_seats_idle_bench [seconds]   (default 10)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QWebSocket>

#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

void pump(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// User and system ticks of a process.
long long cpuTicks(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = f.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    QProcess host;
    host.start(QStringLiteral(ORVALLE_SEATS_HOST), {QStringLiteral("--port"), QStringLiteral("0")});
    host.waitForReadyRead(10000);
    const QJsonObject listening = QJsonDocument::fromJson(host.readLine()).object();
    const int port = listening.value(QStringLiteral("port")).toInt();
    const QString room = listening.value(QStringLiteral("room")).toString();
    std::vector<std::unique_ptr<QWebSocket>> phones;
    int accepted = 0;
    for (int k = 0; k < 5; ++k) {
        auto p = std::make_unique<QWebSocket>(QStringLiteral("http://127.0.0.1:%1").arg(port));
        p->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/seats").arg(port)));
        QWebSocket* raw = p.get();
        QObject::connect(raw, &QWebSocket::textMessageReceived, [&accepted](const QString& text) {
            if (text.contains(QLatin1String(R"("type":"accepted")")))
                ++accepted;
        });
        QObject::connect(raw, &QWebSocket::connected, [raw, room, k] {
            raw->sendTextMessage(QStringLiteral(R"({"type":"hello","v":1,"room":"%1"})").arg(room));
            raw->sendTextMessage(QStringLiteral(R"({"type":"join","room":"%1","name":"P%2","seat":%2})").arg(room).arg(k));
        });
        phones.push_back(std::move(p));
    }
    pump(1000);
    for (int k = 0; k < 5; ++k)
        host.write(QByteArray("accept ") + QByteArray::number(k) + '\n');
    pump(1000);
    const long long before = cpuTicks(host.processId());
    QElapsedTimer wall;
    wall.start();
    pump(seconds * 1000);
    const long long after = cpuTicks(host.processId());
    const double used = static_cast<double>(after - before) / static_cast<double>(sysconf(_SC_CLK_TCK));
    std::printf("%d phones seated\n", accepted);
    std::printf("five phones idle for %.1f s: the table used %.3f s of CPU, %.2f%% of one core\n",
                static_cast<double>(wall.elapsed()) / 1000.0, used, 100.0 * used / (static_cast<double>(wall.elapsed()) / 1000.0));
    host.write("quit\n");
    host.waitForFinished(3000);
    return 0;
}
