// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/LibraryFiles.h"
#include "library/LibrarySwitch.h"
#include "library/ProfileSaving.h"

#include "core/DiskFileStore.h"
#include "tests/support/FaultyFileStore.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/LibraryFixture.h"

using core::DiskFileStore;
using namespace core;
using namespace library;
using fixture::readFile;
using fixture::writeFile;
using route::Route;

namespace {

// Puts the folder back to the given snapshot between two runs of a save. The files are removed
// first and written afterwards, since writing alone would leave behind a file that the last run
// added.
void restore(const fixture::Snapshot &files)
{
    // The entry list is taken once, before the loop, so removing files does not disturb the walk.
    // Subfolders are not listed and stay.
    for (const QString &name : QDir::current().entryList(QDir::Files))
        QFile::remove(name);
    for (auto it = files.begin(); it != files.end(); ++it)
        writeFile(it.key(), it.value());
}

// The double quotes check the change to typographic ones, the fractions check the decimal
// separator, and the legs 0 + 2.25 + 1.75 make the 4 kms of the summary.
const Route Sample{{{"Départ", 1000, 0}, {"Col \"Haut\"", 1600.5, 2.25}, {"Lac", 1200, 1.75}}};

// A save as the window makes it once the user said Yes: prepared, then made.
SaveResult saveAnswered(FileStore &files, const QString &name, const Route &route = Sample, int rows = 4)
{
    // An error found while preparing ends the save here and is returned as a failed result with
    // number 0, so that callers have one result to check for both steps.
    const SavePreparation prepared = prepareSave(files, name, route, rows);
    if (!prepared.error.isEmpty())
        return SaveResult{SaveResult::Outcome::Failed, 0, QString(), prepared.error};
    // The prepared number is not handed on: saveProfile gets the same arguments as prepareSave and
    // works the number out again from the lists as they are now.
    return saveProfile(files, name, route, rows);
}

} // namespace

