// Storage of the shared variables of state_startup.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "core/state_startup.h"

namespace mod_Declaration {

QString LigneCommande;
QString CheminGhostscript;
QString AdresseSupport;

} // namespace mod_Declaration
