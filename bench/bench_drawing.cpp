// The drawing stages of the draw command for a 50-point route with every
// option ticked, on three real picture boxes (off screen).
#include "PictureBox.h"
#include "ProfileDrawing.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace profile;

namespace {

void colour(PictureBox &box, const QColor &drawing, const QColor &background)
{
    QPalette palette = box.palette();
    palette.setColor(QPalette::WindowText, drawing);
    palette.setColor(QPalette::Window, background);
    box.setPalette(palette);
}

struct Scene
{
    PictureBox image1;
    PictureBox image2;
    PictureBox feuille;
    ProfileState state;
    common::ProgramValues values;
    DrawOptions options;
    double longueur = 0.0;

    Scene()
    {
        colour(image1, QColor(255, 192, 255), QColor(0, 0, 125));
        colour(image2, Qt::black, Qt::white);
        colour(feuille, Qt::black, Qt::white);
        image1.resize(622, 200);
        image2.resize(622, 200);
        feuille.resize(569, 285);
        feuille.setMillimetreScale();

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

    ProfileSurfaces surfaces()
    {
        ProfileSurfaces s;
        s.image1 = &image1;
        s.image2 = &image2;
        s.feuille = [this] { return &feuille; };
        return s;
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
