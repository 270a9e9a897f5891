// SPDX-License-Identifier: GPL-3.0-or-later
// The whole draw command on the real main window (off screen): reading the
// grid, the computation, the lists and the drawing on the three surfaces, for
// a 50-point route with every option ticked.
#include "gui/widgets/GridControl.h"
#include "gui/widgets/PictureBox.h"
#include "tests/support/MainWindowFixture.h"

#include <QApplication>
#include <QCheckBox>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

struct Window : gui::MainWindowFixture
{
    Window()
    {
        prepareServices();
        enterTemporaryFolder();
        openWindow();
    }
    ~Window() { closeWindow(); }
    gui::MainWindow &operator*() { return *m_window; }
};

void drawProfile(benchmark::State &bench)
{
    Window fixture;
    gui::MainWindow &window = *fixture;
    window.startUp();

    auto *grid = window.findChild<GridControl *>("Grille1");
    grid->setRows(route::MaxPoints + 1);
    for (int i = 1; i <= route::MaxPoints; ++i) {
        grid->setCellText(i, 0, QString::number(i));
        grid->setCellText(i, 1, QStringLiteral("Point n%1").arg(i));
        grid->setCellText(i, 2, QString::number(std::round(1200 + 800 * std::sin(i / 6.0) + 7 * i)));
        grid->setCellText(i, 3, i == 1 ? QStringLiteral("0") : QStringLiteral("1.2"));
    }
    window.setPointCount(route::MaxPoints);
    for (const char *option : {"Coche1", "Coche2", "Coche3", "Coche4", "Coche7", "Coche8", "Coche10"}) {
        auto *box = window.findChild<QCheckBox *>(option);
        box->blockSignals(true);
        box->setChecked(true);
        box->blockSignals(false);
    }
    auto *image1 = window.findChild<PictureBox *>("Image1");
    auto *image2 = window.findChild<PictureBox *>("Image2");
    for (auto _ : bench) {
        window.drawProfile();
        // Painted, as the visible picture is and as the copy is when it is put on the clipboard.
        benchmark::DoNotOptimize(image1->picture().constBits());
        benchmark::DoNotOptimize(image2->picture().constBits());
    }
}
BENCHMARK(drawProfile)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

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
