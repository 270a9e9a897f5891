// The drawing stages of the draw command for a 50-point route with every
// option ticked, on three real picture boxes (off screen).
#include "tests/ProfilePictures.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace profile;

namespace {

// The three pictures, a 50-point route and every option ticked.
struct Scene : ProfilePictures
{
    ProfileState state;
    common::ProgramValues values;
    DrawOptions options;
    double longueur = 0.0;

    Scene()
    {
        // A 50-point route over about 60 km, climbing and falling.
        state.NombrePoints = MaxPoints;
        double basse = 10000, haute = 0;
        for (int i = 1; i <= MaxPoints; ++i) {
            state.NomPoint[i] = QStringLiteral("Point n%1").arg(i);
            state.AltitudePoint[i] = 1200 + 800 * std::sin(i / 6.0) + 7 * i;
            state.DistancePoint[i] = i == 1 ? 0.0 : 0.8 + 0.6 * ((i * 7) % 5) / 4.0;
            if (i > 1)
                state.PentePoint[i] =
                    (state.AltitudePoint[i] - state.AltitudePoint[i - 1]) / (state.DistancePoint[i] * 10);
            longueur += state.DistancePoint[i];
            basse = std::min(basse, state.AltitudePoint[i]);
            haute = std::max(haute, state.AltitudePoint[i]);
        }
        state.AltitudeBasse = basse;
        state.AltitudeHaute = haute;
        state.FacteurVertical = 65.0 / ((haute - basse) * 100) / 1.5;
        values.FacteurHorizontal = 140.0 / (longueur * 100000);

        options.abscisses = options.ordonnees = options.cadre = true;
        options.cercles = options.noms = options.points = options.pourcent = true;
        options.effacerFeuille = true;
        options.pointPause = 20;
    }
};

// What the draw command spends: the calls are queued on the pictures.
void drawingStages(benchmark::State &bench)
{
    Scene scene;
    for (auto _ : bench) {
        ProfileSurfaces s = scene.surfaces();
        preparerDessin(s, scene.options);
        tracerGraduationsEtProfil(s, scene.options, scene.state, scene.values, scene.longueur);
    }
}
BENCHMARK(drawingStages)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The same, with the three pictures painted, as if each were shown or copied.
void drawingStagesPainted(benchmark::State &bench)
{
    Scene scene;
    for (auto _ : bench) {
        ProfileSurfaces s = scene.surfaces();
        preparerDessin(s, scene.options);
        tracerGraduationsEtProfil(s, scene.options, scene.state, scene.values, scene.longueur);
        for (PictureBox *box : {&scene.image1, &scene.image2, &scene.feuille})
            benchmark::DoNotOptimize(box->picture().constBits());
    }
}
BENCHMARK(drawingStagesPainted)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

void preparationOnly(benchmark::State &bench)
{
    Scene scene;
    for (auto _ : bench) {
        ProfileSurfaces s = scene.surfaces();
        preparerDessin(s, scene.options);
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
