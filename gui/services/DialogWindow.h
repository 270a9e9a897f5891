// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDialog;

namespace gui {

// Makes a box or a small window a modal dialog of its parent window: a close
// button only, and no taskbar entry of its own. Call it before the first show.
void makeDialogOfWindow(QDialog &dialog);

} // namespace gui
