// Path commands on the current object: closing and opening its figures,
// reversing, converting, fill modes, simplifying, and the point commands of
// the node-editing group. Every edit ends with the common tail of
// TerminerEdition (rebuilt outline and regions, redraw, layers panel, undo
// snapshot of the state after the change).
#ifndef VECTOR_MOD_PATH_H
#define VECTOR_MOD_PATH_H

#include <cstdint>

struct ObjetDessin;

namespace mod_Path {

// --- Whole-path commands (mod_Path.cpp) --------------------------------------
// Each acts on mod_Declaration::ObjetCourant, and only on path kinds 0 to 5:
// a text, a picture, a table or a copy shown on every page is left alone.

// 1911: closes every figure with a straight segment, marks the path closed,
// and gives a solid fill of the current colours when it has no fill brush.
void AjouterRemplissage();
// 1912: marks the path open and drops its fill; the closing segments stay.
void SupprimerRemplissage();
// 1913: reverses the order of the segments and the direction of each; the
// figures come out in reverse order, each reversed.
void InverserSensChemin();
// The reversal itself, on any path record: node order and points reversed,
// figure starts moved with their breaks, node 0 starting a figure; the
// node handles are released for the caller's rebuild.
void InverserNoeuds(ObjetDessin& objet);
// 1914: a rounded rectangle, an ellipse or a star becomes a free path.
void ConvertirEnChemin();
// 1915 and 1916: the fill mode of overlapping figures, alternate (even-odd)
// or winding (non-zero).
void ChoisirRecouvrementAlterne();
void ChoisirRecouvrementEnroulement();

// The rubber band's release: selects the visible objects strictly inside the
// box (document pixels, left and top the smaller corner); the last one taken
// becomes current, and more than one sets the multi-selection. Every other
// object is deselected.
void SelectionnerDansRectangle(int32_t gauche, int32_t haut, int32_t largeur, int32_t hauteur);

// A path edit turns the object into a free path, unless it is a text, a
// picture, a table or a copy shown on every page.
void RendreCheminLibre(ObjetDessin& objet);

// --- Simplification (mod_Path_Simplification.cpp) ---------------------------

// One pass merging consecutive segments whose single replacement passes
// within `tolerance` of their junction (sampled at 101 parameters). Objects
// of three nodes or fewer are left alone; figure starts are never absorbed.
// Frees the node handles; the caller rebuilds the outline and the regions.
void FusionnerSegments(int16_t index, float tolerance);
// Puts the two control points of every gentle junction on one tangent, each
// a third of its chord from the junction; with `lisser` false nothing passes.
void LisserChemin(int16_t index, bool lisser);
// 1510: one merging pass on the current path.
void SimplifierChemin();
// 1512: four passes and smoothing on every selected path and the current one.
void SimplifierTousChemins();
// The worker of 1512 and of the bitmap vectorisation: `passes` merging passes
// and the smoothing on each selected path (and the current one), each made a
// free path; then the regions once and a redraw (no undo, no layers panel).
void SimplifierCheminsSelectionnes(int32_t passes, bool lisser);

// --- Point commands (mod_Path_Points.cpp) ------------------------------------
// They act on the first selected node of the current object.

// 4003: cuts the selected segment in two at the point of its curve nearest
// the last press on the canvas (mod_Declaration::SourisDepartX, Y). A press
// off the outline or within 10 units of the segment's ends shows caption 197;
// a path already at the node limit is refused with a message.
void AjouterPoint();
// 4004: removes the selected anchor, joining the segments that meet there.
void SupprimerPoint();
// 4005: retracts the two control points beside the selected anchor onto it.
void ModifierPointsSelectionnes();

// --- Figure bounds (mod_Path_Figures.cpp) ------------------------------------
// The last node of the figure that holds `noeud`: the node before the first
// later node that starts a figure, or the object's last node.
int32_t IndexPointSuivant(int16_t index, int32_t noeud);
// The nearest node below `noeud` that starts a figure (`noeud` itself is not
// looked at), 0 when there is none. An object index outside the page gives
// 0 for both. Node indexes are 32-bit: paths may hold more than 32,767 nodes.
int32_t IndexPointPrecedent(int16_t index, int32_t noeud);

} // namespace mod_Path

#endif
