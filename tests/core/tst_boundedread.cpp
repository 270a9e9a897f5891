// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a whole file with a bound: regular files only, refused at once
// otherwise, and never more than the limit and one byte read.
#include "tests/support/TemporaryFolder.h"

#include "core/BoundedRead.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>

using namespace core;
using namespace Qt::StringLiterals;
using Problem = FileRead::Problem;

// The reading tests run against real files, links and devices laid out by init(), while those on
// message texts fill in their values by hand and read nothing.
class TestBoundedRead : public QObject
{
    Q_OBJECT

private slots:
    // The expected sizes are grouped the French way, with a narrow no-break space.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    // Runs before each data row and starts from a new folder, so the permissions removed by
    // unreadableFile() cannot affect another test.
    void init()
    {
        m_dir.reset(new fixture::TemporaryFolder);
        QVERIFY(m_dir->isValid());
        const QDir dir(m_dir->path());
        QVERIFY(m_dir->write(u"ten"_s, "0123456789"));
        QVERIFY(m_dir->write(u"empty"_s, ""));
        QFile huge(path(u"huge"_s));
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(64) << 20)); // sparse: no room taken
        QVERIFY(dir.mkdir(u"folder"_s));
        // Nobody ever opens this pipe for writing, which is what would make a plain open for
        // reading wait.
        QCOMPARE(::mkfifo(QFile::encodeName(path(u"pipe"_s)).constData(), 0600), 0);
        QVERIFY(QFile::link(u"/dev/zero"_s, path(u"zeros"_s)));
        QVERIFY(QFile::link(path(u"ten"_s), path(u"link to ten"_s)));
        // The target "gone" is never created; a symbolic link can be made without it.
        QVERIFY(QFile::link(path(u"gone"_s), path(u"dangling"_s)));
    }

    // Every refusal returns at once: a pipe without a writer would block a
    // plain open(), and /dev/zero would fill the memory.
    void read_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("problem");
        QTest::addColumn<QByteArray>("bytes");
        // The problems travel as plain integers, which spares registering the enum with Qt's
        // meta-type system.
        const int none = int(Problem::None), missing = int(Problem::Missing),
                  notRegular = int(Problem::NotRegularFile), tooBig = int(Problem::TooBig);
        QTest::newRow("within the limit") << u"ten"_s << qint64(100) << none << QByteArray("0123456789");
        // The limit is inclusive: ten bytes pass with a limit of 10, and the next row refuses them
        // with 9. A refusal returns no bytes at all, not the first nine.
        QTest::newRow("exactly the limit") << u"ten"_s << qint64(10) << none << QByteArray("0123456789");
        QTest::newRow("one byte over") << u"ten"_s << qint64(9) << tooBig << QByteArray();
        QTest::newRow("64 MiB, 4 MiB allowed") << u"huge"_s << qint64(4 << 20) << tooBig << QByteArray();
        // Zero bytes do not exceed a limit of zero, so this is a success with empty content. The
        // bytes alone cannot tell it from a refusal; the problem has to be looked at.
        QTest::newRow("empty file") << u"empty"_s << qint64(0) << none << QByteArray();
        QTest::newRow("through a link") << u"link to ten"_s << qint64(10) << none << QByteArray("0123456789");
        QTest::newRow("missing") << u"absent"_s << qint64(10) << missing << QByteArray();
        QTest::newRow("dangling link") << u"dangling"_s << qint64(10) << missing << QByteArray();
        // The system reports a parent that is not a folder with another error than an absent file,
        // yet both count as missing.
        QTest::newRow("under a file") << u"ten/x"_s << qint64(10) << missing << QByteArray();
        QTest::newRow("folder") << u"folder"_s << qint64(10) << notRegular << QByteArray();
        QTest::newRow("named pipe") << u"pipe"_s << qint64(10) << notRegular << QByteArray();
        // The link is followed and its target judged: a character device is refused whatever the
        // limit.
        QTest::newRow("link to /dev/zero") << u"zeros"_s << qint64(1 << 20) << notRegular << QByteArray();
    }
    void read()
    {
        QFETCH(QString, name);
        QFETCH(qint64, limit);
        QFETCH(int, problem);
        QFETCH(QByteArray, bytes);
        const FileRead read = readRegularFile(path(name), limit);
        QCOMPARE(int(read.problem), problem);
        // ok() has to agree with the problem in all rows, refusals included.
        QCOMPARE(read.ok(), problem == int(Problem::None));
        QCOMPARE(read.bytes, bytes);
    }

    void emptyPathIsMissing() { QCOMPARE(readRegularFile(QString(), 10).problem, Problem::Missing); }

    // A file of the proc file system announces no size and yet holds text:
    // the limit is judged on what is read.
    void sizeJudgedOnWhatIsRead()
    {
        const QString status = u"/proc/self/status"_s;
        if (!QFile::exists(status))
            QSKIP("no /proc file system here");
        // Confirms the premise: if a size were announced, the checks below would no longer prove
        // that the content is what counts.
        QCOMPARE(QFileInfo(status).size(), 0);
        const FileRead whole = readRegularFile(status, 1 << 20);
        QVERIFY(whole.ok());
        QVERIFY(whole.bytes.startsWith("Name:"));
        // The text is longer than 16 bytes, so reading one byte past the limit is enough to refuse
        // it despite the announced size of 0.
        QCOMPARE(readRegularFile(status, 16).problem, Problem::TooBig);
    }

    void unreadableFile()
    {
        // Leaves the owner the right to write but not to read. The file still exists and is
        // regular, so neither of those refusals applies.
        QVERIFY(QFile::setPermissions(path(u"ten"_s), QFileDevice::WriteOwner));
        QFile probe(path(u"ten"_s));
        // Root can open the file in spite of its permissions, and the refusal could not be
        // observed then.
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user reads files without read permission (root)");
        const FileRead read = readRegularFile(path(u"ten"_s), 100);
        QCOMPARE(read.problem, Problem::Unreadable);
        // The reason in brackets comes from the failed read. The "unreadable" row of
        // problemTexts_data() sets the problem alone and expects no bracket.
        QCOMPARE(readProblemText(path(u"ten"_s), read, 100),
                 u"Le fichier ten n'a pas pu être lu (accès refusé)."_s);
    }

    // A unit appears when the size is a whole number of it: 12 × 1024 gives 12 Ko, but 1536 is one
    // and a half kibibytes and stays in bytes rather than being rounded.
    void sizeText_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("mebibytes") << qint64(50) * 1024 * 1024 << u"50 Mo"_s;
        QTest::newRow("kibibytes") << qint64(12) * 1024 << u"12 Ko"_s;
        QTest::newRow("not a whole kibibyte") << qint64(1536) << u"1\u202F536 octets"_s;
        QTest::newRow("a few bytes") << qint64(300) << u"300 octets"_s;
        // 3000 × 1024 gives 3072000 mebibytes. The first factor is a qint64 because the product,
        // 3221225472000 bytes, does not fit in 32 bits.
        QTest::newRow("more than 2^31 mebibytes")
            << qint64(3000) * 1024 * 1024 * 1024 << u"3\u202F072\u202F000 Mo"_s;
    }
    void sizeText()
    {
        QFETCH(qint64, bytes);
        QTEST(core::sizeText(bytes), "text");
    }

    // The message names the file, or the whole path when it has no file name.
    void problemTexts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing") << u"/tmp/x/relevé.gpx"_s << int(Problem::Missing)
                                 << u"Le fichier relevé.gpx est introuvable."_s;
        QTest::newRow("not regular") << u"/dev/zero"_s << int(Problem::NotRegularFile)
                                     << u"zero n'est pas un fichier ordinaire (c'est un dossier, un "
                                        "périphérique ou un tube) : il n'est pas lu."_s;
        QTest::newRow("too big") << u"notes.txt"_s << int(Problem::TooBig)
                                 << u"Le fichier notes.txt est trop gros (plus de 4 Mo) : il n'est pas lu."_s;
        QTest::newRow("unreadable") << u"totprf"_s << int(Problem::Unreadable)
                                    << u"Le fichier totprf n'a pas pu être lu."_s;
        // Nothing follows the last slash, so the file name is empty and the message falls back on
        // the whole path.
        QTest::newRow("path ending in a slash")
            << u"/home/rando/traces/"_s << int(Problem::NotRegularFile)
            << u"/home/rando/traces/ n'est pas un fichier ordinaire (c'est "
               "un dossier, un périphérique ou un tube) : il n'est pas lu."_s;
        // With an empty path there is nothing to quote, hence a sentence of its own.
        QTest::newRow("no name at all")
            << QString() << int(Problem::Missing) << u"Aucun nom de fichier n'a été donné."_s;
    }
    void problemTexts()
    {
        QFETCH(QString, path);
        QFETCH(int, problem);
        FileRead read;
        // The result is made by hand, so the paths in the table need not exist.
        read.problem = Problem(problem);
        // The limit of 4 MiB shows up in the "too big" text as 4 Mo; the other texts do not
        // mention it.
        QTEST(readProblemText(path, read, 4 * 1024 * 1024), "text");
    }

private:
    QString path(const QString &name) const { return m_dir->path(name); }

    // Held by pointer so that init() can replace it; the folder before it is destroyed at that
    // moment.
    std::unique_ptr<fixture::TemporaryFolder> m_dir;
};

QTEST_GUILESS_MAIN(TestBoundedRead)
#include "tst_boundedread.moc"
