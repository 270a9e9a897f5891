#pragma once

class QApplication;

namespace gui {

// Loads Qt's own French translation (buttons "Oui", "Non", "Annuler") and maps
// the design fonts to the free faces installed on the machine.
void setUpFrenchUi(QApplication &app);
void installFontSubstitutions();

} // namespace gui
