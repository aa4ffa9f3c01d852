#include "ui/frm_Save.h"

#include "app/mod_Declaration.h"
#include "document/mod_Fichier.h"
#include "document/mod_PreparationFinir.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/not_built.h"

namespace frm_Save {

void Afficher(const QString& path) {
    QB_NOT_BUILT();
    using namespace mod_Declaration;
    const int answer = vb::MsgBox(mod_Caption::GetCaption178(0) + QStringLiteral("\n\"") + path + QLatin1Char('"'),
                                  vb::vbYesNoCancel, mod_Caption::GetCaption178(41));
    ReponseEnregistrer = answer == vb::vbCancel ? vb::True : vb::False;
    if (answer != vb::vbYes) return;
    if (ModeOutil == 18) mod_PreparationFinir::EnregistrerImageObjet();
    if (!mod_Fichier::EnregistrerProjet()) ReponseEnregistrer = vb::True;
}

} // namespace frm_Save
