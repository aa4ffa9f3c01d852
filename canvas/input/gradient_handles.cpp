/*
 * Finds which gradient handle lies under the pointer and turns pointer moves into changes of the
 * current object's fill, mask or transparency gradient. The two hit tests leave their result in
 * D::TypePoignee, and the three move functions read it to choose what to drag, so a hit test has
 * to come before a drag. With no handle hit, a move draws a new axis instead, and a focus drag
 * flag takes priority over both. Points are kept in document units and written straight into the
 * object. The fill and transparency moves then refresh the brush or the picture's pixels, while
 * the mask move changes only geometry.
 */
#include "canvas/input/gradient_handles.h"

#include "canvas/input/state_input.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/mod_GradientImage.h"
#include "platform/gdip_region.h"
#include "ui/mod_Fill.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"

#include <array>
#include <cmath>

namespace D = mod_Declaration;
using namespace tool_modes;

namespace gradient_handles {

namespace {

float Distance(PointF a, PointF b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

PointF Plus(PointF a, PointF d) { return {a.X + d.X, a.Y + d.Y}; }

void Translater(RegionHandle& region, PointF d) {
    if (region) region->Translate(d.X, d.Y);
}

bool Contient(const RegionHandle& region, QPointF p) { return region && region->IsVisible(p); }

// Removes the view offset, then the zoom: with an offset of 50 and a zoom of 2, pointer x 150
// becomes document x 50. Zoom must not be zero.
QPointF PointeurDocument(float x, float y) { return {(x - D::DecalageX) / D::Zoom, (y - D::DecalageY) / D::Zoom}; }

// Step since the stored mouse position, in document units; the view offset cancels out in the
// difference. The step is added to points that have already moved, so the stored position must
// advance between moves or the same distance is counted again.
PointF Pas(float x, float y) {
    return {(x - static_cast<float>(D::SourisPixelX)) / D::Zoom, (y - static_cast<float>(D::SourisPixelY)) / D::Zoom};
}

// The three points, the focus and the three hit areas of one gradient.
struct Gradient {
    std::array<PointF, 3>& points; // A, C, T
    PointF& foyer;
    std::array<RegionHandle, 3>& regions;
};

// A handle drag of the axis end (0), the centre (1) or the cross-axis end (2).
void DeplacerPoignee(Gradient g, int32_t poignee, PointF d) {
    PointF& a = g.points[0];
    PointF& c = g.points[1];
    PointF& t = g.points[2];
    switch (poignee) {
    case 0: {
        // The length of the arm that is not dragged is read before that arm is replaced, so
        // pulling A turns T around C without changing the distance from C to T.
        const float r = Distance(c, t);
        a = Plus(a, d);
        Translater(g.regions[0], d);
        t = PlacerTDepuisA(a, c, r);
        break;
    }
    case 1:
        // Moving the centre shifts all three points, their hit areas and the focus by the same
        // step, which keeps the shape of the gradient.
        for (int i = 0; i < 3; ++i) {
            g.points[static_cast<size_t>(i)] = Plus(g.points[static_cast<size_t>(i)], d);
            Translater(g.regions[static_cast<size_t>(i)], d);
        }
        g.foyer = Plus(g.foyer, d);
        break;
    case 2: {
        const float r = Distance(c, a);
        t = Plus(t, d);
        Translater(g.regions[2], d);
        a = PlacerADepuisT(t, c, r);
        break;
    }
    default: break;
    }
}

// The creation drag: A follows the pointer; with `placerT` T follows at 0.7
// of the axis length.
void Creer(Gradient g, PointF d, bool placerT) {
    g.points[0] = Plus(g.points[0], d);
    // With C at (0,0) and A dragged to (10,0), T lands at (0,-7). C stays where the drag began.
    if (placerT) g.points[2] = PlacerTDepuisA(g.points[0], g.points[1], 0.7f * Distance(g.points[0], g.points[1]));
}

Gradient Remplissage(ObjetDessin& o) { return {o.CadreRemplissage, o.CentreRemplissage, o.RegionsCadreRemplissage}; }
Gradient Transparence(ObjetDessin& o) { return {o.CadreTransparence, o.CentreTransparence, o.RegionsCadreTransparence}; }

void ReplacerPointsMasque(const ObjetDessin& o) {
    const PointF a = o.CadreRemplissage[0], c = o.CadreRemplissage[1];
    // Position 0 is C and 1 is A: with C at (0,0), A at (100,0) and p 0.25, the point lands at
    // (25,0).
    auto placer = [&](float p) { return PointF{p * a.X + (1 - p) * c.X, p * a.Y + (1 - p) * c.Y}; };
    D::PointMasqueRemplissage1 = placer(D::PositionPointMasque1);
    D::PointMasqueRemplissage2 = placer(D::PositionPointMasque2);
}

// Slides an intermediate point along the line through it and C by the part of
// the step along that line; its position becomes its distance from C over the
// axis length, at least 0.01 (also when it passes C or the axis is flat).
void GlisserPointMasque(const ObjetDessin& o, PointF& m, float& position, PointF d) {
    const PointF a = o.CadreRemplissage[0], c = o.CadreRemplissage[1];
    const float wx = c.X - m.X, wy = c.Y - m.Y;
    const float n = wx * wx + wy * wy;
    // Projects the step on the line from M to C. With C (0,0), A (100,0), M (50,0) and a step of
    // (10,4), s is -0.2, M becomes (60,0) and the position 0.6. A point lying on C has no
    // direction, so s is 0.
    const float s = n > 0 ? (wx * d.X + wy * d.Y) / n : 0.0f;
    m = {m.X + s * wx, m.Y + s * wy};
    const float axe = Distance(c, a);
    position = axe > 0 ? Distance(c, m) / axe : 0.0f;
    const float axe2 = axe * axe;
    // Distance has no sign, so a point past C would still give a positive position; this signed
    // projection on the axis tells the two sides apart.
    const float q = axe2 > 0 ? ((m.X - c.X) * (a.X - c.X) + (m.Y - c.Y) * (a.Y - c.Y)) / axe2 : 0.0f;
    if (q < 0.01f) position = 0.01f;
}

bool EstImage(const ObjetDessin& o) { return o.TypeObjet == object_kinds::GenreImage; }

} // namespace

// The direction is taken whole (atan2) so that an axis level with the centre
// turns T a quarter turn like every other direction.
PointF PlacerTDepuisA(PointF a, PointF c, float r) {
    // T is A's direction from C turned a quarter turn and scaled to r: C (0,0), A (10,0) and r 5
    // give T (0,-5). PlacerADepuisT makes the opposite turn, so the two must change together.
    const double ux = a.X - c.X, uy = a.Y - c.Y;
    const double n = std::hypot(ux, uy);
    if (n == 0) return {c.X, c.Y - r};
    return {static_cast<float>(c.X + r * uy / n), static_cast<float>(c.Y - r * ux / n)};
}

PointF PlacerADepuisT(PointF t, PointF c, float r) {
    const double vx = t.X - c.X, vy = t.Y - c.Y;
    const double n = std::hypot(vx, vy);
    // T on C gives no direction, so A goes straight along Y at distance r, avoiding a division by
    // zero.
    if (n == 0) return {c.X, c.Y + r};
    return {static_cast<float>(c.X - r * vy / n), static_cast<float>(c.Y + r * vx / n)};
}

bool WhatRegionOverFill(float x, float y) {
    D::TypePoignee = PoigneeAucune;
    bool trouve = false;
    const QPointF p = PointeurDocument(x, y);
    ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    // A picture offers fill handles only while FiltreMasqueOuvert is nonzero.
    if (o && !(EstImage(*o) && D::FiltreMasqueOuvert == 0)) {
        for (int32_t i = 0; i < 3; ++i) {
            if (Contient(o->RegionsCadreRemplissage[static_cast<size_t>(i)], p)) {
                // Adding the index relies on the axis, centre and cross-axis handle constants
                // being consecutive, in the order of the regions array.
                D::TypePoignee = PoigneeGradientAxe + i;
                trouve = true;
                break;
            }
        }
        // Tested after the gradient handles, so where areas overlap a mask point replaces the
        // handle already found, and the second point wins over the first.
        if (D::ModeOutil == OutilRetouche) {
            if (D::NbPointsMasque > 0 && Contient(D::RegionMasqueRemplissage1, p)) {
                D::TypePoignee = PoigneeMasquePoint1;
                trouve = true;
            }
            if (D::NbPointsMasque > 1 && Contient(D::RegionMasqueRemplissage2, p)) {
                D::TypePoignee = PoigneeMasquePoint2;
                trouve = true;
            }
        }
    }
    return trouve;
}

bool WhatRegionOverTransparence(float x, float y) {
    D::TypePoignee = PoigneeAucune;
    ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!o) return false;
    const QPointF p = PointeurDocument(x, y);
    for (int32_t i = 0; i < 3; ++i) {
        if (Contient(o->RegionsCadreTransparence[static_cast<size_t>(i)], p)) {
            D::TypePoignee = PoigneeTransparenceAxe + i;
            return true;
        }
    }
    return false;
}

void IsInFillRegionMove(float& x, float& y) {
    ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!o) return;
    const PointF d = Pas(x, y);
    if (EstImage(*o) && D::ModeOutil != OutilRetouche) return;
    // The focus is set to the pointer's position rather than moved by the step, so it jumps under
    // the pointer at once.
    if (D::DeplacerFoyerGradient != 0) {
        const QPointF p = PointeurDocument(x, y);
        o->CentreRemplissage = {static_cast<float>(p.x()), static_cast<float>(p.y())};
    } else if (D::TypePoignee == PoigneeAucune) {
        const uint8_t genre = o->TypeRemplissage;
        // Fill kind 1 gets only its axis; kinds 2 to 5 also get a T point. Other kinds move
        // nothing, but the brush is still rebuilt below.
        if (genre >= 1 && genre <= 5) Creer(Remplissage(*o), d, genre >= 2);
    } else if (D::TypePoignee >= PoigneeGradientAxe && D::TypePoignee <= PoigneeGradientTravers) {
        DeplacerPoignee(Remplissage(*o), D::TypePoignee - PoigneeGradientAxe, d);
    }
    mod_Fill::CreerBrushRemplissage();
}

