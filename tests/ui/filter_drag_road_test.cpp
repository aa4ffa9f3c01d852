// The road of a colour filter tuned on the picture in the started window: a
// picture dropped, the filter sub-mode and black and white chosen, the
// button pressed on the picture and dragged up: the reduced copy previewed
// with the gizmo; released: the sliders take the values, one full pass and
// one undo state; brightness and contrast by a drag; the hint on masks
// after the first tuned filter, closed by its button; the live histogram
// over the preview, shown and hidden by its button; the undo snapshot,
// a new filter's choice, the page operations and the picture sub-mode
// letters wait for a job under way, and leaving the picture mode stops it
// first.
#include "app/mod_InitialisationDestruction.h"
#include "canvas/input/pointer_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/MTConnector.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_startup.h"
#include "document/mod_Pages.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filters.h"
#include "platform/slider.h"
#include "support/picture_fixtures.h"
#include "support/filter_road.h"
#include "ui/frm_Accueil.h"
#include "ui/frm_SVG_strips.h"
#include "ui/mod_Vignette.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "ui/tool_switch.h"
#include "ui/worker_jobs.h"

#include <QLineEdit>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;

using FilterDragRoadTest = FilterRoadTest;

TEST_F(FilterDragRoadTest, BlackAndWhiteTunedByADragOnThePicture) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::MotifCouleurs(120, 80), "photo.png"));
    Commande(40065);
    ASSERT_EQ(D::FamilleFiltre, 7);
    ASSERT_EQ(D::FiltreEffet, 6);
    ASSERT_FALSE(D::curImage.isNull());
    ASSERT_FALSE(D::sImage.isNull());
    ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerFiltre.isActive(); }));
    // The table the pass reads, which the filter tables' loading (its
    // progress display not built) would give.
    mod_Filtre::DefinirDonneesGamma();
    const float echelle = D::EchelleEcran;
    D::EchelleEcran = 1; // 96 dots per inch
    const QImage intacte = D::curImage.copy();
    const QImage reduite = D::sImage.copy();
    const int32_t etats = D::DernierEtatImage;

    const float x = D::DecalageX + 60 * D::Zoom, y = D::DecalageY + 40 * D::Zoom;
    window->picDraw_MouseDown(pointer_input::BoutonGauche, 0, x, y);
    EXPECT_EQ(D::ApercuRapide, vb::True);
    window->picDraw_MouseMove(pointer_input::BoutonGauche, 0, x, y - 150);
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    EXPECT_EQ(D::CorrectionVert.load(), 20);
    EXPECT_EQ(D::CorrectionRouge.load(), 0);
    EXPECT_EQ(window->cnrGreenTB->txt->text(), QStringLiteral("20"));
    EXPECT_EQ(mod_Filtre::GizmoFiltre(), 4) << "the triad and gamma gizmo while the button is held";
    EXPECT_EQ(D::MasquerGizmo, vb::False);
    EXPECT_NE(D::sImage, reduite) << "the reduced copy previewed";
    EXPECT_EQ(D::curImage, intacte);

    window->picDraw_MouseUp(pointer_input::BoutonGauche, 0, x, y - 150);
    ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerFiltre.isActive(); }));
    ASSERT_TRUE(WaitFor([&] { return !window->TimerSaveDataImage.isActive(); }));
    EXPECT_EQ(D::ApercuRapide, vb::False);
    EXPECT_EQ(window->SliderGreen->Position(), 20);
    EXPECT_NE(D::curImage, intacte) << "the full pass on the working picture";
    EXPECT_EQ(D::DernierEtatImage, etats + 1) << "one picture undo state";
    EXPECT_EQ(D::MasquerGizmo, vb::False);
    D::EchelleEcran = echelle;
}

