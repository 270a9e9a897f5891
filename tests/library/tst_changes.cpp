#include "library/LibraryChanges.h"
#include "library/LibraryFiles.h"
#include "library/LibrarySwitch.h"

#include "gui/services/DiskFileStore.h"
#include "tests/support/FaultyFileStore.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/ScriptedMessageService.h"

#include <functional>

using namespace core;
using namespace gui;
using namespace library;
using core::MessageService;
using fixture::readFile;
using fixture::Snapshot;

namespace {

const QByteArray Name2 = "\"Route 2 -> 04/01/2001 14:30:05\"";
const QByteArray Name3 = "\"Route 3 -> 04/01/2001 14:30:05\"";
const QByteArray Name4 = "\"Route 4 -> 04/01/2001 14:30:05\"";
const QByteArray Name5 = "\"Route 5 -> 04/01/2001 14:30:05\"";

void restore(const Snapshot &files)
{
    for (const QString &name : QDir::current().entryList(QDir::Files))
        QFile::remove(name);
    for (auto it = files.begin(); it != files.end(); ++it)
        fixture::writeFile(it.key(), it.value());
}

} // namespace

// A deletion or a renaming on a library of profiles 2 to 5, with the files
// before it, after a clean run of it and how many operations it takes.
struct Change
{
    Change(DiskFileStore &disk, bool deletion, int position)
        : disk(disk), deletion(deletion), position(position)
    {
        fixture::writeLibrary(5);
        listing = readListingWithBackups(disk);
        start = fixture::snapshot();
        before = fixture::snapshot(false);
    }

    bool run(FileStore &files, core::ScriptedMessageService &messages) const
    {
        if (deletion)
            return deleteProfile(files, messages, listing.indexLines, listing.nameLines, position).outcome ==
                   DeletionResult::Outcome::Deleted;
        messages.queueInput("3");
        messages.queueInput("Col");
        return renameProfile(files, messages, listing.nameLines[position], position, true,
                             [](const QStringList &) {})
                   .outcome == RenameResult::Outcome::Renamed;
    }

    // Runs it once on a store that fails nothing, counting its operations.
    bool runCleanly()
    {
        FaultyFileStore files(disk);
        core::ScriptedMessageService messages;
        const bool done = run(files, messages);
        operations = files.operations();
        after = fixture::snapshot(false);
        return done;
    }

    DiskFileStore &disk;
    bool deletion;
    int position;
    Listing listing;
    Snapshot start, before, after;
    int operations = 0;
};