void IsInFillMaskRegionMove(float& x, float& y) {
    ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!o) return;
    if (EstImage(*o) && D::ModeOutil != OutilRetouche) return;
    const PointF d = Pas(x, y);
    if (D::DeplacerFoyerGradient != 0) {
        const QPointF p = PointeurDocument(x, y);
        o->CentreRemplissage = {static_cast<float>(p.x()), static_cast<float>(p.y())};
        return;
    }
    switch (D::TypePoignee) {
    case PoigneeAucune:
        // Mask type 3 leaves T alone and puts the intermediate points back on the new axis; other
        // types place T instead.
        if (D::TypeMasque == 3) {
            Creer(Remplissage(*o), d, false);
            ReplacerPointsMasque(*o);
        } else {
            Creer(Remplissage(*o), d, true);
        }
        break;
    case PoigneeGradientAxe:
    case PoigneeGradientCentre:
        DeplacerPoignee(Remplissage(*o), D::TypePoignee - PoigneeGradientAxe, d);
        // The stored positions do not change here, so each intermediate point keeps its fraction
        // of the axis as A or C moves.
        ReplacerPointsMasque(*o);
        break;
    case PoigneeGradientTravers: DeplacerPoignee(Remplissage(*o), 2, d); break;
    case PoigneeMasquePoint1: GlisserPointMasque(*o, D::PointMasqueRemplissage1, D::PositionPointMasque1, d); break;
    case PoigneeMasquePoint2: GlisserPointMasque(*o, D::PointMasqueRemplissage2, D::PositionPointMasque2, d); break;
    default: break;
    }
}

