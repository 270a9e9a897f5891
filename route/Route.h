// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace route {

// A route holds at most this many points: the grid, the library files and a
// GPX import all keep to it.
constexpr int MaxPoints = 50;

// One point of a route: what the grid shows in a row, the library stores in a
// points file and a GPX import keeps of a track.
struct RoutePoint
{
    QString name;
    double altitude = 0.0; // metres
    double legKm = 0.0;    // length of the leg from the previous point; 0 for the first

    friend bool operator==(const RoutePoint &, const RoutePoint &) = default;
};

// The points of a route, in walking order.
struct Route
{
    QList<RoutePoint> points;

    qsizetype size() const { return points.size(); }
    bool isEmpty() const { return points.isEmpty(); }
    // The sum of the legs, in km.
    double lengthKm() const
    {
        double sum = 0.0;
        for (const RoutePoint &point : points)
            sum += point.legKm;
        return sum;
    }

    friend bool operator==(const Route &, const Route &) = default;
};

} // namespace route
