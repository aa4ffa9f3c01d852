// Storage of the shared variables of state_containers.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "ui/state_containers.h"

namespace mod_Declaration {

std::vector<vb::Bool16> PagesPDFSelection(1, vb::False);
std::vector<std::array<uint8_t, 20>> ReglagesTextePDF(1);

} // namespace mod_Declaration
