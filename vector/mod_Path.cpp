// Path commands on the current object (not built yet).
#include "vector/mod_Path.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_Path {

void SimplifierChemin() {
    QB_NOT_BUILT_NAMED("mod_Path::SimplifierChemin");
}

void SimplifierTousChemins() {
    QB_NOT_BUILT_NAMED("mod_Path::SimplifierTousChemins");
}

void AjouterRemplissage() {
    QB_NOT_BUILT_NAMED("mod_Path::AjouterRemplissage");
}

void SupprimerRemplissage() {
    QB_NOT_BUILT_NAMED("mod_Path::SupprimerRemplissage");
}

void InverserSensChemin() {
    QB_NOT_BUILT_NAMED("mod_Path::InverserSensChemin");
}

void ConvertirEnChemin() {
    QB_NOT_BUILT_NAMED("mod_Path::ConvertirEnChemin");
}

void OuvrirChemin() {
    QB_NOT_BUILT_NAMED("mod_Path::OuvrirChemin");
}

void FermerChemin() {
    QB_NOT_BUILT_NAMED("mod_Path::FermerChemin");
}

void AjouterPoint() {
    QB_NOT_BUILT_NAMED("mod_Path::AjouterPoint");
}

void SupprimerPoint() {
    QB_NOT_BUILT_NAMED("mod_Path::SupprimerPoint");
}

void ModifierPointsSelectionnes() {
    QB_NOT_BUILT_NAMED("mod_Path::ModifierPointsSelectionnes");
}

} // namespace mod_Path
