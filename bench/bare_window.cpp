// The bare window the whole-process start-up bench compares the game with:
// a QMainWindow of the table's outer size in a program that links Qt
// Widgets alone, carrying the same first-frame probe.

#include <QApplication>
#include <QMainWindow>

#include "app/FirstFrame.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(735, 595);
    app::FirstFrameProbe::watch(&window);
    window.show();
    return application.exec();
}
