// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/services/QtProgramControl.h"

#include <QApplication>

namespace gui {

void QtProgramControl::endProgram()
{
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

void QtProgramControl::beep()
{
    QApplication::beep();
}

} // namespace gui
