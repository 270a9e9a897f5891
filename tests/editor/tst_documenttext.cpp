// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Windows1252.h"
#include "editor/DocumentText.h"

#include <QtTest>

using namespace core;

using namespace editor;
using namespace Qt::StringLiterals;

// Checks how file bytes become editor text and back: decodeText yields the text with \n line ends
// plus a form holding encoding and line end, and encodeText turns text and form into bytes again.
// The decode and round-trip tests run over tables of rows, while the rest check the Windows-1252
// conversions over the byte range and the form a new text is given. The enum types are declared as
// metatypes so that the tables can hold them as columns.
Q_DECLARE_METATYPE(editor::TextEncoding)
Q_DECLARE_METATYPE(editor::LineEnd)

class TestDocumentText : public QObject
{
    Q_OBJECT

private slots:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<LineEnd>("lineEnd");
        QTest::newRow("report line, Windows-1252")
            << QByteArray("\"Le : 5 / 3 / 2001 \xE0 14 / 30 / 5\"\r\n\"\"\r\n")
            << u"\"Le : 5 / 3 / 2001 à 14 / 30 / 5\"\n\"\"\n"_s << TextEncoding::Windows1252 << LineEnd::CrLf;
        // 0x80 is the euro sign here, 0x93 and 0x94 the curly quotes and 0x9C the oe ligature. In
        // Latin-1 all four would be control characters.
        QTest::newRow("euro and quotes of 0x80-0x9F")
            << QByteArray("\x80\x93x\x94\x9C") << u"€“x”œ"_s << TextEncoding::Windows1252 << LineEnd::CrLf;
        QTest::newRow("undefined bytes kept as controls")
            << QByteArray("\x81\x8D\x8F\x90\x9D") << u"\u0081\u008D\u008F\u0090\u009D"_s
            << TextEncoding::Windows1252 << LineEnd::CrLf;
        QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9\n") << u"café\n"_s << TextEncoding::Utf8
                               << LineEnd::Lf;
        // The three mark bytes must not appear in the text; only the encoding remembers them. With
        // no line end in the bytes, CR LF is expected.
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9") << u"été"_s
                                         << TextEncoding::Utf8WithBom << LineEnd::CrLf;
        // C3 A9 alone would be a valid é, but the lone E9 after it makes the whole file
        // Windows-1252, so the first two bytes become two characters.
        QTest::newRow("broken UTF-8 is Windows-1252")
            << QByteArray("\xC3\xA9 \xE9") << u"Ã© é"_s << TextEncoding::Windows1252 << LineEnd::CrLf;
        QTest::newRow("accent after a long ASCII run, UTF-8")
            << QByteArray("Col de la Croix \xC3\xA9\r\n") << u"Col de la Croix é\n"_s << TextEncoding::Utf8
            << LineEnd::CrLf;
        QTest::newRow("UTF-8 broken late is Windows-1252")
            << QByteArray("Sommet \xC3\xA0 2000 m, pente \xE9") << u"Sommet Ã\u00A0 2000 m, pente é"_s
            << TextEncoding::Windows1252 << LineEnd::CrLf;
        QTest::newRow("four-byte UTF-8")
            << QByteArray("\xF0\x9F\x97\xBB") << u"\U0001F5FB"_s << TextEncoding::Utf8 << LineEnd::CrLf;
        // C0 AF would be "/" spelt in two bytes, a form UTF-8 forbids.
        QTest::newRow("overlong form is Windows-1252")
            << QByteArray("\xC0\xAF") << u"À¯"_s << TextEncoding::Windows1252 << LineEnd::CrLf;
        // ED A0 80 would be U+D800, half of a surrogate pair and no character by itself.
        QTest::newRow("encoded surrogate is Windows-1252")
            << QByteArray("\xED\xA0\x80") << u"í\u00A0€"_s << TextEncoding::Windows1252 << LineEnd::CrLf;
        QTest::newRow("past U+10FFFF is Windows-1252")
            << QByteArray("\xF4\x90\x80\x80") << u"ô\u0090€€"_s << TextEncoding::Windows1252 << LineEnd::CrLf;
        QTest::newRow("sequence cut short at the end is Windows-1252")
            << QByteArray("caf\xC3") << u"cafÃ"_s << TextEncoding::Windows1252 << LineEnd::CrLf;
        // CR LF occurs twice, CR and LF once each, so CR LF is the form kept. In the text all of
        // them become \n.
        QTest::newRow("mixed line ends, CR LF the most")
            << QByteArray("a\r\nb\rc\nd\r\n") << u"a\nb\nc\nd\n"_s << TextEncoding::Windows1252
            << LineEnd::CrLf;
        QTest::newRow("ASCII") << QByteArray("a\nb\n") << u"a\nb\n"_s << TextEncoding::Windows1252
                               << LineEnd::Lf;
        QTest::newRow("old Mac line ends")
            << QByteArray("a\rb") << u"a\nb"_s << TextEncoding::Windows1252 << LineEnd::Cr;
        QTest::newRow("empty") << QByteArray() << QString() << TextEncoding::Windows1252 << LineEnd::CrLf;
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(TextEncoding, encoding);
        QFETCH(LineEnd, lineEnd);
        const std::optional<DecodedText> decoded = decodeText(bytes);
        QVERIFY(decoded);
        QCOMPARE(decoded->text, text);
        QCOMPARE(decoded->form.encoding, encoding);
        QCOMPARE(decoded->form.lineEnd, lineEnd);
    }

    // The length is given because the data holds zero bytes: without it the array would end after
    // 0x90.
    void binaryIsNotText() { QVERIFY(!decodeText(QByteArray("MZ\x90\0\x03\0\0\0", 8))); }

    // What was read is written back byte for byte, plus the one final line end.
    void roundTrip_data()
    {
        // No row ends with a line end, as roundTrip() expects encodeText to add exactly one, in
        // the row's own form.
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Windows-1252, CR LF") << QByteArray("\"Le : 1 / 1 / 2001 \xE0 0 / 0 / 0\"\r\n\"x\"");
        QTest::newRow("UTF-8, LF") << QByteArray("\xE2\x82\xAC 5\n\xC3\xA0 pied");
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBFk\xC3\xA9\r\nz");
        QTest::newRow("CR") << QByteArray("a\rb");
        QTest::newRow("ASCII, LF") << QByteArray("a\nb");
        QTest::newRow("Windows-1252, LF") << QByteArray("\xE9t\xE9\n\xE0 pied");
        QTest::newRow("UTF-8, CR LF") << QByteArray("Col de la Croix \xC3\xA9\r\nfin");
        QTest::newRow("ASCII, CR LF") << QByteArray("a\r\n\r\nb");
    }
    void roundTrip()
    {
        QFETCH(QByteArray, bytes);
        std::optional<DecodedText> decoded = decodeText(bytes);
        QVERIFY(decoded);
        const QByteArray lineEnd = decoded->form.lineEnd == LineEnd::CrLf ? "\r\n"
                                   : decoded->form.lineEnd == LineEnd::Lf ? "\n"
                                                                          : "\r";
        QCOMPARE(encodeText(decoded->text, decoded->form), bytes + lineEnd);
    }

    void everyByteSurvives()
    {
        QByteArray all;
        // Zero, CR and LF are left out, which leaves 253 bytes, among them the five that
        // Windows-1252 does not define.
        for (int b = 1; b < 256; ++b) {
            if (b != '\r' && b != '\n')
                all.append(char(b));
        }
        const QString text = core::fromWindows1252(all);
        // One character for each byte; a byte dropped or widened would show here before the way
        // back is tried.
        QCOMPARE(text.size(), all.size());
        QCOMPARE(core::toWindows1252Exact(text), std::optional<QByteArray>(all));
    }

    void newTextIsWindows1252WithCrLf()
    {
        TextForm form;
        // The literal is split before the last "e" because a hex escape takes every hex digit that
        // follows: \xE9e would be read as one number too big for a char.
        QCOMPARE(encodeText(u"Départ\nArrivée"_s, form), QByteArray("D\xE9part\r\nArriv\xE9"
                                                                    "e\r\n"));
        QCOMPARE(form.encoding, TextEncoding::Windows1252);
    }

    // The arrow has no Windows-1252 byte, so the whole text goes out as UTF-8, é included (C3 A9
    // instead of E9). encodeText also changes the caller's form, which is why it is passed as a
    // variable.
    void characterOutsideWindows1252TurnsToUtf8()
    {
        TextForm form;
        QCOMPARE(encodeText(u"é→"_s, form), QByteArray("\xC3\xA9\xE2\x86\x92\r\n"));
        QCOMPARE(form.encoding, TextEncoding::Utf8);
    }
};

QTEST_GUILESS_MAIN(TestDocumentText)
#include "tst_documenttext.moc"
