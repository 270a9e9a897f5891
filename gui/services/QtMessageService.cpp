// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/services/QtMessageService.h"

#include "core/Twips.h"
#include "gui/services/DialogWindow.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QWindow>

#include <algorithm>

namespace gui {

using core::MessageService;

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
    case MessageService::Answer::Other:
        return QMessageBox::NoButton; // not a standard button
    }
    return QMessageBox::Ok;
}

// The window the box belongs to: the one whose command asks, else the service's own, else
// the window the user is working in, else the program's first visible main window. A hidden
// window cannot bring the box to the front: it is passed over.
QWidget *ownerWindow(QWidget *asking, QWidget *parent)
{
    for (QWidget *given : {asking, parent}) {
        if (given && given->window()->isVisible())
            return given->window();
    }
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    const QWidgetList widgets = QApplication::topLevelWidgets();
    // Windows in the order they were created, so the main window comes first.
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        for (QWidget *widget : widgets) {
            if (widget->windowHandle() == window && widget->isVisible() && widget->windowType() == Qt::Window)
                return widget;
        }
    }
    return nullptr;
}

// Wide enough for the whole title as a window manager draws it: a bold title font, plus its
// icon, buttons and frame, never wider than the screen.
int widthForTitle(const QWidget &dialog)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int decorations = 4 * (metrics.height() + 8) + 16;
    int width = metrics.horizontalAdvance(dialog.windowTitle()) + decorations;
    if (const QScreen *screen = dialog.screen())
        width = std::min(width, screen->availableGeometry().width() - 2 * metrics.height());
    return width;
}

// Message boxes size themselves from their layout when shown, so the width goes in as a spacer.
void reserveTitleWidth(QDialog &dialog)
{
    QLayout *layout = dialog.layout();
    if (!layout)
        return;
    auto *spacer = new QSpacerItem(widthForTitle(dialog), 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    if (auto *grid = qobject_cast<QGridLayout *>(layout))
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
    else
        layout->addItem(spacer);
}

} // namespace

MessageService::Answer QtMessageService::message(const Box &box)
{
    QMessageBox dialog(ownerWindow(box.window, m_parent));
    makeDialogOfWindow(dialog);
    dialog.setWindowTitle(titleOrProgramName(box.title));
    // User text (a route's name) is shown as it is, never read as rich text.
    dialog.setTextFormat(Qt::PlainText);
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
    case Buttons::YesNoOther:
        dialog.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    }
    QPushButton *other = box.buttons == Buttons::YesNoOther
                             ? dialog.addButton(box.otherButton, QMessageBox::AcceptRole)
                             : nullptr;
    // The first button is the default unless the caller names another.
    const Answer first = box.buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
    const Answer preferred = box.defaultButton.value_or(first);
    if (other && preferred == Answer::Other)
        dialog.setDefaultButton(other);
    else
        dialog.setDefaultButton(standardButton(preferred));
    // Closing a box that asks Yes or No is No: it changes nothing.
    if (box.buttons == Buttons::YesNo || box.buttons == Buttons::YesNoOther)
        dialog.setEscapeButton(QMessageBox::No);
    reserveTitleWidth(dialog);
    const int pressed = dialog.exec();
    if (other && dialog.clickedButton() == other)
        return Answer::Other;
    switch (pressed) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        if (box.buttons == Buttons::YesNoOther)
            return Answer::No;
        return box.buttons == Buttons::YesNoCancel ? Answer::Cancel : Answer::Ok;
    }
}

QString QtMessageService::input(const Input &input)
{
    QInputDialog dialog(ownerWindow(input.window, m_parent));
    makeDialogOfWindow(dialog);
    dialog.setWindowTitle(titleOrProgramName(input.title));
    dialog.setLabelText(input.prompt);
    for (QLabel *label : dialog.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    dialog.setTextValue(input.defaultAnswer);
    dialog.setInputMode(QInputDialog::TextInput);
    if (input.hideTyping)
        dialog.setTextEchoMode(QLineEdit::Password);
    reserveTitleWidth(dialog);
    if (input.positionTwips) {
        dialog.adjustSize();
        dialog.move(core::toPixels(input.positionTwips->x()), core::toPixels(input.positionTwips->y()));
    }
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

} // namespace gui
