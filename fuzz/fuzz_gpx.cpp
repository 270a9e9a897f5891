// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a GPX file. A result has between 2 and 50
// points whose legs add up to its length; anything else is a French text.
#include "gpx/GpxImport.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const gpx::ImportResult result = gpx::importGpx(bytes, QStringLiteral("fuzz.gpx"));
    if (!result.route) {
        if (!result.error.startsWith(QStringLiteral("Le fichier fuzz.gpx ")))
            std::abort();
        return 0;
    }
    const QList<route::RoutePoint> &points = result.route->route.points;
    if (points.size() < 2 || points.size() > route::MaxPoints || points.first().legKm != 0.0)
        std::abort();
    qint64 sum = 0;
    for (const route::RoutePoint &point : points) {
        // Whole metres, as km.
        const qint64 metres = std::llround(point.legKm * 1000.0);
        if (metres < 0 || point.legKm != double(metres) / 1000.0 ||
            point.altitude != std::round(point.altitude))
            std::abort();
        sum += metres;
    }
    if (sum != result.route->lengthMetres)
        std::abort();
    return 0;
}
