// libFuzzer target: any bytes as a GPX file. A result has between 2 and 50
// points whose legs add up to its length; anything else is a French text.
#include "gpx/GpxImport.h"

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
    const QList<gpx::RoutePoint> &points = result.route->points;
    if (points.size() < 2 || points.size() > gpx::MaxRoutePoints || points.first().legMetres != 0)
        std::abort();
    qint64 sum = 0;
    for (const gpx::RoutePoint &point : points) {
        if (point.legMetres < 0)
            std::abort();
        sum += point.legMetres;
    }
    if (sum != result.route->lengthMetres)
        std::abort();
    return 0;
}
