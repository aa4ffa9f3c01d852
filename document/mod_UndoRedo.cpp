#include "document/mod_UndoRedo.h"

#include "core/state_resources.h"
#include "platform/not_built.h"

#include <QDir>

namespace mod_UndoRedo {

void RestaurerEtat(const QString& path) {
    Q_UNUSED(path);
    QB_NOT_BUILT();
}

void EffacerEtats() {
    // An unknown folder must never turn into the working directory.
    if (mod_Declaration::DossierUndo.isEmpty()) return;
    QDir folder(mod_Declaration::DossierUndo);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        folder.remove(name);
}

void SauverEtatInitial() { QB_NOT_BUILT(); }

void SauverEtat(bool flag) {
    Q_UNUSED(flag);
    QB_NOT_BUILT();
}

} // namespace mod_UndoRedo
