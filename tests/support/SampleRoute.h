#pragma once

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

} // namespace fixture
