// Test entry for everything that needs widgets: one QApplication for the
// whole run, set up exactly as the game sets itself up, and then pinned to
// Japanese whatever the desktop's language, since the tests read texts.
// A test that wants another language switches with ScopedLanguage
// (support/Language.h) before it builds a window. With
// --desktop-language=ja|en the run keeps the desktop's choice instead.
#include <QApplication>
#include <QByteArray>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "app/Application.h"
#include "app/Language.h"
#include "journal/Journal.h"
#include "support/Language.h"
#include "support/TableControls.h"

namespace {

// Offscreen, menus and message boxes print harmless notes about window
// hints the platform lacks; every other message still reaches the log.
void quietHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
{
    if (msg.contains(QLatin1String("propagateSizeHints"))
        || msg.contains(QLatin1String("does not support")))
        return;
    const QByteArray text = qFormatLogMessage(type, ctx, msg).toLocal8Bit();
    fprintf(stderr, "%s\n", text.constData());
}

std::optional<app::Language> desktopExpectation;

// Takes --desktop-language=ja|en out of the arguments, before the
// application reads them.
void takeDesktopLanguage(int& argc, char** argv)
{
    constexpr char kOption[] = "--desktop-language=";
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], kOption, sizeof kOption - 1) == 0) {
            desktopExpectation = app::languageFromName(QString::fromLocal8Bit(argv[i] + sizeof kOption - 1));
            if (!desktopExpectation) {
                std::fprintf(stderr, "unknown language in %s\n", argv[i]);
                std::exit(2);
            }
            continue;
        }
        argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
}

} // namespace

std::optional<app::Language> desktopLanguageExpected()
{
    return desktopExpectation;
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests must not need a display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    qInstallMessageHandler(quietHandler);
    // A control the tests look for and do not find fails that test.
    setMissingControlReport([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    takeDesktopLanguage(argc, argv);
    app::Application application(argc, argv);
    // No test reaches the player's own journal or kept choices: a table
    // made outside a fixture that gives it a journal of its own keeps it in
    // a folder of this run, and each run keeps its own choices, gone when it
    // ends.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir journals;
    journal::setLocation(journals.filePath(QStringLiteral("journal.sqlite")));
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    if (!desktopExpectation)
        app::setLanguage(app::Language::Japanese);
    return RUN_ALL_TESTS();
}
