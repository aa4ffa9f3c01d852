// The main window's timers: deferred, retried and periodic steps that run on
// the user-interface thread after the current event has returned.
#include "ui/frm_SVG.h"

#include "app/mod_Ouverture.h"
#include "brushes/mod_Curseur.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_Pages.h"
#include "document/mod_UndoRedo.h"
#include "document/busy_cursor.h"
#include "document/mod_UndoRedoImage.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/mod_AccepterAnnulerAffecter.h"
#include "filters/mask/mod_Mask.h"
#include "filters/mask/state_mask.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filters.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/docking_panes.h"
#include "platform/vb_numbers.h"
#include "text/mod_Texte.h"
#include "ui/state_shell.h"
#include "ui/worker_jobs.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPoint>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>

using namespace tool_modes;

namespace {

struct TimerDef {
    QTimer frm_SVG::*timer;
    int interval;
    void (frm_SVG::*tick)();
};

} // namespace

void frm_SVG::InitialiserTimers() {
    static const TimerDef timers[] = {
        {&frm_SVG::TimerFinOuverture, 400, &frm_SVG::TimerFinOuverture_Timer},
        {&frm_SVG::TimerInfoTime, 3000, &frm_SVG::TimerInfoTime_Timer},
        {&frm_SVG::TimerInfo, 1, &frm_SVG::TimerInfo_Timer},
        {&frm_SVG::TimerInfoFiltreMask, 100, &frm_SVG::TimerInfoFiltreMask_Timer},
        {&frm_SVG::TimerTimeOpen, 4000, &frm_SVG::TimerTimeOpen_Timer},
        {&frm_SVG::TimerUnLoad, 1, &frm_SVG::TimerUnLoad_Timer},
        {&frm_SVG::TimerUnLoadLast, 4000, &frm_SVG::TimerUnLoadLast_Timer},
        {&frm_SVG::TimerAbortLoading, 10, &frm_SVG::TimerAbortLoading_Timer},
        {&frm_SVG::TimerPaneSelected, 1, &frm_SVG::TimerPaneSelected_Timer},
        {&frm_SVG::TimerPage, 1, &frm_SVG::TimerPage_Timer},
        {&frm_SVG::TimerCreateRegion, 1, &frm_SVG::TimerCreateRegion_Timer},
        {&frm_SVG::TimerQRCode, 1, &frm_SVG::TimerQRCode_Timer},
        {&frm_SVG::TimerLineSpace, 500, &frm_SVG::TimerLineSpace_Timer},
        {&frm_SVG::TimerOmbre, 100, &frm_SVG::TimerOmbre_Timer},
        {&frm_SVG::TimerFiltre, 100, &frm_SVG::TimerFiltre_Timer},
        {&frm_SVG::TimerProgression, 10, &frm_SVG::TimerProgression_Timer},
        {&frm_SVG::TimerCaret, 400, &frm_SVG::TimerCaret_Timer},
        {&frm_SVG::TimerSave, 1, &frm_SVG::TimerSave_Timer},
        {&frm_SVG::TimerZoom, 500, &frm_SVG::TimerZoom_Timer},
        {&frm_SVG::TimerAttributs, 100, &frm_SVG::TimerAttributs_Timer},
        {&frm_SVG::TimerSaveDataImage, 1, &frm_SVG::TimerSaveDataImage_Timer},
        {&frm_SVG::TimerCurseur, 1, &frm_SVG::TimerCurseur_Timer},
    };
    for (const TimerDef& def : timers) {
        QTimer& timer = this->*def.timer;
        timer.setParent(this);
        timer.setInterval(def.interval);
        const auto tick = def.tick;
        connect(&timer, &QTimer::timeout, this, [this, tick] { (this->*tick)(); });
    }
}

void frm_SVG::TimerFinOuverture_Timer() {
    if (!mod_Declaration::FinOuvertureArmee) return;
    // Stopped before the second stage runs: its modal welcome window runs an
    // event loop in which the timer would otherwise fire again.
    TimerFinOuverture.stop();
    mod_Ouverture::FinirOuverture();
}

void frm_SVG::TimerInfoTime_Timer() {
    TimerInfoTime.stop();
    if (mod_Declaration::Preferences.InfoPanneauxVue == 0) AfficherInfoPanneaux();
}

// Slides the panes information box open, 10 units per tick.
void frm_SVG::TimerInfo_Timer() {
    cnrInfo->resize(cnrInfo->width(), cnrInfo->height() + 10);
    if (cnrInfo->height() > 240 * mod_Declaration::FacteurAffichage) TimerInfo.stop();
}

