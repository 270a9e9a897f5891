// SPDX-License-Identifier: GPL-3.0-or-later
// A report file made by the program, read back into the parts of its sheet,
// and its itinerary as a table.
#include "editor/DocumentText.h"
#include "editor/WalkSheet.h"

#include "tests/support/SampleReport.h"

#include <QtTest>

using namespace editor;
using namespace Qt::StringLiterals;

namespace {

// Runs parseReport on a decoded sample file and on small reports built record by record, then
// passes the sample's itinerary through itineraryTable and tableLines. The helpers here supply the
// text: sampleText decodes the fixture, and reportOf puts quotes around loose records such as
// madeLine and firstPoint. Accepted texts are compared field by field, while refused ones must
// give no sheet at all. The expected values are written out in full, so a change in the report's
// wording or blanks has to be made here too.
QString sampleText()
{
    const std::optional<DecodedText> decoded = decodeText(fixture::sampleReportFile);
    // A failed decode becomes an empty text, which parseReport refuses, so the sample tests then
    // stop at their QVERIFY(sheet).
    return decoded ? decoded->text : QString();
}

// Records one a line, as the program writes them.
QString reportOf(const QStringList &records)
{
    // The last record gets its line end too. Quotes inside a record are not escaped, which the "a
    // quote inside" row depends on.
    QString text;
    for (const QString &record : records)
        text += u'"' + record + u"\"\n"_s;
    return text;
}

const QString madeLine = u"Le : 5 / 3 / 2001 à 14 / 30 / 5"_s;
const QString startLine = u"01 : Départ.... : 1470 m"_s;
// The start line has no hour, so the departure "08 h 15" expected further down can only come from
// this record.
const QString firstPoint = u"01 : 1470 m 00.0 Kms 00.0 Kms  00.0 %  000.0 mn   08 h 15 mn "_s;
// The figures agree with each other: 130 m of climb over 1500 m is 8.7 %, and 22.5 mn after 08 h
// 15 is 08 h 37 with the half minute dropped.
const QString secondPoint = u"02 : 1600 m 01.5 Kms 01.5 Kms  08.7 %  022.5 mn   08 h 37 mn "_s;
const QString endLine = u"02 : Arrivée...   : 1600 m 01.5 Kms  "_s;

} // namespace

// Qt Test runs each slot once for every row that the slot of the same name ending in _data adds.
// Slots without such a partner run once.
class TestWalkSheet : public QObject
{
    Q_OBJECT

private slots:
    void sampleReport()
    {
        const std::optional<WalkSheet> sheet = parseReport(sampleText());
        QVERIFY(sheet);
        QCOMPARE(sheet->title, u"Tour du Pic"_s);
        QCOMPARE(sheet->made, QDateTime(QDate(2026, 12, 25), QTime(0, 43, 56)));
        // The seconds are cut, not rounded: 0:43:56 shows as 00 h 43.
        QCOMPARE(sheetDate(sheet->made), u"Le 25/12/2026 à 00 h 43"_s);
        QCOMPARE(sheet->departure, u"09 h 00"_s);
        QCOMPARE(sheet->speeds, (std::array<QString, 3>{u"5"_s, u"4"_s, u"3"_s}));
        QCOMPARE(sheet->pause, u"120 mn au point 4"_s);
        QCOMPARE(sheet->summary.size(), 8);
        // Summary lines keep the blanks at their end, so the two after "Kms" belong to the
        // expected text.
        QCOMPARE(sheet->summary.first(), u"Distance : 20,00 Kms  "_s);
        QCOMPARE(sheet->summary.last(), u"D+ 825 m  D- 990 m"_s);

        using Kind = ItineraryRow::Kind;
        // One start row, seven rows for six points, since point 04 appears both as a pause and as
        // a point, and one end row.
        QCOMPARE(sheet->itinerary.size(), 9);
        QCOMPARE(sheet->itinerary[0], (ItineraryRow{Kind::Start, u"01"_s, u"1470"_s, {}, {}, {}, {}, {}}));
        // The pause row holds the arrival: 172,5 mn after 09 h 00 is 11 h 52. The row after it
        // repeats point 04 two hours later.
        QCOMPARE(sheet->itinerary[4], (ItineraryRow{Kind::Pause, u"04"_s, u"2140"_s, u"01,0"_s, u"09,0"_s,
                                                    u"-15,5"_s, u"172,5"_s, u"11 h 52"_s}));
        // The walking time leaves out the pause but the hour counts it: 09 h 00 plus 232,5 mn plus
        // 120 mn gives 14 h 52.
        QCOMPARE(sheet->itinerary[6], (ItineraryRow{Kind::Point, u"05"_s, u"2000"_s, u"05,0"_s, u"14,0"_s,
                                                    u"-02,8"_s, u"232,5"_s, u"14 h 52"_s}));
        // The end row has a running distance but no leg, slope, time or hour; those stand in the
        // row of point 06 before it.
        QCOMPARE(sheet->itinerary[8],
                 (ItineraryRow{Kind::End, u"06"_s, u"1305"_s, {}, u"20,0"_s, {}, {}, {}}));
    }

