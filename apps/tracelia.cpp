#include "gui/mainwindow/TraceliaApplication.h"
#include "gui/services/FrenchUi.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tracelia"));
    QCoreApplication::setOrganizationName(QStringLiteral("tracelia"));
    gui::setUpFrenchUi(app);

    // "tracelia FICHIER.gpx": the path is taken whole before the program moves
    // into its own folder.
    const QStringList arguments = QCoreApplication::arguments();
    const QString gpxFile = arguments.size() > 1 ? QFileInfo(arguments[1]).absoluteFilePath() : QString();

    gui::TraceliaApplication tracelia;
    if (!tracelia.startUp(gpxFile))
        return 1;
    return app.exec();
}
