// Reshaping the parametric shapes by their handles: the corner handles of a
// rounded rectangle, the first tip and first inner vertex of a star, and the
// axis handles of an ellipse. Part of the transformation module
// (mod_Transformation); kept in its own files.
#ifndef DOCUMENT_MOD_TRANSFORMATION_POIGNEES_H
#define DOCUMENT_MOD_TRANSFORMATION_POIGNEES_H

#include <cstdint>

namespace mod_Transformation {

// Rounded rectangle `index`, handle at the start of node 0: the top and
// bottom sides grow or shrink symmetrically with the pointer's travel since
// the mouse-down (projected on them), so all four corner radii along them
// change together; the outer extent stays. The first call of a drag keeps
// the nodes as they were; every call works from that copy. The displacement
// applied (document pixels) is written to deplacementX/Y. The caller
// rebuilds the outline path.
void ModifierRectangleArrondi1(int32_t index, float& deplacementX, float& deplacementY);
// The same for the handle at the end of node 0: the left and right sides.
// A pointer exactly level with the mouse-down point changes nothing.
void ModifierRectangleArrondi4(int32_t index, float& deplacementX, float& deplacementY);

// Lays star `index` out again around its centre. With regenerer, a new node
// list for the branch count of the star edit, upright, with the radii of the
// first tip and first inner vertex; with garderForme, the same turn and radii
// with the object's twist and curvature; otherwise a drag of node 0 (the
// first tip: the inner vertices turn with it) or node 1 (the first inner
// vertex) to the pointer. Then rebuilds its outline and the page's regions.
// A branch-count edit at 0 or holding no number changes nothing.
void ModifierEtoile(int32_t index, int32_t noeud, bool regenerer, bool garderForme);

// Ellipse `index`, handle at the start of node k (0 to 3): stretches the
// ellipse along the axis of that handle by the pointer's travel since the
// mouse-down, symmetrically about its centre. Works from the second path,
// which holds the ellipse as the drag began; writes the outline and nodes.
void ModifierEllipse(int32_t index, int32_t k);

} // namespace mod_Transformation

#endif
