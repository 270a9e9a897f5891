// SPDX-License-Identifier: GPL-3.0-or-later
// Taking back a change a stopped program left half made: from a whole
// journal, the files as they were; a journal that cannot be read is kept
// aside under its date and said, never deleted, and never acted on.
#include "library/LibrarySwitch.h"

#include "library/ProfileSaving.h"

#include "core/DiskFileStore.h"
#include "tests/support/LibraryFixture.h"

#include <QLockFile>
#include <QSysInfo>
#include <QtTest>

using namespace library;
using fixture::Snapshot;
using Outcome = Restoration::Outcome;

namespace {

// A folder where nothing can be changed any more (read-only, or a disk that
// is full): reads pass, every change fails.
class UnchangeableStore : public core::FileStore
{
public:
    explicit UnchangeableStore(core::FileStore &inner) : m_inner(inner) {}
    bool exists(const QString &name) override { return m_inner.exists(name); }
    bool remove(const QString &) override { return false; }
    bool rename(const QString &, const QString &) override { return false; }
    bool copy(const QString &, const QString &) override { return false; }
    std::optional<QByteArray> read(const QString &name) override { return m_inner.read(name); }
    bool write(const QString &, const QByteArray &) override { return false; }
    bool append(const QString &, const QByteArray &) override { return false; }
    bool truncate(const QString &, qint64) override { return false; }
    std::optional<qint64> size(const QString &name) override { return m_inner.size(name); }
    std::optional<QDateTime> modified(const QString &name) override { return m_inner.modified(name); }

private:
    core::FileStore &m_inner;
};

// A folder where the lock file cannot be made: everything else passes.
class NoLockStore : public core::DiskFileStore
{
public:
    bool lock() override { return false; }
    core::LockFailure lockFailure() const override { return {core::LockFailure::Reason::NotCreated}; }
};

const QByteArray Totprf = "2,2\r\n3,3\r\n";
const QDateTime Written(QDate(2026, 12, 25), QTime(10, 0, 0));
const QString AsideName = QStringLiteral("tracelia.journal.2026-12-25T10-00-00");

QString setAsideText(const QString &name)
{
    return QStringLiteral("Le journal tracelia.journal d'une modification interrompue de la bibliothèque est "
                          "illisible : rien n'a été annulé, et il est gardé sous le nom ") +
           name +
           QStringLiteral(
               ". Vérifiez les itinéraires de la bibliothèque : le dernier enregistrement, la dernière "
               "suppression ou le dernier renommage est peut-être resté inachevé.");
}

const QString WhatToDo =
    QStringLiteral(" La bibliothèque ne peut pas être modifiée tant que ce n'est pas fait : "
                   "libérez de la place sur le disque ou vérifiez que le dossier des "
                   "données de Tracelia peut être modifié, puis relancez le programme.");

} // namespace

