// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar, offscreen on scripted services: each item does
// what its button does, the shortcuts do what the items do, the recent files
// are kept in the settings, and the display size is stored for the next start.
#include "tests/gpx/GpxSamples.h"
#include "tests/support/MainWindowFixture.h"

#include "core/ProgramFolder.h"
#include "gpx/GpxImport.h"
#include "gpx/GpxParser.h"
#include "gui/mainwindow/MainMenu.h"
#include "gui/mainwindow/RouteChanges.h"
#include "gui/widgets/GridControl.h"
#include "tests/support/RefusingWriteCalls.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cerrno>

using namespace gui;
using namespace Qt::StringLiterals;
using Answer = core::MessageService::Answer;

namespace {

QByteArray smallGpx(const QByteArray &name)
{
    return gpxsamples::gpx11("<rte><name>" + name +
                             "</name>"
                             "<rtept lat=\"42.80\" lon=\"0.10\"><ele>1000</ele></rtept>"
                             "<rtept lat=\"42.81\" lon=\"0.10\"><ele>1200</ele></rtept>"
                             "<rtept lat=\"42.82\" lon=\"0.10\"><ele>1100</ele></rtept></rte>");
}

QString withoutMnemonics(QString text)
{
    text.replace("&&"_L1, "\x01"_L1);
    text.remove(u'&');
    return text.replace(u'\x01', u'&');
}

} // namespace

class TestMenuBar : public QObject, private MainWindowFixture
{
    Q_OBJECT

    QMenuBar *menuBar() const
    {
        auto *bar = m_window->findChild<QMenuBar *>();
        if (!bar)
            qFatal("no menu bar");
        return bar;
    }

    // The item at "Menu/Item" or "Menu/Submenu/Item", by the texts shown without their mnemonics.
    QAction *item(const QString &path) const
    {
        const QStringList steps = path.split(u'/');
        QList<QAction *> actions = menuBar()->actions();
        QAction *found = nullptr;
        for (const QString &step : steps) {
            found = nullptr;
            for (QAction *action : std::as_const(actions)) {
                if (withoutMnemonics(action->text()) == step)
                    found = action;
            }
            if (!found)
                return nullptr;
            actions = found->menu() ? found->menu()->actions() : QList<QAction *>();
        }
        return found;
    }

    QMenu *recentMenu() const { return item(u"Fichier/Fichiers récents"_s)->menu(); }

    // The recent files' submenu as shown: its items' texts, "-" for a separator.
    QStringList recentItems() const
    {
        QStringList texts;
        for (QAction *action : recentMenu()->actions())
            texts << (action->isSeparator() ? u"-"_s
                                            : action->text() + (action->isEnabled() ? ""_L1 : " (off)"_L1));
        return texts;
    }

    QAction *recentItem(const QString &text) const
    {
        for (QAction *action : recentMenu()->actions()) {
            if (action->text() == text)
                return action;
        }
        qFatal("no recent item %s", qPrintable(text));
    }

