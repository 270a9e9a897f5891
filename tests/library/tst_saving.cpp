#include "library/LibraryFiles.h"
#include "library/LibrarySwitch.h"
#include "library/ProfileSaving.h"

#include "core/DiskFileStore.h"
#include "tests/support/FaultyFileStore.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FixedClock.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/ScriptedMessageService.h"

using core::DiskFileStore;
using namespace core;
using namespace library;
using core::MessageService;
using fixture::readFile;
using fixture::writeFile;

namespace {

void restore(const fixture::Snapshot &files)
{
    for (const QString &name : QDir::current().entryList(QDir::Files))
        QFile::remove(name);
    for (auto it = files.begin(); it != files.end(); ++it)
        writeFile(it.key(), it.value());
}

const QList<RoutePoint> Route = {{"Départ", 1000, 0}, {"Col \"Haut\"", 1600.5, 2.25}, {"Lac", 1200, 1.75}};

} // namespace

class TestSaving : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_library.open()); }
    void cleanup() { m_library.close(); }

    void nameWithDateAndTime_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("name");
        QTest::newRow("typed") << "Tour du lac"
                               << "Tour du lac -> 04/01/2001 14:30:05";
        QTest::newRow("cancelled") << ""
                                   << " -> 04/01/2001 14:30:05";
    }

    void nameWithDateAndTime()
    {
        QFETCH(QString, answer);
        core::ScriptedMessageService messages;
        messages.queueInput(answer);
        const core::FixedClock clock(QDateTime(QDate(2001, 1, 4), QTime(14, 30, 5)));
        QTEST(askProfileName(messages, clock), "name");
        QCOMPARE(messages.inputs.size(), 1);
        QCOMPARE(messages.inputs[0].prompt, QStringLiteral("Donnez un nom à cet itinéraire ! "));
        QCOMPARE(messages.inputs[0].title, QStringLiteral("Tracelia 2001"));
        QCOMPARE(messages.inputs[0].defaultAnswer, QStringLiteral("?"));
    }

    void saveIntoEmptyLibrary()
    {
        core::ScriptedMessageService messages;
        DiskFileStore files;
        const SaveResult result = saveProfile(files, messages, "Tour -> 04/01/2001 14:30:05", Route, 4);
        QCOMPARE(result.outcome, SaveResult::Outcome::Saved);
        QCOMPARE(result.number, 2);
        QCOMPARE(readFile("totprf"), QByteArray("2,4\r\n"));
        QCOMPARE(readFile("nomprofi"), QByteArray("2,\"Tour -> 04/01/2001 14:30:05\"\r\n"));
        QCOMPARE(
            readFile("profil2"),
            QByteArray("\"D\xE9part\",1000,0\r\n\"Col \x94Haut\x94\",1600.5,2.25\r\n\"Lac\",1200,1.75\r\n"));

        QCOMPARE(messages.boxes.size(), 2);
        const MessageService::Box &question = messages.boxes[0];
        QCOMPARE(question.buttons, MessageService::Buttons::YesNo);
        QCOMPARE(question.title,
                 QStringLiteral(
                     "Voulez-vous enregistrer cet itinéraire : Tour -> 04/01/2001 14:30:05 ? 4rangées"));
        QCOMPARE(question.text,
                 QStringLiteral("\nDépart / 1000 / 0\nCol \"Haut\" / 1600,5 / 2,25\nLac / 1200 / 1,75"
                                "\n4 kms\n Dans le fichier : profil2"));
        QCOMPARE(messages.boxes[1].text,
                 QStringLiteral("Cet itinéraire n° 2 : \nTour -> 04/01/2001 14:30:05\n"
                                " a été enregistré avec succès !"));
        QCOMPARE(messages.boxes[1].buttons, MessageService::Buttons::Ok);

        // What was saved lists and picks as the route.
        const Listing listing = readListing(files);
        QCOMPARE(listing.indexLines, QStringList{"02 : 04"});
        QCOMPARE(listing.nameLines, QStringList{"02 : Tour -> 04/01/2001 14:30:05"});
        const PickedProfile picked = pickProfile(files, listing.indexLines[0]);
        QCOMPARE(picked.cells[1], (QStringList{"Col ”Haut”", "1600,5", "2,25"}));
    }

    void saveAfterLastNumberSeven()
    {
        writeFile("totprf", "2,3\r\n\"07\",\"05\"\r\n");
        writeFile("nomprofi", "2,\"a\"\r\n7,\"b\"\r\n");
        core::ScriptedMessageService messages;
        DiskFileStore files;
        const SaveResult result = saveProfile(files, messages, "N", Route, 4);
        QCOMPARE(result.number, 8);
        QCOMPARE(result.fileName, QStringLiteral("profil8"));
        QCOMPARE(readFile("totprf"), QByteArray("2,3\r\n\"07\",\"05\"\r\n8,4\r\n"));
        QCOMPARE(readFile("nomprofi"), QByteArray("2,\"a\"\r\n7,\"b\"\r\n8,\"N\"\r\n"));
        QVERIFY(messages.boxes[0].text.endsWith(QStringLiteral(" Dans le fichier : profil8")));
    }

    void saveTwiceOverAStaleFile()
    {
        core::ScriptedMessageService messages;
        DiskFileStore files;
        QCOMPARE(saveProfile(files, messages, "A", Route, 4).number, 2);
        writeFile("profil3", "\"stale\",1,1\r\n\"stale\",2,2\r\n\"stale\",3,3\r\n\"stale\",4,4\r\n");
        const QByteArray first = readFile("profil2");
        QCOMPARE(saveProfile(files, messages, "A", Route, 4).number, 3);
        QCOMPARE(readFile("profil2"), first);
        QCOMPARE(readFile("profil3"), first);
        QCOMPARE(readFile("totprf"), QByteArray("2,4\r\n3,4\r\n"));
        QCOMPARE(readFile("nomprofi"), QByteArray("2,\"A\"\r\n3,\"A\"\r\n"));
    }

    void declineWritesNothing()
    {
        fixture::writeLibrary(3);
        const fixture::Snapshot before = fixture::snapshot();
        core::ScriptedMessageService messages;
        messages.queueAnswer(MessageService::Answer::No);
        DiskFileStore files;
        const SaveResult result = saveProfile(files, messages, "A", Route, 4);
        QCOMPARE(result.outcome, SaveResult::Outcome::Declined);
        QCOMPARE(fixture::snapshot(), before);
        QCOMPARE(messages.boxes.size(), 2);
        QCOMPARE(messages.boxes[1].text, QStringLiteral(" Enregistrement du fichier profil4 annulé !"));
        QCOMPARE(messages.boxes[1].title, QString());
    }

    // Whichever file operation fails, the library is as before or as after the
    // save, and success is announced only when it is as after.
    void failureAtEveryStep()
    {
        fixture::writeLibrary(3);
        writeFile("profil4", "\"stale\",1,1\r\n");
        const fixture::Snapshot before = fixture::snapshot();
        fixture::Snapshot after;
        int operations = 0;
        {
            core::ScriptedMessageService messages;
            DiskFileStore disk;
            FaultyFileStore files(disk);
            QCOMPARE(saveProfile(files, messages, "A", Route, 4).outcome, SaveResult::Outcome::Saved);
            after = fixture::snapshot();
            operations = files.operations();
        }
        QVERIFY(operations >= 4);
        for (int k = 1; k <= operations; ++k) {
            for (auto it = before.begin(); it != before.end(); ++it)
                writeFile(it.key(), it.value());
            for (const QString &name : QDir::current().entryList(QDir::Files)) {
                if (!before.contains(name))
                    QFile::remove(name);
            }
            core::ScriptedMessageService messages;
            DiskFileStore disk;
            FaultyFileStore files(disk);
            files.failAt(k);
            const SaveResult result = saveProfile(files, messages, "A", Route, 4);
            const fixture::Snapshot now = fixture::snapshot();
            QVERIFY2(now == before, qPrintable(QStringLiteral("operation %1").arg(k)));
            QCOMPARE(result.outcome, SaveResult::Outcome::Failed);
            const MessageService::Box &last = messages.boxes.last();
            QVERIFY(!last.text.contains(QStringLiteral("succès")));
            QVERIFY2(last.text.contains(QStringLiteral("Le fichier ")), qPrintable(last.text));
            QCOMPARE(last.icon, MessageService::Icon::Exclamation);
        }
    }

    void saveAfterOpenLastLines()
    {
        writeFile("totprf", "2,3");
        writeFile("nomprofi", "2,\"a\"");
        core::ScriptedMessageService messages;
        DiskFileStore files;
        QCOMPARE(saveProfile(files, messages, "N", Route, 4).number, 3);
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
        QTest::newRow("missing index, names present")
            << QByteArray() << QByteArray("2,\"a\"\r\n3,\"b\"\r\n") << 4;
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
        for (int n = 2; n <= 9; ++n)
            writeFile("profil" + QString::number(n), named);
        core::ScriptedMessageService messages;
        DiskFileStore files;
        const SaveResult result = saveProfile(files, messages, "N", Route, 4);
        QTEST(result.number, "number");
        for (int n = 2; n < result.number; ++n)
            QCOMPARE(readFile("profil" + QString::number(n)), named);
    }

    // A disk that fills up at any point of the save: saved whole with the
    // success message, or not at all and said so.
    void fullDisk()
    {
        fixture::writeLibrary(4);
        writeFile("profil5", "\"stale\",1,1\r\n");
        const fixture::Snapshot before = fixture::snapshot();
        fixture::Snapshot after;
        {
            core::ScriptedMessageService messages;
            DiskFileStore files;
            QCOMPARE(saveProfile(files, messages, "A", Route, 4).outcome, SaveResult::Outcome::Saved);
            after = fixture::snapshot();
        }
        int saved = 0;
        for (int bytes = 8; bytes <= 520; bytes += 8) {
            restore(before);
            core::ScriptedMessageService messages;
            DiskFileStore files;
            SaveResult result;
            {
                const fixture::FileSizeLimit limit(bytes);
                QVERIFY(limit.isSet());
                result = saveProfile(files, messages, "A", Route, 4);
            }
            const fixture::Snapshot now = fixture::snapshot();
            const bool success = messages.boxes.last().text.contains(QStringLiteral("succès"));
            QVERIFY2(now == (success ? after : before), qPrintable(QStringLiteral("%1 bytes").arg(bytes)));
            QCOMPARE(result.outcome == SaveResult::Outcome::Saved, success);
            saved += success;
        }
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
            core::ScriptedMessageService messages;
            DiskFileStore disk;
            FaultyFileStore files(disk);
            QCOMPARE(saveProfile(files, messages, "A", Route, 4).outcome, SaveResult::Outcome::Saved);
            after = fixture::snapshot();
            operations = files.operations();
        }
        for (int k = 1; k <= operations; ++k) {
            restore(before);
            {
                core::ScriptedMessageService messages;
                DiskFileStore disk;
                FaultyFileStore files(disk);
                files.stopAt(k);
                saveProfile(files, messages, "A", Route, 4);
            }
            DiskFileStore disk;
            QVERIFY(restoreInterruptedChange(disk));
            const fixture::Snapshot now = fixture::snapshot();
            QVERIFY2(now == before || now == after, qPrintable(QStringLiteral("operation %1").arg(k)));
        }
    }

    void listsPastTheLimits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("index over 4 MiB")
            << "totprf" << QByteArray(4 * 1024 * 1024 + 1, '7')
            << "Le fichier totprf est trop grand pour une liste de la bibliothèque (plus de 4 Mo) : "
               "il n'a pas été lu, et il est laissé tel quel.";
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
        QCOMPARE(listingRefusal(files), message);
        core::ScriptedMessageService messages;
        QCOMPARE(saveProfile(files, messages, "A", Route, 4).outcome, SaveResult::Outcome::Failed);
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.boxes[0].text, message + "\nL'itinéraire n'a pas été enregistré !");
        QCOMPARE(fixture::snapshot(), before);

        // At the limits the lists are read.
        writeFile(name, bytes.first(name == QLatin1String("totprf") ? 4 * 1024 * 1024 : 10'000 * 7));
        QCOMPARE(listingRefusal(files), QString());
    }

private:
    fixture::TemporaryLibrary m_library;
};

QTEST_GUILESS_MAIN(TestSaving)
#include "tst_saving.moc"
