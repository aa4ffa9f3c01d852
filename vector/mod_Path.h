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

// Figure bounds within the node list of object `index` (mod_Path_Figures.cpp).
// The last node of the figure that holds `noeud`: the node before the first
// later node that starts a figure, or the object's last node.
int16_t IndexPointSuivant(int16_t index, int16_t noeud);
// The nearest node below `noeud` that starts a figure (`noeud` itself is not
// looked at), 0 when there is none. An object index outside the page gives
// 0 for both.
int16_t IndexPointPrecedent(int16_t index, int16_t noeud);

} // namespace mod_Path

#endif
