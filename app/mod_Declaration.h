// The program's shared module-level state: the variables that many modules
// read and write. Each variable lives here once, under the heading of the
// subsystem that gives it its meaning; look in docs/NAMES.md before adding one.
#ifndef APP_MOD_DECLARATION_H
#define APP_MOD_DECLARATION_H

#include <QString>
#include <cstdint>
#include <vector>

namespace mod_Declaration {

} // namespace mod_Declaration

#endif
