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

// Services later work builds; each does nothing yet.
// Rebuilds the brush tip.
void CreerBitmapCurseur();

} // namespace mod_Curseur

#endif
