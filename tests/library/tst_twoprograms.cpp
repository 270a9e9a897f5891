// Two tracelia programs on one library folder: each change is made under the
// library's lock, on the lists as they are then, and refuses to act on a route
// the other program has moved or renamed.
#include "library/LibraryChanges.h"
#include "library/LibraryFiles.h"
#include "library/ProfileSaving.h"

#include "core/DiskFileStore.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/ScriptedMessageService.h"

#include <QLockFile>

#include <functional>

using namespace library;
using core::MessageService;

namespace {

const QList<RoutePoint> Route = {{"Départ", 1000, 0}, {"Lac", 1200, 1.75}};

// Answers as scripted, and lets the other program act while a question is open.
class OtherProgramMeanwhile : public core::ScriptedMessageService
{
public:
    std::function<void()> meanwhile;
    Answer message(const Box &box) override
    {
        if (meanwhile && box.buttons != Buttons::Ok)
            std::exchange(meanwhile, nullptr)();
        return ScriptedMessageService::message(box);
    }
    QString input(const Input &input) override
    {
        if (meanwhile && input.prompt.contains(QStringLiteral("Autre nom")))
            std::exchange(meanwhile, nullptr)();
        return ScriptedMessageService::input(input);
    }
};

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
        OtherProgramMeanwhile messages;
        core::ScriptedMessageService otherMessages;
        messages.meanwhile = [&] {
            QCOMPARE(saveProfile(other, otherMessages, "Autre", Route, 3).number, 5);
        };
        const SaveResult result = saveProfile(mine, messages, "Mienne", Route, 3);
        QCOMPARE(result.outcome, SaveResult::Outcome::Saved);
        QCOMPARE(result.number, 6);
        const Listing listing = readListing(mine);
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
        QTest::newRow("save") << 0;
        QTest::newRow("deletion") << 1;
        QTest::newRow("renaming") << 2;
    }
    void heldLibraryRefusesTheChange()
    {
        QFETCH(int, change);
        QLockFile held(QStringLiteral("tracelia.lock"));
        QVERIFY(held.tryLock());
        const fixture::Snapshot before = fixture::snapshot();
        core::DiskFileStore files;
        files.setLockWait(50);
        core::ScriptedMessageService messages;
        const Listing listing = readListing(files);
        bool made = true;
        if (change == 0) {
            made = saveProfile(files, messages, "N", Route, 3).outcome == SaveResult::Outcome::Saved;
        } else if (change == 1) {
            made = deleteProfile(files, messages, listing.indexLines, listing.nameLines, 1).outcome ==
                   DeletionResult::Outcome::Deleted;
        } else {
            messages.queueInput("3");
            messages.queueInput("Nouveau");
            made = renameProfile(files, messages, listing.nameLines[1], 1, true, [](const QStringList &) {
                   }).outcome == RenameResult::Outcome::Renamed;
        }
        QVERIFY(!made);
        QVERIFY(messages.boxes.last().text.startsWith(
            QStringLiteral("La bibliothèque est en cours de modification par un autre programme Tracelia")));
        QCOMPARE(fixture::snapshot(), before);
    }

    // A deletion acts on the route chosen, found again by its number and name;
    // one the other program has removed or renamed meanwhile is not touched.
    void deletionFindsTheChosenRouteAgain_data()
    {
        QTest::addColumn<int>("otherDeletes"); // list position the other program deletes, -1: renames 4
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
        const Listing shown = readListing(mine); // what this program's window lists
        OtherProgramMeanwhile messages;
        core::ScriptedMessageService otherMessages;
        messages.meanwhile = [&] {
            const Listing now = readListing(other);
            if (otherDeletes >= 0) {
                QCOMPARE(
                    deleteProfile(other, otherMessages, now.indexLines, now.nameLines, otherDeletes).outcome,
                    DeletionResult::Outcome::Deleted);
            } else {
                otherMessages.queueInput("3");
                otherMessages.queueInput("Autre");
                QCOMPARE(
                    renameProfile(other, otherMessages, now.nameLines[1], 1, true, [](const QStringList &) {})
                        .outcome,
                    RenameResult::Outcome::Renamed);
            }
        };
        // Profile 3, "Route 3", second in the list.
        const DeletionResult result = deleteProfile(mine, messages, shown.indexLines, shown.nameLines, 1);
        QCOMPARE(result.outcome == DeletionResult::Outcome::Deleted, deleted);
        if (!deleted)
            QVERIFY(messages.boxes.last().text.startsWith(
                QStringLiteral("La bibliothèque a été modifiée par un autre programme Tracelia")));
        QCOMPARE(readListing(mine).nameLines, namesLeft);
    }

    // A renaming refuses when the other program renamed the same route first.
    void renamingAfterAnotherRenaming()
    {
        core::DiskFileStore mine, other;
        const Listing shown = readListing(mine);
        OtherProgramMeanwhile messages;
        core::ScriptedMessageService otherMessages;
        messages.queueInput("3");
        messages.queueInput("Mien");
        messages.meanwhile = [&] {
            otherMessages.queueInput("3");
            otherMessages.queueInput("Autre");
            QCOMPARE(
                renameProfile(other, otherMessages, shown.nameLines[1], 1, true, [](const QStringList &) {})
                    .outcome,
                RenameResult::Outcome::Renamed);
        };
        const RenameResult result =
            renameProfile(mine, messages, shown.nameLines[1], 1, true, [](const QStringList &) {});
        QCOMPARE(result.outcome, RenameResult::Outcome::Failed);
        QCOMPARE(readListing(mine).nameLines[1], QStringLiteral("03 : Autre"));
    }

private:
    fixture::TemporaryLibrary m_library;
};

QTEST_MAIN(TestTwoPrograms)
#include "tst_twoprograms.moc"
