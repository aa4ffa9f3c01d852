/*
 * Holds the publication view's three services; each body only hands its qualified name to the
 * not-built macro, and garderOption has no effect on the result.
 */
#include "pages/Mod_Publication.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace Mod_Publication {

void CalculerRegionPage(bool garderOption) {
    Q_UNUSED(garderOption);
    QB_NOT_BUILT_NAMED("Mod_Publication::CalculerRegionPage");
}

void ConvertirDimensionsPixels() {
    QB_NOT_BUILT_NAMED("Mod_Publication::ConvertirDimensionsPixels");
}

void ActualiserPublication() {
    QB_NOT_BUILT_NAMED("Mod_Publication::ActualiserPublication");
}

} // namespace Mod_Publication
