#pragma once

#include "ProfileState.h"
#include "ProgramValues.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace profile {

// What the draw command reads from the window, taken in one place.
struct DrawInputs
{
    // Rows 1 to NombrePoints of the grid: name, altitude and distance texts.
    // A row the grid does not have is missing, and its cells cannot be read.
    struct Row
    {
        QString nom;
        QString altitude;
        QString distance;
    };
    QList<std::optional<Row>> rows;

    QString texte1, texte2, texte3, texte4; // scale boxes
    QString texte5, texte6;                 // departure hours and minutes
    QString texte7, texte8, texte9;         // speeds V1, V2, V3
    QString texte10;                        // pause length, minutes
    QString texte11;                        // pause point
    bool metres = false;                    // Coche12
    bool echellePersonnalisee = false;      // Coche5
    int option = 5;                         // Option1 to Option5
};

// What the draw command writes back to the window.
struct DrawOutputs
{
    QStringList liste1;
    QStringList liste2;
    // New texts of the scale boxes; unset where a box keeps what it holds.
    std::optional<QString> texte1, texte2, texte3, texte4;
    bool montrerBoitesEchelle = false; // Texte1 to Texte3 made visible
    QString etiquette5;
    double longueur = 0.0; // distanceCumulee: the route's length in km
    double reduction = 1.0;
    int pointsLus = 0; // points read from the grid (at most MaxPoints)
};

// The time t in hours as whole hours and cut minutes ("00").
struct HeuresMinutes
{
    double heures = 0.0;
    QString minutes;
};
std::optional<HeuresMinutes> heureEnHeuresMinutes(double t);

// The computation stages of the draw command: the point loop with the two
// lists, then the scales and the altitude range. A step that cannot be
// evaluated is skipped and the values it would have set keep their previous
// values, in state and values as well.
DrawOutputs calculerItineraire(const DrawInputs &inputs, ProfileState &state, common::ProgramValues &values);

} // namespace profile
