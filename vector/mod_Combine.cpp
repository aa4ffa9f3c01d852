#include "vector/mod_Combine.h"

#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "platform/not_built.h"
#include "platform/vb_numbers.h"

namespace mod_Combine {

void CombinerFormes() {
    namespace d = mod_Declaration;
    for (ObjetDessin& objet : d::Objets) objet.Selectionne = vb::False;
    d::MultiSelection = vb::False;
    d::SourisEnfoncee = vb::False;
    const bool mode = d::ModeUnion != 0 || d::ModeIntersection != 0 || d::ModeExclusion != 0;
    if (d::DernierObjetCree > 1 && d::ObjetCourant > 0 && mode) {
        // The boolean engine would replace both shapes by their combination;
        // until it exists both stay and the new one becomes current.
        QB_NOT_BUILT();
    }
    d::ObjetCourant = d::DernierObjetCree;
}

} // namespace mod_Combine
