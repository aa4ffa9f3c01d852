// Services of this module that later work builds: each does nothing.
#include "brushes/mod_BrosseSub.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_BrosseSub {

// mod_BrosseSub_Motif.cpp defines these same functions with the same signatures, so a program can
// link one of the two files but not both.
void DessinerBrosse() {
    QB_NOT_BUILT_NAMED("mod_BrosseSub::DessinerBrosse");
}

void RemplirBitmapBrosse() {
    QB_NOT_BUILT_NAMED("mod_BrosseSub::RemplirBitmapBrosse");
}

void AgrandirMotif() {
    QB_NOT_BUILT_NAMED("mod_BrosseSub::AgrandirMotif");
}

void ReduireMotif() {
    QB_NOT_BUILT_NAMED("mod_BrosseSub::ReduireMotif");
}

void RetournerMotifHorizontal() {
    QB_NOT_BUILT_NAMED("mod_BrosseSub::RetournerMotifHorizontal");
}

void RetournerMotifVertical() {
    QB_NOT_BUILT_NAMED("mod_BrosseSub::RetournerMotifVertical");
}

void AgrandirMotifFin() {
    QB_NOT_BUILT_NAMED("mod_BrosseSub::AgrandirMotifFin");
}

void ReduireMotifFin() {
    QB_NOT_BUILT_NAMED("mod_BrosseSub::ReduireMotifFin");
}

void PivoterMotif() {
    QB_NOT_BUILT_NAMED("mod_BrosseSub::PivoterMotif");
}

// The header calls this flag garderTransformation. Parameter names play no part in linkage, so
// this still defines the declared function, whereas another parameter type would make a separate
// overload.
void CreerBrosseMotif(bool apercu) {
    Q_UNUSED(apercu);
    QB_NOT_BUILT_NAMED("mod_BrosseSub::CreerBrosseMotif");
}

void LibererBrosseMotif() {
    QB_NOT_BUILT_NAMED("mod_BrosseSub::LibererBrosseMotif");
}

// DataRoot is not sized here; CoucheMotifPrete checks that it holds width * height * 4 bytes
// before a motif step reads it.
void ChargerMotifDansDataRoot() {
    QB_NOT_BUILT_NAMED("mod_BrosseSub::ChargerMotifDansDataRoot");
}

} // namespace mod_BrosseSub
