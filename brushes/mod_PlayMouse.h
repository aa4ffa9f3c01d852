// Replay of the recorded strokes with the current brush (replay mode,
// command 3157): every stroke is painted again, moved so that the first
// recorded point lands on the press, on the user-interface thread.
#ifndef BRUSHES_MOD_PLAYMOUSE_H
#define BRUSHES_MOD_PLAYMOUSE_H

#include <functional>

namespace mod_PlayMouse {

// The three steps of a stroke the replay drives (the brush's own by default).
struct EtapesTrait {
    std::function<void()> debut, appliquer, terminer;
};

// Paints every recorded stroke from the last press (SourisDepartX, Y),
// every second point with command 3158; Escape stops before the next stroke.
// Saves an undo state in any case.
void RejouerTraceSouris();
void RejouerTraces(const EtapesTrait& etapes);

} // namespace mod_PlayMouse

#endif
