#include "document/contour_tracing.h"

#include "tarnwick/tw_simd.h"

#include <algorithm>
#include <immintrin.h>
#include <utility>

namespace contour_tracing {

namespace {

// Pixels debut to n - 1 one at a time: the end of a plane, or all of it
// without AVX2.
void PlanDuBleuDepuis(const uint8_t* pixels, size_t debut, size_t n, uint8_t* plan) {
    for (size_t i = debut; i < n; ++i) plan[i] = pixels[4 * i] == 255 ? 255 : 0;
}

// Eight pixels from p: 255 in each pixel whose blue is 255, else 0.
TW_AVX2 TW_INLINE __m256i BleusPleins(const uint8_t* p) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    return _mm256_and_si256(_mm256_cmpeq_epi8(v, _mm256_set1_epi8(char(0xFF))), _mm256_set1_epi32(0xFF));
}

// Thirty-two pixels a step: the words packed twice to bytes, which leaves
// them in the order of the 128-bit halves, then put back in pixel order.
TW_AVX2 void PlanDuBleuAvx2(const uint8_t* pixels, size_t n, uint8_t* plan) {
    const __m256i ordre = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        const uint8_t* p = pixels + 4 * i;
        const __m256i ab = _mm256_packus_epi32(BleusPleins(p), BleusPleins(p + 32));
        const __m256i cd = _mm256_packus_epi32(BleusPleins(p + 64), BleusPleins(p + 96));
        const __m256i octets = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(ab, cd), ordre);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(plan + i), octets);
    }
    PlanDuBleuDepuis(pixels, i, n, plan);
}

} // namespace

void PlanDuBleu(const uint8_t* pixels, size_t n, uint8_t* plan) {
    if (tw::HasAvx2()) PlanDuBleuAvx2(pixels, n, plan);
    else PlanDuBleuDepuis(pixels, 0, n, plan);
}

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

void AjouterCourbe(qb::GdipPath& chemin, std::span<const QPointF> p, double tension) {
    const size_t n = p.size();
    if (n < 2) return;
    const double k = tension / 3.0;
    for (size_t i = 0; i + 1 < n; ++i) {
        const QPointF avant = p[i == 0 ? 0 : i - 1], apres = p[std::min(i + 2, n - 1)];
        chemin.AddBezier(p[i], p[i] + k * (p[i + 1] - avant), p[i + 1] - k * (apres - p[i]), p[i + 1]);
    }
}

namespace {

// The buffers of the walks of one scan: one point per edge and the closing
// copy, and the points of the smoothed figures with their sizes.
struct Tampons {
    explicit Tampons(const Aretes& a) : points(size_t(a.nombre + 1) * 2, 0.0f) {}
    std::vector<float> points;
    std::vector<QPointF> courbes;
    std::vector<int32_t> tailles;
};

// Walks the unused boundary through edge k and, when it is long enough,
// appends its smoothed points to the figures.
void LireBordure(Aretes& a, int32_t k, const Echelle& e, Tampons& t) {
    std::vector<float>& points = t.points;
    const int32_t n = a.nombre;
    const int32_t m = TRACE_Parcourir(a.bordures.data(), a.index.data(), points.data(), n + 1, k, e.rx, e.ry, 4 * a.w,
                                      e.decalageX, e.decalageY);
    if (m < EdgesMinimum || m > n) return;
    points[size_t(m) * 2] = points[0];
    points[size_t(m) * 2 + 1] = points[1];
    if (TRACE_Adoucir2(points.data(), m) < 0) return;
    for (int32_t i = 0; i < m; ++i) t.courbes.emplace_back(points[size_t(i) * 2], points[size_t(i) * 2 + 1]);
    t.tailles.push_back(m);
}

// The path points of the figures read so far: the start, then three points
// a segment.
size_t PointsDesFigures(const Tampons& t) {
    size_t total = 0;
    for (int32_t m : t.tailles) total += 3 * size_t(m) - 2;
    return total;
}

// Adds the figures read so far to the path as closed curves and empties the
// buffers.
void AjouterFigures(Tampons& t, qb::GdipPath& chemin) {
    size_t debut = 0;
    for (int32_t m : t.tailles) {
        chemin.StartFigure();
        AjouterCourbe(chemin, std::span<const QPointF>(t.courbes).subspan(debut, size_t(m)), 0.5);
        chemin.CloseFigure();
        debut += size_t(m);
    }
    t.courbes.clear();
    t.tailles.clear();
}

// Walks boundary k when its pixel has some blue on the canvas.
void Parcourir(const QImage& trace, Aretes& a, int32_t k, const Echelle& e, Tampons& t, qb::GdipPath& chemin) {
    const AreteContour& arete = a.bordures[size_t(k)];
    if (arete.x < 0) return;
    const QRgb p = reinterpret_cast<const QRgb*>(trace.constScanLine(arete.y))[arete.x];
    if (qBlue(p) == 0) return;
    LireBordure(a, k, e, t);
    AjouterFigures(t, chemin);
}

// The boundaries that the last blue fill admits, in the order of the edge
// list. The first pass looks at every edge; after it, every edge whose pixel
// had some blue has been walked, and colours change only by the fills, so a
// later pass can only admit the edges of the pixels it has just filled.
void ParcourirBordures(const QImage& trace, Aretes& a, const Echelle& e, bool premiere,
                       const std::vector<int32_t>& rempli, Tampons& t, qb::GdipPath& chemin) {
    if (premiere) {
        for (int32_t k = 0; k < a.nombre; ++k) Parcourir(trace, a, k, e, t, chemin);
        return;
    }
    for (int32_t k : AretesDesPixels(a, rempli)) Parcourir(trace, a, k, e, t, chemin);
}

} // namespace

