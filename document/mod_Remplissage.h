// The pixel fill of picture mode (not built yet).
#ifndef DOCUMENT_MOD_REMPLISSAGE_H
#define DOCUMENT_MOD_REMPLISSAGE_H

#include <cstdint>

namespace mod_Remplissage {

// Runs the fill of the fill sub-mode again with the current fill settings; with
// SansCanal the channel view is switched off.
void Remplir(bool SansCanal, bool SansUndo);

// Services later work builds; each does nothing yet.
// Shrinks or grows the filled area for the fill type, then redraws.
void EroderCouleur();
void EroderTexture();
void EroderTransparence();
void DilaterCouleur();
void DilaterTexture();
void DilaterTransparence();
// Keeps the working picture as the root copy and redraws.
void ValiderRemplissage();

} // namespace mod_Remplissage

#endif
