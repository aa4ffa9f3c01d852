// Clipboards and pictures.
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
#ifndef DOCUMENT_STATE_CLIPBOARD_H
#define DOCUMENT_STATE_CLIPBOARD_H

#include "document/ObjetDessin.h"
#include "platform/vb_numbers.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace mod_Declaration {

// Clipboards and pictures
// Internal object clipboard: the current index at the last copy (above 0 once
// something was copied), the copied selection's top-left (document units),
// the last left-button release on the canvas (screen pixels) and the
// objects before the glyph line.
inline int16_t IndexObjetCopie = 0;
inline float OrigineCopieX = 0, OrigineCopieY = 0;
inline float DernierClicX = 0, DernierClicY = 0;
inline int32_t NombreObjetsAvantGlyphes = 0;
// Internal clipboard of styled text: the runs of the last text copy, without
// fonts, formats or brushes. One run with empty text means nothing copied,
// which is what the text paste tests for. Never saved.
extern std::vector<RunTexte> PressePapierTexte;
// Empty-layer links of the layers panel: [0][L] the layer listed after the
// empty layer L (20000 when none), [1][L] the link back; 0 for a layer with objects.
extern std::array<std::vector<int32_t>, 2> TableCalques;
// The system clipboard held nothing the program pastes, at the last look.
inline vb::Bool16 PressePapierEstVide = vb::True;
// Remembered fill colour (RGB) and picture path of the colour/picture copy.
inline uint32_t CouleurCopiee = 0;
inline vb::Bool16 CouleurCopieeValide = vb::False;
extern QString ImageCopiee;
inline vb::Bool16 ImageCopieeValide = vb::False;
// Pixel size of the picture last loaded into a texture brush, and of the
// texture bitmap (display-sized copy); texture quality level 0 to 6.
inline int32_t LargeurImageSource = 0, HauteurImageSource = 0;
inline int32_t ImageLargeur = 0, ImageHauteur = 0;
// Full pixel size of the picture made for a new transparent layer, before it
// is reduced to the working size.
inline int32_t ImageLargeurOrigine = 0, ImageHauteurOrigine = 0;
// The 3D-effect tool works by angles (false: it moves the picture's corners);
// command 7110 toggles it, entering mask or layer edit mode sets it.
inline vb::Bool16 Effet3DParAngles = vb::True;

} // namespace mod_Declaration

#endif
