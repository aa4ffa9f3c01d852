// Qt's input events as the canvas handlers' arguments.
#include "canvas/input/pointer_input.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

using namespace pointer_input;

// Checks how Qt's mouse, key, wheel and tablet events become the plain arguments the canvas
// handlers take. Modifiers turn into a sum of bits, with a keyboard variant that adds one for
// AltGr. Key codes come from the Qt key, or from the native keycode for the number row when that
// is an xkb one. The events are built directly and handed to the adapters, so no window or event
// loop takes part.
TEST(PointerInputTest, ModifierMasksAreAddedUp) {
    EXPECT_EQ(Masque(Qt::NoModifier), 0);
    EXPECT_EQ(Masque(Qt::ShiftModifier), 1);
    EXPECT_EQ(Masque(Qt::ControlModifier), 2);
    EXPECT_EQ(Masque(Qt::AltModifier), 4);
    EXPECT_EQ(Masque(Qt::ShiftModifier | Qt::ControlModifier), 3);
    EXPECT_EQ(Masque(Qt::ShiftModifier | Qt::AltModifier), 5);
    // The keypad flag adds nothing to the mask, though it does matter when a key code is chosen.
    EXPECT_EQ(Masque(Qt::KeypadModifier | Qt::MetaModifier), 0);
}

TEST(PointerInputTest, AltGrIsNeverCtrlAlt) {
    // X11 reports AltGr as the group-switch modifier: keys carry it as their
    // own bit, pointer events ignore it.
    EXPECT_EQ(Masque(Qt::GroupSwitchModifier), 0);
    EXPECT_EQ(MasqueClavier(Qt::GroupSwitchModifier), MasqueAltGr);
    EXPECT_EQ(MasqueClavier(Qt::GroupSwitchModifier | Qt::ShiftModifier), MasqueAltGr + MasqueShift);
    // Ctrl and Alt really held together keep their own two bits, so a shortcut on them can be told
    // from a character typed with AltGr.
    EXPECT_EQ(MasqueClavier(Qt::ControlModifier | Qt::AltModifier), MasqueCtrl + MasqueAlt);
    const QKeyEvent euro(QEvent::KeyPress, Qt::Key_E, Qt::GroupSwitchModifier, QString(QChar(0x20AC)));
    EXPECT_EQ(DepuisClavier(euro).Shift, MasqueAltGr);
}

TEST(PointerInputTest, KeysGiveTheirVirtualKeyCodes) {
    struct Cas {
        int key;
        Qt::KeyboardModifiers mods;
        int16_t code;
    };
    // Letters and digits use their character codes, function keys count up from 0x70 (F12 is 0x70
    // + 11 = 0x7B) and keypad digits from 0x60 (7 gives 0x67). The keypad flag leaves an arrow's
    // code unchanged, and a key without an entry, such as the accented letter, gives 0.
    const Cas cas[] = {
        {Qt::Key_A, Qt::NoModifier, 0x41},         {Qt::Key_Z, Qt::ShiftModifier, 0x5A},
        {Qt::Key_0, Qt::NoModifier, 0x30},         {Qt::Key_7, Qt::KeypadModifier, 0x67},
        {Qt::Key_F1, Qt::NoModifier, 0x70},        {Qt::Key_F12, Qt::NoModifier, 0x7B},
        {Qt::Key_Left, Qt::NoModifier, 0x25},      {Qt::Key_Down, Qt::KeypadModifier, 0x28},
        {Qt::Key_Delete, Qt::NoModifier, 0x2E},    {Qt::Key_Escape, Qt::NoModifier, 0x1B},
        {Qt::Key_Return, Qt::NoModifier, 0x0D},    {Qt::Key_Enter, Qt::KeypadModifier, 0x0D},
        {Qt::Key_Plus, Qt::KeypadModifier, 0x6B},  {Qt::Key_Minus, Qt::NoModifier, 0xBD},
        {Qt::Key_Control, Qt::ControlModifier, 0x11}, {Qt::Key_Space, Qt::NoModifier, 0x20},
        {Qt::Key_Eacute, Qt::NoModifier, 0},
    };
    for (const Cas& c : cas) EXPECT_EQ(CodeTouche(c.key, c.mods), c.code) << std::hex << c.key;
    const QKeyEvent touche(QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    const ArgumentsClavier a = DepuisClavier(touche);
    EXPECT_EQ(a.KeyCode, 0x27);
    EXPECT_EQ(a.Shift, 3);
}

TEST(PointerInputTest, TheNumberRowGoesByItsPlace) {
    // xkb keycodes: 10 to 19 are the number row; 24 the first letter key of
    // the top row (Q or A), 38 the first of the middle row (A or Q), 79 the
    // keypad's 7.
    struct Cas {
        int key;
        Qt::KeyboardModifiers mods;
        // The native keycode, where 0 means the event carries none.
        uint32_t natif;
        // Whether the native code may be read as an xkb keycode; if not, the Qt key alone decides.
        bool xkb;
        int16_t code;
        const char* quoi;
    };
    // On the number row the place wins over the character: keycode 12 gives '3' even when the key
    // types a double quote, and 19 gives '0' since that key comes last. Without a usable native
    // code the ampersand has no key code of its own and gives 0.
    const Cas cas[] = {
        {Qt::Key_Ampersand, Qt::NoModifier, 10, true, '1', "French row, unshifted"},
        {Qt::Key_1, Qt::ShiftModifier, 10, true, '1', "French row, shifted"},
        {Qt::Key_QuoteDbl, Qt::NoModifier, 12, true, '3', "the French double-quote key"},
        {Qt::Key_Agrave, Qt::NoModifier, 19, true, '0', "the key of 0"},
        {Qt::Key_Exclam, Qt::ShiftModifier, 10, true, '1', "US row, shifted"},
        {Qt::Key_2, Qt::NoModifier, 11, true, '2', "US row"},
        {Qt::Key_A, Qt::NoModifier, 24, true, 'A', "letters go by their character (AZERTY A)"},
        {Qt::Key_Q, Qt::NoModifier, 24, true, 'Q', "letters go by their character (QWERTY Q)"},
        {Qt::Key_Q, Qt::NoModifier, 38, true, 'Q', "letters go by their character (AZERTY Q)"},
        {Qt::Key_7, Qt::KeypadModifier, 79, true, 0x67, "the keypad keeps its own codes"},
        {Qt::Key_Ampersand, Qt::NoModifier, 0, true, 0, "no native code: the Qt key"},
        {Qt::Key_3, Qt::NoModifier, 0, false, '3', "offscreen: the Qt key"},
        {Qt::Key_Ampersand, Qt::NoModifier, 10, false, 0, "native codes of another kind are not read"},
    };
    for (const Cas& c : cas) EXPECT_EQ(CodeToucheClavier(c.key, c.mods, c.natif, c.xkb), c.code) << c.quoi;

    // The adapter reads native codes only where they are xkb keycodes.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        // Carries native scan code 10, which would give '1' if it were read as an xkb keycode. The
        // check runs only on the offscreen platform, since elsewhere the result depends on the
        // kind of native codes in use.
        const QKeyEvent touche(QEvent::KeyPress, Qt::Key_Ampersand, Qt::NoModifier, 10, 0x26, 0, QStringLiteral("&"));
        EXPECT_EQ(DepuisClavier(touche).KeyCode, 0);
    }
}

