// The scene the redraw and drag benchmarks share: shape k of a page, a
// rectangle or an ellipse at a random place within 1920 x 1080, with its
// outline path and hit region, and the nodes of that outline for the
// benchmarks that rebuild it. Each benchmark gives it its own fill and border.
#ifndef BENCH_APP_BENCH_SCENE_H
#define BENCH_APP_BENCH_SCENE_H

#include "document/ObjetDessin.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "platform/vb_numbers.h"

#include <QRectF>
#include <memory>
#include <random>
#include <vector>

namespace bench {

inline ObjetDessin FormeAleatoire(int32_t k, std::mt19937& hasard) {
    std::uniform_real_distribution<float> x(0, 1800), y(0, 1000), taille(10, 160);
    const QRectF rect(x(hasard), y(hasard), taille(hasard), taille(hasard));
    ObjetDessin objet;
    objet.TypeObjet = 1;
    objet.Rang = static_cast<int16_t>(k);
    objet.Visible = vb::True;
    objet.Ferme = vb::True;
    objet.Gauche = static_cast<float>(rect.x());
    objet.Haut = static_cast<float>(rect.y());
    objet.Largeur = static_cast<float>(rect.width());
    objet.Hauteur = static_cast<float>(rect.height());
    auto chemin = std::make_shared<qb::GdipPath>();
    if (k % 2 == 0)
        chemin->AddEllipse(objet.Gauche, objet.Haut, objet.Largeur, objet.Hauteur);
    else
        chemin->AddRectangle(rect);
    objet.Chemin = chemin;
    objet.Region = std::make_shared<qb::GdipRegion>(rect);
    return objet;
}

// The nodes of a shape's outline, from its frame: four straight sides, or
// four quarter arcs for the ellipses, from which its path is rebuilt.
inline std::vector<NoeudChemin> NoeudsDuContour(const ObjetDessin& o, bool ellipse) {
    const auto noeud = [](PointF a, PointF c1, PointF c2, PointF b, bool debut) {
        NoeudChemin n;
        n.Points = {a, c1, c2, b};
        n.DebutFigure = vb::ToBool16(debut);
        return n;
    };
    const float x = o.Gauche, y = o.Haut, w = o.Largeur, h = o.Hauteur;
    std::vector<NoeudChemin> noeuds;
    if (!ellipse) {
        const PointF p[] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}};
        for (int k = 0; k < 4; ++k) noeuds.push_back(noeud(p[k], p[k], p[k + 1], p[k + 1], k == 0));
        return noeuds;
    }
    // A quarter arc's handle length over its radius, 4/3 (sqrt 2 - 1).
    constexpr float kappa = 0.5523f;
    const float cx = x + w / 2, cy = y + h / 2, rx = w / 2, ry = h / 2;
    const PointF haut{cx, y}, droite{x + w, cy}, bas{cx, y + h}, gauche{x, cy};
    noeuds.push_back(noeud(haut, {cx + kappa * rx, y}, {x + w, cy - kappa * ry}, droite, true));
    noeuds.push_back(noeud(droite, {x + w, cy + kappa * ry}, {cx + kappa * rx, y + h}, bas, false));
    noeuds.push_back(noeud(bas, {cx - kappa * rx, y + h}, {x, cy + kappa * ry}, gauche, false));
    noeuds.push_back(noeud(gauche, {x, cy - kappa * ry}, {cx - kappa * rx, y}, haut, false));
    return noeuds;
}

} // namespace bench

#endif
