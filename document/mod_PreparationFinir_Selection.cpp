// The selection check made before a picture tool is entered.
#include "document/mod_PreparationFinir.h"

#include "core/state_resources.h"
#include "core/state_startup.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "ui/mod_Vignette.h"
#include "vector/mod_Attributs.h"
#include "vector/mod_CombineUnionDisjoint.h"

namespace mod_PreparationFinir {

// Returns true when the picture tool may be entered: at most one object is selected, or the user
// agreed to have the selection combined. A selection that holds a picture is refused outright,
// without the question.
bool VerifierSelectionMultiple() {
    using namespace mod_Declaration;
    const int32_t borne = Objets.empty() ? 0 : int32_t(Objets.size()) - 1;
    int32_t selectionnes = 0;
    // Index 0 is skipped, so four entries give indexes 1 to 3. The current object counts even when
    // its own flag is down.
    for (int32_t i = 1; i <= borne; ++i)
        if (i == ObjetCourant || Objets[size_t(i)].Selectionne) ++selectionnes;
    if (selectionnes <= 1) return true;
    if (mod_Attributs::SelectionContientImage()) {
        vb::MsgBox(mod_Caption::CaptionOuVide(60), vb::vbOKOnly);
        // Both refusals lower Occupe here; the accepting paths leave it as they found it.
        Occupe = false;
        return false;
    }
    if (vb::MsgBox(mod_Caption::CaptionOuVide(60) + QStringLiteral("\r\n") + mod_Caption::CaptionOuVide(65), vb::vbYesNo) !=
        vb::vbYes) {
        Occupe = false;
        return false;
    }
    mod_CombineUnionDisjoint::CombinerSelection();
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    return true;
}

} // namespace mod_PreparationFinir
