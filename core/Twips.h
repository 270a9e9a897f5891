// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace core {

// Window geometry is designed in twips; at 96 dots per inch a pixel is 15 twips.
constexpr int twipsPerPixel = 15;
constexpr int toPixels(double twips)
{
    return int(twips / twipsPerPixel + (twips >= 0 ? 0.5 : -0.5));
}

} // namespace core
