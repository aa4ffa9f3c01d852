// The layers pane in picture mode: a release marks selection shapes (object
// outlines or drawn selections, never both at once), and the marks then
// restrict the brushes and filters; the brush's working state is prepared
// again for them, and the recorded strokes follow them when replay is on.
#include "ui/frm_Vignette.h"

#include "brushes/mod_Brosse.h"
#include "brushes/mod_BrosseSub.h"
#include "brushes/mod_Copie.h"
#include "brushes/mod_Pinceau.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_startup.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_SelectionMatricielle.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/mod_Bevel.h"
#include "ui/layers_internal.h"
#include "ui/mod_Vignette.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <algorithm>

using namespace layers_internal;

namespace {

constexpr int kMaj = 1, kCtrl = 2;
// A release at X 50 or less without Shift or Ctrl leaves the marks as they are; marking by a plain
// release starts just right of 50.
constexpr float kColonneIcones = 50;
// The arrow of a layer row (opens and closes it).
constexpr float kFlecheGauche = 50, kFlecheDroite = 70;

bool Vrai(vb::Bool16 b) { return b != vb::False; }

std::vector<FormeSelection>& Formes() { return D::SelectionsMatricielles; }
// Shapes are numbered from 1, so the last usable number is the smaller of the stored count and the
// list's last index. An empty list gives -1, and loops from 1 then do nothing.
int32_t NombreFormes() { return std::min<int32_t>(D::NombreSelectionsMatricielles, int32_t(Formes().size()) - 1); }

void Marquer(int32_t e, vb::Bool16 marque) {
    // Numbers out of range are ignored, so callers can pass a row's object number or the anchor
    // unchecked.
    if (e >= 1 && e <= NombreFormes()) Formes()[size_t(e)].Active = marque;
}
bool EstMarquee(int32_t e) { return e >= 1 && e <= NombreFormes() && Vrai(Formes()[size_t(e)].Active); }
// One numbering holds both kinds: object outlines up to the limit, drawn selections above it.
bool DansObjets(int32_t e) { return e <= D::LimiteSelectionsMatricielles; }

// Ctrl or Shift on entry e; false when it would mix object outlines and
// drawn selections (the release then does nothing).
bool MarquerAvecTouche(int32_t e, int Shift) {
    // Tested before any mark changes, so a refused release leaves the marks intact.
    if (Vrai(D::PremierGroupeSelections) != DansObjets(e)) return false;
    // Shift is compared whole: Ctrl and Shift together (3) match neither branch, change no mark
    // and still return true.
    if (Shift == kCtrl) {
        Marquer(e, EstMarquee(e) ? vb::False : vb::True);
        D::PremierGroupeSelections = vb::ToBool16(DansObjets(e));
    } else if (Shift == kMaj) {
        mod_Vignette::EffacerMarquesCalques();
        const int32_t a = D::FormeAncre;
        if (e == a) return true;
        Marquer(a, vb::True);
        // The range runs either way from the anchor: anchor 5 and entry 2 mark 2 to 5. The anchor
        // itself stays put, so a further Shift release measures from the same entry.
        for (int32_t i = std::min(a, e); i <= std::max(a, e); ++i) Marquer(i, vb::True);
    }
    return true;
}

// The brush kind's working buffers, made again for the new marks.
void PreparerPinceau() {
    D::TraitCommence = vb::False;
    D::TraitPinceauTermine = vb::False;
    mod_Pinceau::InitialiserCalquePinceau();
    using namespace mod_PreparationFinir;
    switch (D::ModePinceau) {
    case 0:
        if ((D::TypePinceau == 0 || D::TypePinceau == 5) && Vrai(D::PinceauFusion)) {
            CopierPixels(false);
        } else if (D::TypePinceau == 6) {
            SauverImageCourante();
            CopierPixels(false);
            CreerImageBlanche();
            mod_Tracer::RedessinerImage();
        }
        break;
    case 1: mod_BrosseSub::PreparerMasqueBrosse(false); break;
    case 2:
        if (D::VariantePinceau2 == 3) CreerBitmapTravail();
        else CreerImageBlanche();
        break;
    case 5: mod_Copie::RafraichirVue(); break;
    case 6: mod_Brosse::PreparerTampon(true); break;
    case 7:
        SauverImageCourante();
        CopierPixels(false);
        CreerImageBlanche();
        mod_Tracer::RedessinerImage();
        break;
    case 9:
    case 10:
    case 11:
        RefaireTamponsTonals();
        break;
    default: break;
    }
}

} // namespace

void frm_Vignette::ActualiserTracePeinture() {
    if (Vrai(D::RejeuTrace)) {
        Courbe2DataMouse();
    } else {
        mod_BrosseSub::DefinirClipSelection();
        mod_Pinceau::InitialiserCalquePinceau();
    }
}

bool frm_Vignette::RelacherEnPeinture(int32_t PosCase, int Shift, float X) {
    if (const LigneCalque* ligne = Ligne(PosCase); ligne && ligne->EstCalque != 0) {
        const int32_t G = ligne->Calque;
        // A release anywhere on a layer row makes that layer current; only X from 50 up to but not
        // including 70 also flips its open state.
        D::CalqueCourant = G;
        if (X >= kFlecheGauche && X < kFlecheDroite && G >= 0 && size_t(G) < D::EtatsCalques.size())
            D::EtatsCalques[size_t(G)] = Vrai(D::EtatsCalques[size_t(G)]) ? vb::False : vb::True;
    } else {
        if (ligne) {
            const int32_t e = ligne->Objet;
            if (Shift == 0 && X > kColonneIcones) {
                mod_Vignette::EffacerMarquesCalques();
                Marquer(e, vb::True);
                D::PremierGroupeSelections = vb::ToBool16(DansObjets(e));
                // Only a plain release moves the anchor; Ctrl and Shift releases keep it.
                D::FormeAncre = e;
            } else if ((Shift & (kMaj | kCtrl)) != 0 && !MarquerAvecTouche(e, Shift)) {
                return false;
            }
        }
        // Counted afresh from the marks, since a Ctrl release may have removed the last one. A
        // release on no row also comes here, with the marks unchanged.
        bool marquees = false;
        for (int32_t i = 1; i <= NombreFormes(); ++i) marquees = marquees || EstMarquee(i);
        D::SelectionPresente = vb::ToBool16(marquees);
    }
    // Also reached from a layer row, where the flag keeps its earlier value: opening a layer while
    // shapes are marked prepares the brush again.
    if (Vrai(D::SelectionPresente)) {
        D::Option3001 = vb::True;
        if (D::SousModeOutil == tool_modes::RetouchePinceau) PreparerPinceau();
    }
    // Option3001 is set above but not cleared here, so once it is on, a release that removes the
    // last mark still rebuilds the mask or bevel.
    if (Vrai(D::Option3001)) {
        const int32_t s = D::SousModeOutil;
        if (s == tool_modes::RetoucheMotif || s == tool_modes::RetoucheFiltre || s == tool_modes::RetouchePinceauSimple)
            mod_BrosseSub::PreparerMasqueBrosse(false);
        else if (s == tool_modes::RetoucheBiseau)
            mod_Bevel::CreerBevel();
    }
    mod_SelectionMatricielle::TransformerSelection();
    // While the mouse is being recorded this step is skipped, because with replay on it would
    // refill the stroke buffers from the marks.
    if (!Vrai(D::EnregistrementSouris)) ActualiserTracePeinture();
    mod_Tracer::RedessinerImage();
    return true;
}
