/*
 * Acts through Qt; exit(0) only stops the event loop, so endProgram() still returns to its caller.
 */
#include "ProgramControl.h"

#include <QApplication>

namespace common {

void QtProgramControl::endProgram()
{
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

void QtProgramControl::beep()
{
    QApplication::beep();
}

} // namespace common
