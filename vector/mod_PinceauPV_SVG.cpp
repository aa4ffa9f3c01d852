/*
 * Holds the release of the SVG brush's shape records; the other entry points contain only the
 * not-built macro with their own name as text.
 */
#include "vector/mod_PinceauPV_SVG.h"

#include "canvas/state_canvas.h"
#include "document/mod_CouperCopierColler.h"
#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_PinceauPV_SVG {

void ViderFormesPinceau() {
    // Each record goes through DetruireObjet before the array is replaced, the blank element 0
    // included.
    for (ObjetDessin& forme : mod_Declaration::FormesPinceauSVG) mod_CouperCopierColler::DetruireObjet(forme, vb::True);
    // One blank element remains, so index 0 stays valid after the call.
    mod_Declaration::FormesPinceauSVG.assign(1, ObjetDessin{});
}

void InsererFormesPinceau() { QB_NOT_BUILT_NAMED("mod_PinceauPV_SVG::InsererFormesPinceau"); }

void AnnulerPinceauSVG() { QB_NOT_BUILT_NAMED("mod_PinceauPV_SVG::AnnulerPinceauSVG"); }

void ChargerPinceauSVG() { QB_NOT_BUILT_NAMED("mod_PinceauPV_SVG::ChargerPinceauSVG"); }

void RecalculerPinceauSVG() { QB_NOT_BUILT_NAMED("mod_PinceauPV_SVG::RecalculerPinceauSVG"); }

void ChangerPinceauSVG() { QB_NOT_BUILT_NAMED("mod_PinceauPV_SVG::ChangerPinceauSVG"); }

void RafraichirPinceauPV() {
    QB_NOT_BUILT_NAMED("mod_PinceauPV_SVG::RafraichirPinceauPV");
}

void ViderFormesEtCopiePinceau() {
    QB_NOT_BUILT_NAMED("mod_PinceauPV_SVG::ViderFormesEtCopiePinceau");
}

} // namespace mod_PinceauPV_SVG
