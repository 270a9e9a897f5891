#include "tests/support/MainWindowFixture.h"

#include "gui/services/FrenchUi.h"
#include "gui/widgets/GridControl.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace route;
using namespace gui;

// The real main window, offscreen, with scripted services.
class TestMainWindow : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { gui::installFontSubstitutions(); }
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        prepareServices();
        enterTemporaryFolder();
        openWindow();
    }
    void cleanup()
    {
        closeWindow();
        QLocale::setDefault(QLocale::c());
    }

    void layout_data()
    {
        QTest::addColumn<QString>("name");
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
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), geometry);
    }

    // The start-up caption keeps its place and is as wide as its words: its
    // background, darker than the window's, does not reach past them.
    void startCaptionFitsItsText()
    {
        auto *caption = control<QLabel>("Etiquette20");
        QCOMPARE(caption->text(), QString("Cliquez sur un itinéraire ci-dessus pour commencer"));
        QCOMPARE(caption->pos(), QPoint(160, 560));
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
        QCOMPARE(control<QLineEdit>("Texte10")->accessibleName(), QString("Durée de la pause, minutes"));
        // The itinerary list is monospaced so that its columns line up.
        QVERIFY(QFontInfo(control<QListWidget>("Liste1")->font()).fixedPitch());
    }

    void tabOrder()
    {
        // The focus chain among the controls that take the focus by Tab.
        QStringList order;
        QWidget *first = control<QWidget>("Liste1");
        QWidget *w = first;
        do {
            if ((w->focusPolicy() & Qt::TabFocus) && w->window() == m_window.get() &&
                !w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
                order.append(w->objectName());
            w = w->nextInFocusChain();
        } while (w && w != first && order.size() < 80);
        const QStringList expected = {"Liste1",    "Commande1", "Coche1", "Coche2", "Grille1", "Liste2",
                                      "Commande2", "Commande3", "Coche3", "Coche4", "Texte1",  "Texte2"};
        QCOMPARE(order.mid(0, expected.size()), expected);
        QVERIFY(order.indexOf("Texte6") < order.indexOf("Texte7"));
        QVERIFY(order.indexOf("Texte7") < order.indexOf("Texte5"));
    }

    void startUpAndDraw()
    {
        m_window->startUp();
        auto *grid = control<GridControl>("Grille1");
        QCOMPARE(grid->rowCount(), 7);
        QCOMPARE(grid->cellText(0, 1), QString("NOM"));
        QCOMPARE(grid->cellText(0, 2), QString("Alt.(m)"));
        QCOMPARE(grid->cellText(0, 3), QString("Dist.(km)"));
        QCOMPARE(grid->cellText(1, 1), QString("M Parc "));
        QCOMPARE(grid->cellText(2, 3), QString("1.5"));
        QCOMPARE(grid->cellText(6, 0), QString("6"));
        QCOMPARE(control<QLineEdit>("Texte5")->text(), QString("9"));
        QCOMPARE(control<QLineEdit>("Texte6")->text(), QString("0"));
        QCOMPARE(control<QLineEdit>("Texte9")->text(), QString("3"));
        QCOMPARE(control<QLineEdit>("Texte10")->text(), QString("120"));
        // No library: nothing listed, nothing drawn.
        QVERIFY(lines("Liste1").isEmpty());
        QVERIFY(lines("Liste3").isEmpty());

        // Until New or the library sets it there is no point to read.
        QTest::mouseClick(control<QPushButton>("Commande2"), Qt::LeftButton);
        QVERIFY(lines("Liste1").isEmpty());

        m_window->setPointCount(6);
        QTest::mouseClick(control<QPushButton>("Commande2"), Qt::LeftButton);
        const QStringList itinerary = lines("Liste1");
        QCOMPARE(itinerary.size(), 9);
        QCOMPARE(itinerary.at(4), QString("04 *: 2140 m 01.0 Kms 09.0 Kms  -15.5 %  172.5 mn   11 h 52 mn "));
        QCOMPARE(lines("Liste2").last(), QString("P % - moy. -9.96 %"));
        QCOMPARE(control<QLineEdit>("Texte1")->text(), QString(" 14200"));
        QCOMPARE(control<QLineEdit>("Texte2")->text(), QString(" 2285"));
        QCOMPARE(control<QLabel>("Etiquette5")->text(),
                 QString("Echelle horizontale \n1 / 142000 ème\nEchelle verticale  \n1 / 22850 ème"));
        QVERIFY(!control<QPushButton>("Commande1")->isHidden());
        QVERIFY(!control<QPushButton>("Commande8")->isHidden());
        QCOMPARE(grid->currentRow(), 6);
        QCOMPARE(grid->currentColumn(), 3);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
