#include "gui/mainwindow/MainWindow.h"

#include "core/TextValues.h"
#include "core/Twips.h"
#include "gui/widgets/Caption.h"
#include "route/DrawCommand.h"
#include "route/ProfileDrawing.h"

#include "gui/ui/ui_profil2.h"

#include <QCloseEvent>
#include <QEvent>
#include <QIcon>

namespace gui {

using namespace route;

namespace {

struct SamplePoint
{
    const char *name;
    double altitude;
    double distance;
};

// The route shown at the first start, before anything is stored.
constexpr SamplePoint samplePoints[] = {
    {"M Parc ", 1470, 0},  {"Suyen", 1600, 1.5}, {"Peyre", 2295, 6.5},
    {"Camplano", 2140, 1}, {"Pas", 2000, 5},     {"Sallent", 1305, 6},
};

} // namespace

MainWindow::MainWindow(const core::Services &services, QWidget *parent)
    : QWidget(parent), m_services(services), ui(std::make_unique<Ui::Profil2>())
{
    ui->setupUi(this);
    // The designed place, for when the window is restored from maximised.
    move(core::toPixels(600), core::toPixels(795));
    setWindowIcon(QIcon(QStringLiteral(":/tracelia/tracelia.png")));
    // The four scale boxes have the plainer look of their design: no border.
    for (QLineEdit *box : {ui->Texte1, ui->Texte2, ui->Texte3, ui->Texte4})
        box->setFrame(false);
    setMouseTracking(true);
    // The start-up caption fits its text, as every caption set later does: its
    // own background colour would otherwise show as a band past the words.
    gui::setCaption(ui->Etiquette20, ui->Etiquette20->text());
    // The white twin is the picture the report copies: the editor prints it again from its calls.
    ui->Image2->setRecording(true);

    connect(ui->Commande2, &QPushButton::clicked, this, &MainWindow::drawProfile);
    connectLibrary();
    connectCommands();
    connectReport();
}

MainWindow::~MainWindow() = default;

void MainWindow::startUp()
{
    showMaximized();

    ui->Texte5->setText(QStringLiteral("9"));
    ui->Texte6->setText(QStringLiteral("0"));
    ui->Texte7->setText(QStringLiteral("5"));
    ui->Texte8->setText(QStringLiteral("4"));
    ui->Texte9->setText(QStringLiteral("3"));

    GridControl *grid = ui->Grille1;
    grid->setColumnCount(4);
    const int widths[] = {300, 1400, 700, 900};
    for (int column = 0; column < 4; ++column)
        grid->setColumnWidthTwips(column, widths[column]);
    grid->setRows(7);
    grid->setCellText(0, 1, QStringLiteral("NOM"));
    grid->setCellText(0, 2, QStringLiteral("Alt.(m)"));
    grid->setCellText(0, 3, QStringLiteral("Dist.(km)"));
    int row = 1;
    for (const SamplePoint &point : samplePoints) {
        grid->setCellText(row, 0, QString::number(row));
        grid->setCellText(row, 1, QString::fromUtf8(point.name));
        grid->setCellText(row, 2, core::generalNumber(point.altitude));
        grid->setCellText(row, 3, core::generalNumber(point.distance));
        ++row;
    }

    listLibrary();
}

DrawInputs MainWindow::readDrawInputs() const
{
    DrawInputs in;
    const int points = std::clamp(m_state.pointCount, 0, MaxPoints);
    const GridControl *grid = ui->Grille1;
    for (int i = 1; i <= points; ++i) {
        if (i < grid->rowCount() && grid->columnCount() >= 4)
            in.rows.append(DrawInputs::Row{grid->cellText(i, 1), grid->cellText(i, 2), grid->cellText(i, 3)});
        else
            in.rows.append(std::nullopt);
    }
    in.horizontalScale = ui->Texte1->text();
    in.verticalScale = ui->Texte2->text();
    in.lowAltitude = ui->Texte3->text();
    in.highAltitude = ui->Texte4->text();
    in.departureHours = ui->Texte5->text();
    in.departureMinutes = ui->Texte6->text();
    in.gentleSpeed = ui->Texte7->text();
    in.mediumSpeed = ui->Texte8->text();
    in.steepSpeed = ui->Texte9->text();
    in.pauseMinutes = ui->Texte10->text();
    in.pausePoint = ui->Texte11->text();
    in.metres = ui->Coche12->isChecked();
    in.customScale = ui->Coche5->isChecked();
    const QRadioButton *options[] = {ui->Option1, ui->Option2, ui->Option3, ui->Option4, ui->Option5};
    in.option = 0;
    for (int i = 0; i < 5; ++i) {
        if (options[i]->isChecked())
            in.option = i + 1;
    }
    return in;
}

void MainWindow::drawProfile()
{
    ui->Commande2->setVisible(true);
    ui->Commande1->setVisible(false);
    ui->Commande8->setVisible(false);

    const DrawInputs inputs = readDrawInputs();
    DrawOptions options;
    options.distanceTicks = ui->Coche3->isChecked();
    options.altitudeTicks = ui->Coche4->isChecked();
    options.frame = ui->Coche10->isChecked();
    options.circles = ui->Coche8->isChecked();
    options.names = ui->Coche7->isChecked();
    options.points = ui->Coche2->isChecked();
    options.gradientLabels = ui->Coche1->isChecked();
    options.eraseSheet = ui->Coche6->isChecked();
    options.pausePoint = core::numericValue(inputs.pausePoint);

    const DrawOutputs out = computeItinerary(inputs, m_state, *m_services.values);

    if (out.showScaleBoxes) {
        ui->Texte1->setVisible(true);
        ui->Texte2->setVisible(true);
        ui->Texte3->setVisible(true);
    }
    ProfileSurfaces drawing = surfaces();
    prepareDrawing(drawing, options);
    ui->Liste1->clear();
    ui->Liste2->clear();
    ui->Liste1->addItems(out.itinerary);
    ui->Liste2->addItems(out.summary);

    // Reading the grid leaves its current cell on the last point's distance.
    if (out.pointsRead > 0 && out.pointsRead < ui->Grille1->rowCount())
        ui->Grille1->setCurrentCell(out.pointsRead, 3);
    cellBuffer.clear();

    ui->Commande1->setVisible(true);
    ui->Commande8->setVisible(true);

    if (out.horizontalScale)
        ui->Texte1->setText(*out.horizontalScale);
    if (out.verticalScale)
        ui->Texte2->setText(*out.verticalScale);
    if (out.lowAltitude)
        ui->Texte3->setText(*out.lowAltitude);
    if (out.highAltitude)
        ui->Texte4->setText(*out.highAltitude);
    gui::setCaption(ui->Etiquette5, out.scaleCaption);

    drawGraduationsAndProfile(drawing, options, m_state, *m_services.values, out.routeLength);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The hidden windows would keep the program alive: closing this one ends it.
    QWidget::closeEvent(event);
    if (event->isAccepted())
        m_services.program->endProgram();
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        refreshLibrary();
    return QWidget::event(event);
}

} // namespace gui
