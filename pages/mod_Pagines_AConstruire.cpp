// Services of this module that later work builds: each does nothing.
#include "pages/mod_Pagines.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_Pagines {

void SupprimerPagination() {
    QB_NOT_BUILT_NAMED("mod_Pagines::SupprimerPagination");
}

void ValiderPagination() {
    QB_NOT_BUILT_NAMED("mod_Pagines::ValiderPagination");
}

void EditerPagination() {
    QB_NOT_BUILT_NAMED("mod_Pagines::EditerPagination");
}

void EnregistrerPagination() {
    QB_NOT_BUILT_NAMED("mod_Pagines::EnregistrerPagination");
}

} // namespace mod_Pagines
