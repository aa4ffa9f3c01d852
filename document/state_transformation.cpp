// Storage of the shared variables of state_transformation.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "document/state_transformation.h"

namespace mod_Declaration {

RegionHandle RegionMasqueRemplissage1, RegionMasqueRemplissage2;
PoigneeTNL PoigneeTNLAngle1, PoigneeTNLAngle2, PoigneeTNLAxe, PoigneeTNLCentre;
std::vector<FormeSelection> SelectionsMatricielles;
PathHandle CheminSelection;

} // namespace mod_Declaration
