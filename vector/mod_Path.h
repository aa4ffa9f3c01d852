// Path commands on the current object (not built yet).
#ifndef VECTOR_MOD_PATH_H
#define VECTOR_MOD_PATH_H

#include <cstdint>

namespace mod_Path {

void SimplifierChemin();
void SimplifierTousChemins();
void AjouterRemplissage();
void SupprimerRemplissage();
void InverserSensChemin();
void ConvertirEnChemin();
void OuvrirChemin();
void FermerChemin();
void AjouterPoint();
void SupprimerPoint();
void ModifierPointsSelectionnes();

} // namespace mod_Path

#endif
