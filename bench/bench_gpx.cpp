// SPDX-License-Identifier: GPL-3.0-or-later
#include "OnScreen.h"

#include "gpx/GpxImport.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QXmlStreamReader>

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

// The files that once froze the window, each against a plain QXmlStreamReader
// pass over the same bytes: the reading they cannot do without.
namespace {

QByteArray header()
{
    return "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n";
}

// 100 000 attributes on one point (1 MB): refused as damaged.
QByteArray crowdedPoint()
{
    QByteArray gpx = header() + "<trk><trkseg>\n<trkpt lat=\"42.8\" lon=\"0.1\"";
    for (int i = 0; i < 100000; ++i)
        gpx += " a" + QByteArray::number(i) + "=\"\"";
    return gpx + "><ele>1500</ele></trkpt>\n<trkpt lat=\"42.9\" lon=\"0.1\"><ele>1600</ele></trkpt>\n"
                 "</trkseg></trk></gpx>\n";
}

// `waypoints` named waypoints 10 m north of a track of 40 000 fixes a metre
// apart, due east: all in the same band of latitude.
QByteArray namedWaypoints(int waypoints)
{
    constexpr int points = 40000;
    const auto longitude = [](int i) { return QByteArray::number(0.1 + 0.0000123 * i, 'f', 7); };
    QByteArray gpx = header();
    for (int w = 0; w < waypoints; ++w)
        gpx += "<wpt lat=\"42.8000900\" lon=\"" + longitude(int(qint64(w) * points / waypoints)) +
               "\"><name>Borne " + QByteArray::number(w) + "</name></wpt>\n";
    gpx += "<trk><trkseg>\n";
    for (int i = 0; i < points; ++i)
        gpx += "<trkpt lat=\"42.8\" lon=\"" + longitude(i) + "\"><ele>" + QByteArray::number(1500 + i % 7) +
               "</ele></trkpt>\n";
    return gpx + "</trkseg></trk></gpx>\n";
}

void plainRead(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd())
        xml.readNext();
    benchmark::DoNotOptimize(xml.error());
}

void againstPlainReading(benchmark::State &state, const QByteArray &gpx, bool readable)
{
    bench::Pair pair(state);
    for (auto _ : state) {
        pair.iteration(
            [&] {
                const gpx::ImportResult result = gpx::importGpx(gpx, QStringLiteral("lourd.gpx"));
                if (bool(result.route) != readable)
                    state.SkipWithError(readable ? "the file was refused" : "the file was read");
                benchmark::DoNotOptimize(result);
            },
            [&] { plainRead(gpx); });
    }
    state.counters["megabytes"] = gpx.size() / 1e6;
}

void BM_crowdedPoint(benchmark::State &state)
{
    againstPlainReading(state, crowdedPoint(), false);
}

void BM_namedWaypoints(benchmark::State &state)
{
    againstPlainReading(state, namedWaypoints(int(state.range(0))), true);
}

} // namespace

// The plain reading compares the 100 000 attributes with one another: some seconds.
BENCHMARK(BM_crowdedPoint)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_namedWaypoints)->Arg(40000)->Arg(300000)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
