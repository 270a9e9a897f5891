// SPDX-License-Identifier: GPL-3.0-or-later
// The library's two lists read into the main window's list lines, for 1000
// and 10 000 stored routes, against the least any listing does: reading the
// same two files and splitting their bytes into one string per line. The ratio
// is what the list rules cost on top of reading.
#include "OnScreen.h"
#include "StoredLibrary.h"

#include "core/DiskFileStore.h"
#include "library/LibraryFiles.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QStringList splitLines(core::FileStore &files, const QString &name)
{
    const QByteArray bytes = files.read(name).value_or(QByteArray());
    QStringList lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        lines.append(QString::fromLatin1(bytes.sliced(start, end - start).chopped(1)));
        start = end + 1;
    }
    return lines;
}

void listing(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const int count = int(state.range(0));
    bench::writeLists(QDir::current(), count);
    core::DiskFileStore files;
    {
        bench::Pair pair(state);
        for (auto _ : state) {
            pair.iteration(
                [&] {
                    QString error;
                    const std::optional<library::ListingText> listed = library::readListingText(files, error);
                    if (!listed || listed->nameLines.size() != count)
                        state.SkipWithError("the lists were not listed");
                    benchmark::DoNotOptimize(listed);
                },
                [&] {
                    const QStringList index = splitLines(files, library::indexFileName());
                    const QStringList names = splitLines(files, library::nameFileName());
                    benchmark::DoNotOptimize(index);
                    benchmark::DoNotOptimize(names);
                });
        }
    }
    QDir::setCurrent(previous);
}
BENCHMARK(listing)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