// Brightness and contrast tuned by a drag on the picture: the displacement
// across sets the contrast and the displacement up the brightness, in
// pixels over the screen's twips per pixel, each scaled by its slider (half
// the slider's width reaches its maximum); the release moves the sliders to
// the values.
TEST_F(FilterDragRoadTest, BrightnessAndContrastFollowTheDragScaledByTheirSliders) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnLuminosite());
    D::Contraste = D::Brillance = 0;
    const double twips = mod_InitialisationDestruction::TwipsParPixelEcran();
    const auto attendu = [twips](const qb::Slider* s, double pixels) {
        const double n = std::nearbyint(pixels / twips * s->PositionMax() / (s->width() / 2.0));
        return int32_t(std::clamp(n, s->PositionMin(), s->PositionMax()));
    };
    const int32_t contraste = attendu(window->SliderContraste, 300), brillance = attendu(window->SliderBrillance, 150);
    ASSERT_GT(contraste, 0);
    ASSERT_GT(brillance, 0);

    const float x = D::DecalageX + 60 * D::Zoom, y = D::DecalageY + 40 * D::Zoom;
    window->picDraw_MouseDown(pointer_input::BoutonGauche, 0, x, y);
    window->picDraw_MouseMove(pointer_input::BoutonGauche, 0, x + 300, y - 150);
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    EXPECT_EQ(D::Contraste.load(), contraste);
    EXPECT_EQ(D::Brillance.load(), brillance);

    window->picDraw_MouseUp(pointer_input::BoutonGauche, 0, x + 300, y - 150);
    ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerFiltre.isActive(); }));
    EXPECT_EQ(window->SliderContraste->Position(), contraste);
    EXPECT_EQ(window->SliderBrillance->Position(), brillance);
}

// The first filter tuned by a drag is followed by the hint that a filter can
// also go through a brush or a gradient: shown once, beside the mask button,
// it stays over the canvas until its own button closes it.
TEST_F(FilterDragRoadTest, TheFirstTunedFilterShowsTheMaskHintWhoseButtonClosesIt) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::MotifCouleurs(120, 80), "photo.png"));
    Commande(40020);
    ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerFiltre.isActive(); }));
    ASSERT_EQ(D::Preferences.InfoFiltreMaskVue, vb::False);
    const float x = D::DecalageX + 60 * D::Zoom, y = D::DecalageY + 40 * D::Zoom;
    window->picDraw_MouseDown(pointer_input::BoutonGauche, 0, x, y);
    window->picDraw_MouseMove(pointer_input::BoutonGauche, 0, x + 100, y - 50);
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    window->picDraw_MouseUp(pointer_input::BoutonGauche, 0, x + 100, y - 50);
    ASSERT_TRUE(WaitFor([&] { return window->cnrInfoFiltreMask->isVisible(); }));

    QPushButton* fermer = window->cmdFermerInfoFiltreMask;
    ASSERT_NE(fermer, nullptr);
    EXPECT_TRUE(fermer->isVisible());
    EXPECT_EQ(fermer->text(), QStringLiteral("Fermer"));
    EXPECT_TRUE(window->cnrInfoFiltreMask->rect().contains(fermer->geometry()));
    QTest::mouseClick(fermer, Qt::LeftButton);
    EXPECT_FALSE(window->cnrInfoFiltreMask->isVisible());
}

// The live histogram over the brightness filter's preview: the ribbon's
// histogram button draws the box of curves over the canvas's lower left
// corner (380 x 160, 10 pixels off the left edge, its bottom 30 above the
// canvas's), and a second click takes it away.
TEST_F(FilterDragRoadTest, TheHistogramButtonShowsTheCurvesOfThePreviewAndHidesThem) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::MotifCouleurs(120, 80), "photo.png"));
    Commande(40020);
    ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerFiltre.isActive(); }));
    qb::CommandBarControl* bouton = window->CommandBars->FindControl(23300);
    ASSERT_NE(bouton, nullptr);
    window->CommandBars->UpdateControls();
    EXPECT_TRUE(bouton->Enabled());
    const auto boite = [] {
        const QImage& canevas = D::GraphicsCanvas.Tampon();
        return canevas.copy(QRect(10, canevas.height() - 190, 380, 160)).convertToFormat(QImage::Format_RGB32);
    };
    const QImage sans = boite();
    Commande(23300);
    EXPECT_EQ(D::HistogrammeVisible, vb::True);
    window->CommandBars->UpdateControls();
    EXPECT_TRUE(bouton->Checked());
    const auto changes = [&sans](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) != sans.pixel(x, y);
        return n;
    };
    EXPECT_GT(changes(boite()), 380 * 160 / 10) << "the curves filled over a tenth of the box at least";
    Commande(23300);
    EXPECT_EQ(D::HistogrammeVisible, vb::False);
    EXPECT_EQ(changes(boite()), 0);
}

