// Services of this module that later work builds: each does nothing.
#include "document/mod_Fichier.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_Fichier {

// Also defined in mod_Fichier_Outils.cpp with the same signature; one program can link only one of
// the two definitions.
void ChoisirDocument() {
    QB_NOT_BUILT_NAMED("mod_Fichier::ChoisirDocument");
}

void ChoisirPDF() {
    QB_NOT_BUILT_NAMED("mod_Fichier::ChoisirPDF");
}

void ChoisirSVG() {
    QB_NOT_BUILT_NAMED("mod_Fichier::ChoisirSVG");
}

void ChoisirPSD() {
    QB_NOT_BUILT_NAMED("mod_Fichier::ChoisirPSD");
}

void ChoisirForme() {
    QB_NOT_BUILT_NAMED("mod_Fichier::ChoisirForme");
}

void MemoriserImage() {
    QB_NOT_BUILT_NAMED("mod_Fichier::MemoriserImage");
}

void RestaurerImageMemorisee() {
    QB_NOT_BUILT_NAMED("mod_Fichier::RestaurerImageMemorisee");
}

// The working definition is in mod_Fichier_Creation.cpp, and a program can likewise contain only
// one of them.
void InsererLoremIpsum() {
    QB_NOT_BUILT_NAMED("mod_Fichier::InsererLoremIpsum");
}

} // namespace mod_Fichier
