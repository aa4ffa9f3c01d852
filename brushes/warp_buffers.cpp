/*
 * Prepares the shared arrays in mod_Declaration that the warp brush reads. Capturer copies the
 * working picture and zeroes the displacement fields, while Calculer sizes the brush buffer and
 * RemplirTables computes its mask and the tables of one mode for that geometry. ChampsPrets and
 * TablesPretes compare sizes alone, so a change of mode or strength at the same size calls for a
 * new RemplirTables.
 */
#include "brushes/warp_buffers.h"

#include "brushes/state_brushes.h"
#include "core/state_resources.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "ui/state_dialogs.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace warp_buffers {

namespace D = mod_Declaration;

namespace {

// The stored tables were built with this value; the push and twirl
// strengths depend on it.
constexpr double Pi = 3.14159265358979;

// Negative sides count as zero, and widening before the product keeps it from overflowing 32 bits.
size_t Cellules(const Geometrie& g) { return size_t(std::max(0, g.largeur)) * size_t(std::max(0, g.hauteur)); }

size_t Pixels() { return size_t(std::max(0, D::ImageLargeur)) * size_t(std::max(0, D::ImageHauteur)); }

template <typename T>
void Vider(std::vector<T>& v) {
    // Swapping with an empty temporary gives the memory back; clear() would keep the capacity.
    std::vector<T>().swap(v);
}

// The per-cell quantities every table reads: distance from the centre and
// polar angle (rows grow downwards).
struct Cellule {
    double r, phi;
};
Cellule Polaire(const Geometrie& g, int32_t i, int32_t j) {
    const double x = j - g.cx, y = i - g.cy;
    return {std::sqrt(x * x + y * y), std::atan2(y, x)};
}

void RemplirMasque(const Geometrie& g) {
    D::MasqueWarp.assign(Cellules(g), 0);
    // Compared with squared distances, which saves a root per cell. For a 100 by 100 buffer it is
    // 0.9 * 50 * 50 = 2250, a disc of about 47.4 cells radius.
    const double limite = 0.9 * g.cx * g.cy;
    for (int32_t i = 0; i < g.hauteur; ++i)
        for (int32_t j = 0; j < g.largeur; ++j) {
            const double y = i - g.cy, x = j - g.cx;
            D::MasqueWarp[size_t(i) * size_t(g.largeur) + size_t(j)] = y * y + x * x <= limite ? 1 : 0;
        }
}

template <typename F>
void PourChaqueCellule(const Geometrie& g, F f) {
    for (int32_t i = 0; i < g.hauteur; ++i)
        for (int32_t j = 0; j < g.largeur; ++j) f(size_t(i) * size_t(g.largeur) + size_t(j), i, j, Polaire(g, i, j));
}

void TablesPousser(const Geometrie& g) {
    const double rayon = std::min(g.cx, g.cy);
    D::ChampWarpX.assign(Cellules(g), 0);
    D::ChampWarpY.assign(Cellules(g), 0);
    D::PoidsWarp.assign(Cellules(g), 0);
    PourChaqueCellule(g, [&](size_t k, int32_t, int32_t, Cellule c) {
        D::ChampWarpX[k] = g.cx + c.r * std::cos(c.phi);
        D::ChampWarpY[k] = g.cy + c.r * std::sin(c.phi);
        // Falls linearly from 0.4 at the centre to 0 at the radius and is negative beyond it; in a
        // square buffer the mask is already 0 there.
        D::PoidsWarp[k] = rayon > 0 ? 0.4 * (1 - c.r / rayon) : 0;
    });
}

// Modes 1 to 4: the vector from the cell to the point it shows after one
// step, as the radial distance f or the turned angle psi gives it.
template <typename Vers>
void TablesChamp(const Geometrie& g, Vers vers) {
    D::ChampWarpX.assign(Cellules(g), 0);
    D::ChampWarpY.assign(Cellules(g), 0);
    PourChaqueCellule(g, [&](size_t k, int32_t i, int32_t j, Cellule c) {
        double fx = 0, fy = 0;
        vers(c, fx, fy);
        // fx and fy are measured from the centre, so the cell's own offset is taken off: a point
        // that does not move gives about 0.
        D::ChampWarpX[k] = (g.cx - j) + fx;
        D::ChampWarpY[k] = (g.cy - i) + fy;
    });
}

void TablesGonfler(const Geometrie& g, int32_t s, bool pincer) {
    // A smaller k bends more: strength 0 to 10 takes it from 4000 to 500 for the pinch, and from
    // 20000 to about 488 otherwise.
    const double k = pincer ? 4000.0 - 350.0 * s : 20000.0 / (4.0 * s + 1);
    const double ajout = pincer ? double(g.largeur / 2) : double(g.largeur);
    TablesChamp(g, [&](Cellule c, double& fx, double& fy) {
        const double r = c.r;
        // f is below r until r reaches ajout, so the cell shows a point nearer the centre. With
        // width 100, strength 10 and r = 20, f is about 18.4. The pinch mirrors f about r to look
        // farther out instead.
        double f = (r * r * r + r * r + k * r) / (r * r + k + ajout);
        if (pincer) f = 2 * r - f;
        fx = f * std::cos(c.phi);
        fy = f * std::sin(c.phi);
    });
}

void TablesTourner(const Geometrie& g, int32_t s, double sens) {
    const double rayon = std::min(g.cx, g.cy), k = s / 10.0;
    TablesChamp(g, [&](Cellule c, double& fx, double& fy) {
        // The turn shrinks linearly from the centre to nothing at the radius: at strength 10 it
        // starts at Pi / 20, or 9 degrees, and at strength 5 at 4.5.
        const double psi = rayon > 0 ? c.phi + sens * (rayon - c.r) * (Pi / 20) / rayon * k : c.phi;
        fx = c.r * std::cos(psi);
        fy = c.r * std::sin(psi);
    });
}

void TablesRestaurer(const Geometrie& g, int32_t s) {
    const double a = s + 1.0, diagonale = std::sqrt(g.cx * g.cx + g.cy * g.cy);
    D::PoidsWarp.assign(Cellules(g), 0);
    PourChaqueCellule(g, [&](size_t k, int32_t, int32_t, Cellule c) {
        // diagonale is the distance from centre to corner, so q runs from 0 to 2. At strength 10
        // the weight is 11 in the centre and about 0.2 in a corner.
        const double q = diagonale > 0 ? 2 * c.r / diagonale : 0;
        D::PoidsWarp[k] = a * std::exp(-q * q);
    });
}

} // namespace

