// A table with the seats server and no window, for the protocol tests and
// the phone page's browser tests. It listens on 127.0.0.1 (and the other
// addresses) at the port given, 0 for any, and keeps its game in a journal
// so a killed host can be started again with --resume.
//
//   orvalle_seats_host [--port N] [--journal FILE] [--resume]
//
// Commands on stdin, one a line:
//   accept SEAT | refuse SEAT | free SEAT   the host's buttons
//   start                                   スタート (the wheel turns)
//   spin [POCKET]                           start (unless turning) and play the
//                                           spin to its settlement, on POCKET
//   wheel european|american                 the wheel kind
//   members N                               the member count
//   mouse N                                 the member the table's mouse plays
//                                           (-1, the host's start: none)
//   rules CHIP MIN_IN MIN_OUT MAX ZERO      post house rules (ZERO: lose,
//                                           partage or prison)
//   seats                                   print the seats
//   views                                   print the table's view and each seat's
//   quit
// Events on stdout, one JSON object a line:
//   {"event":"listening","port":P,"room":R,"join":URL}
//   {"event":"waiting","seat":S,"name":N}
//   {"event":"seats","seats":[{"seat","name","phone","bankroll"}...]}
//   {"event":"views","table":{...},"seats":[{...}...]}
//   {"event":"started"} {"event":"settled","pocket":P,"seats":[{"seat","before","after","net"}...]}
//   {"event":"ok","command":C} {"event":"error","command":C,"reason":R}

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QStringList>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "game/Table.h"
#include "journal/Journal.h"
#include "rules/Draw.h"
#include "seats/Server.h"
#include "seats/Views.h"
#include "ForcePocket.h"

