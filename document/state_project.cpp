// Storage of the shared variables of state_project.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "document/state_project.h"

namespace mod_Declaration {

QString CheminProjet;
QString NomProjet;
QString TexteNumeroPage;

} // namespace mod_Declaration