Aretes& TablesAretes::Preparer(int32_t w, int32_t h, int64_t capacite) {
    const size_t n = size_t(std::max(capacite, int64_t(0)));
    if (w != a_.w || h != a_.h) {
        a_.index.assign(size_t(w) * size_t(h), IndexAretes{});
    } else {
        for (int32_t pixel : pixels_) a_.index[size_t(pixel)] = IndexAretes{};
    }
    pixels_.clear();
    // The builder writes every record it counts: the records need no zeros.
    if (a_.bordures.size() != n) a_.bordures.assign(n, AreteContour{});
    a_.w = w;
    a_.h = h;
    a_.nombre = 0;
    return a_;
}

void TablesAretes::NoterPixels() {
    const int32_t n = int32_t(std::min<int64_t>(std::max(a_.nombre, 0), int64_t(a_.bordures.size())));
    pixels_.resize(size_t(n));
    for (int32_t k = 0; k < n; ++k) {
        const AreteContour& arete = a_.bordures[size_t(k)];
        pixels_[size_t(k)] = arete.y * a_.w + arete.x;
    }
}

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

namespace {

// A run of inside pixels, row y, columns g to d, and its edges: the builders
// number the edges row by row, each row from the left, so those of a run
// are the records k0 to k1 - 1.
struct Segment {
    int32_t y, g, d;
    int32_t k0, k1;
};

// The runs of row y, whose edges start at record k, read from the edges
// before any walk; returns the first record of the next row. A run starts
// at a left edge and ends at a right edge, or at the picture's side when the
// builder counted beyond the picture as inside: then no edge faces out, and
// a row whose first pixel is inside with no left edge is open there.
int32_t SegmentsDeLaLigne(const Aretes& a, int32_t y, int32_t k, bool premierDedans, std::vector<Segment>& segments) {
    auto dansLaLigne = [&](int32_t j) { return j < a.nombre && a.bordures[size_t(j)].y == y; };
    Segment s{y, 0, 0, k, k};
    bool ouvert = premierDedans;
    for (int32_t j = k; ouvert && dansLaLigne(j) && a.bordures[size_t(j)].x == 0; ++j)
        if (a.bordures[size_t(j)].side == 3) ouvert = false;
    while (dansLaLigne(k)) {
        const int32_t x = a.bordures[size_t(k)].x, premier = k;
        uint32_t cotes = 0;
        for (; dansLaLigne(k) && a.bordures[size_t(k)].x == x; ++k) cotes |= 1u << a.bordures[size_t(k)].side;
        if (!ouvert && (cotes & 8u) != 0) {
            s.g = x, s.k0 = premier;
            ouvert = true;
        }
        if (ouvert && (cotes & 2u) != 0) {
            s.d = x, s.k1 = k;
            segments.push_back(s);
            ouvert = false;
        }
    }
    if (ouvert) {
        s.d = a.w - 1, s.k1 = k;
        segments.push_back(s);
    }
    return k;
}

// The 4-connected areas of the runs, as a union of runs that overlap on
// neighbouring rows.
class Zones {
public:
    explicit Zones(size_t n) : parent_(n) {
        for (size_t i = 0; i < n; ++i) parent_[i] = int32_t(i);
    }
    int32_t Racine(int32_t i) {
        while (parent_[size_t(i)] != i) {
            parent_[size_t(i)] = parent_[size_t(parent_[size_t(i)])];
            i = parent_[size_t(i)];
        }
        return i;
    }
    void Unir(int32_t i, int32_t j) {
        i = Racine(i), j = Racine(j);
        if (i != j) parent_[size_t(std::max(i, j))] = std::min(i, j);
    }

private:
    std::vector<int32_t> parent_;
};

// Joins the runs [debut, milieu) of one row with those [milieu, fin) of the next.
void JoindreLignes(const std::vector<Segment>& s, size_t debut, size_t milieu, size_t fin, Zones& zones) {
    size_t i = debut, j = milieu;
    while (i < milieu && j < fin) {
        if (s[i].d >= s[j].g && s[j].d >= s[i].g) zones.Unir(int32_t(i), int32_t(j));
        if (s[i].d < s[j].d) ++i;
        else ++j;
    }
}

// The run scan of BalayerDeuxTons over any mask: premierDedans(y) says
// whether row y's first pixel is inside, and peindre(segment) is called on
// every run of each area traced.
template <typename PremierDedans, typename Peindre>
void BalayerRuns(Aretes& a, const PremierDedans& premierDedans, const Peindre& peindre, const Echelle& e,
                 qb::GdipPath& chemin) {
    // The runs row by row, and where each row's runs start.
    std::vector<Segment> segments;
    std::vector<size_t> lignes(size_t(a.h) + 1, 0);
    for (int32_t y = 0, k = 0; y < a.h; ++y) {
        lignes[size_t(y)] = segments.size();
        k = SegmentsDeLaLigne(a, y, k, premierDedans(y), segments);
    }
    lignes[size_t(a.h)] = segments.size();
    const size_t n = segments.size();
    Zones zones(n);
    for (int32_t y = 1; y < a.h; ++y)
        JoindreLignes(segments, lignes[size_t(y) - 1], lignes[size_t(y)], lignes[size_t(y) + 1], zones);
    // The runs of each area in row order, so that their edges come in the
    // order of the list.
    std::vector<int32_t> racine(n), debutZone(n + 1, 0), membres(n);
    for (size_t i = 0; i < n; ++i) ++debutZone[size_t(racine[i] = zones.Racine(int32_t(i))) + 1];
    for (size_t i = 0; i < n; ++i) debutZone[i + 1] += debutZone[i];
    {
        std::vector<int32_t> place(debutZone.begin(), debutZone.end() - 1);
        for (size_t i = 0; i < n; ++i) membres[size_t(place[size_t(racine[i])]++)] = int32_t(i);
    }
    // The scan: an area is traced at its first run that reaches the rows 2
    // to h - 3 and the columns 2 to w - 3, then painted black.
    std::vector<uint8_t> tracee(n, 0);
    Tampons t(a);
    const size_t premier = lignes[size_t(std::min(2, a.h))], fin = lignes[size_t(std::max(a.h - 2, 0))];
    for (size_t i = premier; i < fin; ++i) {
        const Segment& s = segments[i];
        const int32_t r = racine[i];
        if (s.d < 2 || s.g > a.w - 3 || tracee[size_t(r)]) continue;
        tracee[size_t(r)] = 1;
        for (int32_t m = debutZone[size_t(r)]; m < debutZone[size_t(r) + 1]; ++m) {
            const Segment& z = segments[size_t(membres[size_t(m)])];
            for (int32_t k = z.k0; k < z.k1; ++k)
                if (a.bordures[size_t(k)].x >= 0) LireBordure(a, k, e, t);
        }
        for (int32_t m = debutZone[size_t(r)]; m < debutZone[size_t(r) + 1]; ++m)
            peindre(segments[size_t(membres[size_t(m)])]);
    }
    // Room made once for the whole result.
    chemin.Reserve(PointsDesFigures(t));
    AjouterFigures(t, chemin);
}

} // namespace