// A finished pass's picture undo snapshot waits while a later job runs (the
// final pass of an accepted filter): that job writes the working picture and
// the pixel array the snapshot fills.
TEST_F(FilterDragRoadTest, ThePictureSnapshotWaitsForTheJobUnderWay) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::MotifCouleurs(120, 80), "photo.png"));
    ASSERT_TRUE(WaitFor([&] {
        return !D::ActionEnCours && !window->TimerFiltre.isActive() && !window->TimerSaveDataImage.isActive();
    }));
    const int32_t etats = D::DernierEtatImage;
    D::data.assign(size_t(120) * 80 * 4, 7);
    const uint8_t* tampon = D::data.data();

    D::ActionEnCours = true; // a job's pass under way on the worker
    main_window::DemarrerTimerSaveDataImage();
    QTest::qWait(40);
    EXPECT_EQ(D::DernierEtatImage, etats) << "no snapshot while the job runs";
    EXPECT_EQ(D::data.data(), tampon) << "the job's pixel array left in place";
    EXPECT_TRUE(window->TimerSaveDataImage.isActive());

    D::ActionEnCours = false;
    ASSERT_TRUE(WaitFor([&] { return !window->TimerSaveDataImage.isActive(); }));
    EXPECT_EQ(D::DernierEtatImage, etats + 1) << "the snapshot once the job has ended";
}

// The same while a job holds the worker with the busy flag already lowered.
TEST_F(FilterDragRoadTest, ThePictureSnapshotWaitsForTheWorkersJobWhateverTheBusyFlag) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::MotifCouleurs(120, 80), "photo.png"));
    ASSERT_TRUE(WaitFor([&] {
        return !D::ActionEnCours && !window->TimerFiltre.isActive() && !window->TimerSaveDataImage.isActive();
    }));
    const int32_t etats = D::DernierEtatImage;
    PasseRetenue passe;
    ASSERT_NO_FATAL_FAILURE(passe.Lancer());

    main_window::DemarrerTimerSaveDataImage();
    QTest::qWait(40);
    EXPECT_EQ(D::DernierEtatImage, etats) << "no snapshot while the worker's job runs";
    EXPECT_TRUE(window->TimerSaveDataImage.isActive());

    passe.libere = true;
    ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerSaveDataImage.isActive(); }));
    EXPECT_EQ(D::DernierEtatImage, etats + 1) << "the snapshot once the job has ended";
}

// Choosing another filter while a pass still runs on the worker with its
// busy flag lowered: the choice frees and remakes the pictures that pass
// works on, so it stops the pass and waits for its end first.
TEST_F(FilterDragRoadTest, ChoosingAFilterStopsThePassStillRunningFirst) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::MotifCouleurs(120, 80), "photo.png"));
    ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerFiltre.isActive(); }));
    PasseRetenue passe;
    ASSERT_NO_FATAL_FAILURE(passe.Lancer());

    Commande(40021);
    EXPECT_TRUE(passe.fini) << "the pass ended before the choice prepared the new filter";
    EXPECT_FALSE(worker_jobs::TravailEnCours());
    EXPECT_EQ(D::FiltreCourant, 1);
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
}

// The canvas's and the layer and page panels' repaints lower the busy flag
// once a command is done; one made while a pass runs on the worker (a click
// or a command that redraws) leaves it up until the pass's own ending, so
// that no key or command replaces the picture the pass reads. With no job
// under way they lower it as before.
TEST_F(FilterDragRoadTest, ARepaintDuringAPassLeavesTheBusyFlagToThePassesEnding) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::MotifCouleurs(120, 80), "photo.png"));
    ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerFiltre.isActive(); }));
    const std::vector<std::pair<const char*, std::function<void()>>> repeints = {
        {"layers", [] { mod_Vignette::DessinerCalques(0, 0, false, false); }},
        {"pages", [] { mod_Pages::TracerListePages(D::PageCourante, 0, false); }},
        {"canvas", [] { mod_Tracer::Redessiner(true); }},
    };
    PasseRetenue passe;
    ASSERT_TRUE(worker_jobs::Lancer(passe.code));
    ASSERT_TRUE(WaitFor([&] { return passe.commence.load(); }));

    for (const auto& [nom, repeindre] : repeints) {
        repeindre();
        EXPECT_TRUE(D::ActionEnCours) << nom;
    }
    QTest::keyClick(window->picDraw, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilRetouche) << "the key waits for the pass";

    passe.libere = true;
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours && !worker_jobs::TravailEnCours(); }));
    for (const auto& [nom, repeindre] : repeints) {
        D::ActionEnCours = true;
        repeindre();
        EXPECT_FALSE(D::ActionEnCours) << nom << ": no job under way";
    }
}

