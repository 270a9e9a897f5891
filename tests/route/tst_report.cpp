// SPDX-License-Identifier: GPL-3.0-or-later
#include "route/ItineraryRecords.h"
#include "route/TextReport.h"

#include "tests/support/SampleReport.h"

#include <QtTest>

#include <tuple>

using namespace route;
using namespace Qt::StringLiterals;

namespace {

QDateTime at(int hour, int minute, int second)
{
    return QDateTime(QDate(2001, 3, 5), QTime(hour, minute, second));
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void fileName_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("name");
        QTest::newRow("14:30:05") << QTime(14, 30, 5) << u"it305.txt"_s;
        QTest::newRow("14:05:07") << QTime(14, 5, 7) << u"it57.txt"_s;
        QTest::newRow("midnight") << QTime(0, 0, 0) << u"it00.txt"_s;
        QTest::newRow("23:59:59") << QTime(23, 59, 59) << u"it5959.txt"_s;
    }
    void fileName()
    {
        QFETCH(QTime, time);
        QFETCH(QString, name);
        QCOMPARE(reportFileName(QDateTime(QDate(2001, 12, 31), time)), name);
    }

    void lines_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("statistics");
        QTest::addColumn<QStringList>("lines");
        const QStringList statistics = {u"Distance totale : 20 km"_s, u"Durée de marche : 6 h 05"_s,
                                        u"Pente moyenne en montée : 12 %"_s};
        QTest::newRow("selected name and statistics")
            << QDateTime(QDate(2001, 3, 5), QTime(14, 30, 5)) << u"03 : Tour du lac"_s << statistics
            << (QStringList{u"Le : 5 / 3 / 2001 à 14 / 30 / 5"_s, u"03 : Tour du lac"_s} + statistics);
        QTest::newRow("no selection, no statistics")
            << QDateTime(QDate(2001, 10, 12), QTime(9, 5, 7)) << QString() << QStringList()
            << QStringList{u"Le : 12 / 10 / 2001 à 9 / 5 / 7"_s, QString()};
    }
    void lines()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, selected);
        QFETCH(QStringList, statistics);
        QTEST(reportLines(now, selected, statistics), "lines");
    }

    // The summary and the sheet's records after the itinerary: the lines of
    // the sample report, written out by hand once.
    void sampleReportWithSheetRecords()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        const QStringList records = fixture::sampleReportLines();
        const QStringList itinerary = records.mid(2, 9);
        const QStringList summary = records.mid(11, 8);
        QVERIFY(summary.first().startsWith(u"Distance"_s) && summary.last().startsWith(u"D+"_s));
        SheetSettings settings;
        settings.title = u"Tour du Pic"_s;
        settings.departureTime = 9.0;
        settings.speeds = {5, 4, 3};
        settings.pauseMinutes = 120;
        settings.pausePoint = 4;
        for (const QString &record : records.mid(records.size() - 6))
            settings.itinerary.points.append(parseItineraryRecord(record).value());
        const QDateTime now(QDate(2026, 12, 25), QTime(0, 43, 56));
        const QStringList lines = reportLines(now, u"03 : Tour du Pic"_s, itinerary, summary, settings);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(lines, records);
    }

    // After the sheet's settings, one record a point, then the start's position when known.
    void itineraryRecordsLast()
    {
        SheetSettings settings{u"Tour"_s, 9.0, {5, 4, 3}, 0.0, 0, {}, {}};
        settings.itinerary.points = {{1, u"A"_s, 1000, 0, 0, 0, 0, 0, 0, 0, 9, 0},
                                     {2, u"B"_s, 1100, 1, 1, 10, 100, 0, 1 / 3.0, 1 / 3.0, 9 + 1 / 3.0, 0}};
        QStringList lines = reportLines(at(9, 0, 0), QString(), {}, {}, settings);
        QCOMPARE(lines.mid(lines.size() - 2),
                 (QStringList{u"Étape : 1 ; 1000 ; 0 ; 0 ; 0 ; 0 ; 0 ; 0 ; 0 ; 9 ; 0 ; A"_s,
                              u"Étape : 2 ; 1100 ; 1 ; 1 ; 10 ; 100 ; 0 ; 0.3333333333333333 ; "
                              "0.3333333333333333 ; 9.333333333333334 ; 0 ; B"_s}));
        QCOMPARE(lines.at(lines.size() - 3), u"Pause : aucune"_s);
        settings.start = StartPosition{42.5, -0.25};
        lines = reportLines(at(9, 0, 0), QString(), {}, {}, settings);
        QCOMPARE(lines.last(), u"Position : 42.5 ; -0.25"_s);
        // Kept rates come with the settings, after the pause, in C form whatever the locale.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        settings.keptRates = KeptRates{{4.5, 350, 612.5}, 2, 7.25};
        lines = reportLines(at(9, 0, 0), QString(), {}, {}, settings);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(lines.mid(lines.size() - 5, 2),
                 (QStringList{u"Pause : aucune"_s, u"Allures : 4.5 ; 350 ; 612.5 ; 2 ; 7.25"_s}));
    }

    void sheetRecords_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("departure");
        QTest::addColumn<QList<double>>("speeds");
        QTest::addColumn<double>("pauseMinutes");
        QTest::addColumn<int>("pausePoint");
        QTest::addColumn<QStringList>("records");
        const QLocale french(QLocale::French, QLocale::France);
        QTest::newRow("decimal speeds, French")
            << french << u"Lac d'Ayous"_s << 8.75 << QList<double>{4.8, 3.6, 2.4} << 90.5 << 3
            << QStringList{u"Titre : Lac d'Ayous"_s, u"Départ : 08 h 45"_s,
                           u"Vitesses : V1 4,8 km/h, V2 3,6 km/h, V3 2,4 km/h"_s,
                           u"Pause : 90,5 mn au point 3"_s};
        QTest::newRow("decimal speeds, full stop")
            << QLocale::c() << u"Lac d'Ayous"_s << 8.75 << QList<double>{4.8, 3.6, 2.4} << 90.5 << 3
            << QStringList{u"Titre : Lac d'Ayous"_s, u"Départ : 08 h 45"_s,
                           u"Vitesses : V1 4.8 km/h, V2 3.6 km/h, V3 2.4 km/h"_s,
                           u"Pause : 90.5 mn au point 3"_s};
        // Minutes are cut, as in the itinerary; no name gives the sheet's own title.
        QTest::newRow("no name, minutes cut")
            << french << u"  "_s << 9.999 << QList<double>{5, 4, 3} << 30.0 << 3
            << QStringList{u"Titre : Itinéraire"_s, u"Départ : 09 h 59"_s,
                           u"Vitesses : V1 5 km/h, V2 4 km/h, V3 3 km/h"_s, u"Pause : 30 mn au point 3"_s};
        // Times whose hours and minutes are not exact in binary are not cut a minute short.
        for (const auto &[hours, minutes, shown] : {std::tuple{9, 20, u"09 h 20"_s},
                                                    {7, 50, u"07 h 50"_s},
                                                    {6, 5, u"06 h 05"_s},
                                                    {23, 59, u"23 h 59"_s}}) {
            QTest::addRow("departure %s", qPrintable(shown))
                << french << u"Tour"_s << hours + minutes / 60.0 << QList<double>{5, 4, 3} << 30.0 << 3
                << QStringList{u"Titre : Tour"_s, u"Départ : "_s + shown,
                               u"Vitesses : V1 5 km/h, V2 4 km/h, V3 3 km/h"_s,
                               u"Pause : 30 mn au point 3"_s};
        }
        // The itinerary below pauses at point 3 only.
        QTest::newRow("pause point without a pause line")
            << french << u"Tour"_s << 14.5 << QList<double>{5, 4, 3} << 120.0 << 2
            << QStringList{u"Titre : Tour"_s, u"Départ : 14 h 30"_s,
                           u"Vitesses : V1 5 km/h, V2 4 km/h, V3 3 km/h"_s, u"Pause : aucune"_s};
    }
    void sheetRecords()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, title);
        QFETCH(double, departure);
        QFETCH(QList<double>, speeds);
        QFETCH(double, pauseMinutes);
        QFETCH(int, pausePoint);
        QFETCH(QStringList, records);
        QLocale::setDefault(locale);
        SheetSettings settings{title, departure, {speeds[0], speeds[1], speeds[2]}, pauseMinutes, pausePoint,
                               {},    {}};
        const QStringList itinerary = {u"02 : 1600 m 01,5 Kms 01,5 Kms  08,7 %  022,5 mn   09 h 22 mn "_s,
                                       u"03 *: 2295 m 06,5 Kms 08,0 Kms  10,7 %  152,5 mn   11 h 32 mn "_s,
                                       u"03 : 2295 m 06,5 Kms 08,0 Kms  10,7 %  152,5 mn   11 h 32 mn "_s};
        const QStringList lines =
            reportLines(at(9, 0, 0), u"01 : Tour"_s, itinerary, {u"D+ 695 m  D- 0 m"_s}, settings);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(lines.mid(0, 6), (QStringList{u"Le : 5 / 3 / 2001 à 9 / 0 / 0"_s, u"01 : Tour"_s} +
                                   itinerary + QStringList{u"D+ 695 m  D- 0 m"_s}));
        QCOMPARE(lines.mid(6), records);
    }

    void errorMessage()
    {
        QCOMPARE(reportErrorMessage(u"it305.txt"_s),
                 u"Erreur lors de l'écriture du fichier it305.txt : le rapport n'a pas été enregistré."_s);
    }
};

QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
