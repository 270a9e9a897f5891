// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/WindowMessages.h"

namespace core {

// Forwards each box to the wrapped service, filling in this window on a copy only when the caller
// named none.
MessageService::Answer WindowMessages::message(const Box &box)
{
    Box asked = box;
    if (!asked.window)
        asked.window = m_window;
    return m_service.message(asked);
}

QString WindowMessages::input(const Input &input)
{
    Input asked = input;
    if (!asked.window)
        asked.window = m_window;
    return m_service.input(asked);
}

} // namespace core
