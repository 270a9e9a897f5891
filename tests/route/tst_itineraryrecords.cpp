// SPDX-License-Identifier: GPL-3.0-or-later
// The report's records of the itinerary: written as the report holds them,
// read back to the same values, and anything edited out of form refused.
#include "route/ItineraryRecords.h"

#include <QtTest>

using namespace route;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(route::ItineraryPoint)

class TestItineraryRecords : public QObject
{
    Q_OBJECT

private slots:
    void written_data()
    {
        QTest::addColumn<ItineraryPoint>("point");
        QTest::addColumn<QString>("record");
        QTest::newRow("start") << ItineraryPoint{1, u"M Parc "_s, 1470, 0, 0, 0, 0, 0, 0, 0, 9, 0}
                               << u"Étape : 1 ; 1470 ; 0 ; 0 ; 0 ; 0 ; 0 ; 0 ; 0 ; 9 ; 0 ; M Parc "_s;
        // 6.5 km at 3 km/h: 2.1666... h, written to the last digit that tells the double apart.
        QTest::newRow("pause, thirds")
            << ItineraryPoint{3,
                              u"Peyre"_s,
                              2295,
                              6.5,
                              8,
                              695 / 65.0,
                              695,
                              0,
                              6.5 / 3,
                              0.375 + 6.5 / 3,
                              9.375 + 6.5 / 3,
                              120}
            << u"Étape : 3 ; 2295 ; 6.5 ; 8 ; 10.692307692307692 ; 695 ; 0 ; 2.1666666666666665 ; "
               "2.5416666666666665 ; 11.541666666666666 ; 120 ; Peyre"_s;
        // The separator and accents in a name stay; a double quote cannot be in a record.
        QTest::newRow("name with the separator")
            << ItineraryPoint{12,    u"Col ; « Croix » \"haut\""_s,
                              -3.5,  0.149,
                              25.75, -1e-3,
                              0,     12,
                              0.05,  30.25,
                              39.25, 7.5}
            << u"Étape : 12 ; -3.5 ; 0.149 ; 25.75 ; -0.001 ; 0 ; 12 ; 0.05 ; 30.25 ; 39.25 ; 7.5 ; "
               "Col ; « Croix » \u201Dhaut\u201D"_s;
    }
    void written()
    {
        QFETCH(ItineraryPoint, point);
        QFETCH(QString, record);
        QCOMPARE(itineraryRecord(point), record);
        ItineraryPoint back = point;
        back.name.replace(u'"', QChar(0x201D));
        QCOMPARE(parseItineraryRecord(record), std::optional<ItineraryPoint>(back));
    }

    void refused_data()
    {
        QTest::addColumn<QString>("record");
        const QString good = u"Étape : 3 ; 2295 ; 6.5 ; 8 ; 10.5 ; 695 ; 0 ; 2 ; 2.5 ; 11.5 ; 120 ; Peyre"_s;
        QVERIFY(parseItineraryRecord(good));
        QTest::newRow("a field missing") << u"Étape : 3 ; 2295 ; 6.5 ; 8 ; 10.5 ; 695 ; 0 ; 2 ; 2.5 ; 11.5"_s;
        QTest::newRow("a comma for the full stop") << QString(good).replace(u"6.5"_s, u"6,5"_s);
        QTest::newRow("a unit after a figure") << QString(good).replace(u"2295"_s, u"2295 m"_s);
        QTest::newRow("no number") << QString(good).replace(u"2295"_s, u""_s);
        QTest::newRow("not finite") << QString(good).replace(u"2295"_s, u"inf"_s);
        QTest::newRow("a point 0") << QString(good).replace(u": 3 ;"_s, u": 0 ;"_s);
        QTest::newRow("a point 2.5") << QString(good).replace(u": 3 ;"_s, u": 2.5 ;"_s);
        QTest::newRow("a huge figure") << QString(good).replace(u"2295"_s, QString(400, u'9'));
        QTest::newRow("another record") << u"Départ : 09 h 00"_s;
        QTest::newRow("a display line") << u"03 : 2295 m 06,5 Kms 08,0 Kms  10,7 %  152,5 mn   11 h 32 mn "_s;
    }
    void refused()
    {
        QFETCH(QString, record);
        QVERIFY(!parseItineraryRecord(record));
    }

    void startPosition()
    {
        QCOMPARE(startPositionRecord({42.7331, -0.0125}), u"Position : 42.7331 ; -0.0125"_s);
        QCOMPARE(parseStartPositionRecord(u"Position : 42.7331 ; -0.0125"),
                 std::optional<StartPosition>({42.7331, -0.0125}));
        for (const QString &bad : {u"Position : 91 ; 0"_s, u"Position : 0 ; 181"_s, u"Position : 42,7 ; 0"_s,
                                   u"Position : 42.7"_s, u"Position : 42.7 ; 0 ; 3"_s})
            QVERIFY2(!parseStartPositionRecord(bad), qPrintable(bad));
    }
    void keptRates()
    {
        // 14 h 20 is 43 / 3 h: its shortest exact digits.
        const KeptRates kept{{4.2, 350, 480}, 3, 43.0 / 3};
        const QString record = u"Allures : 4.2 ; 350 ; 480 ; 3 ; 14.333333333333334"_s;
        QCOMPARE(keptRatesRecord(kept), record);
        QCOMPARE(parseKeptRatesRecord(record), std::optional<KeptRates>(kept));
        for (const QString &bad :
             {u"Allures : 4,2 ; 350 ; 480 ; 3 ; 14.5"_s, u"Allures : 4.2 ; 0 ; 480 ; 3 ; 14.5"_s,
              u"Allures : 4.2 ; 350 ; -480 ; 3 ; 14.5"_s, u"Allures : 4.2 ; 350 ; 480 ; 0 ; 14.5"_s,
              u"Allures : 4.2 ; 350 ; 480 ; 2.5 ; 14.5"_s, u"Allures : 4.2 ; 350 ; 480 ; 3 ; -1"_s,
              u"Allures : 4.2 ; 350 ; 480 ; 3"_s, u"Allures : 4.2 ; 350 ; 480 ; 3 ; 14.5 ; 2"_s,
              u"Allures : 4.2 ; 350 m/h ; 480 ; 3 ; 14.5"_s, u"Vitesses : V1 5 km/h, V2 4 km/h, V3 3 km/h"_s})
            QVERIFY2(!parseKeptRatesRecord(bad), qPrintable(bad));
    }
};

QTEST_GUILESS_MAIN(TestItineraryRecords)
#include "tst_itineraryrecords.moc"
