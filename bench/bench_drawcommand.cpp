#include "DrawCommand.h"

#include <benchmark/benchmark.h>

#include <QString>

// The computation stage of the draw command on a route of 50 points.
static void BM_calculerItineraire(benchmark::State &bench)
{
    profile::DrawInputs in;
    for (int i = 0; i < profile::MaxPoints; ++i) {
        const double altitude = 1000 + 400 * ((i * 7) % 11) - 150 * (i % 3);
        in.rows.append(profile::DrawInputs::Row{QStringLiteral("Point %1").arg(i + 1), QString::number(altitude),
                                                i ? QStringLiteral("1.25") : QStringLiteral("0")});
    }
    in.texte5 = "9";
    in.texte6 = "0";
    in.texte7 = "5";
    in.texte8 = "4";
    in.texte9 = "3";
    in.texte10 = "120";
    in.texte11 = "25";
    in.option = 5;
    profile::ProfileState state;
    common::ProgramValues values;
    for (auto _ : bench) {
        state.NombrePoints = profile::MaxPoints;
        benchmark::DoNotOptimize(profile::calculerItineraire(in, state, values));
    }
}
BENCHMARK(BM_calculerItineraire)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
