// Services of this module that later work builds: each does nothing.
#include "vector/mod_DetourageSelection.h"

#include "platform/not_built.h"

#include <QString>
#include <QtGlobal>

namespace mod_DetourageSelection {

void ReduireSelection() {
    // The qualified name is a plain string literal, so renaming a function leaves it as it was:
    // change both together.
    QB_NOT_BUILT_NAMED("mod_DetourageSelection::ReduireSelection");
}

void AgrandirSelection() {
    QB_NOT_BUILT_NAMED("mod_DetourageSelection::AgrandirSelection");
}

void InverserSelection() {
    QB_NOT_BUILT_NAMED("mod_DetourageSelection::InverserSelection");
}

void EffacerSelection() {
    QB_NOT_BUILT_NAMED("mod_DetourageSelection::EffacerSelection");
}

void SelectionVersChemin() {
    QB_NOT_BUILT_NAMED("mod_DetourageSelection::SelectionVersChemin");
}

void SelectionVersVecteur() {
    QB_NOT_BUILT_NAMED("mod_DetourageSelection::SelectionVersVecteur");
}

void SelectionVersTransparence() {
    QB_NOT_BUILT_NAMED("mod_DetourageSelection::SelectionVersTransparence");
}

void RecalculerContourSelection() {
    QB_NOT_BUILT_NAMED("mod_DetourageSelection::RecalculerContourSelection");
}

// flag is the header's avecImage; parameter names are no part of the signature, so this definition
// still matches the declaration.
void DessinerSelection(bool flag) {
    // Only keeps the compiler from warning about a parameter the body does not read.
    Q_UNUSED(flag);
    QB_NOT_BUILT_NAMED("mod_DetourageSelection::DessinerSelection");
}

} // namespace mod_DetourageSelection
