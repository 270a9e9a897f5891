#include "route/TextReport.h"

#include <QtTest>

using namespace route;
using namespace Qt::StringLiterals;

namespace {

QByteArray contents(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QDateTime at(int hour, int minute, int second)
{
    return QDateTime(QDate(2001, 3, 5), QTime(hour, minute, second));
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir::setCurrent(m_dir->path()));
    }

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

    void exactBytes()
    {
        const QDateTime now = at(14, 30, 5);
        const QStringList statistics = {u"Distance totale : 20 km"_s, u"Durée de marche : 6 h 05"_s,
                                        u"Pente moyenne en montée : 12 %"_s};
        QVERIFY(appendReport(reportFileName(now), reportLines(now, u"03 : Tour du lac"_s, statistics)));
        QCOMPARE(contents(u"it305.txt"_s), QByteArray("\"Le : 5 / 3 / 2001 \xE0 14 / 30 / 5\"\r\n"
                                                      "\"03 : Tour du lac\"\r\n"
                                                      "\"Distance totale : 20 km\"\r\n"
                                                      "\"Dur\xE9"
                                                      "e de marche : 6 h 05\"\r\n"
                                                      "\"Pente moyenne en mont\xE9"
                                                      "e : 12 %\"\r\n"));
    }

    void noSelectionAndNoStatistics()
    {
        const QDateTime now = QDateTime(QDate(2001, 10, 12), QTime(9, 5, 7));
        QVERIFY(appendReport(reportFileName(now), reportLines(now, QString(), {})));
        QCOMPARE(contents(u"it57.txt"_s), QByteArray("\"Le : 12 / 10 / 2001 \xE0 9 / 5 / 7\"\r\n\"\"\r\n"));
    }

    // Reports of the same minute and second, whatever the hour, share a file.
    void sameSecondAppends()
    {
        const QDateTime first = at(14, 30, 5);
        const QDateTime second = at(15, 30, 5);
        QVERIFY(appendReport(reportFileName(first), reportLines(first, u"a"_s, {u"un"_s})));
        QVERIFY(appendReport(reportFileName(second), reportLines(second, u"b"_s, {})));
        QCOMPARE(contents(u"it305.txt"_s),
                 QByteArray("\"Le : 5 / 3 / 2001 \xE0 14 / 30 / 5\"\r\n\"a\"\r\n\"un\"\r\n"
                            "\"Le : 5 / 3 / 2001 \xE0 15 / 30 / 5\"\r\n\"b\"\r\n"));
    }

    void unwritableFile()
    {
        QVERIFY(!appendReport(u"missing-folder/it305.txt"_s, {u"x"_s}));
        QVERIFY(QDir().mkdir(u"it305.txt"_s));
        QVERIFY(!appendReport(u"it305.txt"_s, {u"x"_s}));
        QCOMPARE(reportErrorMessage(u"it305.txt"_s),
                 u"Erreur lors de l'écriture du fichier it305.txt : le rapport n'a pas été enregistré."_s);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
