// The one adapter from Qt's input events to the arguments of the canvas
// handlers: the button code (1 left, 2 right, 4 middle, added up while
// several are held), the modifier mask (1 Shift, 2 Ctrl, 4 Alt, added up;
// handlers compare the whole mask; keys add 8 for AltGr), the position in
// canvas pixels, and for keys the virtual-key code the keyboard handlers and
// the key-to-character conversion (mod_Api::ConvertirToucheEnCaractere)
// take. The back buffer has the drawing box's size in Qt's logical pixels,
// so an event's position is already in canvas pixels and is passed on
// unscaled. The handlers themselves are plain functions over the shared
// state, so tests call them with these values directly, without a window.
#ifndef CANVAS_INPUT_POINTER_INPUT_H
#define CANVAS_INPUT_POINTER_INPUT_H

#include <Qt>
#include <cstdint>

class QKeyEvent;
class QMouseEvent;
class QTabletEvent;
class QWheelEvent;

namespace pointer_input {

inline constexpr int16_t BoutonGauche = 1;
inline constexpr int16_t BoutonDroit = 2;
inline constexpr int16_t BoutonMilieu = 4;

inline constexpr int16_t MasqueShift = 1;
inline constexpr int16_t MasqueCtrl = 2;
inline constexpr int16_t MasqueAlt = 4;
// AltGr, the level-3 shift of Linux layouts: it changes the character a key
// types and is never Ctrl+Alt, so no Ctrl+Alt shortcut runs under it. X11
// reports it as Qt's group-switch modifier; Wayland reports no modifier at
// all (the key then comes with its AltGr character only).
inline constexpr int16_t MasqueAltGr = 8;

struct ArgumentsSouris {
    int16_t Button = 0;
    int16_t Shift = 0;
    float X = 0, Y = 0;
};

struct ArgumentsMolette {
    // Steps of the wheel in eighths of a degree (120 a notch), positive away
    // from the user.
    int32_t Delta = 0;
    int16_t Shift = 0;
    float X = 0, Y = 0;
};

struct ArgumentsClavier {
    int16_t KeyCode = 0; // virtual-key code, 0 for a key that has none
    int16_t Shift = 0;
};

struct ArgumentsTablette {
    int16_t Button = 0;
    int16_t Shift = 0;
    float X = 0, Y = 0;
    float Pression = 0; // 0 to 1
};

// The modifier mask of Qt's modifiers: Shift, Ctrl and Alt. AltGr counts for
// nothing here (pointer events); MasqueClavier adds it for keys.
int16_t Masque(Qt::KeyboardModifiers modifiers);
int16_t MasqueClavier(Qt::KeyboardModifiers modifiers);
// The button code of Qt's buttons (other buttons count for nothing).
int16_t Boutons(Qt::MouseButtons buttons);
// The virtual-key code of Qt's key; keypad keys (keypad modifier) give the
// numeric-pad codes. 0 for keys the program has no code for.
int16_t CodeTouche(int key, Qt::KeyboardModifiers modifiers);
// The keys named by their place on the keyboard rather than by a character:
// the number row gives its digit whatever the layout types there (on a French
// layout the unshifted row types & é " ' ( - è _ ç à). `codeNatif` is an xkb
// keycode (X11 and Wayland); 0 for every other key, and for 0 (no native
// code, as on the offscreen platform).
int16_t CodeTouchePosition(uint32_t codeNatif);
// The key's code: by its place when `codesXkb` (the platform's native scan
// codes are xkb keycodes) and the place names it, else by its Qt key.
int16_t CodeToucheClavier(int key, Qt::KeyboardModifiers modifiers, uint32_t codeNatif, bool codesXkb);

// Press and release: the button that changed; a move: the buttons held.
ArgumentsSouris DepuisSouris(const QMouseEvent& event);
ArgumentsMolette DepuisMolette(const QWheelEvent& event);
ArgumentsClavier DepuisClavier(const QKeyEvent& event);
ArgumentsTablette DepuisTablette(const QTabletEvent& event);

} // namespace pointer_input

#endif
