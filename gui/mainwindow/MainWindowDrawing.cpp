// The main window's three drawing surfaces.
#include "gui/mainwindow/MainWindow.h"
#include "route/ProfileDrawing.h"

#include "gui/scalesheet/ScaleSheet.h"
#include "gui/widgets/PictureBox.h"

#include "gui/ui/ui_profil2.h"

namespace gui {

using namespace route;

ProfileSurfaces MainWindow::surfaces()
{
    ProfileSurfaces drawing;
    drawing.image1 = profilePicture();
    drawing.image2 = clipboardPicture();
    // Referring to the scale sheet loads its window, hidden, once for the whole run.
    drawing.sheet = [this]() -> core::DrawingSurface * {
        if (!m_scaleSheet)
            m_scaleSheet = std::make_unique<gui::ScaleSheet>();
        auto *sheet = qobject_cast<gui::ScaleSheet *>(m_scaleSheet.get());
        return sheet ? &sheet->sheet() : nullptr;
    };
    return drawing;
}

} // namespace gui
