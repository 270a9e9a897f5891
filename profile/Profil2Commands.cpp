// New route, grid typing, pointer read-out and the window's small commands.
#include "Profil2.h"

#include "Caption.h"
#include "HelpTexts.h"
#include "ProfileDrawing.h"
#include "ReadOut.h"
#include "RouteEditing.h"

#include "ui_profil2.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>

#include <chrono>
#include <memory>
#include <utility>

namespace profile {

namespace {

// How long "Copier l'image" keeps the clipboard picture on screen.
constexpr std::chrono::milliseconds pauseCopie{500};

// Where "New" puts its point-count box, in twips from the screen's top-left corner.
constexpr QPoint positionBoiteNombre{4300, 3300};

// A key that types a character into a box. Tab moves the focus and Delete
// removes; neither types anything.
bool toucheCaractere(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return false;
    default:
        return !event->text().isEmpty();
    }
}

// The six lines of an empty profile: the two axes and the frame.
void tracerCadreVide(common::DrawingSurface &surface)
{
    surface.line({5, 70}, {145, 70});
    surface.line({5, 5}, {5, 70});
    tracerCadre(surface);
}

} // namespace

void Profil2::connectCommands()
{
    connect(ui->Commande9, &QPushButton::clicked, this, &Profil2::nouveauProfil);
    connect(ui->Commande1, &QPushButton::clicked, this, &Profil2::copierImage);
    connect(ui->Commande10, &QPushButton::clicked, this, &Profil2::afficherLicence);
    connect(ui->Commande3, &QPushButton::clicked, this, &Profil2::afficherAide);
    connect(ui->Commande4, &QPushButton::clicked, this, &Profil2::echellesParDefaut);
    connect(ui->Commande7, &QPushButton::clicked, this, &Profil2::quitter);

    connect(ui->Grille1, &GridControl::keyTyped, this, &Profil2::toucheGrille);
    connect(ui->Grille1, &QTableWidget::currentCellChanged, this, [this] { celluleChangee(); });
    connect(ui->Grille1, &GridControl::focusLost, this, &Profil2::grillePerdFocus);

    // A box's action runs on a change of its tick by the user and by the
    // program alike, so toggled rather than clicked.
    for (QCheckBox *option :
         {ui->Coche1, ui->Coche2, ui->Coche3, ui->Coche4, ui->Coche7, ui->Coche8, ui->Coche10, ui->Coche5})
        connect(option, &QCheckBox::toggled, this, [this] { tracerProfil(); });
    connect(ui->Coche11, &QCheckBox::toggled, this, &Profil2::basculerKms);
    connect(ui->Coche12, &QCheckBox::toggled, this, &Profil2::basculerMetres);
    // An option button redraws when it becomes the chosen one, however it was
    // chosen (click, arrow keys, an assistive tool's toggle), and on a click on
    // the one already chosen. The click that chooses one has already redrawn
    // through the change, so its end does not redraw again.
    auto redessineParLeChoix = std::make_shared<bool>(false);
    for (QRadioButton *option : {ui->Option1, ui->Option2, ui->Option3, ui->Option4, ui->Option5}) {
        connect(option, &QRadioButton::pressed, this,
                [redessineParLeChoix] { *redessineParLeChoix = false; });
        connect(option, &QRadioButton::toggled, this, [this, redessineParLeChoix](bool choisie) {
            if (!choisie)
                return;
            *redessineParLeChoix = true;
            tracerProfil();
        });
        connect(option, &QRadioButton::clicked, this, [this, redessineParLeChoix] {
            if (!std::exchange(*redessineParLeChoix, false))
                tracerProfil();
        });
    }

    ui->Texte1->installEventFilter(this);
    ui->Texte2->installEventFilter(this);

    connect(ui->Image1, &PictureBox::mouseMovedUser, this,
            [this](QPointF position, Qt::MouseButtons) { lectureCurseur(position); });
    connect(ui->Image2, &PictureBox::mousePressedUser, this,
            [this](QPointF, Qt::MouseButton button, Qt::MouseButtons) { image2Pressee(button); });
    // The label lets the pointer through to the picture, and shows the drawing behind its text.
    ui->Etiquette21->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->Etiquette21->setAutoFillBackground(false);
}

void Profil2::nouveauProfil()
{
    ui->Commande2->setVisible(true);

    ProfileSurfaces dessin = surfaces();
    common::DrawingSurface *feuille = dessin.feuille ? dessin.feuille() : nullptr;
    if (feuille) {
        feuille->setMillimetreScale();
        feuille->setUserScale(150, 75);
    }
    ui->Liste1->clear();
    ui->Liste2->clear();
    if (feuille)
        feuille->erase();
    if (dessin.image1) {
        dessin.image1->erase();
        tracerCadreVide(*dessin.image1);
    }
    if (feuille)
        tracerCadreVide(*feuille);

    const int ancien = m_state.NombrePoints;
    GridControl *grille = ui->Grille1;
    const QString reponse = m_services.messages->input(
        {QStringLiteral("Nombre de Points ? "), QStringLiteral("Traçé d'un profil"),
         QString::number(grille->rowCount() - 1), positionBoiteNombre, false});
    const NombrePointsLu lu = lireNombrePoints(reponse);
    if (lu.annule) {
        m_services.program->endProgram();
        return;
    }
    // The route tables hold MaxPoints points: a larger answer is brought down, and said so.
    if (lu.ramene)
        m_services.messages->message(messageNombreRamene());
    m_state.NombrePoints = lu.points;
    ui->Liste1->addItem(QStringLiteral("Nombre de points = ") + QString::number(m_state.NombrePoints));

    const auto garder = m_services.messages->message({QStringLiteral("Voulez-vous conserver les données ? "),
                                                      common::MessageService::Buttons::YesNoCancel,
                                                      QString(),
                                                      common::MessageService::Icon::None,
                                                      {}});
    if (garder == common::MessageService::Answer::Cancel) {
        m_services.program->endProgram();
        return;
    }
    if (garder == common::MessageService::Answer::No) {
        grille->setRows(ancien + 1);
        for (int column = 0; column <= 3; ++column) {
            for (int row = 1; row <= ancien; ++row)
                grille->setCellText(row, column, QStringLiteral(" "));
        }
    }
    grille->setRows(m_state.NombrePoints + 1);
    for (int row = 1; row <= m_state.NombrePoints; ++row)
        grille->setCellText(row, 0, QString::number(row));
}

