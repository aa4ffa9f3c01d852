/*
 * Turns scroll bar values into the canvas offsets DecalageX and DecalageY and redraws in the way
 * the current tool needs. SetScroll derives the bars' ranges from the zoom, and RelierBarres
 * connects their callbacks to the handlers here. A change normally goes through mScroll_Scroll,
 * which updates one offset, then the rulers, then the canvas. Shared flags hold scrolling back
 * while another operation is under way.
 */
#include "ui/scrolling.h"

#include "canvas/input/state_input.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/vb_numbers.h"
#include "ui/cScrollBars.h"
#include "ui/rulers.h"
#include "ui/zoom.h"

#include <QTimer>

using namespace tool_modes;

namespace D = mod_Declaration;
using main_window::Appeler;

namespace scrolling {

namespace {

// Half the zoomed reference, stretched by the factor and divided by 15, the scale mScroll_Scroll
// multiplies back: zoom 2, reference 15000 and factor 1.8 give a range of 1800 and a large change
// of 900.
PlageBarre Plage(float zoom, int32_t reference, double facteur) {
    PlageBarre p;
    const int32_t demi = vb::IntDiv(vb::CLng(double(zoom) * reference), 2);
    p.Etendue = vb::IntDiv(vb::CLng(demi * facteur), 15);
    // The test also keeps a zoom of 0 out of the division, since its range is 0.
    if (p.Etendue > 0) p.LargeChange = vb::CLng(p.Etendue / double(zoom));
    return p;
}

void AppliquerPlage(cScrollBars& barres, int bar, const PlageBarre& p) {
    if (p.Etendue <= 0) {
        barres.SetVisible(bar, false);
        return;
    }
    barres.SetLargeChange(bar, p.LargeChange);
    barres.SetMax(bar, p.Etendue);
    // The range is symmetric, so value 0 is the middle of the travel.
    barres.SetMin(bar, -p.Etendue);
    barres.SetVisible(bar, true);
}

void RedemarrerTimer(QTimer* timer) {
    if (!timer) return;
    // Each call puts the timeout off again, so it fires only once the calls pause.
    timer->stop();
    timer->start();
}

void DessinerRegles(VueCanevas& vue) {
    if (vue.RulerH && vue.RulerV) rulers::DrawRuler(*vue.RulerH, *vue.RulerV);
}

} // namespace

PlageBarre PlageVerticale(float zoom, int32_t refHauteur) { return Plage(zoom, refHauteur, 1.8); }

PlageBarre PlageHorizontale(float zoom, int32_t refLargeur) { return Plage(zoom, refLargeur, 1.7); }

void SetScroll(cScrollBars& barres) {
    AppliquerPlage(barres, cScrollBars::Vertical, PlageVerticale(D::Zoom, D::EcranRefHauteur));
    AppliquerPlage(barres, cScrollBars::Horizontal, PlageHorizontale(D::Zoom, D::EcranRefLargeur));
}

void mScroll_Change(VueCanevas& vue, int bar) {
    if (D::InterligneEnCours) return;
    if (D::PanMilieu) {
        DessinerRegles(vue); // the pan redraws the canvas itself
        return;
    }
    mScroll_Scroll(vue, bar);
}

void mScroll_Scroll(VueCanevas& vue, int bar) {
    // ChangementVue also stops a scroll raised from within the Bezier redraw below, which sets it.
    if (D::InterligneEnCours || D::ChangementVue || D::ActionEnCours || D::Effet3DEnCours) return;
    if (D::ModeOutil == OutilRetouche && D::ObjetCourant == 0) return;
    if (!vue.mScroll) return;
    if (bar == cScrollBars::Horizontal) {
        // At value 0 the zoomed reference area is centred; zoom 2, reference 15000 and value 100
        // give -7500 - 1500 = -9000, before the centring correction is taken off.
        D::DecalageX = float((1 - double(D::Zoom)) / 2 * D::EcranRefLargeur - vue.mScroll->Value(0) * 15.0);
        D::DecalageX = D::DecalageX - D::CentrageX;
    } else {
        D::DecalageY = float((1 - double(D::Zoom)) / 2 * D::EcranRefHauteur - vue.mScroll->Value(1) * 15.0);
        D::DecalageY = D::DecalageY - D::CentrageY;
    }
    // Comes after the offsets, which DrawRuler reads for its origins.
    DessinerRegles(vue);
    switch (D::ModeOutil) {
    case OutilRetouche:
        D::DefilementPixel = vb::True;
        // An outdated texture is renewed before the quick redraw that follows.
        if (!D::TextureImageAJour) Appeler(main_window::Services().SetCurImageTexture, "frm_SVG::SetCurImageTexture");
        zoom::RedessinerRapidePixel(true);
        RedemarrerTimer(vue.TimerZoom);
        break;
    case OutilBezier:
        D::ChangementVue = vb::True;
        main_window::Redessiner(true);
        Appeler(main_window::Services().RedessinerBezier, "mod_Tracer::RedessinerBezier");
        D::ChangementVue = vb::False;
        zoom::ReArmerZoomDiffere(vue);
        break;
    case OutilMainLevee:
    case OutilCalligraphie:
        main_window::Redessiner(false);
        // Calligraphy modes 0 and 1 redraw without arming the delayed zoom pass.
        if (D::ModeOutil == OutilMainLevee || (D::ModeCalligraphie != 0 && D::ModeCalligraphie != 1))
            zoom::ReArmerZoomDiffere(vue);
        break;
    case OutilTexte:
    case OutilTableau:
        // Raised only around the redraw, which can thus tell scrolling from an ordinary repaint.
        D::DefilementEnCours = vb::True;
        main_window::Redessiner(false);
        D::DefilementEnCours = vb::False;
        zoom::ReArmerZoomDiffere(vue);
        break;
    default:
        main_window::Redessiner(false);
        break;
    }
}

void mScroll_EndScroll(VueCanevas& vue) {
    if (D::ModeOutil != OutilRetouche) return;
    const int32_t s = D::SousModeOutil;
    // Only these sub-modes restart the timer at the end of a scroll; the filter and mask ones do
    // so only while FiltreMasqueOuvert is set.
    if (s == RetouchePinceau || s == RetoucheMotif || s == RetouchePinceauSimple || s == RetoucheFusion ||
        s == RetoucheMasqueFusion || ((s == RetoucheFiltre || s == RetoucheMasque) && D::FiltreMasqueOuvert))
        RedemarrerTimer(vue.TimerZoom);
}

void mScroll_MouseMove(VueCanevas&) {
    // Renews an outdated texture as the pointer passes over a bar, so a scroll that follows need
    // not wait for it.
    if (D::ModeOutil == OutilRetouche && !D::TextureImageAJour)
        Appeler(main_window::Services().SetCurImageTexture, "frm_SVG::SetCurImageTexture");
    // Not built yet: the colour strip's border-colour button goes back to its
    // plain face (image 0 of imgBorderColor, or imgBorderColor15, shown again
    // when image 1 shows). Its boxes exist, its three images do not yet.
}

void RelierBarres(VueCanevas& vue) {
    if (!vue.mScroll) return;
    // The callbacks keep this pointer, so vue must outlive the bars or their last event.
    VueCanevas* v = &vue;
    vue.mScroll->Change = [v](int bar) { mScroll_Change(*v, bar); };
    vue.mScroll->Scroll = [v](int bar) { mScroll_Scroll(*v, bar); };
    vue.mScroll->EndScroll = [v] { mScroll_EndScroll(*v); };
    vue.mScroll->MouseMove = [v] { mScroll_MouseMove(*v); };
}

} // namespace scrolling
