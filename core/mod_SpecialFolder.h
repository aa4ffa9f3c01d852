// The special folders the program starts from. The machine-wide folders the
// program names are the user's own: the "common" app-data folder is
// $XDG_DATA_HOME and the common desktop is the user's desktop.
#ifndef CORE_MOD_SPECIALFOLDER_H
#define CORE_MOD_SPECIALFOLDER_H

#include <QString>

namespace mod_SpecialFolder {

// Where installed programs are found (Ghostscript's console program).
QString GetProgrammes();
QString GetBureauCommun();
// The user's app-data root ($XDG_CONFIG_HOME).
QString GetDonneesApplication();
// The common app-data root ($XDG_DATA_HOME), per user on Linux.
QString GetDonneesApplicationCommunes();
QString GetMesDocuments();
QString GetBureau();

} // namespace mod_SpecialFolder

#endif
