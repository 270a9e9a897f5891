// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

class QWidget;

namespace core {

// Message boxes and input boxes with the exact button sets the windows use.
class MessageService
{
public:
    enum class Buttons
    {
        Ok,
        YesNoCancel,
        YesNo,
        YesNoOther // Yes, No and a third choice named by Box::otherButton
    };
    enum class Answer
    {
        Ok,
        Yes,
        No,
        Cancel,
        Other
    };
    enum class Icon
    {
        None,
        Exclamation
    };

    struct Box
    {
        QString text;
        Buttons buttons = Buttons::Ok;
        QString title; // empty: the program's own name is shown
        Icon icon = Icon::None;
        std::optional<Answer> defaultButton;
        // The window whose command asks: the box is transient for it and leaves
        // it in front when it closes. None: the service guesses one.
        QWidget *window = nullptr;
        QString otherButton = {}; // the words of YesNoOther's third button
    };

    struct Input
    {
        QString prompt;
        QString title;
        QString defaultAnswer;
        std::optional<QPoint> positionTwips; // top-left corner on the screen
        bool hideTyping = false;             // for passwords
        QWidget *window = nullptr;           // as for a message box
    };

    virtual ~MessageService() = default;
    virtual Answer message(const Box &box) = 0;
    // A cancelled box answers the empty text.
    virtual QString input(const Input &input) = 0;

    Answer message(const QString &text) { return message(Box{text, Buttons::Ok, {}, Icon::None, {}}); }
};

} // namespace core