    void sampleTable()
    {
        const std::optional<WalkSheet> sheet = parseReport(sampleText());
        QVERIFY(sheet);
        // Nine itinerary rows become seven table rows, because the start and end rows only lend
        // their labels to a neighbour.
        const SheetTable table = itineraryTable(sheet->itinerary);
        QCOMPARE(table.heads, (QStringList{u"N°"_s, u"Étape"_s, u"Altitude"_s, u"Tronçon"_s, u"Cumul"_s,
                                           u"Pente"_s, u"Marche"_s, u"Heure"_s}));
        // The start and the end name the first and the last point's rows.
        const QList<QStringList> rows = {
            {u"01"_s, u"Départ"_s, u"1470 m"_s, u"00,0 km"_s, u"00,0 km"_s, u"00,0 %"_s, u"000,0 mn"_s,
             u"09 h 00"_s},
            {u"02"_s, u""_s, u"1600 m"_s, u"01,5 km"_s, u"01,5 km"_s, u"08,7 %"_s, u"022,5 mn"_s,
             u"09 h 22"_s},
            {u"03"_s, u""_s, u"2295 m"_s, u"06,5 km"_s, u"08,0 km"_s, u"10,7 %"_s, u"152,5 mn"_s,
             u"11 h 32"_s},
            {u"04"_s, u"Pause"_s, u"2140 m"_s, u"01,0 km"_s, u"09,0 km"_s, u"-15,5 %"_s, u"172,5 mn"_s,
             u"11 h 52"_s},
            {u"04"_s, u""_s, u"2140 m"_s, u"01,0 km"_s, u"09,0 km"_s, u"-15,5 %"_s, u"172,5 mn"_s,
             u"13 h 52"_s},
            {u"05"_s, u""_s, u"2000 m"_s, u"05,0 km"_s, u"14,0 km"_s, u"-02,8 %"_s, u"232,5 mn"_s,
             u"14 h 52"_s},
            {u"06"_s, u"Arrivée"_s, u"1305 m"_s, u"06,0 km"_s, u"20,0 km"_s, u"-11,6 %"_s, u"352,5 mn"_s,
             u"16 h 52"_s},
        };
        QCOMPARE(table.rows, rows);

        // Widths 2, 7, 8, 7, 7, 7, 8, 7 (worked out by hand), two blanks between.
        const QStringList lines = tableLines(table);
        QCOMPARE(lines.size(), 8);
        // The first two columns are aligned left and the others right, heads included.
        QCOMPARE(lines[0], u"N°  Étape    Altitude  Tronçon    Cumul    Pente    Marche    Heure"_s);
        QCOMPARE(lines[1], u"01  Départ     1470 m  00,0 km  00,0 km   00,0 %  000,0 mn  09 h 00"_s);
        QCOMPARE(lines[2], u"02             1600 m  01,5 km  01,5 km   08,7 %  022,5 mn  09 h 22"_s);
        QCOMPARE(lines[4], u"04  Pause      2140 m  01,0 km  09,0 km  -15,5 %  172,5 mn  11 h 52"_s);
    }

