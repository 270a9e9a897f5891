#include "library/LibraryFiles.h"
#include "library/ProfileSaving.h"

#include "gui/services/DiskFileStore.h"
#include "tests/support/FaultyFileStore.h"
#include "tests/support/FixedClock.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/ScriptedMessageService.h"

using namespace core;
using namespace gui;
using namespace library;
using core::MessageService;
using fixture::readFile;
using fixture::writeFile;

namespace {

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

private:
    fixture::TemporaryLibrary m_library;
};

QTEST_GUILESS_MAIN(TestSaving)
#include "tst_saving.moc"
