// Storage of the shared variables of state_glyph.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "text/state_glyph.h"

namespace mod_Declaration {

std::vector<int32_t> GlyphesParLigne(1, 0);

} // namespace mod_Declaration
