// Storage of the shared variables of state_clipboard.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "document/state_clipboard.h"

namespace mod_Declaration {

std::vector<RunTexte> PressePapierTexte(1);
std::array<std::vector<int32_t>, 2> TableCalques;
QString ImageCopiee;

} // namespace mod_Declaration
