// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main of the on-screen benchmarks: an off-screen application set up as
// the program sets itself up (French interface, its fonts), then the benchmarks.
#include "gui/services/FrenchUi.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// Expands to a whole main, so a benchmark source uses it once, at file scope, and defines no main
// of its own. The platform variable is set before QApplication is built because Qt chooses its
// platform there; a value already in the environment is kept, so the windows can be shown on a
// real display. QApplication removes the options it knows from argc and argv, then
// benchmark::Initialize takes its own from what is left.
#define TRACELIA_BENCH_MAIN                                                                                  \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                  \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                         \
        QApplication app(argc, argv);                                                                        \
        QCoreApplication::setApplicationName(QStringLiteral("tracelia-bench"));                              \
        gui::setUpFrenchUi(app);                                                                             \
        benchmark::Initialize(&argc, argv);                                                                  \
        benchmark::RunSpecifiedBenchmarks();                                                                 \
        benchmark::Shutdown();                                                                               \
        return 0;                                                                                            \
    }
