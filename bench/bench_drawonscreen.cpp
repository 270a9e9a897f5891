// SPDX-License-Identifier: GPL-3.0-or-later
// The draw command as the user sees it: a click on "Traçé" in the shown main
// window (50 points, every option ticked), through the event loop's paint,
// against a click on a bare button that refills two plain lists at the places
// of the itinerary lists.
#include "Main.h"
#include "OnScreen.h"

#include "gui/mainwindow/MainWindow.h"
#include "gui/widgets/GridControl.h"
#include "tests/support/MainWindowFixture.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <cmath>

namespace {

// Fills the grid of a real main window, draws once to learn the lines of its two lists, then
// builds a bare window with the same lines and geometry. Both windows are clicked and settled once
// before the timing, so the cost of a first showing stays out of the figures. Each iteration then
// hands Pair one click on either side.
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

QStringList texts(const QListWidget *list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result.append(list->item(i)->text());
    return result;
}

void drawOnScreen(benchmark::State &state)
{
    Window fixture;
    gui::MainWindow &window = *fixture;
    window.startUp();

    auto *grid = window.findChild<GridControl *>(QStringLiteral("Grille1"));
    // One row more than the points, because point i goes in row i and row 0 is left alone.
    grid->setRows(route::MaxPoints + 1);
    for (int i = 1; i <= route::MaxPoints; ++i) {
        grid->setCellText(i, 0, QString::number(i));
        grid->setCellText(i, 1, QStringLiteral("Point n%1").arg(i));
        // The altitude is rounded to a whole number: for i = 1, 1200 + 132.7 + 7 gives "1340".
        grid->setCellText(i, 2, QString::number(std::round(1200 + 800 * std::sin(i / 6.0) + 7 * i)));
        grid->setCellText(i, 3, i == 1 ? QStringLiteral("0") : QStringLiteral("1,2"));
    }
    window.setPointCount(route::MaxPoints);
    for (const char *option : {"Coche1", "Coche2", "Coche3", "Coche4", "Coche7", "Coche8", "Coche10"}) {
        auto *box = window.findChild<QCheckBox *>(QString::fromLatin1(option));
        // With signals blocked, ticking a box runs nothing connected to it; the first drawing
        // comes from the click below.
        box->blockSignals(true);
        box->setChecked(true);
        box->blockSignals(false);
    }
    auto *draw = window.findChild<QPushButton *>(QStringLiteral("Commande2"));
    auto *itinerary = window.findChild<QListWidget *>(QStringLiteral("Liste1"));
    auto *summary = window.findChild<QListWidget *>(QStringLiteral("Liste2"));
    QTest::mouseClick(draw, Qt::LeftButton);
    bench::settle(window);
    // Without this check a refused route would go unnoticed and the timings would compare nearly
    // empty lists.
    if (itinerary->count() < route::MaxPoints)
        qFatal("the route was not drawn");

    // The same lines at the same places, refilled by a click on a plain button.
    const QStringList itineraryLines = texts(itinerary);
    const QStringList summaryLines = texts(summary);
    QWidget bare;
    auto *bareItinerary = new QListWidget(&bare);
    auto *bareSummary = new QListWidget(&bare);
    auto *bareDraw = new QPushButton(draw->text(), &bare);
    bareItinerary->setGeometry(itinerary->geometry());
    bareSummary->setGeometry(summary->geometry());
    bareDraw->setGeometry(draw->geometry());
    // The lambda holds references to locals of this function, which is enough because the button
    // is clicked only while they live.
    QObject::connect(bareDraw, &QPushButton::clicked, &bare, [&] {
        bareItinerary->clear();
        bareSummary->clear();
        bareItinerary->addItems(itineraryLines);
        bareSummary->addItems(summaryLines);
    });
    bare.setGeometry(window.geometry());
    bare.show();
    QTest::mouseClick(bareDraw, Qt::LeftButton);
    bench::settle(bare);

    bench::Pair pair(state);
    for (auto _ : state) {
        pair.iteration(
            [&] {
                // The click runs its handler before returning, but the repaint waits in the event
                // loop. settle asks for a paint made after its own call, so the time goes from the
                // click to the painted window.
                QTest::mouseClick(draw, Qt::LeftButton);
                bench::settle(window);
            },
            [&] {
                QTest::mouseClick(bareDraw, Qt::LeftButton);
                bench::settle(bare);
            });
    }
}
// Manual time reports what Pair sets, the program's seconds alone; otherwise the bare click would
// be counted in too.
BENCHMARK(drawOnScreen)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

TRACELIA_BENCH_MAIN
