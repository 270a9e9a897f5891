// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QScreen>
#include <QWidget>

namespace gui {

// Centres a window on a screen: left = (screen width − window width) / 2, and so for the top.
inline void centreOnScreen(QWidget *window, const QScreen *screen)
{
    if (!screen)
        return;
    const QRect area = screen->geometry();
    window->move(area.x() + area.width() / 2 - window->width() / 2,
                 area.y() + area.height() / 2 - window->height() / 2);
}

} // namespace gui
