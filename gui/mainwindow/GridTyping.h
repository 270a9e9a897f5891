// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class GridControl;

namespace gui {

// Typing into the route grid: each key builds the current cell's text from
// what was typed since the cell was entered, which replaces the cell's text.
class GridTyping
{
public:
    explicit GridTyping(GridControl &grid) : m_grid(grid) {}

    // One typed character; headings are not typed into.
    void keyTyped(int code);
    // A new current cell, or a drawing, starts the typing afresh.
    void restart() { m_typed.clear(); }
    const QString &typed() const { return m_typed; }

private:
    GridControl &m_grid;
    QString m_typed;
};

} // namespace gui
