// Selection of the vector objects of the page, and of the nodes of a path
// with the handles the canvas shows around them.
#ifndef VECTOR_MOD_SELECTIONVECTORIELLE_H
#define VECTOR_MOD_SELECTIONVECTORIELLE_H

#include <cstdint>

namespace mod_SelectionVectorielle {

// Clears the selection flag of every object of the page and ends the
// multi-selection.
void DeselectionnerTout();

// The bounding rectangle of the outlines of the selected unlocked objects,
// into mod_Declaration::CadreSelection (empty when none).
void CalculerBornesSelection();

// (mod_SelectionVectorielle_Poignees.cpp) Both first unselect every node of
// the page and hide every handle.
// Makes node `noeud` of the current object the selected node and shows its
// anchor and the neighbouring anchors with their handles (the figure's ends
// are neighbours in a closed figure; the end of an open path too when the
// node is the last).
void SelectionnerPoint(int32_t noeud);
// The release in the node-editing modes: node NoeudSurvol of object
// IndexSurvol becomes the selected node, and the handles around what the
// press grabbed (TypePoignee) are shown. Reads no coordinate.
void TerminerDeplacementPoint(float x, float y);

// The press on the curve of a segment (mod_SelectionVectorielle_Saisie.cpp):
// keeps the distances (document units) from the pressed point (x, y, canvas
// pixels) to the anchors of node NoeudSurvol of object IndexSurvol, in
// DistanceSaisieDebut and DistanceSaisieFin, for the bend that follows. An
// object or node outside the page leaves them as they were.
void MesurerPoignees(float x, float y);

} // namespace mod_SelectionVectorielle

#endif
