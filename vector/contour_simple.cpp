#include "vector/contour_simple.h"

#include "platform/gdip_path.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

double Orientation(QPointF a, QPointF b, QPointF c) {
    return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
}

// c, collinear with a and b, lies within their bounds.
bool SurSegment(QPointF a, QPointF b, QPointF c) {
    return std::min(a.x(), b.x()) <= c.x() && c.x() <= std::max(a.x(), b.x()) && std::min(a.y(), b.y()) <= c.y() &&
           c.y() <= std::max(a.y(), b.y());
}

// The closed segments ab and cd share a point.
bool SeRencontrent(QPointF a, QPointF b, QPointF c, QPointF d) {
    const double o1 = Orientation(a, b, c), o2 = Orientation(a, b, d), o3 = Orientation(c, d, a),
                 o4 = Orientation(c, d, b);
    if (((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0))) return true;
    return (o1 == 0 && SurSegment(a, b, c)) || (o2 == 0 && SurSegment(a, b, d)) || (o3 == 0 && SurSegment(c, d, a)) ||
           (o4 == 0 && SurSegment(c, d, b));
}

// The figure's distinct points in order, the closing point dropped.
std::vector<QPointF> Sommets(const std::vector<QPointF>& points) {
    std::vector<QPointF> s;
    s.reserve(points.size());
    for (const QPointF& p : points)
        if (s.empty() || p != s.back()) s.push_back(p);
    while (s.size() > 1 && s.back() == s.front()) s.pop_back();
    return s;
}

} // namespace

bool ContourSimple(const qb::GdipPath& chemin) {
    if (chemin.Figures().size() != 1) return false;
    qb::GdipPath plat = chemin;
    plat.Flatten(0.02f);
    const std::vector<QPointF> s = Sommets(plat.Points());
    const size_t n = s.size();
    if (n < 3) return false;
    auto fin = [&](size_t i) { return s[(i + 1) % n]; };
    // Two pieces that follow one another fold back over each other when they
    // run on one line in opposite directions.
    for (size_t i = 0; i < n; ++i) {
        const QPointF a = s[i], b = fin(i), c = fin((i + 1) % n);
        if (Orientation(a, b, c) == 0 && (b.x() - a.x()) * (c.x() - b.x()) + (b.y() - a.y()) * (c.y() - b.y()) < 0)
            return false;
    }
    // The other pairs, sorted into horizontal bands: a pair is tested in the
    // first band both its pieces meet.
    double haut = s[0].y(), bas = s[0].y();
    for (const QPointF& p : s) {
        haut = std::min(haut, p.y());
        bas = std::max(bas, p.y());
    }
    const size_t nb = std::clamp<size_t>(n / 4, 1, 4096);
    const double pas = bas > haut ? (bas - haut) / double(nb) : 1;
    auto bande = [&](double y) { return std::min(nb - 1, size_t(std::max(0.0, std::floor((y - haut) / pas)))); };
    // An outline whose pieces pile up in the bands (long upright pieces side
    // by side, as in a comb) is not told apart here: it answers false, and
    // the caller clips as for any other outline.
    const size_t budget = 64 * n + 65536;
    std::vector<size_t> premiere(n), derniere(n);
    size_t places = 0;
    for (size_t i = 0; i < n; ++i) {
        premiere[i] = bande(std::min(s[i].y(), fin(i).y()));
        derniere[i] = bande(std::max(s[i].y(), fin(i).y()));
        places += derniere[i] - premiere[i] + 1;
    }
    if (places > budget) return false;
    std::vector<std::vector<size_t>> bandes(nb);
    for (size_t i = 0; i < n; ++i)
        for (size_t b = premiere[i]; b <= derniere[i]; ++b) bandes[b].push_back(i);
    size_t paires = 0;
    for (size_t b = 0; b < nb; ++b) {
        const std::vector<size_t>& pieces = bandes[b];
        paires += pieces.size() * (pieces.size() - 1) / 2;
        if (paires > budget) return false;
        for (size_t u = 0; u < pieces.size(); ++u)
            for (size_t v = u + 1; v < pieces.size(); ++v) {
                const size_t i = std::min(pieces[u], pieces[v]), j = std::max(pieces[u], pieces[v]);
                if (j == i + 1 || (i == 0 && j == n - 1)) continue;
                if (std::max(premiere[i], premiere[j]) != b) continue;
                if (SeRencontrent(s[i], fin(i), s[j], fin(j))) return false;
            }
    }
    return true;
}
