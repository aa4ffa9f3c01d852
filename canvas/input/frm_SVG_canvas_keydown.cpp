// The canvas's key-down: the entry sequence that decodes the modifiers and
// picks, by tool mode and current object, typing, the pen's keys, the
// freehand keys, the modifier tables or the plain keys; the plain keys
// themselves; the focus and key events of the canvas and the colour strip.
// The layers panel hands its key-downs to the same handler.
#include "ui/frm_SVG.h"

#include "canvas/input/hit_tests.h"
#include "canvas/input/pointer_input.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_Pages.h"
#include "document/mod_Transformation.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "brushes/mod_BrosseSub.h"
#include "brushes/mod_Calli_FreeHand.h"
#include "filters/mask/mod_Fusion.h"
#include "i18n/mod_Aide.h"
#include "platform/command_bars.h"
#include "platform/not_built.h"
#include "platform/vb_numbers.h"
#include "ui/state_containers.h"
#include "vector/mod_Bezier.h"
#include "vector/mod_DetourageSelection.h"

#include <QKeyEvent>

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

// Virtual-key codes of the keys handled here.
constexpr int16_t VK_RETURN = 13, VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34,
                  VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_DELETE = 46, VK_ADD = 107,
                  VK_SUBTRACT = 109, VK_F1 = 112, VK_F2 = 113, VK_F3 = 114;

bool Vrai(vb::Bool16 b) { return b != 0; }

int32_t GenreCourant() {
    const ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    return o ? o->TypeObjet : -1;
}

void ChoisirOutilPalette(bool couteau, bool pinceau, bool pipette) {
    D::OutilPaletteCouteau = couteau ? vb::True : vb::False;
    D::OutilPalettePinceau = pinceau ? vb::True : vb::False;
    D::OutilPalettePipette = pipette ? vb::True : vb::False;
}

// X, M, P and I: shared by the canvas and the colour strip. True when the key was one of them.
bool ToucheCouleurOuPalette(frm_SVG& fenetre, int16_t KeyCode) {
    switch (KeyCode) {
    case 'X': fenetre.PermuterCouleurs(); return true;
    case 'M': ChoisirOutilPalette(true, false, false); return true;
    case 'P': ChoisirOutilPalette(false, false, true); return true;
    case 'I': ChoisirOutilPalette(false, true, false); return true;
    default: return false;
    }
}

// The next or previous page, kept within 1 and the page count.
void PageVoisine(int16_t KeyCode) {
    if (KeyCode == VK_NEXT && D::PageCourante < D::NombrePages)
        mod_Pages::AllerPage(D::PageCourante + 1, true, false);
    else if (KeyCode == VK_PRIOR && D::PageCourante > 1)
        mod_Pages::AllerPage(D::PageCourante - 1, true, false);
}

} // namespace

// ---------------------------------------------------------------------------
// Qt's key events of the canvas
// ---------------------------------------------------------------------------

// A key may run a command, change the selection or switch the tool: the
// command states follow, once the key is handled.
void frm_SVG::picDraw_KeyDown(QKeyEvent* e) {
    pointer_input::ArgumentsClavier touche = pointer_input::DepuisClavier(*e);
    picDraw_KeyDown(touche.KeyCode, touche.Shift);
    CommandBars->UpdateControlsSoon();
}

void frm_SVG::picDraw_KeyUp(QKeyEvent* e) {
    if (e->isAutoRepeat()) return;
    pointer_input::ArgumentsClavier touche = pointer_input::DepuisClavier(*e);
    picDraw_KeyUp(touche.KeyCode, touche.Shift);
    CommandBars->UpdateControlsSoon();
}

// Typing happens at key-down from the virtual key and the keyboard state.
void frm_SVG::picDraw_KeyPress(int16_t&) {}

void frm_SVG::picDraw_GotFocus() {
    D::FocusCanevas = vb::True;
    D::CanevasActif = vb::True;
}

