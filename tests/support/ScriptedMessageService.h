// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/MessageService.h"

#include <QList>
#include <QString>

#include <functional>

namespace core {

// Answers from a queue, and remembers what it was asked: for tests.
class ScriptedMessageService : public MessageService
{
public:
    using MessageService::message;
    Answer message(const Box &box) override;
    QString input(const Input &input) override;

    void queueAnswer(Answer answer) { m_answers.append(answer); }
    void queueInput(const QString &text) { m_inputs.append(text); }

    QList<Box> boxes;
    QList<Input> inputs;
    // Runs while a box is open, as another program would meanwhile.
    std::function<void(const Box &)> whileOpen;

private:
    QList<Answer> m_answers;
    QList<QString> m_inputs;
};

} // namespace core
