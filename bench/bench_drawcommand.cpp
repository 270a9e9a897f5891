// SPDX-License-Identifier: GPL-3.0-or-later
#include "route/DrawCommand.h"

#include <benchmark/benchmark.h>

#include <QString>

// The computation stage of the draw command on a route of 50 points.
static void BM_computeItinerary(benchmark::State &bench)
{
    route::DrawInputs in;
    for (int i = 0; i < route::MaxPoints; ++i) {
        // A fixed formula gives the same uneven route on each run: i = 1 gives 1000 + 400 * 7 -
        // 150 = 3650, i = 2 gives 1000 + 400 * 3 - 300 = 1900.
        const double altitude = 1000 + 400 * ((i * 7) % 11) - 150 * (i % 3);
        in.route.points.append({QStringLiteral("Point %1").arg(i + 1), altitude, i ? 1.25 : 0.0});
    }
    in.departureHours = "9";
    in.departureMinutes = "0";
    in.gentleSpeed = "5";
    in.mediumSpeed = "4";
    in.steepSpeed = "3";
    in.pauseMinutes = "120";
    in.pausePoint = "25";
    in.verticalScaleOption = route::VerticalScale::ThreeQuarters;
    route::RouteState state;
    // The inputs are built before the loop, so only the computation is timed; DoNotOptimize keeps
    // its unread result from being dropped.
    for (auto _ : bench)
        benchmark::DoNotOptimize(route::computeItinerary(in, state));
}
BENCHMARK(BM_computeItinerary)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
