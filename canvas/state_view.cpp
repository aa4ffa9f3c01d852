// Storage of the shared variables of state_view.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "canvas/state_view.h"

namespace mod_Declaration {

std::optional<QCursor> CurseurRegleV, CurseurRegleH;

} // namespace mod_Declaration
