// New route, grid typing, pointer read-out and the window's small commands.
#include "Profil2.h"

#include "ui_profil2.h"

namespace profile {

void Profil2::connectCommands() {}
void Profil2::nouveauProfil() {}
void Profil2::toucheGrille(int) {}
void Profil2::celluleChangee() {}
void Profil2::grillePerdFocus() {}
void Profil2::copierImage() {}
void Profil2::afficherLicence() {}
void Profil2::afficherAide() {}
void Profil2::echellesParDefaut() {}
void Profil2::quitter() {}
void Profil2::mousePressEvent(QMouseEvent *event) { QWidget::mousePressEvent(event); }
void Profil2::mouseMoveEvent(QMouseEvent *event) { QWidget::mouseMoveEvent(event); }

} // namespace profile
