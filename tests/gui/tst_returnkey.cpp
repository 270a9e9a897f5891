// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/converter/ConverterWindow.h"
#include "gui/services/ReturnKeyOnButtons.h"
#include "gui/widgets/GridControl.h"
#include "tests/support/RecordingProgramControl.h"
#include "tests/support/WindowDefinitions.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

namespace {

std::unique_ptr<QWidget> window(const QString &name)
{
    return fixture::definedWindow(name);
}

// Keyboard focus takes effect in the active window, so the tests wait for activation before they
// set it. False means that the wait timed out.
bool showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// A key press as the keyboard sends it while the key is held down.
void heldKeyPress(QWidget *widget, Qt::Key key, const QString &text)
{
    // The last argument marks the press as an automatic repeat, which the key clicks of QTest are
    // not.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, true);
    QApplication::sendEvent(widget, &press);
}

} // namespace

// Return on a focused button, in every window of both programs.
class TestReturnKey : public QObject
{
    Q_OBJECT

private slots:
    void pressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"Profil2", "Prf6", "frmAbout", "Feuille1"})
            QTest::newRow(name) << name;
    }
    void pressesTheFocusedButton()
    {
        QFETCH(QString, name);
        const std::unique_ptr<QWidget> top = window(name);
        QVERIFY(showActive(top.get()));
        // Wrong buttons are gathered with their click counts and compared at the end, so one run
        // names all of them instead of stopping at the first.
        QStringList wrong;
        for (QPushButton *button : top->findChildren<QPushButton *>()) {
            if (!button->isVisible())
                continue;
            // The loop goes on with the dialog's other buttons after one has closed it, and those
            // need a shown, active window to take the focus.
            if (auto *dialog = qobject_cast<QDialog *>(top.get()); dialog && !dialog->isVisible())
                QVERIFY(showActive(top.get())); // a pressed "OK" has closed it
            QSignalSpy clicks(button, &QPushButton::clicked);
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Return);
            QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
            heldKeyPress(button, Qt::Key_Return, QStringLiteral("\r"));
            // Return and the keypad's Enter give one click each and the held key none. A count of
            // 3 would mean that the repeat pressed the button too, 0 that Return was not handled.
            if (clicks.size() != 2)
                wrong << QStringLiteral("%1: %2").arg(button->objectName()).arg(clicks.size());
        }
        QCOMPARE(wrong, QStringList());
    }

    // The converter's "Fin" ends the program on Return as on a click.
    void returnOnFinEndsTheConverter()
    {
        // Stands in for the real end of the program: the request is counted and the test goes on.
        core::RecordingProgramControl program;
        gui::ConverterWindow converter(program);
        converter.load();
        QVERIFY(showActive(&converter));
        auto *fin = converter.findChild<QPushButton *>(QStringLiteral("Commande1"));
        fin->setFocus();
        QTest::keyClick(fin, Qt::Key_Return);
        QCOMPARE(program.endCount, 1);
    }

    // Buttons without the focus, and every other control, keep Return as it was.
    void otherControlsKeepTheKey()
    {
        const std::unique_ptr<QWidget> main = window(QStringLiteral("Profil2"));
        QVERIFY(showActive(main.get()));
        // Each button of the window is watched while Return goes to the other controls, and the
        // counts are checked once after the last of them.
        QList<QSignalSpy *> clicked;
        for (QPushButton *button : main->findChildren<QPushButton *>())
            clicked << new QSignalSpy(button, &QPushButton::clicked);

        auto *speed = main->findChild<QLineEdit *>(QStringLiteral("Texte7"));
        QSignalSpy returned(speed, &QLineEdit::returnPressed);
        speed->setFocus();
        QTest::keyClick(speed, Qt::Key_Return);
        QCOMPARE(returned.size(), 1);

        auto *grid = main->findChild<GridControl *>(QStringLiteral("Grille1"));
        QSignalSpy typed(grid, &GridControl::keyTyped);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(typed.size(), 1);
        // The grid passes the key on as a character code, and 13 is the carriage return.
        QCOMPARE(typed.at(0).at(0).toInt(), 13);

        auto *list = main->findChild<QListWidget *>(QStringLiteral("Liste3"));
        list->addItem(QStringLiteral("01 : 06"));
        // Return activates the current item, so the list needs one before the key is sent.
        list->setCurrentRow(0);
        QSignalSpy activated(list, &QListWidget::activated);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(activated.size(), 1);

        for (QSignalSpy *spy : std::as_const(clicked)) {
            QCOMPARE(spy->size(), 0);
            delete spy;
        }

        const std::unique_ptr<QWidget> editor = window(QStringLiteral("frmEditor"));
        QVERIFY(showActive(editor.get()));
        auto *text = editor->findChild<QPlainTextEdit *>(QStringLiteral("txtEdit"));
        text->setFocus();
        // Typing a letter on both sides shows that Return put exactly one line break at the
        // cursor.
        QTest::keyClicks(text, QStringLiteral("a"));
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, QStringLiteral("b"));
        QCOMPARE(text->toPlainText(), QStringLiteral("a\nb"));
    }

    // In a message box Return still answers with the focused button, once.
    void messageBoxesAnswerTheFocusedButton()
    {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Suppression de fichier"),
                        QStringLiteral("Sûr ?"), QMessageBox::Yes | QMessageBox::No);
        // The default button is "Yes" while the focus is put on "No", so the result tells which of
        // the two Return obeyed.
        box.setDefaultButton(QMessageBox::Yes);
        int answers = 0;
        QObject::connect(&box, &QMessageBox::buttonClicked, [&answers] { ++answers; });
        // exec() blocks until the box is answered, so the key press is left to a timer of zero
        // milliseconds that fires inside the box's own event loop.
        QTimer::singleShot(0, &box, [&box] {
            box.button(QMessageBox::No)->setFocus();
            QTest::keyClick(box.button(QMessageBox::No), Qt::Key_Return);
        });
        QCOMPARE(box.exec(), int(QMessageBox::No));
        QCOMPARE(answers, 1);
    }
};

// Written out instead of QTEST_MAIN because the Return handling has to be installed on the
// application object before the tests run.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    gui::ReturnKeyOnButtons::install(app);
    gui::ReturnKeyOnButtons::install(app); // a second call adds no second press
    TestReturnKey test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_returnkey.moc"