void BalayerDeuxTons(QImage& trace, Aretes& a, const Echelle& e, qb::GdipPath& chemin) {
    if (a.nombre <= 0 || trace.width() != a.w || trace.height() != a.h) return;
    QRgb* const pixels = reinterpret_cast<QRgb*>(trace.bits());
    const qsizetype pas = trace.bytesPerLine() / qsizetype(sizeof(QRgb));
    BalayerRuns(
        a, [&](int32_t y) { return (pixels[y * pas] & 0xFFFFFFu) != 0; },
        [&](const Segment& z) { std::fill(pixels + z.y * pas + z.g, pixels + z.y * pas + z.d + 1, qRgb(0, 0, 0)); },
        e, chemin);
}

void BalayerPlan(const uint8_t* plan, Aretes& a, const Echelle& e, qb::GdipPath& chemin) {
    if (a.nombre <= 0) return;
    BalayerRuns(
        a, [&](int32_t y) { return plan[size_t(y) * size_t(a.w)] != 0; }, [](const Segment&) {}, e, chemin);
}

void Balayer(QImage& trace, Aretes& a, const Echelle& e, qb::GdipPath& chemin,
             const std::function<bool(int32_t)>& apresLigne) {
    if (a.nombre <= 0 || trace.width() != a.w || trace.height() != a.h) return;
    Tampons t(a);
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
            ParcourirBordures(trace, a, e, premiere, rempli, t, chemin);
            premiere = false;
            RemplirZone(trace, x, y, qRgb(0, 0, 0));
        }
        if (apresLigne && !apresLigne(y)) break;
    }
}

} // namespace contour_tracing
