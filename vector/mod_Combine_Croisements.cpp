// The crossing finder: pairs the crossings the outline walks recorded on A
// and on B, puts both on the crossing point of their two short stretches and
// stores the control points of the Bezier pieces they cut off.
#include "vector/mod_Combine.h"

#include "core/state_resources.h"

#include <cmath>

namespace mod_Combine {

namespace D = mod_Declaration;

namespace {

constexpr double PenteVerticale = 10000;

double Pente(float x1, float y1, float x2, float y2) {
    if (std::fabs(float(x1 - x2)) <= 0.1f) return PenteVerticale;
    return (double(y1) - double(y2)) / (double(x1) - double(x2));
}

template <typename T>
const T* A(const std::vector<T>& table, int32_t i) {
    return i >= 0 && size_t(i) < table.size() ? &table[size_t(i)] : nullptr;
}
template <typename T>
T* A(std::vector<T>& table, int32_t i) {
    return i >= 0 && size_t(i) < table.size() ? &table[size_t(i)] : nullptr;
}

const std::vector<NoeudChemin>* Noeuds(int32_t forme) {
    return forme >= 0 && size_t(forme) < D::Objets.size() ? &D::Objets[size_t(forme)].Noeuds : nullptr;
}

// The node before node n of sub-path k: n - 1, or the sub-path's last node
// when n - 1 falls before its first.
int32_t NoeudPrecedent(int32_t n, int32_t k, const std::vector<BornesSousChemin>& sousChemins) {
    const BornesSousChemin* bornes = A(sousChemins, k);
    if (bornes && n - 1 < bornes->PremierNoeud) return bornes->DernierNoeud;
    return n - 1;
}

// The node segment holding the piece from crossing v to its node vertex w,
// running towards w: w's node backwards, or the node before it forwards.
bool SegmentVersSommet(const SommetContour& v, const SommetContour& w, const std::vector<NoeudChemin>& noeuds,
                       const std::vector<BornesSousChemin>& sousChemins, std::array<PointF, 4>& segment) {
    if (v.SensInverse != 0) {
        const NoeudChemin* n = A(noeuds, w.Noeud);
        if (!n) return false;
        segment = {n->Points[3], n->Points[2], n->Points[1], n->Points[0]};
    } else {
        const NoeudChemin* n = A(noeuds, NoeudPrecedent(w.Noeud, w.SousChemin, sousChemins));
        if (!n) return false;
        segment = n->Points;
    }
    return true;
}

// Completes crossing vertex `indice` of `sommets` (its point already moved).
void CompleterSommet(int32_t indice, int32_t indiceFin, std::vector<SommetContour>& sommets,
                     const std::vector<NoeudChemin>& noeuds, const std::vector<BornesSousChemin>& sousChemins,
                     PointF croisement) {
    SommetContour* v = A(sommets, indice);
    if (!v) return;
    if (v->Noeud >= 0 && v->PaireDirecte != 0) {
        const NoeudChemin* n = v->SensInverse != 0 ? A(noeuds, v->Noeud)
                                                   : A(noeuds, NoeudPrecedent(v->Noeud, v->SousChemin, sousChemins));
        if (n) v->PointControle = v->SensInverse != 0 ? n->Points[2] : n->Points[1];
        return;
    }
    if (v->Noeud < 0 && v->PaireDirecte != 0) return;
    SommetContour* w = A(sommets, indiceFin);
    std::array<PointF, 4> segment{};
    if (!w || !SegmentVersSommet(*v, *w, noeuds, sousChemins, segment)) return;
    if (v->Noeud < 0)
        CouperSegmentBezier(segment, croisement.X, croisement.Y);
    else
        v->SommetLie = indiceFin;
    v->PointControle = segment[1];
    (v->SensInverse != 0 ? w->ControleSensInverse : w->ControleSensDirect) = segment[2];
}

} // namespace

IntersectionDroites CalculerIntersectionDroites(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                                                float y4) {
    IntersectionDroites r;
    r.Pente1 = Pente(x1, y1, x2, y2);
    r.Pente2 = Pente(x3, y3, x4, y4);
    const double c1 = double(y1) - double(x1) * r.Pente1;
    const double c2 = double(y3) - double(x3) * r.Pente2;
    if (std::fabs(r.Pente2 - r.Pente1) < 0.1) {
        r.Point = {(x1 + x2) / 2, (y1 + y2) / 2};
        return r;
    }
    float x = 0;
    double y = 0;
    if (r.Pente1 == PenteVerticale) {
        x = x1;
        y = double(x) * r.Pente2 + c2;
    } else if (r.Pente2 == PenteVerticale) {
        x = x3;
        y = double(x) * r.Pente1 + c1;
    } else {
        x = float((c1 - c2) / (r.Pente2 - r.Pente1));
        y = double(x) * r.Pente1 + c1;
    }
    r.Point = {x, float(y)};
    return r;
}

namespace {

struct PointCourbe {
    PointF C, R1, Q2;
};

// The curve point at weight s (1 gives the first point, 0 the last), by
// repeated interpolation in single precision, with the pieces the cut keeps.
PointCourbe Interpoler(const std::array<PointF, 4>& p, float s) {
    auto mix = [s](PointF a, PointF b) { return PointF{s * a.X + (1 - s) * b.X, s * a.Y + (1 - s) * b.Y}; };
    const PointF q0 = mix(p[0], p[1]), q1 = mix(p[1], p[2]), q2 = mix(p[2], p[3]);
    const PointF r0 = mix(q0, q1), r1 = mix(q1, q2);
    return {mix(r0, r1), r1, q2};
}

double Distance(PointF a, float x, float y) { return std::hypot(double(a.X) - x, double(a.Y) - y); }

} // namespace

void CouperSegmentBezier(std::array<PointF, 4>& segment, float x, float y) {
    float s = 0.5f, haut = 1, bas = 0;
    double distance = Distance(Interpoler(segment, s).C, x, y);
    double variation = 1;
    int32_t pas = 0;
    while (variation > 0.001 && pas < 101) {
        ++pas;
        const float essai1 = (s + haut) / 2, essai2 = (s + bas) / 2;
        const auto d1 = float(Distance(Interpoler(segment, essai1).C, x, y));
        const auto d2 = float(Distance(Interpoler(segment, essai2).C, x, y));
        if (d1 < d2) {
            bas = s;
            s = essai1;
        } else {
            haut = s;
            s = essai2;
        }
        const double nouvelle = Distance(Interpoler(segment, s).C, x, y);
        variation = std::fabs(nouvelle - distance);
        distance = nouvelle;
    }
    if (pas > 100) return;
    const PointCourbe c = Interpoler(segment, s);
    segment[0] = c.C;
    segment[1] = c.R1;
    segment[2] = c.Q2;
}

void ChercherIntersections(int32_t a, int32_t b, const std::vector<PlageContour>& plagesA,
                           const std::vector<PlageContour>& plagesB, const std::vector<BornesSousChemin>& sousCheminsA,
                           const std::vector<BornesSousChemin>& sousCheminsB) {
    const std::vector<NoeudChemin>* noeudsA = Noeuds(a);
    const std::vector<NoeudChemin>* noeudsB = Noeuds(b);
    if (!noeudsA || !noeudsB) return;
    // The match is one variable of the whole call: a run of A with no run of
    // B nearer than 10000 keeps the match of the run before it.
    size_t m = 0;
    for (const PlageContour& plageA : plagesA) {
        SommetContour* vA = A(D::SommetsA, plageA.IndiceDebut);
        if (!vA) continue;
        double meilleure = 100000000;
        for (size_t j = 0; j < plagesB.size(); ++j) {
            const SommetContour* vB = A(D::SommetsB, plagesB[j].IndiceDebut);
            if (!vB) continue;
            const double dx = double(vA->X) - vB->X, dy = double(vA->Y) - vB->Y;
            const double d = dx * dx + dy * dy;
            if (d < meilleure) {
                meilleure = d;
                m = j;
            }
        }
        if (m >= plagesB.size()) continue;
        const PlageContour& plageB = plagesB[m];
        SommetContour* vB = A(D::SommetsB, plageB.IndiceDebut);
        if (!vB) continue;
        vA->Partenaire = plageB.IndiceDebut;
        vB->Partenaire = plageA.IndiceDebut;
        const IntersectionDroites croisement =
            CalculerIntersectionDroites(vA->X, vA->Y, plageA.X, plageA.Y, vB->X, vB->Y, plageB.X, plageB.Y);
        vA->X = vB->X = croisement.Point.X;
        vA->Y = vB->Y = croisement.Point.Y;
        vA->Pente = croisement.Pente1;
        vB->Pente = croisement.Pente2;
        CompleterSommet(plageA.IndiceDebut, plageA.IndiceFin, D::SommetsA, *noeudsA, sousCheminsA, croisement.Point);
        CompleterSommet(plageB.IndiceDebut, plageB.IndiceFin, D::SommetsB, *noeudsB, sousCheminsB, croisement.Point);
    }
}

} // namespace mod_Combine
