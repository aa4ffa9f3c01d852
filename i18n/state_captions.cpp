// Storage of the shared variables of state_captions.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "i18n/state_captions.h"

namespace mod_Declaration {

std::vector<QString> Captions;

} // namespace mod_Declaration
