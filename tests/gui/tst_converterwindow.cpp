// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/Conversions.h"
#include "gui/converter/ConverterWindow.h"
#include "tests/support/RecordingProgramControl.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using gui::ConverterWindow;

// Drives a real euro/franc converter window with simulated keys, mouse moves and clicks, and
// compares its labels, geometry, focus and recorded end request with fixed expectations. Qt Test
// runs init() before and cleanup() after each test function and each data row, so a test starts
// with a newly loaded window and a reset program control. A slot ending in _data fills the table
// that its namesake reads through QFETCH. Widgets are found by object name through control(), so
// renaming one in the window breaks the tests here.
class TestConverterWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState();
    void typingUpdatesOnlyItsOwnResult_data();
    void typingUpdatesOnlyItsOwnResult();
    void deletingAndPasting();
    void resultLabelGrowsToTheRight();
    void emblemNameShowsAndHides();
    void layout_data();
    void layout();
    void emblemPicture();
    void tabOrder();
    void finEndsTheProgram();

private:
    template <typename T> T *control(const char *name) const
    {
        // The lookup matches the object name and the type T, and also searches children of
        // children, which is how Etiquette7 inside Image1 is found. A miss ends the whole run
        // through qFatal, so callers need no null check.
        T *widget = m_window->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    // Where the pointer touches nothing but the window itself.
    static QPoint bareBackground() { return {100, 113}; }

    // The window is built on this object, so it is declared first: members are destroyed in
    // reverse order and the window goes before it.
    core::RecordingProgramControl m_program;
    std::unique_ptr<ConverterWindow> m_window;
};

