#pragma once

#include "core/MessageService.h"

class QWidget;

namespace gui {

// Qt's dialogs, parented to a window when one is given.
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
