#include "vector/node_propagation.h"

#include <array>
#include <emmintrin.h>

namespace node_propagation {

namespace {

using Poids = std::array<int32_t, 4>;

struct Pas {
    float x = 0;
    float y = 0;
};

// Each step is kept in single precision, as the stored coordinates are.
Pas PasSur(float dX, float dY, int32_t diviseur) {
    const auto d = static_cast<float>(diviseur);
    return {dX / d, dY / d};
}

void Deplacer(PointF& p, Pas pas, int32_t poids) {
    p.X = static_cast<float>(static_cast<double>(p.X) + static_cast<double>(pas.x) * poids);
    p.Y = static_cast<float>(static_cast<double>(p.Y) + static_cast<double>(pas.y) * poids);
}

// The four points of a node at once, two to a register, with the same
// double-precision sum and rounding as Deplacer: a drag step moves every node
// of a figure, and large traced outlines hold tens of thousands.
void DeplacerNoeud(NoeudChemin& noeud, Pas pas, const Poids& poids) {
    static_assert(sizeof(PointF) == 2 * sizeof(float) && sizeof(noeud.Points) == 8 * sizeof(float));
    float* xy = &noeud.Points[0].X;
    const __m128d d = _mm_cvtps_pd(_mm_setr_ps(pas.x, pas.y, 0, 0));
    const auto un = [&d](__m128 point, int32_t w) {
        return _mm_cvtpd_ps(_mm_add_pd(_mm_cvtps_pd(point), _mm_mul_pd(d, _mm_set1_pd(static_cast<double>(w)))));
    };
    const __m128 a = _mm_loadu_ps(xy), b = _mm_loadu_ps(xy + 4);
    _mm_storeu_ps(xy, _mm_movelh_ps(un(a, poids[0]), un(_mm_movehl_ps(a, a), poids[1])));
    _mm_storeu_ps(xy + 4, _mm_movelh_ps(un(b, poids[2]), un(_mm_movehl_ps(b, b), poids[3])));
}

// The chain's variant moves the anchors only and lays each control point on
// its anchor, which straightens the segment.
void DeplacerNoeudChaine(NoeudChemin& noeud, Pas pas, const Poids& poids, bool variante) {
    if (!variante) {
        DeplacerNoeud(noeud, pas, poids);
        return;
    }
    Deplacer(noeud.Points[0], pas, poids[0]);
    Deplacer(noeud.Points[3], pas, poids[3]);
    noeud.Points[2] = noeud.Points[3];
    noeud.Points[1] = noeud.Points[0];
}

NoeudChemin& Noeud(std::span<NoeudChemin> noeuds, int32_t i) { return noeuds[static_cast<size_t>(i)]; }

} // namespace

void PropagerChaine(std::span<NoeudChemin> noeuds, int32_t n, int32_t typePoignee, bool variante, float dX,
                    float dY) {
    if (noeuds.empty()) return;
    const auto u = static_cast<int32_t>(noeuds.size()) - 1;
    if (n < 0 || n > u) return;
    if (n == u && typePoignee == 4) {
        // The end of the chain is dragged: the start stays.
        const Pas pas = PasSur(dX, dY, 3 * u + 3);
        for (int32_t i = 0; i <= u; ++i) {
            const int32_t k = 3 * i;
            DeplacerNoeudChaine(Noeud(noeuds, i), pas, {k, i == 0 ? k : k + 1, i == u ? k + 3 : k + 2, k + 3},
                                variante);
        }
    } else if (n == 0 && typePoignee == 1) {
        // The start of the chain is dragged: the end stays.
        const Pas pas = PasSur(dX, dY, 3 * u + 3);
        for (int32_t i = 0; i <= u; ++i) {
            const int32_t k = 3 * (u - i);
            DeplacerNoeudChaine(Noeud(noeuds, i), pas, {k + 3, i == 0 ? k + 3 : k + 2, i == u ? k : k + 1, k},
                                variante);
        }
    } else if (typePoignee == 1) {
        // A joint inside the chain: both ends stay.
        const Pas avant = PasSur(dX, dY, 3 * n);
        const Pas apres = PasSur(dX, dY, 3 * (u - n + 1));
        for (int32_t i = 0; i < n; ++i) {
            const int32_t k = 3 * i;
            DeplacerNoeudChaine(Noeud(noeuds, i), avant, {k, k + 1, i == n - 1 ? k + 3 : k + 2, k + 3}, variante);
        }
        for (int32_t i = n; i <= u; ++i) {
            const int32_t k = 3 * (u - i);
            DeplacerNoeudChaine(Noeud(noeuds, i), apres, {k + 3, i == n ? k + 3 : k + 2, k + 1, k}, variante);
        }
    }
}

namespace {

// One walk round the ring b..a from node n: falling runs over the forward
// side (from the whole displacement down to nothing at the far point), rising
// runs over the backward side (back up to the node before n). The weight k
// runs on from one run of a kind to the next.
class Anneau {
public:
    Anneau(std::span<NoeudChemin> noeuds, int32_t b, int32_t a, bool variante, float dX, float dY)
        : noeuds_(noeuds), s_(a - b), h_(s_ / 2), variante_(variante), dX_(dX), dY_(dY),
          pas_(PasSur(dX, dY, 3 * h_ + 3)), k_(3 * h_ + 3) {}

