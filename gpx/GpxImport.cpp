// SPDX-License-Identifier: GPL-3.0-or-later
#include "gpx/GpxImport.h"

#include "gpx/GpxParser.h"
#include "gpx/PointSelection.h"
#include "gpx/TrackProfile.h"
#include "gpx/WildPoints.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace gpx {

namespace {

// Turns the bytes of a GPX file into a route of few points, or into a French sentence telling why
// there is none. readGpxFile loads the file through readGpxBytes and passes it to importGpx, which
// parses it, takes the first sequence fit to draw and has reduce build the route. There, profileOf
// works out distances and elevations for the whole sequence before points are chosen, and the
// steps refer to a point by its index in that sequence. Nothing is kept between calls.
QString problemText(ParseResult::Problem problem, qint64 line, const QString &fileName)
{
    using Problem = ParseResult::Problem;
    const QString file = QStringLiteral("Le fichier ") + fileName;
    switch (problem) {
    case Problem::Empty:
        return file + QStringLiteral(" est vide : impossible de tracer le profil.");
    case Problem::NotXml:
        // arg() applies to the literal before the file name is joined on, so a "%1" in the name is
        // left as it is.
        return file + QStringLiteral(" n'est pas un fichier GPX : son contenu n'est pas du XML (ligne %1).")
                          .arg(line);
    case Problem::NotGpx:
        return file + QStringLiteral(" n'est pas un fichier GPX : impossible de tracer le profil.");
    case Problem::Damaged:
        return file +
               QStringLiteral(" est endommagé (erreur à la ligne %1) : impossible de tracer le profil.")
                   .arg(line);
    case Problem::Truncated:
        return file +
               QStringLiteral(" est incomplet, il s'arrête à la ligne %1 : impossible de tracer le profil.")
                   .arg(line);
    case Problem::EntityDeclarations:
        return file + QStringLiteral(
                          " déclare des entités XML, ce que ne fait pas un fichier GPX : il n'est pas lu.");
    case Problem::None:
        break;
    }
    // Reached for Problem::None, which importGpx handles before calling.
    return QString();
}

QString noElevationsText(const QString &fileName)
{
    return QStringLiteral("Le fichier ") + fileName +
           QStringLiteral(" ne contient pas d'altitudes : impossible de tracer le profil.");
}

QString tooFewPointsText(const QString &fileName)
{
    return QStringLiteral("Le fichier ") + fileName +
           QStringLiteral(" contient moins de deux points utilisables : impossible de tracer le profil.");
}

// Keeps order and size, so an index into the result is also an index into the points.
QList<Position> positions(const QList<GpxPoint> &points)
{
    QList<Position> list;
    list.reserve(points.size());
    for (const GpxPoint &p : points)
        list.append(p.position);
    return list;
}

// The highest and the lowest point of the smoothed profile.
struct Extremes
{
    // Both extremes are indexes into the lists above, found on the smoothed elevations.
    int highest = 0;
    int lowest = 0;
};

Extremes extremesOf(const QList<double> &smooth)
{
    return {int(std::max_element(smooth.begin(), smooth.end()) - smooth.begin()),
            int(std::min_element(smooth.begin(), smooth.end()) - smooth.begin())};
}

// A kept point's own name, else the nearest waypoint's (matches are nearest
// first), else the route's at either end.
QString pointName(const QList<GpxPoint> &points, int i, const QList<WaypointMatch> &matches,
                  const QList<GpxPoint> &named, const QString &routeName)
{
    if (!points[i].name.isEmpty())
        return points[i].name;
    // Several waypoints may match the same point. The first match found is the nearest, so the
    // search stops there.
    for (const WaypointMatch &match : matches) {
        if (match.point == i)
            return named[match.waypoint].name;
    }
    if (i == 0 || i == points.size() - 1)
        return routeName;
    return QString();
}

// One profile of the source's points serves the choice of points, the climb
// and the speeds alike.
ImportedRoute reduce(const GpxSequence &source, const TrackProfile &profile,
                     const QList<GpxPoint> &namingWaypoints, const QString &fallbackName,
                     PointSource pointSource)
{
    const QList<GpxPoint> &points = source.points;
    const Extremes extremes = extremesOf(profile.elevations);

    QList<GpxPoint> named;
    for (const GpxPoint &w : namingWaypoints) {
        if (!w.name.isEmpty())
            named.append(w);
    }
    const QList<WaypointMatch> matches = nearbyWaypoints(profile.places, positions(named));
    // The waypoints' points, nearest first, then the points named in the track itself.
    QList<int> wanted;
    for (const WaypointMatch &match : matches)
        wanted.append(match.point);
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (!points[i].name.isEmpty())
            wanted.append(int(i));
    }
    const QList<int> kept =
        choosePoints(profile.distances, profile.elevations, wanted, pointSource, route::MaxPoints);

