#include "vector/trait_contour.h"

#include "platform/gdip_path.h"

#include <algorithm>
#include <cmath>

namespace {

double Produit(QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); }
double Scalaire(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }
// Coordinates are bounded (see LirePieces): no square overflows.
double Norme(QPointF a) { return std::sqrt(a.x() * a.x() + a.y() * a.y()); }

// Qt's miter joins are cut at twice the pen width from the corner.
constexpr double LimiteOnglet = 2;
// A join is told from its pieces only for turns up to 80 degrees (the cosine).
constexpr double CosinusVirageSur = 0.17364817766693041;

} // namespace

TraitContour::TraitContour(const qb::GdipPath& chemin, float largeur)
    : chemin_(chemin), largeur_(largeur), demi_(std::max(double(largeur), 0.001) / 2) {
    LirePieces(chemin);
    if (!exact_) LireJonctions();
    if (!exact_) Ranger();
}

// Each figure's pieces in order: zero-length pieces are left out, a curve
// becomes chords short enough to stay within a quarter of the half width of
// it. A figure marked closed gets its closing line.
void TraitContour::LirePieces(const qb::GdipPath& chemin) {
    const std::vector<QPointF>& points = chemin.Points();
    const std::vector<uint8_t>& types = chemin.Types();
    double etendue = 0;
    // Points that are not finite, or beyond any drawing, leave every test to the stroke.
    for (const QPointF& p : points) {
        if (!(std::abs(p.x()) < 1e100 && std::abs(p.y()) < 1e100)) {
            exact_ = true;
            return;
        }
        etendue = std::max({etendue, std::abs(p.x()), std::abs(p.y())});
    }
    // Points are kept in single precision: a straight node's controls stand
    // off its chord by rounding.
    const double droit = 1e-3 + 1e-6 * etendue;
    int32_t figure = 0, element = 0;
    auto ajouter = [&](QPointF a, QPointF b, bool courbe) {
        const double l = Norme(b - a);
        if (!(l > 0)) return;
        pieces_.push_back({a, b, (b - a) / l, l, figure, element, courbe});
    };
    const std::vector<qb::GdipPath::Figure> figures = chemin.Figures();
    pieces_.reserve(points.size() + figures.size());
    for (const qb::GdipPath::Figure& f : figures) {
        fermees_.push_back(f.closed);
        QPointF courant = points[size_t(f.first)];
        for (int32_t i = f.first + 1; i <= f.last; ++i, ++element) {
            const bool bezier = (types[size_t(i)] & qb::PathPointTypePathTypeMask) == qb::PathPointTypeBezier;
            if (!bezier || i + 2 > f.last) {
                ajouter(courant, points[size_t(i)], false);
                courant = points[size_t(i)];
                continue;
            }
            const QPointF p0 = courant, p1 = points[size_t(i)], p2 = points[size_t(i + 1)], p3 = points[size_t(i + 2)];
            i += 2;
            courant = p3;
            const QPointF corde = p3 - p0;
            const double l2 = Scalaire(corde, corde), l = std::sqrt(l2);
            // Controls within the straightness tolerance of the chord, and
            // between its ends: the curve runs along it.
            auto surCorde = [&](QPointF c) {
                const QPointF v = c - p0;
                const double t = Scalaire(v, corde);
                return std::abs(Produit(v, corde)) <= droit * l && t >= -droit * l && t <= l2 + droit * l;
            };
            if (l2 > 0 && surCorde(p1) && surCorde(p2)) {
                ajouter(p0, p3, false);
                continue;
            }
            const double polygone = Norme(p1 - p0) + Norme(p2 - p1) + Norme(p3 - p2);
            const double n = std::ceil(3 * polygone / (demi_ / 4));
            if (n > 4096) {
                exact_ = true;
                return;
            }
            QPointF avant = p0;
            for (int k = 1; k <= std::max(1, int(n)); ++k) {
                const double t = k / std::max(1.0, n), s = 1 - t;
                const QPointF q = s * s * s * p0 + 3 * s * s * t * p1 + 3 * s * t * t * p2 + t * t * t * p3;
                ajouter(avant, k == int(n) ? p3 : q, true);
                avant = k == int(n) ? p3 : q;
            }
        }
        if (f.closed && courant != points[size_t(f.first)]) ajouter(courant, points[size_t(f.first)], false);
        ++figure;
        ++element;
    }
    // Margin of the tests against the band's edge: a straight cubic's stroke
    // may stand off its chord's by its straightness tolerance, twice over.
    marge_ = 1e-6 * (1 + etendue) + 4 * droit;
}

