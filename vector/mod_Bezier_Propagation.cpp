// Node propagation: a dragged anchor carries its neighbours along. Not built
// yet: the anchor moves alone, and its joint stays joined.
#include "vector/mod_Bezier.h"

#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "platform/not_built.h"
#include "vector/mod_Path.h"

namespace D = mod_Declaration;

namespace mod_Bezier {

void PropagerDeplacementNoeud(int16_t index, int16_t noeud, float dX, float dY) {
    QB_NOT_BUILT_NAMED("mod_Bezier::PropagerDeplacementNoeud");
    if (index < 1 || static_cast<size_t>(index) >= D::Objets.size()) return;
    ObjetDessin& objet = D::Objets[static_cast<size_t>(index)];
    const auto dernier = static_cast<int32_t>(objet.Noeuds.size()) - 1;
    if (noeud < 0 || noeud > dernier) return;
    auto point = [&](int32_t k, size_t s) -> PointF& { return objet.Noeuds[static_cast<size_t>(k)].Points[s]; };
    if (D::TypePoignee == tool_modes::PoigneePointFin && noeud == dernier) {
        point(noeud, 3).X += dX;
        point(noeud, 3).Y += dY;
    } else if (D::TypePoignee == tool_modes::PoigneePointDebut) {
        PointF& ancre = point(noeud, 0);
        ancre.X += dX;
        ancre.Y += dY;
        if (noeud > 0 && objet.Noeuds[static_cast<size_t>(noeud)].DebutFigure == 0)
            point(noeud - 1, 3) = ancre;
        else if (objet.Ferme != 0)
            point(mod_Path::IndexPointSuivant(index, noeud), 3) = ancre;
    }
}

} // namespace mod_Bezier
