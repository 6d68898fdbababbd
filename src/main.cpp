#include "app/Application.h"
#include "app/Main.h"

int main(int argc, char** argv)
{
    if (app::answerWithoutWindow(argc, argv))
        return 0;
    app::Application application(argc, argv);
    TfrmMain frmMain;
    frmMain.showCentred();
    if (application.commandLine().resume)
        frmMain.Act_ResumeExecute();
    return application.exec();
}
