// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/LibraryChanges.h"
#include "library/LibraryFiles.h"
#include "library/LibrarySwitch.h"

#include "core/DiskFileStore.h"
#include "tests/support/FaultyFileStore.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/RefusingWriteCalls.h"

using core::DiskFileStore;
using namespace core;
using namespace library;
using fixture::listed;
using fixture::readFile;
using fixture::Snapshot;

namespace {

// The quotes belong to the constants: this is a name as it stands in nomprofi, so the expected
// files can be built by joining number, comma and name.
const QByteArray Name2 = "\"Route 2 -> 04/01/2001 14:30:05\"";
const QByteArray Name3 = "\"Route 3 -> 04/01/2001 14:30:05\"";
const QByteArray Name4 = "\"Route 4 -> 04/01/2001 14:30:05\"";
const QByteArray Name5 = "\"Route 5 -> 04/01/2001 14:30:05\"";

// Puts the current folder back to a snapshot. The files there are removed first, so that a journal
// or a half-made copy from the round before cannot take part in the next one.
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
        // Writes into the current folder, so the test's temporary library must be open. The
        // position counts lines from zero: position 1 is profile 3.
        fixture::writeLibrary(5);
        // The listing comes before both snapshots, so whatever a reading with backups leaves on
        // disk belongs to the starting state and is not taken for an effect of the change.
        listing = listed(disk, ListReading::WithBackups);
        start = fixture::snapshot();
        before = fixture::snapshot(false);
    }

    // Whether it was made, and the text to show when not.
    bool run(FileStore &files, QString *error = nullptr) const
    {
        // Uses the lines listed at construction and alters no member, so the same change can be
        // run again and again once the files are put back.
        if (deletion) {
            const DeletionResult result =
                deleteProfile(files, listing.indexLines, listing.nameLines, position);
            if (error)
                *error = result.error;
            return result.outcome == DeletionResult::Outcome::Deleted;
        }
        const RenameResult result = renameProfile(files, listing.nameLines[position], position, "Col");
        if (error)
            *error = result.error;
        return result.outcome == RenameResult::Outcome::Renamed;
    }

    // Runs it once on a store that fails nothing, counting its operations.
    bool runCleanly()
    {
        // Must come before the loops over the operations: the count is 0 until then and they would
        // check nothing. It leaves the changed library on disk, so restore(start) has to precede
        // the next run.
        FaultyFileStore files(disk);
        const bool done = run(files);
        operations = files.operations();
        after = fixture::snapshot(false);
        return done;
    }

    // Held by reference, so the store must outlive the change.
    DiskFileStore &disk;
    bool deletion;
    int position;
    Listing listing;
    // restore() puts back start. The state found after a run is compared with before and after,
    // which are both taken with snapshot(false).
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
        const Listing listing = listed(files, ListReading::WithBackups);
        const DeletionResult result = deleteProfile(files, listing.indexLines, listing.nameLines, 1);

        QCOMPARE(result.outcome, DeletionResult::Outcome::Deleted);
        QCOMPARE(result.number, 3);
        QCOMPARE(result.error, QString());
        // The numbers close up while the values stay with their routes: with profile 3 gone, 2, 4
        // and 5 become 2, 3 and 4, but the second column still reads 02, 04, 05.
        QCOMPARE(result.indexLines, (QStringList{"02 : 02", "03 : 04", "04 : 05"}));
        QCOMPARE(result.nameLines,
                 (QStringList{"02 : Route 2 -> 04/01/2001 14:30:05", "03 : Route 4 -> 04/01/2001 14:30:05",
                              "04 : Route 5 -> 04/01/2001 14:30:05"}));
        QCOMPARE(readFile("totprf"), QByteArray("\"02\",\"02\"\r\n\"03\",\"04\"\r\n\"04\",\"05\"\r\n"));
        QCOMPARE(readFile("nomprofi"), "2," + Name2 + "\r\n3," + Name4 + "\r\n4," + Name5 + "\r\n");
        QCOMPARE(readFile("profil2"), before["profil2"]);
        // The points files move down by one as well: profil4 becomes profil3 and profil5 becomes
        // profil4, so the last number is left without a file.
        QCOMPARE(readFile("profil3"), before["profil4"]);
        QCOMPARE(readFile("profil4"), before["profil5"]);
        QVERIFY(!QFile::exists("profil5"));
        // The two backups hold the index and the names as they were before the deletion.
        QCOMPARE(readFile("tmptot"), before["totprf"]);
        QCOMPARE(readFile("tmpnom"), before["nomprofi"]);

        // The rewritten files list as the lines shown.
        const Listing again = listed(files);
        QCOMPARE(again.indexLines, result.indexLines);
        QCOMPARE(again.nameLines, result.nameLines);
    }

    void deleteTheLastAndTheOnly()
    {
        fixture::writeLibrary(3);
        const Snapshot before = fixture::snapshot();
        DiskFileStore files;
        Listing listing = listed(files);
        // Position 1 of the profiles 2 and 3 is the last one, so no later file has to move down.
        deleteProfile(files, listing.indexLines, listing.nameLines, 1);
        QCOMPARE(readFile("profil2"), before["profil2"]);
        QVERIFY(!QFile::exists("profil3"));
        QCOMPARE(readFile("totprf"), QByteArray("\"02\",\"02\"\r\n"));

        // Listed afresh, since the lines from before the first deletion no longer match the files.
        listing = listed(files);
        QCOMPARE(deleteProfile(files, listing.indexLines, listing.nameLines, 0).outcome,
                 DeletionResult::Outcome::Deleted);
        // Deleting the only route leaves an empty folder: no index or names without lines, and no
        // backups either.
        QCOMPARE(fixture::snapshot(), Snapshot());
    }

    void deleteWithMissingProfileFiles()
    {
        fixture::writeLibrary(5);
        QFile::remove("profil3");
        QFile::remove("profil4");
        const Snapshot before = fixture::snapshot();
        DiskFileStore files;
        const Listing listing = listed(files);
        QCOMPARE(deleteProfile(files, listing.indexLines, listing.nameLines, 0).outcome,
                 DeletionResult::Outcome::Deleted);
        // The gap moves down with its number. Deleting profile 2 makes 3 into 2, and as profil3
        // was missing, profil2 must be missing now. The old points of profile 2 may not stay
        // behind under the number of another route.
        QCOMPARE(readFile("profil2"), QByteArray("<missing>"));
        QCOMPARE(readFile("profil4"), before["profil5"]);
        QVERIFY(!QFile::exists("profil5"));
    }

    void renameTheSecond()
    {
        fixture::writeLibrary(4);
        const Snapshot before = fixture::snapshot();
        DiskFileStore files;
        const Listing listing = listed(files);
        const RenameResult result = renameProfile(files, listing.nameLines[1], 1, "  Col");
        QCOMPARE(result.outcome, RenameResult::Outcome::Renamed);
        QCOMPARE(result.error, QString());
        QVERIFY(result.backupMade);
        // A renaming writes the numbers of all lines with two digits and in quotes, unlike a
        // deletion, which writes them bare. The name loses its two leading blanks.
        QCOMPARE(readFile("nomprofi"), "\"02\"," + Name2 + "\r\n\"03\",\"Col\"\r\n\"04\"," + Name4 + "\r\n");
        QCOMPARE(readFile("tmpnom2"), before["nomprofi"]);
        QCOMPARE(readFile("totprf"), before["totprf"]);
        QCOMPARE(readFile("profil3"), before["profil3"]);
        // The work lines keep the name as it was typed, blanks included, while the new name lines
        // show it as a fresh reading of the files does.
        QCOMPARE(result.workLines[1], QStringLiteral("03 :   Col"));
        QCOMPARE(result.newNameLines, listed(files).nameLines);
        QCOMPARE(result.newNameLines[1], QStringLiteral("03 : Col"));
    }

    // The name is stored without its leading blanks, its double quotes as
    // typographic ones; a missing points file does not stop it.
    void renameStores_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<bool>("withPoints");
        QTest::addColumn<QByteArray>("stored");
        // Only the blank in front goes; the one at the end is kept.
        QTest::newRow("default name") << " ? ? ? ? ? ? " << true << QByteArray("\"? ? ? ? ? ? \"");
        // \x94 is the closing curly quote of Windows-1252, and it replaces the opening double
        // quote too. A plain one inside the name would end the quoted field early.
        QTest::newRow("double quote in the name") << "le \"Pic\"" << true << QByteArray("\"le \x94Pic\x94\"");
        QTest::newRow("without points file") << "Col" << false << QByteArray("\"Col\"");
    }

    void renameStores()
    {
        QFETCH(QString, newName);
        QFETCH(bool, withPoints);
        QFETCH(QByteArray, stored);
        fixture::writeLibrary(4);
        if (!withPoints)
            QFile::remove("profil3");
        DiskFileStore files;
        QCOMPARE(renameProfile(files, listed(files).nameLines[1], 1, newName).outcome,
                 RenameResult::Outcome::Renamed);
        QCOMPARE(readFile("nomprofi"),
                 "\"02\"," + Name2 + "\r\n\"03\"," + stored + "\r\n\"04\"," + Name4 + "\r\n");
    }

    // The points of a profile as the library window lists them.
    void pointsOfAProfile()
    {
        fixture::writeLibrary(3);
        // Covers the uneven cases: a number without its leading zero is shown as 0.25, text in
        // place of a number passes through as it is, and an empty last field stays empty.
        fixture::writeFile("profil2", "\"A\",1600.5,.25\r\n\"B\",\"x\",\r\n");
        DiskFileStore files;
        QCOMPARE(pointLines(files, 3), (QStringList{"P3-1 : 100 : 0,5", "P3-2 : 200 : 1,5"}));
        // The decimal sign follows the locale given: 1600.5 here, where the call above without a
        // locale shows 0,5.
        QCOMPARE(pointLines(files, 2, QLocale(QStringLiteral("en_US"))),
                 (QStringList{"A : 1600.5 : 0.25", "B : x : "}));
        // A profile without a file gives no list at all, which a caller can tell from an empty
        // one.
        QCOMPARE(pointLines(files, 4), std::nullopt);
    }

    // The first reading of a change fails: nothing is changed, and the text
    // says which file and which change.
    void firstReadFails_data()
    {
        QTest::addColumn<bool>("deletion");
        QTest::addColumn<QString>("error");
        QTest::newRow("deletion")
            << true << "Le fichier totprf n'a pas pu être lu.\nLe Profil 3 n'a pas été supprimé !";
        QTest::newRow("renaming") << false
                                  << "Le fichier nomprofi n'a pas pu être lu.\n"
                                     "Le nom de l'itinéraire n'a pas été changé !";
    }

    void firstReadFails()
    {
        QFETCH(bool, deletion);
        DiskFileStore disk;
        const Change change(disk, deletion, 1);
        FaultyFileStore files(disk);
        // Operations count from 1. The first of a deletion reads totprf and the first of a
        // renaming reads nomprofi, hence the two file names in the expected texts.
        files.failAt(1);
        QString error;
        QVERIFY(!change.run(files, &error));
        // QTEST compares with the column of that name in the data row, so the expected text is not
        // fetched and the local variable holds the one produced.
        QTEST(error, "error");
        QCOMPARE(fixture::snapshot(false), change.before);
    }

    // Whichever file operation fails, the library is as before or as after,
    // and only the change that went through closes without an error message.
    void failureAtEveryStep_data()
    {
        QTest::addColumn<bool>("deletion");
        QTest::addColumn<int>("position");
        // Positions 1, 0 and 3 are the profiles 3, 2 and 5 of the library: files moved after the
        // gap, all the remaining ones moved, and none moved.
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
        // Were the two states equal, the checks in the loop would accept anything.
        QVERIFY(after != before);
        for (int k = 1; k <= operations; ++k) {
            restore(start);
            FaultyFileStore files(disk);
            files.failAt(k);
            QString error;
            const bool done = change.run(files, &error);
            const Snapshot now = fixture::snapshot(false);
            // Makes sure that the failure really struck; a run with fewer operations than k would
            // otherwise pass untested.
            QVERIFY2(files.failed(), qPrintable(QStringLiteral("operation %1").arg(k)));
            QVERIFY2(now == before || now == after, qPrintable(QStringLiteral("operation %1").arg(k)));
            // A failed operation does not have to fail the change. What counts is that the result
            // agrees with the disk: done exactly when the files are in the later state, and a
            // message exactly when they are not.
            QCOMPARE(done, now == after);
            QCOMPARE(error.isEmpty(), done);
            if (!done)
                QVERIFY2(error.startsWith(QStringLiteral("Le fichier ")), qPrintable(error));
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
        for (int k = 1; k <= operations; ++k) {
            restore(start);
            {
                FaultyFileStore files(disk);
                // From operation k on the program counts as killed, so what run() returns is of no
                // interest. The block ends this store before the recovery below works on the real
                // one.
                files.stopAt(k);
                change.run(files);
            }
            // Does what the next start would do. Without it the folder may still hold a change
            // that was made in part, with its journal.
            QVERIFY(restoreInterruptedChange(disk));
            const Snapshot now = fixture::snapshot(false);
            QVERIFY2(now == before || now == after, qPrintable(QStringLiteral("operation %1").arg(k)));
        }
        // The limits run from 8 to 400 bytes in 50 rounds, so that the writing stops at different
        // places in the files.
        for (int bytes = 8; bytes <= 400; bytes += 8) {
            restore(start);
            bool done = false;
            {
                // The limit has to end with this block, as restore() at the top of the next round
                // writes whole files again.
                const fixture::FileSizeLimit limit(bytes);
                QVERIFY(limit.isSet());
                done = change.run(disk);
            }
            const Snapshot now = fixture::snapshot(false);
            // Stricter than after a kill: the program is still running, so the change must have
            // undone itself without a new start, and its result must name the state that is on
            // disk.
            QVERIFY2(now == (done ? after : before), qPrintable(QStringLiteral("%1 bytes").arg(bytes)));
        }
    }

    // Lists that disagree are paired by number: each route keeps its own
    // name and points through a deletion or a renaming.
    // A read-only folder and a full disk each give their own cause, and the
    // library stays as it was.
    void causeOfAFailedChange_data()
    {
        QTest::addColumn<bool>("deletion");
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<QString>("error");
        const QString readOnly =
            QStringLiteral(" : le dossier des données n'accepte pas de nouveau fichier (il "
                           "est peut-être en lecture seule).");
        const QString full = QStringLiteral(" : le disque est plein.");
        const QString notDeleted = QStringLiteral("\nLe Profil 3 n'a pas été supprimé !");
        const QString notRenamed = QStringLiteral("\nLe nom de l'itinéraire n'a pas été changé !");
        // The file named is the one each change creates first: the journal for a deletion, the
        // backup tmpnom2 for a renaming.
        QTest::newRow("deletion, read-only folder")
            << true << false << "Le fichier tracelia.journal n'a pas pu être écrit" + readOnly + notDeleted;
        QTest::newRow("deletion, full disk")
            << true << true << "Le fichier tracelia.journal n'a pas pu être écrit" + full + notDeleted;
        QTest::newRow("renaming, read-only folder")
            << false << false << "Le fichier tmpnom2 n'a pas pu être écrit" + readOnly + notRenamed;
        QTest::newRow("renaming, full disk")
            << false << true << "Le fichier tmpnom2 n'a pas pu être écrit" + full + notRenamed;
    }
    void causeOfAFailedChange()
    {
        QFETCH(bool, deletion);
        QFETCH(bool, diskFull);
        QFETCH(QString, error);
        DiskFileStore disk;
        const Change change(disk, deletion, 1);
        RefusingWriteCalls calls;
        // No room left stands for the full disk, a refused creation with EACCES for the read-only
        // folder.
        if (diskFull)
            calls.roomLeft = 0;
        else
            calls.createError = EACCES;
        // Put in place after the change was constructed, as its listing with backups goes through
        // the same store and has to succeed.
        disk.setWriteCalls(&calls);
        QString shown;
        QVERIFY(!change.run(disk, &shown));
        QCOMPARE(shown, error);
        // Compared with the whole starting state, so a journal or a backup left half written would
        // be found too.
        QCOMPARE(fixture::snapshot(), change.start);
    }

    void listsPairedByNumber()
    {
        fixture::writeLibrary(4);
        fixture::writeFile("nomprofi", "2," + Name2 + "\r\n4," + Name4 + "\r\n");
        const Snapshot before = fixture::snapshot();
        DiskFileStore files;
        Listing listing = listed(files);
        QCOMPARE(listing.nameLines.size(), 2);
        QCOMPARE(listedProfileNumber(listing.nameLines[1], 1), 4);

        QCOMPARE(renameProfile(files, listing.nameLines[1], 1, "Col").outcome,
                 RenameResult::Outcome::Renamed);
        // The new name went to number 4, the number in the line, and no line was made up for
        // profile 3.
        QCOMPARE(readFile("nomprofi"), "\"02\"," + Name2 + "\r\n\"04\",\"Col\"\r\n");

        listing = listed(files);
        const DeletionResult result = deleteProfile(files, listing.indexLines, listing.nameLines, 0);
        QCOMPARE(result.outcome, DeletionResult::Outcome::Deleted);
        // Profile 2 goes: 3 becomes 2 and gets an empty name, as it had none, and 4 becomes 3 and
        // keeps "Col". Had the names moved by position, "Col" would now stand at number 2.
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
        // The journal announces 500 bytes of totprf, but three follow, and the closing "fin" line
        // is absent.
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
        // take() removes the set-aside file from the snapshot as it checks its bytes, so the rest
        // can be compared with the library as it was.
        QCOMPARE(now.take(aside[0]), journal);
        QCOMPARE(now, before);
    }

private:
    fixture::TemporaryLibrary m_library;
};

// Runs on a QCoreApplication, so these tests need neither a screen nor a platform plugin.
QTEST_GUILESS_MAIN(TestChanges)
#include "tst_changes.moc"
