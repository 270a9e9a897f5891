// SPDX-License-Identifier: GPL-3.0-or-later
// Deleting the first route of a library of 10 000 (every other route moves up
// a number, so nearly every points file is written again) against a bare copy
// of the same files (each one read and written once): the library's deletion
// with the listing after it, and the whole of it as the user waits, from the
// click answered Yes in the library window until that window hides. It must
// stay well under a second.
#include "Main.h"
#include "OnScreen.h"
#include "StoredLibrary.h"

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

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// The library of count routes, a working copy that each deletion changes, and
// the folder of the bare copy.
struct Folders
{
    explicit Folders(int count)
        : library(root.filePath(QStringLiteral("library"))), work(root.filePath(QStringLiteral("work"))),
          copy(root.filePath(QStringLiteral("copy")))
    {
        QDir().mkpath(library.path());
        bench::writeLibrary(library, count);
        files = library.entryList(QDir::Files);
    }

    // The working copy as the library was, and an empty folder for the bare copy.
    void reset() const
    {
        QDir(work).removeRecursively();
        QDir().mkpath(work);
        for (const QString &name : files)
            QFile::copy(library.filePath(name), QDir(work).filePath(name));
        QDir(copy).removeRecursively();
        QDir().mkpath(copy);
    }

    // The reference: each file read and written once.
    void copyBare() const
    {
        for (const QString &name : files)
            bench::writeFile(QDir(copy).filePath(name), readFile(library.filePath(name)));
    }

    QTemporaryDir root;
    QDir library;
    QString work;
    QString copy;
    QStringList files;
};

void deletion(benchmark::State &state)
{
    const Folders folders(int(state.range(0)));

    bench::Pair pair(state);
    for (auto _ : state) {
        folders.reset();
        pair.iteration(
            [&] {
                core::DiskFileStore store(folders.work);
                QString error;
                const std::optional<library::Listing> shown = library::readListing(store, error);
                const library::DeletionResult result =
                    library::deleteProfile(store, shown->indexLines, shown->nameLines, 0);
                if (result.outcome != library::DeletionResult::Outcome::Deleted)
                    state.SkipWithError("the route was not deleted");
                const std::optional<library::ListingText> relisted = library::readListingText(store, error);
                benchmark::DoNotOptimize(relisted);
            },
            [&] { folders.copyBare(); });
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
    const Folders folders(int(state.range(0)));
    const QString previous = QDir::currentPath();

    core::ScriptedMessageService messages; // the password asked, then Yes to the deletion
    core::FixedClock clock{QDateTime(QDate(2001, 1, 4), QTime(14, 30, 5))};
    core::MemoryClipboard clipboard;
    core::QSettingsStore settings(folders.root.filePath(QStringLiteral("settings.ini")));
    core::RecordingProgramControl program;
    const core::Services services{&messages, &clock, &clipboard, &settings, &program};
    {
        bench::Pair pair(state);
        for (auto _ : state) {
            folders.reset();
            QDir::setCurrent(folders.work);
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
                [&] { folders.copyBare(); });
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
