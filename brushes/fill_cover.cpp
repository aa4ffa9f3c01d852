#include "brushes/fill_cover.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace fill_cover {

namespace {

constexpr int Cote = 32;

// The tiles over `zone`, from its top left corner: 0 untouched, 1 an edge
// passes, 2 filled by one shape and not the other.
struct Grille {
    QRect zone;
    // Which sides of the zone lie beyond both outlines' bounds (the canvas
    // cut none off): left, right, top, bottom.
    bool dehors[4] = {};
    int colonnes = 0, lignes = 0;
    std::vector<uint8_t> marques;

    QRect Tuile(size_t k) const {
        const int c = int(k % size_t(colonnes)), l = int(k / size_t(colonnes));
        return QRect(zone.left() + c * Cote, zone.top() + l * Cote, Cote, Cote) & zone;
    }
};

int Indice(double v, int debut, int nombre) {
    return std::clamp(static_cast<int>(std::floor((v - debut) / Cote)), 0, nombre - 1);
}

void MarquerBoite(Grille& g, std::initializer_list<QPointF> points, double marge) {
    double gauche = points.begin()->x(), droite = gauche, haut = points.begin()->y(), bas = haut;
    for (const QPointF& p : points) {
        gauche = std::min(gauche, p.x());
        droite = std::max(droite, p.x());
        haut = std::min(haut, p.y());
        bas = std::max(bas, p.y());
    }
    gauche -= marge;
    haut -= marge;
    droite += marge;
    bas += marge;
    if (!(droite >= g.zone.left() && gauche <= g.zone.right() + 1 && bas >= g.zone.top() &&
          haut <= g.zone.bottom() + 1))
        return; // wholly outside, or not a number
    const int c0 = Indice(gauche, g.zone.left(), g.colonnes), c1 = Indice(droite, g.zone.left(), g.colonnes);
    const int l0 = Indice(haut, g.zone.top(), g.lignes), l1 = Indice(bas, g.zone.top(), g.lignes);
    for (int l = l0; l <= l1; ++l)
        std::fill_n(g.marques.begin() + ptrdiff_t(l) * g.colonnes + c0, c1 - c0 + 1, uint8_t(1));
}

// A curve's control points, the curve halved while they spread over more
// than a tile, so that a long curve or line marks the tiles along it and not
// the whole of its bounds.
void MarquerCourbe(Grille& g, QPointF a, QPointF b, QPointF c, QPointF d, double marge, int profondeur) {
    const double etendue = std::max({std::abs(b.x() - a.x()), std::abs(c.x() - a.x()), std::abs(d.x() - a.x()),
                                     std::abs(b.y() - a.y()), std::abs(c.y() - a.y()), std::abs(d.y() - a.y())});
    if (profondeur == 0 || !(etendue > Cote)) {
        MarquerBoite(g, {a, b, c, d}, marge);
        return;
    }
    const QPointF ab = (a + b) / 2, bc = (b + c) / 2, cd = (c + d) / 2, abc = (ab + bc) / 2, bcd = (bc + cd) / 2,
                  milieu = (abc + bcd) / 2;
    MarquerCourbe(g, a, ab, abc, milieu, marge, profondeur - 1);
    MarquerCourbe(g, milieu, bcd, cd, d, marge, profondeur - 1);
}

void MarquerLigne(Grille& g, QPointF a, QPointF b, double marge) { MarquerCourbe(g, a, a, b, b, marge, 10); }

// Every segment's control points, and the line a fill closes each figure
// with.
void MarquerContour(Grille& g, const QPainterPath& chemin, double marge) {
    const int n = chemin.elementCount();
    QPointF courant, debut;
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = chemin.elementAt(i);
        if (e.isMoveTo()) {
            if (i > 0) MarquerLigne(g, courant, debut, marge);
            debut = courant = e;
        } else if (e.isLineTo()) {
            MarquerLigne(g, courant, e, marge);
            courant = e;
        } else if (e.isCurveTo() && i + 2 < n) {
            const QPointF c2 = chemin.elementAt(i + 1), fin = chemin.elementAt(i + 2);
            MarquerCourbe(g, courant, e, c2, fin, marge, 10);
            courant = fin;
            i += 2;
        }
    }
    if (n > 0) MarquerLigne(g, courant, debut, marge);
}

