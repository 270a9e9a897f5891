#include "gui/librarywindow/LibraryWindow.h"
#include "library/Password.h"

#include "gui/services/QSettingsStore.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/ScriptedMessageService.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <functional>

using namespace core;
using namespace gui;
using namespace library;
using namespace gui;
using core::MessageService;

namespace {

QStringList lines(const QListWidget *list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result.append(list->item(i)->text());
    return result;
}

// Scripted answers; while a box is "open" it can make the windows change
// activation the way a real modal box does.
class ActivatingMessages : public core::ScriptedMessageService
{
public:
    std::function<void()> whileOpen;

    QString input(const Input &input) override
    {
        if (whileOpen)
            whileOpen();
        return ScriptedMessageService::input(input);
    }
};

bool activate(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace

class TestLibraryWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_library.open());
        m_settings =
            std::make_unique<gui::QSettingsStore>(m_library.filePath(QStringLiteral("settings.ini")));
        m_values.libraryMode = 0;
        m_values.libraryChanged = 0;
        m_messages = std::make_unique<ActivatingMessages>();
        m_services = core::Services{&m_values, m_messages.get(), nullptr, nullptr, m_settings.get(), nullptr};
        m_cleared = 0;
        m_fronted = 0;
        m_main = std::make_unique<QWidget>();
        m_main->setObjectName(QStringLiteral("Profil2"));
        m_main->setGeometry(700, 100, 200, 100);
        m_main->show();
        QVERIFY(activate(m_main.get()));
        m_window = std::make_unique<LibraryWindow>(m_services, MainWindowLink{[this] { ++m_cleared; },
                                                                              [this] {
                                                                                  ++m_fronted;
                                                                                  activate(m_main.get());
                                                                              }});
        fixture::writeLibrary(4);
    }

    void cleanup()
    {
        m_window.reset();
        m_main.reset();
        m_library.close();
    }

    void layout()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Feuille1"));
        QCOMPARE(m_window->pos(), QPoint(151, 19));
        QVERIFY(!list("Liste1")->count());
        QCOMPARE(m_window->findChild<QPushButton *>("Commande2")->text(), QStringLiteral("Fermer"));
        QVERIFY(m_window->findChild<QPushButton *>("Commande1")->isHidden());
        QVERIFY(m_window->findChild<QPushButton *>("Commande3")->isHidden());
    }

    // The hint is a line of the prompt, readable; the hidden field starts empty,
    // so that OK alone does not send the hint as the password.
    void passwordHint_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("hint") << "le chien"
                              << "Mot de Passe ? \nIndice : le chien";
        QTest::newRow("no hint") << ""
                                 << "Mot de Passe ? ";
    }
    void passwordHint()
    {
        QFETCH(QString, hint);
        m_settings->setText(core::Setting::PasswordHint, hint);
        m_messages->queueInput(QStringLiteral("tobrel"));
        m_window->openForDeletion();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

        QCOMPARE(m_messages->inputs.size(), 1);
        QTEST(m_messages->inputs[0].prompt, "prompt");
        QCOMPARE(m_messages->inputs[0].defaultAnswer, QString());
        QVERIFY(m_messages->inputs[0].hideTyping);
    }

    void passwordAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("right") << "tobrel" << true;
        QTest::newRow("wrong") << "Tobrel" << false;
        QTest::newRow("cancelled") << "" << false;
    }

    void passwordAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(bool, accepted);
        m_settings->setText(core::Setting::PasswordHint, QStringLiteral("indice"));
        m_messages->queueInput(answer);
        m_window->openForDeletion();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

        QCOMPARE(m_messages->inputs.size(), 1);
        const MessageService::Input &asked = m_messages->inputs[0];
        QCOMPARE(asked.title, QStringLiteral(" Suppression de fichier"));
        QVERIFY(asked.hideTyping);
        if (accepted) {
            QVERIFY(m_messages->boxes.isEmpty());
            QCOMPARE(lines(list("Liste1")), (QStringList{"02 : 02", "03 : 03", "04 : 04"}));
            QCOMPARE(lines(list("Liste2")).size(), 3);
            QCOMPARE(label("Etiquette1"), QStringLiteral("totprf"));
            QCOMPARE(label("Etiquette6"), QStringLiteral("-> tmptot"));
            QCOMPARE(label("Etiquette2"), QStringLiteral("nomprofi"));
            QCOMPARE(label("Etiquette8"), QStringLiteral("-> tmpnom"));
            QCOMPARE(fixture::readFile("tmptot"), fixture::readFile("totprf"));
            QCOMPARE(fixture::readFile("tmpnom"), fixture::readFile("nomprofi"));
        } else {
            QCOMPARE(m_messages->boxes.size(), 1);
            QCOMPARE(m_messages->boxes[0].text, QStringLiteral(" Accès refusé !"));
            QCOMPARE(m_messages->boxes[0].buttons, MessageService::Buttons::Ok);
            for (const char *name : {"Liste1", "Liste2", "Liste3", "Liste4"})
                QCOMPARE(list(name)->count(), 0);
            QCOMPARE(label("Etiquette1"), QStringLiteral("Etiquette1"));
            QVERIFY(!QFile::exists("tmptot"));
        }
        QVERIFY(!list("Liste2")->isEnabled());
        // A refused password leaves nothing to click.
        QCOMPARE(list("Liste1")->isEnabled(), accepted);
    }

    // The password guards the operations, not only the window: after a refusal,
    // and once the window was closed, neither the hidden list button nor a call
    // reaching the lists changes the library.
    void passwordGuardsTheOperations_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("refused password") << true;
        QTest::newRow("window closed after acceptance") << false;
    }
    void passwordGuardsTheOperations()
    {
        QFETCH(bool, refused);
        if (refused) {
            m_messages->queueInput(QStringLiteral("faux"));
            m_window->openForDeletion();
            QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        } else {
            openWithPassword(false);
            m_window->hide();
        }
        const fixture::Snapshot before = fixture::snapshot();
        m_window->findChild<QPushButton *>("Commande1")->click();
        QCOMPARE(list("Liste1")->count(), refused ? 0 : 3);
        m_values.libraryMode = 1;
        m_messages->queueAnswer(MessageService::Answer::Yes);
        m_messages->queueInput(QStringLiteral("2"));
        m_messages->queueInput(QStringLiteral("Autre"));
        m_window->deleteChosen(0);
        m_window->renameChosen(0);
        QCOMPARE(fixture::snapshot(), before);
        QCOMPARE(m_values.libraryChanged, 0);
    }

    // A settings file that cannot be read opens nothing, not even with the default password.
    void unreadableSettingsOpenNothing()
    {
        const QString ini = m_library.filePath(QStringLiteral("damaged.ini"));
        fixture::writeFile(ini, "[bibliotheque]\nMotDePasse=\"sans fin\n\x01\x02[[[\n");
        QFile(ini).setPermissions(QFileDevice::WriteOwner);
        gui::QSettingsStore damaged(ini);
        if (damaged.readable())
            QSKIP("this user can read a file without read permission (root)");
        m_services.settings = &damaged;
        m_window = std::make_unique<LibraryWindow>(m_services, MainWindowLink{});
        m_messages->queueInput(QStringLiteral("tobrel"));
        m_window->openForDeletion();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QVERIFY(m_messages->inputs.isEmpty());
        QVERIFY(m_messages->boxes.last().text.startsWith(
            QStringLiteral("Le fichier des réglages de Tracelia n'a pas pu être lu")));
        QCOMPARE(list("Liste1")->count(), 0);
        QVERIFY(!list("Liste1")->isEnabled());
        m_window.reset();
    }

    void storedPasswordReplacesTheDefault()
    {
        m_settings->setText(core::Setting::PasswordHash,
                            hashPassword(QStringLiteral("secret"), MinPasswordIterations));
        m_messages->queueInput(QStringLiteral("tobrel"));
        m_window->openForDeletion();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QCOMPARE(m_messages->boxes.size(), 1);
        QVERIFY(activate(m_main.get()));
        m_messages->queueInput(QStringLiteral("secret"));
        QVERIFY(activate(m_window.get()));
        QCOMPARE(m_messages->boxes.size(), 1);
        QCOMPARE(list("Liste1")->count(), 3);
    }

    // A box hands the activation back to the window when it closes, at once or
    // a little later: neither is the user coming back, so one question only.
    void ownBoxDoesNotAskAgain_data()
    {
        QTest::addColumn<bool>("backBeforeClosing");
        QTest::newRow("back while closing") << true;
        QTest::newRow("back after closing") << false;
    }

    void ownBoxDoesNotAskAgain()
    {
        QFETCH(bool, backBeforeClosing);
        QWidget box;
        box.setGeometry(300, 300, 100, 50);
        m_messages->whileOpen = [&] {
            box.show();
            QVERIFY(activate(&box));
            box.hide();
            if (backBeforeClosing)
                QVERIFY(activate(m_window.get()));
        };
        m_messages->queueInput(QStringLiteral("tobrel"));
        m_window->openForDeletion();
        QTRY_COMPARE(m_messages->inputs.size(), 1);
        if (!backBeforeClosing)
            QVERIFY(activate(m_window.get()));
        QVERIFY(m_window->isActiveWindow());
        QCoreApplication::processEvents();
        QCOMPARE(m_messages->inputs.size(), 1);
        QCOMPARE(list("Liste1")->count(), 3);

        // Coming back from the main window asks again.
        m_messages->whileOpen = nullptr;
        QVERIFY(activate(m_main.get()));
        m_messages->queueInput(QStringLiteral("tobrel"));
        QVERIFY(activate(m_window.get()));
        QCOMPARE(m_messages->inputs.size(), 2);
    }

    void deleteThroughTheWindow()
    {
        openWithPassword(false);
        QListWidget *deleteList = list("Liste1");
        const QByteArray profile4 = fixture::readFile("profil4");
        click(deleteList, 1);
        QCOMPARE(m_messages->boxes.size(), 1);
        QCOMPARE(m_messages->boxes[0].text,
                 QStringLiteral("Voulez-vous supprimer cet itinéraire : Profil 3"));
        QCOMPARE(m_window->deletedPosition(), 1);
        QCOMPARE(label("Etiquette3"), QStringLiteral("1"));
        QCOMPARE(label("Etiquette1"), QStringLiteral("tmptot"));
        QCOMPARE(lines(list("Liste3")), (QStringList{"02 : 02", "03 : 04"}));
        QCOMPARE(lines(list("Liste1")), (QStringList{"02 : 02", "03 : 04"}));
        QCOMPARE(lines(list("Liste4")), lines(list("Liste2")));
        QCOMPARE(fixture::readFile("profil3"), profile4);
        QVERIFY(!QFile::exists("profil4"));
        QCOMPARE(m_values.libraryChanged, 1);
        QCOMPARE(m_cleared, 1);
        QCOMPARE(m_fronted, 1);
        QVERIFY(m_window->isHidden());

        // The activation the closing box still hands to the hidden window asks nothing.
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(m_window.get(), &activation);
        QCOMPARE(m_messages->inputs.size(), 1);
    }

    void declinedDeletionKeepsTheWindow()
    {
        openWithPassword(false);
        const fixture::Snapshot before = fixture::snapshot();
        m_messages->queueAnswer(MessageService::Answer::No);
        click(list("Liste1"), 1);
        QCOMPARE(fixture::snapshot(), before);
        QCOMPARE(m_values.libraryChanged, 0);
        QCOMPARE(label("Etiquette1"), QStringLiteral(" "));
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_cleared, 0);
    }

    void renameThroughTheWindow()
    {
        m_values.libraryMode = 1;
        openWithPassword(true);
        QVERIFY(!list("Liste1")->isEnabled());
        m_messages->queueInput(QStringLiteral("3"));
        m_messages->queueInput(QStringLiteral("  Col"));
        click(list("Liste2"), 1);
        QCOMPARE(m_messages->inputs.size(), 3);
        QCOMPARE(lines(list("Liste2"))[1], QStringLiteral("03 : Col"));
        QCOMPARE(lines(list("Liste3")), lines(list("Liste2")));
        QCOMPARE(lines(list("Liste4"))[1], QStringLiteral("03 :   Col"));
        QCOMPARE(label("Etiquette8"), QStringLiteral("-> tmpnom2"));
        QCOMPARE(m_values.libraryChanged, 1);
        QVERIFY(m_window->isHidden());
    }

    void pointsShownOutsideRenamingMode()
    {
        openWithPassword(true);
        list("Liste2")->setEnabled(true);
        click(list("Liste2"), 1);
        QCOMPARE(m_messages->inputs.size(), 1);
        QCOMPARE(lines(list("Liste4")), (QStringList{"P3-1 : 100 : 0,5", "P3-2 : 200 : 1,5"}));
        QVERIFY(m_window->isVisible());
    }

    void closeBringsTheMainWindowBack()
    {
        openWithPassword(false);
        QTest::mouseClick(m_window->findChild<QPushButton *>("Commande2"), Qt::LeftButton);
        QCOMPARE(m_fronted, 1);
        QVERIFY(m_window->isVisible());
        QVERIFY(m_main->isActiveWindow());
    }

private:
    QListWidget *list(const char *name) const { return m_window->findChild<QListWidget *>(name); }
    QString label(const char *name) const { return m_window->findChild<QLabel *>(name)->text(); }

    void openWithPassword(bool renaming)
    {
        m_messages->queueInput(QStringLiteral("tobrel"));
        if (renaming)
            m_window->openForRenaming();
        else
            m_window->openForDeletion();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QCOMPARE(list("Liste1")->count(), 3);
    }

    void click(QListWidget *target, int row)
    {
        const QRect rect = target->visualItemRect(target->item(row));
        QTest::mouseClick(target->viewport(), Qt::LeftButton, {}, rect.center());
    }

    fixture::TemporaryLibrary m_library;
    std::unique_ptr<gui::QSettingsStore> m_settings;
    std::unique_ptr<ActivatingMessages> m_messages;
    core::ProgramValues m_values;
    core::Services m_services;
    std::unique_ptr<QWidget> m_main;
    std::unique_ptr<LibraryWindow> m_window;
    int m_cleared = 0;
    int m_fronted = 0;
};

QTEST_MAIN(TestLibraryWindow)
#include "tst_librarywindow.moc"