void frm_SVG::TimerInfoFiltreMask_Timer() {
    using mod_Declaration::FacteurAffichage;
    const int w = vb::CInt(535 * FacteurAffichage);
    const int h = vb::CInt(88 * FacteurAffichage);
    const QRect r = RectangleCommande(4, 30300);
    const QPoint haut = picDraw->mapFrom(this, QPoint(r.left(), 0));
    cnrInfoFiltreMask->setGeometry(haut.x() - w, vb::CInt(75 * FacteurAffichage) + r.top() + r.bottom(), w, h);
    cnrInfoFiltreMask->raise();
    cnrInfoFiltreMask->show();
    TimerInfoFiltreMask.stop();
}

void frm_SVG::TimerTimeOpen_Timer() {
    mod_Declaration::DelaiOuvertureEcoule = true;
    TimerTimeOpen.stop();
}

void frm_SVG::TimerUnLoad_Timer() {
    if (EstOccupe() || mod_Declaration::VignettesPDFEnCours) return;
    TimerUnLoad.stop();
    TimerUnLoadLast.stop();
    close();
}

void frm_SVG::TimerUnLoadLast_Timer() {
    using namespace mod_Declaration;
    TimerUnLoad.stop();
    TimerUnLoadLast.stop();
    // The busy flags guard work that may still run on the worker: end it
    // (abort, then wait for it) before the close frees what it uses.
    TerminerTravailEnCours();
    DelaiOuvertureEcoule = true;
    DemarrageTermine = true;
    Occupe = false;
    ActionEnCours = false;
    VignettesPDFEnCours = vb::False;
    Effet3DEnCours = vb::False;
    close();
}

void frm_SVG::TimerAbortLoading_Timer() {
    TimerAbortLoading.stop();
    vb::MsgBox(mod_Caption::GetCaption178(21) + FichierEchec.right(3).toUpper() + QLatin1Char('.'), vb::vbInformation);
}

void frm_SVG::TimerPaneSelected_Timer() {
    for (int i = 1; i <= DockingPaneManager->Count(); ++i) {
        if (DockingPaneManager->Pane(i)->Selected()) {
            mod_Declaration::PanneauCourant = i;
            break;
        }
    }
    TimerPaneSelected.stop();
}

void frm_SVG::TimerPage_Timer() {
    TimerPage.stop();
    mod_Pages::TracerListePages(0, 0, false);
}

// The line spacing came to rest: the character regions follow once no action runs.
void frm_SVG::TimerCreateRegion_Timer() {
    if (mod_Declaration::ActionEnCours) return;
    mod_Declaration::InterligneEnCours = vb::False;
    mod_Texte::CalculerRegionsCaracteres(mod_Declaration::ObjetCourant);
    TimerCreateRegion.stop();
}

void frm_SVG::TimerQRCode_Timer() {
    mod_Declaration::FermetureQRCode = vb::False;
    mod_Tracer::Redessiner(false);
    TimerQRCode.stop();
}

void frm_SVG::TimerLineSpace_Timer() {
    mod_Declaration::InterligneEnCours = vb::False;
    TimerLineSpace.stop();
}

void frm_SVG::TimerOmbre_Timer() {
    if (!mod_Declaration::ActionEnCours) TimerOmbre.stop();
}

namespace {
// The mask panel's final full-size pass after its level or hardness slider
// was released; false when the panel has none pending.
bool FinirPasseMasque() {
    namespace D = mod_Declaration;
    if (vb::IsTrue(D::NiveauMasqueRelache)) {
        D::ApercuRapide = vb::False;
        mod_Mask::AppliquerMasque();
        D::sMaskImage = QImage();
        busy_cursor::CurseurFleche();
        D::NiveauMasqueRelache = vb::False;
        return true;
    }
    if (!vb::IsTrue(D::FiltreMasqueOuvert) || D::TypeMasque != 4) return false;
    mod_Mask::AppliquerMasqueCirculaire(true);
    mod_Mask::CreerTextureMasque();
    busy_cursor::CurseurFleche();
    return true;
}
} // namespace