TEST(PointerInputTest, MouseEventsGiveTheButtonTheMaskAndTheCanvasPosition) {
    // The local and global positions differ by 500 and 300, so reading the wrong one would show.
    // Left is held as well, but only the button that caused the press may count.
    const QMouseEvent appui(QEvent::MouseButtonPress, QPointF(12.5, 7), QPointF(512.5, 307), Qt::RightButton,
                            Qt::RightButton | Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
    const ArgumentsSouris a = DepuisSouris(appui);
    EXPECT_EQ(a.Button, BoutonDroit) << "a press gives the button pressed";
    EXPECT_EQ(a.Shift, 3);
    EXPECT_EQ(a.X, 12.5f);
    EXPECT_EQ(a.Y, 7.0f);

    // Qt names no single button for a move, so the value has to come from the set of buttons held,
    // here left plus middle.
    const QMouseEvent deplacement(QEvent::MouseMove, QPointF(3, 4), QPointF(3, 4), Qt::NoButton,
                                  Qt::LeftButton | Qt::MiddleButton, Qt::AltModifier);
    const ArgumentsSouris m = DepuisSouris(deplacement);
    EXPECT_EQ(m.Button, BoutonGauche + BoutonMilieu) << "a move gives the buttons held";
    EXPECT_EQ(m.Shift, 4);

    // The released button is already gone from the held set, so it can only come from the event's
    // own button.
    const QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                              Qt::NoButton, Qt::NoModifier);
    EXPECT_EQ(DepuisSouris(relache).Button, BoutonGauche) << "a release gives the button released";
}

TEST(PointerInputTest, WheelAndTabletEvents) {
    // The pixel delta is left empty and the angle delta is -120, one notch of a common wheel, so
    // Delta has to come from the angle, with its sign kept.
    const QWheelEvent molette(QPointF(20, 30), QPointF(20, 30), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
    const ArgumentsMolette w = DepuisMolette(molette);
    EXPECT_EQ(w.Delta, -120);
    EXPECT_EQ(w.Shift, 2);
    EXPECT_EQ(QPointF(w.X, w.Y), QPointF(20, 30));

    // The pressure stays Qt's fraction from 0 to 1 in these arguments, without scaling to device
    // levels.
    const QTabletEvent stylet(QEvent::TabletPress, QPointingDevice::primaryPointingDevice(), QPointF(8, 9),
                              QPointF(8, 9), 0.25, 0, 0, 0, 0, 0, Qt::ShiftModifier, Qt::LeftButton, Qt::LeftButton);
    const ArgumentsTablette t = DepuisTablette(stylet);
    EXPECT_EQ(t.Button, BoutonGauche);
    EXPECT_EQ(t.Shift, 1);
    EXPECT_EQ(QPointF(t.X, t.Y), QPointF(8, 9));
    EXPECT_FLOAT_EQ(t.Pression, 0.25f);
}

} // namespace
