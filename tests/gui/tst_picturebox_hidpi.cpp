// SPDX-License-Identifier: GPL-3.0-or-later
// On a screen of two device pixels per pixel the pictures have the screen's
// resolution: a one-pixel line is two device pixels, crisp, on screen, on the
// clipboard and in the editor.
#include "gui/editor/EditorWindow.h"
#include "gui/widgets/PictureBox.h"
#include "tests/support/FixedClock.h"
#include "tests/support/MemoryClipboard.h"
#include "tests/support/RecordingProgramControl.h"
#include "tests/support/ScriptedFileDialogs.h"
#include "tests/support/ScriptedMessageService.h"

#include <QLabel>
#include <QtTest>

namespace {

// Rows 190 to 209 of column 600, in device pixels: the count of black ones, or -1
// when one is neither black nor white (a blurred line).
int darkRowsAt600(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int dark = 0;
    for (int y = 190; y < 210; ++y) {
        const QColor c = rgb.pixelColor(600, y);
        if (c != Qt::black && c != Qt::white)
            return -1;
        dark += c == Qt::black;
    }
    return dark;
}

} // namespace

class TestPictureBoxHighDpi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void drawsAtDevicePixels();
    void editorShowsThePictureSharp_data();
    void editorShowsThePictureSharp();

private:
    std::unique_ptr<PictureBox> m_box;
};

void TestPictureBoxHighDpi::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_box = std::make_unique<PictureBox>();
    QPalette palette = m_box->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Window, Qt::white);
    m_box->setPalette(palette);
    m_box->resize(622, 200);
    m_box->setRecording(true);
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
    QCOMPARE(m_box->devicePixelRatioF(), 2.0);
    m_box->line({0, 37.5}, {150, 37.5}); // logical row 99
}

void TestPictureBoxHighDpi::drawsAtDevicePixels()
{
    const QImage shown = m_box->grab(m_box->contentsRect()).toImage();
    QCOMPARE(shown.size(), QSize(1240, 396));
    QCOMPARE(darkRowsAt600(shown), 2);

    // The clipboard copy is as sharp, and knows the picture's logical size.
    const QImage picture = m_box->picture();
    QCOMPARE(picture.size(), QSize(1240, 396));
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(620, 198));
    QCOMPARE(darkRowsAt600(picture), 2);
}

// The editor shows the copied picture at its logical size and the screen's
// resolution; one copied at a lower resolution is drawn again from its drawing.
void TestPictureBoxHighDpi::editorShowsThePictureSharp_data()
{
    QTest::addColumn<bool>("copiedAtOne");
    QTest::newRow("copied at the screen's resolution") << false;
    QTest::newRow("copied at one pixel per pixel") << true;
}

void TestPictureBoxHighDpi::editorShowsThePictureSharp()
{
    QFETCH(bool, copiedAtOne);
    core::ScriptedMessageService messages;
    core::MemoryClipboard clipboard;
    core::RecordingProgramControl program;
    core::FixedClock clock{QDateTime(QDate(2001, 5, 5), QTime(14, 30))};
    editor::ScriptedFileDialogs dialogs;
    const core::Services services{&messages, &clock, &clipboard, nullptr, &program};

    QImage picture = m_box->picture();
    if (copiedAtOne) {
        picture = picture.scaled(620, 198, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        picture.setDevicePixelRatio(1.0);
    }
    gui::EditorWindow editor(services, &dialogs);
    editor.startUp({QString(), picture, m_box->recording()});
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));

    auto *label = editor.findChild<QLabel *>(QStringLiteral("Image1"));
    QCOMPARE(label->size(), QSize(620, 198));
    QCOMPARE(label->pixmap().devicePixelRatio(), 2.0);
    const QImage shown = label->grab().toImage();
    QCOMPARE(shown.size(), QSize(1240, 396));
    QCOMPARE(darkRowsAt600(shown), 2);
}

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestPictureBoxHighDpi test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_picturebox_hidpi.moc"
