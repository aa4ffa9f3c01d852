#include "pdf/mod_PDF.h"

#include "platform/not_built.h"

namespace mod_PDF {

QString ChercherGhostscript() {
    QB_NOT_BUILT();
    return QString();
}

void OuvrirPDF(const QString& path) {
    Q_UNUSED(path);
    QB_NOT_BUILT();
}

} // namespace mod_PDF
