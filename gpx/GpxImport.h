#pragma once

#include "core/FileStore.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace gpx {

// Larger files are refused before they are read.
constexpr qint64 MaxFileBytes = 50LL * 1024 * 1024;
// The route tables hold this many points.
constexpr int MaxRoutePoints = 50;

struct RoutePoint
{
    QString name;
    int altitude = 0;     // whole metres
    qint64 legMetres = 0; // from the previous kept point, along every point between; 0 for the first
};

struct ImportedRoute
{
    QString name; // of the route or track, else of the file's metadata
    QList<RoutePoint> points;
    qint64 lengthMetres = 0; // the sum of the legs, the whole track's length to the metre
};

// Either a route or the French text saying why there is none.
struct ImportResult
{
    std::optional<ImportedRoute> route;
    QString error;
};

// The route of a GPX file's bytes: its first route (rte) with two usable
// points, else its first such track (trk, segments joined), else its
// waypoints; reduced to at most MaxRoutePoints points. `fileName` names the
// file in the error texts.
ImportResult importGpx(const QByteArray &bytes, const QString &fileName);

// The same from a file, refusing one larger than MaxFileBytes unread.
ImportResult readGpxFile(core::FileStore &files, const QString &path);

} // namespace gpx
