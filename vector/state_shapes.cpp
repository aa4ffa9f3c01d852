// Storage of the shared variables of state_shapes.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "vector/state_shapes.h"

namespace mod_Declaration {

std::vector<NoeudChemin> NoeudsForme;
QByteArray ApercuForme;
QString CategorieForme;
QString CheminCategorie;
QString FichierPinceauSVG;
QString FichierMotifPV;
PathHandle PathFleche, PathChevron, PathFlecheEncoche, PathTriangle, PathCercle, PathCarre, PathLosange,
    PathBarre, PathBarreOblique;

} // namespace mod_Declaration
