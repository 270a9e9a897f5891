#include "FrenchUi.h"
#include "TraceliaApplication.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tracelia"));
    QCoreApplication::setOrganizationName(QStringLiteral("tracelia"));
    common::setUpFrenchUi(app);

    profile::TraceliaApplication tracelia;
    tracelia.demarrer();
    return app.exec();
}
