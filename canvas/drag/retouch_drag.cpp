/*
 * Handles one mouse move in picture mode. It gathers the hovered object, the node and the pointer
 * step into a vector_drag::Prise, then picks a vector handler by handle kind, passing false for
 * propagation so that mod_Bezier does not spread the step. Those handlers index without tests, so
 * the object and node are checked here first.
 */
#include "canvas/drag/retouch_drag.h"

#include "canvas/drag/drag_geometry.h"
#include "canvas/drag/vector_drag.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"

namespace D = mod_Declaration;
using namespace tool_modes;

namespace retouch_drag {

void IsInBezierRegionsRetoucheMove(float& x, float& y) {
    vector_drag::Prise p;
    p.i = D::IndexSurvol;
    p.j = D::NoeudSurvol;
    if (p.i >= static_cast<int32_t>(D::Objets.size())) return;
    drag_geometry::Pas(x, y, p.dX, p.dY);
    const int32_t genre = D::TypePoignee;
    if (genre == PoigneeObjet) {
        // The objects stay; the transformation moves the picture tool's work.
        vector_drag::DeplacerObjets(p);
        return;
    }
    // This test follows the body case because DeplacerObjets checks the index itself and ignores
    // it when there is a multi-selection.
    if (p.i < 1) return;
    const ObjetDessin& objet = D::Objets[static_cast<size_t>(p.i)];
    p.n = drag_geometry::DernierNoeud(objet);
    if (!drag_geometry::NoeudValide(objet, p.j)) return;
    switch (genre) {
    case PoigneePointDebut: vector_drag::GlisserPointDebut(p, false); break;
    case PoigneeControle1: vector_drag::GlisserControle1(p); break;
    case PoigneeControle2: vector_drag::GlisserControle2(p); break;
    case PoigneePointFin: vector_drag::GlisserPointFin(p, false); break;
    // A segment is not bent in picture mode; its outline is only rebuilt.
    case PoigneeSegment: drag_geometry::RafraichirContour(p.i); break;
    default: break;
    }
}

} // namespace retouch_drag
