/*
 * Services behind the PDF viewer's commands. The two selection functions change the shared page
 * flags; the others leave the document's state alone.
 */
#include "pdf/mod_PDF.h"

#include "platform/not_built.h"
#include "platform/vb_numbers.h"
#include "ui/state_containers.h"

#include <algorithm>

namespace mod_PDF {

QString ChercherGhostscript() {
    QB_NOT_BUILT();
    return QString();
}

void OuvrirPDF(const QString& path) {
    Q_UNUSED(path);
    QB_NOT_BUILT();
}

void SelectionnerToutesPages() {
    auto& pages = mod_Declaration::PagesPDFSelection;
    // Sets each existing entry, slot 0 included, and keeps the list's size, so the list must
    // already match the document's pages.
    std::fill(pages.begin(), pages.end(), vb::True);
    QB_NOT_BUILT();
}

void DeselectionnerToutesPages() {
    auto& pages = mod_Declaration::PagesPDFSelection;
    std::fill(pages.begin(), pages.end(), vb::False);
    QB_NOT_BUILT();
}

void AfficherPageSuivante() { QB_NOT_BUILT(); }
void AfficherPagePrecedente() { QB_NOT_BUILT(); }

void ImporterPDFTexte(bool flag) {
    Q_UNUSED(flag);
    QB_NOT_BUILT();
}

void ImporterPDFImage() { QB_NOT_BUILT(); }
void ExtraireTextePDF() { QB_NOT_BUILT(); }
void ImporterPDFVectoriel() { QB_NOT_BUILT(); }

} // namespace mod_PDF
