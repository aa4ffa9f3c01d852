#include "canvas/envelope_handles.h"

#include "canvas/mod_Tracer.h"
#include "canvas/node_handles.h"
#include "canvas/overlay_shapes.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/gdip_region.h"
#include "ui/state_ribbon.h"

#include <algorithm>
#include <cmath>

namespace D = mod_Declaration;
using namespace overlay_shapes;
using namespace tool_modes;

namespace envelope_handles {

float CoteNoeud(float zoom) { return node_handles::CoteNoeud(zoom); }

namespace {

// The bounds of the points given so far (a rectangle of no size is empty to
// QRectF::united, so the corners are kept apart).
struct Bornes {
    bool vide = true;
    QPointF min, max;
    QRectF Rect(double marge) const {
        return vide ? QRectF() : QRectF(min, max).adjusted(-marge, -marge, marge, marge);
    }
};

void Etendre(Bornes& r, const QPointF& p) {
    if (r.vide) {
        r.min = r.max = p;
        r.vide = false;
        return;
    }
    r.min = QPointF(std::min(r.min.x(), p.x()), std::min(r.min.y(), p.y()));
    r.max = QPointF(std::max(r.max.x(), p.x()), std::max(r.max.y(), p.y()));
}

void Etendre(Bornes& r, const RegionHandle& region) {
    if (!region) return;
    const QRectF b = region->GetBounds();
    Etendre(r, b.topLeft());
    Etendre(r, b.bottomRight());
}

void Etendre(Bornes& r, const PoigneeTNL& p) {
    Etendre(r, QPointF(p.X, p.Y));
    Etendre(r, p.Region);
}

// The guide's node points and handle regions, widened by the handle size
// (squares, circles and the arc handles' circles of twice its side).
void AjouterGuide(std::vector<QRectF>& zones, int32_t k, float s) {
    if (k <= 0 || k >= static_cast<int32_t>(D::Objets.size())) return;
    Bornes r;
    for (const NoeudChemin& n : D::Objets[static_cast<size_t>(k)].Noeuds) {
        for (const PointF& p : n.Points) Etendre(r, QPointF(p.X, p.Y));
        for (const RegionHandle& region : n.RegionsPoignees) Etendre(r, region);
    }
    if (!r.vide) zones.push_back(r.Rect(s));
}

} // namespace

std::vector<QRectF> EtenduePoigneesTNL() {
    std::vector<QRectF> zones;
    const int32_t n = static_cast<int32_t>(D::Objets.size()) - 1;
    const int32_t oc = D::ObjetCourant;
    if (oc < 0) return zones;
    const float s = CoteNoeud(D::Zoom);
    AjouterGuide(zones, oc, s);
    AjouterGuide(zones, oc == n ? n - 1 : n, s);
    if (D::TypeTNL != 2 || !vb::IsTrue(D::PoigneesTNLConstruites)) return zones;
    Bornes r;
    for (const PoigneeTNL* p : {&D::PoigneeTNLAngle1, &D::PoigneeTNLAngle2, &D::PoigneeTNLCentre, &D::PoigneeTNLAxe})
        Etendre(r, *p);
    // The side lines: from the dragged angle handle to the centre, or between the guides' ends.
    const double rayon = D::EcartArcs, t = D::AngleDeplacementArc;
    for (const PoigneeTNL* p : {&D::PoigneeTNLAngle1, &D::PoigneeTNLAngle2})
        Etendre(r, QPointF(p->X + rayon * std::cos(t) / 4, p->Y - rayon * std::sin(t) / 4));
    Etendre(r, QPointF(D::CentreEnveloppeX, D::CentreEnveloppeY));
    for (int32_t k : {n, n - 1})
        if (k > 0 && !D::Objets[static_cast<size_t>(k)].Noeuds.empty()) {
            const ObjetDessin& o = D::Objets[static_cast<size_t>(k)];
            Etendre(r, QPointF(o.Noeuds.front().Points[0].X, o.Noeuds.front().Points[0].Y));
            Etendre(r, QPointF(o.Noeuds.back().Points[3].X, o.Noeuds.back().Points[3].Y));
        }
    zones.push_back(r.Rect(2 * s));
    return zones;
}

} // namespace envelope_handles

