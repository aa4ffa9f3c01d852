/*
 * Converts Qt mouse, wheel, tablet and key events into plain argument records with integer masks,
 * float positions and key codes numbered like Windows virtual keys. Pointer events need only the
 * mask helpers. A key event is looked up by its place on the number row where the platform allows
 * it, then by its Qt key, and it also updates state kept in mod_Declaration for the later key-up.
 */
#include "canvas/input/pointer_input.h"

#include "canvas/input/state_input.h"
#include "core/mod_Api.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabletEvent>
#include <QWheelEvent>

namespace pointer_input {

// Modifiers other than these three, such as Meta or the keypad flag, leave no trace in the mask.
int16_t Masque(Qt::KeyboardModifiers modifiers) {
    int16_t masque = 0;
    if (modifiers & Qt::ShiftModifier) masque |= MasqueShift;
    if (modifiers & Qt::ControlModifier) masque |= MasqueCtrl;
    if (modifiers & Qt::AltModifier) masque |= MasqueAlt;
    return masque;
}

// AltGr gets its own bit for keys only; mouse, wheel and tablet events go through Masque and do
// not report it.
int16_t MasqueClavier(Qt::KeyboardModifiers modifiers) {
    int16_t masque = Masque(modifiers);
    if (modifiers & Qt::GroupSwitchModifier) masque |= MasqueAltGr;
    return masque;
}

// Buttons beyond these three add nothing, so a press of a side button alone gives 0.
int16_t Boutons(Qt::MouseButtons buttons) {
    int16_t code = 0;
    if (buttons & Qt::LeftButton) code |= BoutonGauche;
    if (buttons & Qt::RightButton) code |= BoutonDroit;
    if (buttons & Qt::MiddleButton) code |= BoutonMilieu;
    return code;
}

// The keypad is tested first because its digits and operators have codes of their own: 5 is 0x65
// there but 0x35 on the main keyboard. Keypad keys not listed, such as Enter or the arrows, fall
// through to the common table.
int16_t CodeTouche(int key, Qt::KeyboardModifiers modifiers) {
    const bool pave = modifiers & Qt::KeypadModifier;
    if (pave) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9) return int16_t(0x60 + (key - Qt::Key_0));
        switch (key) {
        case Qt::Key_Asterisk: return 0x6A;
        case Qt::Key_Plus: return 0x6B;
        case Qt::Key_Minus: return 0x6D;
        // The keypad's decimal key yields a period or a comma depending on the layout; both give
        // the same code.
        case Qt::Key_Period:
        case Qt::Key_Comma: return 0x6E;
        case Qt::Key_Slash: return 0x6F;
        default: break;
        }
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return int16_t(0x41 + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return int16_t(0x30 + (key - Qt::Key_0));
    // The function keys are consecutive in both numberings, so F5 gives 0x70 + 4 = 0x74.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return int16_t(0x70 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; the code stays that of Tab and the mask carries the Shift.
    case Qt::Key_Backtab: return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Shift: return 0x10;
    case Qt::Key_Control: return 0x11;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return 0x12;
    case Qt::Key_Pause: return 0x13;
    case Qt::Key_CapsLock: return 0x14;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    case Qt::Key_Menu: return 0x5D;
    case Qt::Key_Semicolon: return 0xBA;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 0xBB;
    case Qt::Key_Comma: return 0xBC;
    case Qt::Key_Minus: return 0xBD;
    case Qt::Key_Period: return 0xBE;
    case Qt::Key_Slash: return 0xBF;
    case Qt::Key_QuoteLeft: return 0xC0;
    case Qt::Key_BracketLeft: return 0xDB;
    case Qt::Key_Backslash: return 0xDC;
    case Qt::Key_BracketRight: return 0xDD;
    case Qt::Key_Apostrophe: return 0xDE;
    // The circumflex and diaeresis dead key of French layouts, which the
    // typing of texts composes itself.
    case Qt::Key_Dead_Circumflex:
    case Qt::Key_Dead_Diaeresis: return 0xDD;
    // 0 stands for a key without a code.
    default: return 0;
    }
}

