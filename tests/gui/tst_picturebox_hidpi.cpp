// On a screen of two device pixels per pixel the backing image has the
// screen's resolution: a one-pixel line is two device pixels, crisp.
#include "gui/widgets/PictureBox.h"

#include <QtTest>

class TestPictureBoxHighDpi : public QObject
{
    Q_OBJECT
private slots:
    void drawsAtDevicePixels();
};

void TestPictureBoxHighDpi::drawsAtDevicePixels()
{
    PictureBox box;
    QPalette palette = box.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Window, Qt::white);
    box.setPalette(palette);
    box.resize(622, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.devicePixelRatioF(), 2.0);

    box.line({0, 37.5}, {150, 37.5}); // logical row 99
    const QImage shown = box.grab(box.contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(1240, 396));
    int dark = 0;
    for (int y = 190; y < 210; ++y) {
        const QColor c = shown.pixelColor(600, y);
        QVERIFY2(c == Qt::black || c == Qt::white, qPrintable(c.name())); // no blur
        dark += c == Qt::black;
    }
    QCOMPARE(dark, 2);

    // The clipboard copy has the picture's logical size.
    QCOMPARE(box.picture().size(), QSize(620, 198));
    QCOMPARE(box.picture().devicePixelRatio(), 1.0);
}

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestPictureBoxHighDpi test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_picturebox_hidpi.moc"
