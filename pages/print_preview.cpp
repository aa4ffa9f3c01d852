/*
 * Keeps the print settings in one shared object and offers read access to three of them.
 */
#include "pages/print_preview.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace print_preview {

ControleImpression& VSPrinter() {
    // Created on the first call and kept until the program ends, so references stay valid and
    // every caller sees the same settings.
    static ControleImpression controle;
    return controle;
}

int32_t PageAffichee() { return VSPrinter().Page; }
int32_t NombrePages() { return VSPrinter().NombrePages; }
int32_t ModeZoom() { return VSPrinter().ModeAffichage; }

void Imprimer(bool dialogue) {
    Q_UNUSED(dialogue);
    QB_NOT_BUILT_NAMED("VSPrinter::PrintDoc");
}

} // namespace print_preview
