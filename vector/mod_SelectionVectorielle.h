// Selection of the vector objects of the page. Only what the canvas's object
// picking needs so far.
#ifndef VECTOR_MOD_SELECTIONVECTORIELLE_H
#define VECTOR_MOD_SELECTIONVECTORIELLE_H

namespace mod_SelectionVectorielle {

// Clears the selection flag of every object of the page and ends the
// multi-selection.
void DeselectionnerTout();

// The press on the curve of a segment (mod_SelectionVectorielle_Saisie.cpp):
// keeps the distances (document units) from the pressed point (x, y, canvas
// pixels) to the anchors of node NoeudSurvol of object IndexSurvol, in
// DistanceSaisieDebut and DistanceSaisieFin, for the bend that follows. An
// object or node outside the page leaves them as they were.
void MesurerPoignees(float x, float y);

} // namespace mod_SelectionVectorielle

#endif
