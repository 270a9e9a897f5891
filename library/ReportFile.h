#pragma once

#include "core/FileStore.h"

#include <QString>
#include <QStringList>

namespace library {

// Adds the lines to the end of the file, one quoted text field a record,
// creating the file when missing. False when it cannot be written.
bool appendReport(core::FileStore &files, const QString &fileName, const QStringList &lines);

} // namespace library