void TestConverterWindow::init()
{
    // The typing test replaces the default locale in each row and the results depend on it.
    // Without this reset a French row would leave the later tests with a decimal comma.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_program = {};
    m_window = std::make_unique<ConverterWindow>(m_program);
    m_window->load();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestConverterWindow::cleanup()
{
    m_window.reset();
}

void TestConverterWindow::startState()
{
    QVERIFY(control<QLineEdit>("Texte1")->text().isEmpty());
    QVERIFY(control<QLineEdit>("Texte2")->text().isEmpty());
    QVERIFY(control<QLabel>("Etiquette1")->text().isEmpty());
    QVERIFY(control<QLabel>("Etiquette6")->text().isEmpty());
    QVERIFY(!control<QLabel>("Etiquette7")->isVisible());
    // QWidget::focusWidget() gives the window's own focus child, active or not. tabOrder() asks
    // QApplication instead and therefore has to activate the window first.
    QCOMPARE(m_window->focusWidget(), control<QLineEdit>("Texte2"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Convertisseur Euros/Francs"));
}

void TestConverterWindow::typingUpdatesOnlyItsOwnResult_data()
{
    // clang-format off
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("other");

    // One euro is 6.55957 francs: 1000 * 6.55957 = 6559.57, and in the next row 100 / 6.55957 =
    // 15.2449, shown as 15.24.
    QTest::newRow("euros") << "en_US" << "Texte1" << "1000" << "Etiquette1" << "6559.57" << "Etiquette6";
    QTest::newRow("francs") << "en_US" << "Texte2" << "100" << "Etiquette6" << "15.24" << "Etiquette1";
    // A typed point counts as the decimal sign in French too. 0.15 * 6.55957 = 0.9839, which the
    // francs label shows without a leading zero.
    QTest::newRow("euros, French") << "fr_FR" << "Texte1" << "0.15" << "Etiquette1" << ",98" << "Etiquette6";
    QTest::newRow("francs, French") << "fr_FR" << "Texte2" << "100" << "Etiquette6" << "15,24" << "Etiquette1";
    QTest::newRow("euros, French comma") << "fr_FR" << "Texte1" << "12,5" << "Etiquette1" << "81,99" << "Etiquette6";
    QTest::newRow("euros, French groups") << "fr_FR" << "Texte1" << "1 234,56" << "Etiquette1" << "8098,18" << "Etiquette6";
    QTest::newRow("francs, French comma") << "fr_FR" << "Texte2" << "100,5" << "Etiquette6" << "15,32" << "Etiquette1";
    // In the C locale the comma ends the number, so only 12 is converted: 12 * 6.55957 = 78.71,
    // against 81.99 for the same keys in French.
    QTest::newRow("euros, C comma ends") << "C" << "Texte1" << "12,5" << "Etiquette1" << "78.71" << "Etiquette6";
    // clang-format on
}

void TestConverterWindow::typingUpdatesOnlyItsOwnResult()
{
    QFETCH(QString, locale);
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, result);
    QFETCH(QString, expected);
    QFETCH(QString, other);

    QLocale::setDefault(QLocale(locale));
    auto *input = control<QLineEdit>(box.toLatin1());
    auto *shown = control<QLabel>(result.toLatin1());
    QStringList seen;
    // Qt calls slots in the order they were connected, so this one runs after the window's own
    // handler and records the label already updated for that key.
    connect(input, &QLineEdit::textChanged, shown, [&] { seen << shown->text(); });

    QTest::keyClicks(input, keys);

    QCOMPARE(shown->text(), expected);
    // A conversion at every key, of the text typed so far.
    QCOMPARE(seen.size(), keys.size());
    // After step i the box holds i + 1 characters. For "12,5" the third text is "12,", so an
    // unfinished number must convert as well.
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString typed = keys.first(i + 1);
        QCOMPARE(seen[i], box == QLatin1String("Texte1") ? converter::francsTextFromEuros(typed)
                                                         : converter::eurosTextFromFrancs(typed));
    }
    QVERIFY(control<QLabel>(other.toLatin1())->text().isEmpty());
    const QString otherBox =
        box == QLatin1String("Texte1") ? QStringLiteral("Texte2") : QStringLiteral("Texte1");
    QVERIFY(control<QLineEdit>(otherBox.toLatin1())->text().isEmpty());
}

void TestConverterWindow::deletingAndPasting()
{
    auto *euros = control<QLineEdit>("Texte1");
    auto *francs = control<QLineEdit>("Texte2");
    QTest::keyClicks(euros, "1");
    QTest::keyClicks(francs, "100");

    euros->selectAll();
    QTest::keyClick(euros, Qt::Key_Backspace);
    // An emptied box converts as zero instead of clearing its label, and the two directions write
    // zero differently: .00 for francs, 0.00 for euros.
    QCOMPARE(control<QLabel>("Etiquette1")->text(), QStringLiteral(".00"));
    francs->selectAll();
    QTest::keyClick(francs, Qt::Key_Delete);
    QCOMPARE(control<QLabel>("Etiquette6")->text(), QStringLiteral("0.00"));

    QGuiApplication::clipboard()->setText(QStringLiteral("1 000"));
    francs->paste();
    QCOMPARE(control<QLabel>("Etiquette6")->text(), QStringLiteral("152.45"));
    QCOMPARE(control<QLabel>("Etiquette1")->text(), QStringLiteral(".00"));
}

void TestConverterWindow::resultLabelGrowsToTheRight()
{
    auto *label = control<QLabel>("Etiquette1");
    const QPoint place = label->pos();
    QTest::keyClicks(control<QLineEdit>("Texte1"), "1000");
    QCOMPARE(label->pos(), place);
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));

    // These ten zeros are added to the 1000 still in the box. The result is replaced by a message,
    // and the label must fit that text without moving.
    QTest::keyClicks(control<QLineEdit>("Texte1"), "0000000000"); // 1e13 euros
    QCOMPARE(label->text(), QStringLiteral("hors limites"));
    QCOMPARE(label->pos(), place);
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
}

