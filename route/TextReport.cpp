#include "route/TextReport.h"

namespace route {

QString reportFileName(const QDateTime &now)
{
    const QTime time = now.time();
    return QStringLiteral("it%1%2.txt").arg(time.minute()).arg(time.second());
}

QStringList reportLines(const QDateTime &now, const QString &selectedName, const QStringList &statistics)
{
    const QDate date = now.date();
    const QTime time = now.time();
    QStringList lines;
    lines << QStringLiteral("Le : %1 / %2 / %3 à %4 / %5 / %6")
                 .arg(date.day())
                 .arg(date.month())
                 .arg(date.year())
                 .arg(time.hour())
                 .arg(time.minute())
                 .arg(time.second());
    lines << selectedName;
    lines << statistics;
    return lines;
}

QString reportErrorMessage(const QString &fileName)
{
    return QStringLiteral("Erreur lors de l'écriture du fichier %1 : le rapport n'a pas été enregistré.")
        .arg(fileName);
}

} // namespace route
