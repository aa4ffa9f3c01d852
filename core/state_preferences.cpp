// Storage of the shared variables of state_preferences.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "core/state_preferences.h"

namespace mod_Declaration {

QString DossierDonnees;
QString DossierDonneesUtilisateur;
QString NomBureauCommun;
QString NomMesDocuments;
PreferencesFichier Preferences;
QString DossierPhotos;
QString DossierProjets;
std::array<QString, PreferencesFichier::NombreFichiersRecents> FichiersRecents;
std::array<QString, PreferencesFichier::NombreFichiersRecents> NomsFichiersRecents;

} // namespace mod_Declaration
