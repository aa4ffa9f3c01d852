/*
 * Turns pointer movement on the bar into two marker positions, then into tone bounds for the
 * light/dark filter. The press stores the pointer's distance to each marker and which marker is
 * held, each move places the markers and may launch a filter run, and the release starts the timer
 * with the final-pass flag set. Slots 1 and 2 of PositionsMarqueurs hold the left and right
 * markers as fractions of the bar's width.
 */
#include "ui/range_bar.h"

#include "canvas/state_view.h"
#include "core/MTConnector.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "platform/vb_numbers.h"

#include <QTimer>
#include <QWidget>

namespace D = mod_Declaration;
using main_window::Appeler;

namespace range_bar {

namespace {

void DessinerBarre() { Appeler(main_window::Services().DessinerBarreClairFonce, "mod_ClairFonce::DessinerBarreClairFonce"); }

bool TimerActif(const ContexteBarre& b) { return b.TimerFiltre && b.TimerFiltre->isActive(); }

// Job 50 on the main window's worker runs the light/dark filter.
constexpr int32_t JobClairFonce = 50;

} // namespace

void picMarge_MouseDown(ContexteBarre& b, float x) {
    D::ReglageEnCours = vb::True;
    const bool survol = D::MarqueursSurvoles[1] || D::MarqueursSurvoles[2];
    const float W = b.Largeur;
    // With W 200, markers at 0.25 and 0.75 and x 90, the distances are 40 and 60; their sum, 100,
    // is the range's width, which a whole-range drag keeps.
    D::EcartPlageGauche = x - W * D::PositionsMarqueurs[1];
    D::EcartPlageDroit = W * D::PositionsMarqueurs[2] - x;
    // The drag is already armed at this point; a pending timer or a running action skips only the
    // filter preparation and the choice of marker.
    if (TimerActif(b) || D::ActionEnCours) return;
    D::ApercuRapide = vb::True;
    // The worker is restarted here, before the moves of this drag hand it job 50.
    if (!D::SansThread && b.MTC) {
        b.MTC->EndThread();
        b.MTC->StartThread();
    }
    D::AfficherCanal = vb::False;
    D::ApercuDesactive = vb::False;
    D::MarqueurActif = 0;
    if (!survol) return; // the drag moves the whole range
    // If both markers are under the pointer, the second pass overwrites the first and marker 2 is
    // the one dragged.
    for (size_t i = 1; i <= 2; ++i) {
        D::MarqueursChoisis[i] = D::MarqueursSurvoles[i];
        if (D::MarqueursChoisis[i]) D::MarqueurActif = uint8_t(i);
    }
    DessinerBarre();
}

void DeplacerMarqueurs(float x, float W) {
    float& gauche = D::PositionsMarqueurs[1];
    float& droite = D::PositionsMarqueurs[2];
    const float a = x / W;
    switch (D::MarqueurActif) {
    case 0:
        // Both markers stay 10 pixels off the ends without the range shrinking: with W 200 and
        // distances 40 and 60, x 30 gives 0.05 and 0.55, still half the bar.
        if (x - D::EcartPlageGauche < 10) {
            gauche = 10 / W;
            droite = (D::EcartPlageGauche + 10 + D::EcartPlageDroit) / W;
        } else if (W - 10 < D::EcartPlageDroit + x) {
            droite = (W - 10) / W;
            gauche = (W - 10 - D::EcartPlageGauche - D::EcartPlageDroit) / W;
        } else {
            gauche = (x - D::EcartPlageGauche) / W;
            droite = (D::EcartPlageDroit + x) / W;
        }
        break;
    case 1:
        if (x < 10) {
            gauche = 10 / W;
        } else if (W * droite > x) {
            gauche = a;
        } else {
            gauche = x > W - 10 ? (W - 10) / W : a;
            droite = gauche; // the right marker is pushed along
        }
        break;
    case 2:
        if (x > W - 10) {
            droite = (W - 10) / W;
        } else if (W * gauche < x) {
            droite = a;
        } else {
            droite = x < 10 ? 10 / W : a;
            gauche = droite; // the left marker is pushed along
        }
        break;
    default:
        break;
    }
}

void picMarge_MouseMove(ContexteBarre& b, float x, float y) {
    if (!D::ReglageEnCours) {
        if (auto& tester = main_window::Services().TesterMarqueurs)
            tester(int(x), int(y));
        D::SurvolBarreEfface = vb::False;
        return;
    }
    // Guards the division by the width in DeplacerMarqueurs.
    if (!(b.Largeur > 0)) return;
    DeplacerMarqueurs(x, b.Largeur);
    DessinerBarre();
    // While the timer runs the markers still follow the pointer, but the bounds stay as they are.
    if (TimerActif(b)) return;
    // Fractions become tones from 0 to 255; 0.2 gives 51.
    D::BorneClairFonceBas = vb::CLng(double(D::PositionsMarqueurs[1]) * 255);
    D::BorneClairFonceHaut = vb::CLng(double(D::PositionsMarqueurs[2]) * 255);
    if (D::RetablissementEnCours) return;
    // One run at a time: moves arriving during a run only update the bounds.
    if (!D::ActionEnCours) {
        D::ActionEnCours = true;
        if (D::SansThread)
            Appeler(main_window::Services().AppliquerClairFonce, "mod_Filtre::AppliquerClairFonce");
        else if (b.MTC)
            b.MTC->CallThread(JobClairFonce, 0);
    }
    D::SurvolBarreEfface = vb::False;
}

void picMarge_MouseUp(ContexteBarre& b) {
    if (b.picDraw && D::CurseurAttente) b.picDraw->setCursor(*D::CurseurAttente);
    // Set before the timer starts, so its tick finds the flag.
    D::PasseFinaleFiltre = vb::True;
    D::ReglageEnCours = vb::False;
    if (b.TimerFiltre) b.TimerFiltre->start();
    if (b.picDraw) b.picDraw->setFocus();
}

void picMarge_Paint() { DessinerBarre(); }

void picMarge_DblClick(ContexteBarre& b) {
    D::PositionsMarqueurs[1] = 0.5f;
    D::PositionsMarqueurs[2] = 0.5f;
    // The same 0.5 * 255 that a move would compute for centred markers.
    D::BorneClairFonceBas = vb::CLng(127.5);
    D::BorneClairFonceHaut = vb::CLng(127.5);
    if (b.TimerFiltre) b.TimerFiltre->start();
}

} // namespace range_bar