// The page panel's commands and the status bar's page switch have no busy
// check of their own; made while a pass runs on the worker they would end the
// picture mode and free the pictures the pass reads. They wait for its end.
TEST_F(FilterDragRoadTest, PageOperationsMadeDuringAPassLeaveThePageAndItsPictureToIt) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::MotifCouleurs(120, 80), "photo.png"));
    ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerFiltre.isActive(); }));
    const int32_t pages = D::NombrePages, page = D::PageCourante;
    const qint64 image = D::curImage.cacheKey();
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"add", [] { mod_Pages::AjouterPage(); }},
        {"duplicate", [] { mod_Pages::DupliquerPage(); }},
        {"go to", [page] { mod_Pages::AllerPage(page, true, true); }},
    };
    PasseRetenue passe;
    ASSERT_NO_FATAL_FAILURE(passe.Lancer());

    const size_t questions = script.asked().size();
    for (const auto& [nom, operation] : operations) {
        script.answerMessage(vb::vbYes); // leave the picture mode, were it asked
        operation();
        EXPECT_EQ(script.asked().size(), questions) << nom;
        EXPECT_EQ(D::ModeOutil, tool_modes::OutilRetouche) << nom;
        EXPECT_EQ(D::curImage.cacheKey(), image) << nom;
        EXPECT_EQ(D::NombrePages, pages) << nom;
        EXPECT_EQ(D::PageCourante, page) << nom;
    }

    passe.libere = true;
    ASSERT_TRUE(WaitFor([] { return !worker_jobs::TravailEnCours(); }));
    mod_Pages::AllerPage(page, true, true);
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilSelection) << "once the pass has ended";
}

// Another tool chosen while a pass runs on the worker, with the busy flag
// lowered meanwhile (the ending of an earlier job can do that): leaving the
// picture mode frees the working picture the pass reads, so the pass is
// stopped and waited for first.
TEST_F(FilterDragRoadTest, LeavingThePictureModeDuringAPassStopsThePassFirst) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::MotifCouleurs(120, 80), "photo.png"));
    ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerFiltre.isActive(); }));
    std::atomic<bool> imageALaFin{false};
    PasseRetenue passe;
    passe.aLaFin = [&imageALaFin] { imageALaFin = !D::curImage.isNull(); };
    ASSERT_NO_FATAL_FAILURE(passe.Lancer());

    Commande(2003); // the rectangle tool
    EXPECT_TRUE(passe.fini) << "the pass ended before the mode freed its picture";
    EXPECT_TRUE(imageALaFin);
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilRectangle);
    EXPECT_TRUE(D::curImage.isNull());
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours && !worker_jobs::TravailEnCours(); }));
}

// The picture sub-mode letters act on the key's release, after the key-down's
// busy check: released while a pass runs on the worker (the busy flag up, or
// lowered by an earlier job's ending), the new sub-mode's preparation would
// replace the pixel array the pass works in. Until the pass has ended they do
// nothing, as the ribbon's sub-mode commands do nothing.
TEST_F(FilterDragRoadTest, ThePictureSubModeLettersWaitForThePassUnderWay) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::MotifCouleurs(120, 80), "photo.png"));
    ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerFiltre.isActive(); }));
    PasseRetenue passe;
    ASSERT_NO_FATAL_FAILURE(passe.Lancer());
    const uint8_t* pixels = D::data.data();

    for (const bool drapeau : {false, true}) {
        D::ActionEnCours = drapeau;
        for (const Qt::Key lettre : {Qt::Key_R, Qt::Key_P, Qt::Key_D, Qt::Key_G, Qt::Key_S}) {
            QTest::keyClick(window->picDraw, lettre);
            EXPECT_EQ(D::SousModeOutil, tool_modes::RetoucheFiltre) << char(lettre) << " busy flag " << drapeau;
            EXPECT_EQ(D::data.data(), pixels) << char(lettre) << " busy flag " << drapeau;
        }
    }

    passe.libere = true;
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours && !worker_jobs::TravailEnCours(); }));
    QTest::keyClick(window->picDraw, Qt::Key_R);
    EXPECT_EQ(D::SousModeOutil, tool_modes::RetoucheBiseau) << "once the pass has ended";
}

} // namespace
