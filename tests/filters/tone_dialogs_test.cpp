// The curves, levels and selective-correction dialogs on the fixture's
// 16 x 12 working picture and an 8 x 6 reduced copy, opened as the filter
// preparation opens them: placement, the preview while a handle is dragged,
// the full pass through the filter timer, the Preview box, the undo state
// their closing takes, the pipettes, and the passes left running at unload.
#include "filters/filter_jobs_fixture.h"

#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "document/mod_UndoRedoImage.h"
#include "document/state_editing.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "filters/frm_CorrectionSelect.h"
#include "filters/frm_Curves.h"
#include "filters/frm_Niveaux.h"
#include "filters/mod_AccepterAnnulerAffecter.h"
#include "filters/mod_Filtre.h"
#include "filters/mod_GradientImage.h"
#include "filters/mod_PlugIn.h"
#include "filters/state_filter_tables.h"
#include "i18n/captions_propres.h"
#include "platform/slider.h"
#include "tarnwick/tarnwick.h"
#include "ui/command_rules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <chrono>
#include <thread>

namespace {

using namespace filter_jobs_fixture;

// Copies an image's pixels out as bytes, so two states of the reduced copy can be compared by
// value before and after a drag.
std::vector<uint8_t> PixelsDe(const QImage& image) { return mod_UndoRedoImage::PixelsImage(image); }

// Adds to the job fixture what the three dialogs need: the reduced copy the previews draw on, a
// window to sit in, a folder for undo states and the curve strength table. Most of it lives in
// program-wide variables, so TearDown has to undo what SetUp and the tests put there.
class DialoguesTons : public TravauxFiltre {
protected:
    void SetUp() override {
        TravauxFiltre::SetUp();
        D::LargeurApercu = 8, D::HauteurApercu = 6;
        D::sDataRoot = Motif(8, 6, 2);
        // The reduced image is built from the same bytes as sDataRoot, so the two agree until a
        // preview draws.
        D::sImage = mod_UndoRedoImage::ImagePixels(D::sDataRoot, 8, 6);
        D::PixelSelected.clear(), D::sPixelSelected.clear();
        D::TablePuissanceCourbe.assign(65536, 0);
        // The call receives a raw pointer into the vector, so it comes after the assign, which may
        // move the storage.
        FA_SetDataCourbe(D::TablePuissanceCourbe.data(), nullptr);
        fenetre_ = std::make_unique<QWidget>();
        fenetre_->resize(900, 700);
        // The lambda reads fenetre_ at the time of the call, so it returns null once TearDown has
        // reset the window. The fixed 900 x 700 size gives CoinBasDroit known numbers to work
        // from.
        main_window::Services().Fenetre = [this] { return fenetre_.get(); };
        // The path needs the closing slash because file names are appended to it. The temporary
        // folder disappears with the fixture object.
        D::DossierUndoImage = undo_.path() + "/";
        D::SousModeOutil = tool_modes::RetoucheFiltre;
        // Undo state 1 is the starting point: closing a dialog after a change must lead to 2,
        // closing it without one must leave 1.
        D::DernierEtatImage = D::EtatImageCourant = 1;
        D::FamilleFiltre = 0;
        D::CoucheCourante = 0;
        D::ApercuDesactive = vb::False;
    }
    void TearDown() override {
        // The dialogs go first, while their window and the pixel buffers still exist. The calls
        // also run for dialogs that a test has closed itself or never opened, so Decharger must
        // accept both.
        frm_Curves::Decharger();
        frm_Niveaux::Decharger();
        frm_CorrectionSelect::Decharger();
        fenetre_.reset();
        D::sImage = QImage(), D::sDataRoot.clear(), D::sData.clear();
        D::TablePuissanceCourbe.clear();
        D::DossierUndoImage.clear();
        D::SousModeOutil = 0;
        D::DernierEtatImage = D::EtatImageCourant = 0;
        // These are the neutral values that the selective-correction dialog also loads: three
        // zeros and a level of 10.
        D::CorrectionRouge = 0, D::CorrectionVert = 0, D::CorrectionBleu = 0, D::NiveauCorrection = 10;
        D::ApercuDesactive = vb::False;
        TravauxFiltre::TearDown();
    }
    // The filter timer's tick: the full pass through the accept.
    void TimerFiltre() {
        // With ApercuRapide at False the accept runs the full pass instead of the quick preview.
        // The events are processed afterwards so that an end posted to the interface has arrived
        // before the test looks at the result.
        D::ApercuRapide = vb::False;
        mod_AccepterAnnulerAffecter::Accepter();
        QCoreApplication::processEvents();
    }
    // Expected place of a dialog: 13 pixels in from the right and bottom edges of the window. A
    // 300 x 400 dialog would stand at 900 - 300 - 13 = 587 and 700 - 400 - 13 = 287.
    QPoint CoinBasDroit(const QWidget& d) const {
        return {fenetre_->width() - d.width() - 13, fenetre_->height() - d.height() - 13};
    }