// A join wherever two pieces of a figure meet, except between the chords of
// one curve, and at each end of an open figure. A gentle turn between two
// long straight pieces reaches as far as its miter; any other join as far as
// a cut miter can, and is never taken as sure.
void TraitContour::LireJonctions() {
    const double pire = std::hypot(demi_, LimiteOnglet * 2 * demi_) + demi_;
    pireJonction_ = pire;
    jonctionsParPiece_.assign(pieces_.size(), {-1, -1});
    jonctions_.reserve(pieces_.size() + 2 * fermees_.size());
    auto joindre = [&](int32_t avant, int32_t apres, QPointF p) {
        Jonction j{p, pire, false, avant, apres};
        if (avant >= 0 && apres >= 0) {
            const Piece& x = pieces_[size_t(avant)];
            const Piece& y = pieces_[size_t(apres)];
            // The cosine of the turn, and of its half (the miter's reach).
            const double cosinus = std::clamp(Scalaire(x.u, y.u), -1.0, 1.0);
            if (!x.courbe && !y.courbe && x.longueur >= 4 * demi_ && y.longueur >= 4 * demi_ &&
                cosinus >= CosinusVirageSur) {
                j.sure = true;
                j.portee = demi_ / std::sqrt((1 + cosinus) / 2);
            }
        }
        const auto n = int32_t(jonctions_.size());
        if (avant >= 0) jonctionsParPiece_[size_t(avant)].second = n;
        if (apres >= 0) jonctionsParPiece_[size_t(apres)].first = n;
        jonctions_.push_back(j);
    };
    size_t debut = 0;
    while (debut < pieces_.size()) {
        size_t fin = debut;
        while (fin + 1 < pieces_.size() && pieces_[fin + 1].figure == pieces_[debut].figure) ++fin;
        for (size_t i = debut; i < fin; ++i) {
            const Piece& x = pieces_[i];
            const Piece& y = pieces_[i + 1];
            if (x.element == y.element) continue;
            if (x.b == y.a) {
                joindre(int32_t(i), int32_t(i + 1), x.b);
            } else {
                joindre(int32_t(i), -1, x.b);
                joindre(-1, int32_t(i + 1), y.a);
            }
        }
        // A closed figure turns at its first point; an open one ends there.
        if (fermees_[size_t(pieces_[debut].figure)] && pieces_[fin].b == pieces_[debut].a && fin > debut) {
            joindre(int32_t(fin), int32_t(debut), pieces_[debut].a);
        } else {
            joindre(int32_t(fin), -1, pieces_[fin].b);
            joindre(-1, int32_t(debut), pieces_[debut].a);
        }
        debut = fin + 1;
    }
}

void TraitContour::Ranger() {
    if (pieces_.empty()) return;
    double gauche = pieces_[0].a.x(), droite = gauche, haut = pieces_[0].a.y(), bas = haut;
    for (const Piece& p : pieces_)
        for (const QPointF& q : {p.a, p.b}) {
            gauche = std::min(gauche, q.x());
            droite = std::max(droite, q.x());
            haut = std::min(haut, q.y());
            bas = std::max(bas, q.y());
        }
    const double portee = pireJonction_ + marge_;
    gauche -= portee, droite += portee, haut -= portee, bas += portee;
    const double largeur = droite - gauche, hauteur = bas - haut;
    // About one cell per piece, at most 4000 a side.
    cote_ = std::max({2 * portee, std::sqrt(largeur * hauteur / double(pieces_.size())), largeur / 4000,
                      hauteur / 4000});
    x0_ = gauche, y0_ = haut;
    colonnes_ = int32_t(largeur / cote_) + 1;
    lignes_ = int32_t(hauteur / cote_) + 1;
    // The cells each piece's and join's reach meets (every box lies inside
    // the grid's bounds: truncation is the floor).
    struct Boite {
        int32_t c1, c2, l1, l2;
    };
    std::vector<Boite> boites;
    boites.reserve(pieces_.size() + jonctions_.size());
    auto ajouter = [&](double x1, double y1, double x2, double y2) {
        boites.push_back({std::clamp(int32_t((x1 - x0_) / cote_), 0, colonnes_ - 1),
                          std::clamp(int32_t((x2 - x0_) / cote_), 0, colonnes_ - 1),
                          std::clamp(int32_t((y1 - y0_) / cote_), 0, lignes_ - 1),
                          std::clamp(int32_t((y2 - y0_) / cote_), 0, lignes_ - 1)});
    };
    for (const Piece& p : pieces_) {
        const double r = Portee(p) + marge_;
        ajouter(std::min(p.a.x(), p.b.x()) - r, std::min(p.a.y(), p.b.y()) - r, std::max(p.a.x(), p.b.x()) + r,
                std::max(p.a.y(), p.b.y()) + r);
    }
    for (const Jonction& j : jonctions_) {
        const double r = j.portee + marge_;
        ajouter(j.p.x() - r, j.p.y() - r, j.p.x() + r, j.p.y() + r);
    }
    // Long slanted pieces among many short ones would each fill a wide box
    // of cells: past a budget of places, every point is tested on the stroke.
    size_t places = 0;
    for (const Boite& b : boites) places += size_t(b.c2 - b.c1 + 1) * size_t(b.l2 - b.l1 + 1);
    if (places > 64 * boites.size() + 65536) {
        exact_ = true;
        return;
    }
    auto chaque = [&](auto&& faire) {
        for (size_t i = 0; i < boites.size(); ++i)
            for (int32_t l = boites[i].l1; l <= boites[i].l2; ++l)
                for (int32_t c = boites[i].c1; c <= boites[i].c2; ++c)
                    faire(size_t(l) * size_t(colonnes_) + size_t(c), int32_t(i));
    };
    debuts_.assign(size_t(colonnes_) * size_t(lignes_) + 1, 0);
    chaque([&](size_t c, int32_t) { ++debuts_[c + 1]; });
    for (size_t c = 1; c < debuts_.size(); ++c) debuts_[c] += debuts_[c - 1];
    contenus_.resize(places);
    // Filled from the back of each cell's part, so that the starts end right.
    chaque([&](size_t c, int32_t i) { contenus_[--debuts_[c + 1]] = i; });
    std::rotate(debuts_.begin(), debuts_.begin() + 1, debuts_.end());
    debuts_.back() = uint32_t(contenus_.size());
}

