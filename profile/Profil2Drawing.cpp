// The main window's three drawing surfaces.
#include "Profil2.h"
#include "ProfileDrawing.h"

#include "PictureBox.h"
#include "Profil3.h"

#include "ui_profil2.h"

namespace profile {

ProfileSurfaces Profil2::surfaces()
{
    ProfileSurfaces drawing;
    drawing.image1 = ui->Image1;
    drawing.image2 = ui->Image2;
    // Referring to the scale sheet loads its window, hidden, once for the whole run.
    drawing.feuille = [this]() -> common::DrawingSurface * {
        if (!m_profil3)
            m_profil3 = std::make_unique<secondary::Profil3>();
        auto *sheet = qobject_cast<secondary::Profil3 *>(m_profil3.get());
        return sheet ? &sheet->feuille() : nullptr;
    };
    return drawing;
}

} // namespace profile
