#include "core/Windows1252.h"
#include "editor/DocumentText.h"

#include <QtTest>

using namespace core;

using namespace editor;
using namespace Qt::StringLiterals;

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
        QTest::newRow("euro and quotes of 0x80-0x9F")
            << QByteArray("\x80\x93x\x94\x9C") << u"€“x”œ"_s << TextEncoding::Windows1252 << LineEnd::CrLf;
        QTest::newRow("undefined bytes kept as controls")
            << QByteArray("\x81\x8D\x8F\x90\x9D") << u"\u0081\u008D\u008F\u0090\u009D"_s
            << TextEncoding::Windows1252 << LineEnd::CrLf;
        QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9\n") << u"café\n"_s << TextEncoding::Utf8
                               << LineEnd::Lf;
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9") << u"été"_s
                                         << TextEncoding::Utf8WithBom << LineEnd::CrLf;
        QTest::newRow("broken UTF-8 is Windows-1252")
            << QByteArray("\xC3\xA9 \xE9") << u"Ã© é"_s << TextEncoding::Windows1252 << LineEnd::CrLf;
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

    void binaryIsNotText() { QVERIFY(!decodeText(QByteArray("MZ\x90\0\x03\0\0\0", 8))); }

    // What was read is written back byte for byte, plus the one final line end.
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Windows-1252, CR LF") << QByteArray("\"Le : 1 / 1 / 2001 \xE0 0 / 0 / 0\"\r\n\"x\"");
        QTest::newRow("UTF-8, LF") << QByteArray("\xE2\x82\xAC 5\n\xC3\xA0 pied");
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBFk\xC3\xA9\r\nz");
        QTest::newRow("CR") << QByteArray("a\rb");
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
        for (int b = 1; b < 256; ++b) {
            if (b != '\r' && b != '\n')
                all.append(char(b));
        }
        const QString text = core::fromWindows1252(all);
        QCOMPARE(text.size(), all.size());
        QCOMPARE(core::toWindows1252Exact(text), std::optional<QByteArray>(all));
    }

    void newTextIsWindows1252WithCrLf()
    {
        TextForm form;
        QCOMPARE(encodeText(u"Départ\nArrivée"_s, form), QByteArray("D\xE9part\r\nArriv\xE9"
                                                                    "e\r\n"));
        QCOMPARE(form.encoding, TextEncoding::Windows1252);
    }

    void characterOutsideWindows1252TurnsToUtf8()
    {
        TextForm form;
        QCOMPARE(encodeText(u"é→"_s, form), QByteArray("\xC3\xA9\xE2\x86\x92\r\n"));
        QCOMPARE(form.encoding, TextEncoding::Utf8);
    }
};

QTEST_GUILESS_MAIN(TestDocumentText)
#include "tst_documenttext.moc"
