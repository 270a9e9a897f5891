// The text report of the route on screen.
#include "Profil2.h"

#include "FrmEditor.h"
#include "TextReport.h"

#include "ui_profil2.h"

namespace profile {

void Profil2::connectReport()
{
    connect(ui->Commande8, &QPushButton::clicked, this, &Profil2::enregistrerTexte);
}

void Profil2::enregistrerTexte()
{
    const QList<QListWidgetItem *> chosen = ui->Liste4->selectedItems();
    const QString nameLine = chosen.isEmpty() ? QString() : chosen.first()->text();
    QStringList statistics;
    for (int row = 0; row < ui->Liste1->count(); ++row)
        statistics << ui->Liste1->item(row)->text();

    common::ProgramValues &values = *m_services.values;
    // One reading of the clock, so that the name and the first line agree.
    const QDateTime now = m_services.clock->now();
    values.FichierCourant = reportFileName(now);
    if (!appendReport(values.FichierCourant, reportLines(now, nameLine, statistics))) {
        // The editor is not opened on a report that is not there.
        m_services.messages->message({reportErrorMessage(values.FichierCourant),
                                      common::MessageService::Buttons::Ok,
                                      {},
                                      common::MessageService::Icon::Exclamation,
                                      {}});
        return;
    }

    m_services.clipboard->clear();
    m_services.clipboard->setImage(ui->Image2->picture());

    values.FichierEditeur = values.FichierCourant;
    // Loaded once: a later report only brings the editor to the front, with the text it has.
    if (!m_editor) {
        auto window = std::make_unique<editor::FrmEditor>(m_services);
        window->startUp();
        m_editor = std::move(window);
    }
    m_editor->show();
    m_editor->raise();
    m_editor->activateWindow();

    m_services.program->beep();
}

} // namespace profile