// Whether tile k lies on a side of the zone beyond both outlines.
bool AuBordDehors(const Grille& g, size_t k) {
    const int c = int(k % size_t(g.colonnes)), l = int(k / size_t(g.colonnes));
    return (c == 0 && g.dehors[0]) || (c + 1 == g.colonnes && g.dehors[1]) || (l == 0 && g.dehors[2]) ||
           (l + 1 == g.lignes && g.dehors[3]);
}

// Each run of untouched tiles (side by side) is filled alike all over by
// each shape: one point tells whether it changes, and a run that reaches a
// side of the zone beyond both outlines is filled by neither.
void MarquerRemplissagesChanges(Grille& g, const QPainterPath& ancien, const QPainterPath& neuf) {
    std::vector<uint8_t> vues(g.marques.size(), 0);
    std::vector<size_t> pile, composante;
    for (size_t depart = 0; depart < g.marques.size(); ++depart) {
        if (g.marques[depart] != 0 || vues[depart]) continue;
        composante.clear();
        pile.assign(1, depart);
        vues[depart] = 1;
        bool dehors = false;
        while (!pile.empty()) {
            const size_t k = pile.back();
            pile.pop_back();
            composante.push_back(k);
            dehors = dehors || AuBordDehors(g, k);
            const int c = int(k % size_t(g.colonnes)), l = int(k / size_t(g.colonnes));
            const auto voisin = [&](bool existe, size_t v) {
                if (existe && g.marques[v] == 0 && !vues[v]) {
                    vues[v] = 1;
                    pile.push_back(v);
                }
            };
            voisin(c > 0, k - 1);
            voisin(c + 1 < g.colonnes, k + 1);
            voisin(l > 0, k - size_t(g.colonnes));
            voisin(l + 1 < g.lignes, k + size_t(g.colonnes));
        }
        const QPointF centre = QRectF(g.Tuile(depart)).center();
        if (!dehors && ancien.contains(centre) != neuf.contains(centre))
            for (size_t k : composante) g.marques[k] = 2;
    }
}

// The marked tiles, each row's runs as one rectangle.
QRegion Region(const Grille& g) {
    std::vector<QRect> rects;
    for (int l = 0; l < g.lignes; ++l)
        for (int c = 0; c < g.colonnes;) {
            const size_t k = size_t(l) * size_t(g.colonnes) + size_t(c);
            if (g.marques[k] == 0) {
                ++c;
                continue;
            }
            int fin = c + 1;
            while (fin < g.colonnes && g.marques[k + size_t(fin - c)] != 0) ++fin;
            rects.push_back(g.Tuile(k).united(g.Tuile(k + size_t(fin - 1 - c))));
            c = fin;
        }
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
}

} // namespace

QRegion TuilesChangees(const QPainterPath& ancien, const QPainterPath& neuf, double marge, const QRect& canvas) {
    const QRectF bornes = ancien.controlPointRect().united(neuf.controlPointRect()).adjusted(-marge, -marge, marge,
                                                                                              marge);
    Grille g;
    const QRect alignees = bornes.toAlignedRect();
    g.zone = alignees & canvas;
    if (g.zone.isEmpty()) return {};
    g.dehors[0] = g.zone.left() == alignees.left();
    g.dehors[1] = g.zone.right() == alignees.right();
    g.dehors[2] = g.zone.top() == alignees.top();
    g.dehors[3] = g.zone.bottom() == alignees.bottom();
    g.colonnes = (g.zone.width() + Cote - 1) / Cote;
    g.lignes = (g.zone.height() + Cote - 1) / Cote;
    g.marques.assign(size_t(g.colonnes) * size_t(g.lignes), 0);
    MarquerContour(g, ancien, marge);
    MarquerContour(g, neuf, marge);
    MarquerRemplissagesChanges(g, ancien, neuf);
    return Region(g);
}

} // namespace fill_cover
