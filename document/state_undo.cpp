// Storage of the shared variables of state_undo.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "document/state_undo.h"

namespace mod_Declaration {

std::vector<EtatTexte> EtatsTexte{EtatTexte{}};
std::vector<uint8_t> data;
std::vector<QImage> EtatsPinceau{QImage()};

} // namespace mod_Declaration
