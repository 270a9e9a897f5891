// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The program's icon as pixels compiled in from gui/ui/resources, shown
// without reading an image file.
namespace windows {

QImage traceliaIcon(); // tracelia.png, 32 x 32

} // namespace windows
