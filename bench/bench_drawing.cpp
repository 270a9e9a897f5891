// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing stages of the draw command for a 50-point route with every
// option ticked, on three real picture boxes (off screen).
#include "tests/support/ProfilePictures.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace gui;
using namespace route;

namespace {

// The three pictures, a 50-point route and every option ticked.
struct Scene : ProfilePictures
{
    RouteState state;
    DrawOptions options;
    double routeLength = 0.0;

    Scene()
    {
        // A 50-point route over about 60 km, climbing and falling.
        double low = 10000, high = 0;
        for (int i = 1; i <= MaxPoints; ++i) {
            const double altitude = 1200 + 800 * std::sin(i / 6.0) + 7 * i;
            const double leg = i == 1 ? 0.0 : 0.8 + 0.6 * ((i * 7) % 5) / 4.0;
            const double gradient =
                i > 1 ? (altitude - state.route.points.last().altitude) / (leg * 10) : 0.0;
            state.route.points.append({QStringLiteral("Point n%1").arg(i), altitude, leg});
            state.gradients.append(gradient);
            routeLength += leg;
            low = std::min(low, altitude);
            high = std::max(high, altitude);
        }
        state.scales.lowAltitude = low;
        state.scales.highAltitude = high;
        state.scales.verticalFactor = 65.0 / ((high - low) * 100) / 1.5;
        state.scales.horizontalFactor = 140.0 / (routeLength * 100000);

        options.distanceTicks = options.altitudeTicks = options.frame = true;
        options.circles = options.names = options.points = options.gradientLabels = true;
        options.eraseSheet = true;
        options.pausePoint = 20;
    }
};

// What the draw command spends: the calls are queued on the pictures.
void drawingStages(benchmark::State &bench)
{
    Scene scene;
    for (auto _ : bench) {
        ProfileSurfaces s = scene.surfaces();
        prepareDrawing(s, scene.options);
        drawGraduationsAndProfile(s, scene.options, scene.state, scene.routeLength);
    }
}
BENCHMARK(drawingStages)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The same, with the three pictures painted, as if each were shown or copied.
void drawingStagesPainted(benchmark::State &bench)
{
    Scene scene;
    for (auto _ : bench) {
        ProfileSurfaces s = scene.surfaces();
        prepareDrawing(s, scene.options);
        drawGraduationsAndProfile(s, scene.options, scene.state, scene.routeLength);
        for (PictureBox *box : {&scene.image1, &scene.image2, &scene.sheet})
            benchmark::DoNotOptimize(box->picture().constBits());
    }
}
BENCHMARK(drawingStagesPainted)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

void preparationOnly(benchmark::State &bench)
{
    Scene scene;
    for (auto _ : bench) {
        ProfileSurfaces s = scene.surfaces();
        prepareDrawing(s, scene.options);
    }
}
BENCHMARK(preparationOnly)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
