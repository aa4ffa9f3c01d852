#include "pdf/mod_PDF.h"

#include "platform/not_built.h"

namespace mod_PDF {

QString ChercherGhostscript() {
    QB_NOT_BUILT();
    return QString();
}

} // namespace mod_PDF
