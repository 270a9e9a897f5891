// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/converter/ConverterWindow.h"
#include "gui/services/WindowAccessibility.h"
#include "tests/support/RecordingProgramControl.h"
#include "tests/support/WindowDefinitions.h"

#include <QAccessible>
#include <QtTest>
#include <QtWidgets>

#include <memory>

// Lets a role be stored in a column of test data and fetched again.
Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

// Each call builds a window of its own, which the caller owns, so what a test does to it can't
// reach another test.
std::unique_ptr<QWidget> window(const QString &name)
{
    return fixture::definedWindow(name);
}

// An object without an accessible interface yields an empty name, so the tests below report it as
// unnamed instead of crashing on a null pointer.
QString accessibleName(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The windows searched for unnamed controls. The table of roles has its own rows, so a new window
// has to be entered in both places.
const char *const windowNames[] = {"Profil2", "Prf6", "profil3", "frmAbout", "frmEditor", "Feuille1"};

} // namespace

// What a screen reader hears of the windows of both programs.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other tests. It has to come before the first query, as Qt keeps the
    // interface it made for an object and would go on returning the one without the names.
    void initTestCase() { gui::installWindowAccessibility(); }

    void windowRoles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::newRow("Profil2") << "Profil2" << QAccessible::Window;
        QTest::newRow("Prf6") << "Prf6" << QAccessible::Window;
        QTest::newRow("profil3") << "profil3" << QAccessible::Window;
        // The one window of the table announced as a dialog; the others are plain windows.
        QTest::newRow("frmAbout") << "frmAbout" << QAccessible::Dialog;
        QTest::newRow("frmEditor") << "frmEditor" << QAccessible::Window;
        QTest::newRow("Feuille1") << "Feuille1" << QAccessible::Window;
    }
    void windowRoles()
    {
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        const std::unique_ptr<QWidget> top = window(name);
        top->show();
        QVERIFY(QTest::qWaitForWindowExposed(top.get()));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(top.get());
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), role);
        // Compared with the window's own title and not with a fixed text, so a change of title
        // needs no change here.
        QCOMPARE(accessible->text(QAccessible::Name), top->windowTitle());
    }

    // The program's own window classes, and the controls inside windows, keep their roles.
    void programWindowsAndControls()
    {
        // Declared before the window that refers to it, so it is destroyed after it.
        core::RecordingProgramControl program;
        gui::ConverterWindow converter(program);
        converter.load();
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&converter);
        QCOMPARE(accessible->role(), QAccessible::Window);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Convertisseur Euros/Francs"));
        QCOMPARE(QAccessible::queryAccessibleInterface(converter.findChild<QLineEdit *>("Texte1"))->role(),
                 QAccessible::EditableText);

        const std::unique_ptr<QWidget> editor = window(QStringLiteral("frmEditor"));
        // The central widget is a plain QWidget inside a window. Its Client role shows that the
        // window role goes to top-level widgets and doesn't spread to what they contain.
        QCOMPARE(QAccessible::queryAccessibleInterface(editor->findChild<QWidget *>("centralwidget"))->role(),
                 QAccessible::Client);
        QMenu menu;
        // A menu is a top-level widget too, so a rule that looked at that alone would announce it
        // as a window.
        QCOMPARE(QAccessible::queryAccessibleInterface(&menu)->role(), QAccessible::PopupMenu);
    }

    // The names the captions do not give, as a screen reader hears them.
    void names_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // Names the row after window and control, such as "Profil2 Texte7", so that a failure
        // points to the control. The expected name is decoded as UTF-8 because of its accents.
        const auto row = [](const char *window, const char *control, const char *name) {
            QTest::addRow("%s %s", window, control) << window << control << QString::fromUtf8(name);
        };
        row("Profil2", "Texte7", "Vitesse en pente douce, km/h");
        // A caption beside a box carries the same name as the box: "V1" on screen is heard as the
        // full phrase, whichever of the two the reader lands on.
        row("Profil2", "Etiquette7", "Vitesse en pente douce, km/h");
        row("Profil2", "Texte8", "Vitesse en pente moyenne, km/h");
        row("Profil2", "Texte9", "Vitesse en forte pente, km/h");
        row("Profil2", "Texte10", "Durée de la pause, minutes");
        row("Profil2", "Texte11", "Numéro du point de la pause pique-nique");
        row("Profil2", "Texte1", "Échelle horizontale");
        row("Profil2", "Etiquette1", "Échelle horizontale");
        row("Profil2", "Texte2", "Échelle verticale");
        row("Profil2", "Texte3", "Altitude la plus basse, mètres");
        row("Profil2", "Texte4", "Altitude la plus haute, mètres");
        row("Profil2", "Liste1", "Itinéraire");
        row("Profil2", "Liste2", "Résumé");
        row("Profil2", "Liste3", "Itinéraires enregistrés");
        row("Profil2", "Image1", "Profil en altitude");
        row("Profil2", "Grille1", "Points de l'itinéraire");
        row("Profil2", "Coche1", "Pentes en pourcentage");
        row("Profil2", "Coche11", "Distances en kilomètres");
        row("Profil2", "Option2", "Échelle verticale réduite de moitié");
        row("Profil2", "Option3", "Échelle verticale égale à l'horizontale");
        row("Profil2", "Commande9", "Nouvel itinéraire");
        row("Profil2", "Commande4", "Échelles par défaut");
        row("Prf6", "Liste1", "Itinéraires à supprimer");
        row("Prf6", "Liste2", "Itinéraires à renommer");
        row("profil3", "Image1", "Profil à l'échelle");
        row("frmEditor", "txtEdit", "Texte du rapport");
        row("frmEditor", "Image1", "Profil en altitude");
        row("Feuille1", "Texte1", "Montant en euros");
        row("Feuille1", "Texte2", "Montant en francs");
        row("Feuille1", "Image1", "Emblème des Valmorées Sans Bornelles");
    }
    void names()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        // The fetched variable hides the function of the same name, hence the leading colons.
        const std::unique_ptr<QWidget> top = ::window(window);
        QWidget *widget = top->findChild<QWidget *>(control);
        QVERIFY(widget);
        QCOMPARE(accessibleName(widget), name);
    }

    // Every box, list, grid and picture of every window is named; the captions stay as designed.
    void everyControlIsNamed_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : windowNames)
            QTest::newRow(name) << name;
    }
    void everyControlIsNamed()
    {
        QFETCH(QString, name);
        const std::unique_ptr<QWidget> top = window(name);
        // Collects the controls that fail; the test passes if this stays empty.
        QStringList unnamed;
        for (QWidget *widget : top->findChildren<QWidget *>()) {
            // The controls of the definition; the parts Qt builds inside them have no name.
            if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // The kinds of control that show no caption of their own. PictureBox is matched by its
            // class name, which needs no header, and the "Image" prefix catches pictures made from
            // another class.
            const bool needsName = qobject_cast<QLineEdit *>(widget) ||
                                   qobject_cast<QAbstractItemView *>(widget) ||
                                   qobject_cast<QPlainTextEdit *>(widget) || widget->inherits("PictureBox") ||
                                   widget->objectName().startsWith(QLatin1String("Image"));
            // A name made of spaces counts as missing, since a screen reader would say nothing
            // useful.
            if (needsName && accessibleName(widget).trimmed().isEmpty())
                unnamed << widget->objectName();
        }
        QCOMPARE(unnamed, QStringList());
    }

    // The spoken names must not be put into the visible text: "Etiquette7" is heard as a whole
    // phrase but still shows "V1". One control of each kind of name is enough here.
    void captionsUnchanged_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::newRow("V1") << "Profil2"
                            << "Etiquette7"
                            << "V1";
        QTest::newRow("Ech.H") << "Profil2"
                               << "Etiquette1"
                               << "Ech.H : ";
        QTest::newRow("%") << "Profil2"
                           << "Coche1"
                           << "%";
        QTest::newRow("1/2") << "Profil2"
                             << "Option2"
                             << "1/2";
        QTest::newRow("New") << "Profil2"
                             << "Commande9"
                             << "New";
    }
    void captionsUnchanged()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, caption);
        const std::unique_ptr<QWidget> top = ::window(window);
        QWidget *widget = top->findChild<QWidget *>(control);
        QVERIFY(widget);
        // Read through the property system because labels, check boxes, option buttons and push
        // buttons share a "text" property but no base class that offers it. Spaces count, as in
        // "Ech.H : ".
        QCOMPARE(widget->property("text").toString(), caption);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