// Gives the digit of a number-row key whatever character the layout puts on it: keycode 12 gives
// '3', even where that key types a quote or an accented letter. 0 means the key is not in that
// row.
int16_t CodeTouchePosition(uint32_t codeNatif) {
    // xkb keycodes of the number row: 10 for the key of 1 up to 18 for the
    // key of 9, then 19 for the key of 0.
    if (codeNatif >= 10 && codeNatif <= 18) return int16_t('1' + (codeNatif - 10));
    if (codeNatif == 19) return '0';
    return 0;
}

// The position wins over the Qt key, but only with xkb keycodes: under another numbering the
// values 10 to 19 could belong to unrelated keys.
int16_t CodeToucheClavier(int key, Qt::KeyboardModifiers modifiers, uint32_t codeNatif, bool codesXkb) {
    if (codesXkb) {
        if (const int16_t code = CodeTouchePosition(codeNatif)) return code;
    }
    return CodeTouche(key, modifiers);
}

namespace {

// X11 and Wayland give xkb keycodes as the native scan codes.
bool CodesXkb() {
    // A prefix test, since Wayland plugins also go by longer names such as wayland-egl.
    const QString plateforme = QGuiApplication::platformName();
    return plateforme == QLatin1String("xcb") || plateforme.startsWith(QLatin1String("wayland"));
}

} // namespace

ArgumentsSouris DepuisSouris(const QMouseEvent& event) {
    ArgumentsSouris a;
    // A press or release reports the one button that changed, because buttons() no longer holds a
    // button just released. A move reports the buttons held down.
    const bool bascule = event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonRelease ||
                         event.type() == QEvent::MouseButtonDblClick;
    a.Button = Boutons(bascule ? Qt::MouseButtons(event.button()) : event.buttons());
    a.Shift = Masque(event.modifiers());
    a.X = float(event.position().x());
    a.Y = float(event.position().y());
    return a;
}

ArgumentsMolette DepuisMolette(const QWheelEvent& event) {
    ArgumentsMolette a;
    // The vertical angle has priority; the horizontal one counts only when the vertical is 0.
    const QPoint angle = event.angleDelta();
    // A horizontal wheel (or Alt, which Qt turns into one) counts as the wheel.
    a.Delta = angle.y() != 0 ? angle.y() : angle.x();
    a.Shift = Masque(event.modifiers());
    a.X = float(event.position().x());
    a.Y = float(event.position().y());
    return a;
}

// Not a pure conversion: a press or release also changes shared state, so each event should be
// converted once and in order of arrival.
ArgumentsClavier DepuisClavier(const QKeyEvent& event) {
    const ArgumentsClavier a{CodeToucheClavier(event.key(), event.modifiers(), event.nativeScanCode(), CodesXkb()),
                             MasqueClavier(event.modifiers())};
    if (event.type() == QEvent::KeyPress) {
        // Typing takes the layout's text of the key; key-up asks which
        // modifiers the key went down with.
        mod_Api::NoterToucheClavier(a.KeyCode, event.text());
        // The cast keeps the index within 0 to 255. Keys without a code share entry 0, where the
        // latest press overwrites the one before.
        mod_Declaration::MasqueEnfoncement[uint8_t(a.KeyCode)] = a.Shift;
        mod_Declaration::RelachementRepete = false;
    } else if (event.type() == QEvent::KeyRelease) {
        // A held key can send releases between its repeats; this flag tells them from the real
        // one, and the next press clears it.
        mod_Declaration::RelachementRepete = event.isAutoRepeat();
    }
    return a;
}

ArgumentsTablette DepuisTablette(const QTabletEvent& event) {
    ArgumentsTablette a;
    // Same rule as for the mouse: the changed button on a press or release, the held ones on a
    // move.
    const bool bascule = event.type() == QEvent::TabletPress || event.type() == QEvent::TabletRelease;
    a.Button = Boutons(bascule ? Qt::MouseButtons(event.button()) : event.buttons());
    a.Shift = Masque(event.modifiers());
    a.X = float(event.position().x());
    a.Y = float(event.position().y());
    a.Pression = float(event.pressure());
    return a;
}

} // namespace pointer_input
