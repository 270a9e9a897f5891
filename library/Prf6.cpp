/*
 * Shows the library's index and name lists in a window, where a click on a row deletes or renames
 * that profile. When the window is activated it asks for the password, then refills the lists or,
 * on a refusal, empties them. A click hands the row to deleteProfile or renameProfile; on success
 * the returned lines replace those shown, the list is marked as changed and the window hides.
 * These boxes run inside avecNosBoites, whose counter and skip flag are shared with event(), so
 * that the activation coming back from a box does not ask for the password again.
 */
#include "Prf6.h"

#include "LibraryChanges.h"
#include "LibraryFiles.h"
#include "Password.h"
#include "Twips.h"

#include "ui_prf6.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QWindow>

namespace library {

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

Prf6::Prf6(const common::Services &services, MainWindowLink link, FileStore *files, QWidget *parent)
    : QWidget(parent, Qt::Window), m_services(services), m_link(std::move(link)), m_files(files),
      ui(std::make_unique<Ui::Prf6>())
{
    // Without a store from the caller the window owns a DiskFileStore; m_files points to the store
    // in use either way. A store passed in is only borrowed and must outlive the window.
    if (!m_files) {
        m_ownFiles = std::make_unique<DiskFileStore>();
        m_files = m_ownFiles.get();
    }
    ui->setupUi(this);
    move(common::toPixels(2265), common::toPixels(285));

    // The row is looked up at the moment of the click, because the lists are refilled after each
    // change.
    connect(ui->Liste1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { supprimerProfil(ui->Liste1->row(item)); });
    connect(ui->Liste2, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { renommerProfil(ui->Liste2->row(item)); });
    connect(ui->Commande1, &QPushButton::clicked, this, &Prf6::listerProfils);
    connect(ui->Commande2, &QPushButton::clicked, this, &Prf6::fermer);

    // Coming back from another window, after one of our boxes closed, asks again.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
        // A null window means that none of the program's windows has the focus, which leaves the
        // flag as it is. Focus changes made while a box is open are left out too.
        if (window && m_boxesOpen == 0 && window != windowHandle())
            m_skipActivation = false;
    });
}

Prf6::~Prf6() = default;

template <typename Operation> auto Prf6::avecNosBoites(Operation operation)
{
    const bool wasActive = isActiveWindow();
    // A counter, not a flag, so that one call inside another does not end the protection of the
    // outer one. The guard takes it down on every way out of operation(), an exception included.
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

bool Prf6::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        if (!isVisible()) {
            // a late activation for a window our own change has just hidden
        } else if (m_boxesOpen > 0) {
            // activation handed back while one of our boxes is still closing
        } else if (m_skipActivation) {
            // The flag covers a single activation: the next one asks for the password.
            m_skipActivation = false;
        } else {
            // After the event is handled, so that the window is active under its box.
            const bool handled = QWidget::event(event);
            // Opens a box and waits for its answer. The WindowActivate events that arrive
            // meanwhile find m_boxesOpen above 0 and do not start a second prompt.
            verifierMotDePasse();
            return handled;
        }
    }
    return QWidget::event(event);
}

void Prf6::hideEvent(QHideEvent *event)
{
    // A skip still pending would otherwise be spent on the next showing of the window, which would
    // then open without asking.
    m_skipActivation = false;
    QWidget::hideEvent(event);
}

void Prf6::montrer()
{
    show();
    raise();
    activateWindow();
}

void Prf6::ouvrirPourSuppression()
{
    montrer();
    // Each mode leaves one list enabled. Disabled, Liste2 still shows its names but takes no
    // clicks, so no renaming can start in this mode.
    ui->Liste2->setEnabled(false);
    ui->Liste1->setEnabled(true);
}

void Prf6::ouvrirPourRenommage()
{
    montrer();
    ui->Liste1->setEnabled(false);
    ui->Liste2->setEnabled(true);
}

void Prf6::viderListes()
{
    ui->Liste1->clear();
    ui->Liste2->clear();
    ui->Liste3->clear();
    ui->Liste4->clear();
}