class TestLibrarySwitch : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_library.open());
        fixture::writeFile("totprf", Totprf);
        fixture::writeFile("profil2", "\"A\",100,0\r\n");
    }
    void cleanup() { m_library.close(); }

    // Journals that no run of the program wrote whole: the library files stay
    // as they are, the journal's bytes stay under the dated name. A size as
    // large as a number goes is compared without overflow.
    void damagedJournal_data()
    {
        QTest::addColumn<QByteArray>("journal");
        const QByteArray heading = "tracelia journal 1\n";
        QTest::newRow("cut short") << heading + "totprf\n500\n2,2";
        QTest::newRow("size 2^63 - 1") << heading + "totprf\n9223372036854775807\n2,2\r\n\nfin\n";
        QTest::newRow("size 2^63") << heading + "totprf\n9223372036854775808\n2,2\r\n\nfin\n";
        QTest::newRow("size one past the end") << heading + "totprf\n6\n2,2\r\n\nfin\n";
        QTest::newRow("size below -1") << heading + "totprf\n-2\n\nfin\n";
        QTest::newRow("size with a sign") << heading + "totprf\n+5\n2,2\r\n\nfin\n";
        QTest::newRow("size with a blank") << heading + "totprf\n 5\n2,2\r\n\nfin\n";
        QTest::newRow("no size") << heading + "totprf\n\n2,2\r\n\nfin\n";
        QTest::newRow("a name out of the folder") << heading + "../totprf\n5\n2,2\r\n\nfin\n";
        QTest::newRow("no line end after the bytes") << heading + "totprf\n5\n2,2\r\nXfin\n";
        QTest::newRow("no ending") << heading + "totprf\n5\n2,2\r\n\n";
        QTest::newRow("another heading") << QByteArray("tracelia journal 2\nfin\n");
        QTest::newRow("empty") << QByteArray();
    }
    void damagedJournal()
    {
        QFETCH(QByteArray, journal);
        writeJournal(journal);
        Snapshot expected = fixture::snapshot();
        expected.remove(journalFileName());
        expected.insert(AsideName, journal);

        core::DiskFileStore files;
        const Restoration restoration = restoreInterruptedChange(files);
        QCOMPARE(restoration.outcome, Outcome::SetAside);
        QVERIFY(bool(restoration)); // nothing is pending: the library may change again
        QCOMPARE(restoration.message, setAsideText(AsideName));
        QCOMPARE(fixture::snapshot(), expected);
    }

    // A journal set aside before keeps its name; the new one takes the next.
    void setAsideNameTaken()
    {
        fixture::writeFile(AsideName, "older");
        writeJournal("damaged");
        core::DiskFileStore files;
        QCOMPARE(restoreInterruptedChange(files).message, setAsideText(AsideName + QStringLiteral("-2")));
        QCOMPARE(fixture::readFile(AsideName), QByteArray("older"));
        QCOMPARE(fixture::readFile(AsideName + QStringLiteral("-2")), QByteArray("damaged"));
    }

    void setAsideNameWithoutDate()
    {
        QCOMPARE(setAsideJournalName(std::nullopt), QStringLiteral("tracelia.journal.illisible"));
    }

    // A whole journal: totprf as it was, profil2 back, profil3 (missing before) gone again.
    void wholeJournalPutsFilesBack()
    {
        fixture::writeFile("totprf", "2,2\r\n3,3\r\n4,4\r\n");
        fixture::writeFile("profil2", "changed");
        fixture::writeFile("profil3", "new");
        writeJournal("tracelia journal 1\ntotprf\n10\n" + Totprf +
                     "\nprofil2\n11\n\"A\",100,0\r\n\nprofil3\n-1\n\nfin\n");
        core::DiskFileStore files;
        const Restoration restoration = restoreInterruptedChange(files);
        QCOMPARE(restoration.outcome, Outcome::Restored);
        QVERIFY(restoration.message.isEmpty());
        QCOMPARE(fixture::snapshot(), (Snapshot{{"totprf", Totprf}, {"profil2", "\"A\",100,0\r\n"}}));
    }

    // At start-up, a journal and a lock that cannot be taken: nothing is
    // repaired, nothing is lost, the box says why and what to do, and no
    // change is made in that run until the repair is done.
    void startUpWithoutTheLock_data()
    {
        QTest::addColumn<bool>("heldByAnother");
        QTest::addColumn<QString>("message");
        const QString head = QStringLiteral("Une modification de la bibliothèque a été interrompue (fichier "
                                            "tracelia.journal) et n'a pas pu être annulée : ");
        const QString meanwhile =
            QStringLiteral(" D'ici là, aucune modification de la bibliothèque n'est faite.");
        QTest::newRow("held by another tracelia")
            << true
            << head +
                   QStringLiteral("un autre programme Tracelia (processus %1 sur la machine %2) tient la "
                                  "bibliothèque. Fermez-le, puis relancez Tracelia.")
                       .arg(QCoreApplication::applicationPid())
                       .arg(QSysInfo::machineHostName()) +
                   meanwhile;
        QTest::newRow("read-only folder")
            << false
            << head +
                   QStringLiteral("le dossier des données est peut-être en lecture seule. Rendez-le "
                                  "modifiable, puis relancez Tracelia.") +
                   meanwhile;
    }
    void startUpWithoutTheLock()
    {
        QFETCH(bool, heldByAnother);
        QFETCH(QString, message);
        fixture::writeFile("totprf", "2,2\r\n3,3\r\n4,4\r\n");
        writeJournal("tracelia journal 1\ntotprf\n10\n" + Totprf + "\nfin\n");
        QLockFile other(QStringLiteral("tracelia.lock"));
        core::DiskFileStore disk;
        NoLockStore noLock;
        core::FileStore *files = &noLock;
        if (heldByAnother) {
            QVERIFY(other.tryLock());
            disk.setLockWait(50);
            files = &disk;
        }
        const Snapshot before = fixture::snapshot();
        const Restoration restoration = repairAtStartUp(*files);
        QCOMPARE(restoration.outcome, Outcome::Kept);
        QVERIFY(!restoration);
        QCOMPARE(restoration.message, message);
        QCOMPARE(fixture::snapshot(), before);

        const route::Route route{{{"A", 1000, 0}, {"B", 1100, 1}}};
        const SaveResult saved = saveProfile(*files, QStringLiteral("Plus tard"), route, 3);
        QCOMPARE(saved.outcome, SaveResult::Outcome::Failed);
        QCOMPARE(fixture::snapshot(), before);
    }

    // With the lock, the start-up repair is made; without a journal nothing is locked.
    void startUpWithTheLock()
    {
        fixture::writeFile("totprf", "2,2\r\n3,3\r\n4,4\r\n");
        writeJournal("tracelia journal 1\ntotprf\n10\n" + Totprf + "\nfin\n");
        Snapshot expected = fixture::snapshot();
        expected.remove(journalFileName());
        expected.insert("totprf", Totprf);
        core::DiskFileStore files;
        QCOMPARE(repairAtStartUp(files).outcome, Outcome::Restored);
        QCOMPARE(fixture::snapshot(), expected);
        NoLockStore noLock;
        QCOMPARE(repairAtStartUp(noLock).outcome, Outcome::NothingPending);
    }

    void nothingPending()
    {
        core::DiskFileStore files;
        const Restoration restoration = restoreInterruptedChange(files);
        QCOMPARE(restoration.outcome, Outcome::NothingPending);
        QVERIFY(bool(restoration));
        QVERIFY(restoration.message.isEmpty());
    }

    // Where nothing can be changed, the change stays to be taken back: the
    // journal stays, the reason is said, and no change of the library is made
    // meanwhile.
    void keptWhenNothingCanChange_data()
    {
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<QString>("message");
        QTest::newRow("whole journal")
            << QByteArray("tracelia journal 1\ntotprf\n5\n2,2\r\n\nfin\n")
            << QStringLiteral(
                   "Une modification de la bibliothèque a été interrompue et n'a pas pu être annulée "
                   ": le fichier totprf n'a pas pu être remis comme avant. Le journal "
                   "tracelia.journal est gardé pour le prochain démarrage.") +
                   WhatToDo;
        QTest::newRow("damaged journal")
            << QByteArray("tracelia journal 1\ntotprf\n500\n2,2")
            << QStringLiteral("Le journal tracelia.journal d'une modification interrompue de la bibliothèque "
                              "est illisible, et n'a pas pu être mis de côté.") +
                   WhatToDo;
    }
    void keptWhenNothingCanChange()
    {
        QFETCH(QByteArray, journal);
        QFETCH(QString, message);
        writeJournal(journal);
        const Snapshot before = fixture::snapshot();
        core::DiskFileStore disk;
        UnchangeableStore files(disk);
        const Restoration restoration = restoreInterruptedChange(files);
        QCOMPARE(restoration.outcome, Outcome::Kept);
        QVERIFY(!restoration);
        QCOMPARE(restoration.message, message);

        LibrarySwitch change;
        change.replace(QStringLiteral("totprf"), "2,2\r\n");
        change.replace(QStringLiteral("nomprofi"), "2,\"A\"\r\n");
        QVERIFY(!change.commit(files));
        QCOMPARE(change.error(), message);
        QVERIFY(!change.restored());
        QCOMPARE(fixture::snapshot(), before);
    }

private:
    void writeJournal(const QByteArray &bytes)
    {
        fixture::writeFile(journalFileName(), bytes);
        QFile journal(journalFileName());
        QVERIFY(journal.open(QIODevice::ReadWrite));
        QVERIFY(journal.setFileTime(Written, QFileDevice::FileModificationTime));
    }

    fixture::TemporaryLibrary m_library;
};

QTEST_GUILESS_MAIN(TestLibrarySwitch)
#include "tst_libraryswitch.moc"
