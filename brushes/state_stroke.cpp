// Storage of the shared variables of state_stroke.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "brushes/state_stroke.h"

namespace mod_Declaration {

QImage VueImageEnCache;

} // namespace mod_Declaration
