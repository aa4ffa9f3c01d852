/*
 * Works out what the main window shows for a tool mode and cleans up after the mode being left.
 * BarresDuMode, OngletDuMode, CleAide and PanneauDuMode only read state and return an answer, so
 * they can be called at any time. QuitterMode and the two LTWH functions change shared state.
 * BasculeEnDeuxTemps brackets a switch: its constructor runs the first half of ChangeCommandBars,
 * Terminer the second, and the destructor resets the busy flags when Terminer was not reached.
 */
#include "ui/tool_switch.h"

#include "batch/mod_Automatiser.h"
#include "brushes/mod_Calli_FreeHand.h"
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedo.h"
#include "document/state_project.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "text/frm_RechercherTexte.h"
#include "text/mod_Glyph.h"
#include "ui/frm_LTWH.h"
#include "ui/state_containers.h"
#include "ui/state_shell.h"
#include "ui/worker_jobs.h"
#include "vector/mod_Bezier.h"
#include "vector/mod_BezierCercle.h"
#include "vector/mod_Shape.h"
#include "vector/mod_TransformationNonLineaire.h"

namespace D = mod_Declaration;
using namespace tool_modes;

namespace tool_switch {

// The index in Barre is the bar's number. A drawing mode shows 2, 4 and 5; picture mode shows 6
// with 10 and 11 until RetoucheActive is set, then 6 with 3 and 4; publication shows 8. Bar 7
// joins them when BarreOutilsVisible is set, except in automation, where every bar set here is
// off.
VisibiliteBarres BarresDuMode(int32_t M) {
    const bool retouche = M == OutilRetouche;
    const bool prete = vb::IsTrue(D::RetoucheActive);
    const bool dessin = M != OutilRetouche && M != OutilPublication && M != OutilAutomatisation;
    VisibiliteBarres v;
    v.Barre[7] = vb::IsTrue(D::BarreOutilsVisible) && M != OutilAutomatisation;
    v.Barre[2] = dessin;
    v.Barre[3] = retouche && prete;
    v.Barre[4] = dessin || (retouche && prete);
    v.Barre[5] = dessin;
    v.Barre[6] = retouche;
    v.Barre[8] = M == OutilPublication;
    v.Barre[9] = false;
    v.Barre[10] = retouche && !prete;
    v.Barre[11] = retouche && !prete;
    v.VSPrinter = M == OutilPublication && D::OngletSortie == 5;
    return v;
}

int OngletDuMode(int32_t M) {
    switch (M) {
    case OutilRetouche: return OngletRetouche;
    case OutilPublication: return OngletPublication;
    case OutilAutomatisation: return OngletAutomatisation;
    default: return OngletDessin;
    }
}

// An empty optional, not an empty string, marks a mode without a key, such as publication or
// automation, so the caller must test the result before using it.
std::optional<QString> CleAide(int32_t M) {
    switch (M) {
    case OutilSelection: return QStringLiteral("Select");
    case OutilChemin: return QStringLiteral("Path");
    case OutilRectangle: return QStringLiteral("Rectangle");
    case OutilCercle: return QStringLiteral("Cercle");
    case OutilEtoile: return QStringLiteral("Etoile");
    case OutilForme: return QStringLiteral("Forme");
    case OutilMainLevee: return QStringLiteral("FreeHand");
    case OutilCalligraphie: return QStringLiteral("Calli");
    case OutilBezier: return QStringLiteral("Bezier");
    case OutilTexte: return QStringLiteral("Texte");
    case OutilTableau: return QStringLiteral("Tableau");
    case OutilRemplissage: return QStringLiteral("Fill");
    case OutilTransparence: return QStringLiteral("Transparence");
    case OutilGlyphe: return QStringLiteral("Glyph");
    case OutilTransformation: return QStringLiteral("Transformation");
    case OutilOmbre: return QStringLiteral("Ombre");
    case OutilRetouche: return QStringLiteral("Retouche");
    default: return std::nullopt;
    }
}

PanneauPosition PanneauDuMode(int32_t M) {
    if (M == OutilSelection || M == OutilChemin) return PanneauPosition::Rouvert;
    // These tests rely on the numeric order of the mode constants: a mode added or renumbered
    // between the bounds closes the pane without being named here. Modes that match neither test
    // leave the pane alone.
    if ((M >= OutilRectangle && M <= OutilForme) || M == OutilMainLevee ||
        (M >= OutilBezier && M <= OutilAutomatisation))
        return PanneauPosition::Ferme;
    return PanneauPosition::Inchange;
}

// Records that the pane was closed by code, so that ReOpenLTWHTemporary brings back only a pane
// that was open. When it is not open, the flag keeps its value.
void SetLTWHTemporay() {
    if (!vb::IsTrue(D::LTWHOuvert)) return;
    frm_LTWH::Decharger();
    D::PanneauLTWHFerme = vb::True;
}

// Clearing the flag makes a second call do nothing until the pane is closed by SetLTWHTemporay
// again.
void ReOpenLTWHTemporary(QWidget* owner) {
    if (!vb::IsTrue(D::PanneauLTWHFerme)) return;
    frm_LTWH::AfficherEnfant(owner);
    D::PanneauLTWHFerme = vb::False;
    mod_UndoRedo::SauverEtat(true);
}

// The mode to clean up comes in as precedent and is not read from ModeOutil. SansQuestion matters
// only when leaving picture mode, where it is handed to FinirEffet.
void QuitterMode(int32_t precedent, bool SansQuestion) {
    switch (precedent) {
    case OutilChemin: mod_CreerPathRegionBorder::ReinitialiserBordure(); break;
    case OutilEtoile:
    case OutilCalligraphie: break;
    case OutilForme: mod_Shape::LibererFormeOutil(); break;
    case OutilMainLevee: mod_Calli_FreeHand::QuitterOutilDessin(); break;
    case OutilBezier:
        // The construction in progress is ended by the module that runs it, the arc for type 1 and
        // the Bezier path otherwise, before the drawing tool is left and the cached images are
        // dropped.
        if (D::TypeConstructionBezier == 1) mod_BezierCercle::TerminerConstructionArc();
        else mod_Bezier::TerminerChemin();
        mod_Calli_FreeHand::QuitterOutilDessin();
        // Assigning an empty QImage gives up this variable's hold on the pixels; a later reader
        // must expect a null image.
        D::mImagePartielle = QImage();
        D::VueEnCache = QImage();
        break;
    case OutilTexte:
        frm_RechercherTexte::Decharger();
        frm_RemplacerTexte::Decharger();
        mod_PreparationFinir::QuitterModeTexte();
        break;
    case OutilTableau:
        // The three cell flags go off before the cell mode is left, so QuitterModeCellule runs
        // with them already false.
        D::MultiCellules = D::CouleurCelluleActive = D::CouleurBordureCelluleActive = vb::False;
        mod_PreparationFinir::QuitterModeCellule();
        break;
    case OutilRemplissage: mod_PreparationFinir::QuitterModeDegrade(); break;
    case OutilTransparence: mod_PreparationFinir::QuitterModeTransparence(); break;
    case OutilGlyphe: mod_Glyph::QuitterGlyph(); break;
    case OutilTransformation:
        mod_CreerPathRegionBorder::ReinitialiserBordure();
        mod_TransformationNonLineaire::QuitterTNL();
        break;
    case OutilRetouche:
        // The mode's end frees the working picture and its copies that a
        // preview or filter pass on the worker reads: the pass stops first.
        worker_jobs::ArreterTravail();
        mod_PreparationFinir::FinirEffet(false, SansQuestion);
        D::FocusRetabli = vb::False;
        break;
    case OutilPublication:
        D::FocusRetabli = vb::False;
        D::PagePDFCourante = 0;
        // Back to the start-up state of one unselected element: the vector shrinks to size 1
        // whatever the page count was, and index 0 stays valid.
        D::PagesPDFSelection.assign(1, vb::False);
        break;
    case OutilAutomatisation: mod_Automatiser::FermerAutomatisation(); break;
    default: break;
    }
}

BasculeEnDeuxTemps::BasculeEnDeuxTemps(bool SansQuestion) { main_window::ChangeCommandBars(true, SansQuestion); }

BasculeEnDeuxTemps::~BasculeEnDeuxTemps() {
    // Reached without Terminer, for example by an early return or an exception in the caller, the
    // switch would otherwise leave Occupe set and the colour swatch frozen.
    if (termine_) return;
    D::Occupe = false;
    D::EchantillonFige = vb::False;
}

void BasculeEnDeuxTemps::Terminer() {
    // Set first, so the destructor leaves both flags to the second half.
    termine_ = true;
    main_window::ChangeCommandBars(false, false);
}

} // namespace tool_switch
