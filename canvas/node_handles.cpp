/*
 * Draws the handles of the current object's nodes and the red marks that answer the pointer, all
 * in document units on the shared canvas. Both drawing routines read the selection, hover and
 * mouse state from the mod_Declaration globals and change none of it themselves. They share one
 * handle size, derived from the zoom, and bounds-checked lookups that turn a stale index into
 * null.
 */
#include "canvas/node_handles.h"

#include "canvas/mod_Tracer.h"
#include "canvas/overlay_shapes.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "ui/state_ribbon.h"

namespace D = mod_Declaration;
using namespace overlay_shapes;
using namespace tool_modes;

namespace node_handles {

// The side is in document units and shrinks as the zoom grows: 8 units at zoom 0.5 (4 on screen),
// 2 units at zoom 3.5 (7 on screen). The on-screen size therefore stays below 8.
float CoteNoeud(float zoom) { return 8.0f / (zoom + 0.5f); }

} // namespace node_handles

namespace mod_Tracer {
namespace {

const ObjetDessin* ObjetA(int32_t k) {
    if (k < 0 || k >= static_cast<int32_t>(D::Objets.size())) return nullptr;
    return &D::Objets[static_cast<size_t>(k)];
}

// Accepts a null object, so the result of ObjetA can be passed straight in.
const NoeudChemin* NoeudDe(const ObjetDessin* objet, int32_t i) {
    if (!objet || i < 0 || i >= static_cast<int32_t>(objet->Noeuds.size())) return nullptr;
    return &objet->Noeuds[static_cast<size_t>(i)];
}

} // namespace

void DessinerPoigneesNoeuds() {
    const float s = node_handles::CoteNoeud(D::Zoom);
    const int32_t oc = D::ObjetCourant;
    // Index 0 is the picture itself, which has no nodes to show.
    const ObjetDessin* objet = oc > 0 ? ObjetA(oc) : nullptr;
    if (!objet || !vb::IsTrue(objet->Visible)) return;
    auto& g = D::GraphicsCanvas;
    const QBrush ardoise(QColor::fromRgba(0xFF6464C8));
    // This is the last index, not a count: an object without nodes gives -1 and the loop does not
    // run.
    const int32_t n = static_cast<int32_t>(objet->Noeuds.size()) - 1;
    const int32_t k = objet->TypeObjet;
    const bool sansControle = k == 2 || k == 3 || k == 4;
    const bool tangentes = !sansControle && vb::IsTrue(D::AfficherTangentes);
    const bool marquer = !vb::IsTrue(objet->Ferme) && vb::IsTrue(D::MarquerExtremites);
    for (int32_t i = 0; i <= n; ++i) {
        // Kind 2 shows its first node only and kind 4 its first two; later nodes get no handles.
        if ((k == 2 && i > 0) || (k == 4 && i > 1)) break;
        const NoeudChemin& N = objet->Noeuds[static_cast<size_t>(i)];
        const auto& P = N.Points;
        const auto& R = N.RegionsPoignees;
        const auto& A = N.PoigneesVisibles;
        // Tangent lines go first so that the handles drawn below cover their ends.
        if (tangentes) {
            if (vb::IsTrue(A[1])) Ligne(g, D::PenDetourage, P[0], P[1]);
            if (vb::IsTrue(A[2])) Ligne(g, D::PenDetourage, P[3], P[2]);
        }
        if (R[0]) {
            Carre(g, D::PenDetourage, P[0], s);
            if (i == 0 && marquer) g.FillRectangle(D::BrushMagenta, Boite(P[0], s));
        }
        for (size_t c = 1; c <= 2; ++c)
            if (tangentes && R[c] && vb::IsTrue(A[c])) Cercle(g, D::PenDetourage, Boite(P[c], s));
        // Kinds 3 and 4 show only the start point of each node drawn.
        if (R[3] && k != 3 && k != 4) {
            Carre(g, D::PenDetourage, P[3], s);
            if (i == n && marquer) g.FillRectangle(D::BrushMagenta, Boite(P[3], s));
            if (vb::IsTrue(A[3])) Remplir(g, ardoise, R[3]);
        }
    }
    if (vb::IsTrue(D::SourisEnfoncee)) return;
    const int32_t t = D::TypePoignee;
    // The handle type is one more than its region index, so type 2 fills region 1.
    if (t >= PoigneePointDebut && t <= PoigneePointFin) {
        // The highlight follows the object under the pointer, which need not be the current one.
        if (const NoeudChemin* survole = NoeudDe(ObjetA(D::IndexSurvol), D::NoeudSurvol))
            Remplir(g, D::BrushRouge, survole->RegionsPoignees[static_cast<size_t>(t - 1)]);
    } else if (t == PoigneeCadreTexte) {
        Remplir(g, D::BrushRouge, objet->RegionCadreTexte);
    }
}

void DessinerMarqueursConstruction() {
    const float s = node_handles::CoteNoeud(D::Zoom);
    auto& g = D::GraphicsCanvas;
    const int32_t t = D::TypePoignee;
    if (t == PoigneeDebutChemin || t == PoigneeFinChemin) {
        const ObjetDessin* objet = ObjetA(D::IndexSurvol);
        if (!objet || objet->Noeuds.empty()) return;
        const bool debut = t == PoigneeDebutChemin;
        const NoeudChemin& N = debut ? objet->Noeuds.front() : objet->Noeuds.back();
        const size_t point = debut ? 0 : 3;
        Carre(g, D::PenDetourage, N.Points[point], s);
        Remplir(g, D::BrushRouge, N.RegionsPoignees[point]);
    } else if (t == PoigneeSegment) {
        // Undoes the view's offset and zoom: mouse 300, offset 100 and zoom 2 give 100 in the
        // document.
        const PointF p{(D::SourisX - D::DecalageX) / D::Zoom, (D::SourisY - D::DecalageY) / D::Zoom};
        g.FillEllipse(D::BrushRouge, Boite(p, s));
    }
}

} // namespace mod_Tracer
