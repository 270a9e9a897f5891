// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/ReportFile.h"

#include "library/Records.h"

namespace library {

bool appendReport(core::FileStore &files, const QString &fileName, const QStringList &lines)
{
    QList<Record> records;
    records.reserve(lines.size());
    for (const QString &line : lines)
        records.append({Field::textField(line)});
    // Only the end of the file matters here: whether its last line was left open.
    QByteArray before;
    if (files.exists(fileName)) {
        const std::optional<QByteArray> bytes = files.read(fileName);
        if (!bytes)
            return false;
        before = *bytes;
    }
    return files.append(fileName, lineEndBefore(before) + encodeRecords(records));
}

} // namespace library
