// Library access of the main window: listing, picking, saving, refresh, and
// opening the library window.
#include "Profil2.h"

#include "Caption.h"
#include "FileStore.h"
#include "LibraryFiles.h"
#include "Prf6.h"
#include "ProfileSaving.h"
#include "TextValues.h"

#include "ui_profil2.h"

#include <QEvent>
#include <QSignalBlocker>

#include <functional>
#include <utility>

namespace profile {

namespace {

// A click on a line runs the action, also on the line already selected. The
// press of a click that moves the selection has already acted through the
// selection change, so the click that ends it does not act a second time.
class LineClicks : public QObject
{
public:
    LineClicks(QListWidget *list, std::function<void(int)> action) : QObject(list)
    {
        list->viewport()->installEventFilter(this);
        connect(list, &QListWidget::currentRowChanged, this, [this] { m_selectionMoved = true; });
        connect(list, &QAbstractItemView::clicked, this, [this, action](const QModelIndex &index) {
            if (!std::exchange(m_selectionMoved, false))
                action(index.row());
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            m_selectionMoved = false;
        // The second press of a double click is no new click.
        else if (event->type() == QEvent::MouseButtonDblClick)
            m_selectionMoved = true;
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_selectionMoved = false;
};

} // namespace

void Profil2::connectLibrary()
{
    connect(ui->Commande5, &QPushButton::clicked, this, &Profil2::listerBibliotheque);
    connect(ui->Commande6, &QPushButton::clicked, this, &Profil2::enregistrerProfil);
    connect(ui->Commande11, &QPushButton::clicked, this, &Profil2::ouvrirBibliothequeSuppression);
    connect(ui->Commande12, &QPushButton::clicked, this, &Profil2::ouvrirBibliothequeRenommage);
    // A line selected by a click, a key or the program runs the same handler.
    connect(ui->Liste3, &QListWidget::currentRowChanged, this, &Profil2::choisirProfil);
    connect(ui->Liste4, &QListWidget::currentRowChanged, this, &Profil2::choisirNom);
    // A click on the line already selected picks it again (the cells edited since are replaced).
    new LineClicks(ui->Liste3, [this](int index) { choisirProfil(index); });
    new LineClicks(ui->Liste4, [this](int index) {
        if (ui->Liste3->currentRow() == index)
            choisirProfil(index);
        else
            choisirNom(index);
    });
}

void Profil2::listerBibliotheque()
{
    ui->Liste3->setVisible(true);
    ui->Liste4->setVisible(true);
    ui->Liste3->clear();
    ui->Liste4->clear();

    library::DiskFileStore files;
    const library::Listing listing = library::readListing(files);
    m_services.values->FichierCourant = library::nameFileName();
    ui->Liste3->addItems(listing.indexLines);
    ui->Liste4->addItems(listing.nameLines);
    if (!listing.indexLines.isEmpty()) {
        NumeroProfil = int(std::clamp(library::lineNumber(listing.indexLines.last()), -1e9, 1e9));
        RangeesProfil = int(std::clamp(library::lineRows(listing.indexLines.last()), -1e9, 1e9));
    }

    // Selecting the last line picks the most recently stored profile.
    ui->Liste3->setCurrentRow(ui->Liste3->count() - 1);
}

void Profil2::choisirProfil(int index)
{
    if (index < 0 || index >= ui->Liste3->count())
        return;
    ui->Liste1->clear();
    ui->Liste2->clear();
    // The name list follows (its handler finds Liste3 already on this line);
    // selecting before the focus comes keeps the focus from picking line 0.
    if (index < ui->Liste4->count())
        ui->Liste4->setCurrentRow(index);
    ui->Liste4->setFocus();
    ui->Image1->erase();

    GridControl *grille = ui->Grille1;
    grille->setRows(1);
    library::DiskFileStore files;
    const library::PickedProfile picked = library::pickProfile(files, ui->Liste3->item(index)->text());
    m_services.values->FichierCourant = picked.fileName;
    common::setCaption(ui->Etiquette20, picked.fileName);
    if (!picked.found)
        return;

    grille->setRows(picked.rows);
    m_state.NombrePoints = picked.rows - 1;
    for (int k = 1; k <= picked.cells.size(); ++k) {
        grille->setCellText(k, 0, QString::number(k));
        for (int column = 1; column <= 3; ++column)
            grille->setCellText(k, column, picked.cells[k - 1][column - 1]);
    }
    tracerProfil();
}

void Profil2::choisirNom(int index)
{
    if (index < 0 || index >= ui->Liste3->count() || ui->Liste3->currentRow() == index)
        return;
    ui->Liste3->setCurrentRow(index);
}

void Profil2::enregistrerProfil()
{
    const QString nom = library::askProfileName(*m_services.messages, *m_services.clock);
    ui->Liste3->setVisible(false);
    ui->Liste4->setVisible(false);
    ui->Liste3->clear();

    QList<library::RoutePoint> points;
    const int nombre = std::clamp(m_state.NombrePoints, 0, MaxPoints);
    for (int i = 1; i <= nombre; ++i)
        points.append({m_state.NomPoint[i], m_state.AltitudePoint[i], m_state.DistancePoint[i]});

    library::DiskFileStore files;
    const int rangees = ui->Grille1->rowCount();
    const library::SaveResult result =
        library::saveProfile(files, *m_services.messages, nom, points, rangees);
    m_services.values->FichierCourant = result.lastFile;
    NumeroProfil = result.number;
    if (result.outcome != library::SaveResult::Outcome::Saved)
        return; // the lists stay hidden until the next listing; the route stays on screen
    RangeesProfil = rangees;
    listerBibliotheque();
}

void Profil2::rafraichirBibliotheque()
{
    if (m_services.values->ListeModifiee != 1)
        return;
    listerBibliotheque();
    m_services.values->ListeModifiee = 0;
}

library::Prf6 *Profil2::bibliotheque()
{
    if (!m_prf6) {
        library::MainWindowLink link;
        link.clearLibraryView = [this] {
            common::setCaption(ui->Etiquette20, QStringLiteral(" "));
            ui->Liste3->clear();
            ui->Liste4->clear();
        };
        link.bringToFront = [this] {
            setWindowState(windowState() & ~Qt::WindowMinimized);
            show();
            raise();
            activateWindow();
        };
        m_prf6 = std::make_unique<library::Prf6>(m_services, std::move(link));
    }
    return static_cast<library::Prf6 *>(m_prf6.get());
}

void Profil2::ouvrirBibliothequeSuppression()
{
    bibliotheque()->ouvrirPourSuppression();
}

void Profil2::ouvrirBibliothequeRenommage()
{
    m_services.values->ModeBibliotheque = 1;
    bibliotheque()->ouvrirPourRenommage();
}

} // namespace profile
