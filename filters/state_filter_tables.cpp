// Storage of the shared variables of state_filter_tables.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "filters/state_filter_tables.h"

namespace mod_Declaration {

std::vector<float> TableL, TableA, TableB;
std::vector<uint8_t> TableRouge, TableVert, TableBleu;
std::vector<uint8_t> TablePuissanceCourbe;
std::vector<float> TableSaturation, TableCourbesGamma, TableGammaSimple;
std::vector<float> TableGammaFixe06, TableGammaFixe1, TableGammaFixe2, TableGammaFixe5;
std::vector<float> TableCloche;

} // namespace mod_Declaration
