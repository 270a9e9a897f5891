// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file writing: written beside and renamed over, never in place; a
// failure names its cause and leaves the old file byte for byte.
#include "tests/support/TemporaryFolder.h"

#include "core/FileWriting.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/RefusingWriteCalls.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>

using namespace core;
using namespace Qt::StringLiterals;

// Calls writeWholeFile on names in a temporary folder and compares the WriteProblem it returns,
// the bytes of the old file and the names left in the folder. init makes a new folder for each
// test row, with a subfolder and report.txt in it, and the helpers at the end of the class turn
// short names into paths, contents and listings there. Failures come from real conditions on disk,
// from a RefusingWriteCalls given as third argument, or from a limit on file size. Declaring the
// metatype lets a WriteProblem be stored in the columns of the data tables.
Q_DECLARE_METATYPE(core::WriteProblem)

class TestFileWriting : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row, so a row never sees what an earlier one wrote. If a check in here
    // fails, Qt Test skips the test function for that row.
    void init()
    {
        m_dir.reset(new fixture::TemporaryFolder);
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir(m_dir->path()).mkdir(u"folder"_s));
        QVERIFY(m_dir->write(u"report.txt"_s, "old report\r\n"));
    }

    void writesAndReplaces()
    {
        QCOMPARE(writeWholeFile(path(u"new.txt"_s), "first"), WriteProblem::None);
        QCOMPARE(contents(u"new.txt"_s), QByteArray("first"));
        QCOMPARE(writeWholeFile(path(u"report.txt"_s), "new report\r\n"), WriteProblem::None);
        QCOMPARE(contents(u"report.txt"_s), QByteArray("new report\r\n"));
        // Empty data is a valid content and not a refusal. The listing below proves that the file
        // is still there with no bytes, and that no temporary file was left beside it.
        QCOMPARE(writeWholeFile(path(u"report.txt"_s), QByteArray()), WriteProblem::None);
        QCOMPARE(contents(u"report.txt"_s), QByteArray());
        QCOMPARE(names(), QStringList({u"folder"_s, u"new.txt"_s, u"report.txt"_s}));
    }

    // The replaced file keeps its permissions, and a link its place: the file it names is replaced.
    void keepsPermissionsAndLinks()
    {
        // These three flags are octal 0640, the value read back with stat once the file has been
        // replaced.
        QVERIFY(QFile::setPermissions(path(u"report.txt"_s), QFileDevice::ReadOwner |
                                                                 QFileDevice::WriteOwner |
                                                                 QFileDevice::ReadGroup));
        QVERIFY(QFile::link(path(u"report.txt"_s), path(u"link"_s)));
        QCOMPARE(writeWholeFile(path(u"link"_s), "through the link"), WriteProblem::None);
        // A rename over the link's own name would have put an ordinary file in its place, so the
        // link has to be followed to its target first.
        QVERIFY(QFileInfo(path(u"link"_s)).isSymLink());
        QCOMPARE(contents(u"report.txt"_s), QByteArray("through the link"));
        struct stat info = {};
        QCOMPARE(::stat(QFile::encodeName(path(u"report.txt"_s)).constData(), &info), 0);
        // The mask drops the file type bits that st_mode also holds.
        QCOMPARE(info.st_mode & 0777, mode_t(0640));
    }

    // Names that cannot be written are refused before anything is made.
    void refusedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<WriteProblem>("problem");
        QTest::newRow("empty") << QString() << WriteProblem::NoName;
        QTest::newRow("a folder") << u"folder"_s << WriteProblem::IsFolder;
        QTest::newRow("a folder with its slash") << u"folder/"_s << WriteProblem::IsFolder;
        // A path ending in a slash names no file. It counts as IsFolder when the folder exists, as
        // in the row above, and as NoName when it does not.
        QTest::newRow("a missing folder's slash") << u"absent/"_s << WriteProblem::NoName;
        QTest::newRow("no such folder") << u"absent/report.txt"_s << WriteProblem::NoFolder;
        // report.txt exists but is a file, so nothing can lie under it. That gives the same answer
        // as a missing folder.
        QTest::newRow("under a file") << u"report.txt/x"_s << WriteProblem::NoFolder;
        QTest::newRow("named pipe") << u"pipe"_s << WriteProblem::NotRegularFile;
    }
    void refusedNames()
    {
        QFETCH(QString, name);
        QFETCH(WriteProblem, problem);
        // Made for every row, which is why the listing below always holds it. Opening a pipe for
        // writing normally waits for a reader, so the refusal has to come before any such open or
        // the test would hang.
        QCOMPARE(::mkfifo(QFile::encodeName(path(u"pipe"_s)).constData(), 0600), 0);
        // The empty name goes in as it is, without the folder's path in front, so that the call
        // really receives an empty path.
        QCOMPARE(writeWholeFile(name.isEmpty() ? name : path(name), "text"), problem);
        QCOMPARE(contents(u"report.txt"_s), QByteArray("old report\r\n"));
        QCOMPARE(names(), QStringList({u"folder"_s, u"pipe"_s, u"report.txt"_s}));
        QVERIFY(QDir(path(u"folder"_s)).isEmpty());
    }

    // A user with enough rights could rename a file over /dev/null and turn it into a regular one.
    // S_ISCHR checks that it is still a character device.
    void deviceStaysADevice()
    {
        QCOMPARE(writeWholeFile(u"/dev/null"_s, "text"), WriteProblem::NotRegularFile);
        struct stat info = {};
        QCOMPARE(::stat("/dev/null", &info), 0);
        QVERIFY(S_ISCHR(info.st_mode));
    }

    // A folder that takes no new file, a disk that fills up, a sync that
    // fails: the old report stays whole, and nothing is left beside it. The
    // report itself stays writable throughout, as in a read-only folder that
    // holds a writable file: writing it in place would have been possible.
    void failuresLeaveTheOldFile_data()
    {
        // Each row makes one step fail: creating the file, writing to it or syncing it. An error
        // of 0 and a room of -1 leave their step alone.
        QTest::addColumn<int>("createError");
        QTest::addColumn<qint64>("roomLeft");
        QTest::addColumn<int>("syncError");
        QTest::addColumn<WriteProblem>("problem");
        QTest::newRow("read-only folder") << EACCES << qint64(-1) << 0 << WriteProblem::FolderRefusesNewFiles;
        QTest::newRow("read-only file system")
            << EROFS << qint64(-1) << 0 << WriteProblem::FolderRefusesNewFiles;
        // ENOSPC means DiskFull whether it comes at creation, here, or at the sync below. EIO has
        // no answer of its own and ends as Failed.
        QTest::newRow("no inode left") << ENOSPC << qint64(-1) << 0 << WriteProblem::DiskFull;
        QTest::newRow("full after 4096 bytes") << 0 << qint64(4096) << 0 << WriteProblem::DiskFull;
        QTest::newRow("full from the start") << 0 << qint64(0) << 0 << WriteProblem::DiskFull;
        QTest::newRow("full at the sync") << 0 << qint64(-1) << ENOSPC << WriteProblem::DiskFull;
        QTest::newRow("disk error at the sync") << 0 << qint64(-1) << EIO << WriteProblem::Failed;
    }
    void failuresLeaveTheOldFile()
    {
        QFETCH(int, createError);
        QFETCH(qint64, roomLeft);
        QFETCH(int, syncError);
        QFETCH(WriteProblem, problem);
        RefusingWriteCalls calls;
        calls.createError = createError;
        calls.roomLeft = roomLeft;
        calls.syncError = syncError;
        // 10000 bytes are more than the 4096 of one row, so that write breaks off after a part has
        // gone through.
        QCOMPARE(writeWholeFile(path(u"report.txt"_s), QByteArray(10000, 'n'), calls), problem);
        QCOMPARE(contents(u"report.txt"_s), QByteArray("old report\r\n"));
        // The same failure with no old file to keep: new.txt must not appear in the listing, not
        // even with a part of its bytes.
        QCOMPARE(writeWholeFile(path(u"new.txt"_s), QByteArray(10000, 'n'), calls), problem);
        QCOMPARE(names(), QStringList({u"folder"_s, u"report.txt"_s}));
        QVERIFY(QFileInfo(path(u"report.txt"_s)).isWritable());
    }

    // The same with a real limit on the size of files, which fails the write with EFBIG.
    void fileSizeLimit()
    {
        const fixture::FileSizeLimit limit(1000);
        QVERIFY(limit.isSet());
        // 3000 bytes run past the limit of 1000, and the caller gets the same answer as for a full
        // disk.
        QCOMPARE(writeWholeFile(path(u"report.txt"_s), QByteArray(3000, 'n')), WriteProblem::DiskFull);
        QCOMPARE(contents(u"report.txt"_s), QByteArray("old report\r\n"));
        QCOMPARE(names(), QStringList({u"folder"_s, u"report.txt"_s}));
    }

    // A rename needs write permission on the folder and not on the file it replaces, so it would
    // succeed here. The refusal has to come from looking at the file's own permissions.
    void readOnlyFile()
    {
        QVERIFY(QFile::setPermissions(path(u"report.txt"_s), QFileDevice::ReadOwner));
        // Permission bits do not hold root back, so the file still counts as writable and the
        // refusal cannot be provoked.
        if (QFileInfo(path(u"report.txt"_s)).isWritable())
            QSKIP("this user writes read-only files (root)");
        QCOMPARE(writeWholeFile(path(u"report.txt"_s), "new"), WriteProblem::ReadOnlyFile);
        QCOMPARE(contents(u"report.txt"_s), QByteArray("old report\r\n"));
    }

    // The texts name the last part of the path, as "null" for /dev/null. NoName has two texts: one
    // for an empty path, and one that quotes the whole path when it ends in a slash.
    void problemTexts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<WriteProblem>("problem");
        QTest::addColumn<QString>("text");
        const QString report = u"/home/rando/it3005.txt"_s;
        QTest::newRow("no name") << QString() << WriteProblem::NoName
                                 << u"Aucun nom de fichier n'a été donné : rien n'est enregistré."_s;
        QTest::newRow("a path ending in a slash")
            << u"/home/rando/notes/"_s << WriteProblem::NoName
            << u"/home/rando/notes/ ne nomme pas de fichier : rien n'est enregistré."_s;
        QTest::newRow("a folder") << u"/home/rando/notes"_s << WriteProblem::IsFolder
                                  << u"notes est un dossier, pas un fichier : rien n'est enregistré."_s;
        QTest::newRow("a device")
            << u"/dev/null"_s << WriteProblem::NotRegularFile
            << u"null n'est pas un fichier ordinaire (c'est un périphérique ou un tube) : "
               "rien n'y est écrit."_s;
        QTest::newRow("read-only file")
            << report << WriteProblem::ReadOnlyFile
            << u"Le fichier it3005.txt est en lecture seule : il n'est pas remplacé."_s;
        QTest::newRow("no folder")
            << report << WriteProblem::NoFolder
            << u"Le dossier de it3005.txt n'existe pas : le fichier n'est pas enregistré."_s;
        QTest::newRow("read-only folder") << report << WriteProblem::FolderRefusesNewFiles
                                          << u"Le dossier de it3005.txt n'accepte pas de nouveau fichier (il "
                                             u"est peut-être en lecture seule) : "
                                             "rien n'est enregistré, le fichier reste tel qu'il était."_s;
        QTest::newRow("full disk")
            << report << WriteProblem::DiskFull
            << u"Le disque est plein : it3005.txt n'a pas pu être enregistré, le fichier reste tel qu'il était."_s;
        QTest::newRow("other") << report << WriteProblem::Failed
                               << u"Le fichier it3005.txt n'a pas pu être enregistré, réessayez."_s;
    }
    void problemTexts()
    {
        QFETCH(QString, path);
        QFETCH(WriteProblem, problem);
        // QTEST fetches the expected value from the "text" column itself, so there is no QFETCH
        // for it.
        QTEST(writeProblemText(path, problem), "text");
    }

private:
    QString path(const QString &name) const { return m_dir->path(name); }
    QByteArray contents(const QString &name) const { return m_dir->contents(name); }
    // Hidden brings in dot files, so a leftover temporary file of that kind would show. System is
    // needed for the named pipe, which Qt does not list otherwise. Sorting by name gives a fixed
    // order to compare with.
    QStringList names() const
    {
        return QDir(m_dir->path())
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Null until init has run. The helpers above use it without a check, so they may be called
    // only from init onwards.
    std::unique_ptr<fixture::TemporaryFolder> m_dir;
};

QTEST_GUILESS_MAIN(TestFileWriting)
#include "tst_filewriting.moc"
