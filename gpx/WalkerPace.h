// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gpx/WalkSpeeds.h"
#include "route/WalkingStandard.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace gpx {

// The walker's own pace: the speeds V1 to V3 and the standard's three rates of
// the recorded walks they chose to keep, each figure the mean of the walks that
// gave it, weighted by their walking time, so that a long walk counts for more
// than a stroll.
class WalkerPace
{
public:
    enum Figure
    {
        Gentle, // V1, km/h
        Medium,
        Steep,
        Flat,    // the standard's speed, km/h
        Ascent,  // m/h
        Descent, // m/h
        FigureCount
    };

    // Read back from the settings: nothing for an empty or damaged text, so
    // that the defaults stand.
    static std::optional<WalkerPace> fromText(QStringView text);
    // Numbers in C form, whatever the locale.
    QString text() const;

    // This pace with one more walk kept.
    WalkerPace withWalk(const WalkSpeeds &walk) const;

    int walks() const { return m_walks; }
    double hours() const { return m_hours; }
    // As shown: speeds to 0.1 km/h, rates to the whole m/h; none when no kept walk gave it.
    std::optional<double> figure(Figure which) const;
    // The rates for the standard's column, the standard's own where none was
    // learned; nothing when none is the walker's.
    std::optional<route::KeptRates> keptRates() const;

private:
    struct Mean
    {
        double value = 0.0;
        double hours = 0.0; // of the walks that gave it; none at 0
    };
    std::array<Mean, FigureCount> m_means{};
    int m_walks = 0;
    double m_hours = 0.0;
};

// What the question adds for a walk: its rates for the standard, then what
// « Garder ces allures » keeps, `kept` being the pace with this walk: « ... les
// garde comme les vôtres : V1 4,9 km/h, ..., d'après 3 marches, 14 h 20 de
// marche ». A speed no kept walk gave shows what its box holds (`boxTexts`).
QString keepPaceQuestion(const WalkSpeeds &walk, const WalkerPace &kept,
                         const std::array<QString, 3> &boxTexts, const QLocale &locale = QLocale());

// The words of the question's third button.
inline const QString KeepPaceButton = QStringLiteral("Garder ces allures");

} // namespace gpx
