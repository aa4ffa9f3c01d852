/*
 * Each body only invokes the not-built macro with its own qualified name; the folder argument is
 * ignored.
 */
#include "templates/mModele.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mModele {

void ChargerDossierModeles(const QString& dossier) {
    Q_UNUSED(dossier);
    QB_NOT_BUILT_NAMED("mModele::ChargerDossierModeles");
}

void FermerBaseVignettes() { QB_NOT_BUILT_NAMED("mModele::FermerBaseVignettes"); }

} // namespace mModele