// The final filter pass waits for the preview job under way (and the mask
// panel's), then hides the colour strips' pop-ups and runs on the whole
// picture.
void frm_SVG::TimerFiltre_Timer() {
    using namespace mod_Declaration;
    if (ActionEnCours || MasqueEnCours) return;
    if (FinirPasseMasque()) {
        TimerFiltre.stop();
        // The pass through the mask was the final one: the picture redraws
        // no longer wait for another.
        PasseFinaleFiltre = vb::False;
        return;
    }
    const bool occupe = Occupe;
    Occupe = true;
    TimerFiltre.stop();
    for (QWidget* popup : {cnrContraste, cnrGamma, cnrBrillance, cnrSaturation, cnrRed, cnrGreen, cnrBlue, cnrDeltaL,
                           cnrDeltaA, cnrDeltaB})
        if (popup) popup->hide();
    ReglageFiltreEnCours = vb::False;
    ApercuRapide = vb::False;
    mod_AccepterAnnulerAffecter::Accepter();
    // The final pass has run, or runs on the worker with the canvas held: no
    // other is pending, whichever filter it was (a tone pass also clears the
    // flag itself), so the picture redraws do not wait for one that never comes.
    PasseFinaleFiltre = vb::False;
    // The final pass has read it: a gamma adjustment applies the gamma, not
    // brightness and contrast.
    GammaEnCours = false;
    mod_Filtre::DefinirCurseurFiltre();
    Occupe = occupe;
}

// The progress of the running job into the bar. The torsion routine passes
// 100 while it still works: its job's own ending installs the result.
void frm_SVG::TimerProgression_Timer() {
    ProgressBar->setValue(std::min(mod_Declaration::ValeurProgression.load(), 100));
}

// The end of an opacity adjustment, once its job is over: the working
// pictures go and the change becomes one undo step.
void frm_SVG::TimerAttributs_Timer() {
    if (mod_Declaration::ActionEnCours) return;
    mod_AccepterAnnulerAffecter::LibererImagesTravail();
    TimerAttributs.stop();
    mod_UndoRedo::SauverEtat(true);
}

// A finished filter's picture undo snapshot, taken here rather than on the
// worker. A job started since (the final pass an accepted filter runs) writes
// the working picture and the pixel array the snapshot fills: the snapshot
// waits for it, retried at the next tick. The worker itself is asked too: the
// ending of the job before can lower the busy flag while that job runs.
void frm_SVG::TimerSaveDataImage_Timer() {
    if (worker_jobs::ImagesEnTravail()) return;
    TimerSaveDataImage.stop();
    mod_UndoRedoImage::SauverEtat();
}

// Retried at the next tick while a command runs or Ctrl is held (Ctrl
// shows a cursor of its own).
void frm_SVG::TimerCurseur_Timer() {
    if (mod_Declaration::Occupe || vb::IsTrue(mod_Declaration::CtrlEnfonce)) return;
    mod_Curseur::ChoisirCurseur();
    TimerCurseur.stop();
}

void frm_SVG::TimerCaret_Timer() {
    using namespace mod_Declaration;
    if (SourisEnfoncee || ToucheEnfoncee) return;
    CurseurTexteVisible = CurseurTexteVisible ? vb::False : vb::True;
    if (CaretDeplace) {
        CurseurTexteVisible = vb::True;
        CaretDeplace = vb::False;
    }
    mod_Tracer::Redessiner(false);
}

// ---------------------------------------------------------------------------
// Saving indicator
// ---------------------------------------------------------------------------

void frm_SVG::ShowRectangleSave() {
    picSave->setGeometry(picDraw->rect());
    picSave->setPixmap(picDraw->grab());
    Shape->setGeometry(picSave->rect());
    picSave->show();
    picSave->raise();
    PourcentSauvegarde = 100;
    PasSauvegarde = 2.0f;
    // The redraw a save usually asks for right after draws nothing: the
    // frozen picture stays while the indicator shrinks. A save that asks for
    // none must not pass the skip on to the next change (an undo right after
    // a save would stay off the screen): the flag goes when the save's event
    // is over.
    mod_Declaration::IgnorerRedessin = vb::True;
    QTimer::singleShot(0, this, [] { mod_Declaration::IgnorerRedessin = vb::False; });
    TimerSave.start();
}

void frm_SVG::TimerSave_Timer() {
    PasSauvegarde += 0.4f;
    PourcentSauvegarde -= vb::CLng(PasSauvegarde);
    if (PourcentSauvegarde >= 10) {
        const int w = vb::CLng(double(picDraw->width()) * PourcentSauvegarde / 100);
        const int h = vb::CLng(double(picDraw->height()) * PourcentSauvegarde / 100);
        if (w > 0 && h > 0) Shape->setGeometry((picDraw->width() - w) / 2, (picDraw->height() - h) / 2, w, h);
        return;
    }
    TimerSave.stop();
    picSave->hide();
    // The frozen picture was a grab of what the canvas presented: outside the
    // publication view the canvas shows its presented picture again.
    if (mod_Declaration::ModeOutil != OutilPublication) mod_Tracer::AfficherTampon();
    picSave->clear();
}
