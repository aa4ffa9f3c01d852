// Qt's own texts (the standard buttons of message boxes, the file dialogs)
// in the interface language, from the translations Qt installs.
#ifndef I18N_QT_TRANSLATIONS_H
#define I18N_QT_TRANSLATIONS_H

#include <cstdint>

namespace qt_translations {

// Installs Qt's translations for the language code of mod_Declaration::Langue
// (0 French, 1 English, 2 Spanish, 3 German) in place of those installed
// before; English needs none. False when the language's translations are not
// installed on the system: Qt's texts then stay in English.
bool InstallerTraductionsQt(int32_t langue);

} // namespace qt_translations

#endif
