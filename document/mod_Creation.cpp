#include "document/mod_Creation.h"

#include "app/mod_Declaration.h"
#include "platform/dialogs.h"
#include "platform/not_built.h"

namespace mod_Creation {

void InsererFichier() {
    const QString path = qb::AskOpenFileName(
        QStringLiteral("Insérer"),
        QStringLiteral("Images|*.bmp;*.gif;*.ico;*.jpg;*.jpeg;*.png;*.tif;*.tiff;*.wmf"),
        mod_Declaration::DossierPhotos);
    mod_Declaration::InsertionAnnulee = path.isEmpty();
    if (path.isEmpty()) return;
    QB_NOT_BUILT();
}

} // namespace mod_Creation
