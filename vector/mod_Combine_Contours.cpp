// Preparation of a shape's outline for the engine: where each sub-path of the
// flattened outline ends, the points inserted on its long segments, and the
// node each point stands on.
#include "vector/mod_Combine.h"

#include "core/state_resources.h"
#include "document/state_retouche.h"
#include "platform/gdip_path.h"

#include <algorithm>
#include <cmath>

namespace mod_Combine {

namespace D = mod_Declaration;

int32_t LireFinsSousChemins(const qb::GdipPath& chemin, std::vector<int32_t>& fins) {
    const std::vector<qb::GdipPath::Figure> figures = chemin.Figures();
    fins.assign(figures.size() + 1, 0);
    for (size_t k = 0; k < figures.size(); ++k) fins[k + 1] = figures[k].last;
    return int32_t(figures.size());
}

namespace {

// Inserts the m - 1 points that cut a segment of length > 5 into m equal
// parts, m = Int(length / 4), along its dominant axis; `bout` is the end whose
// coordinates give the line's intercept.
int32_t InsererPoints(std::vector<PointF>& q, std::vector<vb::Bool16>& drapeaux, size_t position, PointF base,
                      float dx, float dy, PointF bout) {
    const float longueur = std::sqrt(dx * dx + dy * dy);
    if (!(longueur > 5)) return 0;
    const auto m = int32_t(longueur / 4);
    if (m < 2) return 0;
    q.insert(q.begin() + std::ptrdiff_t(position), size_t(m - 1), PointF{});
    drapeaux.insert(drapeaux.begin() + std::ptrdiff_t(position), size_t(m - 1), vb::True);
    for (int32_t t = 1; t < m; ++t) {
        PointF& p = q[position + size_t(t - 1)];
        if (std::fabs(dy) < std::fabs(dx)) {
            const float pente = dy / dx;
            p.X = base.X + float(t) * dx / float(m);
            p.Y = pente * p.X + (bout.Y - pente * bout.X);
        } else {
            const float inverse = dx / dy;
            p.Y = base.Y + float(t) * dy / float(m);
            p.X = inverse * p.Y + (bout.X - inverse * bout.Y);
        }
    }
    return m - 1;
}

} // namespace

// The closing segment of a sub-path (its last point back to its first) is
// handled when the next sub-path starts: its points run from the first point
// towards the last and count in the next sub-path's range; those of the last
// sub-path lie beyond the new count.
void DensifierContour(std::vector<PointF>& points, int32_t& nombre, std::vector<int32_t>& fins, int32_t n,
                      std::vector<vb::Bool16>& inseres) {
    if (nombre < 0 || n < 0 || fins.size() < size_t(n) + 1) return;
    points.resize(size_t(nombre) + 1);
    const std::vector<int32_t> finsEntree = fins;
    std::vector<PointF> q;
    std::vector<vb::Bool16> drapeaux;
    q.reserve(points.size());
    std::vector<int32_t> extra(size_t(n) + 1, 0);
    int32_t s = 1;
    PointF premier = points[0];
    for (int32_t i = 0; i <= nombre; ++i) {
        const PointF& p = points[size_t(i)];
        int32_t ajoutes = 0;
        if (i > 0 && s <= n && i > finsEntree[size_t(s)]) {
            const PointF& avant = points[size_t(i - 1)];
            ajoutes = InsererPoints(q, drapeaux, q.size(), premier, avant.X - premier.X, avant.Y - premier.Y, avant);
            ++s;
            premier = p;
        } else if (i > 0) {
            const PointF& avant = points[size_t(i - 1)];
            ajoutes = InsererPoints(q, drapeaux, q.size(), avant, p.X - avant.X, p.Y - avant.Y, p);
        }
        for (int32_t j = 1; j <= n && ajoutes > 0; ++j)
            if (finsEntree[size_t(j - 1)] < i && i <= finsEntree[size_t(j)]) {
                extra[size_t(j)] += ajoutes;
                break;
            }
        q.push_back(p);
        drapeaux.push_back(vb::False);
    }
    int32_t cumul = 0;
    for (int32_t j = 1; j <= n; ++j) {
        cumul += extra[size_t(j)];
        fins[size_t(j)] += cumul;
    }
    nombre += cumul;
    points = std::move(q);
    inseres = std::move(drapeaux);
}

namespace {

constexpr float ToleranceNoeud = 0.2f;

// The nodes' start points sorted into the cells of a grid over their
// bounds, a few nodes to a cell on average and cells no smaller than twice
// the tolerance; each cell's nodes lie end to end in one list, by index. A
// point reads the cells its tolerance box meets (at most four). Outlines of
// tens of thousands of nodes are matched point by point.
class GrilleNoeuds {
public:
    explicit GrilleNoeuds(const std::vector<NoeudChemin>& noeuds) : noeuds_(noeuds) {
        size_t finis = 0;
        for (const NoeudChemin& n : noeuds) {
            const PointF& p = n.Points[0];
            if (!Fini(p)) continue;
            if (finis++ == 0) x0_ = x1_ = p.X, y0_ = y1_ = p.Y;
            x0_ = std::min(x0_, double(p.X)), x1_ = std::max(x1_, double(p.X));
            y0_ = std::min(y0_, double(p.Y)), y1_ = std::max(y1_, double(p.Y));
        }
        if (finis == 0) return;
        const double w = x1_ - x0_, h = y1_ - y0_;
        cote_ = std::max({2.0 * ToleranceNoeud, std::sqrt(w * h / (4.0 * double(finis))), w / 2048, h / 2048});
        colonnes_ = size_t(w / cote_) + 1, lignes_ = size_t(h / cote_) + 1;
        debuts_.assign(colonnes_ * lignes_ + 1, 0);
        for (const NoeudChemin& n : noeuds)
            if (Fini(n.Points[0])) ++debuts_[Case(n.Points[0]) + 1];
        for (size_t c = 1; c < debuts_.size(); ++c) debuts_[c] += debuts_[c - 1];
        liste_.resize(finis);
        std::vector<uint32_t> suite(debuts_.begin(), debuts_.end() - 1);
        for (size_t v = 0; v < noeuds.size(); ++v)
            if (Fini(noeuds[v].Points[0])) liste_[suite[Case(noeuds[v].Points[0])]++] = int32_t(v);
    }
    // The lowest node whose start lies within the tolerance of p, or -1.
    int32_t Chercher(PointF p) const {
        if (liste_.empty() || !Fini(p)) return -1;
        // The box is widened a little so that no node within the tolerance
        // (tested in single precision) falls outside the cells read.
        constexpr double Boite = ToleranceNoeud + 1e-3;
        const double gauche = (double(p.X) - Boite - x0_) / cote_, droite = (double(p.X) + Boite - x0_) / cote_;
        const double haut = (double(p.Y) - Boite - y0_) / cote_, bas = (double(p.Y) + Boite - y0_) / cote_;
        if (droite < 0 || bas < 0 || gauche >= double(colonnes_) || haut >= double(lignes_)) return -1;
        const size_t c1 = size_t(std::max(0.0, gauche)), c2 = std::min(colonnes_ - 1, size_t(droite));
        const size_t l1 = size_t(std::max(0.0, haut)), l2 = std::min(lignes_ - 1, size_t(bas));
        int32_t trouve = -1;
        for (size_t l = l1; l <= l2; ++l)
            for (size_t c = c1; c <= c2; ++c) {
                const size_t k = l * colonnes_ + c;
                for (uint32_t i = debuts_[k]; i < debuts_[k + 1]; ++i) {
                    const int32_t v = liste_[i];
                    if (trouve >= 0 && v > trouve) break;
                    const PointF& d = noeuds_[size_t(v)].Points[0];
                    if (std::fabs(d.X - p.X) < ToleranceNoeud && std::fabs(d.Y - p.Y) < ToleranceNoeud) {
                        trouve = v;
                        break;
                    }
                }
            }
        return trouve;
    }

private:
    static bool Fini(PointF p) { return std::isfinite(p.X) && std::isfinite(p.Y); }
    size_t Case(PointF p) const {
        const size_t c = std::min(colonnes_ - 1, size_t((double(p.X) - x0_) / cote_));
        const size_t l = std::min(lignes_ - 1, size_t((double(p.Y) - y0_) / cote_));
        return l * colonnes_ + c;
    }

