// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/MessageService.h"
#include "core/WindowMessages.h"
#include "gui/services/QtMessageService.h"

#include <QtTest>

#include <QFontDatabase>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <functional>

using namespace core;
using namespace gui;

// The real boxes, opened and inspected while they wait for an answer.
class TestMessageService : public QObject
{
    Q_OBJECT

private:
    // What a box looked like while it was open. It is copied out because the box may be gone once
    // whileOpen() returns; the two pointers are to its parents, not to the box.
    struct Seen
    {
        QWidget *parent = nullptr;
        QWindow *transientParent = nullptr;
        Qt::WindowFlags flags;
        bool modal = false;
        int width = 0;
        QString title;
        QPoint position;
        // Stays NoButton when the box is not a QMessageBox, as with the input box.
        int defaultButton = QMessageBox::NoButton;
        // Starts true and is combined with each label in turn, so a single label that could
        // interpret markup makes it false for good.
        bool plainText = true; // every label with a text shows it as plain text
    };

    // Runs `open` and, once its box shows, records it and answers as `answer` says.
    Seen whileOpen(const std::function<void()> &open, const std::function<void(QDialog *)> &answer)
    {
        Seen seen;
        // open() blocks in the box's own event loop, so the timer has to be started first; it
        // fires once that loop runs. Capturing by reference works because this function is still
        // on the stack until open() returns.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // A failure here leaves only the lambda, not whileOpen(), but still marks the running
            // test as failed.
            QVERIFY(dialog);
            seen.parent = dialog->parentWidget();
            // A widget has no window handle until its native window is created, hence the test
            // before asking for the transient parent.
            seen.transientParent =
                dialog->windowHandle() ? dialog->windowHandle()->transientParent() : nullptr;
            seen.flags = dialog->windowFlags();
            seen.modal = dialog->isModal();
            seen.width = dialog->width();
            seen.title = dialog->windowTitle();
            seen.position = dialog->pos();
            if (auto *box = qobject_cast<QMessageBox *>(dialog))
                seen.defaultButton = box->standardButton(box->defaultButton());
            for (const QLabel *label : dialog->findChildren<QLabel *>()) {
                // Labels without text, such as one that only holds an icon, have nothing to
                // interpret and would spoil the result with their default format.
                if (!label->text().isEmpty())
                    seen.plainText = seen.plainText && label->textFormat() == Qt::PlainText;
            }
            // Comes last because it closes the box: everything in `seen` has to be read while the
            // box is still open.
            answer(dialog);
        });
        open();
        return seen;
    }

    static int titleAdvance(const QString &title)
    {
        // An estimate, since the title bar is drawn by the window system. Bold is normally the
        // wider form, so the estimate leans towards asking for more room.
        QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setBold(true);
        return QFontMetrics(font).horizontalAdvance(title);
    }

    // The checks shared by message and input boxes. A failed check returns from this function
    // only; the calling test goes on, already marked as failed.
    static void verifyBoxOfWindow(const Seen &seen, QWidget *window)
    {
        QCOMPARE(seen.parent, window);
        // The mask removes the hint bits and leaves the window type, so an exact comparison is
        // possible. The hints are tested one by one below.
        QCOMPARE(seen.flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(!(seen.flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(seen.flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(seen.flags & Qt::WindowCloseButtonHint);
        QVERIFY(seen.modal);
        // The title in a bold title-bar font, with room left for an icon and a close button.
        const int iconAndClose =
            2 * QFontMetrics(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).height();
        // With a title 200 pixels wide and a font 17 pixels high, the box must be at least 200 + 2
        // * 17 = 234 pixels wide, even if its text is much shorter.
        QVERIFY2(seen.width >= titleAdvance(seen.title) + iconAndClose,
                 qPrintable(QStringLiteral("%1 px for \"%2\"").arg(seen.width).arg(seen.title)));
    }

    // Owned by the test: init() makes a new one for each row and cleanup() deletes it, so no
    // pointer to it may be kept from one row to the next.
    QWidget *m_main = nullptr;

private slots:
    void init()
    {
        // The service is made before the window exists, as the program does.
        m_main = new QWidget;
        m_main->setWindowTitle(QStringLiteral("Profil"));
        m_main->resize(800, 600);
        m_main->show();
        // The boxes are expected to belong to this window, so it has to be on screen before a test
        // opens one.
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
    }
    void cleanup() { delete m_main; }

    void messageBox_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultAnswer"); // -1: none given
        QTest::addColumn<QString>("shownTitle");
        QTest::addColumn<int>("shownDefault");
        QTest::addColumn<int>("answer");
        // The enumerators travel through the data table as plain ints, and messageBox() turns them
        // back into the service's types.
        const int ok = int(MessageService::Answer::Ok), yes = int(MessageService::Answer::Yes),
                  no = int(MessageService::Answer::No);
        // No default is given, so the service must choose Yes itself. The title is far longer than
        // the message, which puts the width check in verifyBoxOfWindow() to work.
        QTest::newRow("save confirmation")
            << QStringLiteral(
                   "Voulez-vous enregistrer cet itinéraire : Tour -> 04/01/2001 14:30:05 ? 4rangées")
            << int(MessageService::Buttons::YesNo) << -1
            << QStringLiteral(
                   "Voulez-vous enregistrer cet itinéraire : Tour -> 04/01/2001 14:30:05 ? 4rangées")
            << int(QMessageBox::Yes) << yes;
        // Here No is asked for as the default. The test clicks whatever button is the default, so
        // the answer must be No as well.
        QTest::newRow("deletion, No by default")
            << QStringLiteral(" Suppression de fichier") << int(MessageService::Buttons::YesNo) << no
            << QStringLiteral(" Suppression de fichier") << int(QMessageBox::No) << no;
        // The title expected here is the application name that main() sets.
        QTest::newRow("no title: the program's")
            << QString() << int(MessageService::Buttons::Ok) << -1 << QStringLiteral("tracelia-test")
            << int(QMessageBox::Ok) << ok;
    }
    void messageBox()
    {
        QFETCH(QString, title);
        QFETCH(int, buttons);
        QFETCH(int, defaultAnswer);
        QFETCH(QString, shownTitle);
        QFETCH(int, shownDefault);
        QFETCH(int, answer);
        // Made without a window of its own, so the service has to find m_main by itself, as
        // verifyBoxOfWindow() checks at the end.
        QtMessageService service;
        // A route's name is user text: markup in it is shown, not obeyed.
        MessageService::Box box{QStringLiteral("<b>Col</b> du <i>Lac</i>\n0 kms"),
                                MessageService::Buttons(buttons),
                                title,
                                MessageService::Icon::None,
                                {}};
        // For -1 the field is left untouched, which is how a caller leaves the choice to the
        // service.
        if (defaultAnswer >= 0)
            box.defaultButton = MessageService::Answer(defaultAnswer);
        MessageService::Answer given{};
        // Clicking the default button links the two results: the button seen as the default must
        // also be the answer returned. `given` is set only when the box closes, so it is read
        // after this call.
        const Seen seen =
            whileOpen([&] { given = service.message(box); },
                      [](QDialog *dialog) { static_cast<QMessageBox *>(dialog)->defaultButton()->click(); });
        QCOMPARE(seen.title, shownTitle);
        QCOMPARE(seen.defaultButton, shownDefault);
        QCOMPARE(int(given), answer);
        QVERIFY(seen.plainText);
        verifyBoxOfWindow(seen, m_main);
    }

    // A question with a third choice named by the caller: the button shows its
    // words, pressing it answers Other, and closing the box is No.
    void thirdChoice_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("answer");
        QTest::newRow("the third") << QStringLiteral("other") << int(MessageService::Answer::Other);
        QTest::newRow("Oui") << QStringLiteral("yes") << int(MessageService::Answer::Yes);
        QTest::newRow("closed") << QStringLiteral("escape") << int(MessageService::Answer::No);
    }
    void thirdChoice()
    {
        QFETCH(QString, press);
        QFETCH(int, answer);
        QtMessageService service;
        MessageService::Box box{QStringLiteral("Utiliser ses vitesses ?"),
                                MessageService::Buttons::YesNoOther, QString(), MessageService::Icon::None,
                                MessageService::Answer::Yes};
        box.otherButton = QStringLiteral("Garder ces allures");
        MessageService::Answer given{};
        int buttons = 0;
        QString thirdText; // read while the box is open
        whileOpen([&] { given = service.message(box); },
                  [&](QDialog *dialog) {
                      auto *question = static_cast<QMessageBox *>(dialog);
                      buttons = int(question->buttons().size());
                      QAbstractButton *third = nullptr;
                      for (QAbstractButton *button : question->buttons()) {
                          if (question->standardButton(button) == QMessageBox::NoButton)
                              third = button;
                      }
                      if (third)
                          thirdText = third->text();
                      if (press == QLatin1String("escape"))
                          QTest::keyClick(dialog, Qt::Key_Escape);
                      else if (press == QLatin1String("yes"))
                          question->button(QMessageBox::Yes)->click();
                      else if (third)
                          third->click();
                      else
                          dialog->reject(); // never left open
                  });
        QCOMPARE(buttons, 3);
        QCOMPARE(thirdText, QStringLiteral("Garder ces allures"));
        QCOMPARE(int(given), answer);
    }

    void inputBox_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("placed");
        QTest::newRow("number of points, placed") << QStringLiteral("Traçé d'un profil") << true;
        QTest::newRow("password") << QStringLiteral(" Suppression de fichier") << false;
    }
    void inputBox()
    {
        QFETCH(QString, title);
        QFETCH(bool, placed);
        QtMessageService service;
        MessageService::Input input{
            QStringLiteral("Itinéraire <b>n°</b> 3 ->   Autre nom ?"), title, QStringLiteral("5"), {}, false};
        if (placed)
            input.positionTwips = QPoint(4300, 3300);
        QString given;
        // The box is accepted without typing, so the text that comes back must be the one it was
        // filled with.
        const Seen seen =
            whileOpen([&] { given = service.input(input); }, [](QDialog *dialog) { dialog->accept(); });
        QCOMPARE(given, QStringLiteral("5"));
        QVERIFY(seen.plainText);
        // A twip is 1/1440 inch, so at 96 pixels per inch there are 15 to a pixel: 4300 / 15 =
        // 286.67, rounded to 287, and 3300 / 15 = 220.
        if (placed)
            QCOMPARE(seen.position, QPoint(287, 220));
        verifyBoxOfWindow(seen, m_main);
    }

    void givenWindowWins()
    {
        // A second shown window beside m_main, so that the service has two candidates and must
        // prefer the one it was constructed with.
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QtMessageService service(&other);
        const Seen seen = whileOpen([&] { service.message(QStringLiteral("Fin")); },
                                    [](QDialog *dialog) { dialog->accept(); });
        QCOMPARE(seen.parent, &other);
    }

    // A box belongs to the window that asks it, even while another window of the program is
    // the active one (the main window, maximised behind a library window or the editor).
    void askingWindowWins_data()
    {
        QTest::addColumn<bool>("input");
        QTest::addColumn<bool>("throughWindowMessages");
        QTest::addColumn<bool>("askingShown");
        QTest::newRow("message box, named in the box") << false << false << true;
        QTest::newRow("message box, through the window's messages") << false << true << true;
        QTest::newRow("input box, named in the box") << true << false << true;
        QTest::newRow("input box, through the window's messages") << true << true << true;
        // A hidden window cannot come back to the front with its box: the active one has it.
        QTest::newRow("hidden asking window") << false << false << false;
    }
    void askingWindowWins()
    {
        QFETCH(bool, input);
        QFETCH(bool, throughWindowMessages);
        QFETCH(bool, askingShown);
        QWidget asking;
        asking.setWindowTitle(QStringLiteral("Feuille1"));
        if (askingShown) {
            asking.show();
            QVERIFY(QTest::qWaitForWindowExposed(&asking));
        }
        // The main window is made active on purpose: a service that simply took the active window
        // would then pick the wrong owner in each row where the asking window is shown.
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main));

        QtMessageService service;
        WindowMessages windowMessages(service, &asking);
        // Both routes are used through the same interface, so the calls below are identical for
        // the bare service and for the wrapper.
        MessageService &messages =
            throughWindowMessages ? static_cast<MessageService &>(windowMessages) : service;
        // Through the wrapper the box names no window, so the owner can only come from the one
        // given to WindowMessages.
        QWidget *named = throughWindowMessages ? nullptr : &asking;
        const Seen seen = whileOpen(
            [&] {
                if (input)
                    messages.input({QStringLiteral(" Mot de passe ?"), {}, {}, {}, true, named});
                else
                    messages.message({QStringLiteral(" Accès refusé !"),
                                      MessageService::Buttons::Ok,
                                      {},
                                      MessageService::Icon::None,
                                      {},
                                      named});
            },
            [](QDialog *dialog) { dialog->accept(); });
        // The hidden asking window is passed over in favour of m_main, the active one.
        QWidget *owner = askingShown ? &asking : m_main;
        verifyBoxOfWindow(seen, owner);
        // The widget parent is Qt's own relation; the transient parent is the one the window
        // system is told about, and it keeps the box in front of its owner. Both must point to the
        // same window.
        QCOMPARE(seen.transientParent, owner->windowHandle());
    }
};

// Written out instead of using QTEST_MAIN because the application name has to be set before the
// tests run: the row without a title expects it.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tracelia-test"));
    TestMessageService test;
    // The result counts the failed tests, so the process ends with 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_messageservice.moc"
