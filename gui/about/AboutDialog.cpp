// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/about/AboutDialog.h"

#include "gui/services/DialogWindow.h"
#include "gui/widgets/WindowPlacement.h"

#include "gui/ui/ui_frmabout.h"

#include <QCloseEvent>
#include <QScreen>
#include <QStringList>

namespace gui {

QString aboutCredits()
{
    return QStringList{
        QStringLiteral("Tracelia 2001"),
        QString(),
        QStringLiteral("Dessine le profil d'altitude d'un itinéraire de randonnée et calcule, "
                       "pour chaque étape, la pente, le temps de marche et l'heure de passage."),
        QString(),
        QStringLiteral("Auteur : l'équipe Tracelia"),
        QStringLiteral("France, 2001"),
    }
        .join(u'\n');
}

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent), ui(new Ui::frmAbout)
{
    ui->setupUi(this);
    // Fixed single border: no resizing, no minimise or maximise button. The
    // close button stays: it is the window system's way to end the program.
    gui::makeDialogOfWindow(*this);
    setFixedSize(size());
    setSizeGripEnabled(false);
    ui->cmdAbout->setDefault(true);
    // Escape rejects the dialog, which closes it as "OK" does.
    connect(ui->cmdAbout, &QPushButton::clicked, this, &QDialog::accept);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::setCredits(const QString &text)
{
    ui->lblAbout->setText(text);
}

void AboutDialog::showEvent(QShowEvent *event)
{
    centreOnScreen();
    QDialog::showEvent(event);
}

void AboutDialog::closeEvent(QCloseEvent *event)
{
    // Unload mode 0: by the window system; 1: by the program.
    if (m_closingCheck && !m_closingCheck(event->spontaneous() ? 0 : 1)) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void AboutDialog::centreOnScreen()
{
    gui::centreOnScreen(this, parentWidget() ? parentWidget()->screen() : screen());
}

} // namespace gui
