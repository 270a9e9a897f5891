#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace route {

// The text report of the route on screen: its file name, its lines and the
// message when it cannot be written.

// "it" + minute + second + ".txt", without leading zeros: it305.txt at 14:30:05.
QString reportFileName(const QDateTime &now);

// "Le : d / m / yyyy à h / m / s", then the selected name line (empty when none),
// then every statistics line.
QStringList reportLines(const QDateTime &now, const QString &selectedName, const QStringList &statistics);

// The message shown when the report file cannot be written.
QString reportErrorMessage(const QString &fileName);

} // namespace route
