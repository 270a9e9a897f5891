// SPDX-License-Identifier: GPL-3.0-or-later
#include "gpx/ReadingCaption.h"

#include <QLocale>

namespace gpx {

QString readingCaption(const ImportedRoute &route)
{
    QString what;
    if (route.trackCount > 1)
        what = QString::number(route.trackCount) + QStringLiteral(" traces jointes");
    else if (route.trackCount == 1)
        what = QStringLiteral("1 trace");
    else if (route.waypointCount > 0) // a route of waypoints has two at least
        what = QString::number(route.waypointCount) + QStringLiteral(" points de passage");
    else
        what = QStringLiteral("1 route");
    // Rounded to the 100 m in whole numbers, so that 52 150 m is 52,2 km and not
    // the binary 52.149999...; the C locale, then a French comma, whatever the
    // process locale.
    const qint64 hundreds = (route.lengthMetres + 50) / 100;
    const QString km = QLocale::c().toString(double(hundreds) / 10.0, 'f', 1).replace(u'.', u',');
    return what + QStringLiteral(", ") + km + QStringLiteral(" km");
}

} // namespace gpx
