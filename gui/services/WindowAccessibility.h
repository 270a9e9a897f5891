// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace gui {

// Tells assistive technology that each top-level window is a window (or a
// dialog): a plain QWidget shown as a window otherwise reports the role of a
// filler (QAccessible::Client). Once per program; again does nothing.
void installWindowAccessibility();

} // namespace gui