    QTemporaryDir undo_;
    std::unique_ptr<QWidget> fenetre_;
};

TEST_F(DialoguesTons, CurvesRoadPreviewFullPassPreviewBoxAndOneUndoState) {
    D::FiltreCourant = 12;
    frm_Curves::AfficherEnfant();
    frm_Curves* d = frm_Curves::Instance();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(D::CourbesOuvert);
    EXPECT_EQ(d->pos(), CoinBasDroit(*d));
    EXPECT_EQ(d->cmbCouche->currentIndex(), 0);
    EXPECT_FALSE(D::ActionEnCours);
    // The load ran the identity curves on the working picture.
    EXPECT_EQ(Pixels(), Intacts());

    // Snapshot of the reduced copy. During the drag the preview must change these pixels while the
    // working picture stays as loaded.
    const std::vector<uint8_t> reduite = PixelsDe(D::sImage);
    d->picCurve_MouseDown(128, 127);
    d->picCurve_MouseMove(128, 60);
    EXPECT_NE(PixelsDe(D::sImage), reduite);
    EXPECT_EQ(Pixels(), Intacts());
    d->picCurve_MouseUp();
    // The release arms the filter timer but runs no full pass itself. The fixture only counts the
    // request, so the test plays the tick through TimerFiltre.
    EXPECT_EQ(timersFiltre_, 1);
    TimerFiltre();
    const std::vector<uint8_t> resultat = Pixels();
    EXPECT_NE(resultat, Intacts());
    EXPECT_EQ(D::FiltreApplique, vb::True);

    // ApercuDesactive is the inverse of the box: the first click clears the box and sets the flag,
    // the second one ticks it again.
    d->chkPreview->click();
    EXPECT_EQ(D::ApercuDesactive, vb::True);
    d->chkPreview->click();
    EXPECT_EQ(D::ApercuDesactive, vb::False);

    // A close after an applied change moves the undo state from 1 to 2 and frees the untouched
    // pixels.
    frm_Curves::Decharger();
    EXPECT_FALSE(D::CourbesOuvert);
    EXPECT_EQ(D::EtatImageCourant, 2);
    EXPECT_TRUE(D::DataRoot.empty());
}

TEST_F(DialoguesTons, CurvesResetAfterAnEditTakesNoUndoStateAndAChannelRedrawKeepsTheOthers) {
    frm_Curves::AfficherEnfant();
    frm_Curves* d = frm_Curves::Instance();
    d->cmbCouche->setCurrentIndex(2);
    EXPECT_EQ(D::CoucheCourante, 2);
    // These are copies, not references, so they still hold the old tables after the redraw below.
    const auto rgb = D::TableCourbeRGB, r = D::TableCourbeR, b = D::TableCourbeB;
    const auto g = D::TableCourbeG;
    // The box shows channel 2, so this drag may rewrite the green table and no other.
    d->picCurve_MouseDown(100, 100);
    d->picCurve_MouseMove(100, 40);
    d->picCurve_MouseUp();
    EXPECT_NE(D::TableCourbeG, g);
    EXPECT_EQ(D::TableCourbeRGB, rgb);
    EXPECT_EQ(D::TableCourbeR, r);
    EXPECT_EQ(D::TableCourbeB, b);

    // The CIELAB switch offers three channels and hides the pipettes.
    d->chkLab->click();
    EXPECT_EQ(d->cmbCouche->count(), 3);
    EXPECT_TRUE(d->cmdPicker[0]->isHidden());
    d->chkLab->click();
    EXPECT_EQ(d->cmbCouche->count(), 4);

    // The reset clears Modifie, and that is what keeps the close from taking an undo state
    // although a curve was dragged before.
    d->cmdReset->click();
    EXPECT_FALSE(d->Modifie);
    frm_Curves::Decharger();
    EXPECT_EQ(D::EtatImageCourant, 1);
}

TEST_F(DialoguesTons, CurvesPipettesArmOneAtATimeAndPickThroughTheEyedropperCall) {
    frm_Curves::AfficherEnfant();
    frm_Curves* d = frm_Curves::Instance();
    // Arming a pipette lowers the flag of the one armed before and releases its button; a second
    // click on the armed pipette disarms it.
    d->cmdPicker[0]->click();
    EXPECT_EQ(D::PipetteCourbesBlanc, vb::True);
    d->cmdPicker[3]->click();
    EXPECT_EQ(D::PipetteCourbesBlanc, vb::False);
    EXPECT_FALSE(d->cmdPicker[0]->isChecked());
    EXPECT_EQ(D::PipetteCourbesCouleur, vb::True);
    d->cmdPicker[3]->click();
    EXPECT_EQ(D::PipetteCourbesCouleur, vb::False);

    // The eyedropper stores the pick, then calls the dialog.
    d->cmdPicker[0]->click();
    // The eyedropper's part is played by hand: the stored pick must be in place before
    // PipetteAppliquee, which takes no argument and reads it from there.
    D::RougeRemplissage = 255, D::VertRemplissage = 255, D::BleuRemplissage = 255;
    frm_Curves::PipetteAppliquee();
    EXPECT_EQ(d->Courbes[1].X[2], 255.0f);
    EXPECT_EQ(D::TableCourbeR[255], 0);
    EXPECT_TRUE(d->Modifie);
    // The picks always act, whatever channel the box shows; closing clears
    // the flags.
    frm_Curves::Decharger();
    EXPECT_EQ(D::PipetteCourbesBlanc, vb::False);
}

// The colour pipette keeps the picked pixel as it was before the curves and
// as the working picture holds it after them; the latter replaces the pick.
TEST_F(DialoguesTons, CurvesColourPipetteHoldsThePixelBeforeAndAfterTheCurves) {
    // Zoom and scales of 1 with no offsets make pointer and picture coordinates equal, so the
    // pointer at (3, 2) means pixel (3, 2).
    D::Zoom = 1, D::DecalageX = 0, D::DecalageY = 0;
    D::ImagePositionX = 0, D::ImagePositionY = 0;
    D::EchelleImageX = 1, D::EchelleImageY = 1;
    D::SourisX = 3, D::SourisY = 2;
    frm_Curves::AfficherEnfant();
    frm_Curves* d = frm_Curves::Instance();
    d->cmdPicker[3]->click();
    // Byte offset of pixel (3, 2) in a picture 16 wide: (2 * 16 + 3) * 4 = 140. The bytes run
    // blue, green, red, so red is read at 142, green at 141 and blue at 140.
    const size_t o = (2 * 16 + 3) * 4;
    const QColor pris(D::DataRoot[o + 2], D::DataRoot[o + 1], D::DataRoot[o]);
    D::RougeBalance = uint8_t(pris.red()), D::VertBalance = uint8_t(pris.green()), D::BleuBalance = uint8_t(pris.blue());
    // The chosen colour must differ from the pixel, or the curves would have nothing to change.
    // 255 is odd, so 255 - red can never equal red.
    D::RougeRemplissage = 255 - pris.red(), D::VertRemplissage = 128, D::BleuRemplissage = 10;
    frm_Curves::PipetteAppliquee();

    EXPECT_EQ(d->lblAvant, pris);
    EXPECT_EQ(d->lblColor, QColor(255 - pris.red(), 128, 10));
    // The pass ran inline: the after label is the new result at that pixel.
    const QColor apres(D::curImage.pixel(3, 2));
    EXPECT_NE(apres, pris);
    EXPECT_EQ(d->lblApres, apres);
    EXPECT_EQ(QColor(D::RougeBalance, D::VertBalance, D::BleuBalance), apres);
    D::Zoom = 0, D::SourisX = 0, D::SourisY = 0;
}

// The final pass in CIELAB mode shows the progress bar and takes the filter
// menu and the curve box until the worker's pass ends; in RGB mode the accept
// only redraws.
TEST_F(DialoguesTons, CurvesCielabAcceptShowsTheBarAndTakesTheBoxUntilThePassEnds) {
    // With worker threads allowed, Accepter returns while the pass is still under way, which lets
    // the test see the state in between.
    D::SansThread = false;
    D::FiltreCourant = 12;
    frm_Curves::AfficherEnfant();
    frm_Curves* d = frm_Curves::Instance();
    // Waits for the running pass while serving the event loop, without which its end would never
    // arrive. It gives up after 500 rounds of 2 ms, about a second of sleep. The ASSERT leaves
    // only this lambda, not the test.
    const auto attendreFin = [] {
        for (int i = 0; i < 500 && D::ActionEnCours; ++i) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_FALSE(D::ActionEnCours);
    };
    // CIELAB runs first, so the RGB round also shows that the box and the bar came back from it.
    for (const bool lab : {true, false}) {
        SCOPED_TRACE(lab);
        d->chkLab->setChecked(lab);
        // In Qt, setChecked does not emit clicked, so the handler is called directly.
        d->chkLab_Click();
        attendreFin();
        // The mode switch above may run a pass of its own. Its end is awaited and its traces are
        // wiped here, so that the logs below hold the accept's entries alone.
        commandes_.clear(), timers_.clear();
        barre_->hide();
        D::ApercuRapide = vb::False;
        mod_AccepterAnnulerAffecter::Accepter();
        // The pass's end reaches the interface only through its event loop.
        EXPECT_TRUE(D::ActionEnCours);
        EXPECT_EQ(!barre_->isHidden(), lab);
        EXPECT_EQ(d->picCurve->isEnabled(), !lab);
        using Etats = std::vector<std::pair<int32_t, bool>>;
        EXPECT_EQ(commandes_, lab ? (Etats{{40000, false}}) : Etats{});
        attendreFin();
        EXPECT_TRUE(barre_->isHidden());
        EXPECT_TRUE(d->picCurve->isEnabled());
        EXPECT_EQ(commandes_, lab ? (Etats{{40000, false}, {40000, true}}) : Etats{});
        // The order of the entries counts: true then false for CIELAB, a single false for RGB.
        EXPECT_EQ(timers_, lab ? (std::vector<bool>{true, false}) : std::vector<bool>{false});
        EXPECT_EQ(D::FiltreApplique, vb::True);
    }
}

TEST_F(DialoguesTons, LevelsRoadWithTheInputWhiteHandle) {
    D::FiltreCourant = 13;
    frm_Niveaux::AfficherEnfant();
    frm_Niveaux* d = frm_Niveaux::Instance();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(frm_Niveaux::Visible());
    EXPECT_EQ(d->cmbCouche->currentIndex(), 0);
    // Handle levels at load: the three input handles at 0, 128 and 255, then the two output
    // handles at 0 and 255. Each is multiplied by EchellePosition and rounded to give the button's
    // x.
    const int attendus[] = {0, 128, 255, 0, 255};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(d->Bouton[size_t(i)]->x(), vb::CLng(float(attendus[i]) * d->EchellePosition)) << i;

    const std::vector<uint8_t> reduite = PixelsDe(D::sImage);
    // The move is counted from the press, so at about one level per pixel the middle goes from 128
    // to 128 + 60 = 188.
    d->Poignee_MouseDown(modele_niveaux::EntreeMilieu, 0);
    d->Poignee_MouseMove(modele_niveaux::EntreeMilieu, 60);
    EXPECT_NE(PixelsDe(D::sImage), reduite);
    d->Poignee_MouseUp(modele_niveaux::EntreeMilieu);
    d->Poignee_MouseDown(modele_niveaux::EntreeBlanc, 0);
    // White drops by about 60 to 195 and must pull the middle along: 195 * 188 / 255 is about 144.
    // The tolerance below absorbs the rounding of levels and positions.
    d->Poignee_MouseMove(modele_niveaux::EntreeBlanc, -60);
    // The middle kept its ratio between black and white.
    EXPECT_NEAR(double(D::NiveauRGB[1]) / D::NiveauRGB[2], 188.0 / 255, 0.02);
    // A move far past the end is held at 256, one more than the 255 the handle loads with.
    d->Poignee_MouseMove(modele_niveaux::EntreeBlanc, 1000);
    EXPECT_EQ(D::NiveauRGB[2], 256);
    EXPECT_EQ(Pixels(), Intacts());
    d->Poignee_MouseUp(modele_niveaux::EntreeBlanc);
    // One timer request for each of the two releases; the moves add none.
    EXPECT_EQ(timersFiltre_, 2);
    TimerFiltre();
    EXPECT_NE(Pixels(), Intacts());

    d->chkPreview->click();
    EXPECT_EQ(D::ApercuDesactive, vb::True);
    // The preview is switched back on before the close, so the dialog closes with its result in
    // view.
    d->chkPreview->click();
    frm_Niveaux::Decharger();
    EXPECT_FALSE(D::NiveauxOuvert);
    EXPECT_EQ(D::EtatImageCourant, 2);
}

TEST_F(DialoguesTons, LevelsResetTakesNoUndoStateAndPipettesMoveThePlainHandles) {
    frm_Niveaux::AfficherEnfant();
    frm_Niveaux* d = frm_Niveaux::Instance();
    // Channel 1 is the red one, so the picks below are read back from NiveauRouge.
    d->cmbCouche->setCurrentIndex(1);
    d->cmdPicker[0]->click();
    d->cmdPicker[1]->click();
    EXPECT_EQ(D::PipetteNiveauxBlanc, vb::False);
    EXPECT_EQ(D::PipetteNiveauxGris, vb::True);
    d->cmdPicker[0]->click();
    // Only the red component counts for the red channel: white moves from 255 to 200 and the
    // middle follows from 128 to 100, about the same share of white. Black and the two output
    // levels stay.
    D::RougeRemplissage = 200, D::VertRemplissage = 90, D::BleuRemplissage = 90;
    frm_Niveaux::PipetteAppliquee();
    EXPECT_EQ(D::NiveauRouge, (modele_niveaux::Niveaux{0, 100, 200, 0, 255}));
    EXPECT_EQ(d->Bouton[2]->x(), vb::CLng(200 * d->EchellePosition));
    // With the same stored pick, the colour pipette brings the red levels back to neutral.
    d->cmdPicker[3]->click();
    frm_Niveaux::PipetteAppliquee();
    EXPECT_EQ(D::NiveauRouge, modele_niveaux::Neutres);

    // The reset also returns the box to channel 0. The picks had moved handles, yet the close
    // after it leaves the undo state at 1.
    d->cmdReset->click();
    EXPECT_EQ(D::CoucheCourante, 0);
    frm_Niveaux::Decharger();
    EXPECT_EQ(D::EtatImageCourant, 1);
    EXPECT_EQ(D::PipetteNiveauxCouleur, vb::False);
}

TEST_F(DialoguesTons, TheLevelsPassWaitsForItsDialog) {
    // No levels dialog is loaded here. The levels are far from neutral, so a pass that ran anyway
    // would show in the pixels; ActionEnCours staying true shows that it returned without ending
    // the action.
    D::NiveauRGB = {0, 60, 200, 0, 255};
    D::ActionEnCours = true;
    mod_Filtre::AppliquerNiveaux();
    EXPECT_TRUE(D::ActionEnCours);
    EXPECT_EQ(Pixels(), Intacts());
    // The levels are shared by the whole program and TearDown does not reset them, so the test
    // does.
    D::NiveauRGB = modele_niveaux::Neutres;
}

TEST_F(DialoguesTons, SelectiveCorrectionLoadsNeutralAndAPressAndReleaseRunOneFullPass) {
    // Left-over values from an earlier use, which the load must replace with 0 and 10.
    D::CorrectionRouge = 7, D::NiveauCorrection = 60;
    frm_CorrectionSelect::AfficherEnfant();
    frm_CorrectionSelect* d = frm_CorrectionSelect::Instance();
    ASSERT_NE(d, nullptr);
    const char* textes[] = {"0", "0", "0", "10"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(d->Texte[i]->text(), QString::fromLatin1(textes[i])) << i;
    EXPECT_EQ(D::CorrectionRouge.load(), 0);
    EXPECT_EQ(D::NiveauCorrection.load(), 10);

    // The press alone must not redraw; the release runs the full pass, counted once in
    // annulations_. Even at neutral values this pass reports FiltreApplique as True.
    d->Slider_OnMouseDown();
    EXPECT_EQ(annulations_, 0);
    d->Slider_OnMouseUp();
    EXPECT_EQ(annulations_, 1);
    EXPECT_EQ(D::FiltreApplique, vb::True);

    // In quick mode a slider move updates the value and its text but adds nothing to annulations_.
    D::ApercuRapide = vb::True;
    d->Curseur[0]->SetPosition(50);
    EXPECT_EQ(D::CorrectionRouge.load(), 50);
    EXPECT_EQ(d->Texte[0]->text(), QStringLiteral("50"));
    EXPECT_EQ(annulations_, 1);
    // -12.5 must read -12; rounding halves away from zero would give -13.
    d->Curseur[1]->SetPosition(-12.5);
    EXPECT_EQ(d->Texte[1]->text(), QStringLiteral("-12"));
}

// A pass still running on the curves worker when the dialog closes: the
// close waits for it before it frees the untouched pixels the pass reads.
TEST_F(DialoguesTons, ClosingWhileTheCurvesPassRunsWaitsForIt) {
    D::SansThread = false;
    // A picture of 600 x 400 keeps the worker busy long enough for a pass to be running at the
    // close. Sizes, bytes and image are replaced together, before the dialog opens, so that they
    // agree.
    D::ImageLargeur = 600, D::ImageHauteur = 400;
    D::DataRoot = Motif(600, 400, 3);
    D::curImage = mod_UndoRedoImage::ImagePixels(D::DataRoot, 600, 400);
    frm_Curves::AfficherEnfant();
    frm_Curves* d = frm_Curves::Instance();
    for (int i = 0; i < 20; ++i) {
        // Taking the flag down by hand lets this round ask for a pass even if the one before has
        // not reported its end.
        D::ActionEnCours = false;
        d->picCurve_MouseDown(128, 127);
        d->picCurve_MouseMove(128, float(60 + i));
        // The first move draws the preview; with the flag lowered here, the next one asks for a
        // full pass while the handle is still held.
        D::ApercuRapide = vb::False;
        d->picCurve_MouseMove(128, float(61 + i));
        d->picCurve_MouseUp();
    }
    frm_Curves::Decharger();
    EXPECT_TRUE(D::DataRoot.empty());
    // The worker's end is still queued when the close returns, so the flag falls only after the
    // events are processed.
    QCoreApplication::processEvents();
    EXPECT_FALSE(D::ActionEnCours);
}

// The curves pass takes the tables whole: while a redraw holds them it waits.
TEST_F(DialoguesTons, TheCurvesPassNeverReadsTablesBeingRewritten) {
    frm_Curves::AfficherEnfant();
    // A constant table is far from the identity, so the pass must change the picture once it gets
    // through. It is written before the thread starts, so the two never touch it at once.
    for (int x = 0; x < 258; ++x) D::TableCourbeRGB[size_t(x)] = 128;
    std::thread passe;
    {
        // The lock is taken before the thread starts and held for the whole block, as a redraw
        // would hold it.
        std::unique_lock verrou(mod_Filtre::VerrouCourbes());
        passe = std::thread([] { mod_Filtre::AppliquerCourbes(); });
        // Gives the pass time to go ahead wrongly. A thread that starts late can hide a fault here
        // but cannot make the test fail.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(Pixels(), Intacts());
    }
    // Joined only after the block has released the lock; joining inside it would deadlock, since
    // the pass waits for that lock.
    passe.join();
    QCoreApplication::processEvents();
    EXPECT_NE(Pixels(), Intacts());
}

// Limited to the selection, the curves leave the other pixels as they were.
TEST_F(DialoguesTons, TheCurvesPassKeepsThePixelsOutsideTheSelection) {
    for (auto* t : {&D::TableCourbeRGB, &D::TableCourbeR, &D::TableCourbeG, &D::TableCourbeB}) t->fill(128);
    D::RestreindreSelection = vb::True;
    D::PixelSelected.assign(16 * 12 * 4 + 1, 0);
    // The mask is laid out like the pixels, with the selection in the fourth byte of each, so byte
    // 3 selects the first pixel alone.
    D::PixelSelected[3] = 255;
    const std::vector<uint8_t> avant = Pixels();
    D::ActionEnCours = true;
    mod_Filtre::AppliquerCourbes();
    const std::vector<uint8_t> apres = Pixels();
    EXPECT_FALSE(D::ActionEnCours);
    // The three colour bytes of the selected pixel must change, and everything from byte 4 on must
    // not. Byte 3, its alpha, is not compared.
    EXPECT_NE(std::vector<uint8_t>(apres.begin(), apres.begin() + 3), std::vector<uint8_t>(avant.begin(), avant.begin() + 3));
    EXPECT_EQ(std::vector<uint8_t>(apres.begin() + 4, apres.end()), std::vector<uint8_t>(avant.begin() + 4, avant.end()));
    D::RestreindreSelection = vb::False;
}

TEST_F(DialoguesTons, PlugInCommandIsDisabledAndARunChangesNothing) {
    const command_rules::Ligne* ligne = command_rules::Trouver(8101);
    ASSERT_NE(ligne, nullptr);
    EXPECT_EQ(command_rules::Evaluer(*ligne, 8101).enabled, 0);
    EXPECT_FALSE(captions_propres::Texte(captions_propres::PlugInsAbsents).isEmpty());
    // Called directly, past the disabled command, the routine must still leave the picture, the
    // redraw count, the result flag and the undo state alone.
    mod_PlugIn::AppliquerPlugIn();
    EXPECT_EQ(Pixels(), Intacts());
    EXPECT_EQ(annulations_, 0);
    EXPECT_EQ(D::FiltreApplique, vb::False);
    EXPECT_EQ(D::EtatImageCourant, 1);
}

// A plain test without the fixture, so it sets the selection variables itself and clears them
// again.
TEST(TransfertAlphaSelection, AlphaKeptEverywhereColoursOnlyInsideTheSelection) {
    namespace D = mod_Declaration;
    QImage ancienne(4, 2, QImage::Format_ARGB32);
    // The values vary with x and y, so a pixel taken from the wrong place shows: (3, 1) has red
    // 30, blue 31 and alpha 181. ARGB32 is not premultiplied, so colours survive even where alpha
    // is 0.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) ancienne.setPixel(x, y, qRgba(10 * x, 20, 30 + y, x * 60 + y));
    QImage nouvelle = ancienne.copy();
    // Alpha is inverted as well, for example 60 to 195 at (1, 0), so a transfer that kept the new
    // alpha would be caught.
    nouvelle.invertPixels(QImage::InvertRgba);
    const QImage inversee = nouvelle.copy();
    D::PixelSelected.assign(4 * 2 * 4, 0);
    // Selects (2, 0) and (3, 0) only; the second row stays outside the selection.
    for (int x = 2; x < 4; ++x) D::PixelSelected[size_t(x) * 4 + 3] = 255;
    D::RestreindreSelection = vb::True;
    mod_GradientImage::TransfererAlphaSelection(ancienne, nouvelle);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) {
            const QRgb p = nouvelle.pixel(x, y);
            EXPECT_EQ(qAlpha(p), qAlpha(ancienne.pixel(x, y))) << x << y;
            const QRgb attendu = (y == 0 && x >= 2) ? inversee.pixel(x, y) : ancienne.pixel(x, y);
            // The mask drops alpha, which the check above has already compared.
            EXPECT_EQ(p & 0xFFFFFF, attendu & 0xFFFFFF) << x << y;
        }
    D::RestreindreSelection = vb::False;
    D::PixelSelected.clear();
    // Without a selection every pixel takes the new colours.
    nouvelle = inversee.copy();
    mod_GradientImage::TransfererAlphaSelection(ancienne, nouvelle);
    EXPECT_EQ(nouvelle.pixel(0, 1) & 0xFFFFFF, inversee.pixel(0, 1) & 0xFFFFFF);
    EXPECT_EQ(qAlpha(nouvelle.pixel(0, 1)), qAlpha(ancienne.pixel(0, 1)));
}

} // namespace
