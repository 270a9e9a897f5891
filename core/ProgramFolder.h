// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace core {

// The program's own folder: its per-user data folder, created when missing.
// The install folder is read-only, and the route library must stay in one
// place for the whole run, so this is where every bare file name resolves.
QString programFolder();

// Makes the program's own folder the current directory; false when it cannot.
bool enterProgramFolder();

} // namespace core
