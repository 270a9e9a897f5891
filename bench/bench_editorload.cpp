// SPDX-License-Identifier: GPL-3.0-or-later
// A 4 MiB file loaded into the shown editor and painted, against a bare
// QPlainTextEdit of the same size given the file's text: a Windows-1252 file
// with CR LF line ends (the program's own form) and a UTF-8 file with LF.
#include "Main.h"
#include "OnScreen.h"

#include "core/QSettingsStore.h"
#include "editor/EditorFiles.h"
#include "gui/editor/EditorWindow.h"
#include "tests/support/FixedClock.h"
#include "tests/support/MemoryClipboard.h"
#include "tests/support/RecordingProgramControl.h"
#include "tests/support/ScriptedFileDialogs.h"
#include "tests/support/ScriptedMessageService.h"

#include <QFile>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <memory>

namespace {

// Report lines up to the editor's largest file; the accents are of Latin-1,
// so that the bare side may read the Windows-1252 bytes as Latin-1.
QByteArray fileBytes(bool utf8)
{
    const QByteArray lineEnd = utf8 ? "\n" : "\r\n";
    QByteArray bytes;
    for (int n = 1;; ++n) {
        QByteArray line = "\"Le : 5 / 3 / 2001 \xE0 14 / 30 / 5\",\"Col n" + QByteArray::number(n) +
                          " : d\xE9nivel\xE9 " + QByteArray::number(n % 1500) + " m, mont\xE9" + "e rapide\"";
        if (utf8)
            line = QString::fromLatin1(line).toUtf8();
        if (bytes.size() + line.size() + lineEnd.size() > editor::MaxDocumentBytes)
            return bytes;
        bytes += line + lineEnd;
    }
}

void editorLoad(benchmark::State &state)
{
    const bool utf8 = state.range(0) == 1;
    QTemporaryDir folder;
    const QByteArray bytes = fileBytes(utf8);
    // Two names of the same text: the editor skips reloading the file it shows.
    const QString names[] = {folder.filePath(QStringLiteral("a.txt")),
                             folder.filePath(QStringLiteral("b.txt"))};
    for (const QString &name : names) {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(name));
    }

    core::ScriptedMessageService messages;
    core::FixedClock clock{QDateTime(QDate(2001, 1, 4), QTime(14, 30, 5))};
    core::MemoryClipboard clipboard;
    core::QSettingsStore settings(folder.filePath(QStringLiteral("settings.ini")));
    core::RecordingProgramControl program;
    editor::ScriptedFileDialogs dialogs;
    gui::EditorWindow window({&messages, &clock, &clipboard, &settings, &program}, &dialogs);
    window.resize(800, 600);
    window.show();
    bench::settle(window);
    auto *text = window.findChild<QPlainTextEdit *>(QStringLiteral("txtEdit"));

    QMainWindow bare;
    auto *bareText = new QPlainTextEdit(&bare);
    bareText->setGeometry(text->geometry());
    bareText->setFont(text->font());
    bare.resize(window.size());
    bare.show();
    bench::settle(bare);

    int next = 0;
    bench::Pair pair(state);
    for (auto _ : state) {
        pair.iteration(
            [&] {
                if (!window.files().loadDocument(names[next++ % 2]))
                    qFatal("the editor did not load the file");
                bench::settle(window);
            },
            [&] {
                QFile file(names[0]);
                if (!file.open(QIODevice::ReadOnly))
                    qFatal("cannot read the file");
                const QByteArray read = file.readAll();
                bareText->setPlainText(utf8 ? QString::fromUtf8(read) : QString::fromLatin1(read));
                bench::settle(bare);
            });
        if (text->document()->blockCount() != bareText->document()->blockCount())
            qFatal("the two sides hold different texts");
    }
}
BENCHMARK(editorLoad)
    ->ArgName("utf8")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

TRACELIA_BENCH_MAIN
