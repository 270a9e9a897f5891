// Library access of the main window: listing, picking, saving, refresh, and
// opening the library window.
#include "Profil2.h"

#include "ui_profil2.h"

namespace profile {

void Profil2::connectLibrary() {}
void Profil2::listerBibliotheque() {}
void Profil2::choisirProfil(int) {}
void Profil2::choisirNom(int) {}
void Profil2::enregistrerProfil() {}
void Profil2::rafraichirBibliotheque() {}
void Profil2::ouvrirBibliothequeSuppression() {}
void Profil2::ouvrirBibliothequeRenommage() {}

} // namespace profile
