// Storage of the shared variables of state_editing.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "document/state_editing.h"

namespace mod_Declaration {

std::vector<vb::Bool16> EtatsCalques;
std::vector<LigneCalque> ListeCalques;
std::vector<PointsNoeud> NoeudsOrigine;
std::vector<vb::Bool16> FinParagrapheCaractere;
std::vector<vb::Bool16> SautLigneCaractere;
std::vector<int32_t> DebutLigneCaractere;
std::vector<float> TailleLigneCaractere;
std::vector<int32_t> FragmentCaractere;
std::vector<int32_t> DebutLigneFragment;

} // namespace mod_Declaration
