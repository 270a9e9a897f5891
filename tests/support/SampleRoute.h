// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <array>

// The six-point route the main window starts with, shared by the tests that
// compute or draw it.
namespace fixture {

inline const QStringList sampleNames = {"M Parc ", "Suyen", "Peyre", "Camplano", "Pas", "Sallent"};
inline constexpr std::array<double, 6> sampleAltitudes = {1470, 1600, 2295, 2140, 2000, 1305};
// Leg lengths in km; the first point's is 0.
inline constexpr std::array<double, 6> sampleDistances = {0, 1.5, 6.5, 1, 5, 6};

// What "Traçé" lists for it, with a full stop as the decimal separator.
inline const QStringList sampleItinerary = {
    "01 : Départ.... : 1470 m",
    "01 : 1470 m 00.0 Kms 00.0 Kms  00.0 %  000.0 mn   09 h 00 mn ",
    "02 : 1600 m 01.5 Kms 01.5 Kms  08.7 %  022.5 mn   09 h 22 mn ",
    "03 : 2295 m 06.5 Kms 08.0 Kms  10.7 %  152.5 mn   11 h 32 mn ",
    "04 *: 2140 m 01.0 Kms 09.0 Kms  -15.5 %  172.5 mn   11 h 52 mn ",
    "04 : 2140 m 01.0 Kms 09.0 Kms  -15.5 %  172.5 mn   13 h 52 mn ",
    "05 : 2000 m 05.0 Kms 14.0 Kms  -02.8 %  232.5 mn   14 h 52 mn ",
    "06 : 1305 m 06.0 Kms 20.0 Kms  -11.6 %  352.5 mn   16 h 52 mn ",
    "06 : Arrivée...   : 1305 m 20.0 Kms  ",
};
inline const QStringList sampleSummary = {
    "Distance : 20.00 Kms  ",
    "Marche : 352.5 mn  ",
    "Marche : 05 h 52 mn ",
    "Arriv à : 16 h 52 mn ",
    "Vit.moy. : 3.40 km/h",
    "P % + moy. +9.68 %",
    "P % - moy. -9.96 %",
    // Rises 130 + 695, falls 155 + 140 + 695.
    "D+ 825 m  D- 990 m",
};

// The same lines where the decimal separator is a comma.
inline QStringList withCommas(QStringList lines)
{
    static const QRegularExpression decimal(QStringLiteral("(\\d)\\.(\\d)"));
    for (QString &line : lines)
        line.replace(decimal, QStringLiteral("\\1,\\2"));
    return lines;
}

} // namespace fixture
