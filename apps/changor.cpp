#include "core/ProgramControl.h"
#include "gui/converter/ConverterWindow.h"
#include "gui/services/FrenchUi.h"
#include "gui/services/QtProgramControl.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("changor"));
    gui::setUpFrenchUi(app);

    gui::QtProgramControl program;
    gui::ConverterWindow window(program);
    window.load();
    return app.exec();
}
