// Brush tips and the brush cursor. Only what start-up needs so far.
#ifndef BRUSHES_MOD_CURSEUR_H
#define BRUSHES_MOD_CURSEUR_H

#include <QCursor>
#include <optional>

namespace mod_Curseur {

// Builds the brush tip from the current brush settings.
void InitialiserCurseur();
// Makes the icon the canvas's own cursor (the drawing box's); nothing when
// either is missing.
void AppliquerCurseurDessin(const std::optional<QCursor>& icone);


// Sets the canvas cursor of the current tool mode. Not built.
void ChoisirCurseur();

// The edges of the brush cursor and its picture, from the brush settings
// and the tip sliders. Not built.
void CalculerBordsCurseur();
void CreerBitmapCurseur();
// Sizes the tip buffer to TailleTamponCurseur. Not built.
void DimensionnerTamponCurseur();

} // namespace mod_Curseur

#endif
