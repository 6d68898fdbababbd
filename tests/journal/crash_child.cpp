// The crash test's child: plays the scripted game on a table with the
// journal attached, printing the number of each step it has finished, until
// it is killed or the script ends.
//
//   orvalle_journal_child JOURNAL SEED ROUNDS [resume]
//
// With "resume" it first brings back the game the journal holds and plays
// the script on from the step after the last one kept.
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

#include "game/Table.h"
#include "journal/Journal.h"
#include "journal/Script.h"

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    QCoreApplication app(argc, argv);
    const QString path = QString::fromLocal8Bit(argv[1]);
    const auto seed = std::strtoull(argv[2], nullptr, 10);
    const int rounds = std::atoi(argv[3]);
    const bool resume = argc > 4 && QByteArray(argv[4]) == "resume";

    game::Table table;
    script::prepare(table);
    journal::Journal journal(table, path);
    QObject::connect(&journal, &journal::Journal::troubled, [](const QString& message) {
        std::fprintf(stderr, "journal: %s\n", message.toUtf8().constData());
        std::exit(3);
    });
    std::size_t next = 0;
    if (resume && journal.canResume()) {
        if (!journal.resume())
            return 4;
        next = static_cast<std::size_t>(journal.stepsKept());
    }
    const std::vector<script::Action> actions = script::make(seed, rounds, true, true);
    std::printf("from %zu\n", next);
    std::fflush(stdout);
    for (std::size_t i = next; i < actions.size(); ++i) {
        script::play(table, actions[i]);
        std::printf("%zu\n", i + 1);
        std::fflush(stdout);
    }
    std::printf("done\n");
    return 0;
}