    // Reports written before the summary and the sheet's records, and the forms
    // of the route's line; what a report does not say stays empty.
    void olderAndPlainerReports_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("departure");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("summary");
        const QStringList itinerary{startLine, firstPoint, secondPoint, endLine};
        // The number and colon before the route's name are dropped from the title.
        QTest::newRow("itinerary only") << reportOf(QStringList{madeLine, u"07 : Lac d'Ayous"_s} + itinerary)
                                        << u"Lac d'Ayous"_s << u"08 h 15"_s << 4 << 0;
        QTest::newRow("with the summary")
            << reportOf(QStringList{madeLine, u"07 : Lac d'Ayous"_s} + itinerary +
                        QStringList{u"Distance : 01.50 Kms  "_s, u"D+ 130 m  D- 0 m"_s})
            << u"Lac d'Ayous"_s << u"08 h 15"_s << 4 << 2;
        // An empty route record still has to be there; the title then falls back to "Itinéraire".
        QTest::newRow("no route picked") << reportOf(QStringList{madeLine, u""_s} + itinerary)
                                         << u"Itinéraire"_s << u"08 h 15"_s << 4 << 0;
        QTest::newRow("a route stored without a name")
            << reportOf(QStringList{madeLine, u"03 : 06"_s} + itinerary) << u"Itinéraire"_s << u"08 h 15"_s
            << 4 << 0;
        // The title record comes after the itinerary, yet it is not counted among the summary
        // lines.
        QTest::newRow("the title record wins") << reportOf(QStringList{madeLine, u"03 : 06"_s} + itinerary +
                                                           QStringList{u"Titre : Boucle GPX"_s})
                                               << u"Boucle GPX"_s << u"08 h 15"_s << 4 << 0;
        // The date and the route's record are enough for a sheet, whereas the date line alone is
        // refused below.
        QTest::newRow("an empty itinerary")
            << reportOf({madeLine, u""_s}) << u"Itinéraire"_s << u""_s << 0 << 0;
        // Carriage returns kept, blanks around the lines, no line end at the end.
        QTest::newRow("CR LF and blanks")
            << (u"  \""_s + madeLine + u"\"\r\n\"07 : Lac\"  \r\n\""_s + firstPoint + u"\""_s) << u"Lac"_s
            << u"08 h 15"_s << 1 << 0;
    }
    void olderAndPlainerReports()
    {
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, departure);
        QFETCH(int, rows);
        QFETCH(int, summary);
        const std::optional<WalkSheet> sheet = parseReport(text);
        QVERIFY(sheet);
        QCOMPARE(sheet->title, title);
        QCOMPARE(sheet->departure, departure);
        QCOMPARE(sheet->itinerary.size(), rows);
        QCOMPARE(sheet->summary.size(), summary);
        // No row here has a record for the speeds or the pause, so both must stay empty whatever
        // the form of the report.
        QCOMPARE(sheet->speeds, (std::array<QString, 3>{}));
        QCOMPARE(sheet->pause, QString());
    }

    void notAReport_data()
    {
        QTest::addColumn<QString>("text");
        const QString sample = sampleText();
        QTest::newRow("empty") << QString();
        QTest::newRow("prose") << u"Chère Anne,\nle tour du lac était superbe.\n"_s;
        QTest::newRow("the date line alone") << reportOf({madeLine});
        // The same kind of records as in accepted reports, refused for want of quotes.
        QTest::newRow("lines without quotes") << (madeLine + u"\n07 : Lac\n"_s + firstPoint + u'\n');
        QTest::newRow("not a date") << reportOf({u"Le : hier"_s, u"07 : Lac"_s, firstPoint});
        // This has the right form, so the refusal needs a check against the calendar as well.
        QTest::newRow("no such day") << reportOf(
            {u"Le : 31 / 2 / 2026 à 9 / 0 / 0"_s, u"07 : Lac"_s, firstPoint});
        // The record begins like a point's line; it must make the whole text fail and not be
        // skipped or taken as summary.
        QTest::newRow("an itinerary line edited")
            << reportOf({madeLine, u"07 : Lac"_s, u"01 : 1470 m puis le col"_s});
        QTest::newRow("a line added at the end") << (sample + u"Vu deux isards.\n"_s);
        QTest::newRow("a quote inside") << reportOf({madeLine, u"07 : \"Lac\""_s, firstPoint});
        // Order counts: once a summary line has been met, a point's line may not follow.
        QTest::newRow("itinerary after the summary")
            << reportOf({madeLine, u"07 : Lac"_s, u"D+ 130 m  D- 0 m"_s, firstPoint});
        // Two reports of the same second in one file.
        QTest::newRow("two reports") << (sample + sample);
    }
    void notAReport()
    {
        QFETCH(QString, text);
        QCOMPARE(parseReport(text).has_value(), false);
    }
};

QTEST_GUILESS_MAIN(TestWalkSheet)
#include "tst_walksheet.moc"
