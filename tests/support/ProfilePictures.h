// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/widgets/PictureBox.h"
#include "route/ProfileDrawing.h"

#include <QColor>
#include <QPalette>

namespace gui {

// The main window's two pictures and the scale sheet, coloured and sized as the
// windows define them, off screen. Shared by the pixel tests and the benchmarks.
struct ProfilePictures
{
    PictureBox image1;
    PictureBox image2;
    PictureBox sheet;

    ProfilePictures()
    {
        colour(image1, QColor(255, 192, 255), QColor(0, 0, 125));
        colour(image2, Qt::black, Qt::white);
        colour(sheet, Qt::black, Qt::white);
        image1.resize(622, 200);
        image2.resize(622, 200);
        sheet.resize(569, 285);
        sheet.setMillimetreScale();
    }

    route::ProfileSurfaces surfaces()
    {
        route::ProfileSurfaces s;
        s.image1 = &image1;
        s.image2 = &image2;
        s.sheet = [this] { return &sheet; };
        return s;
    }

    static void colour(PictureBox &box, const QColor &drawing, const QColor &background)
    {
        QPalette palette = box.palette();
        palette.setColor(QPalette::WindowText, drawing);
        palette.setColor(QPalette::Window, background);
        box.setPalette(palette);
    }
};

} // namespace gui
