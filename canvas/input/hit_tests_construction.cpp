// The hover test of the pen and freehand tools: taking up an existing path
// by cutting one of its segments or from one of its free ends, and the
// preview of the part a cut keeps.
#include "canvas/input/hit_tests.h"

#include "canvas/input/hit_tests_internal.h"
#include "canvas/state_canvas.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "ui/state_ribbon.h"

#include <cmath>

namespace hit_tests {

namespace D = mod_Declaration;
using namespace tool_modes;
using namespace detail;

namespace {

// Shapes made of nodes (kinds 0 to 5); texts, pictures, tables and
// every-page copies are never taken up.
bool Constructible(const ObjetDessin& objet) { return objet.TypeObjet <= 5 && Visible(objet); }

struct PointS {
    float x = 0, y = 0;
};

// w on the earlier point and 1 - w on the later one.
PointS Mix(PointS a, PointS b, float w) {
    const float v = 1 - w;
    return {w * a.x + v * b.x, w * a.y + v * b.y};
}

struct Subdivision {
    PointS q0, r0, s;
};

// The curve point of weight w by repeated interpolation: the start point at
// w = 1, the end point at w = 0.
Subdivision PointDeCourbe(const std::array<PointF, 4>& pts, float w) {
    const PointS p0{pts[0].X, pts[0].Y}, p1{pts[1].X, pts[1].Y}, p2{pts[2].X, pts[2].Y}, p3{pts[3].X, pts[3].Y};
    const PointS q0 = Mix(p0, p1, w), q1 = Mix(p1, p2, w), q2 = Mix(p2, p3, w);
    const PointS r0 = Mix(q0, q1, w), r1 = Mix(q1, q2, w);
    return {q0, r0, Mix(r0, r1, w)};
}

float Distance(PointS a, float mx, float my) {
    const float dx = a.x - mx, dy = a.y - my;
    return std::sqrt(dx * dx + dy * dy);
}

const NoeudChemin* NoeudDe(int32_t k, int32_t i) {
    if (k < 0 || k > DernierObjet() || i < 0) return nullptr;
    const ObjetDessin& objet = Objet(k);
    if (static_cast<size_t>(i) >= objet.Noeuds.size()) return nullptr;
    return &objet.Noeuds[static_cast<size_t>(i)];
}

} // namespace

bool PoidsPointLePlusProche(int32_t k, int32_t i, float mx, float my, float& poids) {
    const NoeudChemin* noeud = NoeudDe(k, i);
    if (!noeud) return false;
    const auto& pts = noeud->Points;
    float w = 0.5f, a = 1, b = 0;
    float d = Distance(PointDeCourbe(pts, w).s, mx, my);
    float changement = 1;
    int32_t etapes = 0;
    // A distance that is no number (a pointer or node out of range) never
    // settles either.
    while (!(changement <= 0.001f) && etapes < 101) {
        ++etapes;
        const float wA = (w + a) / 2, wB = (w + b) / 2;
        const float dA = Distance(PointDeCourbe(pts, wA).s, mx, my);
        const float dB = Distance(PointDeCourbe(pts, wB).s, mx, my);
        float nouvelle = 0;
        if (dA < dB) {
            b = w;
            w = wA;
            nouvelle = dA;
        } else { // a tie moves towards the segment's end
            a = w;
            w = wB;
            nouvelle = dB;
        }
        changement = std::fabs(nouvelle - d);
        d = nouvelle;
    }
    if (etapes > 100) return false;
    poids = w;
    return true;
}

std::array<PointF, 4> PartieAvant(const std::array<PointF, 4>& pts, float w) {
    const Subdivision partie = PointDeCourbe(pts, w);
    return {pts[0], PointF{partie.q0.x, partie.q0.y}, PointF{partie.r0.x, partie.r0.y}, PointF{partie.s.x, partie.s.y}};
}

void SetPathBeforeCut(int32_t k, int32_t i) {
    const NoeudChemin* coupe = NoeudDe(k, i);
    if (!coupe) return;
    const float mx = (D::SourisX - D::DecalageX) / D::Zoom;
    const float my = (D::SourisY - D::DecalageY) / D::Zoom;
    float w = 0;
    if (!PoidsPointLePlusProche(k, i, mx, my, w)) return;
    const std::array<PointF, 4> partie = PartieAvant(coupe->Points, w);
    auto chemin = std::make_shared<qb::GdipPath>(qb::FillMode::Winding);
    auto q = [](const PointF& p) { return QPointF(p.X, p.Y); };
    const ObjetDessin& objet = Objet(k);
    for (int32_t j = 0; j < i; ++j) {
        const NoeudChemin& noeud = objet.Noeuds[static_cast<size_t>(j)];
        if (noeud.DebutFigure != 0) chemin->StartFigure();
        chemin->AddBezier(q(noeud.Debut()), q(noeud.Controle1()), q(noeud.Controle2()), q(noeud.Fin()));
    }
    if (coupe->DebutFigure != 0) chemin->StartFigure();
    chemin->AddBezier(q(partie[0]), q(partie[1]), q(partie[2]), q(partie[3]));
    D::CheminAvantCoupe = std::move(chemin);
}

Curseur WhatRegionOverConstruction(float x, float y, int16_t /*S*/) {
    if (D::DetectionChemins == 0) {
        D::CheminAvantCoupe.reset();
        D::TypePoignee = PoigneeAucune;
        return Curseur::Inchange;
    }
    const QPointF p = PointDocument(x, y);
    D::TypePoignee = PoigneeAucune;
    D::IndexSurvol = 0;
    D::CelluleSurvol = 0;
    const int32_t n = DernierObjet();
    // An empty page leaves an earlier preview in place.
    if (n < 1) return Curseur::Inchange;
    for (int32_t i = 1; i <= n; ++i) {
        const ObjetDessin& objet = Objet(i);
        if (!Constructible(objet)) continue;
        for (size_t j = 0; j < objet.Noeuds.size(); ++j) {
            if (!SurLigne(objet.Noeuds[j].CheminSegment, p)) continue;
            D::TypePoignee = PoigneeSegment;
            D::IndexSurvol = i;
            D::NoeudSurvol = static_cast<int32_t>(j);
        }
    }
    // A free end wins over any segment, the end over the start.
    for (int32_t i = 1; i <= n; ++i) {
        const ObjetDessin& objet = Objet(i);
        if (!Constructible(objet) || objet.Noeuds.empty()) continue;
        if (Contient(objet.Noeuds.front().RegionsPoignees[0], p)) {
            D::TypePoignee = PoigneeDebutChemin;
            D::IndexSurvol = i;
        }
        if (Contient(objet.Noeuds.back().RegionsPoignees[3], p)) {
            D::TypePoignee = PoigneeFinChemin;
            D::IndexSurvol = i;
        }
    }
    const bool apercuAbsent = !D::CheminAvantCoupe;
    D::CheminAvantCoupe.reset();
    if (D::TypePoignee == PoigneeSegment) {
        SetPathBeforeCut(D::IndexSurvol, D::NoeudSurvol);
        // One more hover episode: the hint shows during the first few.
        if (apercuAbsent) ++D::CompteurAideCoupe;
    }
    return Curseur::Inchange;
}

} // namespace hit_tests