    const std::vector<NoeudChemin>& noeuds_;
    double x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0, cote_ = 1;
    size_t colonnes_ = 0, lignes_ = 0;
    std::vector<uint32_t> debuts_;
    std::vector<int32_t> liste_;
};

} // namespace

void AssocierPointsAuxNoeuds(int32_t index, const std::vector<int32_t>& fins, int32_t n,
                             std::vector<BornesSousChemin>& bornes, std::vector<int32_t>& noeudParPoint,
                             const std::vector<PointF>& points) {
    if (index < 0 || size_t(index) >= D::Objets.size()) return;
    const std::vector<NoeudChemin>& noeuds = D::Objets[size_t(index)].Noeuds;
    const GrilleNoeuds grille(noeuds);
    D::tabDone.assign(noeuds.size(), 0);
    for (int32_t k = 1; k <= n && size_t(k) < fins.size() && size_t(k) < bornes.size(); ++k) {
        bool premierPoint = true;
        int32_t premier = fins[size_t(k - 1)] + 1;
        if (premier == 1) premier = 0;
        for (int32_t j = premier; j <= fins[size_t(k)]; ++j) {
            if (j < 0 || size_t(j) >= points.size() || size_t(j) >= noeudParPoint.size()) continue;
            const int32_t v = grille.Chercher(points[size_t(j)]);
            noeudParPoint[size_t(j)] = v;
            if (v < 0) continue;
            if (premierPoint) bornes[size_t(k)].PremierNoeud = v;
            if (D::tabDone[size_t(v)] == 0) bornes[size_t(k)].DernierNoeud = v;
            premierPoint = false;
            D::tabDone[size_t(v)] = 1;
        }
    }
}

namespace {

// Flattened, densified and matched outline; the flags and sub-path table out.
ContourPrepare Preparer(int32_t forme, std::vector<vb::Bool16>& inseres, std::vector<BornesSousChemin>& sousChemins) {
    ContourPrepare c;
    sousChemins.assign(1, BornesSousChemin{});
    if (forme <= 0 || size_t(forme) >= D::Objets.size() || !D::Objets[size_t(forme)].Chemin) return c;
    qb::GdipPath aplati = *D::Objets[size_t(forme)].Chemin;
    aplati.Flatten(0.02f);
    c.Nombre = aplati.PointCount();
    c.Points.reserve(size_t(c.Nombre) + 1);
    for (const QPointF& p : aplati.Points()) c.Points.push_back({float(p.x()), float(p.y())});
    c.Points.push_back({});
    c.NombreSousChemins = LireFinsSousChemins(aplati, c.Fins);
    if (c.Nombre == 0) return c;
    DensifierContour(c.Points, c.Nombre, c.Fins, c.NombreSousChemins, inseres);
    sousChemins.assign(size_t(c.NombreSousChemins) + 1, BornesSousChemin{});
    c.NoeudParPoint.assign(size_t(c.Nombre), -1);
    AssocierPointsAuxNoeuds(forme, c.Fins, c.NombreSousChemins, sousChemins, c.NoeudParPoint, c.Points);
    return c;
}

} // namespace

ContourPrepare PreparerContour(int32_t forme, bool deA) {
    std::vector<vb::Bool16> inseres;
    std::vector<BornesSousChemin> sousChemins;
    ContourPrepare c = Preparer(forme, inseres, sousChemins);
    if (deA) {
        D::PointsInseresA = std::move(inseres);
        D::SousCheminsA = std::move(sousChemins);
    } else {
        D::PointsInseresB = std::move(inseres);
        D::SousCheminsB = std::move(sousChemins);
    }
    return c;
}

} // namespace mod_Combine
