// SPDX-License-Identifier: GPL-3.0-or-later
#include "OnScreen.h"

#include "gpx/GpxImport.h"
#include "gpx/PointSelection.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QXmlStreamReader>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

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

// A walk as a receiver records it: a fix every 2 to 5 s at a walker's pace
// along a winding way, hills with a few metres of jitter, a pause of ten
// minutes now and then, and five named waypoints beside the way.
QByteArray recordedTrack(int points)
{
    std::uint32_t seed = 12345;
    const auto draw = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % std::uint32_t(range));
    };
    QList<double> lat, lon;
    QList<QByteArray> eles, times;
    double latitude = 45.1, longitude = 6.05, heading = 0.3, along = 0.0;
    QDateTime when(QDate(2024, 6, 3), QTime(6, 0), Qt::UTC);
    for (int i = 0; i < points; ++i) {
        const int step = 2 + draw(4);
        when = when.addSecs(i % 2500 == 2499 ? 600 : step);
        const double metres = step * (0.9 + 0.01 * draw(50));
        heading += 0.3 * std::sin(i / 150.0) * 0.05 + 0.001 * (draw(21) - 10);
        latitude += metres * std::cos(heading) / 111320.0;
        longitude += metres * std::sin(heading) / (111320.0 * std::cos(latitude * std::numbers::pi / 180));
        along += metres;
        const double ele = 1200 + 600 * std::sin(along / 4000) + 150 * std::sin(along / 900) + 0.1 * draw(60);
        lat.append(latitude);
        lon.append(longitude);
        eles.append(QByteArray::number(ele, 'f', 1));
        times.append(when.toString(Qt::ISODate).toLatin1());
    }
    QByteArray gpx = header();
    gpx.reserve(qsizetype(points) * 110);
    for (int w = 1; w <= 5; ++w) {
        const int at = int(qint64(points - 1) * w / 6);
        gpx += "<wpt lat=\"" + QByteArray::number(lat[at] + 0.0001, 'f', 7) + "\" lon=\"" +
               QByteArray::number(lon[at], 'f', 7) + "\"><name>Refuge " + QByteArray::number(w) +
               "</name></wpt>\n";
    }
    gpx += "<trk><name>Grande traversée</name><trkseg>\n";
    for (int i = 0; i < points; ++i)
        gpx += "<trkpt lat=\"" + QByteArray::number(lat[i], 'f', 7) + "\" lon=\"" +
               QByteArray::number(lon[i], 'f', 7) + "\"><ele>" + eles[i] + "</ele><time>" + times[i] +
               "</time></trkpt>\n";
    return gpx + "</trkseg></trk></gpx>\n";
}

// What any program does at least with a recording: every trkpt's place,
// elevation and time read into a plain vector.
struct BareFix
{
    double latitude = 0.0;
    double longitude = 0.0;
    double elevation = 0.0;
    QString time;
};

// A number as the import reads it (std::from_chars), not the slower QString::toDouble.
double bareNumber(QStringView text)
{
    char buffer[32];
    const qsizetype size = std::min<qsizetype>(text.size(), sizeof buffer);
    for (qsizetype i = 0; i < size; ++i)
        buffer[i] = char(text[i].unicode());
    double value = 0.0;
    std::from_chars(buffer, buffer + size, value);
    return value;
}

std::vector<BareFix> bareFixes(const QByteArray &bytes)
{
    std::vector<BareFix> fixes;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1StringView("trkpt")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            fixes.push_back({bareNumber(attributes.value(QLatin1StringView("lat"))),
                             bareNumber(attributes.value(QLatin1StringView("lon"))), 0.0, QString()});
        } else if (!fixes.empty() && xml.name() == QLatin1StringView("ele")) {
            fixes.back().elevation = bareNumber(xml.readElementText());
        } else if (!fixes.empty() && xml.name() == QLatin1StringView("time")) {
            fixes.back().time = xml.readElementText();
        }
    }
    return fixes;
}

