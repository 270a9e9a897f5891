// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ScriptedMessageService.h"

namespace core {

MessageService::Answer ScriptedMessageService::message(const Box &box)
{
    boxes.append(box);
    if (whileOpen)
        whileOpen(box);
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    // Unscripted: the answer a user pressing Enter would give.
    if (box.defaultButton)
        return *box.defaultButton;
    return box.buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
}

QString ScriptedMessageService::input(const Input &input)
{
    inputs.append(input);
    if (!m_inputs.isEmpty())
        return m_inputs.takeFirst();
    return input.defaultAnswer;
}

} // namespace core