void Profil2::toucheGrille(int code)
{
    ui->Commande6->setVisible(true);
    TamponCellule = tamponApresTouche(TamponCellule, code);
    // Headings are not typed into.
    GridControl *grille = ui->Grille1;
    if (grille->currentRow() >= 1 && grille->currentColumn() >= 1)
        grille->setCellText(grille->currentRow(), grille->currentColumn(), TamponCellule);
}

void Profil2::celluleChangee()
{
    TamponCellule.clear();
}

void Profil2::grillePerdFocus()
{
    // Only a move of the focus inside the window: leaving the window for
    // another one, or for a message box, is no loss of focus for the grid.
    const QWidget *nouveau = QApplication::focusWidget();
    if (!nouveau || nouveau->window() != window())
        return;
    ui->Commande2->setFocus(Qt::OtherFocusReason);
}

void Profil2::copierImage()
{
    PictureBox *image2 = ui->Image2;
    image2->show();
    image2->raise();
    // Painted now: the pause below lets no event through.
    image2->repaint();
    m_services.clipboard->clear();
    m_services.clipboard->setImage(image2->picture());
    QThread::msleep(static_cast<unsigned long>(pauseCopie.count()));
    image2->hide();
    m_services.messages->message(
        QStringLiteral("L'image de cet itinéraire a été placée dans votre presse-papiers"));
}

void Profil2::afficherLicence()
{
    m_services.messages->message(noticeLicence(m_services.settings->text(common::Setting::ContactEmail),
                                               m_services.values->SautLigne));
}

void Profil2::afficherAide()
{
    m_services.messages->message(
        texteAide(m_services.settings->text(common::Setting::ContactEmail), m_services.values->SautLigne));
}

void Profil2::echellesParDefaut()
{
    if (ui->Coche5->isChecked()) {
        ui->Texte1->setVisible(true);
        ui->Texte2->setVisible(true);
        ui->Texte3->setVisible(true);
        ui->Texte1->setText(QStringLiteral("28000"));
        ui->Texte2->setText(QStringLiteral("2700"));
        ui->Texte3->setText(QStringLiteral("800"));
        ui->Texte4->setText(QStringLiteral("2650"));
    } else {
        ui->Texte1->setText(QStringLiteral("000"));
        ui->Texte2->setText(QStringLiteral("00"));
        ui->Texte3->setText(QStringLiteral("00"));
        ui->Texte4->setText(QStringLiteral("00"));
    }
}

void Profil2::quitter()
{
    m_services.program->endProgram();
}

void Profil2::basculerKms(bool coche)
{
    // Setting the other box runs its own action, which finds the pair consistent.
    if (coche)
        ui->Coche12->setChecked(false);
    else
        ui->Coche12->setChecked(true);
}

void Profil2::basculerMetres(bool coche)
{
    if (coche)
        ui->Coche11->setChecked(false);
    else
        ui->Coche11->setChecked(true);
}

bool Profil2::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == ui->Texte1 || watched == ui->Texte2) && event->type() == QEvent::KeyPress &&
        toucheCaractere(static_cast<QKeyEvent *>(event))) {
        // Ticking the box redraws at once, before the key reaches the box.
        ui->Coche5->setChecked(true);
    }
    return QWidget::eventFilter(watched, event);
}

void Profil2::lectureCurseur(QPointF position)
{
    const LectureCurseur lecture =
        lireCurseur(position, m_state.AltitudeBasse, m_state.FacteurVertical,
                    m_services.values->FacteurHorizontal, m_services.values->SautLigne);
    QLabel *etiquette = ui->Etiquette21;
    if (!lecture.visible) {
        etiquette->hide();
        return;
    }
    etiquette->show();
    PictureBox *image1 = ui->Image1;
    if (image1->cursor().shape() != Qt::CrossCursor)
        image1->setCursor(Qt::CrossCursor);
    etiquette->move(unitesEnPixels(lecture.position, image1->contentsRect(), image1->scaleSize()));
    common::setCaption(etiquette, lecture.legende);
}

void Profil2::image2Pressee(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        ui->Image2->hide();
}

// Presses and moves reach the window from its background, and also from
// controls that pass them on; only the background counts.
void Profil2::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton && !childAt(event->position().toPoint())) {
        m_services.program->endProgram();
        return;
    }
    QWidget::mousePressEvent(event);
}

void Profil2::mouseMoveEvent(QMouseEvent *event)
{
    if (!childAt(event->position().toPoint()))
        ui->Etiquette21->hide();
    QWidget::mouseMoveEvent(event);
}

} // namespace profile
