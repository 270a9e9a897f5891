#include "gui/librarywindow/LibraryWindow.h"

#include "core/Twips.h"
#include "library/LibraryChanges.h"
#include "library/LibraryFiles.h"
#include "library/Password.h"

#include "gui/services/DiskFileStore.h"
#include "gui/ui/ui_prf6.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QWindow>

namespace gui {

using namespace library;

namespace {

QStringList lines(const QListWidget *list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result.append(list->item(i)->text());
    return result;
}

void fill(QListWidget *list, const QStringList &lines)
{
    list->clear();
    list->addItems(lines);
}

} // namespace

LibraryWindow::LibraryWindow(const core::Services &services, MainWindowLink link, core::FileStore *files,
                             QWidget *parent)
    : QWidget(parent, Qt::Window), m_services(services), m_link(std::move(link)), m_files(files),
      ui(std::make_unique<Ui::Prf6>())
{
    if (!m_files) {
        m_ownFiles = std::make_unique<DiskFileStore>();
        m_files = m_ownFiles.get();
    }
    ui->setupUi(this);
    move(core::toPixels(2265), core::toPixels(285));

    connect(ui->Liste1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { deleteChosen(ui->Liste1->row(item)); });
    connect(ui->Liste2, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { renameChosen(ui->Liste2->row(item)); });
    connect(ui->Commande1, &QPushButton::clicked, this, &LibraryWindow::listProfiles);
    connect(ui->Commande2, &QPushButton::clicked, this, &LibraryWindow::closeCommand);

    // Coming back from another window, after one of our boxes closed, asks again.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
        if (window && m_boxesOpen == 0 && window != windowHandle())
            m_skipActivation = false;
    });
}

LibraryWindow::~LibraryWindow() = default;

template <typename Operation> auto LibraryWindow::withOwnBoxes(Operation operation)
{
    const bool wasActive = isActiveWindow();
    ++m_boxesOpen;
    const auto closed = qScopeGuard([this, wasActive] {
        --m_boxesOpen;
        // Our box gave the activation away; when it comes back, it is not the
        // user coming back. (Where it came back already, it was passed over.)
        if (wasActive && !isActiveWindow() && isVisible())
            m_skipActivation = true;
    });
    return operation();
}

bool LibraryWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        if (!isVisible()) {
            // a late activation for a window our own change has just hidden
        } else if (m_boxesOpen > 0) {
            // activation handed back while one of our boxes is still closing
        } else if (m_skipActivation) {
            m_skipActivation = false;
        } else {
            // After the event is handled, so that the window is active under its box.
            const bool handled = QWidget::event(event);
            askPassword();
            return handled;
        }
    }
    return QWidget::event(event);
}

void LibraryWindow::hideEvent(QHideEvent *event)
{
    m_skipActivation = false;
    QWidget::hideEvent(event);
}

void LibraryWindow::bringUp()
{
    show();
    raise();
    activateWindow();
}

void LibraryWindow::openForDeletion()
{
    bringUp();
    ui->Liste2->setEnabled(false);
    ui->Liste1->setEnabled(true);
}

void LibraryWindow::openForRenaming()
{
    bringUp();
    ui->Liste1->setEnabled(false);
    ui->Liste2->setEnabled(true);
}

void LibraryWindow::clearLists()
{
    ui->Liste1->clear();
    ui->Liste2->clear();
    ui->Liste3->clear();
    ui->Liste4->clear();
}

void LibraryWindow::askPassword()
{
    const bool accepted = withOwnBoxes([this] {
        // The hint is read, not typed: shown under the prompt, the hidden field left empty
        // (as its default answer it would become dots, and OK would send it as the password).
        QString prompt = QStringLiteral("Mot de Passe ? ");
        const QString hint = m_services.settings->text(core::Setting::PasswordHint);
        if (!hint.isEmpty())
            prompt += m_services.values->lineFeed + QStringLiteral("Indice : ") + hint;
        const QString answer = m_services.messages->input(core::MessageService::Input{
            prompt, QStringLiteral(" Suppression de fichier"), QString(), {}, true});
        if (checkPassword(*m_services.settings, answer))
            return true;
        m_services.messages->message(core::MessageService::Box{
            QStringLiteral(" Accès refusé !"), core::MessageService::Buttons::Ok, {}, {}, {}});
        return false;
    });
    if (!accepted) {
        clearLists();
        return;
    }
    listProfiles();
}

void LibraryWindow::listProfiles()
{
    clearLists();
    // Damaged lists far too large are neither read nor copied: the lists stay empty.
    const QString refusal = listingRefusal(*m_files);
    if (!refusal.isEmpty()) {
        withOwnBoxes([&] {
            return m_services.messages->message(core::MessageService::Box{
                refusal, core::MessageService::Buttons::Ok, {}, core::MessageService::Icon::Exclamation, {}});
        });
        return;
    }
    const Listing listing = readListingWithBackups(*m_files);
    ui->Etiquette1->setText(indexFileName());
    ui->Etiquette6->setText(QStringLiteral("-> ") + indexBackupName());
    ui->Liste1->addItems(listing.indexLines);
    ui->Etiquette2->setText(nameFileName());
    ui->Etiquette8->setText(QStringLiteral("-> ") + nameBackupName());
    ui->Liste2->addItems(listing.nameLines);
    m_services.values->currentFile = nameFileName();
}

void LibraryWindow::deleteChosen(int position)
{
    ui->Etiquette1->setText(QStringLiteral(" "));
    ui->Liste3->clear();
    ui->Liste4->clear();
    deletedPosition = position;
    const DeletionResult result = withOwnBoxes([&] {
        return deleteProfile(*m_files, *m_services.messages, lines(ui->Liste1), lines(ui->Liste2), position);
    });
    if (result.outcome != DeletionResult::Outcome::Deleted)
        return;
    ui->Etiquette3->setText(QString::number(position));
    ui->Etiquette1->setText(indexBackupName());
    fill(ui->Liste3, result.indexLines);
    fill(ui->Liste4, result.nameLines);
    fill(ui->Liste1, result.indexLines);
    fill(ui->Liste2, result.nameLines);
    if (m_link.clearLibraryView)
        m_link.clearLibraryView();
    changeFinished();
}

void LibraryWindow::renameChosen(int position)
{
    if (position < 0 || position >= ui->Liste2->count())
        return;
    ui->Liste4->clear();
    const QString line = ui->Liste2->item(position)->text();
    const RenameResult result = withOwnBoxes([&] {
        return renameProfile(*m_files, *m_services.messages, line, position,
                             m_services.values->libraryMode == 1,
                             [this](const QStringList &points) { fill(ui->Liste4, points); });
    });
    if (result.backupMade) {
        ui->Etiquette2->setText(nameFileName());
        ui->Etiquette8->setText(QStringLiteral("-> ") + renameBackupName());
    }
    if (result.outcome != RenameResult::Outcome::Renamed)
        return;
    fill(ui->Liste4, result.workLines);
    fill(ui->Liste3, result.newNameLines);
    fill(ui->Liste2, result.newNameLines);
    changeFinished();
}

void LibraryWindow::changeFinished()
{
    m_services.values->libraryChanged = 1;
    hide();
    if (m_link.bringToFront)
        m_link.bringToFront();
}

void LibraryWindow::closeCommand()
{
    if (m_link.bringToFront)
        m_link.bringToFront();
}

} // namespace gui