Geometrie Calculer() {
    Geometrie g;
    // Rounded before scaling, so both sides derive from the same whole number: radius 10 gives 16,
    // and at scale 2 a side of 64.
    g.demiCote = int32_t(std::nearbyint(D::RayonPinceau * 1.2 + 4));
    g.largeur = int32_t(std::nearbyint(double(D::EchelleImageX) * 2 * g.demiCote));
    g.hauteur = int32_t(std::nearbyint(double(D::EchelleImageY) * 2 * g.demiCote));
    g.cx = g.largeur / 2.0;
    g.cy = g.hauteur / 2.0;
    return g;
}

bool WarpActif() {
    return D::ModeOutil == tool_modes::OutilRetouche && D::SousModeOutil == tool_modes::RetouchePinceau &&
           D::ModePinceau == 6;
}

void Capturer() {
    const size_t n = Pixels();
    // The extra element keeps the arrays from being empty even without a picture.
    D::DeplacementX.assign(n + 1, 0.0f);
    D::DeplacementY.assign(n + 1, 0.0f);
    D::DataWarp.assign(n * 4 + 1, 0);
    // When the sizes disagree nothing is copied, and the source stays all zero.
    if (D::curImage.width() != D::ImageLargeur || D::curImage.height() != D::ImageHauteur || n == 0) return;
    const QImage image = D::curImage.format() == QImage::Format_ARGB32
                             ? D::curImage
                             : D::curImage.convertToFormat(QImage::Format_ARGB32);
    // Rows are packed without the padding a QImage may have, hence the copy row by row.
    const size_t ligne = size_t(D::ImageLargeur) * 4;
    for (int32_t y = 0; y < D::ImageHauteur; ++y)
        std::memcpy(D::DataWarp.data() + size_t(y) * ligne, image.constScanLine(y), ligne);
}

void RemplirTables(const Geometrie& g, int32_t mode, int32_t force) {
    // The clamp also keeps the pinch's k positive: 4000 - 350 * 12 would be negative.
    const int32_t s = std::clamp(force, 0, 10);
    D::TailleTamponWarp = QSize(g.largeur, g.hauteur);
    RemplirMasque(g);
    switch (mode) {
    case 0: TablesPousser(g); break;
    case 1: TablesGonfler(g, s, false); break;
    case 2: TablesGonfler(g, s, true); break;
    case 3: TablesTourner(g, s, 1); break;
    case 4: TablesTourner(g, s, -1); break;
    case 5: TablesRestaurer(g, s); break;
    default: break;
    }
}

void Liberer() {
    Vider(D::DataWarp);
    Vider(D::DeplacementX);
    Vider(D::DeplacementY);
    Vider(D::MasqueWarp);
    Vider(D::ChampWarpX);
    Vider(D::ChampWarpY);
    Vider(D::PoidsWarp);
    D::TailleTamponWarp = QSize();
}

bool ChampsPrets() {
    const size_t n = Pixels();
    return n > 0 && D::DataWarp.size() >= n * 4 && D::DeplacementX.size() >= n && D::DeplacementY.size() >= n;
}

bool TablesPretes(const Geometrie& g, int32_t mode) {
    const size_t n = Cellules(g);
    // The shape is compared as well as the count, since 20 by 30 and 30 by 20 have equally many
    // cells.
    if (D::TailleTamponWarp != QSize(g.largeur, g.hauteur) || D::MasqueWarp.size() != n) return false;
    switch (mode) {
    case 0:
    case 5: return D::PoidsWarp.size() == n;
    case 1:
    case 2:
    case 3:
    case 4: return D::ChampWarpX.size() == n && D::ChampWarpY.size() == n;
    default: return false;
    }
}

} // namespace warp_buffers
