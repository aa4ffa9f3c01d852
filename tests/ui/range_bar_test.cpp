/*
 * Drives the range bar's mouse handlers directly, with a timer and a width in place of a real bar.
 * A press, a move and a release shift two markers, kept as fractions of the width, and the move
 * turns them into filter bounds on a scale of 255. A move runs one filter pass when none is
 * running, and the release arms the timer for a final one. The handlers work on globals, so the
 * tests set these first and reset several afterwards.
 */
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "platform/vb_numbers.h"
#include "ui/range_bar.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace D = mod_Declaration;

namespace {

struct CasGlissement {
    const char* nom;
    float gauche, droite; // markers at the press
    bool survolGauche, survolDroit;
    float presse, vers;   // pointer x at the press and at the move
    float gaucheAttendu, droiteAttendu;
};

// A bar 200 pixels wide, run inline (no worker); the filter pass is counted.
TEST(RangeBarTest, MarkerAndRangeDrags) {
    // Markers stay between 0.05 and 0.95. In "range to the left" the pointer moves -55 of 200
    // pixels, or -0.275: the left marker would reach 0.025, is held at 0.05, and the right one
    // keeps its distance of 0.2. A single marker dragged past the other takes it along.
    const CasGlissement cas[] = {
        {"left to its limit", 0.3f, 0.5f, true, false, 60, 5, 0.05f, 0.5f},
        {"left past right", 0.3f, 0.5f, true, false, 60, 195, 0.95f, 0.95f},
        {"right past left", 0.3f, 0.5f, false, true, 100, 2, 0.05f, 0.05f},
        {"range to the left", 0.3f, 0.5f, false, false, 80, 25, 0.05f, 0.25f},
        {"range to the right", 0.3f, 0.5f, false, false, 80, 185, 0.75f, 0.95f},
        {"range inside", 0.3f, 0.5f, false, false, 80, 100, 0.4f, 0.6f},
    };
    int passes = 0;
    main_window::Services() = ServicesFenetre{};
    main_window::Services().AppliquerClairFonce = [&] { ++passes; D::ActionEnCours = false; };
    D::SansThread = true;
    QTimer timerFiltre;
    range_bar::ContexteBarre barre{&timerFiltre, nullptr, nullptr, 200};
    for (const CasGlissement& c : cas) {
        D::ActionEnCours = false;
        D::RetablissementEnCours = vb::False;
        D::PositionsMarqueurs = {0, c.gauche, c.droite};
        // The hover flags decide what the press grabs: one marker, or the whole range when neither
        // is set. Entry 0 is unused.
        D::MarqueursSurvoles = {0, vb::ToBool16(c.survolGauche), vb::ToBool16(c.survolDroit)};
        passes = 0;
        range_bar::picMarge_MouseDown(barre, c.presse);
        range_bar::picMarge_MouseMove(barre, c.vers, 10);
        EXPECT_NEAR(D::PositionsMarqueurs[1], c.gaucheAttendu, 1e-6) << c.nom;
        EXPECT_NEAR(D::PositionsMarqueurs[2], c.droiteAttendu, 1e-6) << c.nom;
        EXPECT_EQ(D::BorneClairFonceBas.load(), vb::CLng(double(D::PositionsMarqueurs[1]) * 255)) << c.nom;
        EXPECT_EQ(passes, 1) << c.nom;
        range_bar::picMarge_MouseUp(barre);
        EXPECT_TRUE(timerFiltre.isActive()) << c.nom; // the final pass follows
        EXPECT_EQ(D::ReglageEnCours, vb::False);
        // Stopped so that the next case sees only its own release arm the timer.
        timerFiltre.stop();
    }
    // The final pass each release armed never runs here.
    D::PasseFinaleFiltre = vb::False;
    D::SansThread = false;
    // The pass refers to the local counter, so it must not outlive this test.
    main_window::Services() = ServicesFenetre{};
}

TEST(RangeBarTest, DoubleClickCentresBothMarkers) {
    QTimer timerFiltre;
    range_bar::ContexteBarre barre{&timerFiltre, nullptr, nullptr, 200};
    range_bar::picMarge_DblClick(barre);
    // The middle is 0.5 * 255 = 127.5, which rounds to the even 128.
    EXPECT_EQ(D::BorneClairFonceBas.load(), 128);
    EXPECT_EQ(D::BorneClairFonceHaut.load(), 128);
    EXPECT_TRUE(timerFiltre.isActive());
    D::PositionsMarqueurs = {0, 0, 1};
    D::MarqueurActif = 0;
    D::ReglageEnCours = vb::True;
    D::ActionEnCours = true; // a pass runs: the move only updates the bounds
    timerFiltre.stop();
    D::EcartPlageGauche = 0;
    D::EcartPlageDroit = 200;
    range_bar::picMarge_MouseMove(barre, 0, 0);
    // The left marker is held at 0.05, and 12.75 rounds to 13.
    EXPECT_EQ(D::BorneClairFonceBas.load(), vb::CLng(0.05 * 255));
    D::ActionEnCours = false;
    D::ReglageEnCours = vb::False;
}

} // namespace
