/*
 * Creates the application's data folder when needed and makes it the current directory, where
 * relative file names then resolve.
 */
#include "ProgramFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace common {

QString programFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder;
}

bool enterProgramFolder()
{
    const QString folder = programFolder();
    return !folder.isEmpty() && QDir::setCurrent(folder);
}

} // namespace common
