#include "gui/converter/ConverterWindow.h"

#include "converter/Conversions.h"
#include "core/Twips.h"
#include "gui/ui/ui_feuille1.h"

#include <QMouseEvent>

namespace gui {

using namespace converter;

namespace {

// A label that sizes to its text grows to the right from its left edge.
void setAutoSizedText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

} // namespace

ConverterWindow::ConverterWindow(core::ProgramControl &program, QWidget *parent)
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

    connect(ui->Texte1, &QLineEdit::textChanged, this, &ConverterWindow::convertEuros);
    connect(ui->Texte2, &QLineEdit::textChanged, this, &ConverterWindow::convertFrancs);
    connect(ui->Commande1, &QPushButton::clicked, this, &ConverterWindow::quit);
    ui->Image1->installEventFilter(this);
}

ConverterWindow::~ConverterWindow() = default;

void ConverterWindow::load()
{
    move(core::toPixels(150), core::toPixels(1485));
    show();
    ui->Texte2->setFocus();
}

QString ConverterWindow::emblemCaption()
{
    const QString lineFeed(QChar(10));
    QString caption = QStringLiteral(" ");
    for (const QString &part : {QStringLiteral(" Les"), QStringLiteral(" Valmorées"), QStringLiteral(" Sans"),
                                QStringLiteral(" Bornelles")})
        caption += lineFeed + part;
    return caption + lineFeed;
}

void ConverterWindow::mouseMoveEvent(QMouseEvent *event)
{
    hideName();
    event->accept();
}

bool ConverterWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->Image1 && event->type() == QEvent::MouseMove) {
        showName();
        // Taken here, so the move does not go on to the window and hide the name again.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ConverterWindow::convertEuros()
{
    setAutoSizedText(ui->Etiquette1, francsTextFromEuros(ui->Texte1->text()));
}

void ConverterWindow::convertFrancs()
{
    setAutoSizedText(ui->Etiquette6, eurosTextFromFrancs(ui->Texte2->text()));
}

void ConverterWindow::showName()
{
    ui->Etiquette7->setText(emblemCaption());
    ui->Etiquette7->setVisible(true);
}

void ConverterWindow::hideName()
{
    ui->Etiquette7->setVisible(false);
}

void ConverterWindow::quit()
{
    m_program.endProgram();
}

} // namespace gui
