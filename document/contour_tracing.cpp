#include "document/contour_tracing.h"

#include <algorithm>
#include <utility>

namespace contour_tracing {

int64_t CapaciteAretes(int32_t w, int32_t h) {
    if (w <= 0 || h <= 0) return 0;
    return 2 * int64_t(w) * int64_t(h) + w + h;
}

void RemplirZone(QImage& canvas, int32_t x, int32_t y, QRgb couleur, std::vector<int32_t>* rempli) {
    const int32_t w = canvas.width(), h = canvas.height();
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    // One detach, then plain row arithmetic: the fill touches every pixel of
    // its area several times.
    QRgb* const base = reinterpret_cast<QRgb*>(canvas.bits());
    const qsizetype pas = canvas.bytesPerLine() / qsizetype(sizeof(QRgb));
    auto pixel = [&](int32_t px, int32_t py) -> QRgb& { return base[py * pas + px]; };
    auto bord = [&](int32_t px, int32_t py) { return (pixel(px, py) & 0xFFFFFFu) == 0 || pixel(px, py) == couleur; };
    if (bord(x, y)) return;
    std::vector<std::pair<int32_t, int32_t>> pile{{x, y}};
    while (!pile.empty()) {
        auto [px, py] = pile.back();
        pile.pop_back();
        if (bord(px, py)) continue;
        int32_t g = px, d = px;
        while (g > 0 && !bord(g - 1, py)) --g;
        while (d + 1 < w && !bord(d + 1, py)) ++d;
        for (int32_t i = g; i <= d; ++i) pixel(i, py) = couleur;
        if (rempli)
            for (int32_t i = g; i <= d; ++i) rempli->push_back(py * w + i);
        for (int32_t ny : {py - 1, py + 1}) {
            if (ny < 0 || ny >= h) continue;
            bool dansSegment = false;
            for (int32_t i = g; i <= d; ++i) {
                const bool libre = !bord(i, ny);
                if (libre && !dansSegment) pile.push_back({i, ny});
                dansSegment = libre;
            }
        }
    }
}

void AjouterCourbe(qb::GdipPath& chemin, const std::vector<QPointF>& p, double tension) {
    const size_t n = p.size();
    if (n < 2) return;
    const double k = tension / 3.0;
    for (size_t i = 0; i + 1 < n; ++i) {
        const QPointF avant = p[i == 0 ? 0 : i - 1], apres = p[std::min(i + 2, n - 1)];
        chemin.AddBezier(p[i], p[i] + k * (p[i + 1] - avant), p[i + 1] - k * (apres - p[i]), p[i + 1]);
    }
}

namespace {

// Walks boundary k when its pixel has some blue on the canvas, and adds it
// as a figure of the path when it is long enough.
void Parcourir(const QImage& trace, Aretes& a, int32_t k, const Echelle& e, std::vector<float>& points,
               qb::GdipPath& chemin) {
    const AreteContour& arete = a.bordures[size_t(k)];
    if (arete.x < 0) return;
    const QRgb p = reinterpret_cast<const QRgb*>(trace.constScanLine(arete.y))[arete.x];
    if (qBlue(p) == 0) return;
    const int32_t n = a.nombre;
    const int32_t m = TRACE_Parcourir(a.bordures.data(), a.index.data(), points.data(), n + 1, k, e.rx, e.ry, 4 * a.w,
                                      e.decalageX, e.decalageY);
    if (m < EdgesMinimum || m > n) return;
    points[size_t(m) * 2] = points[0];
    points[size_t(m) * 2 + 1] = points[1];
    if (TRACE_Adoucir2(points.data(), m) < 0) return;
    std::vector<QPointF> courbe(static_cast<size_t>(m));
    for (int32_t i = 0; i < m; ++i) courbe[size_t(i)] = QPointF(points[size_t(i) * 2], points[size_t(i) * 2 + 1]);
    chemin.StartFigure();
    AjouterCourbe(chemin, courbe, 0.5);
    chemin.CloseFigure();
}

// The boundaries that the last blue fill admits, in the order of the edge
// list. The first pass looks at every edge; after it, every edge whose pixel
// had some blue has been walked, and colours change only by the fills, so a
// later pass can only admit the edges of the pixels it has just filled.
void ParcourirBordures(const QImage& trace, Aretes& a, const Echelle& e, bool premiere,
                       const std::vector<int32_t>& rempli, std::vector<float>& points, qb::GdipPath& chemin) {
    if (premiere) {
        for (int32_t k = 0; k < a.nombre; ++k) Parcourir(trace, a, k, e, points, chemin);
        return;
    }
    for (int32_t k : AretesDesPixels(a, rempli)) Parcourir(trace, a, k, e, points, chemin);
}

} // namespace

std::vector<int32_t> AretesDesPixels(const Aretes& a, const std::vector<int32_t>& pixels) {
    std::vector<int32_t> candidats;
    for (int32_t pixel : pixels) {
        const IndexAretes& i = a.index[size_t(pixel)];
        // An entry of 0 names edge 0: a pixel whose four entries are 0 (most
        // pixels of an area) has no edge unless it is edge 0's own pixel.
        if ((i.top | i.right | i.bottom | i.left) == 0 &&
            !(a.nombre > 0 && int64_t(a.bordures[0].y) * a.w + a.bordures[0].x == pixel))
            continue;
        const int32_t x = pixel % a.w, y = pixel / a.w;
        const int32_t cotes[4] = {i.top, i.right, i.bottom, i.left};
        for (int32_t cote = 0; cote < 4; ++cote) {
            const int32_t v = cotes[cote];
            if (v < 0 || v % 9 != 0 || v / 9 >= a.nombre) continue;
            const AreteContour& arete = a.bordures[size_t(v / 9)];
            if (arete.x == x && arete.y == y && arete.side == cote) candidats.push_back(v / 9);
        }
    }
    std::sort(candidats.begin(), candidats.end());
    return candidats;
}

void Balayer(QImage& trace, Aretes& a, const Echelle& e, qb::GdipPath& chemin,
             const std::function<bool(int32_t)>& apresLigne) {
    if (a.nombre <= 0 || trace.width() != a.w || trace.height() != a.h) return;
    std::vector<float> points(size_t(a.nombre + 1) * 2, 0.0f); // one point per edge, and the closing copy
    bool premiere = true;
    std::vector<int32_t> rempli;
    // Detached once here, the canvas keeps its buffer through the fills.
    const uchar* pixels = trace.bits();
    const qsizetype pas = trace.bytesPerLine();
    for (int32_t y = 2; y <= a.h - 3; ++y) {
        const QRgb* ligne = reinterpret_cast<const QRgb*>(pixels + y * pas);
        for (int32_t x = 2; x <= a.w - 3; ++x) {
            if (qGreen(ligne[x]) == 0) continue;
            rempli.clear();
            RemplirZone(trace, x, y, qRgb(0, 0, 255), &rempli);
            ParcourirBordures(trace, a, e, premiere, rempli, points, chemin);
            premiere = false;
            RemplirZone(trace, x, y, qRgb(0, 0, 0));
        }
        if (apresLigne && !apresLigne(y)) break;
    }
}

} // namespace contour_tracing