    static QWidget *topLevel(const char *name)
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1StringView(name) && top->isVisible())
                return top;
        }
        return nullptr;
    }

    static QString writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(name));
        return QFileInfo(name).absoluteFilePath();
    }

    // Profiles 2, 3 and 4 with 2, 3 and 1 points.
    static void writeLibrary()
    {
        writeFile(u"totprf"_s, "2,3\r\n3,4\r\n4,2\r\n");
        writeFile(u"nomprofi"_s, "2,\"Deux\"\r\n3,\"Trois\"\r\n4,\"Quatre\"\r\n");
        writeFile(u"profil2"_s, "\"A\",1000,0\r\n\"B\",1500,2.5\r\n");
        writeFile(u"profil3"_s, "\"C\",800,0\r\n\"D\",900,1\r\n\"E\",700,1.25\r\n");
        writeFile(u"profil4"_s, "\"F\",2000,0\r\n");
    }

    void clickLine(const char *list, int row)
    {
        auto *target = control<QListWidget>(list);
        QTest::mouseClick(target->viewport(), Qt::LeftButton, {},
                          target->visualItemRect(target->item(row)).center());
    }

    QString routeCaption() const { return control<QLabel>("Etiquette20")->text(); }

    // A fresh program folder holding the library, and a window on it, started,
    // drawn, shown and active; nothing asked or recorded yet.
    void openDrawnWindow()
    {
        QDir(core::programFolder()).removeRecursively();
        QVERIFY(core::enterProgramFolder());
        prepareServices();
        writeLibrary();
        writeFile(u"essai.gpx"_s, smallGpx("Essai"));
        openWindow();
        m_window->startUp();
        m_window->drawProfile();
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        control<QListWidget>("Liste1")->clear();
        m_messages.boxes.clear();
        m_messages.inputs.clear();
        m_modals.clear();
        m_program = core::RecordingProgramControl();
    }

    // What a command did that a user sees: boxes, questions, dialogs, windows,
    // the drawing and the end of the program.
    QStringList effect() const
    {
        QStringList seen;
        for (const core::MessageService::Box &box : m_messages.boxes)
            seen << "box: "_L1 + box.text.section(u'\n', 0, 0);
        for (const core::MessageService::Input &input : m_messages.inputs)
            seen << "input: "_L1 + input.prompt;
        for (const editor::ScriptedFileDialogs::Asked &asked : m_dialogs.asked)
            seen << "dialog: "_L1 + asked.request.filters.join(u';');
        seen << m_modals;
        if (!lines("Liste1").isEmpty())
            seen << u"itinerary drawn"_s << lines("Liste1");
        seen << "route: "_L1 + routeCaption();
        if (QWidget *editor = topLevel("frmEditor"))
            seen << "editor: "_L1 + editor->windowTitle();
        if (QWidget *library = topLevel("Prf6"))
            seen << (library->findChild<QListWidget *>(u"Liste1"_s)->isEnabled() ? u"library: deletion"_s
                                                                                 : u"library: renaming"_s);
        if (m_program.endCount > 0)
            seen << u"program ended"_s;
        return seen;
    }

    // A fresh program folder without a library, and a window on it showing the
    // sample route, drawn.
    void openSampleWindow()
    {
        QDir(core::programFolder()).removeRecursively();
        QVERIFY(core::enterProgramFolder());
        prepareServices();
        openWindow();
        m_window->startUp();
        m_window->drawProfile();
    }

    // The grid's points as "number|name|altitude|leg".
    QStringList gridRows() const
    {
        auto *grid = control<GridControl>("Grille1");
        QStringList rows;
        for (int row = 1; row < grid->rowCount(); ++row)
            rows << grid->cellText(row, 0) + u'|' + grid->cellText(row, 1) + u'|' + grid->cellText(row, 2) +
                        u'|' + grid->cellText(row, 3);
        return rows;
    }

    QString climbLine() const
    {
        const QStringList summary = lines("Liste2");
        for (const QString &line : summary) {
            if (line.startsWith("D+"_L1))
                return line;
        }
        return {};
    }

    // The file a dialog answers, the same for every run.
    void scriptAnswers() { m_dialogs.queueAnswer(QDir::current().absoluteFilePath(u"essai.gpx"_s)); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // A modal dialog (about, print) is noted and closed as soon as it runs.
        connect(&m_modalCloser, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            QStringList texts;
            for (QLabel *label : dialog->findChildren<QLabel *>())
                texts << label->text().section(u'\n', 0, 0);
            m_modals << QString::fromLatin1(dialog->metaObject()->className()) + ": "_L1 + texts.join(u'|');
            dialog->reject();
        });
        m_modalCloser.start(10);
    }
    void init() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    void cleanup()
    {
        closeWindow();
        QDir(core::programFolder()).removeRecursively();
        QLocale::setDefault(QLocale::c());
    }

    // Each item runs its button's command: the same boxes, windows and drawing,
    // which the last column names.
    void itemsDoWhatTheirButtonsDo_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("seen");
        QTest::newRow("Ouvrir GPX") << u"Fichier/Ouvrir GPX..."_s << QByteArray("Commande13")
                                    << u"route: essai.gpx : 1 route, 2,2 km"_s;
        QTest::newRow("Enregistrer dans la bibliothèque")
            << u"Fichier/Enregistrer dans la bibliothèque"_s << QByteArray("Commande6")
            << u"input: Donnez un nom à cet itinéraire ! "_s;
        QTest::newRow("Enregistrer texte") << u"Fichier/Enregistrer texte"_s << QByteArray("Commande8")
                                           << u"editor: Editeur de texte: it305.txt"_s;
        QTest::newRow("Quitter") << u"Fichier/Quitter"_s << QByteArray("Commande7") << u"program ended"_s;
        QTest::newRow("Nouveau") << u"Itinéraire/Nouveau"_s << QByteArray("Commande9")
                                 << u"input: Nombre de Points ? "_s;
        QTest::newRow("Tracer") << u"Itinéraire/Tracer"_s << QByteArray("Commande2") << u"itinerary drawn"_s;
        QTest::newRow("Supprimer") << u"Itinéraire/Supprimer..."_s << QByteArray("Commande11")
                                   << u"library: deletion"_s;
        QTest::newRow("Renommer") << u"Itinéraire/Renommer..."_s << QByteArray("Commande12")
                                  << u"library: renaming"_s;
        QTest::newRow("Aide") << u"Aide/Aide"_s << QByteArray("Commande3") << u"box:  Bienvenue !"_s;
        QTest::newRow("Licence") << u"Aide/Licence"_s << QByteArray("Commande10")
                                 << u"box:  Ce programme est un logiciel libre."_s;
    }
    void itemsDoWhatTheirButtonsDo()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, button);
        QFETCH(QString, seen);
        m_clock.set(QDateTime(QDate(2001, 3, 5), QTime(14, 30, 5)));

        openDrawnWindow();
        scriptAnswers();
        QTest::mouseClick(control<QPushButton>(button.constData()), Qt::LeftButton);
        const QStringList byButton = effect();
        closeWindow();

        openDrawnWindow();
        scriptAnswers();
        QAction *menuItem = item(path);
        QVERIFY(menuItem);
        QVERIFY(menuItem->isEnabled());
        menuItem->trigger();
        const QStringList byItem = effect();

        QCOMPARE(byItem, byButton);
        QVERIFY2(byItem.contains(seen), qPrintable(byItem.join(u'\n')));
    }

    // « Retour », after « Tracer »: the sample walked back, drawn at once with
    // D+ and D- swapped, and changed; walked back again, the sample as it was.
    void backWalksTheRouteBack()
    {
        openSampleWindow();
        QStringList menu;
        for (QAction *action : item(u"Itinéraire"_s)->menu()->actions())
            menu << (action->isSeparator() ? u"-"_s : withoutMnemonics(action->text()));
        QCOMPARE(menu, (QStringList{u"Nouveau"_s, u"Tracer"_s, u"Retour"_s, u"Allures par défaut"_s, u"-"_s,
                                    u"Supprimer..."_s, u"Renommer..."_s}));
        QAction *back = item(u"Itinéraire/Retour"_s);
        QVERIFY(back->toolTip().startsWith("Retour : "_L1));

        const QStringList forward = {u"1|M Parc |1470|0"_s,  u"2|Suyen|1600|1,5"_s, u"3|Peyre|2295|6,5"_s,
                                     u"4|Camplano|2140|1"_s, u"5|Pas|2000|5"_s,     u"6|Sallent|1305|6"_s};
        QCOMPARE(gridRows(), forward);
        QCOMPARE(climbLine(), u"D+ 825 m  D- 990 m"_s);
        const QStringList forwardItinerary = lines("Liste1");
        // The first point's own leg leads nowhere on the way back: it goes.
        control<GridControl>("Grille1")->setCellText(1, 3, u"2,5"_s);
        RouteChanges::of(m_window.get())->markUnchanged();
        control<QListWidget>("Liste1")->clear();

        back->trigger();
        QCOMPARE(gridRows(),
                 (QStringList{u"1|Sallent|1305|0"_s, u"2|Pas|2000|6"_s, u"3|Camplano|2140|5"_s,
                              u"4|Peyre|2295|1"_s, u"5|Suyen|1600|6,5"_s, u"6|M Parc |1470|1,5"_s}));
        const route::Route drawn{{{u"Sallent"_s, 1305, 0},
                                  {u"Pas"_s, 2000, 6},
                                  {u"Camplano"_s, 2140, 5},
                                  {u"Peyre"_s, 2295, 1},
                                  {u"Suyen"_s, 1600, 6.5},
                                  {u"M Parc "_s, 1470, 1.5}}};
        QCOMPARE(m_window->state().route, drawn);
        QCOMPARE(climbLine(), u"D+ 990 m  D- 825 m"_s);
        const QStringList itinerary = lines("Liste1");
        QCOMPARE(itinerary.value(0), u"01 : Départ.... : 1305 m"_s);
        QVERIFY2(itinerary.value(itinerary.size() - 1).startsWith(u"06 : Arrivée...   : 1470 m 20,0 Kms"_s),
                 qPrintable(itinerary.join(u'\n')));
        QVERIFY(RouteChanges::of(m_window.get())->changed());
        QVERIFY(m_messages.boxes.isEmpty());

        back->trigger();
        QCOMPARE(gridRows(), forward);
        QCOMPARE(climbLine(), u"D+ 825 m  D- 990 m"_s);
        QCOMPARE(lines("Liste1"), forwardItinerary);
    }

    // A single point has no way back: a word, and the grid as it was.
    void backNeedsTwoPoints()
    {
        openSampleWindow();
        m_window->setPointCount(1);
        const QStringList before = gridRows();
        item(u"Itinéraire/Retour"_s)->trigger();
        QCOMPARE(gridRows(), before);
        QStringList asked;
        for (const core::MessageService::Box &box : m_messages.boxes)
            asked << box.text;
        QCOMPARE(asked, QStringList{u"Il faut au moins deux points pour inverser l'itinéraire."_s});
    }

    // The drawing window with essai.gpx opened and drawn from 9 h 30.
    void openGpxWindow()
    {
        openDrawnWindow();
        control<QLineEdit>("Texte5")->setText(u"9"_s);
        control<QLineEdit>("Texte6")->setText(u"30"_s);
        QVERIFY(m_window->openGpx(QDir::current().absoluteFilePath(u"essai.gpx"_s)));
        m_messages.boxes.clear();
        m_dialogs.asked.clear();
    }

    QStringList boxTexts() const
    {
        QStringList texts;
        for (const core::MessageService::Box &box : m_messages.boxes)
            texts << box.text;
        return texts;
    }

    // « Exporter GPX... » after « Enregistrer texte »: the drawn route of a
    // GPX file, its places and planned times, into the file the dialog names,
    // « .gpx » added; the folder is offered again next time.
    void exportWritesTheGpxFile()
    {
        m_clock.set(QDateTime(QDate(2001, 3, 5), QTime(14, 30, 5)));
        openGpxWindow();
        QStringList menu;
        for (QAction *action : item(u"Fichier"_s)->menu()->actions())
            menu << (action->isSeparator() ? u"-"_s : withoutMnemonics(action->text()));
        QCOMPARE(menu.mid(3, 4), (QStringList{u"Enregistrer dans la bibliothèque"_s, u"Enregistrer texte"_s,
                                              u"Exporter GPX..."_s, u"Imprimer la fiche..."_s}));
        const QString folder = QDir::current().absolutePath();
        QVERIFY(QDir(folder).mkdir(u"sorties"_s));
        m_dialogs.queueAnswer(folder + u"/sorties/Pic"_s);

        item(u"Fichier/Exporter GPX..."_s)->trigger();
        QCOMPARE(boxTexts(), QStringList());
        QCOMPARE(m_dialogs.asked.size(), 1);
        QVERIFY(m_dialogs.asked[0].save);
        QCOMPARE(m_dialogs.asked[0].request.filters, QStringList{u"Traces GPX (*.gpx)"_s});
        QCOMPARE(m_dialogs.asked[0].request.proposedName, folder + u"/Essai.gpx"_s);
        QFile file(folder + u"/sorties/Pic.gpx"_s);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();

        const gpx::ImportResult read = gpx::importGpx(bytes, u"Pic.gpx"_s);
        QVERIFY2(read.route, qPrintable(read.error));
        QCOMPARE(read.route->name, u"Essai"_s);
        QCOMPARE(read.route->route, m_window->state().route);
        const QList<gpx::GpxPoint> points = gpx::parseGpx(bytes).document.routes.value(0).points;
        QCOMPARE(points.size(), 3);
        QCOMPARE(points[2].position.latitude, 42.82);
        QCOMPARE(points[0].time.value_or(QDateTime()).toLocalTime(),
                 QDateTime(QDate(2001, 3, 5), QTime(9, 30)));
        QCOMPARE(m_settings->text(core::Setting::GpxFolder), folder + u"/sorties"_s);

        // Offered in that folder the next time.
        item(u"Fichier/Exporter GPX..."_s)->trigger();
        QCOMPARE(m_dialogs.asked.value(1).request.proposedName, folder + u"/sorties/Essai.gpx"_s);
    }

    // A name typed into the grid is drawn, then exported; « Retour » walks the
    // places back with the route.
    void exportFollowsTheGrid()
    {
        openGpxWindow();
        const auto exported = [this](const QString &name) {
            const QString path = QDir::current().absoluteFilePath(name);
            m_dialogs.queueAnswer(path);
            item(u"Fichier/Exporter GPX..."_s)->trigger();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return QList<gpx::GpxPoint>();
            return gpx::parseGpx(file.readAll()).document.routes.value(0).points;
        };
        control<GridControl>("Grille1")->setCellText(2, 1, u"Lac & col"_s);
        const QList<gpx::GpxPoint> renamed = exported(u"nom.gpx"_s);
        QCOMPARE(renamed.size(), 3);
        QCOMPARE(renamed[1].name, u"Lac & col"_s);
        QCOMPARE(renamed[0].position.latitude, 42.80);

        item(u"Itinéraire/Retour"_s)->trigger();
        const QList<gpx::GpxPoint> back = exported(u"retour.gpx"_s);
        QCOMPARE(boxTexts(), QStringList());
        QCOMPARE(back.size(), 3);
        QCOMPARE(back[0].position.latitude, 42.82);
        QCOMPARE(back[0].elevation, 1100.0);
        QCOMPARE(back[1].name, u"Lac & col"_s);
        QCOMPARE(back[2].position.latitude, 42.80);
        QCOMPARE(back[2].elevation, 1000.0);
    }

    // A route typed by hand, or whose heights or legs were typed over since
    // the file, has no places to write: a word, no dialog, no file.
    void exportRefusesARouteWithoutPlaces_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<int>("column"); // typed over in the second point; 0: nothing
        QTest::newRow("sample route") << false << 0;
        QTest::newRow("altitude typed over") << true << 2;
        QTest::newRow("leg typed over") << true << 3;
    }
    void exportRefusesARouteWithoutPlaces()
    {
        QFETCH(bool, fromFile);
        QFETCH(int, column);
        if (fromFile)
            openGpxWindow();
        else
            openSampleWindow();
        if (column > 0)
            control<GridControl>("Grille1")->setCellText(2, column, u"1"_s);
        m_messages.boxes.clear();
        m_dialogs.queueAnswer(QDir::current().absoluteFilePath(u"refus.gpx"_s));
        item(u"Fichier/Exporter GPX..."_s)->trigger();
        QCOMPARE(boxTexts(),
                 QStringList{u"Cet itinéraire n'a pas de coordonnées : seul un itinéraire ouvert d'un "
                             "fichier GPX peut être exporté en GPX."_s});
        QCOMPARE(m_messages.boxes[0].icon, core::MessageService::Icon::Exclamation);
        QVERIFY(m_dialogs.asked.isEmpty());
        QVERIFY(!QFileInfo::exists(u"refus.gpx"_s));
    }

    // A file already there is replaced only on « Oui », and a folder that
    // takes no new file says so: the old file stays whole either way.
    void exportKeepsTheFileThere_data()
    {
        QTest::addColumn<Answer>("replace");
        QTest::addColumn<bool>("refusing");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<bool>("replaced");
        const QString question = u"Le fichier « sortie.gpx » existe déjà : le remplacer ?"_s;
        QTest::newRow("replaced") << Answer::Yes << false << QStringList{question} << true;
        QTest::newRow("kept") << Answer::No << false << QStringList{question} << false;
        QTest::newRow("folder refuses")
            << Answer::Yes << true
            << QStringList{question,
                           u"Le dossier de sortie.gpx n'accepte pas de nouveau fichier (il est "
                           "peut-être en lecture seule) : rien n'est enregistré, le fichier reste tel "
                           "qu'il était."_s}
            << false;
    }
    void exportKeepsTheFileThere()
    {
        QFETCH(Answer, replace);
        QFETCH(bool, refusing);
        QFETCH(QStringList, said);
        QFETCH(bool, replaced);
        openGpxWindow();
        const QString path = writeFile(u"sortie.gpx"_s, "ancien");
        const QString folderBefore = m_settings->text(core::Setting::GpxFolder);
        core::RefusingWriteCalls calls;
        calls.createError = refusing ? EACCES : 0;
        m_files.setWriteCalls(&calls);
        m_messages.queueAnswer(replace);
        m_dialogs.queueAnswer(path.chopped(4)); // « .gpx » added finds the file
        item(u"Fichier/Exporter GPX..."_s)->trigger();
        m_files.setWriteCalls(nullptr);

        QCOMPARE(boxTexts(), said);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.startsWith("<?xml"), replaced);
        if (!replaced)
            QCOMPARE(bytes, QByteArray("ancien"));
        QCOMPARE(QDir().entryList(QDir::Files).filter(u"sortie"_s), QStringList{u"sortie.gpx"_s});
        if (!replaced)
            QCOMPARE(m_settings->text(core::Setting::GpxFolder), folderBefore);
    }

    // The items without a button of their own.
    void aboutShowsTheCredits()
    {
        openDrawnWindow();
        item(u"Aide/À propos"_s)->trigger();
        QCOMPARE(m_modals, QStringList{u"gui::AboutDialog: Tracelia 2001"_s});
    }

    // « Imprimer la fiche... » writes the report, then runs the print command
    // of the editor it opened or brought back: without a printer it says so,
    // with one its dialog opens. A report that cannot be written prints nothing,
    // not even the editor's earlier text.
    void printingWritesTheReportThenPrints_data()
    {
        QTest::addColumn<bool>("editorOpen");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("editor");
        QTest::newRow("new editor") << false << true << u"editor: Editeur de texte: it305.txt"_s;
        QTest::newRow("editor already open") << true << true << u"editor: Editeur de texte: it200.txt"_s;
        QTest::newRow("cannot be written") << true << false << u"editor: Editeur de texte: it200.txt"_s;
    }
    void printingWritesTheReportThenPrints()
    {
        QFETCH(bool, editorOpen);
        QFETCH(bool, writable);
        QFETCH(QString, editor);
        openDrawnWindow();
        if (editorOpen) {
            m_clock.set(QDateTime(QDate(2001, 3, 5), QTime(14, 20, 0)));
            m_window->writeReport();
            QVERIFY(m_messages.boxes.isEmpty());
        }
        m_clock.set(QDateTime(QDate(2001, 3, 5), QTime(14, 30, 5)));
        // A folder in the report's place: it cannot be appended to.
        if (!writable)
            QVERIFY(QDir().mkdir(u"it305.txt"_s));
        item(u"Fichier/Imprimer la fiche..."_s)->trigger();

        const QStringList seen = effect();
        const bool printed = seen.contains(u"box: Aucune imprimante n'est installée sur cet ordinateur."_s) ||
                             std::any_of(m_modals.begin(), m_modals.end(), [](const QString &modal) {
                                 return modal.startsWith("QPrintDialog"_L1);
                             });
        QCOMPARE(printed, writable);
        QCOMPARE(QFileInfo(u"it305.txt"_s).isFile(), writable);
        QVERIFY2(seen.contains(editor), qPrintable(seen.join(u'\n')));
        if (!writable) {
            QCOMPARE(m_messages.boxes.size(), 1);
            QCOMPARE(
                m_messages.boxes[0].text,
                u"Erreur lors de l'écriture du fichier it305.txt : le rapport n'a pas été enregistré."_s);
        }
    }

    // The shortcuts are shown on their items and run them, the window active.
    void shortcutsRunTheirItems_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("seen");
        const int ctrl = int(Qt::ControlModifier);
        QTest::newRow("Ctrl+O") << u"Fichier/Ouvrir GPX..."_s << int(Qt::Key_O) << ctrl << u"Ctrl+O"_s
                                << u"route: essai.gpx : 1 route, 2,2 km"_s;
        QTest::newRow("Ctrl+S") << u"Fichier/Enregistrer dans la bibliothèque"_s << int(Qt::Key_S) << ctrl
                                << u"Ctrl+S"_s << u"input: Donnez un nom à cet itinéraire ! "_s;
        QTest::newRow("Ctrl+P") << u"Fichier/Imprimer la fiche..."_s << int(Qt::Key_P) << ctrl << u"Ctrl+P"_s
                                << u"editor: Editeur de texte: it305.txt"_s;
        QTest::newRow("Ctrl+Q") << u"Fichier/Quitter"_s << int(Qt::Key_Q) << ctrl << u"Ctrl+Q"_s
                                << u"program ended"_s;
        QTest::newRow("Ctrl+N") << u"Itinéraire/Nouveau"_s << int(Qt::Key_N) << ctrl << u"Ctrl+N"_s
                                << u"input: Nombre de Points ? "_s;
        QTest::newRow("F5") << u"Itinéraire/Tracer"_s << int(Qt::Key_F5) << 0 << u"F5"_s
                            << u"itinerary drawn"_s;
        QTest::newRow("F1") << u"Aide/Aide"_s << int(Qt::Key_F1) << 0 << u"F1"_s << u"box:  Bienvenue !"_s;
    }
    void shortcutsRunTheirItems()
    {
        QFETCH(QString, path);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, shown);
        QFETCH(QString, seen);
        m_clock.set(QDateTime(QDate(2001, 3, 5), QTime(14, 30, 5)));

        openDrawnWindow();
        scriptAnswers();
        QCOMPARE(item(path)->shortcut().toString(QKeySequence::PortableText), shown);
        // From the grid, where the keys are typed.
        control<GridControl>("Grille1")->setFocus();
        QTest::keyClick(m_window.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const QStringList byKey = effect();
        closeWindow();

        openDrawnWindow();
        scriptAnswers();
        item(path)->trigger();
        QCOMPARE(byKey, effect());
        QVERIFY2(byKey.contains(seen), qPrintable(byKey.join(u'\n')));
    }

    // An item whose button is hidden or disabled is disabled with it, and its
    // shortcut does nothing; it comes back with the button.
    void itemsFollowTheirButtons_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("Enregistrer texte")
            << QByteArray("Commande8")
            << QStringList{u"Fichier/Enregistrer texte"_s, u"Fichier/Exporter GPX..."_s,
                           u"Fichier/Imprimer la fiche..."_s}
            << QKeySequence(Qt::CTRL | Qt::Key_P);
        QTest::newRow("Enregist") << QByteArray("Commande6")
                                  << QStringList{u"Fichier/Enregistrer dans la bibliothèque"_s}
                                  << QKeySequence(Qt::CTRL | Qt::Key_S);
        // « Retour » ends with a drawing: it follows the draw button too.
        QTest::newRow("Traçé") << QByteArray("Commande2")
                               << QStringList{u"Itinéraire/Tracer"_s, u"Itinéraire/Retour"_s}
                               << QKeySequence(Qt::Key_F5);
        QTest::newRow("Ouvrir GPX") << QByteArray("Commande13") << QStringList{u"Fichier/Ouvrir GPX..."_s}
                                    << QKeySequence(Qt::CTRL | Qt::Key_O);
    }
    void itemsFollowTheirButtons()
    {
        QFETCH(QByteArray, button);
        QFETCH(QStringList, paths);
        QFETCH(QKeySequence, key);
        m_clock.set(QDateTime(QDate(2001, 3, 5), QTime(14, 30, 5)));
        openDrawnWindow();
        auto *pushButton = control<QPushButton>(button.constData());
        const auto enabled = [&] {
            QList<bool> states;
            for (const QString &path : paths)
                states << item(path)->isEnabled();
            return states;
        };
        const QList<bool> on(paths.size(), true);
        const QList<bool> off(paths.size(), false);
        QCOMPARE(enabled(), on);

        pushButton->hide();
        QCOMPARE(enabled(), off);
        scriptAnswers();
        const QStringList before = effect();
        QTest::keyClick(m_window.get(), key[0].key(), key[0].keyboardModifiers());
        QCOMPARE(effect(), before);
        pushButton->show();
        QCOMPARE(enabled(), on);

        pushButton->setEnabled(false);
        QCOMPARE(enabled(), off);
        pushButton->setEnabled(true);
        QCOMPARE(enabled(), on);
    }

    // Two GPX files opened (from the dialog, then from a path) and a stored
    // route picked: the submenu lists them newest first, the settings keep
    // them, and a new window on the same settings shows them again. The
    // listing's own pick of the last route is none of them.
    void recentFilesAreKept()
    {
        openDrawnWindow();
        QCOMPARE(recentItems(),
                 (QStringList{u"Aucun fichier récent (off)"_s, u"-"_s, u"Effacer la &liste (off)"_s}));

        const QString first = writeFile(u"a&b.gpx"_s, smallGpx("A"));
        const QString second = writeFile(u"second.gpx"_s, smallGpx("B"));
        m_dialogs.queueAnswer(first);
        QVERIFY(m_window->openGpxFromDialog());
        QVERIFY(m_window->openGpx(second));
        clickLine("Liste4", 1);
        QCOMPARE(routeCaption(), u"profil3"_s);
        // Listed again: the last route is picked, and not kept.
        QTest::mouseClick(control<QPushButton>("Commande5"), Qt::LeftButton);
        QCOMPARE(routeCaption(), u"profil4"_s);

        const QStringList shown{u"&1 03 : Trois"_s, u"&2 second.gpx"_s, u"&3 a&&b.gpx"_s, u"-"_s,
                                u"Effacer la &liste"_s};
        QCOMPARE(recentItems(), shown);
        QCOMPARE(recentItem(u"&2 second.gpx"_s)->toolTip(), QDir::toNativeSeparators(second));
        QCOMPARE(m_settings->text(core::Setting::RecentFiles),
                 u"route:03 : Trois\ngpx:"_s + second + u"\ngpx:"_s + first);

        m_window.reset();
        openWindow();
        m_window->startUp();
        QCOMPARE(recentItems(), shown);

        // Opened again: the file is drawn and comes first; the route is picked in the lists.
        recentItem(u"&3 a&&b.gpx"_s)->trigger();
        // A route of 0.02° of latitude: 2.22 km.
        QCOMPARE(routeCaption(), u"a&b.gpx : 1 route, 2,2 km"_s);
        QCOMPARE(control<GridControl>("Grille1")->cellText(1, 2), u"1000"_s);
        recentItem(u"&2 03 : Trois"_s)->trigger();
        QCOMPARE(routeCaption(), u"profil3"_s);
        QCOMPARE(control<QListWidget>("Liste3")->currentRow(), 1);
        QCOMPARE(control<GridControl>("Grille1")->cellText(3, 1), u"E"_s);
        QCOMPARE(recentItems().mid(0, 3),
                 (QStringList{u"&1 03 : Trois"_s, u"&2 a&&b.gpx"_s, u"&3 second.gpx"_s}));
        QVERIFY(m_messages.boxes.isEmpty());

        recentItem(u"Effacer la &liste"_s)->trigger();
        QCOMPARE(recentItems(),
                 (QStringList{u"Aucun fichier récent (off)"_s, u"-"_s, u"Effacer la &liste (off)"_s}));
        QCOMPARE(m_settings->text(core::Setting::RecentFiles), QString());
    }

    // At most eight, the oldest going first; one opened again is not listed twice.
    void recentFilesKeepTheLastEight()
    {
        openDrawnWindow();
        for (int n = 1; n <= 9; ++n)
            QVERIFY(m_window->openGpx(writeFile(u"t%1.gpx"_s.arg(n), smallGpx("T"))));
        QVERIFY(m_window->openGpx(QDir::current().absoluteFilePath(u"t5.gpx"_s)));
        QCOMPARE(recentItems(), (QStringList{u"&1 t5.gpx"_s, u"&2 t9.gpx"_s, u"&3 t8.gpx"_s, u"&4 t7.gpx"_s,
                                             u"&5 t6.gpx"_s, u"&6 t4.gpx"_s, u"&7 t3.gpx"_s, u"&8 t2.gpx"_s,
                                             u"-"_s, u"Effacer la &liste"_s}));
    }

    // An entry whose file or route is gone says so and leaves the list; the
    // route on screen stays. Damaged lines of the settings are not shown.
    void goneEntriesLeaveTheList_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        QTest::newRow("route") << u"&1 07 : Sept"_s
                               << u"L'itinéraire « 07 : Sept » n'est plus dans la bibliothèque : il a été "
                                  "supprimé ou renommé. Il est retiré des fichiers récents."_s;
        QTest::newRow("GPX file")
            << u"&2 parti.gpx"_s
            << u"Le fichier « /nulle/part/parti.gpx » n'existe plus : il est retiré des "
               "fichiers récents."_s;
    }
    void goneEntriesLeaveTheList()
    {
        QFETCH(QString, entry);
        QFETCH(QString, message);
        QDir(core::programFolder()).removeRecursively();
        QVERIFY(core::enterProgramFolder());
        prepareServices();
        writeLibrary();
        m_settings->setText(core::Setting::RecentFiles,
                            u"route:07 : Sept\nbogus\n\ngpx:\ngpx:/nulle/part/parti.gpx\nroute:02 : Deux"_s);
        openWindow();
        m_window->startUp();
        QCOMPARE(recentItems(), (QStringList{u"&1 07 : Sept"_s, u"&2 parti.gpx"_s, u"&3 02 : Deux"_s, u"-"_s,
                                             u"Effacer la &liste"_s}));
        m_messages.boxes.clear();

        recentItem(entry)->trigger();
        QCOMPARE(m_messages.boxes.size(), 1);
        QCOMPARE(m_messages.boxes[0].text, message);
        QCOMPARE(m_messages.boxes[0].icon, core::MessageService::Icon::Exclamation);
        QCOMPARE(routeCaption(), u"profil4"_s);
        QCOMPARE(recentItems().size(), 4);
        QVERIFY(!recentItems().join(u'|').contains(entry.mid(3)));
    }

    // A size chosen is stored and said to apply at the next start; the one
    // already stored says nothing. The stored size is the one ticked.
    void displaySizeIsStored_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("said");
        QTest::newRow("first choice") << QString() << u"100 %"_s << u"150 %"_s << u"150"_s << true;
        QTest::newRow("back to 100") << u"175"_s << u"175 %"_s << u"100 %"_s << u"100"_s << true;
        QTest::newRow("the same") << u"150"_s << u"150 %"_s << u"150 %"_s << u"150"_s << false;
        QTest::newRow("100 over none") << QString() << u"100 %"_s << u"100 %"_s << u""_s << false;
        QTest::newRow("damaged") << u"énorme"_s << u"100 %"_s << u"200 %"_s << u"200"_s << true;
    }
    void displaySizeIsStored()
    {
        QFETCH(QString, stored);
        QFETCH(QString, ticked);
        QFETCH(QString, chosen);
        QFETCH(QString, kept);
        QFETCH(bool, said);
        prepareServices();
        m_settings->setText(core::Setting::DisplayScale, stored);
        openWindow();
        QStringList checked;
        for (QAction *size : item(u"Affichage/Taille de l'affichage"_s)->menu()->actions()) {
            if (size->isChecked())
                checked << size->text();
        }
        QCOMPARE(checked, QStringList{ticked});

        item(u"Affichage/Taille de l'affichage/"_s + chosen)->trigger();
        QVERIFY(item(u"Affichage/Taille de l'affichage/"_s + chosen)->isChecked());
        QCOMPARE(m_settings->text(core::Setting::DisplayScale), kept);
        QCOMPARE(m_messages.boxes.size(), said ? 1 : 0);
        if (said)
            QCOMPARE(m_messages.boxes[0].text,
                     u"La nouvelle taille s'appliquera au prochain démarrage de Tracelia."_s);
    }

    // Before Qt starts, the stored size becomes QT_SCALE_FACTOR; nothing for
    // 100 % or a text that is no size of the menu, and the user's own variable stays.
    void displaySizeSetsTheScaleFactor_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QByteArray>("own"); // null: the variable is not set
        QTest::addColumn<QByteArray>("factor");
        QTest::newRow("empty") << QString() << QByteArray() << QByteArray();
        QTest::newRow("100") << u"100"_s << QByteArray() << QByteArray();
        QTest::newRow("125") << u"125"_s << QByteArray() << QByteArray("1.25");
        QTest::newRow("150") << u"150"_s << QByteArray() << QByteArray("1.5");
        QTest::newRow("200") << u"200"_s << QByteArray() << QByteArray("2");
        QTest::newRow("garbage") << u"1,5x"_s << QByteArray() << QByteArray();
        QTest::newRow("no size of the menu") << u"300"_s << QByteArray() << QByteArray();
        QTest::newRow("user's own") << u"150"_s << QByteArray("1.25") << QByteArray("1.25");
        QTest::newRow("user's own, empty") << u"150"_s << QByteArray("") << QByteArray("");
    }
    void displaySizeSetsTheScaleFactor()
    {
        QFETCH(QString, stored);
        QFETCH(QByteArray, own);
        QFETCH(QByteArray, factor);
        const bool hadOne = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
        const QByteArray before = qgetenv("QT_SCALE_FACTOR");
        if (own.isNull())
            qunsetenv("QT_SCALE_FACTOR");
        else
            qputenv("QT_SCALE_FACTOR", own);

        // Written by one run, read by the next before its QApplication.
        QTemporaryDir folder;
        const QString file = folder.filePath(u"tracelia.ini"_s);
        core::QSettingsStore(file).setText(core::Setting::DisplayScale, stored);
        MainMenu::applyDisplayScale(core::QSettingsStore(file));
        const bool set = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
        const QByteArray value = qgetenv("QT_SCALE_FACTOR");
        if (hadOne)
            qputenv("QT_SCALE_FACTOR", before);
        else
            qunsetenv("QT_SCALE_FACTOR");

        QCOMPARE(set, !factor.isNull());
        QCOMPARE(value, factor);
    }

private:
    QTimer m_modalCloser;
    QStringList m_modals; // the modal dialogs seen, each with its labels' first lines
};

QTEST_MAIN(TestMenuBar)
#include "tst_menubar.moc"
