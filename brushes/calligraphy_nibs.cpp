/*
 * Builds the closed outline of a calligraphic stroke as an array of Bezier nodes. For nibs 2 to 8,
 * DemiLargeur gives the width along the stroke, DisposerNoeuds lays the two fitted edges end to
 * end, and FaconnerExtremites then reshapes both tips in place. The flat nibs go through
 * ContourPlume, whose poses array tells RetirerNoeudsMilieu whether the middle was filled. The
 * shaping steps read points that earlier steps have moved, so their order is part of the result.
 */
#include "brushes/calligraphy_nibs.h"

#include <algorithm>
#include <cmath>

namespace calligraphy_nibs {

namespace {

// The root of an ellipse's profile; past its ends the width is nothing.
double Racine(double v) { return std::sqrt(std::max(0.0, v)); }

double Cloche(double W, double s, double S) { return W * std::exp(-(s - S / 2) * (s - S / 2) / (S * S / 20)); }

// p is the percentage of the length covered. At 10 the width is 0.3 W, from 33 it is W, and at 90
// it is back to 0.3 W; the first two per cent have none.
double Trapeze(double W, double p) {
    if (p < 2) return 0;
    if (p < 33) return 3 * W * p / 100;
    if (p < 66) return W;
    return 3 * W * (1 - p / 100);
}

// Null when the array has no node n, which lets the steps below skip points on short strokes. The
// index is 64-bit so that N1 + 2 cannot overflow; p is not checked and must be 0 to 3.
PointF* Point(std::vector<NoeudChemin>& noeuds, int64_t n, int p) {
    if (n < 0 || n >= int64_t(noeuds.size())) return nullptr;
    return &noeuds[size_t(n)].Points[size_t(p)];
}

void Copier(std::vector<NoeudChemin>& noeuds, int64_t n, int p, int64_t ns, int ps) {
    PointF* cible = Point(noeuds, n, p);
    const PointF* source = Point(noeuds, ns, ps);
    if (cible && source) *cible = *source;
}

// Target := the midpoint of a and b, x first, then y.
void Milieu(std::vector<NoeudChemin>& noeuds, int64_t n, int p, int64_t na, int pa, int64_t nb, int pb) {
    PointF* cible = Point(noeuds, n, p);
    const PointF* a = Point(noeuds, na, pa);
    const PointF* b = Point(noeuds, nb, pb);
    if (!cible || !a || !b) return;
    cible->X = float((double(a->X) + double(b->X)) / 2);
    cible->Y = float((double(a->Y) + double(b->Y)) / 2);
}

// Target := source + signe * q * (sin a, cos a).
void Decaler(std::vector<NoeudChemin>& noeuds, int64_t n, int p, int64_t ns, int ps, float q, double a, int signe) {
    // With a = 0 the point moves by q along Y alone, with a = pi / 2 along X alone; opposite signs
    // put two handles on one line through the source.
    PointF* cible = Point(noeuds, n, p);
    const PointF* source = Point(noeuds, ns, ps);
    if (!cible || !source) return;
    cible->X = float(double(source->X) + signe * double(q) * std::sin(a));
    cible->Y = float(double(source->Y) + signe * double(q) * std::cos(a));
}

// A quarter of the distance between two nodes' starts; q unchanged when a
// node is missing.
void QuartDistance(std::vector<NoeudChemin>& noeuds, int64_t na, int64_t nb, float& q) {
    const PointF* a = Point(noeuds, na, 0);
    const PointF* b = Point(noeuds, nb, 0);
    if (a && b) q = float(std::hypot(double(a->X) - double(b->X), double(a->Y) - double(b->Y)));
    q = float(double(q) * 0.25);
}

// Node n's points 3, 2, 1, 0, in that order, := node 0 point 0.
void Reduire(std::vector<NoeudChemin>& noeuds, int64_t n) {
    for (int p = 3; p >= 0; --p) Copier(noeuds, n, p, 0, 0);
}

// Short lists are allowed: an index outside them gives the fallback angle.
double Angle(const std::vector<float>& angles, int32_t i, double sinon) {
    return i >= 0 && size_t(i) < angles.size() ? double(angles[size_t(i)]) : sinon;
}

PointF Debut(const SegmentBezier& s) { return {s.StartX, s.StartY}; }
PointF Fin(const SegmentBezier& s) { return {s.EndX, s.EndY}; }
PointF Controle1(const SegmentBezier& s) { return {s.Control1X, s.Control1Y}; }
PointF Controle2(const SegmentBezier& s) { return {s.Control2X, s.Control2Y}; }

} // namespace

float DemiLargeur(int32_t nib, float W, float s, float S) {
    // Written as a negation so that a NaN length returns 0 too, before S is used as a divisor.
    if (!(S > 0)) return 0;
    const double w = W, x = s, L = S, p = 100 * x / L;
    switch (nib) {
    case 2: return float((Trapeze(w, p) + Cloche(w, x, L)) / 2);
    case 3: return float(Cloche(w, x, L));
    case 4: return float(w * Racine(1 - (x - L / 2) * (x - L / 2) / (L * L / 4)));
    // A quarter ellipse rises from 0 to W over the first fifth, then a bell falls away. With L =
    // 100, x = 20 gives W and x = 100 gives W * exp(-6400 / 1600), about 0.018 W.
    case 5: {
        const double a = L / 5;
        if (x < a) return float(w * Racine(1 - (x - a) * (x - a) / (a * a)));
        return float(w * std::exp(-(x - a) * (x - a) / (4 * a * a)));
    }
    case 6: return p < 1 ? 0.0f : float(w * (L - x) / L);
    // Nib 5's profile turned round: the bell rises to W at four fifths of the length, and the
    // quarter ellipse closes it to 0 at the end.
    case 7: {
        const double a = 4 * L / 5, b = L / 5;
        if (x < a) return float(w * std::exp(-(x - a) * (x - a) / (a * a / 4)));
        return float(w * Racine(1 - (x - a) * (x - a) / (b * b)));
    }
    case 8: return float(w * x / L);
    default: return 0;
    }
}

std::vector<NoeudChemin> DisposerNoeuds(const std::vector<SegmentBezier>& bord1, int32_t k1,
                                        const std::vector<SegmentBezier>& bord2, int32_t k2) {
    // The counts are cut to what the lists hold, so the loops below can index them directly.
    k1 = std::clamp(k1, 0, int32_t(bord1.size()));
    k2 = std::clamp(k2, 0, int32_t(bord2.size()));
    std::vector<NoeudChemin> noeuds(size_t(k1 + k2));
    for (int32_t i = 0; i < k1; ++i) {
        const SegmentBezier& s = bord1[size_t(i)];
        noeuds[size_t(i)].Points = {Debut(s), Controle1(s), Controle2(s), Fin(s)};
    }
    for (int32_t i = 0; i < k2; ++i) {
        // Taking the last segment first and swapping its points makes the second edge run back to
        // the start. With k1 = 3 and k2 = 2, nodes 0 to 2 are the first edge, node 3 is bord2[1]
        // and node 4 is bord2[0].
        const SegmentBezier& s = bord2[size_t(k2 - 1 - i)];
        noeuds[size_t(k1 + i)].Points = {Fin(s), Controle2(s), Controle1(s), Debut(s)};
    }
    if (!noeuds.empty()) {
        NoeudChemin& premier = noeuds.front();
        premier.Points[1] = premier.Points[2] = premier.Points[3] = premier.Points[0];
    }
    return noeuds;
}

void DebutPointu(std::vector<NoeudChemin>& noeuds, int32_t M) {
    // Node 0 is a single point, so node 1 is stretched back to S; otherwise a gap would remain
    // where the first segment was.
    Copier(noeuds, 1, 0, 0, 0);
    Milieu(noeuds, 1, 1, 1, 0, 1, 2);
    Reduire(noeuds, M);
    // Reduire has just collapsed node M onto S, so node M - 1 must now end there. The midpoint on
    // the next line reads this moved end.
    Copier(noeuds, M - 1, 3, 0, 0);
    Milieu(noeuds, M - 1, 2, M - 1, 3, M - 1, 1);
}

void DebutArrondi(std::vector<NoeudChemin>& noeuds, int32_t M, double a, float& q) {
    Copier(noeuds, 1, 0, 0, 0);
    // The handles scale with the stroke's width near its start, taken between the starts of nodes
    // 2 and M - 1. Their opposite signs make the outline pass S without a corner.
    QuartDistance(noeuds, 2, M - 1, q);
    Decaler(noeuds, 1, 1, 1, 0, q, a, +1);
    Reduire(noeuds, M);
    Copier(noeuds, M - 1, 3, 0, 0);
    Decaler(noeuds, M - 1, 2, M - 1, 3, q, a, -1);
}

void FinPointue(std::vector<NoeudChemin>& noeuds, int32_t N1) {
    Milieu(noeuds, N1, 2, N1, 3, N1, 1);
    Milieu(noeuds, int64_t(N1) + 1, 1, int64_t(N1) + 1, 0, int64_t(N1) + 1, 2);
}

void FinArrondie(std::vector<NoeudChemin>& noeuds, int32_t N1, double a, float& q) {
    // Node N1 starts, and node N1 + 2 starts, one segment before the tip on either edge, so the
    // handles are a quarter of the stroke's width there.
    QuartDistance(noeuds, N1, int64_t(N1) + 2, q);
    Decaler(noeuds, N1, 2, N1, 3, q, a, +1);
    Decaler(noeuds, int64_t(N1) + 1, 1, int64_t(N1) + 1, 0, q, a, -1);
}

// Handles laid on their own end points leave no shared tangent between the edges and the rounded
// start. The two handles that DebutArrondi set beside S are not touched.
void CoinsGoutte(std::vector<NoeudChemin>& noeuds, int32_t M) {
    Copier(noeuds, 1, 2, 1, 3);
    Copier(noeuds, 2, 1, 2, 0);
    Copier(noeuds, M - 1, 1, M - 1, 0);
    Copier(noeuds, M - 2, 2, M - 2, 3);
}

void CoupeDebut(std::vector<NoeudChemin>& noeuds, int32_t M) {
    // Q has to be placed first: node 0, both ends of the cut and node M are all copied from it.
    Milieu(noeuds, 0, 0, 2, 0, M - 1, 0);
    for (int p = 1; p <= 3; ++p) Copier(noeuds, 0, p, 0, 0);
    Copier(noeuds, 1, 0, 0, 0);
    Copier(noeuds, 1, 1, 0, 0);
    // With each control point on an end point, node 1 becomes a straight line from Q to the start
    // of node 2. Node M - 1 does the same from its own start to Q.
    Copier(noeuds, 1, 2, 2, 0);
    Copier(noeuds, 1, 3, 2, 0);
    Copier(noeuds, 2, 1, 2, 0);
    Reduire(noeuds, M);
    Copier(noeuds, M - 1, 3, 0, 0);
    Copier(noeuds, M - 1, 2, 0, 0);
    Copier(noeuds, M - 1, 1, M - 1, 0);
    Copier(noeuds, M - 2, 3, M - 1, 0);
}

void CoupeFin(std::vector<NoeudChemin>& noeuds, int32_t N1) {
    const int64_t n = N1, apres = n + 1, second = n + 2;
    // C becomes the start of node n + 1 before node n takes it as its end, so the two straight
    // halves of the cut meet.
    Milieu(noeuds, apres, 0, n, 0, second, 0);
    Copier(noeuds, apres, 1, apres, 0);
    Copier(noeuds, apres, 2, second, 0);
    Copier(noeuds, second, 1, second, 0);
    Copier(noeuds, n, 1, n, 0);
    Copier(noeuds, n, 3, apres, 0);
    Copier(noeuds, n, 2, apres, 0);
    // The segment before the cut loses its last handle, so the edge meets the cut at a corner.
    Copier(noeuds, n - 1, 2, n - 1, 3);
}

void FaconnerExtremites(int32_t nib, std::vector<NoeudChemin>& noeuds, int32_t N1, int32_t M,
                        const std::vector<float>& angles, int32_t n) {
    float q = 0;
    const double fin = Angle(angles, n, 0);
    switch (nib) {
    case 2:
    case 3:
        DebutPointu(noeuds, M);
        FinPointue(noeuds, N1);
        break;
    case 4:
        FinArrondie(noeuds, N1, fin, q);
        // The start's normal is read at index 1; when the list is too short the end's angle serves
        // instead, whereas nib 5 falls back to 0.
        DebutArrondi(noeuds, M, Angle(angles, 1, fin), q);
        break;
    case 5:
        FinPointue(noeuds, N1);
        DebutArrondi(noeuds, M, Angle(angles, 1, 0), q);
        // Must follow DebutArrondi, which moves the start of node 1 and the end of node M - 1 to
        // S.
        CoinsGoutte(noeuds, M);
        break;
    case 6:
        FinPointue(noeuds, N1);
        CoupeDebut(noeuds, M);
        break;
    case 7:
        DebutPointu(noeuds, M);
        FinArrondie(noeuds, N1, fin, q);
        break;
    case 8:
        DebutPointu(noeuds, M);
        CoupeFin(noeuds, N1);
        break;
    default: break;
    }
}

std::vector<NoeudChemin> ContourPlume(const std::vector<SegmentPlume>& bord1, int32_t A,
                                      const std::vector<SegmentPlume>& bord2, int32_t B, std::vector<bool>& poses) {
    // With A = 3 and B = 2, N is 5: nodes 1 and 2 come from bord1, node 3 is the cap, and nodes 4
    // and 5 are bord2[1] and bord2[0] reversed. A negative sum still leaves node 0.
    const int32_t N = std::max(0, A + B);
    std::vector<NoeudChemin> noeuds(size_t(N) + 1);
    poses.assign(noeuds.size(), false);
    auto poser = [&](int32_t i, const SegmentPlume& points) {
        if (i < 0 || i > N) return;
        noeuds[size_t(i)].Points = points;
        poses[size_t(i)] = true;
    };
    auto record = [](const std::vector<SegmentPlume>& liste, int32_t i) -> const SegmentPlume* {
        return i >= 0 && size_t(i) < liste.size() ? &liste[size_t(i)] : nullptr;
    };
    for (int32_t i = 1; i <= A - 1; ++i)
        if (const SegmentPlume* s = record(bord1, i)) poser(i, *s);
    const SegmentPlume* fin1 = record(bord1, A - 1);
    const SegmentPlume* fin2 = record(bord2, B - 1);
    // Doubled end points make the cap a straight line from the end of edge 1 to the end of edge 2.
    if (fin1 && fin2) poser(A, {(*fin1)[3], (*fin1)[3], (*fin2)[3], (*fin2)[3]});
    for (int32_t i = 0; A + 1 + i <= N; ++i)
        if (const SegmentPlume* s = record(bord2, B - 1 - i)) poser(A + 1 + i, {(*s)[3], (*s)[2], (*s)[1], (*s)[0]});
    if (N >= 1) {
        const PointF debut = noeuds[1].Points[0], dernier = noeuds[size_t(N)].Points[0];
        const PointF m{(debut.X + dernier.X) / 2, (debut.Y + dernier.Y) / 2};
        noeuds[0].Points = {m, debut, debut, debut};
        // The last node keeps only its start and runs straight to m, where node 0 begins, so the
        // outline closes on the middle of the chord.
        NoeudChemin& corde = noeuds[size_t(N)];
        corde.Points[1] = corde.Points[0];
        corde.Points[2] = corde.Points[3] = m;
        poses[0] = true;
    }
    noeuds[0].DebutFigure = vb::True;
    return noeuds;
}

void RetirerNoeudsMilieu(std::vector<NoeudChemin>& noeuds, const std::vector<bool>& poses) {
    const int32_t n = int32_t(noeuds.size()) - 1;
    if (n <= 4) return;
    const int32_t m = n / 2;
    auto pose = [&](int32_t i) { return size_t(i) < poses.size() && poses[size_t(i)]; };
    if (pose(m - 1) && pose(m) && pose(m + 1)) return;
    // With 11 nodes, n is 10 and m is 5: nodes 7 to 10 move down onto 4 to 7, and the resize
    // leaves 8. Only Points are copied, so the figure-start mark stays on node 0.
    for (int32_t i = m - 1; i <= n - 3; ++i) noeuds[size_t(i)].Points = noeuds[size_t(i + 3)].Points;
    noeuds.resize(size_t(n - 2));
}

} // namespace calligraphy_nibs
