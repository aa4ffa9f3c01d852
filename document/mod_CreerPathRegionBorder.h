// The outline paths of the drawing objects, rebuilt from their nodes. Each
// node is one cubic segment; a node with DebutFigure starts a new figure, and
// the object's Ferme flag closes every figure. Ellipses (kind 3) also get a
// second path holding the same segments as one open figure.
#ifndef DOCUMENT_MOD_CREERPATHREGIONBORDER_H
#define DOCUMENT_MOD_CREERPATHREGIONBORDER_H

#include "platform/vb_numbers.h"

#include <QString>
#include <cstdint>

struct ObjetDessin;

namespace mod_CreerPathRegionBorder {

// Rebuilds Chemin (and Chemin2 of an ellipse, unless an ellipse handle drag is
// under way) of object `index` of mod_Declaration::Objets. An index outside
// the array changes nothing.
void CreerPath(int16_t index);
// The same for every object from 1 to the last, free slots included. The
// keep-handles flag only tells that the old paths are stale; they are
// replaced either way.
void CreerPathsObjets(vb::Bool16 conserverHandles);
// Chemin alone from all nodes but the last, figures started and none closed:
// the Bezier pen's path under construction.
void CreerPathOuvert(int16_t index);
// Chemin alone from all nodes as one open figure.
void CreerPathContinu(int16_t index);
// Does nothing: saving a text under a .doc or .docx name writes no file.
void ProcedureVide(const QString& nomFichier);

// Rebuilds the hit region and every handle region of each object of the
// current page at the current zoom, then the border paths. Handle sizes
// follow mod_Declaration::Zoom. It works on records and regions only (no
// widget, no dialog), so the worker thread may reach it too.
void CreerRegion();
// The same for object index alone: what CreerRegion gives when no other
// object changed since the last one (a shape just added). An index outside
// the array changes nothing.
void CreerRegionObjet(int16_t index);
// Rebuilds the tabs and indent markers of every text frame at the current
// zoom (after a zoom change), nothing else.
void CreerRegionsCadre();
// Width, in document units, of the band around a line that the outline hit
// tests accept (the detection pen): 4 units on each side.
inline constexpr float LargeurDetection = 8.0f;

// One path per node holding its segment alone, and for tables one path per
// cell for its left edge and one for its top edge (into the elements that
// the edge arrays have). These paths, and the outline of each text frame,
// are stroked with the detection width here, once, for the hover tests.
void CreerBordure();
// Nothing to reset: the border paths are rebuilt whole by CreerBordure.
void ReinitialiserBordure();

// Side, in document pixels, of a handle square at the zoom: about 9.3 screen
// pixels, doubled above zoom 12 and tripled above zoom 40.
float TaillePoignee(float zoom);
// Unit of the text-frame tabs and indent marker at the zoom.
float UniteMarqueur(float zoom);

// The outline of one record, as CreerPath builds it.
void ConstruireChemins(ObjetDessin& objet);

} // namespace mod_CreerPathRegionBorder

#endif