class TestChanges : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_library.open()); }
    void cleanup() { m_library.close(); }

    void deleteInTheMiddle()
    {
        fixture::writeLibrary(5);
        const Snapshot before = fixture::snapshot();
        DiskFileStore files;
        const Listing listing = readListingWithBackups(files);
        core::ScriptedMessageService messages;
        const DeletionResult result =
            deleteProfile(files, messages, listing.indexLines, listing.nameLines, 1);

        QCOMPARE(result.outcome, DeletionResult::Outcome::Deleted);
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.boxes[0].text, QStringLiteral("Voulez-vous supprimer cet itinéraire : Profil 3"));
        QCOMPARE(messages.boxes[0].title, QStringLiteral(" Suppression de fichier"));
        QCOMPARE(messages.boxes[0].buttons, MessageService::Buttons::YesNo);
        QCOMPARE(messages.boxes[0].defaultButton, MessageService::Answer::Yes);

        QCOMPARE(result.indexLines, (QStringList{"02 : 02", "03 : 04", "04 : 05"}));
        QCOMPARE(readFile("totprf"), QByteArray("\"02\",\"02\"\r\n\"03\",\"04\"\r\n\"04\",\"05\"\r\n"));
        QCOMPARE(readFile("nomprofi"), "2," + Name2 + "\r\n3," + Name4 + "\r\n4," + Name5 + "\r\n");
        QCOMPARE(readFile("profil2"), before["profil2"]);
        QCOMPARE(readFile("profil3"), before["profil4"]);
        QCOMPARE(readFile("profil4"), before["profil5"]);
        QVERIFY(!QFile::exists("profil5"));
        QCOMPARE(readFile("tmptot"), before["totprf"]);
        QCOMPARE(readFile("tmpnom"), before["nomprofi"]);

        // The rewritten files list as the lines shown.
        const Listing again = readListing(files);
        QCOMPARE(again.indexLines, result.indexLines);
        QCOMPARE(again.nameLines, result.nameLines);
    }

    void deleteTheLastAndTheOnly()
    {
        fixture::writeLibrary(3);
        const Snapshot before = fixture::snapshot();
        DiskFileStore files;
        core::ScriptedMessageService messages;
        Listing listing = readListing(files);
        deleteProfile(files, messages, listing.indexLines, listing.nameLines, 1);
        QCOMPARE(readFile("profil2"), before["profil2"]);
        QVERIFY(!QFile::exists("profil3"));
        QCOMPARE(readFile("totprf"), QByteArray("\"02\",\"02\"\r\n"));

        listing = readListing(files);
        QCOMPARE(deleteProfile(files, messages, listing.indexLines, listing.nameLines, 0).outcome,
                 DeletionResult::Outcome::Deleted);
        QCOMPARE(fixture::snapshot(), Snapshot());
    }

    void deleteWithMissingProfileFiles()
    {
        fixture::writeLibrary(5);
        QFile::remove("profil3");
        QFile::remove("profil4");
        const Snapshot before = fixture::snapshot();
        DiskFileStore files;
        core::ScriptedMessageService messages;
        const Listing listing = readListing(files);
        QCOMPARE(deleteProfile(files, messages, listing.indexLines, listing.nameLines, 0).outcome,
                 DeletionResult::Outcome::Deleted);
        QCOMPARE(readFile("profil2"), QByteArray("<missing>"));
        QCOMPARE(readFile("profil4"), before["profil5"]);
        QVERIFY(!QFile::exists("profil5"));
    }

    void declineDeletion()
    {
        fixture::writeLibrary(4);
        const Snapshot before = fixture::snapshot();
        DiskFileStore files;
        core::ScriptedMessageService messages;
        messages.queueAnswer(MessageService::Answer::No);
        const Listing listing = readListing(files);
        QCOMPARE(deleteProfile(files, messages, listing.indexLines, listing.nameLines, 1).outcome,
                 DeletionResult::Outcome::Declined);
        QCOMPARE(fixture::snapshot(), before);
        QCOMPARE(messages.boxes.size(), 2);
        QCOMPARE(messages.boxes[1].text, QStringLiteral(" Suppression du fichier Profil 3 annulée !"));
        QCOMPARE(messages.boxes[1].buttons, MessageService::Buttons::Ok);
    }

    void renameTheSecond()
    {
        fixture::writeLibrary(4);
        const Snapshot before = fixture::snapshot();
        DiskFileStore files;
        core::ScriptedMessageService messages;
        messages.queueInput("3");
        messages.queueInput("  Col");
        QList<QStringList> shown;
        const Listing listing = readListing(files);
        const RenameResult result = renameProfile(files, messages, listing.nameLines[1], 1, true,
                                                  [&](const QStringList &points) { shown.append(points); });
        QCOMPARE(result.outcome, RenameResult::Outcome::Renamed);
        const QStringList points{"P3-1 : 100 : 0,5", "P3-2 : 200 : 1,5"};
        QCOMPARE(shown, (QList<QStringList>{points, points}));

        QCOMPARE(messages.inputs.size(), 2);
        QCOMPARE(messages.inputs[0].prompt, QStringLiteral("Changer le nom de l'itinéraire n°  "));
        QCOMPARE(messages.inputs[0].title, QStringLiteral("Tracelia 2001"));
        QCOMPARE(messages.inputs[0].defaultAnswer, QStringLiteral("3"));
        QCOMPARE(messages.inputs[1].prompt, QStringLiteral("Itinéraire n° 3 ->   Autre nom ?"));
        QCOMPARE(messages.inputs[1].title, QStringLiteral("Tracelia 2001"));
        QCOMPARE(messages.inputs[1].defaultAnswer, QStringLiteral(" ? ? ? ? ? ? "));

        QCOMPARE(readFile("nomprofi"), "\"02\"," + Name2 + "\r\n\"03\",\"Col\"\r\n\"04\"," + Name4 + "\r\n");
        QCOMPARE(readFile("tmpnom2"), before["nomprofi"]);
        QCOMPARE(readFile("totprf"), before["totprf"]);
        QCOMPARE(result.workLines[1], QStringLiteral("03 :   Col"));
        QCOMPARE(result.newNameLines, readListing(files).nameLines);
        QCOMPARE(result.newNameLines[1], QStringLiteral("03 : Col"));
    }

    void renameAnswers_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("number box cancelled") << QStringList{""} << true << 1 << QByteArray();
        QTest::newRow("name box cancelled") << QStringList{"3", ""} << true << 2 << QByteArray();
        QTest::newRow("not in renaming mode") << QStringList() << false << 0 << QByteArray();
        QTest::newRow("default name") << QStringList() << true << 2 << QByteArray("\"? ? ? ? ? ? \"");
        QTest::newRow("double quote in the name")
            << QStringList{"3", "le \"Pic\""} << true << 2 << QByteArray("\"le \x94Pic\x94\"");
    }

    void renameAnswers()
    {
        QFETCH(QStringList, answers);
        QFETCH(bool, allowed);
        QFETCH(QByteArray, stored);
        fixture::writeLibrary(4);
        const Snapshot before = fixture::snapshot();
        DiskFileStore files;
        core::ScriptedMessageService messages;
        for (const QString &answer : answers)
            messages.queueInput(answer);
        QStringList lastShown;
        const RenameResult result =
            renameProfile(files, messages, readListing(files).nameLines[1], 1, allowed,
                          [&](const QStringList &points) { lastShown = points; });
        QTEST(int(messages.inputs.size()), "boxes");
        QCOMPARE(lastShown, (QStringList{"P3-1 : 100 : 0,5", "P3-2 : 200 : 1,5"}));
        if (stored.isEmpty()) {
            QCOMPARE(result.outcome, RenameResult::Outcome::Stopped);
            QCOMPARE(fixture::snapshot(), before);
        } else {
            QCOMPARE(result.outcome, RenameResult::Outcome::Renamed);
            QCOMPARE(readFile("nomprofi"),
                     "\"02\"," + Name2 + "\r\n\"03\"," + stored + "\r\n\"04\"," + Name4 + "\r\n");
        }
    }

    void renameWithoutPointsFile()
    {
        fixture::writeLibrary(3);
        QFile::remove("profil3");
        DiskFileStore files;
        core::ScriptedMessageService messages;
        messages.queueInput("3");
        messages.queueInput("Col");
        QStringList lastShown{"old"};
        const RenameResult result = renameProfile(files, messages, readListing(files).nameLines[1], 1, true,
                                                  [&](const QStringList &points) { lastShown = points; });
        QCOMPARE(result.outcome, RenameResult::Outcome::Renamed);
        QVERIFY(lastShown.isEmpty());
    }

    // Whichever file operation fails, the library is as before or as after,
    // and only the change that went through closes without an error message.
    void failureAtEveryStep_data()
    {
        QTest::addColumn<bool>("deletion");
        QTest::addColumn<int>("position");
        QTest::newRow("deletion in the middle") << true << 1;
        QTest::newRow("deletion of the first") << true << 0;
        QTest::newRow("deletion of the last") << true << 3;
        QTest::newRow("renaming") << false << 1;
    }

    void failureAtEveryStep()
    {
        QFETCH(bool, deletion);
        QFETCH(int, position);
        DiskFileStore disk;
        Change change(disk, deletion, position);
        QVERIFY(change.runCleanly());
        const Snapshot &start = change.start, &before = change.before, &after = change.after;
        const int operations = change.operations;
        const auto run = [&](FileStore &files, core::ScriptedMessageService &messages) {
            return change.run(files, messages);
        };
        QVERIFY(after != before);
        for (int k = 1; k <= operations; ++k) {
            restore(start);
            FaultyFileStore files(disk);
            files.failAt(k);
            core::ScriptedMessageService messages;
            const bool done = run(files, messages);
            const Snapshot now = fixture::snapshot(false);
            QVERIFY2(files.failed(), qPrintable(QStringLiteral("operation %1").arg(k)));
            QVERIFY2(now == before || now == after, qPrintable(QStringLiteral("operation %1").arg(k)));
            QCOMPARE(done, now == after);
            if (!done) {
                const MessageService::Box &last = messages.boxes.last();
                QVERIFY2(last.text.startsWith(QStringLiteral("Le fichier ")), qPrintable(last.text));
                QCOMPARE(last.icon, MessageService::Icon::Exclamation);
            }
        }
    }

    // The program killed before any file operation of a change, or the disk
    // full from any size on: after the next start the library is as before or
    // as after the change, and success is never claimed for a change not made.
    void killedOrFullAtEveryStep_data() { failureAtEveryStep_data(); }

    void killedOrFullAtEveryStep()
    {
        QFETCH(bool, deletion);
        QFETCH(int, position);
        DiskFileStore disk;
        Change change(disk, deletion, position);
        QVERIFY(change.runCleanly());
        const Snapshot &start = change.start, &before = change.before, &after = change.after;
        const int operations = change.operations;
        const auto run = [&](FileStore &files, core::ScriptedMessageService &messages) {
            return change.run(files, messages);
        };
        for (int k = 1; k <= operations; ++k) {
            restore(start);
            {
                FaultyFileStore files(disk);
                files.stopAt(k);
                core::ScriptedMessageService messages;
                run(files, messages);
            }
            QVERIFY(restoreInterruptedChange(disk));
            const Snapshot now = fixture::snapshot(false);
            QVERIFY2(now == before || now == after, qPrintable(QStringLiteral("operation %1").arg(k)));
        }
        for (int bytes = 8; bytes <= 400; bytes += 8) {
            restore(start);
            core::ScriptedMessageService messages;
            bool done = false;
            {
                const fixture::FileSizeLimit limit(bytes);
                QVERIFY(limit.isSet());
                done = run(disk, messages);
            }
            const Snapshot now = fixture::snapshot(false);
            QVERIFY2(now == (done ? after : before), qPrintable(QStringLiteral("%1 bytes").arg(bytes)));
        }
    }

    // Lists that disagree are paired by number: each route keeps its own
    // name and points through a deletion or a renaming.
    void listsPairedByNumber()
    {
        fixture::writeLibrary(4);
        fixture::writeFile("nomprofi", "2," + Name2 + "\r\n4," + Name4 + "\r\n");
        const Snapshot before = fixture::snapshot();
        DiskFileStore files;
        Listing listing = readListing(files);
        QCOMPARE(listing.nameLines.size(), 2);

        core::ScriptedMessageService messages;
        messages.queueInput("4");
        messages.queueInput("Col");
        QCOMPARE(
            renameProfile(files, messages, listing.nameLines[1], 1, true, [](const QStringList &) {}).outcome,
            RenameResult::Outcome::Renamed);
        QCOMPARE(messages.inputs[1].prompt, QStringLiteral("Itinéraire n° 4 ->   Autre nom ?"));
        QCOMPARE(readFile("nomprofi"), "\"02\"," + Name2 + "\r\n\"04\",\"Col\"\r\n");

        listing = readListing(files);
        const DeletionResult result =
            deleteProfile(files, messages, listing.indexLines, listing.nameLines, 0);
        QCOMPARE(result.outcome, DeletionResult::Outcome::Deleted);
        QCOMPARE(result.nameLines, (QStringList{"02 : ", "03 : Col"}));
        QCOMPARE(readFile("nomprofi"), QByteArray("2,\"\"\r\n3,\"Col\"\r\n"));
        QCOMPARE(readFile("profil2"), before["profil3"]);
        QCOMPARE(readFile("profil3"), before["profil4"]);
        QVERIFY(!QFile::exists("profil4"));
    }

    // A journal cut short is not acted on: the files stay, and so does the
    // journal, aside under its date.
    void journalCutShort()
    {
        fixture::writeLibrary(3);
        const Snapshot before = fixture::snapshot();
        const QByteArray journal = "tracelia journal 1\ntotprf\n500\n2,2";
        fixture::writeFile(journalFileName(), journal);
        DiskFileStore files;
        QCOMPARE(restoreInterruptedChange(files).outcome, Restoration::Outcome::SetAside);
        Snapshot now = fixture::snapshot();
        const QStringList aside = QDir::current().entryList({"tracelia.journal.*"}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QVERIFY2(QRegularExpression("^tracelia\\.journal\\.\\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\d$")
                     .match(aside[0])
                     .hasMatch(),
                 qPrintable(aside[0]));
        QCOMPARE(now.take(aside[0]), journal);
        QCOMPARE(now, before);
    }

private:
    fixture::TemporaryLibrary m_library;
};

QTEST_GUILESS_MAIN(TestChanges)
#include "tst_changes.moc"
