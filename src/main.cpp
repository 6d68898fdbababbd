/*
 * Answers the command line without a window when it can; otherwise shows the main window, applies
 * the start options and runs the event loop.
 */
#include "app/Application.h"
#include "app/FirstFrame.h"
#include "app/Main.h"

#include <QAction>

int main(int argc, char** argv)
{
    if (app::answerWithoutWindow(argc, argv))
        return 0;
    app::Application application(argc, argv);
    // Declared after the application because Qt needs that before any widget; reverse destruction
    // then ends the window first.
    TfrmMain window;
    application.iconAfterFirstFrame(&window);
    app::FirstFrameProbe::watch(&window);
    window.showCentred();
    if (application.commandLine().resume)
        window.Act_ResumeExecute();
    // Set before the action below can be triggered, and even when seats were not asked for.
    window.setSeatsPort(application.commandLine().seatsPort);
    if (application.commandLine().seats)
        window.findChild<QAction*>(QStringLiteral("Act_PhoneSeats"))->trigger();
    return application.exec();
}
