// SPDX-License-Identifier: GPL-3.0-or-later
#include "route/RouteReversal.h"

namespace route {

namespace {

// Point j of the way back is point n-1-j, with the leg of point n-j: the leg
// from it to the point it came before.
template <typename Point, typename Leg, typename Transform>
QList<Point> walkedBack(const QList<Point> &points, Leg Point::*leg, const Leg &none, Transform transform)
{
    const qsizetype count = points.size();
    QList<Point> back;
    back.reserve(count);
    for (qsizetype j = 0; j < count; ++j) {
        Point point = points[count - 1 - j];
        point.*leg = j == 0 ? none : transform(points[count - j].*leg);
        back.append(point);
    }
    return back;
}

} // namespace

Route reversed(const Route &route)
{
    return {walkedBack(route.points, &RoutePoint::legKm, 0.0, [](double km) { return km; })};
}

QList<GridRow> reversed(const QList<GridRow> &rows)
{
    return walkedBack(rows, &GridRow::distance, QStringLiteral("0"),
                      [](const QString &text) { return text; });
}

ClimbDescent swapped(const ClimbDescent &metres)
{
    return {metres.descent, metres.climb};
}

QList<ClimbDescent> reversedLegClimbs(const QList<ClimbDescent> &legs)
{
    const qsizetype count = legs.size();
    QList<ClimbDescent> back;
    back.reserve(count);
    for (qsizetype j = 0; j < count; ++j)
        back.append(j == 0 ? ClimbDescent{} : swapped(legs[count - j]));
    return back;
}

} // namespace route
