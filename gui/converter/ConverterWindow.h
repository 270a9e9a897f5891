// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ProgramControl.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class Feuille1;
}

namespace gui {

// The converter's only window: two amount boxes, each with its result label,
// the emblem that shows the organisation's name, and "Fin".
class ConverterWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ConverterWindow(core::ProgramControl &program, QWidget *parent = nullptr);
    ~ConverterWindow() override;

    // Window load: at its place, shown, the francs box with the focus.
    void load();

    // The organisation's name over four indented lines, an empty line above and below.
    static QString emblemCaption();

protected:
    // Only moves over the bare background reach here: the controls keep theirs.
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls by role, mapped to their object names in one place (ConverterWindow.cpp).
    QLineEdit *eurosBox() const;
    QLineEdit *francsBox() const;
    QLabel *francsResultLabel() const; // the euros box in francs
    QLabel *eurosResultLabel() const;  // the francs box in euros
    QLabel *emblemPicture() const;
    QLabel *emblemNameLabel() const; // shown while the pointer is over the emblem
    QPushButton *quitButton() const; // "Fin"
    QList<QLabel *> headingLabels() const;

    void convertEuros();
    void convertFrancs();
    void showName();
    void hideName();
    void quit();

    std::unique_ptr<Ui::Feuille1> ui;
    core::ProgramControl &m_program;
};

} // namespace gui
