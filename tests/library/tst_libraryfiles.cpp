// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/LibraryFiles.h"
#include "library/ListingReadAhead.h"

#include "core/DiskFileStore.h"
#include "tests/support/FaultyFileStore.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/RecordListing.h"

#include <QRandomGenerator>

using namespace core;
using core::DiskFileStore;
using namespace library;
using fixture::listed;
using fixture::writeFile;
using route::Route;
using namespace Qt::StringLiterals;

// Checks how the list files totprf and nomprofi and the point files are read, from well-formed
// bytes to damaged and oversized ones. Helper functions build the bytes, test rows carry them, and
// the tests that read from disk write them under relative names before calling the library through
// a store. Expected results are spelled out in the rows or tests, except in listingAsRecordsRead,
// which takes them from fixture::recordListing run on the same files. The tests share m_library,
// opened and closed around each row, so a missing file is made by not writing it.
Q_DECLARE_METATYPE(library::ListReading)

namespace {

// Tells what the second field of a random line holds: a number for Index, a quoted name for Names.
// The first field starts as a number in both.
enum class Shape
{
    Index,
    Names,
};

// A list file of random lines made of what list files hold: numbers bare or
// quoted, row counts, names with the high bytes of the set. Damaged lines also
// get numbers of other forms, blanks, tabs, stray quotes and commas, cuts,
// extra fields, control bytes and other line ends.
QByteArray randomList(quint32 seed, Shape shape, int lines, bool damaged)
{
    // The generator is seeded by the caller, so a row holds the same bytes on every run and a
    // failing one can be repeated. Adding or moving a draw changes all the bytes that follow.
    QRandomGenerator random(seed);
    const auto pick = [&random](const QList<QByteArray> &pieces) {
        return pieces[random.bounded(int(pieces.size()))];
    };
    // Digits alone, leading zeros included, up to fifteen of them. Longer numbers are in the next
    // list, so they reach damaged lines only.
    const QList<QByteArray> numbers{
        "2", "7", "9", "10", "99", "123", "1000", "10001", "0", "00", "007", "0100", "123456789012345"};
    // A byte such as \xA0 and the digit after it are separate literals, because a hex escape takes
    // in all the hex digits that follow and would swallow the 8.
    const QList<QByteArray> otherNumbers{"1234567890123456",
                                         "99999999999999999999",
                                         "1.5",
                                         "2.",
                                         ".5",
                                         "1e3",
                                         "1e400",
                                         "-0",
                                         "-3",
                                         "+4",
                                         " 12",
                                         "12 ",
                                         "\t5",
                                         "0x1A",
                                         "inf",
                                         "nan",
                                         "\xA0"
                                         "8",
                                         "8\xA0",
                                         "",
                                         "1 2",
                                         "\x85"
                                         "3"};
    const QList<QByteArray> nameParts{"Col",  " ",    ":",    " : ",  "->",   "22/12/2026", "\xE9", "\x80",
                                      "\x81", "\x85", "\x93", "\x94", "\x9C", "\xA0",       "\xFF", "'"};
    // The zero byte is built with a length of one: from a plain literal, QByteArray would stop at
    // the terminator and be empty.
    const QList<QByteArray> noise{"\"",   ",",    " ",   "\t", "\"\"", "x", QByteArray(1, '\0'),
                                  "\x7F", "\x0B", "\x0C"};
    const QList<QByteArray> otherEnds{"\n",       "\r",    "\r\r\n", "\n\r",
                                      "\r\n\r\n", " \r\n", "\t\r\n", "\r\n  \r\n"};

    QByteArray bytes;
    for (int i = 0; i < lines; ++i) {
        // Drawn once per line, so both number fields agree: about one line in four reads "7","10"
        // and the others 7,10.
        const bool quotedNumbers = random.bounded(4) == 0;
        const auto number = [&](const QByteArray &digits) {
            return quotedNumbers ? "\"" + digits + "\"" : digits;
        };
        QByteArray line = number(pick(numbers)) + ',';
        if (shape == Shape::Index) {
            line += number(pick(numbers));
        } else {
            QByteArray name;
            // The loop runs down to 0 inclusive, so a draw of 0 to 5 gives one to six parts and a
            // name is not empty before damage.
            for (int k = random.bounded(6); k >= 0; --k)
                name += pick(nameParts);
            line += "\"" + name + "\"";
        }
        // The line end is kept apart until the line is finished, so insertions and cuts cannot hit
        // it; the last case below is what changes it.
        QByteArray end = "\r\n";
        // About two lines in three are damaged, one to three times each, as the upper bound 4 is
        // excluded. Damages add up: a line may be cut and then get a stray quote.
        if (damaged && random.bounded(3) > 0) {
            for (int k = random.bounded(1, 4); k > 0; --k) {
                switch (random.bounded(5)) {
                case 0:
                    // The + 1 allows an insertion at the very end. It also keeps the bound above
                    // zero when an earlier cut has left the line empty.
                    line.insert(random.bounded(int(line.size()) + 1), pick(noise));
                    break;
                case 1:
                    line.truncate(random.bounded(int(line.size()) + 1));
                    break;
                case 2:
                    // Replaces what stands before the first comma: 7,10 with 1e3 drawn becomes
                    // 1e3,10. When a cut has removed the comma, indexOf gives -1 and the new
                    // number goes before the whole remainder, so 7 becomes 1e37.
                    line = number(pick(otherNumbers)) +
                           line.sliced(line.indexOf(',') < 0 ? 0 : line.indexOf(','));
                    break;
                case 3:
                    line += random.bounded(2) ? QByteArray(",x") : QByteArray("\" stray");
                    break;
                default:
                    // A second draw of this case replaces the first line end instead of adding to
                    // it. Some of these ends also make blank lines.
                    end = pick(otherEnds);
                }
            }
        }
        bytes += line + end;
    }
    return bytes;
}

// Lines of saved records, with blank lines among them, which are no records.
QByteArray savedIndex(int records)
{
    QByteArray bytes;
    // Numbers start at 2, so 10 records run from 2 to 11. Two blank lines follow each number
    // divisible by 100: 10,000 records come with 200 of them, so counting lines instead of records
    // would give another total.
    for (int n = 2; n < records + 2; ++n)
        bytes += QByteArray::number(n) + ",7\r\n" + (n % 100 == 0 ? " \t \r\n\r\n" : "");
    return bytes;
}

QByteArray savedNames(int records)
{
    QByteArray bytes;
    // Numbered like savedIndex, but the blank line is a lone LF here, so the file mixes two kinds
    // of line end.
    for (int n = 2; n < records + 2; ++n)
        bytes += QByteArray::number(n) + ",\"Itin\xE9raire " + QByteArray::number(n) + "\"\r\n" +
                 (n % 100 == 0 ? "\n" : "");
    return bytes;
}

QByteArray corpusFile(const QString &name)
{
    // QFINDTESTDATA looks the file up from the place of this source file, so the lookup does not
    // rest on the working directory alone.
    QFile file(QFINDTESTDATA(QStringLiteral("../../fuzz/corpus/records/") + name));
    // Stops the whole run: QVERIFY returns without a value and cannot be used in a function that
    // returns bytes. Going on would compare two empty lists and pass without testing the corpus.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no corpus file %s", qPrintable(name));
    return file.readAll();
}

} // namespace

