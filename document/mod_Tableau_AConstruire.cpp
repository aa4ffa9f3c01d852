// Services of this module that later work builds: each does nothing.
#include "document/mod_Tableau.h"

#include "platform/not_built.h"

#include <QString>
#include <QtGlobal>

namespace mod_Tableau {

// Q_UNUSED marks n as deliberately ignored, so the signature keeps the parameter name used in the
// header without an unused-parameter warning. The table's cells, edges and the canvas are left as
// they were.
void DessinerTableau(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT_NAMED("mod_Tableau::DessinerTableau");
}

void AjouterColonneGauche() {
    QB_NOT_BUILT_NAMED("mod_Tableau::AjouterColonneGauche");
}

void AjouterColonneDroite() {
    QB_NOT_BUILT_NAMED("mod_Tableau::AjouterColonneDroite");
}

void SupprimerColonne() {
    QB_NOT_BUILT_NAMED("mod_Tableau::SupprimerColonne");
}

// Returns with the columns unchanged whatever toutes holds, so a caller can't count on equal
// widths afterwards.
void RepartirColonnes(bool toutes) {
    Q_UNUSED(toutes);
    QB_NOT_BUILT_NAMED("mod_Tableau::RepartirColonnes");
}

void RedimensionnerLargeurTableau(float facteur) {
    Q_UNUSED(facteur);
    QB_NOT_BUILT_NAMED("mod_Tableau::RedimensionnerLargeurTableau");
}

void AjouterLigneHaut() {
    QB_NOT_BUILT_NAMED("mod_Tableau::AjouterLigneHaut");
}

void AjouterLigneBas() {
    QB_NOT_BUILT_NAMED("mod_Tableau::AjouterLigneBas");
}

void SupprimerLigne() {
    QB_NOT_BUILT_NAMED("mod_Tableau::SupprimerLigne");
}

// Row twin of RepartirColonnes: neither value of toutes changes a height.
void RepartirLignes(bool toutes) {
    Q_UNUSED(toutes);
    QB_NOT_BUILT_NAMED("mod_Tableau::RepartirLignes");
}

void RedimensionnerHauteurTableau(float facteur) {
    Q_UNUSED(facteur);
    QB_NOT_BUILT_NAMED("mod_Tableau::RedimensionnerHauteurTableau");
}

void FusionnerCellules(bool flag) {
    Q_UNUSED(flag);
    QB_NOT_BUILT_NAMED("mod_Tableau::FusionnerCellules");
}

void DefusionnerCellules() {
    QB_NOT_BUILT_NAMED("mod_Tableau::DefusionnerCellules");
}

void ActualiserPanneauTableau() {
    QB_NOT_BUILT_NAMED("mod_Tableau::ActualiserPanneauTableau");
}

// The label passed to the macro is a plain string, not tied to the function, so renaming the
// function means editing the string by hand as well.
void SourisEnfonceeTableau(float x, float y) {
    Q_UNUSED(x);
    Q_UNUSED(y);
    QB_NOT_BUILT_NAMED("mod_Tableau::SourisEnfonceeTableau");
}

} // namespace mod_Tableau
