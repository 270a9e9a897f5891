#pragma once

#include "ProfileState.h"
#include "Services.h"

#include <QPointF>
#include <QWidget>

#include <memory>

namespace Ui {
class Profil2;
}

namespace library {
class Prf6;
}

namespace profile {

struct DrawInputs;
struct ProfileSurfaces;

// The main window: the route grid, the draw command and the window's commands.
// Handlers are spread over a few files by concern (library access, commands,
// text report); each file wires its own controls in its connect function.
class Profil2 : public QWidget
{
    Q_OBJECT

public:
    explicit Profil2(const common::Services &services, QWidget *parent = nullptr);
    ~Profil2() override;

    // Window load: show at once, default texts, grid and sample route, listing.
    void demarrer();

    const ProfileState &state() const { return m_state; }
    ProfileState &state() { return m_state; }

    // The draw command ("Traçé").
    void tracerProfil();

    // --- library access (Profil2Library.cpp)
    void listerBibliotheque();
    void choisirProfil(int index);
    void choisirNom(int index);
    void enregistrerProfil();
    void rafraichirBibliotheque();
    void ouvrirBibliothequeSuppression();
    void ouvrirBibliothequeRenommage();
    int NumeroProfil = 0;
    int RangeesProfil = 0;

    // --- route editing and small commands (Profil2Commands.cpp)
    void nouveauProfil();
    void toucheGrille(int code);
    void celluleChangee();
    void grillePerdFocus();
    void copierImage();
    void afficherLicence();
    void afficherAide();
    void echellesParDefaut();
    void quitter();
    QString TamponCellule;
    // Pointer read-out over Image1, and the right press that hides Image2.
    void lectureCurseur(QPointF position);
    void image2Pressee(Qt::MouseButton button);
    // The "Kms" / "Mètres" pair, kept exclusive.
    void basculerKms(bool coche);
    void basculerMetres(bool coche);
    // The first key typed in a scale box switches to the typed scales.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // --- text report (Profil2Report.cpp)
    void enregistrerTexte();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    DrawInputs readDrawInputs() const;

    // --- drawing surfaces (Profil2Drawing.cpp): Image1, Image2 and the hidden
    // scale sheet, loaded the first time it is referred to.
    ProfileSurfaces surfaces();
    std::unique_ptr<QWidget> m_profil3;

    // --- text report (Profil2Report.cpp): the editor window, loaded by the
    // first report and kept until the program ends.
    std::unique_ptr<QWidget> m_editor;

    // --- library access (Profil2Library.cpp): the library window, loaded the
    // first time "Supprimer" or "Renommer" opens it, then only shown or hidden.
    library::Prf6 *bibliotheque();
    std::unique_ptr<QWidget> m_prf6;

    void connectLibrary();
    void connectCommands();
    void connectReport();

    common::Services m_services;
    ProfileState m_state;
    std::unique_ptr<Ui::Profil2> ui;
};

} // namespace profile
