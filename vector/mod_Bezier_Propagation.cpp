// Node propagation: a dragged anchor carries its whole path or figure along.
// The object's flags pick the walk; node_propagation moves the points.
#include "vector/mod_Bezier.h"

#include "core/state_resources.h"
#include "document/state_editing.h"
#include "ui/state_ribbon.h"
#include "vector/mod_Path.h"
#include "vector/node_propagation.h"

namespace D = mod_Declaration;

namespace mod_Bezier {

namespace {

// The nodes of object `index`, empty for an index outside the page.
std::span<NoeudChemin> Noeuds(int16_t index) {
    // Objects are numbered from 1, so index 0 is refused although the slot may exist. Callers rely
    // on the empty span before they index D::Objets themselves.
    if (index < 1 || static_cast<size_t>(index) >= D::Objets.size()) return {};
    return D::Objets[static_cast<size_t>(index)].Noeuds;
}

bool Variante() { return D::Option4031 != 0; }

struct Figure {
    int32_t b;
    int32_t a;
};

// The two searches start from different nodes: for node 4, IndexPointPrecedent is given 5 and
// IndexPointSuivant 4. Both figure walks take the results in the order b, a.
Figure FigureDe(int16_t index, int32_t noeud) {
    return {mod_Path::IndexPointPrecedent(index, noeud + 1), mod_Path::IndexPointSuivant(index, noeud)};
}

} // namespace

void PropagerDeplacementNoeud(int16_t index, int32_t noeud, float dX, float dY) {
    const std::span<NoeudChemin> noeuds = Noeuds(index);
    if (noeuds.empty()) return;
    // Reading the object here is valid only because the empty span was ruled out above. A closed
    // object goes to the figure walk, an open one to the chain walk, which also depends on the
    // handle type in D::TypePoignee.
    if (D::Objets[static_cast<size_t>(index)].Ferme != 0) {
        PropagerDeplacementFigure(index, noeud, dX, dY);
        return;
    }
    node_propagation::PropagerChaine(noeuds, noeud, D::TypePoignee, Variante(), dX, dY);
}

void PropagerDeplacementFigure(int16_t index, int32_t noeud, float dX, float dY) {
    if (Variante()) {
        PropagerDeplacementFigureVariante(index, noeud, dX, dY);
        return;
    }
    const std::span<NoeudChemin> noeuds = Noeuds(index);
    // This also covers an invalid object index: its span has size 0, so no node number passes.
    if (noeud < 0 || static_cast<size_t>(noeud) >= noeuds.size()) return;
    const Figure f = FigureDe(index, noeud);
    node_propagation::PropagerFigure(noeuds, noeud, f.b, f.a, dX, dY);
}

// Does not read the option itself, so a direct call runs the variant whatever the setting; hence
// its own range check.
void PropagerDeplacementFigureVariante(int16_t index, int32_t noeud, float dX, float dY) {
    const std::span<NoeudChemin> noeuds = Noeuds(index);
    if (noeud < 0 || static_cast<size_t>(noeud) >= noeuds.size()) return;
    const Figure f = FigureDe(index, noeud);
    node_propagation::PropagerFigureVariante(noeuds, noeud, f.b, f.a, dX, dY);
}

} // namespace mod_Bezier
