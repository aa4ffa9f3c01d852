/*
 * Each method only invokes a not-built macro and ignores its arguments; HistoriqueVide then
 * answers false, so its caller takes the history as non-empty.
 */
#include "browser/fMain.h"

#include "platform/not_built.h"

bool fMain::HistoriqueVide() {
    QB_NOT_BUILT();
    return false;
}

void fMain::OuvrirDossier(const QString& folder) {
    Q_UNUSED(folder);
    QB_NOT_BUILT();
}

void fMain::RafraichirFolderView() { QB_NOT_BUILT(); }

void fMain::InsererDeVignette(const QString& chemin) {
    Q_UNUSED(chemin);
    QB_NOT_BUILT();
}

void fMain::InsererPhoto(bool remplacer) {
    Q_UNUSED(remplacer);
    QB_NOT_BUILT_NAMED("fMain::InsererPhoto");
}
