#include "document/mod_ClipTexte.h"

#include "tarnwick/tarnwick.h"

#include <algorithm>

namespace mod_ClipTexte {

namespace {

constexpr float SentinelleGauche = 100000.0f;
constexpr float SentinelleDroite = -100000.0f;
constexpr float MargeGauche = 2.0f;
constexpr float MargeDroite = 4.0f;

} // namespace

void MesurerBordureTexte(const std::vector<PointF>& points, int32_t nombre, float y, float& gauche,
                         float& droite, vb::Bool16& aucune, float gaucheDefaut, float droiteDefaut) {
    if (points.empty()) return;
    // Never read past the list.
    int32_t dernier = std::clamp(nombre, 0, static_cast<int32_t>(points.size()) - 1);
    // The trailing blank is no vertex of the outline: its edge must not offer
    // x = 0 as a limit.
    if (dernier > 0 && points[static_cast<size_t>(dernier)].X == 0.0f) --dernier;
    float limiteGauche = SentinelleGauche, limiteDroite = SentinelleDroite;
    TEXTE_Bordure(reinterpret_cast<const TW_PathPoint*>(points.data()), dernier, y, &limiteGauche, &limiteDroite);
    aucune = vb::False;
    if (limiteGauche == SentinelleGauche || limiteDroite == SentinelleDroite) {
        limiteGauche = gaucheDefaut;
        limiteDroite = droiteDefaut;
        aucune = vb::True;
    }
    gauche = limiteGauche + MargeGauche;
    droite = limiteDroite + MargeDroite;
}

} // namespace mod_ClipTexte
