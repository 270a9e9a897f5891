// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/MainWindowFixture.h"
#include "tests/support/SampleRoute.h"

#include "gui/services/FrenchUi.h"
#include "gui/widgets/GridControl.h"

#include <QCheckBox>
#include <QColorSpace>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace route;
using namespace gui;

// The real main window, offscreen, with scripted services.
class TestMainWindow : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { gui::installFontSubstitutions(); }
    void init() { openWindowInLocale(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { closeWindowAndLocale(); }

    void layout_data()
    {
        QTest::addColumn<QString>("name");
        // In pixels, relative to the control's parent. Image1 and Image2 share one rectangle;
        // initialState() checks that Image2 starts hidden.
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Liste1") << "Liste1" << QRect(0, 8, 513, 257);
        QTest::newRow("Grille1") << "Grille1" << QRect(552, 0, 242, 161);
        QTest::newRow("Image1") << "Image1" << QRect(0, 272, 622, 200);
        QTest::newRow("Image2") << "Image2" << QRect(0, 272, 622, 200);
        QTest::newRow("Commande2") << "Commande2" << QRect(472, 480, 49, 17);
        QTest::newRow("Texte2") << "Texte2" << QRect(696, 455, 81, 19);
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        auto *widget = m_window->findChild<QWidget *>(name);
        // A control that was renamed or removed ends the row here, before the null pointer is
        // used.
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), geometry);
    }

    // The icon compiled into the program is the picture installed beside it.
    void windowIconIsTheProgramsPicture()
    {
        // The path is looked up relative to this source file. Both pictures are brought to ARGB32,
        // so that the comparison is about pixels and not about how they are stored.
        QImage installed = QImage(QFINDTESTDATA("../../gui/ui/resources/tracelia.png"))
                               .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(installed.size(), QSize(32, 32));
        installed.setColorSpace(QColorSpace()); // the file's colour space is not part of the picture
        // The explicit ratio of 1.0 asks for 32 real pixels; with the screen's own ratio a scaled
        // display could return a larger picture.
        const QImage shown = m_window->windowIcon().pixmap(QSize(32, 32), 1.0).toImage();
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), installed);
    }

    // The start-up caption keeps its place and is as wide as its words: its
    // background, darker than the window's, does not reach past them.
    void startCaptionFitsItsText()
    {
        auto *caption = control<QLabel>("Etiquette20");
        QCOMPARE(caption->text(), QString("Cliquez sur un itinéraire ci-dessus pour commencer"));
        QCOMPARE(caption->pos(), QPoint(160, 560));
        // Measured with the caption's own font, so the check holds whatever font the machine
        // supplies. If the words take 300 pixels, widths from 300 to 304 pass and 305 fails.
        const int words = caption->fontMetrics().horizontalAdvance(caption->text());
        QVERIFY2(caption->width() >= words && caption->width() <= words + 4,
                 qPrintable(QString("%1 px for %2 px of text").arg(caption->width()).arg(words)));
    }

    void initialState()
    {
        QCOMPARE(m_window->windowTitle(), QString("Profil : Vestor 02/96-00 Viv300"));
        QCOMPARE(control<QPushButton>("Commande2")->text(), QString("Traçé"));
        QCOMPARE(control<QCheckBox>("Coche4")->text(), QString("Ordonnées"));
        QCOMPARE(control<QLabel>("Etiquette6")->text(), QString("Heure de départ : "));
        for (const char *hidden : {"Image2", "Liste4", "Coche5", "Coche6", "Coche9"})
            QVERIFY2(control<QWidget>(hidden)->isHidden(), hidden);
        for (const char *ticked : {"Coche3", "Coche4", "Coche10", "Coche11", "Coche6"})
            QVERIFY2(control<QCheckBox>(ticked)->isChecked(), ticked);
        for (const char *clear : {"Coche1", "Coche2", "Coche7", "Coche8", "Coche12", "Coche5"})
            QVERIFY2(!control<QCheckBox>(clear)->isChecked(), clear);
        QVERIFY(control<QRadioButton>("Option5")->isChecked());
        QCOMPARE(control<QLineEdit>("Texte1")->text(), QString("28000"));
        QCOMPARE(control<QLineEdit>("Texte5")->text(), QString("6"));
        QCOMPARE(control<QLineEdit>("Texte5")->accessibleName(), QString("Heure de départ (heures)"));
        QCOMPARE(control<QLineEdit>("Texte10")->accessibleName(),
                 QString("Pause mn : durée de la pause, minutes"));
        // The itinerary list is monospaced so that its columns line up.
        QVERIFY(QFontInfo(control<QListWidget>("Liste1")->font()).fixedPitch());
    }

    void tabOrder()
    {
        // The focus chain among the controls that take the focus by Tab.
        QStringList order;
        QWidget *first = control<QWidget>("Liste1");
        QWidget *w = first;
        // The focus chain is a ring, so the walk ends when it is back at Liste1. The limit of 80
        // names stops it if the chain never returns there.
        do {
            // TabFocus is one bit of the policy, so controls that also take the focus by click or
            // wheel pass. Unnamed widgets and Qt's own "qt_" children are left out, because they
            // are not controls of the form.
            if ((w->focusPolicy() & Qt::TabFocus) && w->window() == m_window.get() &&
                !w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
                order.append(w->objectName());
            w = w->nextInFocusChain();
        } while (w && w != first && order.size() < 80);
        const QStringList expected = {"Liste1",    "Commande1", "Coche1", "Coche2", "Grille1", "Liste2",
                                      "Commande2", "Commande3", "Coche3", "Coche4", "Texte1",  "Texte2"};
        // Only the first twelve names are compared in full. Further down the chain just the
        // relative order of Texte6, Texte7 and Texte5 is fixed, so other controls can be added
        // there freely.
        QCOMPARE(order.mid(0, expected.size()), expected);
        QVERIFY(order.indexOf("Texte6") < order.indexOf("Texte7"));
        QVERIFY(order.indexOf("Texte7") < order.indexOf("Texte5"));
    }

    // A first start: the sample is the route, and "Traçé" draws it, in the
    // locale's decimal form.
    void startUpAndDraw_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("comma");
        QTest::newRow("C") << QLocale::c() << false;
        QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << true;
    }
    void startUpAndDraw()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, comma);
        // Must come before startUp(), which writes the distances into the grid in the default
        // locale's form: 1.5 in the C row, 1,5 in the French one.
        QLocale::setDefault(locale);
        m_window->startUp();
        auto *grid = control<GridControl>("Grille1");
        // One heading row and six points, so the last point is in row 6 and carries the number 6
        // in column 0.
        QCOMPARE(grid->rowCount(), 7);
        QCOMPARE(grid->cellText(0, 1), QString("NOM"));
        QCOMPARE(grid->cellText(0, 2), QString("Alt.(m)"));
        QCOMPARE(grid->cellText(0, 3), QString("Dist.(km)"));
        QCOMPARE(grid->cellText(1, 1), QString("M Parc "));
        QCOMPARE(grid->cellText(2, 3), QString(comma ? "1,5" : "1.5"));
        QCOMPARE(grid->cellText(6, 0), QString("6"));
        QCOMPARE(control<QLineEdit>("Texte5")->text(), QString("9"));
        QCOMPARE(control<QLineEdit>("Texte6")->text(), QString("0"));
        QCOMPARE(control<QLineEdit>("Texte9")->text(), QString("3"));
        QCOMPARE(control<QLineEdit>("Texte10")->text(), QString("120"));
        // No library: nothing listed, nothing drawn, and the caption says what to do.
        QVERIFY(lines("Liste1").isEmpty());
        QVERIFY(lines("Liste3").isEmpty());
        auto *caption = control<QLabel>("Etiquette20");
        QCOMPARE(caption->text(),
                 QString("Bibliothèque vide : Traçé dessine l'exemple, New crée un itinéraire, "
                         "Ouvrir GPX... lit une trace"));
        // The caption wraps into the free space under the lists, over no control.
        for (const char *name : {"Liste4", "Commande11", "Coche12", "Commande3", "Commande2"})
            QVERIFY2(!caption->geometry().intersects(control<QWidget>(name)->geometry()), name);
        // Not overlapping the controls is not enough: a caption that ran past the edge of its
        // parent would be cut off.
        QVERIFY(caption->parentWidget()->rect().contains(caption->geometry()));

        // The button is pressed as a user would press it. Both lists were either empty or
        // unchecked until now; the click must fill them from the sample that startUp() put in the
        // grid.
        QTest::mouseClick(control<QPushButton>("Commande2"), Qt::LeftButton);
        // The expected lines are written once, with decimal points, and turned into commas for the
        // French row.
        QCOMPARE(lines("Liste1"),
                 comma ? fixture::withCommas(fixture::sampleItinerary) : fixture::sampleItinerary);
        QCOMPARE(lines("Liste2"),
                 comma ? fixture::withCommas(fixture::sampleSummary) : fixture::sampleSummary);
        // The whole summary in sight, without scrolling, over no other control.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        auto *summary = control<QListWidget>("Liste2");
        // The layout settles only as events are handled after show(), so this is retried for a
        // while. A maximum of 0 means that there is nothing to scroll.
        QTRY_COMPARE(summary->verticalScrollBar()->maximum(), 0);
        // bottom() is the last pixel row inside the item, so "less than the height" lets the item
        // end exactly at the viewport's edge.
        QVERIFY(summary->visualItemRect(summary->item(summary->count() - 1)).bottom() <
                summary->viewport()->height());
        // Only siblings are compared, since their geometries use the same parent's coordinates as
        // the summary's. Hidden ones may share its place.
        for (QWidget *other : summary->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (other != summary && other->isVisible())
                QVERIFY2(!summary->geometry().intersects(other->geometry()), qPrintable(other->objectName()));
        }
        QCOMPARE(control<QLineEdit>("Texte1")->text(), QString(" 14200"));
        QCOMPARE(control<QLineEdit>("Texte2")->text(), QString(" 2285"));
        // Each scale in the caption is ten times the number in its box: 14200 gives 1 / 142000 and
        // 2285 gives 1 / 22850.
        QCOMPARE(control<QLabel>("Etiquette5")->text(),
                 QString("Echelle horizontale \n1 / 142000 ème\nEchelle verticale  \n1 / 22850 ème"));
        QVERIFY(!control<QPushButton>("Commande1")->isHidden());
        QVERIFY(!control<QPushButton>("Commande8")->isHidden());
        // Drawing leaves the current cell on the last point's distance: row 6 of rows 0 to 6,
        // column 3.
        QCOMPARE(grid->currentRow(), 6);
        QCOMPARE(grid->currentColumn(), 3);
    }

    // A screen smaller than the design (1920 x 1080 at scale factor 2 leaves
    // 960 x 540, 1366 x 768 leaves less than the form's height): every button
    // and box can be scrolled into sight, whole, and pressed there.
    void everyControlReachableOnASmallScreen_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::newRow("1920x1080 at 2") << QSize(960, 510);
        QTest::newRow("1366x768 at 1") << QSize(1366, 560);
        QTest::newRow("800x480") << QSize(800, 450);
    }
    void everyControlReachableOnASmallScreen()
    {
        QFETCH(QSize, available);
        m_window->startUp();
        // Any maximised or full-screen state is dropped first, so that the size given next is the
        // one the window really takes.
        m_window->showNormal();
        m_window->resize(available);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        auto *area = m_window->findChild<QScrollArea *>();
        QVERIFY(area);
        // Waits for the new size to reach the scroll area. The visible rectangle is read only
        // after that, because the checks below all depend on it.
        QTRY_VERIFY(area->viewport()->width() <= available.width());
        const QRect seen = area->viewport()->rect();
        int pressed = 0;
        for (QAbstractButton *button : m_window->findChildren<QAbstractButton *>()) {
            // Only buttons placed directly on the scrolled form count. Those inside other widgets,
            // such as a scroll bar or a group, have a different parent, and hidden ones cannot be
            // pressed.
            if (button->isHidden() || button->parentWidget() != area->widget())
                continue;
            // With margins of 0 the area scrolls no further than needed, so a button larger than
            // the viewport or out of scrolling range fails the next check.
            area->ensureWidgetVisible(button, 0, 0);
            // The button's rectangle is carried into the viewport's coordinates, the same as those
            // of `seen`, so contains() demands that all of it is in sight.
            const QRect shown(button->mapTo(area->viewport(), QPoint(0, 0)), button->size());
            QVERIFY2(seen.contains(shown), qPrintable(button->objectName()));
            if (button->objectName() == QLatin1String("Commande3")) {
                // Boxes recorded during start-up are dropped, so the count of 1 below belongs to
                // this click alone.
                m_messages.boxes.clear();
                QTest::mouseClick(button, Qt::LeftButton);
                QCOMPARE(m_messages.boxes.size(), 1); // "Aide ?" answered where it was reached
            }
            ++pressed;
        }
        // Without this the test would also pass when the loop found no button at all.
        QVERIFY(pressed > 20);
    }

    // Maximised by the window manager, the window grows past its form: the
    // scroll bars it needed at its restored size go with that same resize, so
    // that its first paint at the new size is the last one.
    void scrollBarsGoWithTheResize()
    {
        m_window->startUp();
        m_window->showNormal();
        m_window->resize(640, 480);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTRY_COMPARE(m_window->size(), QSize(640, 480));
        QApplication::processEvents();

        // Resized while hidden, the window gets its resize as it is shown
        // again, before anything posted meanwhile has run.
        const QSize large(1200, 800);
        m_window->hide();
        m_window->resize(large);
        m_window->show();
        const QImage shown = m_window->grab().toImage();
        QCOMPARE(shown.size(), large);
        const QColor background = m_window->palette().color(QPalette::Window);
        // Where the bars were: the right edge and the bottom edge.
        for (const QPoint at :
             {QPoint(large.width() - 6, large.height() / 2), QPoint(large.width() / 2, large.height() - 6)})
            QCOMPARE(shown.pixelColor(at), background);
    }

    // "New" with no point, then "Traçé": no scale is shown that was worked out from no point.
    void noPointKeepsTheScales()
    {
        m_window->startUp();
        // A first drawing of the sample puts real scales in the boxes, which gives the second
        // drawing something to preserve.
        QTest::mouseClick(control<QPushButton>("Commande2"), Qt::LeftButton);
        const QString boxes[] = {"Texte1", "Texte2", "Texte3", "Texte4"};
        QStringList before;
        for (const QString &box : boxes)
            before << control<QLineEdit>(qPrintable(box))->text();
        const QString caption = control<QLabel>("Etiquette5")->text();

        // The scripted answers must be queued before the click, since the questions are asked
        // while the click is being handled: "0" for the text input, then No for the message box.
        m_messages.queueInput("0");
        m_messages.queueAnswer(core::MessageService::Answer::No);
        QTest::mouseClick(control<QPushButton>("Commande9"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>("Commande2"), Qt::LeftButton);
        QStringList after;
        for (const QString &box : boxes)
            after << control<QLineEdit>(qPrintable(box))->text();
        QCOMPARE(after, before);
        QCOMPARE(control<QLabel>("Etiquette5")->text(), caption);
        // The summary that the first drawing filled is gone, which shows that the second one did
        // run and that the scales were kept rather than never reached.
        QVERIFY(lines("Liste2").isEmpty());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
