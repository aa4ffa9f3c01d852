/*
 * No thumbnail is dropped here: the call only reports "not built".
 */
#include "vector/mShape.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mShape {

void SupprimerVignettesDossier(const QString& dossier) {
    Q_UNUSED(dossier);
    QB_NOT_BUILT_NAMED("mShape::SupprimerVignettesDossier");
}

} // namespace mShape