void IsInTransparenceRegionMove(float& x, float& y) {
    ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!o) return;
    const PointF d = Pas(x, y);
    if (D::DeplacerFoyerTransparence != 0) {
        const QPointF p = PointeurDocument(x, y);
        o->CentreTransparence = {static_cast<float>(p.x()), static_cast<float>(p.y())};
    } else if (D::TypePoignee == PoigneeAucune) {
        const uint8_t mode = o->ModeTransparence;
        // T is placed from mode 3 upward here, whereas fills place it from kind 2.
        if (mode >= 1 && mode <= 5) Creer(Transparence(*o), d, mode >= 3);
    } else if (D::TypePoignee >= PoigneeTransparenceAxe && D::TypePoignee <= PoigneeTransparenceTravers) {
        DeplacerPoignee(Transparence(*o), D::TypePoignee - PoigneeTransparenceAxe, d);
    }
    if (EstImage(*o)) {
        // A picture's own pixels follow the handle live.
        if (D::ModeTransparenceCourant == 1) mod_GradientImage::AppliquerGradientLineaire(false);
        else if (D::ModeTransparenceCourant == 2) mod_GradientImage::AppliquerGradientRadial(false);
    } else if (!(o->TypeObjet == object_kinds::GenreTexte && o->TypeRemplissage == 8)) {
        mod_Fill::CreerBrushRemplissage();
    }
}

} // namespace gradient_handles
