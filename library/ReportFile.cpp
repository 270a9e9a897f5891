#include "library/ReportFile.h"

#include "library/Records.h"

namespace library {

bool appendReport(core::FileStore &files, const QString &fileName, const QStringList &lines)
{
    QList<Record> records;
    records.reserve(lines.size());
    for (const QString &line : lines)
        records.append({Field::textField(line)});
    return files.append(fileName, encodeRecords(records));
}

} // namespace library
