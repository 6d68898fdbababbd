// Test entry for everything that needs widgets: one QApplication for the
// whole run, set up exactly as the game sets itself up.
#include <QApplication>
#include <QByteArray>
#include <gtest/gtest.h>

#include "app/Application.h"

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

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests must not need a display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    qInstallMessageHandler(quietHandler);
    app::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
