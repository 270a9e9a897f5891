#include "core/DiskFileStore.h"
#include "core/FileWriting.h"
#include "library/FileTransaction.h"
#include "library/Records.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/LibraryFixture.h"

using core::DiskFileStore;
using namespace core;
using namespace library;
using fixture::readFile;
using fixture::writeFile;

// Whole-file writes and appends on a disk that fills up: a failure is reported
// and the old content stays, byte for byte.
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
        QVERIFY(!appendRecords("totprf", {Record{Field::textField(QString(size, 'y'))}}));
        QCOMPARE(readFile("totprf"), old);

        // What fits is still written.
        QVERIFY(files.write("small", "2,3\r\n"));
        QCOMPARE(readFile("small"), QByteArray("2,3\r\n"));
    }

    void appendAfterAnOpenLastLine_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("missing file") << QByteArray() << QByteArray("4,5\r\n");
        QTest::newRow("last line ended") << QByteArray("2,3\r\n") << QByteArray("2,3\r\n4,5\r\n");
        QTest::newRow("last line open") << QByteArray("2,3") << QByteArray("2,3\r\n4,5\r\n");
        QTest::newRow("ended by a lone LF") << QByteArray("2,3\n") << QByteArray("2,3\n4,5\r\n");
        QTest::newRow("ended by a lone CR") << QByteArray("2,3\r") << QByteArray("2,3\r4,5\r\n");
    }

    void appendAfterAnOpenLastLine()
    {
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, expected);
        for (const QString name : {"store", "records"}) {
            if (!old.isEmpty())
                writeFile(name, old);
            DiskFileStore files;
            if (name == QLatin1String("store"))
                QVERIFY(files.append(name, "4,5\r\n"));
            else
                QVERIFY(appendRecords(name, {{Field::numberField(4), Field::numberField(5)}}));
            QCOMPARE(readFile(name), expected);
            QCOMPARE(parseRecords(readFile(name)).size(), old.isEmpty() ? 1 : 2);
        }
    }

    // Taking back an append cuts the file to its old size.
    void appendTakenBack()
    {
        const QByteArray old = QByteArray(2000, 'a') + "\r\n";
        writeFile("totprf", old);
        DiskFileStore files;
        FileTransaction changes(files);
        QVERIFY(changes.append("totprf", "2,3\r\n"));
        QVERIFY(changes.append("created", "2,3\r\n"));
        QCOMPARE(readFile("totprf"), old + "2,3\r\n");
        QVERIFY(changes.rollBack());
        QCOMPARE(readFile("totprf"), old);
        QVERIFY(!QFile::exists("created"));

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