    int32_t S() const { return s_; }
    int32_t H() const { return h_; }

    // Forward side. premier(i): node i's first control point takes the whole
    // share of its anchor; second(i): its second control point takes one unit
    // more than its end point.
    template <class Premier, class Second> void Descendre(int32_t de, int32_t jusqua, Premier premier, Second second) {
        for (int32_t i = de; i <= jusqua; ++i) {
            k_ -= 3;
            const int32_t k = k_;
            const Poids poids = variante_ ? Poids{k + 3, k + 3, k, k}
                                          : Poids{k + 3, premier(i) ? k + 3 : k + 2, second(i) ? k + 1 : k, k};
            DeplacerNoeud(Noeud(noeuds_, i), pas_, poids);
        }
    }

    // Between the sides: an even span gives the backward side one node less,
    // hence the finer step.
    void Tourner() {
        if (s_ % 2 == 0 && s_ != 0) pas_ = PasSur(dX_, dY_, 3 * h_);
        k_ = -3;
    }

    // Backward side. premier(i): node i's first control point stays with its
    // anchor; second(i): its second control point takes one unit less than
    // its end point.
    template <class Premier, class Second> void Monter(int32_t de, int32_t jusqua, Premier premier, Second second) {
        for (int32_t i = de; i <= jusqua; ++i) {
            k_ += 3;
            const int32_t k = k_;
            const Poids poids = variante_ ? Poids{k, k, k + 3, k + 3}
                                          : Poids{k, premier(i) ? k : k + 1, second(i) ? k + 2 : k + 3, k + 3};
            DeplacerNoeud(Noeud(noeuds_, i), pas_, poids);
        }
    }

private:
    std::span<NoeudChemin> noeuds_;
    int32_t s_;
    int32_t h_;
    bool variante_;
    float dX_;
    float dY_;
    Pas pas_;
    int32_t k_;
};

void Parcourir(std::span<NoeudChemin> noeuds, int32_t n, int32_t b, int32_t a, bool variante, float dX, float dY) {
    if (b < 0 || b > n || n > a || static_cast<size_t>(a) >= noeuds.size()) return;
    Anneau anneau(noeuds, b, a, variante, dX, dY);
    const int32_t h = anneau.H();
    if (n == b) {
        anneau.Descendre(b, b + h, [&](int32_t i) { return i == b; }, [&](int32_t i) { return i < b + h; });
        anneau.Tourner();
        anneau.Monter(b + h + 1, a, [&](int32_t i) { return i == b + h + 1; }, [&](int32_t i) { return i < a; });
    } else if (n <= b + h) {
        anneau.Descendre(n, n + h, [&](int32_t i) { return i == n; }, [&](int32_t i) { return i < n + h; });
        anneau.Tourner();
        anneau.Monter(n + h + 1, a, [&](int32_t i) { return i == n + h + 1; }, [](int32_t) { return true; });
        anneau.Monter(b, n - 1, [](int32_t) { return false; }, [&](int32_t i) { return i < n - 1; });
    } else {
        // The forward side passes the figure's end and goes on from b to r - 1.
        const int32_t r = b + (n + h - b) % anneau.S();
        anneau.Descendre(n, a, [&](int32_t i) { return i == n; }, [&](int32_t i) { return !(r <= b && i >= a); });
        anneau.Descendre(b, r - 1, [](int32_t) { return false; }, [&](int32_t i) { return i < r - 1; });
        anneau.Tourner();
        anneau.Monter(r, n - 1, [&](int32_t i) { return i == r; }, [&](int32_t i) { return i < n - 1; });
    }
}

} // namespace

void PropagerFigure(std::span<NoeudChemin> noeuds, int32_t n, int32_t b, int32_t a, float dX, float dY) {
    Parcourir(noeuds, n, b, a, false, dX, dY);
}

void PropagerFigureVariante(std::span<NoeudChemin> noeuds, int32_t n, int32_t b, int32_t a, float dX, float dY) {
    Parcourir(noeuds, n, b, a, true, dX, dY);
}

} // namespace node_propagation
