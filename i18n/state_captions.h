// The caption table of the interface language.
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
#ifndef I18N_STATE_CAPTIONS_H
#define I18N_STATE_CAPTIONS_H

#include <QString>
#include <vector>

namespace mod_Declaration {

// Captions
// The caption table read from the language file while the main window loads:
// caption n is element n, the file's first line being caption 0. Empty until
// then; shortened to captions 0 to 1150 once the main window has loaded.
extern std::vector<QString> Captions;

} // namespace mod_Declaration

#endif
