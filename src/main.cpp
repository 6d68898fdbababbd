#include "app/Application.h"
#include "app/FirstFrame.h"
#include "app/Main.h"

int main(int argc, char** argv)
{
    if (app::answerWithoutWindow(argc, argv))
        return 0;
    app::Application application(argc, argv);
    TfrmMain window;
    app::FirstFrameProbe::watch(&window);
    window.showCentred();
    if (application.commandLine().resume)
        window.Act_ResumeExecute();
    return application.exec();
}
