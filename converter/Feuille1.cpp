#include "Feuille1.h"

#include "Conversions.h"
#include "Twips.h"
#include "ui_feuille1.h"

#include <QMouseEvent>

namespace converter {

namespace {

// A label that sizes to its text grows to the right from its left edge.
void setAutoSizedText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

} // namespace

Feuille1::Feuille1(common::ProgramControl &program, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::Feuille1>()), m_program(program)
{
    ui->setupUi(this);
    // The headings size to their text in the face this machine has.
    for (QLabel *label : {ui->Etiquette2, ui->Etiquette3, ui->Etiquette4, ui->Etiquette5})
        label->adjustSize();
    // Each control keeps its own mouse events, handled or not: only moves over the
    // bare background reach the window (and hide the emblem's name).
    for (QWidget *child : findChildren<QWidget *>())
        child->setAttribute(Qt::WA_NoMousePropagation);

    connect(ui->Texte1, &QLineEdit::textChanged, this, &Feuille1::convertirEuros);
    connect(ui->Texte2, &QLineEdit::textChanged, this, &Feuille1::convertirFrancs);
    connect(ui->Commande1, &QPushButton::clicked, this, &Feuille1::quitter);
    ui->Image1->installEventFilter(this);
}

Feuille1::~Feuille1() = default;

void Feuille1::charger()
{
    move(common::toPixels(150), common::toPixels(1485));
    show();
    ui->Texte2->setFocus();
}

QString Feuille1::legendeEmbleme()
{
    const QString sautLigne(QChar(10));
    QString legende = QStringLiteral(" ");
    for (const QString &part : {QStringLiteral(" Les"), QStringLiteral(" Valmorées"), QStringLiteral(" Sans"),
                                QStringLiteral(" Bornelles")})
        legende += sautLigne + part;
    return legende + sautLigne;
}

void Feuille1::mouseMoveEvent(QMouseEvent *event)
{
    masquerNom();
    event->accept();
}

bool Feuille1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->Image1 && event->type() == QEvent::MouseMove) {
        afficherNom();
        // Taken here, so the move does not go on to the window and hide the name again.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Feuille1::convertirEuros()
{
    setAutoSizedText(ui->Etiquette1, eurosEnFrancs(ui->Texte1->text()));
}

void Feuille1::convertirFrancs()
{
    setAutoSizedText(ui->Etiquette6, francsEnEuros(ui->Texte2->text()));
}

void Feuille1::afficherNom()
{
    ui->Etiquette7->setText(legendeEmbleme());
    ui->Etiquette7->setVisible(true);
}

void Feuille1::masquerNom()
{
    ui->Etiquette7->setVisible(false);
}

void Feuille1::quitter()
{
    m_program.endProgram();
}

} // namespace converter
