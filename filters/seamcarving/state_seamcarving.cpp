// Storage of the shared variables of state_seamcarving.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "filters/seamcarving/state_seamcarving.h"

namespace mod_Declaration {

QImage ImageMarques;
std::vector<uint8_t> DataMarques;
QImage ImageAvantSC;
std::vector<int32_t> CarteEnergie;

} // namespace mod_Declaration
