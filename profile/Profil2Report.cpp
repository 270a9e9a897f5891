// The text report of the route on screen.
#include "Profil2.h"

#include "ui_profil2.h"

namespace profile {

void Profil2::connectReport() {}
void Profil2::enregistrerTexte() {}

} // namespace profile
