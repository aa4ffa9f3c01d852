// Services of this module that later work builds: each does nothing.
#include "tables/mod_TableauTexte.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_TableauTexte {

void AppliquerTailleTexteCellules() {
    QB_NOT_BUILT_NAMED("mod_TableauTexte::AppliquerTailleTexteCellules");
}

void AppliquerPoliceCellules() {
    QB_NOT_BUILT_NAMED("mod_TableauTexte::AppliquerPoliceCellules");
}

void AppliquerGrasCellules() {
    QB_NOT_BUILT_NAMED("mod_TableauTexte::AppliquerGrasCellules");
}

void AppliquerItaliqueCellules() {
    QB_NOT_BUILT_NAMED("mod_TableauTexte::AppliquerItaliqueCellules");
}

void AppliquerSoulignementCellules() {
    QB_NOT_BUILT_NAMED("mod_TableauTexte::AppliquerSoulignementCellules");
}

void AppliquerAlignementCellules() {
    QB_NOT_BUILT_NAMED("mod_TableauTexte::AppliquerAlignementCellules");
}

void AppliquerPositionVerticaleCellules() {
    QB_NOT_BUILT_NAMED("mod_TableauTexte::AppliquerPositionVerticaleCellules");
}

} // namespace mod_TableauTexte
