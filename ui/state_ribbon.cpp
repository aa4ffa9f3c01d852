// Storage of the shared variables of state_ribbon.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "ui/state_ribbon.h"

namespace mod_Declaration {

QString FichierFormeCourant;

} // namespace mod_Declaration
