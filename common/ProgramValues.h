#pragma once

#include <QString>

namespace common {

// The values that cross windows. The application owns one and hands it to
// every window that needs it.
struct ProgramValues
{
    const QString SautLigne = QStringLiteral("\n");
    double FacteurHorizontal = 0.0;
    QString EchelleVerticaleTexte;
    int ModeBibliotheque = 0;
    int ListeModifiee = 0;
    QString FichierCourant;
    QString FichierEditeur;
};

} // namespace common
