/*
 * Draws the handles of two gradients of the current object, fill and transparency, through one
 * shared routine. Each entry point checks the tool mode, then packs its own points, hit regions,
 * first handle kind and line pen into a small record. The record only borrows pointers into the
 * object list, so it must not outlive the call or a change to that list.
 */
#include "canvas/gradient_overlay.h"

#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/overlay_shapes.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "ui/state_ribbon.h"

#include <array>

namespace D = mod_Declaration;
using namespace overlay_shapes;
using namespace tool_modes;

namespace gradient_overlay {

// Zoom 2 gives 2.5 units, which the view scales back to 5 pixels. The zoom must not be zero.
float CoteCarre(float zoom) { return 5.0f / zoom; }

} // namespace gradient_overlay

namespace mod_Tracer {
namespace {

// What tells the two gradients apart; the drawing is one.
struct Membre {
    // Tested before the gradient kind, so the cross-hair appears even for a kind that has no
    // handles.
    bool excentre;
    int32_t genre;
    const std::array<PointF, 3>* points;
    const std::array<RegionHandle, 3>* regions;
    int32_t premiereParPoignee; // handle kind of point 0; points 1 and 2 follow
    const QPen* styloLignes;
};

void DessinerPoignees(const Membre& m) {
    auto& g = D::GraphicsCanvas;
    const auto& P = *m.points;
    if (m.excentre) {
        // Lengths in document units: the cross-hair grows with the zoom.
        const double x = P[1].X, y = P[1].Y;
        g.DrawLine(D::PenNoirFleche1, UniteStylo::Pixel, {x - 10, y}, {x + 10, y});
        g.DrawLine(D::PenNoirFleche1, UniteStylo::Pixel, {x, y - 10}, {x, y + 10});
        Cercle(g, D::PenNoir1, QRectF(x - 10, y - 10, 20, 20));
        return;
    }
    int32_t points = 0;
    // Kinds 1 and 2 use points 0 and 1, kinds 3 to 5 also use point 2, and any other kind draws
    // nothing.
    if (m.genre == 1 || m.genre == 2)
        points = 2;
    else if (m.genre >= 3 && m.genre <= 5)
        points = 3;
    else
        return;
    const float a = gradient_overlay::CoteCarre(D::Zoom);
    Ligne(g, *m.styloLignes, P[1], P[0]);
    if (points == 3) Ligne(g, *m.styloLignes, P[1], P[2]);
    for (int32_t i = 0; i < points; ++i) Carre(g, D::PenNoir1, P[static_cast<size_t>(i)], a);
    // While the button is held, the lines and squares stay but the hit regions are not filled.
    if (vb::IsTrue(D::SourisEnfoncee)) return;
    for (int32_t i = 0; i < points; ++i) {
        // Handle kinds run in point order: a hover kind of premiereParPoignee + 1 turns the region
        // of point 1 red and leaves the others yellow.
        const bool survole = D::TypePoignee == m.premiereParPoignee + i;
        Remplir(g, survole ? D::BrushRouge : D::BrushJaune, (*m.regions)[static_cast<size_t>(i)]);
    }
}

// Returns null for index 0 as well as for an index outside the list, so callers test the pointer
// before reading the object.
const ObjetDessin* Courant() {
    const int32_t k = D::ObjetCourant;
    if (k <= 0 || k >= static_cast<int32_t>(D::Objets.size())) return nullptr;
    return &D::Objets[static_cast<size_t>(k)];
}

} // namespace

void DessinerPoigneesDegrade() {
    const ObjetDessin* objet = Courant();
    if (D::ModeOutil != OutilRemplissage || !objet) return;
    DessinerPoignees({vb::IsTrue(D::DeplacerFoyerGradient), objet->TypeRemplissage,
                      &objet->CadreRemplissage, &objet->RegionsCadreRemplissage, PoigneeGradientAxe,
                      &D::PenNoirFleche1});
}

void DessinerPoigneesTransparence() {
    const ObjetDessin* objet = Courant();
    if (D::ModeOutil != OutilTransparence || !objet) return;
    DessinerPoignees({vb::IsTrue(D::DeplacerFoyerTransparence), objet->ModeTransparence,
                      &objet->CadreTransparence, &objet->RegionsCadreTransparence, PoigneeTransparenceAxe,
                      &D::PenNoir1});
}

} // namespace mod_Tracer
