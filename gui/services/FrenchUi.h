// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

namespace gui {

// Loads Qt's own French translation (buttons "Oui", "Non", "Annuler"), maps
// the design fonts to the free faces installed on the machine, and sets up
// what every window shares: Return on a focused button, and windows exposed
// to screen readers as windows.
void setUpFrenchUi(QApplication &app);
void installFontSubstitutions();

} // namespace gui
