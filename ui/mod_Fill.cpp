#include "ui/mod_Fill.h"

#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/object_kinds.h"
#include "platform/not_built.h"

#include <QBrush>
#include <QColor>

namespace mod_Fill {

void CreerBrushRemplissage(bool apercu) {
    Q_UNUSED(apercu);
    QB_NOT_BUILT();
    auto& objets = mod_Declaration::Objets;
    const int32_t i = mod_Declaration::ObjetCourant;
    if (i < 1 || size_t(i) >= objets.size()) return;
    ObjetDessin& objet = objets[size_t(i)];
    objet.Brosse.reset();
    if (objet.TypeRemplissage == 7) return;
    // A text without a fill of its own keeps no brush: its runs paint it.
    if (objet.TypeObjet == object_kinds::GenreTexte && objet.TypeRemplissage == 0 && objet.ModeTransparence == 0)
        return;
    objet.Brosse = std::make_shared<QBrush>(QColor::fromRgba(uint32_t(objet.CouleursRemplissage[0])));
}

void AffecterCouleurRemplissage(uint32_t couleur, bool apercu) {
    Q_UNUSED(couleur);
    Q_UNUSED(apercu);
    QB_NOT_BUILT();
}

} // namespace mod_Fill
