// Previews of the brush-cursor menu. Not built yet: each service does nothing.
#ifndef BRUSHES_MOD_CURSEURMENU_H
#define BRUSHES_MOD_CURSEURMENU_H

namespace mod_CurseurMenu {

// Worker jobs 250, 251, 252: the size, the ellipse and angle, and the
// hardness previews, each again while its value moves.
void DessinerCurseurTaille();
void DessinerCurseurAngle();
void DessinerCurseurDurete();

} // namespace mod_CurseurMenu

#endif
