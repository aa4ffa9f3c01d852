// 3D twist of the current picture. Not built yet: each service does nothing.
#ifndef FILTERS_MOD_EFFET3D_H
#define FILTERS_MOD_EFFET3D_H

namespace mod_Effet3D {

// Worker job 30: reloads the current picture at display size and twists it
// by its four corners, advancing ValeurProgression; clears no flag.
void CalculerTorsion3D();
// Run on the user-interface thread by the progress timer once the twist
// has reached 100 percent: shows the result.
void TerminerTorsion3D();
// Commits the 3D effect to the working picture when its sub-mode closes.
void ValiderEffet3D();

} // namespace mod_Effet3D

#endif
