// Services of this module that later work builds: each does nothing.
#include "pdf/mod_PDF.h"

#include "platform/not_built.h"

#include <QString>
#include <QtGlobal>

namespace mod_PDF {

void FermerVisionneusePDF() {
    QB_NOT_BUILT_NAMED("mod_PDF::FermerVisionneusePDF");
}

void AfficherPremierePage() {
    QB_NOT_BUILT_NAMED("mod_PDF::AfficherPremierePage");
}

void AfficherDernierePage() {
    QB_NOT_BUILT_NAMED("mod_PDF::AfficherDernierePage");
}

void ReglerModeVisionneuse() {
    QB_NOT_BUILT_NAMED("mod_PDF::ReglerModeVisionneuse");
}

void ExporterPDFEnDOCX() {
    QB_NOT_BUILT_NAMED("mod_PDF::ExporterPDFEnDOCX");
}

void FusionnerTextes() {
    QB_NOT_BUILT_NAMED("mod_PDF::FusionnerTextes");
}

} // namespace mod_PDF
