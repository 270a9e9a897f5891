// The whole draw command on the real main window (off screen): reading the
// grid, the computation, the lists and the drawing on the three surfaces, for
// a 50-point route with every option ticked.
#include "GridControl.h"
#include "PictureBox.h"
#include "tests/MainWindowFixture.h"

#include <QApplication>
#include <QCheckBox>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

struct Window : profile::MainWindowFixture
{
    Window()
    {
        prepareServices();
        enterTemporaryFolder();
        openWindow();
    }
    ~Window() { closeWindow(); }
    profile::Profil2 &operator*() { return *m_window; }
};

void tracerProfil(benchmark::State &bench)
{
    Window fixture;
    profile::Profil2 &window = *fixture;
    window.demarrer();

    auto *grille = window.findChild<GridControl *>("Grille1");
    grille->setRows(profile::MaxPoints + 1);
    for (int i = 1; i <= profile::MaxPoints; ++i) {
        grille->setCellText(i, 0, QString::number(i));
        grille->setCellText(i, 1, QStringLiteral("Point n%1").arg(i));
        grille->setCellText(i, 2, QString::number(std::round(1200 + 800 * std::sin(i / 6.0) + 7 * i)));
        grille->setCellText(i, 3, i == 1 ? QStringLiteral("0") : QStringLiteral("1.2"));
    }
    window.state().NombrePoints = profile::MaxPoints;
    for (const char *option : {"Coche1", "Coche2", "Coche3", "Coche4", "Coche7", "Coche8", "Coche10"}) {
        auto *box = window.findChild<QCheckBox *>(option);
        box->blockSignals(true);
        box->setChecked(true);
        box->blockSignals(false);
    }
    auto *image1 = window.findChild<PictureBox *>("Image1");
    auto *image2 = window.findChild<PictureBox *>("Image2");
    for (auto _ : bench) {
        window.tracerProfil();
        // Painted, as the visible picture is and as the copy is when it is put on the clipboard.
        benchmark::DoNotOptimize(image1->picture().constBits());
        benchmark::DoNotOptimize(image2->picture().constBits());
    }
}
BENCHMARK(tracerProfil)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
