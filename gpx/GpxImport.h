// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FileStore.h"
#include "gpx/GpxParser.h"
#include "gpx/TrackClimb.h"
#include "gpx/WalkSpeeds.h"
#include "route/ClimbDescent.h"
#include "route/Itinerary.h"
#include "route/Route.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace gpx {

// Larger files are refused before they are read.
constexpr qint64 MaxFileBytes = 50LL * 1024 * 1024;

// A route read from a GPX file: at most route::MaxPoints points, altitudes
// in whole metres, each leg the whole metres from the previous kept point
// along every point between, in km.
struct ImportedRoute
{
    QString name; // of the route or first named track, else of the file's metadata
    route::Route route;
    qint64 lengthMetres = 0; // the sum of the legs, the whole track's length to the metre
    // Of the whole track, not only the points kept: its climb and descent, and
    // the walker's speeds when its points carry times.
    std::optional<TrackClimb> climb;
    std::optional<WalkSpeeds> speeds;
    // One a kept point, the first {0, 0}: the part of the track's climb and
    // descent on the way from the previous kept point, so that the legs add up
    // to `climb`. Empty without `climb`.
    QList<route::ClimbDescent> legClimbs;
    // The first point's place, for the sun at the start.
    std::optional<route::StartPosition> start;
    // Where each kept point lies, in route order.
    QList<route::StartPosition> positions;
    // Every point of the joined tracks the route was read from, wild fixes
    // left out; empty for a route or waypoints.
    QList<GpxPoint> track;
    int trackCount = 0;        // tracks joined; 0 for a route or waypoints
    int waypointCount = 0;     // waypoints read when they are the route; 0 otherwise
    int wildPointsDropped = 0; // fixes left out by withoutWildPoints
};

// Either a route or the French text saying why there is none.
struct ImportResult
{
    std::optional<ImportedRoute> route;
    QString error;
};

// The route of a GPX file's bytes: its first route (rte) with two usable
// points, else all its tracks (trk) and their segments joined in file order,
// each gap walked straight, else its waypoints. The wild fixes of a route or
// of each track are left out first (withoutWildPoints); then the route is
// reduced to at most route::MaxPoints points. `fileName` names the file in
// the error texts.
ImportResult importGpx(const QByteArray &bytes, const QString &fileName);

// The bytes of a GPX file, at most MaxFileBytes of a regular file; or, with
// no bytes, the French text saying why.
struct GpxBytes
{
    std::optional<QByteArray> bytes;
    QString error;
};
GpxBytes readGpxBytes(core::FileStore &files, const QString &path);

// The same from a file: readGpxBytes, then importGpx.
ImportResult readGpxFile(core::FileStore &files, const QString &path);

} // namespace gpx
