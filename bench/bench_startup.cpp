// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up with a stored library of 0, 1000 and 10 000 routes, to the window
// painted and settled: the main window built, listed and the last route drawn,
// against a bare window showing the two list files in two plain lists.
#include "Main.h"
#include "OnScreen.h"
#include "StoredLibrary.h"

#include "core/DiskFileStore.h"
#include "core/QSettingsStore.h"
#include "gui/mainwindow/MainWindow.h"
#include "tests/support/FixedClock.h"
#include "tests/support/MemoryClipboard.h"
#include "tests/support/RecordingProgramControl.h"
#include "tests/support/ScriptedMessageService.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <memory>

namespace {

// Routes numbered 1 to count, of 20 points each, in the current folder.
void writeLibrary(int count)
{
    constexpr int Points = 20;
    QByteArray index;
    QByteArray names;
    for (int n = 1; n <= count; ++n) {
        QByteArray points;
        for (int p = 1; p <= Points; ++p)
            points += "\"Col " + QByteArray::number(n) + "-" + QByteArray::number(p) + "\"," +
                      QByteArray::number(900 + 37 * ((p * 7) % 13)) + "," + (p == 1 ? "0" : "1.5") + "\r\n";
        bench::writeFile("profil" + QString::number(n), points);
        index += QByteArray::number(n) + "," + QByteArray::number(Points + 1) + "\r\n";
        names +=
            QByteArray::number(n) + ",\"Route " + QByteArray::number(n) + " -> 04/01/2001 14:30:05\"\r\n";
    }
    bench::writeFile("totprf", index);
    bench::writeFile("nomprofi", names);
}

QStringList lines(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList result = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

// The program's services, scripted where they would ask or leave the process.
struct Services
{
    core::ScriptedMessageService messages;
    core::FixedClock clock{QDateTime(QDate(2001, 1, 4), QTime(14, 30, 5))};
    core::MemoryClipboard clipboard;
    std::unique_ptr<core::QSettingsStore> settings;
    core::RecordingProgramControl program;
    core::DiskFileStore files;
    core::Services all() { return {&messages, &clock, &clipboard, settings.get(), &program}; }
};

// Two plain lists where the main window has its route lists, filled from the two files.
struct BareWindow
{
    explicit BareWindow(const QRect &indexPlace, const QRect &namePlace)
    {
        index = new QListWidget(&window);
        names = new QListWidget(&window);
        index->setGeometry(indexPlace);
        names->setGeometry(namePlace);
        window.showMaximized();
        index->addItems(lines(QStringLiteral("totprf")));
        names->addItems(lines(QStringLiteral("nomprofi")));
        index->setCurrentRow(index->count() - 1);
        names->setCurrentRow(names->count() - 1);
    }
    QWidget window;
    QListWidget *index;
    QListWidget *names;
};

void startUp(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    writeLibrary(int(state.range(0)));

    Services services;
    services.settings =
        std::make_unique<core::QSettingsStore>(folder.filePath(QStringLiteral("settings.ini")));
    QRect indexPlace, namePlace;
    {
        // Once before timing: fonts, styles and the window definition are loaded once a run.
        gui::MainWindow window(services.all(), services.files);
        window.startUp();
        bench::settle(window);
        indexPlace = window.findChild<QListWidget *>(QStringLiteral("Liste3"))->geometry();
        namePlace = window.findChild<QListWidget *>(QStringLiteral("Liste4"))->geometry();
        BareWindow bare(indexPlace, namePlace);
        bench::settle(bare.window);
    }

    std::unique_ptr<gui::MainWindow> window;
    std::unique_ptr<BareWindow> bare;
    {
        bench::Pair pair(state);
        for (auto _ : state) {
            pair.iteration(
                [&] {
                    window = std::make_unique<gui::MainWindow>(services.all(), services.files);
                    window->startUp();
                    bench::settle(*window);
                },
                [&] {
                    bare = std::make_unique<BareWindow>(indexPlace, namePlace);
                    bench::settle(bare->window);
                });
            window.reset();
            bare.reset();
            QCoreApplication::processEvents();
        }
    }
    QDir::setCurrent(previous);
}
BENCHMARK(startUp)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

TRACELIA_BENCH_MAIN
