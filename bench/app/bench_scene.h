// The scene the redraw and drag benchmarks share: shape k of a page, a
// rectangle or an ellipse at a random place within 1920 x 1080, with its
// outline path and hit region. Each benchmark gives it its own fill and border.
#ifndef BENCH_APP_BENCH_SCENE_H
#define BENCH_APP_BENCH_SCENE_H

#include "document/ObjetDessin.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "platform/vb_numbers.h"

#include <QRectF>
#include <memory>
#include <random>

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

} // namespace bench

#endif