void frm_SVG::picDraw_LostFocus() {
    D::FocusCanevas = vb::False;
    D::CanevasActif = vb::False;
}

// The focus is about to leave the canvas: not while Tab is down, so Tab
// never takes the focus away from it.
void frm_SVG::picDraw_Validate(bool& Cancel, bool TabEnfoncee) {
    if (TabEnfoncee) Cancel = true;
}

// ---------------------------------------------------------------------------
// Key-down
// ---------------------------------------------------------------------------

void frm_SVG::picDraw_KeyDown(int16_t& KeyCode, int16_t& Shift) {
    // A running filter or seam-carving pass stops, whatever else happens.
    if (KeyCode == VK_ESCAPE) D::ArretFiltre.store(1);
    if (D::ActionEnCours) return;

    const int32_t mode = D::ModeOutil;
    // AltGr only changes the character a key types: in the typing modes the
    // key goes on as a plain key, elsewhere it runs no shortcut at all (its
    // mask is no table's).
    bool altGr = false;
    if ((Shift & pointer_input::MasqueAltGr) && (mode == OutilTexte || mode == OutilTableau || mode == OutilGlyphe)) {
        Shift = int16_t(Shift & ~pointer_input::MasqueAltGr);
        altGr = true;
    }
    D::CtrlEnfonce = Shift == pointer_input::MasqueCtrl ? vb::True : vb::False;

    const int32_t genre = GenreCourant();
    const bool surTexte = mode == OutilTexte && genre == object_kinds::GenreTexte;
    if (!(surTexte || mode == OutilGlyphe || mode == OutilBezier) && KeyCode == VK_ESCAPE) {
        D::Echap.store(true);
        D::Occupe = false;
        return;
    }

    if (Shift != 0 && Shift != pointer_input::MasqueShift) {
        // Ctrl, Ctrl+Shift, Ctrl+Alt and Alt; other masks (AltGr among them)
        // do nothing there.
        ToucheModificateur(KeyCode, Shift);
        D::Occupe = false;
        return;
    }
    // Typing sees AltGr again.
    if (altGr) Shift = int16_t(Shift | pointer_input::MasqueAltGr);

    if (KeyCode == VK_F1) {
        KeyCode = 0;
        mod_Aide::AfficherAide();
        D::Occupe = false;
        return;
    }

    if (surTexte)
        ToucheTexte(KeyCode, Shift);
    else if (mode == OutilTableau && genre == object_kinds::GenreTableau)
        ToucheCellule(KeyCode, Shift);
    else if (mode == OutilBezier)
        mod_Bezier::ExecuterCommandeBezier(KeyCode);
    else if (mode == OutilMainLevee)
        ToucheMainLevee(KeyCode);
    else if (mode == OutilGlyphe)
        ToucheGlyphe(KeyCode, Shift);
    else
        ToucheGenerale(KeyCode, Shift);
    D::Occupe = false;
}

// The plain keys (no modifier or Shift alone) outside texts, tables, the pen,
// freehand and glyph tools: the first matching key acts.
void frm_SVG::ToucheGenerale(int16_t KeyCode, int16_t Shift) {
    const int32_t mode = D::ModeOutil;
    switch (KeyCode) {
    case VK_ADD:
        if (mode < OutilSelectionSimple) mod_Transformation::AgrandirPas();
        return;
    case VK_SUBTRACT:
        if (mode < OutilSelectionSimple) mod_Transformation::ReduirePas();
        return;
    case VK_NEXT:
    case VK_PRIOR: PageVoisine(KeyCode); return;
    case VK_F2: BasculerRotationCadre(); return;
    case VK_F3:
        D::ModeOutil = OutilSelection;
        ChangeCommandBars(false, false);
        return;
    case VK_DELETE:
        if (mode == OutilRetouche) {
            if (D::SousModeOutil == RetoucheDetourage) mod_DetourageSelection::EffacerSelection();
            return;
        }
        if (mode == OutilTransformation) return;
        mod_CouperCopierColler::SupprimerSelection(false);
        mod_UndoRedo::SauverEtat(true);
        return;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: ToucheFleche(KeyCode, Shift); return;
    case VK_RETURN:
        // With the brush following a curve and no recording, the press
        // replays the recorded stroke at the pointer.
        if (Vrai(D::RejeuTrace) && !Vrai(D::EnregistrementSouris))
            picDraw_MouseDown(0, 0, D::SourisX, D::SourisY);
        return;
    default: ToucheCouleurOuPalette(*this, KeyCode); return;
    }
}

