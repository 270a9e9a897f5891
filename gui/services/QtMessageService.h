// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/MessageService.h"

class QWidget;

namespace gui {

// Qt's dialogs, each parented to (so transient for) the window that asks it:
// the box's own window, else the one given here, else a guess.
class QtMessageService : public core::MessageService
{
public:
    explicit QtMessageService(QWidget *parent = nullptr) : m_parent(parent) {}
    using MessageService::message;
    Answer message(const Box &box) override;
    QString input(const Input &input) override;

private:
    QWidget *m_parent;
};

} // namespace gui
