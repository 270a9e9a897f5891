// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/CommandLine.h"
#include "core/ProgramControl.h"
#include "gui/converter/ConverterWindow.h"
#include "gui/services/FrenchUi.h"
#include "gui/services/QtProgramControl.h"

#include <QApplication>

namespace {

// Runs the currency converter's window: the command line is settled first, then the application,
// the French interface and the window are set up, and the event loop's result becomes the exit
// status. As no operand is accepted, "changor x" ends with status 2.
const apps::ProgramUsage usage{
    "changor", "[OPTION]",
    "Convertit les euros en francs et les francs en euros, au taux fixe de 6,55957 francs\n"
    "pour un euro, à chaque touche tapée dans sa fenêtre.\n",
    0};

} // namespace

int main(int argc, char *argv[])
{
    const apps::CommandLine command = apps::readCommandLine(argc, argv, usage);
    if (!command.run)
        return command.exitStatus;

    // Qt is given no argument: its own options are not this program's.
    int qtArgc = 1;
    // QApplication keeps a reference to qtArgc, which must therefore outlive it.
    QApplication app(qtArgc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("changor"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(apps::programVersion()));
    gui::setUpFrenchUi(app);

    gui::QtProgramControl program;
    gui::ConverterWindow window(program);
    window.load();
    return app.exec();
}
