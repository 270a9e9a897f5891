#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace route {

// The text report of the route on screen: its file name, its lines and the
// writing of them, one quoted field a line, added to the end of the file.

// "it" + minute + second + ".txt", without leading zeros: it305.txt at 14:30:05.
QString reportFileName(const QDateTime &now);

// "Le : d / m / yyyy à h / m / s", then the selected name line (empty when none),
// then every statistics line.
QStringList reportLines(const QDateTime &now, const QString &selectedName, const QStringList &statistics);

// Appends the lines, creating the file when missing. False when it cannot be written.
bool appendReport(const QString &fileName, const QStringList &lines);

// The message shown when the report file cannot be written.
QString reportErrorMessage(const QString &fileName);

} // namespace route