namespace mod_Tracer {
namespace {

const ObjetDessin* ObjetA(int32_t k) {
    if (k < 0 || k >= static_cast<int32_t>(D::Objets.size())) return nullptr;
    return &D::Objets[static_cast<size_t>(k)];
}

void PasseNoeuds(const ObjetDessin* objet, float s, const QBrush& marque) {
    if (!objet) return;
    auto& g = D::GraphicsCanvas;
    const bool controles = vb::IsTrue(D::AfficherTangentes);
    const int32_t genre = objet->TypeObjet;
    const bool sansControle = genre == 2 || genre == 3 || genre == 4;
    for (const NoeudChemin& N : objet->Noeuds) {
        const auto& P = N.Points;
        const auto& R = N.RegionsPoignees;
        const auto& A = N.PoigneesVisibles;
        if (controles && vb::IsTrue(A[1])) Ligne(g, D::PenDetourage, P[0], P[1]);
        if (controles && vb::IsTrue(A[2])) Ligne(g, D::PenDetourage, P[3], P[2]);
        if (R[0]) Carre(g, D::PenDetourage, P[0], s);
        for (size_t c = 1; c <= 2; ++c)
            if (controles && R[c] && vb::IsTrue(A[c]) && !sansControle) Cercle(g, D::PenDetourage, Boite(P[c], s));
        if (R[3] && genre != 3 && genre != 4) {
            Carre(g, D::PenDetourage, P[3], s);
            if (vb::IsTrue(A[3])) Remplir(g, marque, R[3]);
        }
    }
}

const NoeudChemin* PremierNoeud(int32_t k) {
    const ObjetDessin* o = ObjetA(k);
    return o && !o->Noeuds.empty() ? &o->Noeuds.front() : nullptr;
}

const NoeudChemin* DernierNoeud(int32_t k) {
    const ObjetDessin* o = ObjetA(k);
    return o && !o->Noeuds.empty() ? &o->Noeuds.back() : nullptr;
}

// A side line of the arc envelope: while its angle handle is dragged, from
// the outer arc through the handle to the centre; otherwise between the ends
// of the two guides.
void LigneCote(const PoigneeTNL& angle, const NoeudChemin* a, const NoeudChemin* b, size_t point) {
    auto& g = D::GraphicsCanvas;
    if (vb::IsTrue(D::SourisEnfoncee) && vb::IsTrue(angle.Survol)) {
        const double r = D::EcartArcs, t = D::AngleDeplacementArc;
        g.DrawLine(D::PenDetourage, UniteStylo::Pixel, QPointF(angle.X + r * std::cos(t) / 4, angle.Y - r * std::sin(t) / 4),
                   QPointF(D::CentreEnveloppeX, D::CentreEnveloppeY));
    } else if (a && b) {
        Ligne(g, D::PenDetourage, a->Points[point], b->Points[point]);
    }
}

void GrandCercle(const PoigneeTNL& p, float s) {
    Cercle(D::GraphicsCanvas, D::PenDetourage, QRectF(p.X - s, p.Y - s, 2 * s, 2 * s));
}

} // namespace

void DessinerPoigneesTNL() {
    const int32_t n = static_cast<int32_t>(D::Objets.size()) - 1;
    const float s = envelope_handles::CoteNoeud(D::Zoom);
    const int32_t oc = D::ObjetCourant;
    if (oc < 0) return;
    auto& g = D::GraphicsCanvas;
    const QBrush marque(QColor::fromRgba(0xFF6464C8));
    const ObjetDessin* courant = oc > 0 ? ObjetA(oc) : nullptr; // index 0, the picture, has no record
    PasseNoeuds(courant, s, marque);
    if (!vb::IsTrue(D::SourisEnfoncee)) {
        const int32_t t = D::TypePoignee;
        if (t >= PoigneePointDebut && t <= PoigneePointFin) {
            const ObjetDessin* survole = ObjetA(D::IndexSurvol);
            const int32_t i = D::NoeudSurvol;
            if (survole && i >= 0 && i < static_cast<int32_t>(survole->Noeuds.size()))
                Remplir(g, D::BrushRouge, survole->Noeuds[static_cast<size_t>(i)].RegionsPoignees[static_cast<size_t>(t - 1)]);
        } else if (t == PoigneeCadreTexte && courant) {
            for (const RegionHandle* r : {&courant->RegionCadreTexte, &courant->RegionPoignee1, &courant->RegionPoignee2})
                Remplir(g, D::BrushRouge, *r);
        }
    }
    // The other guide, drawn after the highlight so its outlines lie on top.
    const int32_t autre = oc == n ? n - 1 : n;
    PasseNoeuds(autre > 0 ? ObjetA(autre) : nullptr, s, marque);
    if (D::TypeTNL != 2 || !vb::IsTrue(D::PoigneesTNLConstruites)) return;
    // The side lines always join the last two objects, whichever is current.
    LigneCote(D::PoigneeTNLAngle1, PremierNoeud(n), PremierNoeud(n - 1), 0);
    GrandCercle(D::PoigneeTNLAngle1, s);
    LigneCote(D::PoigneeTNLAngle2, DernierNoeud(n), DernierNoeud(n - 1), 3);
    GrandCercle(D::PoigneeTNLAngle2, s);
    // The inner arc handle lies on the axis below the top of the inner arc,
    // the outer one 10 units above the outer arc.
    GrandCercle(D::PoigneeTNLCentre, s);
    GrandCercle(D::PoigneeTNLAxe, s);
    for (const PoigneeTNL* p : {&D::PoigneeTNLCentre, &D::PoigneeTNLAngle1, &D::PoigneeTNLAngle2, &D::PoigneeTNLAxe})
        if (vb::IsTrue(p->Survol)) Remplir(g, D::BrushRouge, p->Region);
}

} // namespace mod_Tracer