gpx::ImportResult importRecording(benchmark::State &state, const QByteArray &gpx)
{
    gpx::ImportResult result = gpx::importGpx(gpx, QStringLiteral("traversee.gpx"));
    if (!result.route || result.route->route.size() < 2 || !result.route->speeds)
        state.SkipWithError("the recording was not read as a walk");
    return result;
}

// The whole path the user waits for: bytes, importGpx, the route; its ratio
// is to the bare pass over the same bytes. The floor is that pass plus one
// Vincenty pass over the legs (BM_vincentyPass: 0.1 of the bare pass), so a
// ratio of 1.1, which is what we aim at. In a Release build, with one profile an import
// (the distances once, not twice), the ratio went from 1.8 to 2.0 down to
// 1.5 to 1.7 on both sizes (100 000 fixes: about 400 ms, the bare pass 240).
// What is left above the floor: the times built as QDateTime while parsing,
// the choice of points and the speeds' gradients. Memory (BM_recordedMemory):
// about 400 bytes of peak a fix, the bare pass's 365, both mostly the reader's.
void BM_recordedImport(benchmark::State &state)
{
    const QByteArray gpx = recordedTrack(int(state.range(0)));
    bench::Pair pair(state);
    for (auto _ : state) {
        pair.iteration([&] { benchmark::DoNotOptimize(importRecording(state, gpx)); },
                       [&] { benchmark::DoNotOptimize(bareFixes(gpx)); });
    }
    state.counters["megabytes"] = gpx.size() / 1e6;
}

// The floor: the cumulated Vincenty distances alone, against the bare pass.
void BM_vincentyPass(benchmark::State &state)
{
    const QByteArray gpx = recordedTrack(int(state.range(0)));
    QList<gpx::Position> places;
    for (const BareFix &fix : bareFixes(gpx))
        places.append({fix.latitude, fix.longitude});
    bench::Pair pair(state);
    for (auto _ : state) {
        pair.iteration([&] { benchmark::DoNotOptimize(gpx::cumulativeDistances(places)); },
                       [&] { benchmark::DoNotOptimize(bareFixes(gpx)); });
    }
}

// The peak resident memory of the process, in kB, as /proc says.
long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// The peak memory a run adds, in bytes, measured in a child process of its
// own whose peak starts again from what it holds (freed memory given back
// first): -1 where /proc does not allow it.
double addedPeakBytes(const std::function<void()> &run)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        malloc_trim(0);
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        long added = -1;
        if (reset.open(QIODevice::WriteOnly) && reset.write("5") == 1) {
            reset.close();
            const long before = peakKilobytes();
            run();
            added = peakKilobytes() - before;
        }
        const ssize_t written = write(pipeEnds[1], &added, sizeof added);
        _exit(written == sizeof added ? 0 : 1);
    }
    long added = -1;
    if (child < 0 || read(pipeEnds[0], &added, sizeof added) != sizeof added)
        added = -1;
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return added < 0 ? -1 : added * 1024.0;
}

// Bytes of peak memory a fix, the import's beside the bare pass's.
void BM_recordedMemory(benchmark::State &state)
{
    const int points = int(state.range(0));
    const QByteArray gpx = recordedTrack(points);
    for (auto _ : state) {
        const double imported =
            addedPeakBytes([&] { benchmark::DoNotOptimize(importRecording(state, gpx)); });
        const double bare = addedPeakBytes([&] { benchmark::DoNotOptimize(bareFixes(gpx)); });
        if (imported < 0 || bare < 0) {
            state.SkipWithError("no peak memory in /proc");
            break;
        }
        state.counters["import_bytes_per_point"] = imported / points;
        state.counters["bare_bytes_per_point"] = bare / points;
        state.counters["ratio"] = imported / bare;
    }
}

} // namespace

BENCHMARK(BM_recordedImport)->Arg(3000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_vincentyPass)->Arg(3000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_recordedMemory)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The plain reading compares the 100 000 attributes with one another: some seconds.
BENCHMARK(BM_crowdedPoint)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_namedWaypoints)->Arg(40000)->Arg(300000)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