// F2: the frame handles rotate instead of resizing, in the modes where a
// redraw shows it; elsewhere F2 does nothing.
void frm_SVG::BasculerRotationCadre() {
    const int32_t mode = D::ModeOutil;
    if (mode != OutilSelection && mode != OutilRetouche) return;
    D::ModeRotationCadre = Vrai(D::ModeRotationCadre) ? vb::False : vb::True;
    if (mode == OutilSelection) {
        mod_Tracer::Redessiner(false);
        return;
    }
    switch (D::SousModeOutil) {
    case RetoucheEffet3D: mod_Tracer::DessinerCalqueImage(); break;
    case RetoucheFusion: mod_Fusion::DessinerFusion(); break;
    case RetouchePinceau:
        if (D::ModePinceau == 1 && Vrai(D::ApercuMotif)) {
            mod_BrosseSub::DessinerBrosse();
            break;
        }
        mod_Tracer::RedessinerImage();
        break;
    default: mod_Tracer::RedessinerImage(); break;
    }
}

// The freehand tool's keys; every other plain key is ignored in that mode.
void frm_SVG::ToucheMainLevee(int16_t KeyCode) {
    if (KeyCode == VK_SPACE) {
        if (D::TypePoignee != PoigneeSegment) return;
        D::CompteurAideCoupe = 10;
        mod_Calli_FreeHand::InverserSensChemin();
        // The reversal is an undo step of its own.
        mod_UndoRedo::SauverEtat(true);
        hit_tests::WhatRegionOverConstruction(D::SourisX, D::SourisY, 0);
        mod_Tracer::Redessiner(false);
    } else if (KeyCode == 'W') {
        if (!Vrai(D::SourisEnfoncee)) return;
        mod_Calli_FreeHand::ConvertirTraceEnBezier();
    } else if (KeyCode == VK_F2) {
        if (D::GuidePinceauVectoriel == 0) return;
        D::ModeRotationCadre = Vrai(D::ModeRotationCadre) ? vb::False : vb::True;
        mod_Tracer::Redessiner(false);
    }
}

// ---------------------------------------------------------------------------
// The colour strip's keys
// ---------------------------------------------------------------------------

void frm_SVG::picColor_KeyDown(int16_t KeyCode, int16_t Shift) {
    if (KeyCode != VK_NEXT && KeyCode != VK_PRIOR) return;
    if (Shift == 0)
        PageVoisine(KeyCode);
    else if (Shift == pointer_input::MasqueCtrl)
        mod_Pages::AjouterPage();
    else if (Shift == pointer_input::MasqueCtrl + pointer_input::MasqueShift)
        mod_Pages::DupliquerPage();
}

void frm_SVG::picColor_KeyUp(int16_t KeyCode, int16_t) {
    if (D::Occupe || D::ModeOutil == OutilTransformation) return;
    ToucheCouleurOuPalette(*this, KeyCode);
}

// Tab on the canvas reaches key-down like any key but never moves the focus.
bool frm_SVG::ToucheCanevas(QEvent* event) {
    auto* touche = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyPress) {
        picDraw_KeyDown(touche);
        if (touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab) {
            bool annuler = false;
            picDraw_Validate(annuler, true);
            return annuler;
        }
        return false;
    }
    if (event->type() == QEvent::KeyRelease) picDraw_KeyUp(touche);
    return false;
}
