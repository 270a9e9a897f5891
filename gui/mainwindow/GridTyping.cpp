// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/mainwindow/GridTyping.h"

#include "gui/widgets/GridControl.h"
#include "route/RouteEditing.h"

namespace gui {

// Passes each key through the route editing rule and writes the whole result to the current cell,
// never appending to its old text.
void GridTyping::keyTyped(int code)
{
    // Updated before the heading check, so a key typed in row 0 or column 0 still changes m_typed
    // until restart() clears it.
    m_typed = route::cellTextAfterKey(m_typed, code);
    if (m_grid.currentRow() >= 1 && m_grid.currentColumn() >= 1)
        m_grid.setCellText(m_grid.currentRow(), m_grid.currentColumn(), m_typed);
}

} // namespace gui
