#include "library/LibraryFiles.h"

#include "core/DiskFileStore.h"
#include "tests/support/LibraryFixture.h"

#include <QElapsedTimer>

using core::DiskFileStore;
using namespace core;
using namespace library;
using fixture::writeFile;

class TestLibraryFiles : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_library.open()); }
    void cleanup() { m_library.close(); }

    void listLines_data()
    {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<QByteArray>("names");
        QTest::addColumn<QStringList>("indexLines");
        QTest::addColumn<QStringList>("nameLines");
        QTest::newRow("written by saving and by deletion alike")
            << QByteArray("8,7\r\n\"08\",\"07\"\r\n") << QByteArray("8,\"A\"\r\n\"08\",\"A\"\r\n")
            << QStringList{"08 : 07", "08 : 07"} << QStringList{"08 : A", "08 : A"};
        QTest::newRow("name holding the separator")
            << QByteArray("2,5\r\n") << QByteArray("2,\"Col : Nord -> 04/01/2001 14:30:05\"\r\n")
            << QStringList{"02 : 05"} << QStringList{"02 : Col : Nord -> 04/01/2001 14:30:05"};
        QTest::newRow("numbers of three digits") << QByteArray("123,45\r\n") << QByteArray("123,\"x\"\r\n")
                                                 << QStringList{"123 : 45"} << QStringList{"123 : x"};
        QTest::newRow("damaged fields shown as they are")
            << QByteArray("abc,\r\n4\r\n1e400,7\r\n") << QByteArray("\"\r\n5,\"n\" trailing\r\n")
            << QStringList{"abc : ", "04 : ", "1e400 : 07"} << QStringList{" : ", "05 : n"};
        QTest::newRow("missing files") << QByteArray() << QByteArray() << QStringList() << QStringList();
    }

    void listLines()
    {
        QFETCH(QByteArray, index);
        QFETCH(QByteArray, names);
        if (!index.isEmpty())
            writeFile("totprf", index);
        if (!names.isEmpty())
            writeFile("nomprofi", names);
        DiskFileStore files;
        const Listing listing = readListing(files);
        QTEST(listing.indexLines, "indexLines");
        QTEST(listing.nameLines, "nameLines");
    }

    void linePartsPastTwoDigits_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("number");
        QTest::addColumn<double>("rows");
        QTest::newRow("two digits") << "04 : 07" << 4.0 << 7.0;
        QTest::newRow("three digits") << "123 : 45" << 123.0 << 45.0;
        QTest::newRow("no separator") << "garbage" << 0.0 << 0.0;
    }

    void linePartsPastTwoDigits()
    {
        QFETCH(QString, line);
        QTEST(lineNumber(line), "number");
        QTEST(lineRows(line), "rows");
    }

    void backupsAreByteCopies()
    {
        const QByteArray index("2,3\r\n\"03\",\"04\"");
        const QByteArray names("2,\"\xC9t\xE9\"\r\n3,\"b\"\r\n");
        writeFile("totprf", index);
        writeFile("nomprofi", names);
        writeFile("tmptot", "old backup");
        DiskFileStore files;
        const Listing listing = readListingWithBackups(files);
        QCOMPARE(listing.indexLines, (QStringList{"02 : 03", "03 : 04"}));
        QCOMPARE(listing.nameLines, (QStringList{"02 : Été", "03 : b"}));
        QCOMPARE(fixture::readFile("tmptot"), index);
        QCOMPARE(fixture::readFile("tmpnom"), names);
    }

    void picking()
    {
        fixture::writeLibrary(4);
        DiskFileStore files;
        const Listing listing = readListing(files);
        QCOMPARE(listing.indexLines, (QStringList{"02 : 02", "03 : 03", "04 : 04"}));
        const PickedProfile picked = pickProfile(files, listing.indexLines.last());
        QCOMPARE(picked.fileName, QStringLiteral("profil4"));
        QCOMPARE(picked.rows, 4);
        QVERIFY(picked.found);
        QCOMPARE(picked.cells.size(), 3);
        QCOMPARE(picked.cells[0], (QStringList{"P4-1", "100", "0,5"}));
        QCOMPARE(picked.cells[2], (QStringList{"P4-3", "300", "2,5"}));
    }

    void pickingDamagedProfiles_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("points");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<QStringList>>("cells");
        QTest::newRow("missing file") << "05 : 03" << QByteArray() << false << 3 << QList<QStringList>();
        QTest::newRow("fewer records than announced")
            << "02 : 04" << QByteArray("\"A\",1,0\r\n") << true << 4 << QList<QStringList>{{"A", "1", "0"}};
        QTest::newRow("more records than announced") << "02 : 02" << QByteArray("\"A\",1,0\r\n\"B\",2,1\r\n")
                                                     << true << 2 << QList<QStringList>{{"A", "1", "0"}};
        QTest::newRow("missing fields and texts")
            << "02 : 03" << QByteArray("\"A\"\r\n\"B\",\"1.5\",x\r\n") << true << 3
            << QList<QStringList>{{"A", "", ""}, {"B", "1,5", "x"}};
        QTest::newRow("row count too large")
            << "02 : 99" << QByteArray("\"A\",1,0") << true << MaxRows << QList<QStringList>{{"A", "1", "0"}};
        QTest::newRow("row count of no number")
            << "02 : zz" << QByteArray("\"A\",1,0") << true << 1 << QList<QStringList>();
        QTest::newRow("huge profile number")
            << "1e300 : 03" << QByteArray() << false << 3 << QList<QStringList>();
    }

    void pickingDamagedProfiles()
    {
        QFETCH(QString, line);
        QFETCH(QByteArray, points);
        if (!points.isEmpty())
            writeFile("profil2", points);
        DiskFileStore files;
        const PickedProfile picked = pickProfile(files, line);
        QTEST(picked.found, "found");
        QTEST(picked.rows, "rows");
        QTEST(picked.cells, "cells");
    }

    void gridNumbersFollowTheLocale()
    {
        writeFile("profil2", "\"A\",1600.5,.25\r\n");
        DiskFileStore files;
        QCOMPARE(pickProfile(files, "02 : 02", QLocale(QStringLiteral("en_US"))).cells[0],
                 (QStringList{"A", "1600.5", "0.25"}));
        QCOMPARE(pickProfile(files, "02 : 02", QLocale(QStringLiteral("fr_FR"))).cells[0],
                 (QStringList{"A", "1600,5", "0,25"}));
    }

    void newNumber_data()
    {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<int>("number");
        QTest::newRow("no records") << QByteArray() << 2;
        QTest::newRow("last number 7") << QByteArray("2,3\r\n7,5\r\n") << 8;
        QTest::newRow("written by deletion") << QByteArray("\"02\",\"03\"\r\n\"03\",\"05\"\r\n") << 4;
        QTest::newRow("damaged last number") << QByteArray("2,3\r\n3,4\r\nzz,5\r\n") << 5;
        QTest::newRow("huge last number") << QByteArray("2,3\r\n1e300,5\r\n") << 4;
    }

    void newNumber()
    {
        QFETCH(QByteArray, index);
        QTEST(newProfileNumber(parseRecords(index)), "number");
    }

    void twoDigitTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one digit") << "5"
                                   << "05";
        QTest::newRow("already two") << "07"
                                     << "07";
        QTest::newRow("a name") << "Col -> 04/01/2001"
                                << "Col -> 04/01/2001";
        QTest::newRow("decimals kept") << "3.5"
                                       << "3.5";
        QTest::newRow("empty") << ""
                               << "";
    }

    void twoDigitTexts()
    {
        QFETCH(QString, text);
        QTEST(twoDigitText(text), "shown");
    }

    void largeDamagedFilesList()
    {
        // Several megabytes of binary noise and long lines: a listing, no hang.
        QByteArray noise;
        quint32 seed = 12345;
        for (int i = 0; i < 6 * 1024 * 1024; ++i) {
            seed = seed * 1103515245u + 12345u;
            noise.append(char(seed >> 24));
        }
        writeFile("totprf", noise);
        writeFile("nomprofi", QByteArray(3 * 1024 * 1024, ',') + "\"" + QByteArray(1024 * 1024, 'x'));
        DiskFileStore files;
        const Listing listing = readListing(files);
        QVERIFY(!listing.indexLines.isEmpty());
        QCOMPARE(listing.nameLines.size(), 1);
        pickProfile(files, listing.indexLines.last()); // whatever the line, no crash
    }

private:
    fixture::TemporaryLibrary m_library;
};

QTEST_GUILESS_MAIN(TestLibraryFiles)
#include "tst_libraryfiles.moc"