class TestLibraryFiles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row, not once per test function. Rows that write no
    // totprf or nomprofi depend on none being left by the row before.
    void init() { QVERIFY(m_library.open()); }
    void cleanup() { m_library.close(); }

    void listLines_data()
    {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<QByteArray>("names");
        QTest::addColumn<QStringList>("indexLines");
        QTest::addColumn<QStringList>("nameLines");
        // The same record bare and quoted must give the same line: both 8,7 and "08","07" list as
        // 08 : 07.
        QTest::newRow("written by saving and by deletion alike")
            << QByteArray("8,7\r\n\"08\",\"07\"\r\n") << QByteArray("8,\"A\"\r\n\"08\",\"A\"\r\n")
            << QStringList{"08 : 07", "08 : 07"} << QStringList{"08 : A", "08 : A"};
        QTest::newRow("name holding the separator")
            << QByteArray("2,5\r\n") << QByteArray("2,\"Col : Nord -> 04/01/2001 14:30:05\"\r\n")
            << QStringList{"02 : 05"} << QStringList{"02 : Col : Nord -> 04/01/2001 14:30:05"};
        QTest::newRow("numbers of three digits") << QByteArray("123,45\r\n") << QByteArray("123,\"x\"\r\n")
                                                 << QStringList{"123 : 45"} << QStringList{"123 : x"};
        // A number field is padded when it can be and otherwise shown as text: 4 becomes 04 with
        // nothing after the separator, while abc and 1e400 stay. In the names, a lone quote gives
        // two empty fields, and the text after a closing quote is dropped.
        QTest::newRow("damaged fields shown as they are")
            << QByteArray("abc,\r\n4\r\n1e400,7\r\n") << QByteArray("\"\r\n5,\"n\" trailing\r\n")
            << QStringList{"abc : ", "04 : ", "1e400 : 07"} << QStringList{" : ", "05 : n"};
        // The bytes are those of Windows-1252, where 0x80 is the euro sign; 0x81 has no sign there
        // and comes out as U+0081.
        QTest::newRow("signs of the set's high bytes")
            << QByteArray("2,7\r\n") << QByteArray("2,\"\x80 \x85\x93\x94\x9C\xA0\xE9\x81\"\r\n")
            << QStringList{"02 : 07"}
            << QStringList{u"02 : \u20AC \u2026\u201C\u201D\u0153\u00A0\u00E9\u0081"_s};
        QTest::newRow("missing files") << QByteArray() << QByteArray() << QStringList() << QStringList();
    }

    void listLines()
    {
        QFETCH(QByteArray, index);
        QFETCH(QByteArray, names);
        // An empty column stands for a file that does not exist, not for one of zero bytes.
        if (!index.isEmpty())
            writeFile("totprf", index);
        if (!names.isEmpty())
            writeFile("nomprofi", names);
        DiskFileStore files;
        const Listing listing = listed(files);
        QTEST(listing.indexLines, "indexLines");
        QTEST(listing.nameLines, "nameLines");
    }

    // The listing reads the lines as the record rules do, whatever the bytes:
    // the same lines, the same refusals, the same backups.
    void listingAsRecordsRead_data()
    {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<QByteArray>("names");
        // Each corpus file serves as both lists, so it is also read in a role it was not made for.
        for (const QString name : {"index", "names", "points", "damaged"}) {
            const QByteArray bytes = corpusFile(name);
            QTest::newRow(qPrintable(QStringLiteral("corpus ") + name)) << bytes << bytes;
        }
        QTest::newRow("saved lines") << randomList(1, Shape::Index, 3000, false)
                                     << randomList(2, Shape::Names, 3000, false);
        // The names take seed + 10, so the two lists of a row do not come from the same sequence
        // of draws.
        for (quint32 seed = 3; seed < 6; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("damaged lines, seed %1").arg(seed)))
                << randomList(seed, Shape::Index, 2000, true)
                << randomList(seed + 10, Shape::Names, 2000, true);
        QTest::newRow("each list as the other")
            << randomList(6, Shape::Names, 2000, true) << randomList(7, Shape::Index, 2000, true);
        // This row and the next two sit on both sides of the record limit, and each of the two
        // lists passes it once while the other stays short.
        QTest::newRow("as many records as a list takes") << savedIndex(10'000) << savedNames(10'000);
        QTest::newRow("one index record too many") << savedIndex(10'001) << savedNames(10);
        QTest::newRow("one name record too many") << savedIndex(10) << savedNames(10'001);
        // One byte past the size limit, in a single line without an end, so the record count
        // cannot be what refuses it.
        QTest::newRow("index too large") << QByteArray(MaxListBytes + 1, '7') << savedNames(10);
        QTest::newRow("names missing") << savedIndex(10) << QByteArray();
    }

    void listingAsRecordsRead()
    {
        QFETCH(QByteArray, index);
        QFETCH(QByteArray, names);
        // Here null, not empty, means a missing file: an array that is empty but not null would
        // still be written, as a file of zero bytes.
        if (!index.isNull())
            writeFile("totprf", index);
        if (!names.isNull())
            writeFile("nomprofi", names);
        DiskFileStore files;
        for (const ListReading how :
             {ListReading::ForWindow, ListReading::WithBackups, ListReading::ForChange}) {
            // Backups from the previous way of reading would otherwise appear in this round's
            // snapshot.
            for (const QString &backup : {indexBackupName(), nameBackupName()})
                QFile::remove(backup);
            // The reference reading runs first and its files are recorded. The backups are then
            // removed again, because one left in place would hide that readListing had failed to
            // make its own.
            const fixture::RecordListing expected = fixture::recordListing(files, how);
            const fixture::Snapshot expectedFiles = fixture::snapshot();
            for (const QString &backup : {indexBackupName(), nameBackupName()})
                QFile::remove(backup);

            QString error;
            const std::optional<Listing> listing = readListing(files, error, how);
            QCOMPARE(error, expected.error);
            // Must come before the lines are compared: QCOMPARE leaves the test on a mismatch, so
            // expected.listing holds a value wherever it is dereferenced below.
            QCOMPARE(listing.has_value(), expected.listing.has_value());
            if (listing) {
                QCOMPARE(listing->indexLines, expected.listing->indexLines);
                QCOMPARE(listing->nameLines, expected.listing->nameLines);
            }
            QCOMPARE(fixture::snapshot(), expectedFiles);

            // ListingReadAhead is given no way of reading, so its answer is compared with the
            // window's only. It is built on files, which is declared outside the loop and outlives
            // it.
            if (how == ListReading::ForWindow) {
                // Read on a thread of its own while a window is built: the same answer.
                ListingReadAhead ahead(files);
                QString aheadError;
                const std::optional<ListingText> text = ahead.take(aheadError);
                QCOMPARE(aheadError, expected.error);
                QCOMPARE(text.has_value(), expected.listing.has_value());
                if (text) {
                    QCOMPARE(text->indexLines.toStringList(), expected.listing->indexLines);
                    QCOMPARE(text->nameLines.toStringList(), expected.listing->nameLines);
                }
            }
        }
    }

    void linePartsPastTwoDigits_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("number");
        QTest::addColumn<double>("rows");
        QTest::newRow("two digits") << "04 : 07" << 4.0 << 7.0;
        // Cutting the line at fixed columns would read 12 from this one; the parts have to be
        // found by the separator.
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
        // The last line has no end and its numbers are quoted, so a backup written anew from the
        // parsed records would differ from these bytes. The old tmptot also shows that an earlier
        // backup is replaced.
        const QByteArray index("2,3\r\n\"03\",\"04\"");
        const QByteArray names("2,\"\xC9t\xE9\"\r\n3,\"b\"\r\n");
        writeFile("totprf", index);
        writeFile("nomprofi", names);
        writeFile("tmptot", "old backup");
        DiskFileStore files;
        const Listing listing = listed(files, ListReading::WithBackups);
        QCOMPARE(listing.indexLines, (QStringList{"02 : 03", "03 : 04"}));
        QCOMPARE(listing.nameLines, (QStringList{"02 : Été", "03 : b"}));
        QCOMPARE(fixture::readFile("tmptot"), index);
        QCOMPARE(fixture::readFile("tmpnom"), names);
    }

    void picking()
    {
        fixture::writeLibrary(4);
        DiskFileStore files;
        const Listing listing = listed(files);
        QCOMPARE(listing.indexLines, (QStringList{"02 : 02", "03 : 03", "04 : 04"}));
        // The line's number names the file, 04 leading to profil4. Its second part is one more
        // than the number of points: 4 rows, 3 points.
        const PickedProfile picked = pickProfile(files, listing.indexLines.last());
        QCOMPARE(picked.fileName, QStringLiteral("profil4"));
        QCOMPARE(picked.rows, 4);
        QVERIFY(picked.found);
        QCOMPARE(picked.route, (Route{{{"P4-1", 100, 0.5}, {"P4-2", 200, 1.5}, {"P4-3", 300, 2.5}}}));
    }

    // Each field reads as its numeric value: blanks skipped, the leading
    // number of a text, 0 for a field that is missing, holds no number or one
    // too large for a double.
    void pickingDamagedProfiles_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("points");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("rows");
        QTest::addColumn<Route>("route");
        QTest::newRow("missing file") << "05 : 03" << QByteArray() << false << 3 << Route{};
        // The announced count is kept even when the file is shorter: rows stays 4 although one
        // point was read.
        QTest::newRow("fewer records than announced")
            << "02 : 04" << QByteArray("\"A\",1,0\r\n") << true << 4 << Route{{{"A", 1, 0}}};
        // With 2 rows announced, one point is taken and the second record is left out.
        QTest::newRow("more records than announced")
            << "02 : 02" << QByteArray("\"A\",1,0\r\n\"B\",2,1\r\n") << true << 2 << Route{{{"A", 1, 0}}};
        // A has no further fields and gets 0 twice; B reads 1.5 from a quoted field and 0 from x;
        // C reads 12 from " 12 m" and 0 from 1e400, which is past the range of a double.
        QTest::newRow("missing fields and texts")
            << "02 : 04" << QByteArray("\"A\"\r\n\"B\",\"1.5\",x\r\n\"C\",\" 12 m\",1e400\r\n") << true << 4
            << Route{{{"A", 0, 0}, {"B", 1.5, 0}, {"C", 12, 0}}};
        // Blanks around a bare name are dropped, and those inside a number are skipped, so +1 600
        // reads as 1600. The last line needs no line end.
        QTest::newRow("written by hand")
            << "02 : 03" << QByteArray("Depart , -12.5 , .25\r\n\"Col\",+1 600,2e-1") << true << 3
            << Route{{{"Depart", -12.5, 0.25}, {"Col", 1600, 0.2}}};
        QTest::newRow("row count too large")
            << "02 : 99" << QByteArray("\"A\",1,0") << true << MaxRows << Route{{{"A", 1, 0}}};
        // A count without a number gives 1 row, hence no point, though the file is found and holds
        // a record.
        QTest::newRow("row count of no number")
            << "02 : zz" << QByteArray("\"A\",1,0") << true << 1 << Route{};
        QTest::newRow("huge profile number") << "1e300 : 03" << QByteArray() << false << 3 << Route{};
    }

    void pickingDamagedProfiles()
    {
        QFETCH(QString, line);
        QFETCH(QByteArray, points);
        // All rows with points use number 2, so profil2 is the one file written; the others look
        // for a file that is not there.
        if (!points.isEmpty())
            writeFile("profil2", points);
        DiskFileStore files;
        const PickedProfile picked = pickProfile(files, line);
        QTEST(picked.found, "found");
        QTEST(picked.rows, "rows");
        QTEST(picked.route, "route");
    }

    // What is written reads back as the same route, whatever the locale.
    void pointsFileBothWays()
    {
        const Route route{{{"Col \u00e9t\u00e9", 1600.5, 0}, {"Lac", -3, 12.125}}};
        // The bytes are checked as well as the way back, since a mistake shared by writing and
        // reading would still give the same route. Decimals take a point, not a comma, as the
        // comma separates fields.
        const QByteArray bytes = encodeRecords(pointRecords(route));
        QCOMPARE(bytes, QByteArray("\"Col \xE9t\xE9\",1600.5,0\r\n\"Lac\",-3,12.125\r\n"));
        QCOMPARE(routeOf(parseRecords(bytes)), route);
    }

    void newNumber_data()
    {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<int>("number");
        QTest::newRow("no records") << QByteArray() << 2;
        QTest::newRow("last number 7") << QByteArray("2,3\r\n7,5\r\n") << 8;
        QTest::newRow("written by deletion") << QByteArray("\"02\",\"03\"\r\n\"03\",\"05\"\r\n") << 4;
        // When the last number is unusable, the count of records decides: numbering starts at 2,
        // so three records give 2 + 3 = 5. In the next row two records give 4, although 1e300 is a
        // number.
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
        // Padding is for a single digit, not for any short number: 3.5 keeps its form, and an
        // empty text stays empty instead of becoming 00.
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
        // Megabytes of binary noise and long lines: a listing within the
        // limits, a refusal past them, and a picking, without a hang.
        QByteArray noise;
        quint32 seed = 12345;
        for (int i = 0; i < 6 * 1024 * 1024; ++i) {
            // Unsigned arithmetic wraps around, so the sequence is the same on every platform,
            // which the exact record count below depends on. The top byte is used because the low
            // bits of such a generator repeat after few steps.
            seed = seed * 1103515245u + 12345u;
            noise.append(char(seed >> 24));
        }
        writeFile("totprf", noise.first(1024 * 1024)); // 7982 records, counted by Python
        // Exactly 4 MiB in one line: 3 MiB of commas, a quote that is never closed, and 1 MiB less
        // one byte of text. It is a single record whose first two fields are empty, hence the one
        // line " : ".
        writeFile("nomprofi", QByteArray(3 * 1024 * 1024, ',') + "\"" + QByteArray(1024 * 1024 - 1, 'x'));
        writeFile("profil2", noise);
        DiskFileStore files;
        const Listing listing = listed(files);
        QCOMPARE(listing.indexLines.size(), 7982);
        QCOMPARE(listing.nameLines, QStringList{" : "});
        for (const QString &line : listing.indexLines.mid(0, 50))
            pickProfile(files, line); // whatever the line, no crash
        QCOMPARE(pickProfile(files, "02 : 51").route.size(), route::MaxPoints);

        // The whole 6 MiB replace the first one, so the same noise that was listed above is now
        // refused for its size.
        writeFile("totprf", noise);
        QString error;
        QVERIFY(!readListing(files, error));
        QVERIFY(error.startsWith(QStringLiteral("Le fichier totprf est trop grand")));
    }

    // A list that is there but cannot be read lists empty in a window; a
    // change refuses it, as it would take it for an empty one.
    void unreadableList_data()
    {
        // A column can hold ListReading because of the Q_DECLARE_METATYPE at the top, which has to
        // stand outside any namespace.
        QTest::addColumn<ListReading>("how");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("nameLines");
        QTest::newRow("window") << ListReading::ForWindow << QString() << QStringList{"02 : A"};
        QTest::newRow("change") << ListReading::ForChange << "Le fichier totprf n'a pas pu être lu."
                                << QStringList();
    }

    void unreadableList()
    {
        QFETCH(ListReading, how);
        QFETCH(QString, error);
        writeFile("totprf", "2,3\r\n");
        writeFile("nomprofi", "2,\"A\"\r\n");
        DiskFileStore disk;
        core::FaultyFileStore files(disk);
        // The first store operation is the one that fails. The error names totprf, so that is the
        // list hit, while nomprofi still reads and shows its line in a window.
        files.failAt(1);
        QString refusal;
        const std::optional<Listing> listing = readListing(files, refusal, how);
        QCOMPARE(refusal, error);
        // The error column also tells whether a listing is due: an empty text means there is one,
        // so the change row's empty nameLines are never compared.
        QCOMPARE(listing.has_value(), error.isEmpty());
        if (listing) {
            QCOMPARE(listing->indexLines, QStringList());
            QTEST(listing->nameLines, "nameLines");
        }
    }

private:
    // One object serves all the tests, reopened by init for each row; files written by bare names
    // count on it being open.
    fixture::TemporaryLibrary m_library;
};

// Runs without a GUI application, so no display is needed. The .moc include that follows is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestLibraryFiles)
#include "tst_libraryfiles.moc"
