#include "document/mod_Pages.h"

#include "app/mod_Declaration.h"
#include "platform/not_built.h"

#include <QDir>

namespace mod_Pages {

QString DossierPages() {
    if (mod_Declaration::DossierDonnees.isEmpty()) return QString();
    return mod_Declaration::DossierDonnees + QStringLiteral("/Quillobant/Pages/");
}

void ViderDossierPages() {
    // The multi-page operations that hold the store in use are not built yet,
    // so nothing can be using it here.
    QB_NOT_BUILT();
    const QString path = DossierPages();
    if (path.isEmpty()) return;
    QDir folder(path);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        folder.remove(name);
}

} // namespace mod_Pages
