// The page store: one file Page<n>.dat per page in the Pages folder of the
// common app-data folder. Only what start-up and the close need so far.
#ifndef DOCUMENT_MOD_PAGES_H
#define DOCUMENT_MOD_PAGES_H

#include <QString>

namespace mod_Pages {

// The page-store folder, ending with '/'; empty while the app-data root is unknown.
QString DossierPages();
// Deletes every file of the page-store folder; errors are ignored.
void ViderDossierPages();

} // namespace mod_Pages

#endif
