// Storage of the shared variables of state_dialogs.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "ui/state_dialogs.h"

namespace mod_Declaration {

QString AdresseTutoriels;
QString AdresseBibliotheque;
QString AdresseFormes;
QString AdresseBibliothequeSVG;
QString AdresseDemonstration;
QString AdresseNouveautes;
QString AdresseAccueil;
QString AdresseReseauSocial;
QString AdressePhotos;
QString AdresseRechercheClipart;
QString AdresseContact;

} // namespace mod_Declaration
