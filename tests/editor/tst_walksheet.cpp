// SPDX-License-Identifier: GPL-3.0-or-later
// A report file made by the program, read back into its sheet from the
// itinerary's records alone, and the sheet's table, times, estimates, sunset
// line and graduations.
#include "editor/DocumentText.h"
#include "editor/SheetProfile.h"
#include "editor/SheetTable.h"
#include "editor/SheetTexts.h"
#include "editor/WalkSheet.h"

#include "tests/editor/SheetReports.h"
#include "tests/support/SampleReport.h"

#include <QRegularExpression>
#include <QtTest>

using namespace editor;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<editor::WalkSheet>)
Q_DECLARE_METATYPE(std::optional<route::StartPosition>)
Q_DECLARE_METATYPE(editor::SheetTable::Kind)

namespace {

// The sheet the records of sheetreports::records() give.
WalkSheet sheetOf(const QList<route::ItineraryPoint> &points,
                  const std::optional<route::StartPosition> &start = std::nullopt)
{
    WalkSheet sheet;
    sheet.title = u"Tour du Pic"_s;
    sheet.made = QDateTime(QDate(2026, 12, 21), QTime(7, 5, 9));
    sheet.departure = u"20 h 00"_s;
    sheet.speeds = {u"5"_s, u"4"_s, u"3"_s};
    sheet.pause = u"120 mn au point 3"_s;
    sheet.points = points;
    sheet.start = start;
    return sheet;
}

// "1.5 km" with the decimal separator of QLocale(), as the sheet writes it.
QString local(QString text)
{
    return text.replace(u'.', QLocale().decimalPoint());
}

} // namespace

