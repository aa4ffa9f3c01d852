// The thumbnail cache of the template window's list. Not built yet: each
// service does nothing, and the list shows the templates' file names.
#ifndef TEMPLATES_MMODELE_H
#define TEMPLATES_MMODELE_H

#include <QString>

namespace mModele {

// Starts loading the thumbnails of the templates in `dossier`.
void ChargerDossierModeles(const QString& dossier);
// Stops the loading and closes the cache's database.
void FermerBaseVignettes();

} // namespace mModele

#endif
