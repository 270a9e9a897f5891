// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gpx/Geodesy.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace gpx {

struct GpxPoint
{
    Position position;
    std::optional<double> elevation;
    QString name;
    std::optional<QDateTime> time; // in UTC; an ISO 8601 time without a zone is taken as UTC
};

// A route (rte) or a track (trk, its segments joined in order).
struct GpxSequence
{
    QString name;
    QList<GpxPoint> points;
};

// What a GPX 1.0 or 1.1 file holds of use here. Points without a usable
// latitude and longitude are left out.
struct GpxDocument
{
    QString name; // metadata/name (1.1) or gpx/name (1.0)
    QList<GpxSequence> routes;
    QList<GpxSequence> tracks;
    QList<GpxPoint> waypoints;
};

// Elevations outside this range are not of a walk on Earth: they count as
// missing, and are filled in from their neighbours like one.
constexpr double LowestElevation = -500.0;
constexpr double HighestElevation = 9000.0;

// Most attributes an element may carry; a file with more is refused as
// damaged. QXmlStreamReader compares every attribute of a tag with every
// other one, so that 100 000 on one point would hold the reader half a minute.
constexpr int MaxAttributes = 64;

struct ParseResult
{
    enum class Problem
    {
        None,
        Empty,
        NotXml,
        NotGpx,
        Damaged,
        Truncated,
        EntityDeclarations
    };
    GpxDocument document;
    Problem problem = Problem::None;
    qint64 line = 0; // where the XML went wrong
};

// Reads the bytes with QXmlStreamReader: nothing is fetched, and a file that
// declares entities or attribute lists is refused rather than expanded (GPX
// has no use for them), as is one with more than MaxAttributes on an element.
ParseResult parseGpx(const QByteArray &bytes);

} // namespace gpx
