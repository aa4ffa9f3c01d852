/*
 * Takes the folder without using it and only reports "not built".
 */
#include "vector/mSVG.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mSVG {

void SupprimerVignettesDossier(const QString& dossier) {
    Q_UNUSED(dossier);
    QB_NOT_BUILT_NAMED("mSVG::SupprimerVignettesDossier");
}

} // namespace mSVG
