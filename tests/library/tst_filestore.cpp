// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DiskFileStore.h"
#include "core/FileWriting.h"
#include "library/Records.h"
#include "library/ReportFile.h"

#include "tests/support/FaultyFileStore.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/LibraryFixture.h"

#include <QTemporaryDir>

using namespace core;
using core::DiskFileStore;
using namespace library;
using fixture::readFile;
using fixture::writeFile;

// Whole-file writes and appends, and the text report added to its file: a
// failure is reported and the old content stays, byte for byte.
class TestFileStore : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_library.open()); }
    void cleanup() { m_library.close(); }

    void fullDisk_data()
    {
        QTest::addColumn<int>("size");
        // Smaller than the write buffer: every write succeeds and only the
        // final flush fails; larger: the write itself fails.
        QTest::newRow("failing at the flush") << 3000;
        QTest::newRow("failing at the write") << 100'000;
    }

    void fullDisk()
    {
        QFETCH(int, size);
        const QByteArray old("2,3\r\n3,4\r\n");
        const QByteArray bytes(size, 'x');
        writeFile("totprf", old);
        writeFile("source", bytes);
        DiskFileStore files;
        const fixture::FileSizeLimit limit(1000);
        QVERIFY(limit.isSet());

        QVERIFY(!replaceFile(m_library.filePath("totprf"), bytes));
        QCOMPARE(readFile("totprf"), old);
        QVERIFY(!files.write("totprf", bytes));
        QCOMPARE(readFile("totprf"), old);
        QVERIFY(!files.copy("source", "totprf"));
        QCOMPARE(readFile("totprf"), old);
        QVERIFY(!files.write("new", bytes));
        QVERIFY(!QFile::exists("new"));

        QVERIFY(!files.append("totprf", bytes));
        QCOMPARE(readFile("totprf"), old);
        QVERIFY(!files.append("new", bytes));
        QVERIFY(!QFile::exists("new"));
        QVERIFY(!appendReport(files, "totprf", {QString(size, 'y')}));
        QCOMPARE(readFile("totprf"), old);

        // What fits is still written.
        QVERIFY(files.write("small", "2,3\r\n"));
        QCOMPARE(readFile("small"), QByteArray("2,3\r\n"));
    }

    // A report starts on a line of its own, after whatever the file held; a
    // report made in the same minute and second of another hour extends it.
    void reportAfterAnOpenLastLine_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("missing file") << QByteArray() << QByteArray("\"Le : 4\"\r\n\"\"\r\n");
        QTest::newRow("earlier report")
            << QByteArray("\"a\"\r\n") << QByteArray("\"a\"\r\n\"Le : 4\"\r\n\"\"\r\n");
        QTest::newRow("last line open") << QByteArray("\"a") << QByteArray("\"a\r\n\"Le : 4\"\r\n\"\"\r\n");
        QTest::newRow("blanks after the last line end")
            << QByteArray("\"a\"\r\n  ") << QByteArray("\"a\"\r\n  \r\n\"Le : 4\"\r\n\"\"\r\n");
        QTest::newRow("ended by a lone LF")
            << QByteArray("\"a\"\n") << QByteArray("\"a\"\n\"Le : 4\"\r\n\"\"\r\n");
        QTest::newRow("ended by a lone CR")
            << QByteArray("\"a\"\r") << QByteArray("\"a\"\r\"Le : 4\"\r\n\"\"\r\n");
    }

    void reportAfterAnOpenLastLine()
    {
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, expected);
        if (!old.isEmpty())
            writeFile("it305.txt", old);
        DiskFileStore files;
        QVERIFY(appendReport(files, "it305.txt", {"Le : 4", ""}));
        QCOMPARE(readFile("it305.txt"), expected);
        QCOMPARE(parseRecords(readFile("it305.txt")).size(), old.isEmpty() ? 2 : 3);
    }

    // A report that cannot be read first (to see its last line) or written is
    // refused, and what was there stays.
    void reportRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("failing"); // the store operation that fails, 0: none
        QTest::newRow("reading fails") << "it305.txt" << 1;
        QTest::newRow("appending fails") << "it305.txt" << 2;
        QTest::newRow("a folder of that name") << "it57.txt" << 0;
        QTest::newRow("in a missing folder") << "missing-folder/it305.txt" << 0;
    }

    void reportRefused()
    {
        QFETCH(QString, name);
        QFETCH(int, failing);
        writeFile("it305.txt", "\"a\"");
        QVERIFY(QDir().mkdir("it57.txt"));
        DiskFileStore disk;
        FaultyFileStore files(disk);
        files.failAt(failing);
        QVERIFY(!appendReport(files, name, {"b"}));
        QCOMPARE(readFile("it305.txt"), QByteArray("\"a\""));
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"it305.txt", "it57.txt"}));
    }

    // A report file that is a link, dangling or not, is not written through.
    void reportThroughALinkRefused_data()
    {
        QTest::addColumn<bool>("targetThere");
        QTest::newRow("to a file") << true;
        QTest::newRow("dangling") << false;
    }
    void reportThroughALinkRefused()
    {
        QFETCH(bool, targetThere);
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("cible.txt"));
        if (targetThere)
            writeFile(target, "\"a\"");
        QVERIFY(QFile::link(target, QStringLiteral("it305.txt")));
        DiskFileStore files;
        QVERIFY(!appendReport(files, QStringLiteral("it305.txt"), {"b"}));
        QCOMPARE(QFile::exists(target), targetThere);
        if (targetThere)
            QCOMPARE(readFile(target), QByteArray("\"a\""));
    }

    // The store adds exactly the bytes given, and cuts a file back.
    void appendAndTruncate()
    {
        const QByteArray old = QByteArray(2000, 'a');
        writeFile("totprf", old);
        DiskFileStore files;
        QVERIFY(files.append("totprf", "2,3\r\n"));
        QCOMPARE(readFile("totprf"), old + "2,3\r\n");
        QVERIFY(files.append("created", "2,3"));
        QCOMPARE(readFile("created"), QByteArray("2,3"));

        QVERIFY(files.truncate("totprf", 2));
        QCOMPARE(readFile("totprf"), QByteArray("aa"));
        QVERIFY(!files.truncate("totprf", 3));
        QVERIFY(!files.truncate("missing", 0));
        QCOMPARE(files.size("totprf"), std::optional<qint64>(2));
        QCOMPARE(files.size("missing"), std::nullopt);
    }

private:
    fixture::TemporaryLibrary m_library;
};

QTEST_GUILESS_MAIN(TestFileStore)
#include "tst_filestore.moc"
