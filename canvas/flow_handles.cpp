/*
 * Draws the tabs by which text is carried from one text object to another, from the shared drag
 * and hover state, which it reads and leaves unchanged. With the mouse button up, the current
 * object shows its own two handles; while a text drag runs, the text objects that can receive it
 * show theirs. The disc diameter is worked out once per call and passed down, so the discs of one
 * frame share one size.
 */
#include "canvas/flow_handles.h"

#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/overlay_shapes.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "ui/state_ribbon.h"
#include "vector/state_shapes.h"

namespace D = mod_Declaration;
using namespace overlay_shapes;
using namespace tool_modes;

namespace flow_handles {

// The 0.5 keeps the result finite at zoom 0 and lets the disc grow slightly on screen: zoom 1
// gives 11.1 units (11.1 pixels), zoom 4 gives 3.7 units (14.8 pixels).
float DiametreDisque(float zoom) { return 50.0f / (zoom + 0.5f) / 3.0f; }

} // namespace flow_handles

namespace mod_Tracer {
namespace {

void DessinerPoigneeFlot(const RegionHandle& region, const PointF& centre, float d, bool surbrillance) {
    auto& g = D::GraphicsCanvas;
    const QRectF disque(centre.X - d / 2, centre.Y - d / 2, d, d);
    // The tab is filled before the disc in both cases, otherwise it would cover the disc.
    if (surbrillance) {
        Remplir(g, D::BrushBleu, region);
        g.FillEllipse(D::BrushRouge, disque);
    } else {
        Remplir(g, D::BrushLavandeTranslucide, region);
        g.FillEllipse(D::BrushRougeTranslucide, disque);
    }
}

// Start handle (kind 16) then end handle (kind 17) of one text object.
void DessinerPoigneesObjet(const ObjetDessin& objet, float d, bool debutSurligne, bool finSurligne) {
    DessinerPoigneeFlot(objet.RegionPoignee1, objet.PointPoignee1, d, debutSurligne);
    DessinerPoigneeFlot(objet.RegionPoignee2, objet.PointPoignee2, d, finSurligne);
}

} // namespace

void DessinerPoigneesFlot() {
    if (vb::IsTrue(D::ModificationLTWH)) return;
    const float d = flow_handles::DiametreDisque(D::Zoom);
    const int32_t oc = D::ObjetCourant;
    const int32_t n = static_cast<int32_t>(D::Objets.size()) - 1;
    // An empty list gives n = -1, so this test also rejects index 0 before the list is read.
    if (oc < 0 || oc > n) return;
    const ObjetDessin& courant = D::Objets[static_cast<size_t>(oc)];
    if (courant.TypeObjet != object_kinds::GenreTexte || !vb::IsTrue(courant.Visible) ||
        vb::IsTrue(courant.Verrouille))
        return;
    if (!vb::IsTrue(D::AfficherPoigneesFlot)) return;
    const int32_t t = D::TypePoignee;
    if (!vb::IsTrue(D::SourisEnfoncee))
        DessinerPoigneesObjet(courant, d, t == PoigneeTexteDeplacer, t == PoigneeTexteCouper);
    // If both drag flags are set, the start handle's drag decides, and the current object is left
    // out of the targets.
    const bool depuisDebut = vb::IsTrue(D::TexteDeplacerEnCours);
    if (!depuisDebut && !vb::IsTrue(D::TexteCouperEnCours)) return;
    // The drop targets: every text object, the dragged one too when its end
    // handle is dragged; neither visibility nor lock is asked here.
    for (int32_t k = 1; k <= n; ++k) {
        const ObjetDessin& objet = D::Objets[static_cast<size_t>(k)];
        if (objet.TypeObjet != object_kinds::GenreTexte) continue;
        if (depuisDebut && k == oc) continue;
        const bool cible = D::IndexSurvol == k;
        DessinerPoigneesObjet(objet, d, cible && t == PoigneeTexteDeplacer, cible && t == PoigneeTexteCouper);
    }
}

} // namespace mod_Tracer
