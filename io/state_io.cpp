// Storage of the shared variables of state_io.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "io/state_io.h"

namespace mod_Declaration {

QString FichierCourant;

} // namespace mod_Declaration
