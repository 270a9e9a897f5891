// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ProgramFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace core {

// Resolves the per-user data folder and creates it when missing; entering it moves the whole
// process there and fails on an empty path.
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

} // namespace core
