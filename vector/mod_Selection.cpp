#include "vector/mod_Selection.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_Selection {

void TerminerSelection() {
    QB_NOT_BUILT_NAMED("mod_Selection::TerminerSelection");
}

void ChargerFormeSelection() {
    QB_NOT_BUILT_NAMED("mod_Selection::ChargerFormeSelection");
}

} // namespace mod_Selection
