/*
 * Changes the canvas zoom and redraws in two stages: a quick redraw at once, and the costly work
 * later from a timer. A wheel turn caught by the event filter goes through WheelCtl1_MouseWheel to
 * a zoom step, which updates the zoom and offsets in mod_Declaration, then the bars and rulers,
 * then the picture. Modes with costly work restart the zoom timer, and TimerZoom_Timer finishes
 * the job for the mode current at that moment. ChangementVue is up while a step or a fit redraws,
 * and ZoomDiffere while the timer's work is pending.
 */
#include "ui/zoom.h"

#include "app/mod_InitialisationDestruction.h"
#include "brushes/mod_BrosseAutre.h"
#include "brushes/mod_BrosseSub.h"
#include "brushes/mod_Copie.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/mod_PreparationFinir.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/tool_modes.h"
#include "pdf/mod_PDF.h"
#include "platform/vb_numbers.h"
#include "tables/mod_TableauTexte.h"
#include "ui/cScrollBars.h"
#include "ui/rulers.h"
#include "ui/scrolling.h"
#include "ui/state_dialogs.h"
#include "document/state_retouche.h"

#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

using namespace tool_modes;

namespace D = mod_Declaration;
using main_window::Appeler;

namespace zoom {

namespace {

ServicesFenetre& S() { return main_window::Services(); }

// Each call starts the interval afresh, so a quick burst of steps leads to one tick after the last
// step instead of one per step.
void DemarrerTimer(QTimer* timer) {
    if (!timer) return;
    timer->stop();
    timer->start();
}

// Sub-modes of picture mode whose overlays wait for the deferred work.
bool SousModeDiffere() {
    const int32_t s = D::SousModeOutil;
    if (s == RetouchePinceau || s == RetoucheMotif || s == RetouchePinceauSimple || s == RetoucheDetourage ||
        s == RetoucheFusion)
        return true;
    // These three need FiltreMasqueOuvert up; with it down they fall through to the single filter
    // tested next.
    if ((s == RetoucheFiltre || s == RetoucheMasque || s == RetoucheMasqueFusion) && D::FiltreMasqueOuvert) return true;
    // Family 0, filter 6 has deferred work even without a mask, and TravailDifferePixel has a
    // branch of its own for it. Keep the two tests in step.
    return s == RetoucheFiltre && D::FamilleFiltre == 0 && D::FiltreCourant == 6;
}

// Decides whether a zoom step restarts the timer. A mode answering true should have a case in
// TimerZoom_Timer, otherwise the tick would do nothing for it.
bool ReArmerApresZoom() {
    switch (D::ModeOutil) {
    case OutilSelection:
    case OutilChemin:
    case OutilMainLevee:
    case OutilBezier:
    case OutilTexte:
    case OutilTableau:
    case OutilTransformation: return true;
    case OutilCalligraphie: return D::ModeCalligraphie != 0 && D::ModeCalligraphie != 1;
    case OutilRetouche: return SousModeDiffere();
    default: return false;
    }
}

// Shorter than the list for a zoom step: after a fit, freehand, Bézier and calligraphy get the
// immediate redraw alone.
bool ReArmerApresAjustement() {
    switch (D::ModeOutil) {
    case OutilSelection:
    case OutilChemin:
    case OutilTexte:
    case OutilTableau:
    case OutilTransformation: return true;
    case OutilRetouche: return SousModeDiffere();
    default: return false;
    }
}

// Gives 0 when the page has no record for the current object, so callers need no null test.
int32_t GenreObjetCourant() {
    const ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    return objet ? objet->TypeObjet : 0;
}

// Text and table editing keep their character measures in canvas pixels.
void MesurerObjetCourant() {
    // Both the kind and the mode must match: a text object that is merely selected is not measured
    // again. The measures depend on the zoom, so this runs after the view has changed.
    const int32_t genre = GenreObjetCourant();
    if (genre == object_kinds::GenreTexte && D::ModeOutil == OutilTexte)
        Appeler(S().CalculerRegionsCaracteres, "mod_Texte::CalculerRegionsCaracteres");
    if (genre == object_kinds::GenreTableau && D::ModeOutil == OutilTableau)
        mod_TableauTexte::MesurerCaracteresCellule(D::ObjetCourant);
}

// Reads the zoom and offsets already stored, so the new view must be computed before this call.
// The scroll bars are set up by SetScroll first and get their positions last. Missing bars or
// rulers are skipped, and the rulers are drawn only as a pair.
void MontrerVue(VueCanevas& vue) {
    if (vue.mScroll) scrolling::SetScroll(*vue.mScroll);
    if (vue.RulerH && vue.RulerV) rulers::DrawRuler(*vue.RulerH, *vue.RulerV);
    if (vue.mScroll) {
        vue.mScroll->SetValue(cScrollBars::Horizontal, ValeurBarreH());
        vue.mScroll->SetValue(cScrollBars::Vertical, ValeurBarreV());
    }
}

// A refused step returns before anything is drawn or any timer restarted. Otherwise ChangerZoom
// has raised ChangementVue, which stays up through the redraws and the measuring and is lowered
// last.
void PasZoom(VueCanevas& vue, bool agrandir) {
    if (!ChangerZoom(agrandir)) return;
    MontrerVue(vue);
    RedessinerChangementVue(vue);
    if (D::ModeOutil == OutilRetouche && vue.TimerCurseur) vue.TimerCurseur->start();
    if (ReArmerApresZoom()) ReArmerZoomDiffere(vue);
    MesurerObjetCourant();
    D::ChangementVue = vb::False;
}

} // namespace

bool ZoomRefuse() {
    // ActionEnCours is the busy flag of the worker jobs, so the view does not move under a job
    // that is running with it raised.
    if (D::ModeOutil == OutilPublication || D::DefilementEnCours || D::ActionEnCours || D::Effet3DEnCours) return true;
    return D::ModeOutil == OutilRetouche && D::ObjetCourant == 0;
}

bool ChangerZoom(bool agrandir) {
    if (ZoomRefuse()) return false;
    // The bound is compared with the zoom before the step, so an accepted step may end slightly
    // beyond it.
    if (agrandir ? D::Zoom >= ZoomMaximum : D::Zoom <= ZoomMinimum) return false;
    const float ancien = D::Zoom;
    // A step in and a step out do not cancel exactly: 1 × 1.1 × 0.9 gives 0.99. ResetZoom is the
    // way back to the fitted view.
    D::Zoom = float(double(ancien) * (agrandir ? 1.1 : 0.9));
    D::ChangementVue = vb::True;
    // The distance from the offset to the pointer must grow by z / ancien. With zoom 1 to 1.1,
    // offset 100 and pointer 300, the new offset is (110 - 30) / 1 = 80, and the distance goes
    // from 200 to 220. A pointer exactly on the offset leaves it unchanged.
    const double z = D::Zoom, dz = double(D::Zoom) - ancien;
    // The canvas point under the pointer shows the same document point after the step.
    D::DecalageX = float((double(D::DecalageX) * z - double(D::SourisX) * dz) / ancien);
    D::DecalageY = float((double(D::DecalageY) * z - double(D::SourisY) * dz) / ancien);
    return true;
}

int32_t ValeurBarreH() {
    // At zoom 1 the first term is zero and only the offsets count: offset -300 with centring 0
    // gives 20. At zoom 2 with a reference width of 6000, offset -3000 gives (-3000 + 3000) / 15 =
    // 0. A smaller offset means a larger bar value.
    return vb::CLng(((1 - double(D::Zoom)) * D::EcranRefLargeur / 2 - D::DecalageX - D::CentrageX) / 15);
}

int32_t ValeurBarreV() {
    return vb::CLng(((1 - double(D::Zoom)) * D::EcranRefHauteur / 2 - D::DecalageY - D::CentrageY) / 15);
}

void CalculerVueAjustee(float twipsParPixel) {
    // Start-up computes the same view.
    mod_InitialisationDestruction::CalculerEchelleEcran(D::EcranLargeur, D::EcranHauteur, twipsParPixel);
}

void AugmenterZoom(VueCanevas& vue) { PasZoom(vue, true); }

void DiminuerZoom(VueCanevas& vue) { PasZoom(vue, false); }

void ResetZoom(VueCanevas& vue) {
    CalculerVueAjustee(vue.TwipsParPixel);
    // No ChangerZoom call here, so the flag is raised by hand before the redraws that may read it.
    D::ChangementVue = vb::True;
    MontrerVue(vue);
    RedessinerChangementVue(vue);
    if (D::ModeOutil == OutilRetouche && vue.TimerCurseur) vue.TimerCurseur->start();
    if (ReArmerApresAjustement()) ReArmerZoomDiffere(vue);
    MesurerObjetCourant();
    D::ChangementVue = vb::False;
}

// ZoomDiffere stays raised from here until TimerZoom_Timer gets past its busy test.
void ReArmerZoomDiffere(VueCanevas& vue) {
    if (vue.TimerZoom) vue.TimerZoom->stop();
    D::ZoomDiffere = vb::True;
    DemarrerTimer(vue.TimerZoom);
}

// The immediate, cheap redraw of picture mode; TravailDifferePixel does the full one later.
// defilement matters only to the blend sub-mode.
void RedessinerRapidePixel(bool defilement) {
    switch (D::SousModeOutil) {
    case RetouchePinceau:
        if (D::ModePinceau == 1 && D::ApercuMotif)
            mod_BrosseAutre::RedessinerApercuBrosseMotif();
        else
            Appeler(S().RedessinerContourObjetVue, "mod_Tracer::RedessinerContourObjetVue");
        break;
    case RetoucheMotif:
        // First match wins: the pattern preview, then a visible mask, then the object's outline.
        if (D::TypeRemplissage == 1 && D::ApercuMotif)
            mod_BrosseAutre::RedessinerApercuBrosseMotif();
        else if (D::ModeRemplissage > 2 && D::MasqueVisible && D::MasquePresent)
            Appeler(S().RedessinerMasqueEditionRapide, "mod_Mask::RedessinerMasqueEditionRapide");
        else
            Appeler(S().RedessinerContourObjetVue, "mod_Tracer::RedessinerContourObjetVue");
        break;
    case RetoucheFiltre:
    case RetoucheMasque:
    case RetoucheMasqueFusion:
        if (D::FiltreMasqueOuvert && D::MasqueVisible && D::MasquePresent)
            Appeler(S().RedessinerMasqueEditionRapide, "mod_Mask::RedessinerMasqueEditionRapide");
        else
            Appeler(S().RedessinerContourObjetVue, "mod_Tracer::RedessinerContourObjetVue");
        break;
    case RetoucheFusion:
        // Mask editing goes before the blend. With neither being edited, the blend is drawn for a
        // scroll but nothing is drawn for a zoom.
        if (D::EditionMasque)
            Appeler(S().RedessinerMasqueRapide, "mod_Mask::RedessinerMasqueRapide");
        else if (D::EditionFusion || defilement)
            Appeler(S().RedessinerFusionRapide, "mod_Fusion::RedessinerFusionRapide");
        break;
    default:
        Appeler(S().RedessinerContourObjetVue, "mod_Tracer::RedessinerContourObjetVue");
        break;
    }
}

void RedessinerChangementVue(VueCanevas&) {
    if (D::ModeOutil == OutilRetouche) {
        // A stale texture is renewed before the quick redraw, which would otherwise show the old
        // picture.
        if (!D::TextureImageAJour) Appeler(S().SetCurImageTexture, "frm_SVG::SetCurImageTexture");
        RedessinerRapidePixel(false);
    } else if (D::ModeOutil == OutilBezier) {
        // Raised again for callers that have not done so. It is not lowered here: that is left to
        // the caller, as PasZoom and ResetZoom do.
        D::ChangementVue = vb::True;
        main_window::Redessiner(true);
        Appeler(S().RedessinerBezier, "mod_Tracer::RedessinerBezier");
    } else {
        main_window::Redessiner(false);
    }
}

namespace {

void TravailDifferePixel() {
    switch (D::SousModeOutil) {
    case RetouchePinceau:
        // The working bitmap and the saved picture are renewed before the canvas is redrawn and
        // the brush or picture drawn over it.
        mod_PreparationFinir::CreerBitmapTravail();
        mod_PreparationFinir::SauverImageCourante();
        if (D::ModePinceau == 5) mod_Copie::RafraichirVue();
        main_window::Redessiner(true);
        if (D::ApercuMotif)
            mod_BrosseSub::DessinerBrosse();
        else
            Appeler(S().RedessinerImage, "mod_Tracer::RedessinerImage");
        if (D::ModePinceau == 0 || D::ModePinceau == 1)
            mod_BrosseSub::RedessinerCacheCanevas();
        break;
    case RetoucheMotif:
        main_window::Redessiner(true);
        // A visible mask takes precedence over the pattern preview here, so with both present only
        // the mask is drawn.
        if (D::MasqueVisible && D::MasquePresent)
            Appeler(S().DessinerMasque, "mod_Mask::DessinerMasque");
        else if (D::ApercuMotif)
            mod_BrosseSub::DessinerBrosse();
        else
            Appeler(S().RedessinerImage, "mod_Tracer::RedessinerImage");
        break;
    case RetoucheFiltre: case RetoucheMasque: case RetoucheMasqueFusion:
        if (D::MasquePresent) {
            if (D::TypeMasque == 2) {
                // Raised just around the rebuild, so the redraw that follows runs with it down
                // again.
                D::RecreationMasque = vb::True;
                Appeler(S().RecreerTextureTravail, "mod_Mask::RecreerTextureTravail");
                D::RecreationMasque = vb::False;
            }
            main_window::Redessiner(true);
            Appeler(S().DessinerMasque, "mod_Mask::DessinerMasque");
        } else if (D::SousModeOutil == RetoucheFiltre && D::FamilleFiltre == 0 && D::FiltreCourant == 6) {
            main_window::Redessiner(true);
            Appeler(S().RedessinerImage, "mod_Tracer::RedessinerImage");
        }
        break;
    case RetouchePinceauSimple:
        mod_PreparationFinir::SauverImageCourante();
        Appeler(S().RedessinerImage, "mod_Tracer::RedessinerImage");
        break;
    case RetoucheFusion:
        main_window::Redessiner(true);
        if (D::EditionMasque)
            Appeler(S().DessinerMasque, "mod_Mask::DessinerMasque");
        else if (D::EditionFusion)
            Appeler(S().DessinerFusion, "mod_Fusion::DessinerFusion");
        break;
    default:
        break;
    }
}

} // namespace

void TimerZoom_Timer(VueCanevas& vue) {
    if (D::Occupe) return; // the timer stays on and tries again
    // Both flags go down before the mode's work, so the redraws it calls no longer find a deferred
    // zoom pending.
    D::DefilementPixel = vb::False;
    D::ZoomDiffere = vb::False;
    switch (D::ModeOutil) {
    case OutilSelection: Appeler(S().CreerRegionsCadre, "mod_CreerPathRegionBorder::CreerRegionsCadre"); break;
    case OutilChemin:
    case OutilTransformation: Appeler(S().CreerRegion, "mod_CreerPathRegionBorder::CreerRegion"); break;
    case OutilMainLevee:
    case OutilCalligraphie: main_window::Redessiner(true); break;
    case OutilBezier:
        // Marks this one full redraw as the deferred one, and is lowered as soon as it returns.
        D::RedessinDiffere = vb::True;
        main_window::Redessiner(true);
        D::RedessinDiffere = vb::False;
        break;
    case OutilTexte:
        Appeler(S().CreerRegionsCadre, "mod_CreerPathRegionBorder::CreerRegionsCadre");
        Appeler(S().ConstruireCache, "mod_CacheTexte::ConstruireCache");
        break;
    case OutilTableau: Appeler(S().ConstruireCache, "mod_CacheTexte::ConstruireCache"); break;
    case OutilRetouche: TravailDifferePixel(); break;
    default: break;
    }
    // Stopping comes after the work, so a timer restarted during it is cancelled too, and
    // ZoomDiffere is lowered again to match.
    if (vue.TimerZoom) vue.TimerZoom->stop();
    D::ZoomDiffere = vb::False;
}

void WheelCtl1_MouseWheel(VueCanevas& vue, int32_t delta, Qt::KeyboardModifiers modifiers) {
    if (D::MoletteBloquee) return;
    // A visible viewer takes the turn before the focus and canvas tests below, and the zoom is
    // never reached. Shift changes pages, a plain turn scrolls the thumbnails by 180 either way.
    if (vue.cnrImageViewer && vue.cnrImageViewer->isVisible()) {
        D::MoletteBloquee = vb::True;
        const bool shift = modifiers & Qt::ShiftModifier;
        if (delta <= 0) {
            if (shift)
                mod_PDF::AfficherPageSuivante();
            else if (S().DefilerVignettesPDF)
                S().DefilerVignettesPDF(180);
        } else {
            if (shift)
                mod_PDF::AfficherPagePrecedente();
            else if (S().DefilerVignettesPDF)
                S().DefilerVignettesPDF(-180);
        }
        // Further turns of this burst are dropped until the event loop runs again.
        QTimer::singleShot(1, [] { D::MoletteBloquee = vb::False; });
        return;
    }
    if (D::FocusPolicesCarSpe || D::FocusBibliothequeFormes || D::FocusListePolices || D::InterligneEnCours) return;
    if (!D::CanevasActif) return;
    if (D::ModeOutil == OutilRetouche && D::ObjetCourant == 0) return;
    if (!(modifiers & Qt::ControlModifier)) return; // the canvas scrolls instead
    // Only the sign of delta counts: turns of 120 and 240 both make one step.
    if (delta > 0)
        AugmenterZoom(vue);
    else
        DiminuerZoom(vue);
}

} // namespace zoom

namespace mod_Wheel {

// Returns false on every path, so the turn still reaches the watched widget and its normal
// handling, such as scrolling.
bool IntercepteurMolette::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel || !watched->isWidgetType()) return false;
    // An unaccepted turn travels up the parents: take it once.
    auto* e = static_cast<QWheelEvent*>(event);
    // The address alone is not enough, since a later event may be built at the same place; the
    // timestamp tells them apart. dernier is compared but never dereferenced, so it may outlive
    // its event.
    static const QEvent* dernier = nullptr;
    static quint64 dernierInstant = 0;
    if (event == dernier && e->timestamp() == dernierInstant) return false;
    dernier = event;
    dernierInstant = e->timestamp();
    // A purely horizontal turn is used when there is no vertical part: y 0 and x 120 give 120.
    const int distance = e->angleDelta().y() != 0 ? e->angleDelta().y() : e->angleDelta().x();
    zoom::WheelCtl1_MouseWheel(vue_, distance, e->modifiers());
    return false;
}

} // namespace mod_Wheel
