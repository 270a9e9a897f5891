// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The records a text report holds after its summary, for the walk-time sheet
// printed from it: the main window writes them, the editor reads them back.
// Each is one quoted line: « Titre : Tour du lac », « Départ : 09 h 00 »,
// « Vitesses : V1 5 km/h, V2 4 km/h, V3 3 km/h », « Pause : 120 mn au point 4 »
// or « Pause : aucune ».
namespace core::reportrecords {

inline const QString Title = QStringLiteral("Titre : ");
inline const QString Departure = QStringLiteral("Départ : ");
inline const QString Speeds = QStringLiteral("Vitesses : ");
inline const QString Pause = QStringLiteral("Pause : ");
inline const QString NoPause = QStringLiteral("aucune");
// The title of a route without a name.
inline const QString UnnamedRoute = QStringLiteral("Itinéraire");

} // namespace core::reportrecords