// Each test works on real files in a library opened just for it, names them relative to the
// current folder, and compares their bytes. The tests of failing, full and killed saves first make
// one good save as a reference, then repeat it from the same starting files with one disturbance
// each time.
class TestSaving : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_library.open()); }
    void cleanup() { m_library.close(); }

    void storedName_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("name");
        QTest::newRow("typed") << "Tour du lac"
                               << "Tour du lac -> 04/01/2001 14:30:05";
        // An empty name is not refused: the arrow and the date still follow it, so the stored name
        // starts with a space.
        QTest::newRow("cancelled") << ""
                                   << " -> 04/01/2001 14:30:05";
    }

    void storedName()
    {
        QFETCH(QString, given);
        // The date is passed in rather than read from the clock, which keeps the expected text
        // fixed.
        QTEST(storedProfileName(given, QDateTime(QDate(2001, 1, 4), QTime(14, 30, 5))), "name");
    }

    // Goes through a first save from the question to reading the profile back, with no list file
    // there at the start.
    void saveIntoEmptyLibrary()
    {
        DiskFileStore files;
        const QString name = "Tour -> 04/01/2001 14:30:05";
        const SavePreparation prepared = prepareSave(files, name, Sample, 4);
        QCOMPARE(prepared.error, QString());
        // Numbering starts at 2 in an empty library, not at 1.
        QCOMPARE(prepared.number, 2);
        QCOMPARE(prepared.fileName, QStringLiteral("profil2"));
        // The title ends with the row count 4 that was passed in, although the route has three
        // points. No space stands between the count and its word.
        QCOMPARE(prepared.title,
                 QStringLiteral(
                     "Voulez-vous enregistrer cet itinéraire : Tour -> 04/01/2001 14:30:05 ? 4rangées"));
        // On screen the decimals have a comma here; in the point file checked further down the
        // same values have a full stop.
        QCOMPARE(prepared.summary,
                 QStringLiteral("\nDépart / 1000 / 0\nCol \"Haut\" / 1600,5 / 2,25\nLac / 1200 / 1,75"
                                "\n4 kms\n Dans le fichier : profil2"));
        // An empty snapshot after preparing shows that the library was still untouched when the
        // question was asked.
        QCOMPARE(fixture::snapshot(), fixture::Snapshot());

        const SaveResult result = saveProfile(files, name, Sample, 4);
        QCOMPARE(result.outcome, SaveResult::Outcome::Saved);
        QCOMPARE(result.number, 2);
        QCOMPARE(result.fileName, QStringLiteral("profil2"));
        QCOMPARE(result.error, QString());
        // An index line holds the profile number and the row count as passed in, so it is 4 here
        // and not the number of points.
        QCOMPARE(readFile("totprf"), QByteArray("2,4\r\n"));
        QCOMPARE(readFile("nomprofi"), QByteArray("2,\"Tour -> 04/01/2001 14:30:05\"\r\n"));
        // The accented letter is the single byte E9 and the quotes inside the name are the byte
        // 94. The quotes that delimit the field stay plain ones.
        QCOMPARE(
            readFile("profil2"),
            QByteArray("\"D\xE9part\",1000,0\r\n\"Col \x94Haut\x94\",1600.5,2.25\r\n\"Lac\",1200,1.75\r\n"));

        // What was saved lists and picks as the route, the double quote stored as a typographic one.
        QString error;
        // Reading back through the listing checks that the bytes written are ones the reader
        // accepts, not merely the ones expected above.
        const std::optional<Listing> listing = readListing(files, error);
        QVERIFY(listing);
        // The listing pads both numbers to two digits, though the file holds 2,4.
        QCOMPARE(listing->indexLines, QStringList{"02 : 04"});
        QCOMPARE(listing->nameLines, QStringList{"02 : Tour -> 04/01/2001 14:30:05"});
        // The index line shown in the list is what pickProfile takes to find the point file.
        QCOMPARE(pickProfile(files, listing->indexLines[0]).route,
                 (Route{{{"Départ", 1000, 0}, {"Col ”Haut”", 1600.5, 2.25}, {"Lac", 1200, 1.75}}}));
    }

    void summaryFollowsTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("summary");
        QTest::newRow("English") << "en_US"
                                 << "\nA / 1600.5 / 0\nB / -3 / 0.25\n0.25 kms\n Dans le fichier : profil2";
        QTest::newRow("French") << "fr_FR"
                                << "\nA / 1600,5 / 0\nB / -3 / 0,25\n0,25 kms\n Dans le fichier : profil2";
    }

    // The locale is passed to prepareSave directly, so the result does not depend on the default
    // locale of the machine. The total is the sum of the legs, 0 + 0.25, and the negative altitude
    // keeps its sign.
    void summaryFollowsTheLocale()
    {
        QFETCH(QString, locale);
        DiskFileStore files;
        const Route route{{{"A", 1600.5, 0}, {"B", -3, 0.25}}};
        QTEST(prepareSave(files, "N", route, 3, QLocale(locale)).summary, "summary");
    }

    // The new number follows the largest one in use, not the count of lines: with 2 and 7 listed
    // it is 8, and the gap from 3 to 6 is left unfilled.
    void saveAfterLastNumberSeven()
    {
        // The second line has quoted fields with leading zeros, which must still be read as the
        // number 7.
        writeFile("totprf", "2,3\r\n\"07\",\"05\"\r\n");
        writeFile("nomprofi", "2,\"a\"\r\n7,\"b\"\r\n");
        DiskFileStore files;
        const SavePreparation prepared = prepareSave(files, "N", Sample, 4);
        QCOMPARE(prepared.number, 8);
        QVERIFY(prepared.summary.endsWith(QStringLiteral(" Dans le fichier : profil8")));
        const SaveResult result = saveProfile(files, "N", Sample, 4);
        QCOMPARE(result.number, 8);
        QCOMPARE(result.fileName, QStringLiteral("profil8"));
        // Earlier lines keep their exact bytes, quotes and zeros included; the new line is added
        // after them in the plain form.
        QCOMPARE(readFile("totprf"), QByteArray("2,3\r\n\"07\",\"05\"\r\n8,4\r\n"));
        QCOMPARE(readFile("nomprofi"), QByteArray("2,\"a\"\r\n7,\"b\"\r\n8,\"N\"\r\n"));
    }

    // The same name may be saved twice: each save gets its own number and its own file.
    void saveTwiceOverAStaleFile()
    {
        DiskFileStore files;
        QCOMPARE(saveAnswered(files, "A").number, 2);
        // No list names this file, so number 3 is free. It has four lines against the three of the
        // route, so a save that wrote over it without cutting it would leave the fourth line
        // behind.
        writeFile("profil3", "\"stale\",1,1\r\n\"stale\",2,2\r\n\"stale\",3,3\r\n\"stale\",4,4\r\n");
        const QByteArray first = readFile("profil2");
        QCOMPARE(saveAnswered(files, "A").number, 3);
        QCOMPARE(readFile("profil2"), first);
        // The second file equals the first byte for byte, which proves that nothing of the stale
        // one remains.
        QCOMPARE(readFile("profil3"), first);
        QCOMPARE(readFile("totprf"), QByteArray("2,4\r\n3,4\r\n"));
        QCOMPARE(readFile("nomprofi"), QByteArray("2,\"A\"\r\n3,\"A\"\r\n"));
    }

    // Until the user says Yes nothing is written.
    void preparingWritesNothing()
    {
        // This library holds profiles 2 and 3, hence profil4 for the next one.
        fixture::writeLibrary(3);
        const fixture::Snapshot before = fixture::snapshot();
        DiskFileStore files;
        const SavePreparation prepared = prepareSave(files, "A", Sample, 4);
        QCOMPARE(prepared.fileName, QStringLiteral("profil4"));
        QCOMPARE(fixture::snapshot(), before);
    }

    // Whichever file operation fails, the library is as before or as after the
    // save, and it is said to have failed, naming the file, unless it is as after.
    void failureAtEveryStep()
    {
        fixture::writeLibrary(3);
        // The stale file stands where the new points go, so undoing a failed save also has to
        // bring back the bytes it replaced.
        writeFile("profil4", "\"stale\",1,1\r\n");
        const fixture::Snapshot before = fixture::snapshot();
        fixture::Snapshot after;
        int operations = 0;
        {
            // A run without a failure gives the number of file operations, which sets how far the
            // loop below goes. It adapts by itself when the save gains or loses a step.
            DiskFileStore disk;
            FaultyFileStore files(disk);
            QCOMPARE(saveAnswered(files, "A").outcome, SaveResult::Outcome::Saved);
            after = fixture::snapshot();
            operations = files.operations();
        }
        // Guards against a count so low that the loop would check next to nothing.
        QVERIFY(operations >= 4);
        for (int k = 1; k <= operations; ++k) {
            // Rewrites the starting files, then removes what the last run added, so that each k
            // starts from the same folder.
            for (auto it = before.begin(); it != before.end(); ++it)
                writeFile(it.key(), it.value());
            for (const QString &name : QDir::current().entryList(QDir::Files)) {
                if (!before.contains(name))
                    QFile::remove(name);
            }
            DiskFileStore disk;
            FaultyFileStore files(disk);
            // Operation k fails, counting from 1, and the store is new in each turn so that its
            // count starts again.
            files.failAt(k);
            const SaveResult result = saveAnswered(files, "A");
            const fixture::Snapshot now = fixture::snapshot();
            // The check is strict: after a failure the files must be exactly those of before,
            // whichever operation it was.
            QVERIFY2(now == before, qPrintable(QStringLiteral("operation %1").arg(k)));
            QCOMPARE(result.outcome, SaveResult::Outcome::Failed);
            // The message has to open with the file concerned and close with the statement that
            // the route was not saved.
            QVERIFY2(result.error.startsWith(QStringLiteral("Le fichier ")), qPrintable(result.error));
            QVERIFY2(result.error.endsWith(QStringLiteral("\nL'itinéraire n'a pas été enregistré !")),
                     qPrintable(result.error));
        }
    }

    // Neither list ends with a line break. The save has to close the last line first, or 2,3 and
    // 3,4 would run together as 2,33,4.
    void saveAfterOpenLastLines()
    {
        writeFile("totprf", "2,3");
        writeFile("nomprofi", "2,\"a\"");
        DiskFileStore files;
        QCOMPARE(saveAnswered(files, "N").number, 3);
        QCOMPARE(readFile("totprf"), QByteArray("2,3\r\n3,4\r\n"));
        QCOMPARE(readFile("nomprofi"), QByteArray("2,\"a\"\r\n3,\"N\"\r\n"));
    }

    // Lists that disagree: the new number is past every number either names,
    // so that no named profile's points are written over.
    void newNumberPastBothLists_data()
    {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<QByteArray>("names");
        QTest::addColumn<int>("number");
        QTest::newRow("more names than index lines")
            << QByteArray("2,3\r\n3,4\r\n") << QByteArray("2,\"a\"\r\n3,\"b\"\r\n4,\"c\"\r\n") << 5;
        // An empty index stands for no index file at all: the test does not create one in this
        // case.
        QTest::newRow("missing index, names present")
            << QByteArray() << QByteArray("2,\"a\"\r\n3,\"b\"\r\n") << 4;
        // Taking the number from the last line, 3, would give 4; the largest, 9, gives 10.
        QTest::newRow("a larger number before the last")
            << QByteArray("2,3\r\n9,4\r\n3,4\r\n") << QByteArray("2,\"a\"\r\n") << 10;
    }

    void newNumberPastBothLists()
    {
        QFETCH(QByteArray, index);
        QFETCH(QByteArray, names);
        if (!index.isEmpty())
            writeFile("totprf", index);
        writeFile("nomprofi", names);
        const QByteArray named("\"named\",1,0\r\n");
        // Puts points under each number from 2 to 9, whether listed or not, so that a number
        // chosen too low would show as a changed file.
        for (int n = 2; n <= 9; ++n)
            writeFile("profil" + QString::number(n), named);
        DiskFileStore files;
        const SaveResult result = saveAnswered(files, "N");
        QTEST(result.number, "number");
        // Files below the new number must be intact. The one at the new number may be written
        // over, as with profil5 in the first case.
        for (int n = 2; n < result.number; ++n)
            QCOMPARE(readFile("profil" + QString::number(n)), named);
    }

    // A disk that fills up at any point of the save: saved whole, or not at
    // all and said so.
    void fullDisk()
    {
        fixture::writeLibrary(4);
        writeFile("profil5", "\"stale\",1,1\r\n");
        const fixture::Snapshot before = fixture::snapshot();
        fixture::Snapshot after;
        {
            // A save without a limit gives the state that each successful run below must reach.
            DiskFileStore files;
            QCOMPARE(saveAnswered(files, "A").outcome, SaveResult::Outcome::Saved);
            after = fixture::snapshot();
        }
        int saved = 0;
        // Limits from 8 to 520 bytes in steps of 8 make 65 runs, enough to stop the save at
        // different files and at different places in them.
        for (int bytes = 8; bytes <= 520; bytes += 8) {
            restore(before);
            DiskFileStore files;
            SaveResult result;
            {
                // The limit lives in this inner block, so it covers the save but not the snapshot
                // below or the next restore.
                const fixture::FileSizeLimit limit(bytes);
                // Without this check a limit that did not take effect would let each save succeed
                // and the test would prove little.
                QVERIFY(limit.isSet());
                result = saveAnswered(files, "A");
            }
            const fixture::Snapshot now = fixture::snapshot();
            const bool success = result.outcome == SaveResult::Outcome::Saved;
            QVERIFY2(now == (success ? after : before), qPrintable(QStringLiteral("%1 bytes").arg(bytes)));
            // An error text must be there exactly when the save failed.
            QCOMPARE(result.error.isEmpty(), success);
            saved += success;
        }
        // Both outcomes have to occur among the 65 runs, otherwise the range of limits no longer
        // spans the size of the files and needs adjusting.
        QVERIFY(saved > 0 && saved < 65);
    }

    // The program killed before any file operation of the save: the next start
    // finds the library as before or as after it.
    void killedAtEveryStep()
    {
        fixture::writeLibrary(3);
        writeFile("profil4", "\"stale\",1,1\r\n");
        const fixture::Snapshot before = fixture::snapshot();
        fixture::Snapshot after;
        int operations = 0;
        {
            DiskFileStore disk;
            FaultyFileStore files(disk);
            QCOMPARE(saveAnswered(files, "A").outcome, SaveResult::Outcome::Saved);
            after = fixture::snapshot();
            operations = files.operations();
        }
        for (int k = 1; k <= operations; ++k) {
            restore(before);
            {
                DiskFileStore disk;
                FaultyFileStore files(disk);
                // The result of the stopped save is ignored, as a killed program reports nothing.
                // What counts is what the folder holds.
                files.stopAt(k);
                saveAnswered(files, "A");
            }
            // A new store plays the next start of the program, with nothing remembered from the
            // stopped one.
            DiskFileStore disk;
            QVERIFY(restoreInterruptedChange(disk));
            const fixture::Snapshot now = fixture::snapshot();
            // Either state is accepted, since the save may have got far enough to be finished, but
            // a mixture of the two is not.
            QVERIFY2(now == before || now == after, qPrintable(QStringLiteral("operation %1").arg(k)));
        }
    }

    void listsPastTheLimits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // One byte over the size limit, on a single line, so that the limit on lines cannot be the
        // one that refuses it.
        QTest::newRow("index over 4 MiB")
            << "totprf" << QByteArray(4 * 1024 * 1024 + 1, '7')
            << "Le fichier totprf est trop grand pour une liste de la bibliothèque (plus de 4 Mo) : "
               "il n'a pas été lu, et il est laissé tel quel.";
        // One line over the limit. At 7 bytes a line this is 70,007 bytes, far below 4 MiB, so the
        // size cannot be the cause.
        QTest::newRow("names of 10 001 lines")
            << "nomprofi" << QByteArray("2,\"a\"\r\n").repeated(10'001)
            << "Le fichier nomprofi compte plus de 10 000 lignes, trop pour une liste de la "
               "bibliothèque : il n'a pas été lu, et il est laissé tel quel.";
    }

    void listsPastTheLimits()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        fixture::writeLibrary(3);
        writeFile(name, bytes);
        const fixture::Snapshot before = fixture::snapshot();
        DiskFileStore files;
        QString error;
        QVERIFY(!readListing(files, error));
        QCOMPARE(error, message);
        // Refused before the question, and after it for a list grown meanwhile.
        const QString refusal = message + "\nL'itinéraire n'a pas été enregistré !";
        QCOMPARE(prepareSave(files, "A", Sample, 4).error, refusal);
        // Called without minding the refusal just above, to show that saveProfile checks the lists
        // itself.
        const SaveResult result = saveProfile(files, "A", Sample, 4);
        QCOMPARE(result.outcome, SaveResult::Outcome::Failed);
        QCOMPARE(result.error, refusal);
        // The refused list keeps its bytes, and no point file was added beside it.
        QCOMPARE(fixture::snapshot(), before);

        // At the limits the lists are read.
        writeFile(name, bytes.first(name == QLatin1String("totprf") ? 4 * 1024 * 1024 : 10'000 * 7));
        // The list is now cut to exactly 4 MiB or to 10,000 lines, which shows that both limits
        // are inclusive.
        QVERIFY(readListing(files, error));
    }

private:
    // One object serves the whole class: init opens it and cleanup closes it around each test and
    // each data row.
    fixture::TemporaryLibrary m_library;
};

QTEST_GUILESS_MAIN(TestSaving)
#include "tst_saving.moc"
