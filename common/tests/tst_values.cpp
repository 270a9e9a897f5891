/*
 * Runs one check without a GUI: numericValue() reads "12" as 12.0.
 */
#include "NumberFormat.h"
#include "TextValues.h"

#include <QtTest>

class TestValues : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() { QCOMPARE(common::numericValue(u"12"), 12.0); }
};

QTEST_GUILESS_MAIN(TestValues)
#include "tst_values.moc"
