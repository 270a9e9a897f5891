#include "Feuille1.h"
#include "FrenchUi.h"
#include "ProgramControl.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("changor"));
    common::setUpFrenchUi(app);

    common::QtProgramControl program;
    converter::Feuille1 feuille1(program);
    feuille1.charger();
    return app.exec();
}
