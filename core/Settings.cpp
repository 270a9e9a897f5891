// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Settings.h"

namespace core {

QString settingKey(Setting setting)
{
    switch (setting) {
    case Setting::ContactEmail:
        return QStringLiteral("contact/email");
    case Setting::PasswordHint:
        return QStringLiteral("bibliotheque/IndicePasse");
    case Setting::PasswordHash:
        return QStringLiteral("bibliotheque/MotDePasse");
    case Setting::GpxFolder:
        return QStringLiteral("gpx/DernierDossier");
    case Setting::ExportFolder:
        return QStringLiteral("fiche/DernierDossier");
    case Setting::RecentFiles:
        return QStringLiteral("fichiers/Recents");
    case Setting::DisplayScale:
        return QStringLiteral("affichage/Taille");
    case Setting::DepartureHours:
        return QStringLiteral("itineraire/HeureDepart");
    case Setting::DepartureMinutes:
        return QStringLiteral("itineraire/MinutesDepart");
    case Setting::GentleSpeed:
        return QStringLiteral("itineraire/V1");
    case Setting::MediumSpeed:
        return QStringLiteral("itineraire/V2");
    case Setting::SteepSpeed:
        return QStringLiteral("itineraire/V3");
    case Setting::PausePoint:
        return QStringLiteral("itineraire/PointPause");
    case Setting::PauseMinutes:
        return QStringLiteral("itineraire/DureePause");
    case Setting::VerticalScaleOption:
        return QStringLiteral("dessin/EchelleVerticale");
    case Setting::DrawingOptions:
        return QStringLiteral("dessin/Options");
    case Setting::MetresUnit:
        return QStringLiteral("itineraire/Metres");
    case Setting::WindowGeometry:
        return QStringLiteral("fenetre/Geometrie");
    case Setting::WalkerPace:
        return QStringLiteral("itineraire/Allures");
    }
    return QString();
}

QString settingDefault(Setting)
{
    return QString();
}

} // namespace core
