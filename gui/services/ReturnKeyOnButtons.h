// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QCoreApplication;

namespace gui {

// Return (and the keypad's Enter) presses the focused push button, as Space
// does, in every window of the program: Qt gives buttons that key only in
// dialogs. Every other control (text boxes, lists, the grid, the editor's
// text) still gets the key as before.
class ReturnKeyOnButtons : public QObject
{
    Q_OBJECT

public:
    // Installs one filter for the whole application, owned by it; again does nothing.
    static void install(QCoreApplication &app);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ReturnKeyOnButtons(QObject *parent) : QObject(parent) {}
};

} // namespace gui
