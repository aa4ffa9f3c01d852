// Storage of the shared variables of state_input.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "canvas/input/state_input.h"

namespace mod_Declaration {

std::vector<QPointF> PointsTraits;
std::vector<float> PressionsTraits;
std::vector<int32_t> FinsTraits{0};

} // namespace mod_Declaration
