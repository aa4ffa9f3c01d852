// Services of this module that later work builds: each does nothing.
#include "text/mod_Texte.h"
#include "text/mod_Texte_Souris.h"

#include "core/state_resources.h"
#include "platform/not_built.h"
#include "text/run_insertion.h"

#include <QtGlobal>

namespace mod_Texte {

void AfficherRemplacerTexte() {
    QB_NOT_BUILT_NAMED("mod_Texte::AfficherRemplacerTexte");
}

void SupprimerRetoursLigne() {
    QB_NOT_BUILT_NAMED("mod_Texte::SupprimerRetoursLigne");
}

void EnregistrerTexteSous() {
    QB_NOT_BUILT_NAMED("mod_Texte::EnregistrerTexteSous");
}

void AfficherCorrectionOrthographe() {
    QB_NOT_BUILT_NAMED("mod_Texte::AfficherCorrectionOrthographe");
}

void AppliquerSelectionTexte(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT_NAMED("mod_Texte::AppliquerSelectionTexte");
}


void DeplacerInsertionDroite(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT_NAMED("mod_Texte::DeplacerInsertionDroite");
}

void DeplacerInsertionGauche(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT_NAMED("mod_Texte::DeplacerInsertionGauche");
}

void DeplacerInsertionHaut(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT_NAMED("mod_Texte::DeplacerInsertionHaut");
}

void DeplacerInsertionBas(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT_NAMED("mod_Texte::DeplacerInsertionBas");
}

void DeplacerInsertionDebut(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT_NAMED("mod_Texte::DeplacerInsertionDebut");
}

void DeplacerInsertionFin(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT_NAMED("mod_Texte::DeplacerInsertionFin");
}

void DeplacerInsertionMotDroite(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT_NAMED("mod_Texte::DeplacerInsertionMotDroite");
}

void DeplacerInsertionMotGauche(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT_NAMED("mod_Texte::DeplacerInsertionMotGauche");
}

void EtendreSelectionMotDroite(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT_NAMED("mod_Texte::EtendreSelectionMotDroite");
}

void EtendreSelectionMotGauche(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT_NAMED("mod_Texte::EtendreSelectionMotGauche");
}

void SupprimerCaractereAvant(int32_t n, QString& supprime) {
    Q_UNUSED(n);
    Q_UNUSED(supprime);
    QB_NOT_BUILT_NAMED("mod_Texte::SupprimerCaractereAvant");
}

void SupprimerSelectionTexte(int32_t n, QString& supprime) {
    Q_UNUSED(n);
    Q_UNUSED(supprime);
    QB_NOT_BUILT_NAMED("mod_Texte::SupprimerSelectionTexte");
}

void InsererChaine(int32_t n, const QString& s) {
    Q_UNUSED(n);
    Q_UNUSED(s);
    QB_NOT_BUILT_NAMED("mod_Texte::InsererChaine");
}

void InsererChaineParagraphe(int32_t n, const QString& s, bool ligature) {
    QB_NOT_BUILT_NAMED("mod_Texte::InsererChaineParagraphe");
    if (n < 1 || size_t(n) >= mod_Declaration::Objets.size()) return;
    run_insertion::InsererAuCaret(mod_Declaration::Objets[size_t(n)].Runs, s, ligature);
}

void InsererTexteBrut(int32_t index, const QString& texte) {
    Q_UNUSED(index);
    Q_UNUSED(texte);
    QB_NOT_BUILT_NAMED("mod_Texte::InsererTexteBrut(texte)");
}
void RedessinerTexte() { QB_NOT_BUILT(); }

} // namespace mod_Texte

namespace mod_Texte {

void DeposerTexteDeplace(int32_t index) {
    Q_UNUSED(index);
    QB_NOT_BUILT_NAMED("mod_Texte::DeposerTexteDeplace");
}

void AppliquerRetraitTexte(float retrait) {
    Q_UNUSED(retrait);
    QB_NOT_BUILT_NAMED("mod_Texte::AppliquerRetraitTexte");
}

void SupprimerMarqueInitiale() { QB_NOT_BUILT_NAMED("mod_Texte::SupprimerMarqueInitiale"); }

void FusionnerMarquesParagraphe() { QB_NOT_BUILT_NAMED("mod_Texte::FusionnerMarquesParagraphe"); }

} // namespace mod_Texte