    ImportedRoute imported;
    imported.name = source.name.isEmpty() ? fallbackName : source.name;
    qint64 previousMetres = 0;
    for (int k = 0; k < kept.size(); ++k) {
        const int i = kept[k];
        route::RoutePoint point;
        point.name = pointName(points, i, matches, named, imported.name);
        double altitude = profile.elevations[i];
        if (i == extremes.highest || i == extremes.lowest)
            altitude = std::clamp(altitude, profile.filled[i] - MaxExtremeShift,
                                  profile.filled[i] + MaxExtremeShift);
        point.altitude = double(std::lround(altitude));
        // Legs from the rounded running total, so that they add up to the whole length.
        const qint64 metres = std::llround(profile.distances[i]);
        point.legKm = k == 0 ? 0.0 : double(metres - previousMetres) / 1000.0;
        previousMetres = metres;
        imported.route.points.append(point);
        imported.positions.append(
            route::StartPosition{points[i].position.latitude, points[i].position.longitude});
    }
    imported.lengthMetres = previousMetres;
    imported.start =
        route::StartPosition{points[kept.first()].position.latitude, points[kept.first()].position.longitude};
    // The profile's elevations are trackClimb's; the legs and the total are
    // counted over the same ones, so that they add up.
    imported.climb = profileClimb(profile);
    imported.legClimbs = legClimbs(profile.elevations, kept);
    imported.speeds = walkSpeeds(points, profile);
    return imported;
}

} // namespace

ImportResult importGpx(const QByteArray &bytes, const QString &fileName)
{
    ImportResult result;
    const ParseResult parsed = parseGpx(bytes);
    if (parsed.problem != ParseResult::Problem::None) {
        result.error = problemText(parsed.problem, parsed.line, fileName);
        return result;
    }
    const GpxDocument &doc = parsed.document;

    // Each route, then every track joined, then the waypoints as one
    // sequence: the first with two points and some elevation is the one drawn.
    struct Candidate
    {
        GpxSequence sequence;
        int dropped = 0;
        int tracks = 0;
        bool ofWaypoints = false;
    };
    QList<Candidate> candidates;
    for (const GpxSequence &rte : doc.routes) {
        const WildPoints kept = withoutWildPoints(rte.points);
        candidates.append(Candidate{GpxSequence{rte.name, kept.kept}, kept.dropped});
    }
    Candidate joined;
    for (const GpxSequence &trk : doc.tracks) {
        if (trk.points.isEmpty())
            continue;
        // Each track on its own: the gap to the next is no wild fix.
        const WildPoints kept = withoutWildPoints(trk.points);
        if (joined.sequence.name.isEmpty())
            joined.sequence.name = trk.name;
        // The first track's points are shared, not copied one by one.
        if (joined.sequence.points.isEmpty())
            joined.sequence.points = kept.kept;
        else
            joined.sequence.points += kept.kept;
        joined.dropped += kept.dropped;
        ++joined.tracks;
    }
    candidates.append(joined);
    candidates.append(Candidate{GpxSequence{QString(), doc.waypoints}, 0, 0, true});
    bool twoPoints = false;
    for (const Candidate &candidate : candidates) {
        const QList<GpxPoint> &points = candidate.sequence.points;
        if (points.size() < 2)
            continue;
        twoPoints = true;
        const std::optional<TrackProfile> profile = trackProfile(points);
        if (!profile)
            continue;
        // The waypoints name the points of a route or track, not their own.
        result.route =
            reduce(candidate.sequence, *profile, candidate.ofWaypoints ? QList<GpxPoint>() : doc.waypoints,
                   doc.name, candidate.tracks > 0 ? PointSource::Recorded : PointSource::Planned);
        result.route->trackCount = candidate.tracks;
        result.route->waypointCount = candidate.ofWaypoints ? int(points.size()) : 0;
        result.route->wildPointsDropped = candidate.dropped;
        if (candidate.tracks > 0)
            result.route->track = points;
        return result;
    }
    result.error = twoPoints ? noElevationsText(fileName) : tooFewPointsText(fileName);
    return result;
}

// On failure only the error is set and bytes stays empty, which is what readGpxFile tests.
GpxBytes readGpxBytes(core::FileStore &files, const QString &path)
{
    const QString shown = core::shownFileName(path);
    GpxBytes result;
    core::FileRead read = files.readBounded(path, MaxFileBytes);
    switch (read.problem) {
    case core::FileRead::Problem::None:
        result.bytes = std::move(read.bytes);
        break;
    case core::FileRead::Problem::TooBig:
        result.error =
            QStringLiteral(
                "Le fichier %1 est trop gros (plus de %2 Mo) pour une trace GPX : il n'est pas lu.")
                .arg(shown)
                .arg(MaxFileBytes / (1024 * 1024));
        break;
    case core::FileRead::Problem::Missing:
        result.error = QStringLiteral("Le fichier ") + shown +
                       QStringLiteral(" est introuvable ou illisible : impossible de tracer le profil.");
        break;
    case core::FileRead::Problem::NotRegularFile:
    case core::FileRead::Problem::Unreadable:
        // The shared text comes first as a sentence of its own, hence the space and capital that
        // open the second.
        result.error = core::readProblemText(path, read, MaxFileBytes) +
                       QStringLiteral(" Impossible de tracer le profil.");
        break;
    }
    return result;
}

ImportResult readGpxFile(core::FileStore &files, const QString &path)
{
    const GpxBytes read = readGpxBytes(files, path);
    if (!read.bytes) {
        ImportResult result;
        result.error = read.error;
        return result;
    }
    // Messages from the import show the last part of the path alone: "tours/lac.gpx" appears as
    // "lac.gpx".
    return importGpx(*read.bytes, QFileInfo(path).fileName());
}

} // namespace gpx
