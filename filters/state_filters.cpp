// Storage of the shared variables of state_filters.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "filters/state_filters.h"

namespace mod_Declaration {

std::array<QImage, 3> ImagesImagerie;
std::vector<uint8_t> TravailFlou;
std::vector<uint8_t> sDataSource;
std::vector<uint8_t> DataCopie;

} // namespace mod_Declaration
