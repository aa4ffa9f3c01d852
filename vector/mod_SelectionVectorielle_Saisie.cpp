// The grab of a segment's curve: where along the segment the press fell,
// which the bend of the following drag weighs its control points by.
#include "vector/mod_SelectionVectorielle.h"

#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/state_editing.h"

#include <cmath>

namespace D = mod_Declaration;

namespace mod_SelectionVectorielle {

namespace {

float Distance(double x, double y, const PointF& p) {
    const double ex = x - static_cast<double>(p.X), ey = y - static_cast<double>(p.Y);
    return static_cast<float>(std::sqrt(ex * ex + ey * ey));
}

} // namespace

void MesurerPoignees(float x, float y) {
    const int32_t i = D::IndexSurvol, k = D::NoeudSurvol;
    if (i < 1 || static_cast<size_t>(i) >= D::Objets.size()) return;
    const ObjetDessin& objet = D::Objets[static_cast<size_t>(i)];
    if (k < 0 || static_cast<size_t>(k) >= objet.Noeuds.size()) return;
    const NoeudChemin& noeud = objet.Noeuds[static_cast<size_t>(k)];
    const double gx = static_cast<double>((x - D::DecalageX) / D::Zoom);
    const double gy = static_cast<double>((y - D::DecalageY) / D::Zoom);
    D::DistanceSaisieDebut = Distance(gx, gy, noeud.Debut());
    D::DistanceSaisieFin = Distance(gx, gy, noeud.Fin());
}

} // namespace mod_SelectionVectorielle
