// The main window's three drawing surfaces.
#include "Profil2.h"
#include "ProfileDrawing.h"

#include "ui_profil2.h"

namespace profile {

ProfileSurfaces Profil2::surfaces()
{
    return ProfileSurfaces{};
}

} // namespace profile
