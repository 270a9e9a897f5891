// SPDX-License-Identifier: GPL-3.0-or-later
// Two tracelia programs on one library folder: each change is made under the
// library's lock, on the lists as they are then, and refuses to act on a route
// the other program has moved or renamed while this one was asking the user.
#include "library/LibraryChanges.h"
#include "library/LibraryFiles.h"
#include "library/ProfileSaving.h"

#include "core/DiskFileStore.h"
#include "tests/support/LibraryFixture.h"

#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>

using namespace library;
using fixture::listed;
using route::Route;

namespace {

const Route Sample{{{"Départ", 1000, 0}, {"Lac", 1200, 1.75}}};

} // namespace

class TestTwoPrograms : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_library.open());
        fixture::writeLibrary(4);
    }
    void cleanup() { m_library.close(); }

    // The number is taken once the user said Yes: a save by the other program
    // during the question is kept, and this one goes after it.
    void saveDuringTheQuestionOfAnother()
    {
        core::DiskFileStore mine, other;
        QCOMPARE(prepareSave(mine, "Mienne", Sample, 3).number, 5);
        QCOMPARE(saveProfile(other, "Autre", Sample, 3).number, 5);
        const SaveResult result = saveProfile(mine, "Mienne", Sample, 3);
        QCOMPARE(result.outcome, SaveResult::Outcome::Saved);
        QCOMPARE(result.number, 6);
        const Listing listing = listed(mine);
        QCOMPARE(listing.indexLines.mid(3), (QStringList{"05 : 03", "06 : 03"}));
        QCOMPARE(listing.nameLines.mid(3), (QStringList{"05 : Autre", "06 : Mienne"}));
        const QByteArray points = "\"D\xe9part\",1000,0\r\n\"Lac\",1200,1.75\r\n";
        QCOMPARE(fixture::readFile("profil5"), points);
        QCOMPARE(fixture::readFile("profil6"), points);
    }

    // While the other program holds the library, a change waits, then gives up
    // with a message and touches nothing.
    void heldLibraryRefusesTheChange_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("notMade");
        QTest::newRow("save") << 0 << "L'itinéraire n'a pas été enregistré !";
        QTest::newRow("deletion") << 1 << "Le Profil 3 n'a pas été supprimé !";
        QTest::newRow("renaming") << 2 << "Le nom de l'itinéraire n'a pas été changé !";
    }
    void heldLibraryRefusesTheChange()
    {
        QFETCH(int, change);
        QFETCH(QString, notMade);
        QLockFile held(QStringLiteral("tracelia.lock"));
        QVERIFY(held.tryLock());
        const fixture::Snapshot before = fixture::snapshot();
        core::DiskFileStore files;
        files.setLockWait(50);
        const Listing listing = listed(files);
        bool made = true;
        QString error;
        if (change == 0) {
            const SaveResult result = saveProfile(files, "N", Sample, 3);
            made = result.outcome == SaveResult::Outcome::Saved;
            error = result.error;
        } else if (change == 1) {
            const DeletionResult result = deleteProfile(files, listing.indexLines, listing.nameLines, 1);
            made = result.outcome == DeletionResult::Outcome::Deleted;
            error = result.error;
        } else {
            const RenameResult result = renameProfile(files, listing.nameLines[1], 1, "Nouveau");
            made = result.outcome == RenameResult::Outcome::Renamed;
            error = result.error;
        }
        QVERIFY(!made);
        // The other program named by its process and machine: here, this test itself.
        QCOMPARE(error,
                 QStringLiteral("La bibliothèque est en cours de modification par un autre programme "
                                "Tracelia (processus %1 sur la machine %2) : réessayez dans un instant.\n")
                         .arg(QCoreApplication::applicationPid())
                         .arg(QSysInfo::machineHostName()) +
                     notMade);
        QCOMPARE(fixture::snapshot(), before);
    }

    // A deletion acts on the route chosen, found again by its number and name;
    // one the other program has removed or renamed meanwhile is not touched.
    void deletionFindsTheChosenRouteAgain_data()
    {
        QTest::addColumn<int>("otherDeletes"); // list position the other program deletes, -1: renames 3
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QStringList>("namesLeft");
        QTest::newRow("other removed the one after")
            << 2 << true << QStringList{"02 : Route 2 -> 04/01/2001 14:30:05"};
        QTest::newRow("other removed the one before")
            << 0 << false
            << QStringList{"02 : Route 3 -> 04/01/2001 14:30:05", "03 : Route 4 -> 04/01/2001 14:30:05"};
        QTest::newRow("other renamed it") << -1 << false
                                          << QStringList{"02 : Route 2 -> 04/01/2001 14:30:05", "03 : Autre",
                                                         "04 : Route 4 -> 04/01/2001 14:30:05"};
    }
    void deletionFindsTheChosenRouteAgain()
    {
        QFETCH(int, otherDeletes);
        QFETCH(bool, deleted);
        QFETCH(QStringList, namesLeft);
        core::DiskFileStore mine, other;
        const Listing shown = listed(mine); // what this program's window lists
        // While this program asks whether to delete profile 3, second in the list:
        const Listing now = listed(other);
        if (otherDeletes >= 0) {
            QCOMPARE(deleteProfile(other, now.indexLines, now.nameLines, otherDeletes).outcome,
                     DeletionResult::Outcome::Deleted);
        } else {
            QCOMPARE(renameProfile(other, now.nameLines[1], 1, "Autre").outcome,
                     RenameResult::Outcome::Renamed);
        }
        const DeletionResult result = deleteProfile(mine, shown.indexLines, shown.nameLines, 1);
        QCOMPARE(result.outcome == DeletionResult::Outcome::Deleted, deleted);
        if (!deleted)
            QCOMPARE(result.error,
                     QStringLiteral("La bibliothèque a été modifiée par un autre programme Tracelia : "
                                    "l'itinéraire choisi n'est plus celui de la liste. Relisez la liste et "
                                    "choisissez-le à nouveau.\nLe Profil 3 n'a pas été supprimé !"));
        QCOMPARE(listed(mine).nameLines, namesLeft);
    }

    // A renaming refuses when the other program renamed the same route first.
    void renamingAfterAnotherRenaming()
    {
        core::DiskFileStore mine, other;
        const Listing shown = listed(mine);
        QCOMPARE(renameProfile(other, shown.nameLines[1], 1, "Autre").outcome,
                 RenameResult::Outcome::Renamed);
        const RenameResult result = renameProfile(mine, shown.nameLines[1], 1, "Mien");
        QCOMPARE(result.outcome, RenameResult::Outcome::Failed);
        QVERIFY(result.error.startsWith(
            QStringLiteral("La bibliothèque a été modifiée par un autre programme Tracelia")));
        QCOMPARE(listed(mine).nameLines[1], QStringLiteral("03 : Autre"));
    }

    // Links in the data folder, left there by someone else: the lock and the
    // journal are made again as plain files, a list is replaced by a plain
    // file, and nothing is written where they point.
    void linksInTheDataFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("lock") << "tracelia.lock";
        QTest::newRow("journal") << "tracelia.journal";
        QTest::newRow("list") << "nomprofi";
    }
    void linksInTheDataFolder()
    {
        QFETCH(QString, name);
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("cible"));
        const QByteArray kept = name == "nomprofi" ? fixture::readFile(name) : QByteArray("ailleurs");
        fixture::writeFile(target, kept);
        QFile::remove(name);
        QVERIFY(QFile::link(target, name));
        core::DiskFileStore files;
        files.setLockWait(50);
        const SaveResult result = saveProfile(files, "Lien", Sample, 3);
        QCOMPARE(result.outcome, SaveResult::Outcome::Saved);
        QCOMPARE(result.number, 5);
        QCOMPARE(fixture::readFile(target), kept);
        QCOMPARE(listed(files).nameLines.last(), QStringLiteral("05 : Lien"));
        if (name == "nomprofi")
            QVERIFY(!QFileInfo(name).isSymLink());
    }

private:
    fixture::TemporaryLibrary m_library;
};

QTEST_MAIN(TestTwoPrograms)
#include "tst_twoprograms.moc"
