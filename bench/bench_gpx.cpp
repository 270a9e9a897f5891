#include "gpx/GpxImport.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

#include <cmath>
#include <numbers>

// A recording of 100 000 fixes (about 270 km, a long trek) read and brought
// down to 50 points: it must take well under a second.
static QByteArray longTrack()
{
    QByteArray gpx =
        "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n";
    for (int w = 0; w < 20; ++w)
        gpx += "<wpt lat=\"" + QByteArray::number(42.8 + 0.00002 * w * 5000, 'f', 7) + "\" lon=\"" +
               QByteArray::number(0.1 + 0.00002 * w * 5000 + 0.0002, 'f', 7) + "\"><name>Halte " +
               QByteArray::number(w) + "</name></wpt>\n";
    gpx += "<trk><name>Traversée</name><trkseg>\n";
    constexpr int points = 100000;
    for (int i = 0; i < points; ++i) {
        const double t = i / double(points - 1);
        const double ele = 1500 + 800 * std::sin(14 * std::numbers::pi * t) + 3 * std::sin(i * 1.7);
        gpx += "<trkpt lat=\"" + QByteArray::number(42.8 + 0.00002 * i, 'f', 7) + "\" lon=\"" +
               QByteArray::number(0.1 + 0.00002 * i, 'f', 7) + "\"><ele>" + QByteArray::number(ele, 'f', 1) +
               "</ele><time>2001-06-03T08:00:00Z</time></trkpt>\n";
    }
    gpx += "</trkseg></trk></gpx>\n";
    return gpx;
}

static void BM_importLongTrack(benchmark::State &bench)
{
    const QByteArray gpx = longTrack();
    for (auto _ : bench) {
        const gpx::ImportResult result = gpx::importGpx(gpx, QStringLiteral("traversee.gpx"));
        if (!result.route || result.route->route.size() != route::MaxPoints)
            bench.SkipWithError("the track did not come down to 50 points");
        benchmark::DoNotOptimize(result);
    }
    bench.counters["bytes"] = double(gpx.size());
}
BENCHMARK(BM_importLongTrack)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
