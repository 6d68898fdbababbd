/*
 * Rings the application's bell and keeps a running count of the rings.
 */
#include "ui/Beep.h"

#include <QApplication>

namespace ui {
namespace {

long rung = 0;

} // namespace

void beep()
{
    ++rung;
    QApplication::beep();
}

long beeps()
{
    return rung;
}

} // namespace ui
