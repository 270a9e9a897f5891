// SPDX-License-Identifier: GPL-3.0-or-later
// Deleting the first route of a library of 10 000 (every other route moves up
// a number, so nearly every points file is written again) against a bare copy
// of the same files (each one read and written once): the library's deletion
// with the listing after it, and the whole of it as the user waits, from the
// click answered Yes in the library window until that window hides. It must
// stay well under a second.
#include "Main.h"
#include "OnScreen.h"

#include "core/DiskFileStore.h"
#include "core/QSettingsStore.h"
#include "gui/mainwindow/MainWindow.h"
#include "library/LibraryChanges.h"
#include "library/LibraryFiles.h"
#include "tests/support/FixedClock.h"
#include "tests/support/MemoryClipboard.h"
#include "tests/support/RecordingProgramControl.h"
#include "tests/support/ScriptedMessageService.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// Routes 2 to count + 1 as the program stores them, six points each.
void writeLibrary(const QDir &folder, int count)
{
    const QByteArray points = "\"M Parc \",1470,0\r\n\"Suyen\",1600,1.5\r\n\"Peyre\",2295,6.5\r\n"
                              "\"Camplano\",2140,1\r\n\"Pas\",2000,5\r\n\"Sallent\",1305,6\r\n";
    QByteArray index;
    QByteArray names;
    for (int n = 2; n < count + 2; ++n) {
        index += QByteArray::number(n) + ",7\r\n";
        names += QByteArray::number(n) + ",\"Itin\xE9raire " + QByteArray::number(n - 1) +
                 " -> 22/12/2026 17:00:00\"\r\n";
        writeFile(folder.filePath(library::profileFileName(n)), points);
    }
    writeFile(folder.filePath(library::indexFileName()), index);
    writeFile(folder.filePath(library::nameFileName()), names);
}

// A fresh folder holding the same files as the library.
void copyFolder(const QDir &from, const QString &to)
{
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    for (const QString &name : from.entryList(QDir::Files))
        QFile::copy(from.filePath(name), QDir(to).filePath(name));
}

void deletion(benchmark::State &state)
{
    QTemporaryDir root;
    const QDir library(root.filePath(QStringLiteral("library")));
    QDir().mkpath(library.path());
    writeLibrary(library, int(state.range(0)));
    const QString work = root.filePath(QStringLiteral("work"));
    const QString copy = root.filePath(QStringLiteral("copy"));
    const QStringList files = library.entryList(QDir::Files);

    bench::Pair pair(state);
    for (auto _ : state) {
        copyFolder(library, work);
        QDir(copy).removeRecursively();
        QDir().mkpath(copy);
        pair.iteration(
            [&] {
                core::DiskFileStore store(work);
                QString error;
                const std::optional<library::Listing> shown = library::readListing(store, error);
                const library::DeletionResult result =
                    library::deleteProfile(store, shown->indexLines, shown->nameLines, 0);
                if (result.outcome != library::DeletionResult::Outcome::Deleted)
                    state.SkipWithError("the route was not deleted");
                const std::optional<library::ListingText> relisted = library::readListingText(store, error);
                benchmark::DoNotOptimize(relisted);
            },
            [&] {
                for (const QString &name : files)
                    writeFile(QDir(copy).filePath(name), readFile(library.filePath(name)));
            });
    }
}
BENCHMARK(deletion)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

QWidget *libraryWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("Prf6") && top->isVisible())
            return top;
    }
    return nullptr;
}

void deletionInTheWindows(benchmark::State &state)
{
    QTemporaryDir root;
    const QDir library(root.filePath(QStringLiteral("library")));
    QDir().mkpath(library.path());
    writeLibrary(library, int(state.range(0)));
    const QString work = root.filePath(QStringLiteral("work"));
    const QString copy = root.filePath(QStringLiteral("copy"));
    const QStringList files = library.entryList(QDir::Files);
    const QString previous = QDir::currentPath();

    core::ScriptedMessageService messages; // the password asked, then Yes to the deletion
    core::FixedClock clock{QDateTime(QDate(2001, 1, 4), QTime(14, 30, 5))};
    core::MemoryClipboard clipboard;
    core::QSettingsStore settings(root.filePath(QStringLiteral("settings.ini")));
    core::RecordingProgramControl program;
    const core::Services services{&messages, &clock, &clipboard, &settings, &program};
    {
        bench::Pair pair(state);
        for (auto _ : state) {
            copyFolder(library, work);
            QDir(copy).removeRecursively();
            QDir().mkpath(copy);
            QDir::setCurrent(work);
            core::DiskFileStore store;
            gui::MainWindow window(services, store);
            window.startUp();
            bench::settle(window);
            messages.queueInput(QStringLiteral("tobrel"));
            window.findChild<QPushButton *>(QStringLiteral("Commande11"))->click();
            QWidget *libraryShown = libraryWindow();
            if (!libraryShown)
                return state.SkipWithError("the library window did not open");
            bench::settle(*libraryShown);
            auto *index = libraryShown->findChild<QListWidget *>(QStringLiteral("Liste1"));
            const QPoint first = index->visualItemRect(index->item(0)).center();
            pair.iteration(
                [&] {
                    QTest::mouseClick(index->viewport(), Qt::LeftButton, {}, first);
                    while (libraryShown->isVisible())
                        QCoreApplication::processEvents();
                },
                [&] {
                    for (const QString &name : files)
                        writeFile(QDir(copy).filePath(name), readFile(library.filePath(name)));
                });
            // The last route has moved up a number.
            if (QFile::exists(library::profileFileName(int(state.range(0)) + 1)))
                state.SkipWithError("the route was not deleted");
            QDir::setCurrent(previous);
        }
    }
}
BENCHMARK(deletionInTheWindows)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

TRACELIA_BENCH_MAIN
