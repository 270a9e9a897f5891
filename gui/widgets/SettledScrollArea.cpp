// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/SettledScrollArea.h"

#include <QCoreApplication>
#include <QEvent>

namespace gui {

void SettledScrollArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

} // namespace gui
