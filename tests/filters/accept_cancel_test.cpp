// Accepting and cancelling a previewed filter, and the reduced copies of a
// picture object.
#include "filters/filter_jobs_fixture.h"

#include "canvas/state_canvas.h"
#include "document/ObjetDessin.h"
#include "document/page_objects.h"
#include "document/state_project.h"
#include "filters/mod_AccepterAnnulerAffecter.h"
#include "filters/mod_Filtre.h"
#include "support/temp_home.h"
#include "tarnwick/tarnwick.h"
#include "document/mod_UndoRedoImage.h"

namespace {

using namespace filter_jobs_fixture;
namespace A = mod_AccepterAnnulerAffecter;

// Drives acceptance and cancellation of a previewed filter and checks what they leave in the
// shared mod_Declaration state. A test picks a filter by a family number plus that family's own
// selector, calls Accepter or Annuler, then reads back the pixels, the progress bar, the timers
// asked for, the command states and the count of undo snapshots. The last test stands outside the
// fixture: it follows a picture object through its reduced working copy, the restore from the
// backup and the release, and so has to put the globals it changes back by itself.
class Acceptation : public TravauxFiltre {};

TEST_F(Acceptation, GammaWithoutCielabRunsBrightnessContrastDirectlyWithoutTheBar) {
    D::FamilleFiltre = 0;
    D::FiltreCourant = 3;
    // With this flag off, selector 3 is applied at once; the next test turns it on and the same
    // selector goes through the frozen canvas.
    D::ReglageFiltreSouris = vb::False;
    D::Brillance = 40;
    A::Accepter();
    EXPECT_NE(Pixels(), Intacts());
    EXPECT_EQ(barre_->value(), -1) << "no bar set";
    // An entry of true would mean that a timer was switched on. An empty list passes too.
    EXPECT_TRUE(timers_.empty() || std::find(timers_.begin(), timers_.end(), true) == timers_.end());
    EXPECT_EQ(annulations_, 1);
    EXPECT_EQ(D::FiltreApplique, vb::True);
    EXPECT_EQ(D::ResultatFiltreEnAttente, vb::True) << "the mask-filter panel can now restrict the result";
    // The flag is a global that outlives the test. A failed EXPECT does not return, so this line
    // is still reached after one.
    D::ReglageFiltreSouris = vb::True;
}

// The CIELAB balance and gamma passes run behind the frozen canvas; their
// ending shows it again and gives back what the accept disabled.
TEST_F(Acceptation, CielabBalanceAndGammaRunBehindTheFrozenCanvas) {
    using Etats = std::vector<std::pair<int32_t, bool>>;
    // The pairs are command number and enabled state, in the exact order of the calls. For
    // selector 1 the four commands switched off first come back in the same order, after 3570 is
    // enabled; for selector 3 only 40000 makes that round trip.
    const struct {
        int32_t selecteur;
        Etats commandes;
    } cas[] = {
        {1, {{40000, false}, {3652, false}, {3653, false}, {3654, false}, {3570, true}, {40000, true},
             {3652, true}, {3653, true}, {3654, true}}},
        {3, {{40000, false}, {3570, true}, {40000, true}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.selecteur);
        std::vector<bool> figes;
        bool figeAuDebut = false;
        main_window::Services().FigerCanevas = [&](bool f) { figes.push_back(f); };
        // Samples the freeze record at the moment the progress timer starts. Had the timer come
        // first, the record would still be empty and figeAuDebut would stay false.
        main_window::Services().ActiverTimerProgression = [&](bool actif) {
            if (actif) figeAuDebut = figes == std::vector<bool>{true};
        };
        // The command record belongs to the fixture and keeps growing; without the clearing, the
        // second case would be compared with the pairs of both.
        commandes_.clear();
        D::FamilleFiltre = 0;
        D::FiltreCourant = c.selecteur;
        D::ReglageFiltreSouris = vb::True;
        A::Accepter();
        EXPECT_TRUE(figeAuDebut) << "frozen before the pass starts";
        EXPECT_EQ(figes, (std::vector<bool>{true, false}));
        EXPECT_EQ(commandes_, c.commandes);
        EXPECT_FALSE(D::ActionEnCours);
    }
}

TEST_F(Acceptation, BlurShowsTheBarAtHundredAndBlursTheWholePicture) {
    D::FamilleFiltre = 1;
    D::FiltreFlou = 3;
    D::NiveauFlou = 6;
    A::Accepter();
    EXPECT_EQ(barre_->value(), 100);
    EXPECT_EQ(std::find(timers_.begin(), timers_.end(), true), timers_.end()) << "no progress timer";
    // The expected picture comes from calling the blur routine directly with the same level 6 on a
    // copy, so DataRoot itself is not blurred here.
    std::vector<uint8_t> attendu = D::DataRoot, travail(attendu.size());
    FA_Flou(attendu.data(), travail.data(), nullptr, 16, 12, 6, 0, 0);
    // DataRoot holds one byte more than Pixels() returns, so the last one goes before the
    // comparison.
    attendu.pop_back();
    EXPECT_EQ(Pixels(), attendu);
    EXPECT_EQ(annulations_, 1);
    EXPECT_FALSE(D::ActionEnCours);
}

TEST_F(Acceptation, MosaicRockAndEmbossOnlyArmTheUndoSnapshot) {
    for (int32_t effet : {0, 1, 2}) {
        D::FamilleFiltre = 7;
        D::FiltreEffet = effet;
        A::Accepter();
    }
    // One snapshot for each of the three accepts, while the pixels stay as they were.
    EXPECT_EQ(annulations_, 3);
    EXPECT_TRUE(nonConstruits_.empty());
    EXPECT_EQ(Pixels(), Intacts());
    // Painting, high pass, the morphology filters: their run was final.
    for (const auto& [famille, selecteur] : {std::pair{7, 3}, std::pair{7, 5}, std::pair{6, 1}, std::pair{2, -1}}) {
        D::FamilleFiltre = famille;
        // Both selectors get the same number, so each pair works whichever of them the family
        // looks at.
        D::FiltreEffet = D::FiltreMorphologie = selecteur;
        A::Accepter();
    }
    EXPECT_EQ(annulations_, 3);
    EXPECT_EQ(Pixels(), Intacts());
}

TEST_F(Acceptation, AcceptWhileAPassRunsLeavesTheFinalPassToTheFilterTimer) {
    D::FamilleFiltre = 0;
    D::FiltreCourant = 0;
    D::Brillance = 40;
    // Set by hand, the flag stands for a pass under way. Accepter must then ask for the filter
    // timer once, compute nothing and leave the flag set.
    D::ActionEnCours = true;
    A::Accepter();
    EXPECT_EQ(timersFiltre_, 1);
    EXPECT_EQ(Pixels(), Intacts());
    EXPECT_TRUE(D::ActionEnCours);
}

TEST_F(Acceptation, CancelRestoresTheUntouchedPictureAndNeutralMarkers) {
    D::FamilleFiltre = 0;
    D::FiltreCourant = 6;
    D::PositionsMarqueurs = {0, 0.2f, 0.9f};
    D::BorneClairFonceBas = 10, D::BorneClairFonceHaut = 200;
    // The working picture is replaced to stand for a preview result, which Annuler has to throw
    // away.
    D::curImage = mod_UndoRedoImage::ImagePixels(Motif(16, 12, 7), 16, 12);
    D::FiltreApplique = D::ResultatFiltreEnAttente = vb::True;
    A::Annuler();
    EXPECT_EQ(D::PositionsMarqueurs[1], 0.5f);
    EXPECT_EQ(D::PositionsMarqueurs[2], 0.5f);
    EXPECT_EQ(D::BorneClairFonceBas.load(), 128);
    EXPECT_EQ(D::BorneClairFonceHaut.load(), 128);
    EXPECT_EQ(D::curImage, D::curImageRoot);
    // Equal pixel addresses are fine only while both images share their data through Qt's copy on
    // write. A detached image pointing at the root's bytes would let a later filter write into the
    // untouched picture.
    EXPECT_FALSE(D::curImage.isDetached() && D::curImage.constBits() == D::curImageRoot.constBits());
    EXPECT_EQ(D::FiltreApplique, vb::False);
    EXPECT_EQ(D::ResultatFiltreEnAttente, vb::False);
    EXPECT_EQ(D::RetablissementEnCours, vb::False);

    // Without the untouched picture, from the untouched pixels.
    D::curImageRoot = QImage();
    D::curImage = mod_UndoRedoImage::ImagePixels(Motif(16, 12, 7), 16, 12);
    A::Annuler();
    EXPECT_EQ(Pixels(), Intacts());
}

TEST(CopiesObjet, ReducedCopyOfALargePictureAtQualityZero) {
    namespace D = mod_Declaration;
    TempHome home;
    const QString chemin = home.root() + "/grande.bmp";
    QImage grande(4000, 3000, QImage::Format_RGB32);
    grande.fill(qRgb(20, 120, 220));
    ASSERT_TRUE(grande.save(chemin, "BMP"));
    // Two records, because the object under test is number 1; ObjetCourant goes back to 0 at the
    // end.
    D::Objets.assign(2, ObjetDessin{});
    D::Objets[1].TypeObjet = 10;
    D::Objets[1].FichierImage = chemin;
    D::Objets[1].PointsCadre[0] = {10, 20};
    D::Objets[1].PointsCadre[1] = {410, 320};
    D::ObjetCourant = 1;
    const int32_t qualite = D::ResolutionAffichage, diagonale = D::DiagonaleAffichage;
    D::ResolutionAffichage = 0;
    D::DiagonaleAffichage = 1280;
    A::PreparerImageObjet();
    // The file's diagonal is 5000. The copy's is about 896, which is 0.7 of the display diagonal
    // 1280: 896 × 0.8 = 716.8 and 896 × 0.6 = 537.6, rounded to 717 and 538.
    EXPECT_EQ(D::LargeurImageComplete, 717);
    EXPECT_EQ(D::HauteurImageComplete, 538);
    EXPECT_EQ(D::sImage.size(), QSize(717, 538));
    EXPECT_EQ(D::sImageRoot, D::sImage);
    // Position and shown size follow the frame's corners and not the copy's pixels: 410 - 10 = 400
    // wide and 320 - 20 = 300 high.
    EXPECT_EQ(D::ImagePositionX, 10);
    EXPECT_EQ(D::ImageAffLargeur, 400);
    EXPECT_EQ(D::ImageAffHauteur, 300);

    // Blackened first, so that the equality below can only come from copying the backup back.
    D::sImage.fill(Qt::black);
    A::RestaurerImageTravail();
    EXPECT_EQ(D::sImage, D::sImageRoot);
    A::LibererImagesTravail();
    EXPECT_TRUE(D::sImage.isNull());
    EXPECT_TRUE(D::sImageRoot.isNull());
    A::RestaurerImageTravail();
    EXPECT_TRUE(D::sImage.isNull()) << "no backup, no copy";

    // A text object is taken only with fill kind 8.
    D::Objets[1].TypeObjet = 6;
    D::Objets[1].TypeRemplissage = 3;
    A::PreparerApercuObjet();
    EXPECT_TRUE(D::sImage.isNull());
    // During a pixel edit the working picture and its size stay.
    D::Objets[1].TypeRemplissage = 8;
    const QImage travail = mod_UndoRedoImage::ImagePixels(Motif(16, 12, 3), 16, 12);
    // A working picture that is not null is what marks a pixel edit here. The object's copy is
    // still rebuilt at 717 by 538, but the edit keeps its own picture and its size of 16 by 12.
    D::curImage = travail;
    D::ImageLargeur = 16, D::ImageHauteur = 12;
    A::PreparerApercuObjet();
    EXPECT_EQ(D::sImage.size(), QSize(717, 538));
    EXPECT_EQ(D::curImage, travail);
    EXPECT_EQ(D::ImageLargeur, 16);
    D::curImage = QImage();

    A::LibererImagesTravail();
    D::Objets.clear();
    D::ObjetCourant = 0;
    D::ResolutionAffichage = qualite;
    D::DiagonaleAffichage = diagonale;
}

} // namespace
