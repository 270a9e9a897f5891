#include "ProfileDrawing.h"

namespace profile {

void preparerDessin(ProfileSurfaces &, const DrawOptions &) {}

void tracerGraduationsEtProfil(ProfileSurfaces &, const DrawOptions &, ProfileState &,
                               const common::ProgramValues &, double)
{
}

} // namespace profile