double TraitContour::Portee(const Piece& p) const {
    // Qt's offset of a curve is an approximation; the chords add their own gap.
    return p.courbe ? 2.5 * demi_ : demi_;
}

TraitContour::Verdict TraitContour::Juger(QPointF p) const {
    if (exact_ || !std::isfinite(p.x()) || !std::isfinite(p.y())) return Verdict::Incertain;
    if (pieces_.empty()) return Verdict::Incertain;
    const double cx = (p.x() - x0_) / cote_, cy = (p.y() - y0_) / cote_;
    if (!(cx >= 0 && cy >= 0 && cx < colonnes_ && cy < lignes_)) return Verdict::Dehors;
    const size_t cellule = size_t(cy) * size_t(colonnes_) + size_t(cx);
    const auto nombre = int32_t(pieces_.size());
    int32_t candidate = -1;
    bool proche = false;
    // Near pieces and joins, kept to check that the point sees one band only.
    int32_t proches[8];
    int32_t nProches = 0;
    bool tropProches = false;
    for (uint32_t k = debuts_[cellule]; k < debuts_[cellule + 1]; ++k) {
        const int32_t i = contenus_[k];
        if (i < nombre) {
            const Piece& piece = pieces_[size_t(i)];
            const QPointF v = p - piece.a;
            const double t = Scalaire(v, piece.u), e = std::abs(Produit(piece.u, v));
            const double d = t < 0 ? Norme(v) : t > piece.longueur ? Norme(p - piece.b) : e;
            if (d > Portee(piece) + marge_) continue;
            proche = true;
            if (!piece.courbe && t > marge_ && t < piece.longueur - marge_ && e < demi_ - marge_) candidate = i;
            if (nProches < 8)
                proches[nProches++] = i;
            else
                tropProches = true;
        } else {
            const Jonction& j = jonctions_[size_t(i - nombre)];
            if (Norme(p - j.p) > j.portee + marge_) continue;
            proche = true;
            if (nProches < 8)
                proches[nProches++] = i;
            else
                tropProches = true;
        }
    }
    if (!proche) return Verdict::Dehors;
    if (candidate < 0 || tropProches) return Verdict::Incertain;
    // Inside one piece's band: sure when all that is near is that piece, its
    // sure joins and the pieces they join it to.
    const auto [jDebut, jFin] = jonctionsParPiece_[size_t(candidate)];
    auto permis = [&](int32_t i) {
        if (i == candidate) return true;
        for (const int32_t j : {jDebut, jFin}) {
            if (j < 0 || !jonctions_[size_t(j)].sure) continue;
            const Jonction& jj = jonctions_[size_t(j)];
            if (i == nombre + j || i == jj.avant || i == jj.apres) return true;
        }
        return false;
    };
    for (int32_t k = 0; k < nProches; ++k)
        if (!permis(proches[k])) return Verdict::Incertain;
    return Verdict::Dedans;
}

bool TraitContour::Contient(QPointF p) const {
    switch (Juger(p)) {
    case Verdict::Dedans: return true;
    case Verdict::Dehors: return false;
    case Verdict::Incertain: break;
    }
    if (!trait_) trait_.emplace(chemin_.Outline(largeur_));
    return trait_->Contient(p);
}