void Prf6::verifierMotDePasse()
{
    const bool accepted = avecNosBoites([this] {
        // The hint is read, not typed: shown under the prompt, the hidden field left empty
        // (as its default answer it would become dots, and OK would send it as the password).
        QString prompt = QStringLiteral("Mot de Passe ? ");
        const QString hint = m_services.settings->text(common::Setting::IndicePasse);
        if (!hint.isEmpty())
            prompt += m_services.values->SautLigne + QStringLiteral("Indice : ") + hint;
        const QString answer = m_services.messages->input(common::MessageService::Input{
            prompt, QStringLiteral(" Suppression de fichier"), QString(), {}, true});
        if (checkPassword(*m_services.settings, answer))
            return true;
        m_services.messages->message(common::MessageService::Box{
            QStringLiteral(" Accès refusé !"), common::MessageService::Buttons::Ok, {}, {}, {}});
        return false;
    });
    if (!accepted) {
        viderListes();
        return;
    }
    listerProfils();
}

void Prf6::listerProfils()
{
    viderListes();
    const Listing listing = readListingWithBackups(*m_files);
    ui->Etiquette1->setText(indexFileName());
    ui->Etiquette6->setText(QStringLiteral("-> ") + indexBackupName());
    ui->Liste1->addItems(listing.indexLines);
    ui->Etiquette2->setText(nameFileName());
    ui->Etiquette8->setText(QStringLiteral("-> ") + nameBackupName());
    ui->Liste2->addItems(listing.nameLines);
    m_services.values->FichierCourant = nameFileName();
}

void Prf6::supprimerProfil(int position)
{
    ui->Etiquette1->setText(QStringLiteral(" "));
    ui->Liste3->clear();
    ui->Liste4->clear();
    PositionSupprimee = position;
    const DeletionResult result = avecNosBoites([&] {
        return deleteProfile(*m_files, *m_services.messages, lines(ui->Liste1), lines(ui->Liste2), position);
    });
    // Any other outcome leaves Liste1 and Liste2 as they were, while Liste3, Liste4 and Etiquette1
    // have already been blanked above.
    if (result.outcome != DeletionResult::Outcome::Deleted)
        return;
    ui->Etiquette3->setText(QString::number(position));
    ui->Etiquette1->setText(indexBackupName());
    fill(ui->Liste3, result.indexLines);
    fill(ui->Liste4, result.nameLines);
    // The clickable lists must follow the deletion at once: a row is passed on as a position, and
    // rows after the deleted one have moved up.
    fill(ui->Liste1, result.indexLines);
    fill(ui->Liste2, result.nameLines);
    if (m_link.clearLibraryView)
        m_link.clearLibraryView();
    changementTermine();
}

void Prf6::renommerProfil(int position)
{
    // row() gives -1 for an item that is not in the list, and item() gives null for a row out of
    // range, which the text() call below would dereference.
    if (position < 0 || position >= ui->Liste2->count())
        return;
    ui->Liste4->clear();
    const QString line = ui->Liste2->item(position)->text();
    const RenameResult result = avecNosBoites([&] {
        return renameProfile(*m_files, *m_services.messages, line, position,
                             m_services.values->ModeBibliotheque == 1,
                             [this](const QStringList &points) { fill(ui->Liste4, points); });
    });
    // Tested before the outcome, so the labels name the backup even when the renaming then goes no
    // further.
    if (result.backupMade) {
        ui->Etiquette2->setText(nameFileName());
        ui->Etiquette8->setText(QStringLiteral("-> ") + renameBackupName());
    }
    if (result.outcome != RenameResult::Outcome::Renamed)
        return;
    fill(ui->Liste4, result.workLines);
    fill(ui->Liste3, result.newNameLines);
    fill(ui->Liste2, result.newNameLines);
    changementTermine();
}

void Prf6::changementTermine()
{
    m_services.values->ListeModifiee = 1;
    // Hidden before the main window is brought forward; hideEvent drops any pending skip, and
    // event() passes over an activation that still arrives late.
    hide();
    if (m_link.bringToFront)
        m_link.bringToFront();
}

void Prf6::fermer()
{
    if (m_link.bringToFront)
        m_link.bringToFront();
}

} // namespace library
