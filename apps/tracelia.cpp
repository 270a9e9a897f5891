#include "gui/mainwindow/TraceliaApplication.h"
#include "gui/services/FrenchUi.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tracelia"));
    QCoreApplication::setOrganizationName(QStringLiteral("tracelia"));
    gui::setUpFrenchUi(app);

    gui::TraceliaApplication tracelia;
    tracelia.startUp();
    return app.exec();
}
