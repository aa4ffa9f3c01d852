// The canvas keys that key-down hands on: the modifier tables, nudging,
// typing, and key-up. The work is in canvas_keys; the window keeps the pane
// keys of key-up, which act on its panes.
#include "ui/frm_SVG.h"

#include "brushes/mod_BrosseSub.h"
#include "brushes/mod_Pinceau.h"
#include "canvas/input/canvas_keys.h"
#include "canvas/input/state_input.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/tool_modes.h"
#include "ui/state_shell.h"
#include "ui/worker_jobs.h"

namespace D = mod_Declaration;

void frm_SVG::picDraw_KeyUp(int16_t& KeyCode, int16_t& Shift) {
    using namespace canvas_keys;
    if (!RelachementAvantPanneaux(Shift)) return;
    const int32_t mode = D::ModeOutil;
    if (!D::PleinEcran && mode != tool_modes::OutilPublication && mode != tool_modes::OutilAutomatisation) {
        if (KeyCode == VK_F4) {
            D::PanneauxVisibles = D::PanneauxVisibles ? vb::False : vb::True;
            ModifierPaneVisible();
        } else if (KeyCode > VK_F4 && KeyCode <= VK_F11) {
            SelectPane(KeyCode - VK_F4);
        }
    }
    // The rest switches the tool or the picture sub-mode, or rebuilds the
    // stroke layer: a job under way on the worker reads the pictures and pixel
    // arrays those replace, so while one is under way the release stops here,
    // as the key-down does.
    if (worker_jobs::ImagesEnTravail()) return;
    if (D::ModeOutil == tool_modes::OutilRetouche &&
        (KeyCode == VK_LEFT || KeyCode == VK_RIGHT || KeyCode == VK_UP || KeyCode == VK_DOWN)) {
        // The picture-mode arrows rebuild the stroke layer once, at the release.
        mod_BrosseSub::DefinirClipSelection();
        mod_Pinceau::InitialiserCalquePinceau();
        D::Occupe = false;
        return;
    }
    RelachementApresPanneaux(KeyCode, Shift);
}

void frm_SVG::ToucheModificateur(int16_t& KeyCode, int16_t Shift) { canvas_keys::ToucheModificateur(KeyCode, Shift); }
void frm_SVG::ToucheFleche(int16_t KeyCode, int16_t Shift) { canvas_keys::ToucheFleche(KeyCode, Shift); }
void frm_SVG::ToucheTexte(int16_t& KeyCode, int16_t& Shift) { canvas_keys::ToucheTexte(KeyCode, Shift); }
void frm_SVG::ToucheCellule(int16_t& KeyCode, int16_t& Shift) { canvas_keys::ToucheCellule(KeyCode, Shift); }
void frm_SVG::ToucheGlyphe(int16_t& KeyCode, int16_t& Shift) { canvas_keys::ToucheGlyphe(KeyCode, Shift); }
