// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FileStore.h"

#include <QString>
#include <QStringList>

namespace library {

// Adds the lines of a text report to the end of its file, one quoted text
// field a record, creating the file when missing: a report made in the same
// minute and second of another hour extends the earlier one. False when the
// file cannot be read or written; it is then left as it was.
bool appendReport(core::FileStore &files, const QString &fileName, const QStringList &lines);

} // namespace library
