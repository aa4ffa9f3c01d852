// Storage of the shared variables of state_combine.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "vector/state_combine.h"

namespace mod_Declaration {

RegionHandle RegionWindingA, RegionWindingB;
std::vector<vb::Bool16> PointsInseresA, PointsInseresB;
std::vector<BornesSousChemin> SousCheminsA, SousCheminsB;
std::vector<SommetContour> SommetsA, SommetsB;
std::vector<SegmentResultat> SegmentsResultat;

} // namespace mod_Declaration
