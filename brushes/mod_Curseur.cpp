#include "brushes/mod_Curseur.h"

#include "canvas/state_canvas.h"
#include "platform/not_built.h"

namespace mod_Curseur {

void InitialiserCurseur() { QB_NOT_BUILT(); }

void AppliquerCurseurDessin(const std::optional<QCursor>& icone) {
    if (icone && mod_Declaration::BoiteDessin) mod_Declaration::BoiteDessin->setCursor(*icone);
}

void ChoisirCurseur() { QB_NOT_BUILT(); }

void CalculerBordsCurseur() { QB_NOT_BUILT(); }
} // namespace mod_Curseur
