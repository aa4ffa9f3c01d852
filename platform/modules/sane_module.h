// The entry point of libquillobant_sane.so, the module that alone calls
// SANE; platform/scanner opens it the first time a scanner is looked for.
#ifndef PLATFORM_MODULES_SANE_MODULE_H
#define PLATFORM_MODULES_SANE_MODULE_H

#include "platform/scanner.h"

namespace qb {

struct SaneModule {
    // SANE's devices, as MakeSaneScanner describes them; the caller owns it.
    ScannerDevice* (*make)(int stallSeconds);
};

} // namespace qb

#endif
