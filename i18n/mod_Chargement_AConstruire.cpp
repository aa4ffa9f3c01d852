/*
 * Adds the hidden, empty bar "Standard Tabbed Toolbar" in its turn and advances the caller's Index
 * by 29, as from 1463 to 1492.
 */
#include "i18n/mod_Chargement_AConstruire.h"

#include "platform/command_bars.h"
#include "platform/not_built.h"

namespace mod_Chargement {

namespace {

void BarreVide(qb::CommandBars& barres, const QString& nom) {
    qb::CommandBar* barre = barres.Add(nom, 0);
    barre->SetVisible(false);
}

} // namespace

void CreerBarrePublication(int32_t& Index, qb::CommandBars& Barres) {
    QB_NOT_BUILT();
    BarreVide(Barres, QStringLiteral("Standard Tabbed Toolbar"));
    Index += 29;
}

} // namespace mod_Chargement
