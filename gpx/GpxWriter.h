// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gpx/GpxParser.h"
#include "route/Itinerary.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace gpx {

// The planned walk as a GPX file shows it.
struct PlannedWalk
{
    QString name;                          // of the route; empty: « Itinéraire »
    route::Itinerary itinerary;            // names, altitudes and times of day of the points
    QList<route::StartPosition> positions; // where each itinerary point lies, in the same order
    QList<GpxPoint> track;                 // the recorded track the route was read from; may be empty
};

// Either the file's bytes or the French text saying why there are none.
struct GpxWriting
{
    std::optional<QByteArray> bytes;
    QString error;
};

// A GPX 1.1 file in UTF-8: one route (rte) of the itinerary's points with
// their altitudes, names and planned times, then the recorded track (trk), if
// any. The times of day fall on the day of `now` in its time zone and are
// written in UTC. Refused when a point has no position: GPX has no point without one.
GpxWriting writeGpx(const PlannedWalk &walk, const QDateTime &now);

// The name a route of that name is offered under: no folder separators or
// characters some file systems refuse, « .gpx » at the end.
QString gpxFileName(const QString &routeName);

} // namespace gpx