namespace {

// Compact JSON escapes a newline inside a string, so an event fills exactly one line whatever a
// seat's name holds. The flush matters because stdout into a pipe is block buffered: without it a
// test waiting for an answer would not see the event until the buffer filled or the host ended.
void emitEvent(const QJsonObject& o)
{
    const QByteArray line = QJsonDocument(o).toJson(QJsonDocument::Compact);
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Joins two sources by seat index: the server knows the name and the phone's state, the table the
// money. Seats from 0 to kSeats - 1 are listed in order, taken or not, so a reader can rely on the
// array's length.
QJsonObject seatsEvent(const game::Table& table, const seats::Server& server)
{
    QJsonArray list;
    for (int k = 0; k < seats::kSeats; ++k)
        list.append(QJsonObject{{QStringLiteral("seat"), k},
                                {QStringLiteral("name"), server.seatName(k)},
                                {QStringLiteral("phone"), seats::statusWord(server.status(k))},
                                {QStringLiteral("bankroll"), table.bankroll(k)}});
    return QJsonObject{{QStringLiteral("event"), QStringLiteral("seats")}, {QStringLiteral("seats"), list}};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    quint16 port = 0;
    QString journalPath;
    bool resume = false;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        // The value is consumed with ++i, so it is not read again as an option. An option left
        // without its value at the end is passed over like an unknown word, and a port that is not
        // a number reads as 0, which asks for any.
        if (args[i] == QLatin1String("--port") && i + 1 < args.size())
            port = static_cast<quint16>(args[++i].toUInt());
        else if (args[i] == QLatin1String("--journal") && i + 1 < args.size())
            journalPath = args[++i];
        else if (args[i] == QLatin1String("--resume"))
            resume = true;
    }

    game::Table table;
    // A clock that stands still makes a draw seeded from the time the same in every run.
    table.setClock([] { return std::uint64_t{1}; });
    std::unique_ptr<journal::Journal> journal;
    // Declared after the table it refers to, so it is destroyed first. Without --journal the
    // pointer stays null, which is why the resume below tests it.
    if (!journalPath.isEmpty())
        journal = std::make_unique<journal::Journal>(table, journalPath);
    bool resumed = false;
    // Asking to resume is not enough: with no journal, or nothing in it to take up, the host goes
    // on with a new game. The listening event carries the outcome, so a test can tell which it
    // got.
    if (resume && journal && journal->canResume())
        resumed = journal->resume();
    // Comes after the resume, so it judges the flow the resumed game really has and switches only
    // when that is off.
    if (!table.casinoFlow())
        table.setCasinoFlow(true);
    // A table of phones: its mouse plays no seat unless told to.
    if (!resumed)
        table.changeMember(-1);

    seats::Server server(table);
    // Both connections are made before the server starts, so no phone can begin to wait unheard.
    QObject::connect(&server, &seats::Server::phoneWaiting, [](int seat, const QString& name) {
        emitEvent({{QStringLiteral("event"), QStringLiteral("waiting")},
                   {QStringLiteral("seat"), seat},
                   {QStringLiteral("name"), name}});
    });
    // The lambda is called directly by the emitting call. When a tick inside the spin command
    // settles the round, the settled line is therefore printed before that command's ok.
    QObject::connect(&table, &game::Table::roundSettled, [](const game::RoundResult& r) {
        QJsonArray list;
        for (const game::Seat& s : r.seats)
            list.append(QJsonObject{{QStringLiteral("seat"), s.member},
                                    {QStringLiteral("before"), s.before},
                                    {QStringLiteral("after"), s.after},
                                    {QStringLiteral("net"), s.gain()}});
        emitEvent({{QStringLiteral("event"), QStringLiteral("settled")},
                   {QStringLiteral("pocket"), r.pocket},
                   {QStringLiteral("seats"), list}});
    });
    const quint16 got = server.start(port);
    // The event loop is not running yet, so the failure leaves by the return value. This error has
    // no command field, as no command caused it.
    if (got == 0) {
        emitEvent({{QStringLiteral("event"), QStringLiteral("error")}, {QStringLiteral("reason"), QStringLiteral("listen")}});
        return 1;
    }
    // Reports the port really taken, the only way to learn it when 0 was asked for.
    emitEvent({{QStringLiteral("event"), QStringLiteral("listening")},
               {QStringLiteral("port"), got},
               {QStringLiteral("room"), server.room()},
               {QStringLiteral("join"), server.joinAddress()},
               {QStringLiteral("resumed"), resumed}});

    // Keeps the bytes of an unfinished line between reads. They stay undecoded, so a UTF-8
    // character split across two reads is whole again before it becomes text.
    std::string pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    // Runs one command to its end before the next is looked at. A blank line gets no answer; seats
    // and views answer with their own event instead of ok, and quit prints nothing.
    auto runLine = [&](const QString& line) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty())
            return;
        const QString& what = words[0];
        // A missing number becomes -1, so a bare "mouse" means the same as "mouse -1".
        const int n = words.size() > 1 ? words[1].toInt() : -1;
        auto ok = [&] { emitEvent({{QStringLiteral("event"), QStringLiteral("ok")}, {QStringLiteral("command"), line}}); };
        auto error = [&](const QString& reason) {
            emitEvent({{QStringLiteral("event"), QStringLiteral("error")},
                       {QStringLiteral("command"), line},
                       {QStringLiteral("reason"), reason}});
        };
        if (what == QLatin1String("quit")) {
            // This only asks the event loop to end: lines that arrived in the same read after quit
            // are still run.
            app.quit();
        } else if (what == QLatin1String("accept")) {
            server.accept(n) ? ok() : error(QStringLiteral("nobody waits"));
        } else if (what == QLatin1String("refuse")) {
            // The ok here and for free says only that the call was made, not that somebody was in
            // the seat.
            server.refuse(n);
            ok();
        } else if (what == QLatin1String("free")) {
            server.free(n);
            ok();
        } else if (what == QLatin1String("start")) {
            const game::Result r = table.start();
            r.done() ? ok() : error(QStringLiteral("refused"));
        } else if (what == QLatin1String("spin")) {
            // A pocket can be forced only before the start, so the word is ignored while the wheel
            // turns: "start" followed by "spin 17" plays out the spin already under way. A pocket
            // that cannot be forced leaves the round unstarted.
            if (words.size() > 1 && table.round() == game::Round::Betting && !seatstest::forcePocket(table, words[1])) {
                error(QStringLiteral("pocket"));
                return;
            }
            // The left test guards the call: a round already started is not started again, and
            // goes straight to the ticks.
            if (table.round() == game::Round::Betting && !table.start().done()) {
                error(QStringLiteral("refused"));
                return;
            }
            // Ticks run back to back rather than by a timer, so a spin takes no real time. The
            // bound keeps a wheel that never stops from hanging the host.
            for (int i = 0; i < 100'000 && table.spinning(); ++i)
                table.tick();
            ok();
        } else if (what == QLatin1String("wheel") && words.size() > 1) {
            // Any word but "european" selects the American wheel. Without a word the branch is not
            // entered, and the answer is "unknown command".
            const bool european = words[1] == QLatin1String("european");
            table.switchWheel(european ? rules::Wheel::European : rules::Wheel::American).done()
                ? ok() : error(QStringLiteral("refused"));
        } else if (what == QLatin1String("members")) {
            // The count goes on as text for the table to judge; value(1) yields an empty string
            // where words[1] would be out of range.
            table.applyMemberCount(words.value(1)).done() ? ok() : error(QStringLiteral("refused"));
        } else if (what == QLatin1String("mouse")) {
            table.changeMember(n).done() ? ok() : error(QStringLiteral("refused"));
        } else if (what == QLatin1String("rules") && words.size() == 6) {
            // Six words are the command and its five values. "rules 100 200 300 5000 partage"
            // gives chip 100, minimums 200 and 300, maximum 5000 and LaPartage; a last word other
            // than prison or partage means Lose.
            const QString zero = words[5];
            const rules::ZeroRule rule = zero == QLatin1String("prison")    ? rules::ZeroRule::EnPrison
                                         : zero == QLatin1String("partage") ? rules::ZeroRule::LaPartage
                                                                            : rules::ZeroRule::Lose;
            table.setHouseRules({words[1].toInt(), words[2].toLongLong(), words[3].toLongLong(), words[4].toLongLong(), rule})
                ? ok() : error(QStringLiteral("refused"));
        } else if (what == QLatin1String("seats")) {
            emitEvent(seatsEvent(table, server));
        } else if (what == QLatin1String("views")) {
            // No command runs between these views, so the table's and the seats' show the same
            // moment. A view's place in the array is its seat number.
            QJsonArray seatViews;
            for (int k = 0; k < seats::kSeats; ++k)
                seatViews.append(seats::seatView(table.state(), k));
            emitEvent({{QStringLiteral("event"), QStringLiteral("views")},
                       {QStringLiteral("table"), seats::tableView(table.state())},
                       {QStringLiteral("seats"), seatViews}});
        } else {
            error(QStringLiteral("unknown command"));
        }
    };
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // Zero is the end of input, below zero a failed read. An ended pipe stays readable, so the
        // notifier is switched off or it would keep firing; quitting lets the host end with the
        // test that drove it.
        if (n <= 0) {
            input.setEnabled(false);
            app.quit();
            return;
        }
        pending.append(buffer, static_cast<std::size_t>(n));
        // One read may bring several lines or part of one: "seats\nvie" runs seats and leaves
        // "vie" for the next read. The line is removed before it runs.
        for (std::size_t at; (at = pending.find('\n')) != std::string::npos;) {
            const QString line = QString::fromUtf8(pending.data(), static_cast<qsizetype>(at)).trimmed();
            pending.erase(0, at + 1);
            runLine(line);
        }
    });
    return app.exec();
}