void TestConverterWindow::emblemNameShowsAndHides()
{
    auto *image = control<QLabel>("Image1");
    auto *name = control<QLabel>("Etiquette7");

    // The point (100, 113) lies below the controls of the layout table: Image1 ends at 32 + 77 =
    // 109 and Texte2 at 80 + 28 = 108. Moving a control down there would break this test.
    QTest::mouseMove(m_window.get(), bareBackground());
    QVERIFY(!name->isVisible());

    QTest::mouseMove(image, QPoint(30, 40));
    QVERIFY(name->isVisible());
    QCOMPARE(name->text(), QStringLiteral(" \n Les\n Valmorées\n Sans\n Bornelles\n"));

    // Over the name label itself, and over another control, it stays up.
    QTest::mouseMove(image, QPoint(50, 60));
    QVERIFY(name->isVisible());
    QTest::mouseMove(control<QLineEdit>("Texte2"), QPoint(10, 10));
    QVERIFY(name->isVisible());
    // A drag over a heading stays the heading's.
    auto *heading = control<QLabel>("Etiquette5");
    QTest::mousePress(heading, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(heading, QPoint(20, 8));
    QTest::mouseRelease(heading, Qt::LeftButton, {}, QPoint(20, 8));
    QVERIFY(name->isVisible());

    QTest::mouseMove(m_window.get(), bareBackground());
    QVERIFY(!name->isVisible());
}

void TestConverterWindow::layout_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("sizesToText");

    // Twips / 15. Labels that size to their text keep only their top-left corner.
    QTest::newRow("Etiquette2") << "Etiquette2" << QRect(16, 0, 46, 19) << true;
    QTest::newRow("Etiquette3") << "Etiquette3" << QRect(104, 0, 53, 19) << true;
    QTest::newRow("Commande1") << "Commande1" << QRect(200, 0, 41, 25) << false;
    QTest::newRow("Texte1") << "Texte1" << QRect(8, 24, 81, 28) << false;
    QTest::newRow("Etiquette1") << "Etiquette1" << QRect(96, 24, 4, 19) << true;
    QTest::newRow("Image1") << "Image1" << QRect(184, 32, 73, 77) << false;
    QTest::newRow("Etiquette7") << "Etiquette7" << QRect(0, 0, 73, 81) << false;
    QTest::newRow("Etiquette4") << "Etiquette4" << QRect(16, 56, 53, 19) << true;
    QTest::newRow("Etiquette5") << "Etiquette5" << QRect(104, 56, 46, 19) << true;
    QTest::newRow("Texte2") << "Texte2" << QRect(8, 80, 81, 28) << false;
    QTest::newRow("Etiquette6") << "Etiquette6" << QRect(96, 80, 4, 19) << true;
    // clang-format on
}

void TestConverterWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, sizesToText);

    const QWidget *widget = control<QWidget>(name.toLatin1());
    if (sizesToText)
        QCOMPARE(widget->pos(), geometry.topLeft());
    else
        QCOMPARE(widget->geometry(), geometry);
    // Every control inside the window, the emblem's label inside the emblem.
    QVERIFY(widget->parentWidget()->rect().contains(widget->geometry().topLeft()));
    QVERIFY(m_window->rect().contains(widget->mapTo(m_window.get(), QPoint(0, 0))));
    // Full containment is asked only of fixed-size children of the window. Text-sized labels vary
    // with the font, and Etiquette7, in Image1's coordinates, is 81 high against its parent's 77.
    if (!sizesToText && widget->parentWidget() == m_window.get())
        QVERIFY(m_window->rect().contains(widget->geometry()));
}

void TestConverterWindow::emblemPicture()
{
    auto *image = control<QLabel>("Image1");
    // The frame takes one pixel on each side of the 73 x 77 label, which leaves 71 x 75, so the
    // picture fits unscaled.
    QCOMPARE(image->pixmap().size(), QSize(71, 75));
    QCOMPARE(image->frameWidth(), 1);
    QCOMPARE(image->contentsRect().size(), QSize(71, 75));
    auto *name = control<QLabel>("Etiquette7");
    QCOMPARE(name->parentWidget(), image);
    QVERIFY(name->geometry().contains(image->rect()));
    QCOMPARE(m_window->pos(), QPoint(10, 99));
}

void TestConverterWindow::tabOrder()
{
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Four Tabs from here must lead back to Commande1, which shows that the order is a closed
    // ring.
    control<QPushButton>("Commande1")->setFocus();
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("Commande1"));
    for (const char *next : {"Texte2", "Texte1", "Image1", "Commande1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(next));
    }
}

void TestConverterWindow::finEndsTheProgram()
{
    QCOMPARE(control<QPushButton>("Commande1")->text(), QStringLiteral("Fin"));
    QTest::mouseClick(control<QPushButton>("Commande1"), Qt::LeftButton);
    // The recorder counts the request instead of ending the process, so the test can go on to
    // check it.
    QCOMPARE(m_program.endCount, 1);
}

QTEST_MAIN(TestConverterWindow)
#include "tst_converterwindow.moc"
