// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden scale sheet.
#include "gui/scalesheet/ScaleSheet.h"
#include "gui/widgets/PictureBox.h"

#include <QtTest>

class TestScaleSheet : public QObject
{
    Q_OBJECT
private slots:
    void isAHiddenWhiteMillimetreSheet();
};

void TestScaleSheet::isAHiddenWhiteMillimetreSheet()
{
    gui::ScaleSheet window;
    QCOMPARE(window.objectName(), QStringLiteral("profil3"));
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    PictureBox &sheet = window.sheet();
    QCOMPARE(sheet.objectName(), QStringLiteral("Image1"));

    // 8530 x 4275 twips with a one-pixel border: about 150 x 75 mm inside.
    QVERIFY(sheet.inMillimetres());
    QVERIFY(std::abs(sheet.scaleSize().width() - 150.0) < 0.5);
    QVERIFY(std::abs(sheet.scaleSize().height() - 74.9) < 0.5);

    // Drawing on it leaves the window hidden; the picture is white with a black pen.
    sheet.erase();
    sheet.line({5, 70}, {145, 70});
    QVERIFY(!window.isVisible());
    const QImage picture = sheet.picture();
    QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(picture.pixelColor(int(75 * 96 / 25.4), int(70 * 96 / 25.4)), QColor(Qt::black));

    // "New" gives it the profile's user scale.
    sheet.setUserScale(150, 75);
    QCOMPARE(sheet.scaleSize(), QSizeF(150, 75));
}

QTEST_MAIN(TestScaleSheet)
#include "tst_scalesheet.moc"
