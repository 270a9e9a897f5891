/*
 * Sets up the main window with its sample route and carries a draw from the controls to the
 * pictures. A draw copies the controls into a DrawInputs, lets calculerItineraire compute from
 * that copy while it updates m_state and the shared program values, then puts the results into
 * lists, boxes and caption before the profile itself is drawn. demarrer relies on the widgets and
 * connections the constructor made; it fills texts and grid but does not itself draw. Closing the
 * window ends the program.
 */
#include "Profil2.h"

#include "Caption.h"
#include "DrawCommand.h"
#include "ProfileDrawing.h"
#include "TextValues.h"
#include "Twips.h"

#include "ui_profil2.h"

#include <QCloseEvent>
#include <QEvent>
#include <QIcon>

namespace profile {

namespace {

struct SamplePoint
{
    const char *nom;
    double altitude;
    double distance;
};

// The route shown at the first start, before anything is stored.
constexpr SamplePoint samplePoints[] = {
    {"M Parc ", 1470, 0}, {"Suyen", 1600, 1.5}, {"Peyre", 2295, 6.5},
    {"Camplano", 2140, 1}, {"Pas", 2000, 5},    {"Sallent", 1305, 6},
};

} // namespace

Profil2::Profil2(const common::Services &services, QWidget *parent)
    : QWidget(parent), m_services(services), ui(std::make_unique<Ui::Profil2>())
{
    ui->setupUi(this);
    // The designed place, for when the window is restored from maximised.
    move(common::toPixels(600), common::toPixels(795));
    setWindowIcon(QIcon(QStringLiteral(":/tracelia/tracelia.png")));
    // The four scale boxes have the plainer look of their design: no border.
    for (QLineEdit *box : {ui->Texte1, ui->Texte2, ui->Texte3, ui->Texte4})
        box->setFrame(false);
    // Without tracking, moves reach the window only while a button is held, and mouseMoveEvent
    // could not hide the read-out label when the pointer passes over the background.
    setMouseTracking(true);
    // The start-up caption fits its text, as every caption set later does: its
    // own background colour would otherwise show as a band past the words.
    common::setCaption(ui->Etiquette20, ui->Etiquette20->text());

    connect(ui->Commande2, &QPushButton::clicked, this, &Profil2::tracerProfil);
    connectLibrary();
    connectCommands();
    connectReport();
}

// Defined here because the header only declares Ui::Profil2, and its unique_ptr needs the full
// type to delete it.
Profil2::~Profil2() = default;

void Profil2::demarrer()
{
    showMaximized();

    ui->Texte5->setText(QStringLiteral("9"));
    ui->Texte6->setText(QStringLiteral("0"));
    ui->Texte7->setText(QStringLiteral("5"));
    ui->Texte8->setText(QStringLiteral("4"));
    ui->Texte9->setText(QStringLiteral("3"));

    GridControl *grille = ui->Grille1;
    grille->setColumnCount(4);
    const int widths[] = {300, 1400, 700, 900};
    for (int column = 0; column < 4; ++column)
        grille->setColumnWidthTwips(column, widths[column]);
    // Row 0 holds the headings, so six sample points need seven rows.
    grille->setRows(7);
    grille->setCellText(0, 1, QStringLiteral("NOM"));
    grille->setCellText(0, 2, QStringLiteral("Alt.(m)"));
    grille->setCellText(0, 3, QStringLiteral("Dist.(km)"));
    int row = 1;
    for (const SamplePoint &point : samplePoints) {
        grille->setCellText(row, 0, QString::number(row));
        grille->setCellText(row, 1, QString::fromUtf8(point.nom));
        grille->setCellText(row, 2, common::generalNumber(point.altitude));
        grille->setCellText(row, 3, common::generalNumber(point.distance));
        ++row;
    }

    listerBibliotheque();
}

DrawInputs Profil2::readDrawInputs() const
{
    DrawInputs in;
    const int points = std::clamp(m_state.NombrePoints, 0, MaxPoints);
    const GridControl *grille = ui->Grille1;
    for (int i = 1; i <= points; ++i) {
        // A missing row still takes a place in the list, so that point i stays at index i - 1,
        // where calculerItineraire looks for it. The heading row counts in rowCount, hence i must
        // stay below it.
        if (i < grille->rowCount() && grille->columnCount() >= 4)
            in.rows.append(DrawInputs::Row{grille->cellText(i, 1), grille->cellText(i, 2), grille->cellText(i, 3)});
        else
            in.rows.append(std::nullopt);
    }
    in.texte1 = ui->Texte1->text();
    in.texte2 = ui->Texte2->text();
    in.texte3 = ui->Texte3->text();
    in.texte4 = ui->Texte4->text();
    in.texte5 = ui->Texte5->text();
    in.texte6 = ui->Texte6->text();
    in.texte7 = ui->Texte7->text();
    in.texte8 = ui->Texte8->text();
    in.texte9 = ui->Texte9->text();
    in.texte10 = ui->Texte10->text();
    in.texte11 = ui->Texte11->text();
    in.metres = ui->Coche12->isChecked();
    in.echellePersonnalisee = ui->Coche5->isChecked();
    const QRadioButton *options[] = {ui->Option1, ui->Option2, ui->Option3, ui->Option4, ui->Option5};
    // 0 stands for no button checked and gives a reduction of 1.
    in.option = 0;
    for (int i = 0; i < 5; ++i) {
        if (options[i]->isChecked())
            in.option = i + 1;
    }
    return in;
}

void Profil2::tracerProfil()
{
    ui->Commande2->setVisible(true);
    ui->Commande1->setVisible(false);
    ui->Commande8->setVisible(false);

    const DrawInputs inputs = readDrawInputs();
    DrawOptions options;
    options.abscisses = ui->Coche3->isChecked();
    options.ordonnees = ui->Coche4->isChecked();
    options.cadre = ui->Coche10->isChecked();
    options.cercles = ui->Coche8->isChecked();
    options.noms = ui->Coche7->isChecked();
    options.points = ui->Coche2->isChecked();
    options.pourcent = ui->Coche1->isChecked();
    options.effacerFeuille = ui->Coche6->isChecked();
    options.pointPause = common::numericValue(inputs.texte11);

    // Updates m_state and the shared values, which tracerGraduationsEtProfil is given at the end.
    // The inputs were copied first, so rewriting the boxes below cannot alter this draw.
    const DrawOutputs out = calculerItineraire(inputs, m_state, *m_services.values);

    if (out.montrerBoitesEchelle) {
        ui->Texte1->setVisible(true);
        ui->Texte2->setVisible(true);
        ui->Texte3->setVisible(true);
    }
    ProfileSurfaces drawing = surfaces();
    preparerDessin(drawing, options);
    ui->Liste1->clear();
    ui->Liste2->clear();
    ui->Liste1->addItems(out.liste1);
    ui->Liste2->addItems(out.liste2);

    // Reading the grid leaves its current cell on the last point's distance.
    if (out.pointsLus > 0 && out.pointsLus < ui->Grille1->rowCount())
        ui->Grille1->setCurrentCell(out.pointsLus, 3);
    // Cleared here too because currentCellChanged stays silent when that cell was already the
    // current one, and the next key must start from an empty buffer.
    TamponCellule.clear();

    ui->Commande1->setVisible(true);
    ui->Commande8->setVisible(true);

    // An unset text leaves its box as typed. Setting one from here does not tick Coche5, as the
    // event filter answers key presses only.
    if (out.texte1)
        ui->Texte1->setText(*out.texte1);
    if (out.texte2)
        ui->Texte2->setText(*out.texte2);
    if (out.texte3)
        ui->Texte3->setText(*out.texte3);
    if (out.texte4)
        ui->Texte4->setText(*out.texte4);
    common::setCaption(ui->Etiquette5, out.etiquette5);

    tracerGraduationsEtProfil(drawing, options, m_state, *m_services.values, out.longueur);
}

void Profil2::closeEvent(QCloseEvent *event)
{
    // The hidden windows would keep the program alive: closing this one ends it.
    QWidget::closeEvent(event);
    // The base class handles the event first, so a refused close leaves the program running.
    if (event->isAccepted())
        m_services.program->endProgram();
}

bool Profil2::event(QEvent *event)
{
    // Each activation renews the library listing; the event then goes on to the base class for its
    // normal handling.
    if (event->type() == QEvent::WindowActivate)
        rafraichirBibliotheque();
    return QWidget::event(event);
}

} // namespace profile
