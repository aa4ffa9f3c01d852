/*
 * Forwards folder requests to the platform layer and holds no state of its own; only the folder of
 * installed programs is a fixed path.
 */
#include "core/mod_SpecialFolder.h"

#include "platform/folders.h"

namespace mod_SpecialFolder {

QString GetProgrammes() { return QStringLiteral("/usr/bin"); }
QString GetBureauCommun() { return qb::DesktopFolder(); }
QString GetDonneesApplication() { return qb::UserAppDataFolder(); }
QString GetDonneesApplicationCommunes() { return qb::CommonAppDataFolder(); }
QString GetMesDocuments() { return qb::DocumentsFolder(); }
QString GetBureau() { return qb::DesktopFolder(); }

} // namespace mod_SpecialFolder
