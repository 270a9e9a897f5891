#include "route/TextReport.h"

#include <QtTest>

using namespace route;
using namespace Qt::StringLiterals;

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

    void errorMessage()
    {
        QCOMPARE(reportErrorMessage(u"it305.txt"_s),
                 u"Erreur lors de l'écriture du fichier it305.txt : le rapport n'a pas été enregistré."_s);
    }
};

QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
