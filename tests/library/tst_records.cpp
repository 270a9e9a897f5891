// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/Records.h"

#include <QtTest>

using library::Field;
using library::Record;

namespace {

// Checks the record format both ways: fields to a line of Windows-1252 bytes, and bytes back to
// records. The two helpers here build the text and number fields of the encoding rows, while the
// parsing rows spell out each field's text and whether it was quoted. A round trip then joins both
// directions, and the last slots cover a field's numeric value, the splitting into lines and the
// limit on records.
Field text(const char *utf8)
{
    return Field::textField(QString::fromUtf8(utf8));
}

Field number(double value)
{
    return Field::numberField(value);
}

} // namespace

class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void encodeRecord_data()
    {
        QTest::addColumn<Record>("record");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("index record of saving") << Record{number(8), number(7)} << QByteArray("8,7\r\n");
        QTest::newRow("index record of deletion")
            << Record{text("08"), text("07")} << QByteArray("\"08\",\"07\"\r\n");
        // The expected literal is cut after \xC9 because the c of chelle is a hex digit and would
        // be read into the escape.
        QTest::newRow("point with accents as single bytes")
            << Record{text("Col de l'Échelle é"), number(1600), number(1.5)}
            << QByteArray("\"Col de l'\xC9"
                          "chelle \xE9\",1600,1.5\r\n");
        QTest::newRow("name holding the list separator")
            << Record{number(2), text("A : B -> 04/01/2001 14:30:05")}
            << QByteArray("2,\"A : B -> 04/01/2001 14:30:05\"\r\n");
        // Minus zero is written as 0, without its sign, and a fraction keeps the zero before its
        // point.
        QTest::newRow("small and negative numbers")
            << Record{number(0.25), number(-12.75), number(0), number(-0.0)}
            << QByteArray("0.25,-12.75,0,0\r\n");
        QTest::newRow("large number in plain decimal")
            << Record{number(1e20)} << QByteArray("100000000000000000000\r\n");
        QTest::newRow("euro and typographic marks")
            << Record{text("€ “x” – œ")} << QByteArray("\"\x80 \x93x\x94 \x96 \x9C\"\r\n");
        // A plain quote inside the text would close the field early on reading, so it becomes byte
        // 0x94. This is not undone on reading: the typographic mark comes back.
        QTest::newRow("double quote becomes a typographic one")
            << Record{text("le \"Pic\"")} << QByteArray("\"le \x94Pic\x94\"\r\n");
        // The emoji takes two UTF-16 units in a QString but yields a single question mark, so
        // replacement goes by whole character.
        QTest::newRow("characters outside the set") << Record{text("Ω 😀 ă")} << QByteArray("\"? ? ?\"\r\n");
        // CR and LF each become a blank, hence the two between a and b; left in, they would split
        // the record.
        QTest::newRow("line break in a text") << Record{text("a\r\nb")} << QByteArray("\"a  b\"\r\n");
        // Written bare, 1,5 would read back as two fields, 1 and 5, so the writer adds quotes in
        // spite of the flag.
        QTest::newRow("unquoted field that would break the line")
            << Record{Field{QStringLiteral("1,5"), false}} << QByteArray("\"1,5\"\r\n");
    }

    void encodeRecord()
    {
        QFETCH(Record, record);
        QFETCH(QByteArray, bytes);
        QCOMPARE(library::encodeRecord(record), bytes);
    }

    void parseRecord_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<Record>("record");
        QTest::newRow("numbers") << QByteArray("8,7") << Record{{"8", false}, {"7", false}};
        QTest::newRow("quoted numbers") << QByteArray("\"08\",\"07\"") << Record{{"08", true}, {"07", true}};
        QTest::newRow("accents") << QByteArray("\"\xC9t\xE9\",1600,.5")
                                 << Record{{QString::fromUtf8("Été"), true}, {"1600", false}, {".5", false}};
        // Blanks are trimmed outside quotes and kept inside them; the one within x y stays too.
        QTest::newRow("blanks around fields") << QByteArray("  12 ,  \" a b \"  , x y ")
                                              << Record{{"12", false}, {" a b ", true}, {"x y", false}};
        QTest::newRow("comma inside quotes")
            << QByteArray("\"a,b\",3") << Record{{"a,b", true}, {"3", false}};
        QTest::newRow("name with separator")
            << QByteArray("3,\"Col : Nord\"") << Record{{"3", false}, {"Col : Nord", true}};
        QTest::newRow("stray characters after the closing quote")
            << QByteArray("\"ab\"cd,5") << Record{{"ab", true}, {"5", false}};
        QTest::newRow("unclosed quote ends with the line")
            << QByteArray("4,\"abc") << Record{{"4", false}, {"abc", true}};
        QTest::newRow("stray quote inside unquoted field")
            << QByteArray("1a\"b,2") << Record{{"1a\"b", false}, {"2", false}};
        // A lone comma parts two empty fields, whereas the line of blanks two rows below gives a
        // record with no field.
        QTest::newRow("empty fields") << QByteArray(",") << Record{{"", false}, {"", false}};
        QTest::newRow("one field only") << QByteArray("5") << Record{{"5", false}};
        QTest::newRow("blank line") << QByteArray("  \t ") << Record{};
        // Windows-1252 assigns no character to these five bytes. They become the code points of
        // the same value, which lets them be written back unchanged.
        QTest::newRow("undefined bytes kept")
            << QByteArray("\"\x81\x8D\x8F\x90\x9D\"")
            << Record{{QString(QChar(0x81)) + QChar(0x8D) + QChar(0x8F) + QChar(0x90) + QChar(0x9D), true}};
        // The length 4 is given because the bytes start with a zero, where a plain C string would
        // end at once.
        QTest::newRow("binary bytes")
            << QByteArray("\x00\x01,\xFF", 4)
            << Record{{QString(QChar(0)) + QChar(1), false}, {QString(QChar(0xFF)), false}};
    }

    void parseRecord()
    {
        QFETCH(QByteArray, line);
        QFETCH(Record, record);
        QCOMPARE(library::parseRecord(line), record);
    }

    void roundTripEveryByte()
    {
        // Every byte but the separators and line ends reads back as itself.
        QByteArray all;
        for (int b = 0; b < 256; ++b) {
            // The writer replaces these three inside a text, so they cannot come back. The other
            // 253 bytes can, the comma and the zero byte among them.
            if (b != '"' && b != '\r' && b != '\n')
                all.append(char(b));
        }
        const QString decoded = library::fromWindows1252(all);
        QCOMPARE(library::toWindows1252(decoded), all);
        const auto records = library::parseRecords(library::encodeRecord({Field::textField(decoded)}));
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0][0].text, decoded);
    }

    // Quotes and a leading blank do not change the value. Text that is no number gives 0, so a
    // caller cannot tell it from a real 0.
    void fieldNumbers_data()
    {
        QTest::addColumn<Field>("field");
        QTest::addColumn<double>("value");
        QTest::newRow("quoted two digits") << Field{"07", true} << 7.0;
        QTest::newRow("quoted with blank") << Field{" 12", true} << 12.0;
        QTest::newRow("plain decimal") << Field{"1.5", false} << 1.5;
        QTest::newRow("leading full stop") << Field{".25", false} << 0.25;
        QTest::newRow("not a number") << Field{"abc", true} << 0.0;
        QTest::newRow("written number") << Field::numberField(1234.5) << 1234.5;
    }

    void fieldNumbers()
    {
        QFETCH(Field, field);
        QFETCH(double, value);
        QCOMPARE(field.number(), value);
    }

    // CR, LF and the pair each end a line, the last line needs no ending, and empty lines make no
    // record.
    void parseLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count");
        QTest::newRow("CR LF") << QByteArray("2,3\r\n3,4\r\n") << 2;
        QTest::newRow("no final line end") << QByteArray("2,3\r\n3,4") << 2;
        QTest::newRow("bare LF and bare CR") << QByteArray("2,3\n3,4\r4,5") << 3;
        QTest::newRow("empty lines skipped") << QByteArray("\r\n2,3\r\n\r\n\r\n3,4\r\n") << 2;
        QTest::newRow("empty file") << QByteArray() << 0;
    }

    void parseLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        QCOMPARE(library::parseRecords(bytes).size(), count);
    }

    void maximumRecords()
    {
        QCOMPARE(library::parseRecords("1\r\n2\r\n3\r\n", 2).size(), 2);
        // A maximum of 0 means no records, not no limit.
        QCOMPARE(library::parseRecords("1\r\n2\r\n3\r\n", 0).size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
