// Storage of the shared variables of state_mask.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "filters/mask/state_mask.h"

namespace mod_Declaration {

std::vector<uint8_t> sDataCopie;
QString FichierMasque, FichierCalque;
QImage ImageMiseDeCote;
QImage ApercuFiltreMisDeCote;

} // namespace mod_Declaration
