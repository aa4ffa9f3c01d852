#include "canvas/drag/envelope_drag.h"

#include "canvas/drag/drag_geometry.h"
#include "canvas/drag/vector_drag.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/gdip_region.h"
#include "ui/state_ribbon.h"
#include "vector/mod_Path.h"
#include "vector/mod_TransformationNonLineaire.h"

#include <cmath>

namespace D = mod_Declaration;
using namespace drag_geometry;
using namespace tool_modes;

namespace envelope_drag {

namespace {

// What one move works on: guide i, node j, the guide's last node n, and the
// step in document units.
struct Prise {
    int32_t i = 0;
    int32_t j = 0;
    int32_t n = -1;
    float dX = 0;
    float dY = 0;
};

ObjetDessin& Objet(const Prise& p) { return D::Objets[static_cast<size_t>(p.i)]; }

PointF& Point(ObjetDessin& objet, int32_t k, size_t s) { return objet.Noeuds[static_cast<size_t>(k)].Points[s]; }

bool Liees() { return D::TangentesLiees != 0; }

// --- The ring's handles -------------------------------------------------------

// The handle's square centred again on (X, Y); the size handles move only
// vertically.
void CentrerRegion(PoigneeTNL& poignee, bool verticale) {
    if (!poignee.Region) return;
    const QPointF c = poignee.Region->GetBounds().center();
    const float dX = verticale ? 0.0f : static_cast<float>(double(poignee.X) - c.x());
    poignee.Region->Translate(dX, static_cast<float>(double(poignee.Y) - c.y()));
}

void GlisserAngle(PoigneeTNL& poignee, float px, float py) {
    const PointF q = mod_TransformationNonLineaire::ProjeterPoigneeArc(px, py);
    poignee.X = q.X;
    poignee.Y = q.Y;
    CentrerRegion(poignee, false);
}

// The thickness handle stays above the ring's centre and at least 30 below
// the height handle; where the two limits cross, the lower one wins.
void GlisserEpaisseur(float py) {
    const float cy = D::CentreEnveloppeY;
    float y = py;
    if (cy - 0.5f < y) y = cy - 0.5f;
    if (D::PoigneeTNLAxe.Y + 20 > y) y = D::PoigneeTNLAxe.Y + 20;
    D::PoigneeTNLCentre.Y = y + 10;
    CentrerRegion(D::PoigneeTNLCentre, true);
}

// The height handle stays half the thickness above the centre, and carries
// the thickness handle along.
void GlisserHauteur(float py) {
    const float demi = D::EcartArcs / 2;
    float y = py;
    if (D::CentreEnveloppeY - demi < y) y = D::CentreEnveloppeY - demi;
    D::PoigneeTNLAxe.Y = y - 10;
    CentrerRegion(D::PoigneeTNLAxe, true);
    D::PoigneeTNLCentre.Y = y + demi + 20;
    CentrerRegion(D::PoigneeTNLCentre, true);
}

// The first grabbed handle, in the order start angle, end angle, thickness,
// height, follows the pointer.
void GlisserPoigneeAnneau() {
    if (D::SurvolPoigneeTNL == 0 || D::TypeTNL != 2) return;
    const float px = static_cast<float>((double(D::SourisX) - D::DecalageX) / D::Zoom);
    const float py = static_cast<float>((double(D::SourisY) - D::DecalageY) / D::Zoom);
    if (D::PoigneeTNLAngle1.Survol != 0)
        GlisserAngle(D::PoigneeTNLAngle1, px, py);
    else if (D::PoigneeTNLAngle2.Survol != 0)
        GlisserAngle(D::PoigneeTNLAngle2, px, py);
    else if (D::PoigneeTNLCentre.Survol != 0)
        GlisserEpaisseur(py);
    else if (D::PoigneeTNLAxe.Survol != 0)
        GlisserHauteur(py);
}

// --- Points and control points ------------------------------------------------

// Every point of the guide but its first and its last one turned about the
// pivot c by the handle's turn and scaled by its change of distance, the
// handle having moved from `avant` to `apres`. A handle that lay within 1 of
// the pivot gives no turn: only the handle moves, and the next mapping is
// skipped once. Returns whether the other points were moved.
bool TournerAutourDuPivot(ObjetDessin& objet, const PointF& c, const PointF& avant, const PointF& apres) {
    const auto distance = [&c](const PointF& q) {
        return static_cast<float>(std::hypot(double(q.X) - c.X, double(q.Y) - c.Y));
    };
    const float r0 = distance(avant);
    if (r0 < 1) {
        D::IgnorerActualisationTNL = vb::True;
        return false;
    }
    const float echelle = static_cast<float>(double(distance(apres)) / r0);
    const float tour = static_cast<float>(double(AngleDirection(apres, c)) - AngleDirection(avant, c));
    const size_t n = objet.Noeuds.size() - 1;
    for (size_t k = 0; k <= n; ++k) {
        for (size_t s = 0; s < 4; ++s) {
            if ((k == 0 && s == 0) || (k == n && s == 3)) continue;
            PointF& q = objet.Noeuds[k].Points[s];
            // (sin A, cos A) points from the pivot away from q.
            const double r = double(distance(q)) * echelle;
            const double a = double(AngleDirection(q, c)) + tour;
            q = {static_cast<float>(c.X - r * std::sin(a)), static_cast<float>(c.Y - r * std::cos(a))};
        }
    }
    return true;
}

// Start point (kind 1). A joint moves with both its control points and the
// previous segment's end; the guide's first point turns and scales the whole
// guide about its last end point.
void GlisserPointDebut(const Prise& p) {
    CurseurPoignee();
    ObjetDessin& objet = Objet(p);
    const SuiviRegions suivi(objet);
    PointF& ancre = Point(objet, p.j, 0);
    const PointF avant = ancre;
    bool reconstruire = true;
    if (p.j > 0) {
        Deplacer(ancre, p.dX, p.dY);
        Deplacer(Point(objet, p.j, 1), p.dX, p.dY);
        Point(objet, p.j - 1, 3) = ancre;
        Deplacer(Point(objet, p.j - 1, 2), p.dX, p.dY);
    } else {
        Deplacer(ancre, p.dX, p.dY);
        reconstruire = TournerAutourDuPivot(objet, Point(objet, p.n, 3), avant, ancre);
    }
    suivi.Suivre(objet);
    if (reconstruire) RafraichirContour(p.i);
}

// End point (kind 4): the whole guide turns and scales about its first
// point; its last end point stays, even when an inner end was grabbed.
void GlisserPointFin(const Prise& p) {
    CurseurPoignee();
    ObjetDessin& objet = Objet(p);
    const SuiviRegions suivi(objet);
    PointF& fin = Point(objet, p.j, 3);
    const PointF avant = fin;
    Deplacer(fin, p.dX, p.dY);
    const bool reconstruire = TournerAutourDuPivot(objet, Point(objet, 0, 0), avant, fin);
    suivi.Suivre(objet);
    if (reconstruire) RafraichirContour(p.i);
}

// The first control point of node h turned about its own anchor, away from d.
void TournerControle1(ObjetDessin& objet, int32_t h, const PointF& d) {
    if (NoeudValide(objet, h)) Rabattre(Point(objet, h, 1), Point(objet, h, 0), d);
}

// The node whose first control point faces the second control point of
// node j across its end joint: the next node of the figure; at the end of a
// figure, its first node on a closed guide, and with `finsOuvertes` also at
// the end of an open figure followed by another. -1 when there is none.
int32_t PartenaireFin(const Prise& p, const ObjetDessin& objet, bool finsOuvertes) {
    if (p.j < p.n && !DebutFigure(objet, p.j + 1)) return p.j + 1;
    if (objet.Ferme != 0 || (finsOuvertes && p.j < p.n)) return PremierNoeudFigure(p.i, p.j);
    return -1;
}

// First control point (kind 2): with linked tangents the previous node's
// second control point turns across the joint.
void GlisserControle1(const Prise& p) {
    CurseurPoignee();
    ObjetDessin& objet = Objet(p);
    const SuiviRegions suivi(objet);
    PointF& d = Point(objet, p.j, 1);
    Deplacer(d, p.dX, p.dY);
    if (Liees() && p.j > 0) Rabattre(Point(objet, p.j - 1, 2), Point(objet, p.j, 0), d);
    suivi.Suivre(objet);
    RafraichirContour(p.i);
}

// Second control point (kind 3): with linked tangents the first control
// point across the end joint turns.
void GlisserControle2(const Prise& p) {
    CurseurPoignee();
    ObjetDessin& objet = Objet(p);
    const SuiviRegions suivi(objet);
    PointF& d = Point(objet, p.j, 2);
    Deplacer(d, p.dX, p.dY);
    if (Liees()) TournerControle1(objet, PartenaireFin(p, objet, true), d);
    suivi.Suivre(objet);
    RafraichirContour(p.i);
}

// --- The curve and the body ---------------------------------------------------

// The node whose second control point faces the first control point of node
// j across its start joint: the previous node inside a figure; at a figure's
// start, the figure's last node on a closed guide. -1 when there is none.
int32_t PartenaireDebut(const Prise& p, const ObjetDessin& objet) {
    if (!DebutFigure(objet, p.j)) return p.j - 1;
    if (objet.Ferme == 0) return -1;
    return mod_Path::IndexPointSuivant(static_cast<int16_t>(p.i), p.j);
}

// The curve of segment j (kind 11): both control points move by weights of
// the step that depend on where the curve was grabbed; with linked tangents
// the facing control points at both joints turn. Rounded rectangles and
// stars are not bent, only rebuilt.
void PlierSegment(const Prise& p) {
    ObjetDessin& objet = Objet(p);
    if (objet.TypeObjet == object_kinds::GenreRectangleArrondi || objet.TypeObjet == object_kinds::GenreEtoile) {
        RafraichirContour(p.i);
        return;
    }
    CurseurPoignee();
    const float somme = static_cast<float>(double(D::DistanceSaisieDebut) + D::DistanceSaisieFin);
    if (somme == 0) return;
    const vector_drag::Poids w = vector_drag::PoidsSaisie(D::DistanceSaisieDebut, D::DistanceSaisieFin);
    const SuiviRegions suivi(objet);
    PointF& d = Point(objet, p.j, 1);
    DeplacerPondere(d, w.w1, p.dX, p.dY);
    if (Liees()) {
        const int32_t h = PartenaireDebut(p, objet);
        if (NoeudValide(objet, h)) Rabattre(Point(objet, h, 2), Point(objet, p.j, 0), d);
    }
    PointF& e = Point(objet, p.j, 2);
    DeplacerPondere(e, w.w2, p.dX, p.dY);
    if (Liees()) TournerControle1(objet, PartenaireFin(p, objet, false), e);
    suivi.Suivre(objet);
    RafraichirContour(p.i);
}

// The body (kind 13): the grabbed guide follows the pointer. The participants
// are not moved: the mapping places them from the guides.
void DeplacerGuide(const Prise& p) {
    ObjetDessin& objet = Objet(p);
    const SuiviRegions suivi(objet);
    for (NoeudChemin& noeud : objet.Noeuds)
        for (PointF& q : noeud.Points) Deplacer(q, p.dX, p.dY);
    suivi.Suivre(objet);
    RafraichirContour(p.i);
}

} // namespace

bool EstGuide(int32_t i) {
    return i >= 1 && (i == mod_TransformationNonLineaire::IndexGuideA() || i == mod_TransformationNonLineaire::IndexGuideB());
}

void IsInBezierRegionsMoveTNL(float x, float y) {
    Prise p;
    p.i = D::IndexSurvol;
    p.j = D::NoeudSurvol;
    if (p.i >= static_cast<int32_t>(D::Objets.size())) return;
    Pas(x, y, p.dX, p.dY);
    GlisserPoigneeAnneau();
    const int32_t genre = D::TypePoignee;
    if (!EstGuide(p.i)) return;
    if (genre == PoigneeObjet) {
        DeplacerGuide(p);
        return;
    }
    const ObjetDessin& objet = Objet(p);
    p.n = DernierNoeud(objet);
    if (!NoeudValide(objet, p.j)) return;
    switch (genre) {
    case PoigneePointDebut: GlisserPointDebut(p); break;
    case PoigneeControle1: GlisserControle1(p); break;
    case PoigneeControle2: GlisserControle2(p); break;
    case PoigneePointFin: GlisserPointFin(p); break;
    case PoigneeSegment: PlierSegment(p); break;
    default: break;
    }
}

} // namespace envelope_drag
