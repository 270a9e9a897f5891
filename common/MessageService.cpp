/*
 * Asks the user for an answer or a text, either through modal Qt dialogs or from lists of prepared
 * replies. The Qt side turns a box into a QMessageBox and maps the button pressed back to an
 * Answer, so callers handle no Qt button values. The scripted side opens nothing: it records each
 * request, then hands out the prepared replies in order and falls back on a default once they run
 * out.
 */
#include "MessageService.h"

#include "Twips.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>

namespace common {

namespace {

QString titleOrProgramName(const QString &title)
{
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

QMessageBox::StandardButton standardButton(MessageService::Answer answer)
{
    switch (answer) {
    case MessageService::Answer::Ok:
        return QMessageBox::Ok;
    case MessageService::Answer::Yes:
        return QMessageBox::Yes;
    case MessageService::Answer::No:
        return QMessageBox::No;
    case MessageService::Answer::Cancel:
        return QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

} // namespace

MessageService::Answer QtMessageService::message(const Box &box)
{
    QMessageBox dialog(m_parent);
    dialog.setWindowTitle(titleOrProgramName(box.title));
    dialog.setText(box.text);
    dialog.setIcon(box.icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon);
    switch (box.buttons) {
    case Buttons::Ok:
        dialog.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::YesNoCancel:
        dialog.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        dialog.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    }
    // The first button is the default unless the caller names another.
    const Answer first = box.buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
    dialog.setDefaultButton(standardButton(box.defaultButton.value_or(first)));
    // Escape, or closing the box, then counts as No.
    if (box.buttons == Buttons::YesNo)
        dialog.setEscapeButton(QMessageBox::No);
    switch (dialog.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        // Ok comes through here as well, since it has no case of its own.
        return box.buttons == Buttons::YesNoCancel ? Answer::Cancel : Answer::Ok;
    }
}

QString QtMessageService::input(const Input &input)
{
    QInputDialog dialog(m_parent);
    dialog.setWindowTitle(titleOrProgramName(input.title));
    dialog.setLabelText(input.prompt);
    dialog.setTextValue(input.defaultAnswer);
    dialog.setInputMode(QInputDialog::TextInput);
    if (input.hideTyping)
        dialog.setTextEchoMode(QLineEdit::Password);
    if (input.positionTwips) {
        dialog.adjustSize();
        dialog.move(toPixels(input.positionTwips->x()), toPixels(input.positionTwips->y()));
    }
    // Cancelling gives a null string, which isEmpty() cannot tell from an empty text that was
    // accepted.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

MessageService::Answer ScriptedMessageService::message(const Box &box)
{
    boxes.append(box);
    // Each prepared answer serves once and is not checked against the buttons of the box.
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

} // namespace common
