/*
 * The folder is ignored; the call only reports that it is not built.
 */
#include "vector/mMotifPV.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mMotifPV {

void SupprimerVignettesDossier(const QString& dossier) {
    Q_UNUSED(dossier);
    QB_NOT_BUILT_NAMED("mMotifPV::SupprimerVignettesDossier");
}

} // namespace mMotifPV
