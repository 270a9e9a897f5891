// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/MessageService.h"
#include "core/Services.h"

namespace core {

// The boxes of one window: each box goes to the program's message service
// with that window named as the one asking, so that it stays with the window
// whose command asked it. A window holds one and hands it, in place of the
// program's service, to the logic it runs.
class WindowMessages : public MessageService
{
public:
    WindowMessages(MessageService &service, QWidget *window) : m_service(service), m_window(window) {}

    using MessageService::message;
    // A box that already names its window keeps it.
    Answer message(const Box &box) override;
    QString input(const Input &input) override;

private:
    MessageService &m_service;
    QWidget *m_window;
};

// The services of a window whose boxes go through its own WindowMessages.
inline Services withMessages(Services services, MessageService &messages)
{
    services.messages = &messages;
    return services;
}

} // namespace core
