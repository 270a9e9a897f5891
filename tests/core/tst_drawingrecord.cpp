// SPDX-License-Identifier: GPL-3.0-or-later
// A recorded drawing played again onto a page: what is painted over what, and
// each label in its own size.
#include "core/DrawingRecord.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

using core::DrawingRecord;
using Op = DrawingRecord::Operation;

namespace {

Op line(QPointF a, QPointF b, QColor colour)
{
    Op op;
    op.colour = colour;
    op.width = 3;
    op.a = a;
    op.b = b;
    return op;
}

Op label(QPointF at, double points)
{
    Op op;
    op.kind = Op::Kind::Text;
    op.colour = Qt::black;
    op.a = at;
    op.text = QStringLiteral("H");
    op.font = QFont(QStringLiteral("DejaVu Sans"), 8);
    op.font.setPointSizeF(points);
    return op;
}

// 200 x 100 at 96 pixels per inch, the drawing's own resolution.
QImage played(const DrawingRecord &record)
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::gray);
    QPainter painter(&image);
    record.replay(painter, QRectF(0, 0, 200, 100));
    return image;
}

// Rows holding ink in the columns [from, to).
int inkRows(const QImage &image, int from, int to)
{
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = from; x < to; ++x) {
            if (qGray(image.pixel(x, y)) < 100) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

} // namespace

class TestDrawingRecord : public QObject
{
    Q_OBJECT
private slots:
    void laterCallsPaintOver_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("background") << QPoint(50, 50) << QColor(Qt::white);
        QTest::newRow("first red line") << QPoint(50, 20) << QColor(Qt::red);
        QTest::newRow("blue over the first red") << QPoint(100, 20) << QColor(Qt::blue);
        QTest::newRow("blue alone") << QPoint(100, 50) << QColor(Qt::blue);
        QTest::newRow("second red over blue") << QPoint(100, 80) << QColor(Qt::red);
    }
    void laterCallsPaintOver()
    {
        QFETCH(QPoint, pixel);
        QFETCH(QColor, colour);
        DrawingRecord record;
        record.size = QSizeF(200, 100);
        record.append(line({10, 20}, {190, 20}, Qt::red));
        record.append(line({100, 5}, {100, 95}, Qt::blue));
        record.append(line({10, 80}, {190, 80}, Qt::red));
        QCOMPARE(played(record).pixelColor(pixel), colour);
    }

    void eachLabelInItsSize()
    {
        DrawingRecord record;
        record.size = QSizeF(200, 100);
        record.append(label({10, 10}, 20));
        record.append(label({80, 10}, 8));
        record.append(label({140, 10}, 20));
        const QImage image = played(record);
        // A capital H of 20 pt at 96 pixels per inch stands about 19 pixels
        // high (0.73 of 26.7), one of 8 pt about 8.
        const int big = inkRows(image, 0, 70);
        const int small = inkRows(image, 70, 130);
        QVERIFY2(big >= 17 && big <= 22, qPrintable(QString::number(big)));
        QVERIFY2(small >= 6 && small <= 10, qPrintable(QString::number(small)));
        QCOMPARE(inkRows(image, 130, 200), big);
    }
};

QTEST_MAIN(TestDrawingRecord)
#include "tst_drawingrecord.moc"
