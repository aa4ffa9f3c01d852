// Services of this module that later work builds: each does nothing.
#include "tables/mod_TableauTexte.h"

#include "core/state_resources.h"
#include "document/state_editing.h"
#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_TableauTexte {

// The text given to the macro repeats the qualified function name by hand, so renaming a function
// here means changing its string too; the compiler does not compare the two.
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

void CalculerRegionsCellules() { QB_NOT_BUILT_NAMED("mod_TableauTexte::CalculerRegionsCellules"); }

void AppliquerSoulignementCellules() {
    QB_NOT_BUILT_NAMED("mod_TableauTexte::AppliquerSoulignementCellules");
}

void AppliquerAlignementCellules() {
    QB_NOT_BUILT_NAMED("mod_TableauTexte::AppliquerAlignementCellules");
}

void AppliquerPositionVerticaleCellules() {
    QB_NOT_BUILT_NAMED("mod_TableauTexte::AppliquerPositionVerticaleCellules");
}


// The parameter stays named in the definition, and Q_UNUSED only silences the unused-parameter
// warning. The value of n has no effect, be it zero, negative or large.
void DeplacerInsertionDroite(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT_NAMED("mod_TableauTexte::DeplacerInsertionDroite");
}

void DeplacerInsertionGauche(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT_NAMED("mod_TableauTexte::DeplacerInsertionGauche");
}

void DeplacerInsertionHaut(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT_NAMED("mod_TableauTexte::DeplacerInsertionHaut");
}

void DeplacerInsertionBas(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT_NAMED("mod_TableauTexte::DeplacerInsertionBas");
}

void DeplacerInsertionDebut(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT_NAMED("mod_TableauTexte::DeplacerInsertionDebut");
}

void DeplacerInsertionFin(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT_NAMED("mod_TableauTexte::DeplacerInsertionFin");
}

void DeplacerInsertionMotDroite(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT_NAMED("mod_TableauTexte::DeplacerInsertionMotDroite");
}

void DeplacerInsertionMotGauche(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT_NAMED("mod_TableauTexte::DeplacerInsertionMotGauche");
}

void EtendreSelectionMotDroite(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT_NAMED("mod_TableauTexte::EtendreSelectionMotDroite");
}

void EtendreSelectionMotGauche(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT_NAMED("mod_TableauTexte::EtendreSelectionMotGauche");
}

// The output string is a non-const reference that is never assigned here, so after the call the
// caller's variable still holds whatever it held before. A caller that reads it back must have
// given it a meaningful value first.
void SupprimerCaractereAvant(int32_t n, QString& supprime) {
    Q_UNUSED(n);
    Q_UNUSED(supprime);
    QB_NOT_BUILT_NAMED("mod_TableauTexte::SupprimerCaractereAvant");
}

// As with SupprimerCaractereAvant, the output string keeps its earlier content: one that was empty
// before the call is empty after it.
void SupprimerSelectionTexte(int32_t n, QString& supprime) {
    Q_UNUSED(n);
    Q_UNUSED(supprime);
    QB_NOT_BUILT_NAMED("mod_TableauTexte::SupprimerSelectionTexte");
}

// The replacement text is neither read nor stored, so the reference needs to stay valid only for
// the duration of the call.
void RemplacerSelectionTexte(int32_t n, const QString& s) {
    Q_UNUSED(n);
    Q_UNUSED(s);
    QB_NOT_BUILT_NAMED("mod_TableauTexte::RemplacerSelectionTexte");
}

void EditerTexteCellule(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT_NAMED("mod_TableauTexte::EditerTexteCellule");
}

// The result is 0 whatever n is, so it tells a caller nothing about the argument.
int32_t AjouterRunCellule(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT_NAMED("mod_TableauTexte::AjouterRunCellule");
    return 0;
}

void RecalculerTexteTableau() {
    QB_NOT_BUILT_NAMED("mod_TableauTexte::RecalculerTexteTableau");
}

// Q_UNUSED takes a single name, which is why each of the three parameters has its own line.
void InsererChaine(int32_t n, const QString& s, bool ligature) {
    Q_UNUSED(n);
    Q_UNUSED(s);
    Q_UNUSED(ligature);
    QB_NOT_BUILT_NAMED("mod_TableauTexte::InsererChaine");
}

void AppliquerCouleurTexteCellules() {
    QB_NOT_BUILT_NAMED("mod_TableauTexte::AppliquerCouleurTexteCellules");
}

} // namespace mod_TableauTexte