class TestWalkSheet : public QObject
{
    Q_OBJECT

private slots:
    void readsTheRecordsOnly_data()
    {
        using namespace sheetreports;
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<WalkSheet>>("expected");
        const QStringList good = records(walk());
        QTest::newRow("a report") << text(good) << std::optional(sheetOf(walk()));
        // As the editor decodes the file's bytes (its accents are in the Latin-1 range).
        QTest::newRow("a report file")
            << decodeText(text(good).toLatin1())->text << std::optional(sheetOf(walk()));
        QTest::newRow("a GPX report")
            << text(records(walk(), gavarnie)) << std::optional(sheetOf(walk(), gavarnie));
        // The separator and accents stay in a name, blanks at its end too.
        QList<route::ItineraryPoint> named = walk();
        named[1].name = u"Pont ; « Espagne » à l'Île "_s;
        QTest::newRow("a name with the separator") << text(records(named)) << std::optional(sheetOf(named));
        // Without the title and departure records: the list line and the first point's time.
        QStringList plain = good;
        plain.removeAll(u"Titre : Tour du Pic"_s);
        plain.removeAll(u"Départ : 20 h 00"_s);
        plain[1] = u"07 : Lac d'Ayous"_s;
        WalkSheet plainSheet = sheetOf(walk());
        plainSheet.title = u"Lac d'Ayous"_s;
        QTest::newRow("no title, no departure") << text(plain) << std::optional(plainSheet);
        QStringList unnamed = plain;
        unnamed[1] = u"03 : 06"_s; // a route stored without a name
        plainSheet.title = u"Itinéraire"_s;
        QTest::newRow("a route without a name") << text(unnamed) << std::optional(plainSheet);
        // LF only, blanks around the lines, no line end at the end.
        QTest::newRow("LF and blanks") << (u"  "_s + text(good).replace(u"\r\n"_s, u"  \n"_s).trimmed())
                                       << std::optional(sheetOf(walk()));
        const QString garden = u"Vu deux isards."_s;
        std::optional<WalkSheet> none;
        QTest::newRow("an older report, no point records") << text(older(good)) << none;
        QStringList edited = good;
        edited[11].replace(u" ; 1.5 ; 1.5 ; "_s, u" ; 1,5 ; 1.5 ; "_s);
        QTest::newRow("a point record edited out of form") << text(edited) << none;
        QStringList swapped = good;
        swapped.swapItemsAt(11, 12);
        QTest::newRow("points out of order") << text(swapped) << none;
        QStringList gap = good;
        gap.removeAt(12);
        QTest::newRow("a point left out") << text(gap) << none;
        QTest::newRow("a line added at the end") << (text(good) + garden + u"\r\n"_s) << none;
        QTest::newRow("a record added at the end") << text(good + QStringList{garden}) << none;
        QStringList mixed = good;
        mixed.insert(12, u"Titre : Autre"_s);
        QTest::newRow("a setting among the points") << text(mixed) << none;
        QTest::newRow("a position out of form")
            << text(good + QStringList{u"Position : 42,73 ; -0,01"_s}) << none;
        QTest::newRow("a position without points")
            << text(good.first(10) + QStringList{route::startPositionRecord(gavarnie)}) << none;
        QTest::newRow("a display line not quoted")
            << text(good).replace(u"\"Distance : 15,00 Kms  \""_s, u"Distance : 15,00 Kms"_s) << none;
        QStringList undated = good;
        undated[0] = u"Le : hier"_s;
        QTest::newRow("not a date") << text(undated) << none;
        QTest::newRow("two reports") << (text(good) + text(good)) << none;
        QTest::newRow("prose") << u"Chère Anne,\nle tour du lac était superbe.\n"_s << none;
        QTest::newRow("empty") << QString() << none;
    }
    void readsTheRecordsOnly()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<WalkSheet>, expected);
        const std::optional<WalkSheet> sheet = parseReport(text);
        QCOMPARE(sheet.has_value(), expected.has_value());
        if (sheet) {
            QCOMPARE(sheet->title, expected->title);
            QCOMPARE(sheet->departure, expected->departure);
            QCOMPARE(sheet->points, expected->points);
            QCOMPARE(*sheet, *expected);
        }
    }

    // The report file of tests/support, as the program writes it and the editor decodes it.
    void sampleReportFile()
    {
        const std::optional<DecodedText> decoded = decodeText(fixture::sampleReportFile);
        QVERIFY(decoded);
        const std::optional<WalkSheet> sheet = parseReport(decoded->text);
        QVERIFY(sheet);
        QCOMPARE(sheet->title, u"Tour du Pic"_s);
        QStringList names;
        for (const route::ItineraryPoint &point : sheet->points)
            names << point.name;
        QCOMPARE(names,
                 (QStringList{u"M Parc "_s, u"Suyen"_s, u"Peyre"_s, u"Camplano"_s, u"Pas"_s, u"Sallent"_s}));
        // Walking 352.5 min; DIN by leg (km, up, down): (1.5, 130, 0) 0.433 + 0.375 / 2,
        // (6.5, 695, 0) 2.317 + 1.625 / 2, (1, 0, 155) 0.31 + 0.25 / 2, (5, 0, 140) 1.25 + 0.28 / 2,
        // (6, 0, 695) 1.5 + 1.39 / 2: 0.621 + 3.129 + 0.435 + 1.39 + 2.195 = 7.77 h.
        QCOMPARE(estimatesLine(*sheet), u"Marche (vitesses V1 V2 V3) : 05 h 52 — DIN 33466 : 07 h 46"_s);
    }

    void sheetDateIsShort()
    {
        QCOMPARE(sheetDate(QDateTime(QDate(2026, 12, 25), QTime(0, 43, 56))), u"Le 25/12/2026 à 00 h 43"_s);
    }

    // The cells of sheetreports::walk(), from the arithmetic written there, one
    // row a line, cells between bars.
    void tableOfTheWalk_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<SheetTable::Kind>("kind");
        QTest::addColumn<QString>("cells");
        using Kind = SheetTable::Kind;
        QTest::newRow("start") << 0 << Kind::Point << u"1|M Parc (départ)|1470 m||||||20 h 00||"_s;
        QTest::newRow("climb") << 1 << Kind::Point
                               << u"2|Suyen|1600 m|1.5 km|130 m|0 m|0 h 22|0 h 22|20 h 22|0 h 37|"_s;
        QTest::newRow("steep")
            << 2 << Kind::Point
            << u"3|Col ; d'Arrémoulit|2295 m|6.5 km|695 m|0 m|2 h 10|2 h 32|22 h 32|3 h 07|"_s;
        // Leaving at 22.5417 + 2 = 24.5417 h.
        QTest::newRow("pause") << 3 << Kind::Pause << u"|Pause 120 min|||||2 h 00||J2 00 h 32||"_s;
        QTest::newRow("past midnight")
            << 4 << Kind::Point << u"4|Peyre|2140 m|1.0 km|0 m|155 m|0 h 20|2 h 52|J2 00 h 52|0 h 26|"_s;
        QTest::newRow("arrival")
            << 5 << Kind::Point
            << u"5|Refuge (arrivée)|1305 m|10.0 km|0 m|835 m|2 h 30|5 h 22|J2 03 h 22|3 h 20|"_s;
        // 130 + 695 up, 155 + 835 down; walking 5.375 h, DIN 7.52 h.
        QTest::newRow("totals") << 6 << Kind::Total << u"|Total||19.0 km|825 m|990 m||5 h 22||7 h 31|"_s;
    }
    void tableOfTheWalk()
    {
        QFETCH(int, row);
        QFETCH(SheetTable::Kind, kind);
        QFETCH(QString, cells);
        const SheetTable table = itineraryTable(sheetreports::walk());
        QCOMPARE(table.rows.size(), 7);
        QCOMPARE(table.rows[row].kind, kind);
        QCOMPARE(table.rows[row].cells.join(u'|'), local(cells));
    }

    // The heads; a first point with its own distance shows it, and nothing
    // else of a leg; points without a name are marked all the same.
    void tableHeadsAndMarks()
    {
        QList<route::ItineraryPoint> points = sheetreports::walk().first(2);
        points[0].legKm = 0.4;
        points[0].name.clear();
        points[1].name.clear();
        const SheetTable table = itineraryTable(points);
        QCOMPARE(table.heads.join(u'|'),
                 u"N°|Étape|Altitude|Distance|Montée|Descente|Temps|Cumul|Heure|DIN 33466|Remarques"_s);
        QCOMPARE(table.rows[0].cells.join(u'|'), local(u"1|Départ|1470 m|0.4 km|||||20 h 00||"_s));
        QCOMPARE(table.rows[1].cells[SheetTable::Stage], u"Arrivée"_s);
    }

    void times_data()
    {
        QTest::addColumn<double>("hours");
        QTest::addColumn<QString>("leg");
        QTest::addColumn<QString>("walk");
        QTest::addColumn<QString>("clock");
        QTest::newRow("nine") << 9.0 << u"9 h 00"_s << u"09 h 00"_s << u"09 h 00"_s;
        // 65 min; 1.0833 h * 60 = 64.99999.. is 65 once snapped.
        QTest::newRow("an hour and five") << 65 / 60.0 << u"1 h 05"_s << u"01 h 05"_s << u"01 h 05"_s;
        // 352.5 min: the minutes are cut.
        QTest::newRow("cut") << 5.875 << u"5 h 52"_s << u"05 h 52"_s << u"05 h 52"_s;
        // 30.67 h = 1840.2 min = 30 h 40: the next day.
        QTest::newRow("the next day") << 30.67 << u"30 h 40"_s << u"30 h 40"_s << u"J2 06 h 40"_s;
        QTest::newRow("the third day") << 48.0 << u"48 h 00"_s << u"48 h 00"_s << u"J3 00 h 00"_s;
        QTest::newRow("not a number") << qQNaN() << QString() << QString() << QString();
    }
    void times()
    {
        QFETCH(double, hours);
        QFETCH(QString, leg);
        QFETCH(QString, walk);
        QFETCH(QString, clock);
        QCOMPARE(legDurationText(hours), leg);
        QCOMPARE(walkDurationText(hours), walk);
        QCOMPARE(timeOfDayText(hours), clock);
    }

    void estimatesByBothRules()
    {
        // Walking 5.375 h, DIN 7.52 h leg by leg (see sheetreports::walk).
        QCOMPARE(estimatesLine(sheetOf(sheetreports::walk())),
                 u"Marche (vitesses V1 V2 V3) : 05 h 22 — DIN 33466 : 07 h 31"_s);
    }

    // The walker's kept rates in the standard's column: flat 5 km/h, up 400 m/h,
    // down 600 m/h, by hand leg by leg (km, up, down; horizontal h, vertical v):
    // (1.5, 130, 0) h 0.3, v 0.325: 0.325 + 0.15 = 0.475 h = 28.5 min;
    // (6.5, 695, 0) h 1.3, v 1.7375: 1.7375 + 0.65 = 2.3875 h = 143.25 min;
    // (1, 0, 155) h 0.2, v 0.2583: 0.2583 + 0.1 = 0.3583 h = 21.5 min;
    // (10, 0, 835) h 2, v 1.3917: 2 + 0.6958 = 2.6958 h = 161.75 min; in all 355 min.
    void standardAtKeptRates_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("time");
        QTest::newRow("climb") << 1 << u"0 h 28"_s;
        QTest::newRow("steep") << 2 << u"2 h 23"_s;
        QTest::newRow("steep down") << 4 << u"0 h 21"_s;
        QTest::newRow("long down") << 5 << u"2 h 41"_s;
        QTest::newRow("totals") << 6 << u"5 h 55"_s;
    }
    void standardAtKeptRates()
    {
        QFETCH(int, row);
        QFETCH(QString, time);
        const route::KeptRates kept{{5, 400, 600}, 3, 43.0 / 3};
        const SheetTable table = itineraryTable(sheetreports::walk(), kept);
        QCOMPARE(table.rows[row].cells[SheetTable::Standard], time);
    }

    void estimatesAtKeptRates()
    {
        const route::KeptRates kept{{5, 400, 600}, 3, 43.0 / 3};
        QCOMPARE(estimatesLine(sheetOf(sheetreports::walk()), kept),
                 u"Marche (vitesses V1 V2 V3) : 05 h 22 — DIN 33466, vos allures : 05 h 55"_s);
        // The decimals follow QLocale(), set here both ways whatever the session's.
        const QLocale session;
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        const QString french = keptRatesLine({{4.5, 350, 460}, 3, 43.0 / 3});
        QLocale::setDefault(QLocale::c());
        const QString c = keptRatesLine({{4.5, 350, 460}, 1, 2.0});
        QLocale::setDefault(session);
        QCOMPARE(
            french,
            u"Vos allures, d'après 3 marches, 14 h 20 de marche : 4,5 km/h, montée 350 m/h, descente 460 m/h"_s);
        QCOMPARE(
            c,
            u"Vos allures, d'après 1 marche, 2 h 00 de marche : 4.5 km/h, montée 350 m/h, descente 460 m/h"_s);
    }

    // Gavarnie on 21 December: sunset at 17 h 30 in UTC+1 (16 h 30 UTC), to two
    // minutes. The zone is the one given, whatever the machine's.
    void sunset_data()
    {
        QTest::addColumn<std::optional<route::StartPosition>>("start");
        QTest::addColumn<double>("departure");
        QTest::addColumn<int>("offsetHours");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("arrivalMinute"); // of the arrival's day, 0 for the report's day
        QTest::addColumn<bool>("late");
        // Departure at 9 h: arrival at 16 h 22 (5 h 22 of walking, 2 h of pause).
        QTest::newRow("before sunset") << std::optional(sheetreports::gavarnie) << 9.0 << 1
                                       << u"^Coucher du soleil : (17) h (\\d\\d) — arrivée prévue 16 h 22, "
                                          "(\\d+) min avant$"_s
                                       << 16 * 60 + 22 << false;
        QTest::newRow("past midnight") << std::optional(sheetreports::gavarnie) << 20.0 << 1
                                       << u"^Coucher du soleil : (17) h (\\d\\d) — arrivée prévue 03 h 22, "
                                          "(\\d+) min après le coucher du soleil$"_s
                                       << 24 * 60 + 3 * 60 + 22 << true;
        // In UTC-3 the same sunset is at 13 h 30, and the walk ends at 16 h 22 there.
        QTest::newRow("another zone") << std::optional(sheetreports::gavarnie) << 9.0 << -3
                                      << u"^Coucher du soleil : (13) h (\\d\\d) — arrivée prévue 16 h 22, "
                                         "(\\d+) min après le coucher du soleil$"_s
                                      << 16 * 60 + 22 << true;
        QTest::newRow("no position") << std::optional<route::StartPosition>() << 9.0 << 1 << QString() << 0
                                     << false;
    }
    void sunset()
    {
        QFETCH(std::optional<route::StartPosition>, start);
        QFETCH(double, departure);
        QFETCH(int, offsetHours);
        QFETCH(QString, pattern);
        QFETCH(int, arrivalMinute);
        QFETCH(bool, late);
        const WalkSheet sheet = sheetOf(sheetreports::walk(departure), start);
        const std::optional<SunsetNotice> notice = sunsetNotice(sheet, QTimeZone(offsetHours * 3600));
        if (pattern.isEmpty()) {
            QVERIFY(!notice);
            return;
        }
        QVERIFY(notice);
        const QRegularExpressionMatch m = QRegularExpression(pattern).match(notice->text);
        QVERIFY2(m.hasMatch(), qPrintable(notice->text));
        const int sunsetMinute = m.captured(1).toInt() * 60 + m.captured(2).toInt();
        QVERIFY2(qAbs(sunsetMinute - (m.captured(1).toInt() * 60 + 30)) <= 2, qPrintable(notice->text));
        QCOMPARE(m.captured(3).toInt(), qAbs(arrivalMinute - sunsetMinute));
        QCOMPARE(notice->late, late);
    }

    void roundGraduations_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("step");
        QTest::addColumn<QList<double>>("values");
        // A step of 1 gives 16 values, 2 gives 8 (0 to 14).
        QTest::newRow("15 km") << 0.0 << 15.0 << 2.0 << QList<double>{0, 2, 4, 6, 8, 10, 12, 14};
        // 1255.5 to 2344.5 m: step 100 gives 11 values, 200 gives 5.
        QTest::newRow("altitudes") << 1255.5 << 2344.5 << 200.0
                                   << QList<double>{1400, 1600, 1800, 2000, 2200};
        // 0.1 gives 16 values, 0.2 gives 8.
        QTest::newRow("1.5 km") << 0.0 << 1.5 << 0.2 << QList<double>{0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4};
        // Exactly 10 values with a step of 1.
        QTest::newRow("ten") << 1.0 << 10.0 << 1.0 << QList<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        // Steps 1, 2 and 5 give 59, 30 and 12 values, 10 gives 6.
        QTest::newRow("58.8 km") << 0.0 << 58.8 << 10.0 << QList<double>{0, 10, 20, 30, 40, 50};
        // 1 and 2 give 41 and 21 values, 5 gives 9.
        QTest::newRow("below sea level")
            << -420.0 << -380.0 << 5.0 << QList<double>{-420, -415, -410, -405, -400, -395, -390, -385, -380};
        QTest::newRow("no span") << 5.0 << 5.0 << 0.0 << QList<double>{};
        QTest::newRow("not a number") << 0.0 << qInf() << 0.0 << QList<double>{};
    }
    void roundGraduations()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, step);
        QFETCH(QList<double>, values);
        QCOMPARE(graduationStep(low, high), step);
        const QList<double> found = graduations(low, high, step);
        QCOMPARE(found.size(), values.size());
        for (qsizetype i = 0; i < values.size(); ++i)
            QVERIFY2(qAbs(found[i] - values[i]) < 1e-9, qPrintable(QString::number(found[i])));
    }
};

QTEST_GUILESS_MAIN(TestWalkSheet)
#include "tst_walksheet.moc"
