// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/services/ReturnKeyOnButtons.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace gui {

void ReturnKeyOnButtons::install(QCoreApplication &app)
{
    if (app.findChild<ReturnKeyOnButtons *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    app.installEventFilter(new ReturnKeyOnButtons(&app));
}

bool ReturnKeyOnButtons::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto *button = qobject_cast<QPushButton *>(watched);
    if (!button || !button->hasFocus() || !button->isEnabled())
        return false;
    // Space presses once however long it is held; so does Return.
    if (!key->isAutoRepeat())
        button->click();
    return true;
}

} // namespace gui
