// The seam-carving run: which passes it makes, what they leave in the
// picture and the marks, its refusals and its stop.
#include "seamcarving_fixture.h"

#include "core/mod_Api.h"
#include "filters/seamcarving/mod_SeamCarvingSub.h"

#include <QFile>

namespace {

using namespace seamcarving_test;
namespace SC = mod_SeamCarving;

// Motif's red channel stays between 20 and 219, so none of these three colours can occur in a
// fresh test picture. Finding one in the result means it came from the test or from the run.
const QRgb kRouge = qRgba(255, 0, 0, 255), kVert = qRgba(0, 255, 0, 255), kBleu = qRgba(0, 0, 255, 255);

class Moteur : public SeamCarvingTest {};

// With no red there is no region to remove, and with equal targets there is no seam to carve, so
// the run must end without touching picture or marks. Executer raises ActionEnCours itself; the
// first check proves that even this empty run lowers it again.
TEST_F(Moteur, TargetsAtTheSizeWithoutRedChangeNothingAndKeepTheMarks) {
    const QImage avant = D::curImage;
    // A blank marks picture would look the same after being cleared; the green block makes a
    // wrongly reset one show up in the comparison.
    Remplir(D::ImageMarques, QRect(2, 2, 3, 3), kVert);
    const QImage marques = D::ImageMarques;
    D::AfficherMarques = vb::True;
    Executer(24, 8);
    EXPECT_FALSE(D::ActionEnCours);
    EXPECT_EQ(D::curImage, avant);
    EXPECT_EQ(D::ImageMarques, marques);
    EXPECT_TRUE(vb::IsTrue(D::AfficherMarques));
}

// The stroke covers 7 of the 24 columns over the full height, so removing it leaves 24 - 7 = 17.
// For a target of 24 the run must then enlarge by 7 and ends with ModePasse 2; for a target of 17
// the reduction already lands on the size and ModePasse stays 1.
TEST_F(Moteur, RedMarksCarveTheirRegionAwayAndTheSizeComesBack) {
    struct Cas {
        const char* nom;
        int cibleW, cibleH;
        int modeFinal;
    } const cas[] = {
        {"same size: removal then enlargement", 24, 8, 2},
        {"narrower by the marked columns: one reduction", 17, 8, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Image(Motif(24, 8));
        // A blue object three columns wide under a red stroke seven columns wide.
        Remplir(D::curImage, QRect(10, 0, 3, 8), kBleu);
        // The stroke spans columns 8 to 14 and the object columns 10 to 12, so two marked columns
        // lie on each side of the blue.
        Remplir(D::ImageMarques, QRect(8, 0, 7, 8), kRouge);
        // Copied after the object is painted, so that the starting picture matches what the run is
        // given. Image() does not fill ImageAvantSC.
        D::ImageAvantSC = D::curImage;
        Executer(c.cibleW, c.cibleH);
        EXPECT_FALSE(D::ActionEnCours);
        EXPECT_EQ(D::curImage.size(), QSize(c.cibleW, c.cibleH));
        EXPECT_EQ(D::ImageLargeur, c.cibleW);
        EXPECT_EQ(D::ModePasse, c.modeFinal);
        EXPECT_FALSE(Contient(D::curImage, kBleu));
        EXPECT_EQ(D::curImageRoot, D::curImage);
        // The marks are blank and hidden after the run.
        EXPECT_EQ(D::ImageMarques, Transparente(c.cibleW, c.cibleH));
        EXPECT_FALSE(vb::IsTrue(D::AfficherMarques));
    }
}

// The expected picture comes from two separate runs, 8 to 6 rows and then 24 to 20 columns. The
// single run starts from the same picture and must match it pixel for pixel, which ties the test
// to the order of the sides and not just to the final size.
TEST_F(Moteur, BothSidesChangedCarveTheHeightFirst) {
    const QImage depart = D::curImage;
    Executer(24, 6);
    Executer(20, 6);
    const QImage parEtapes = D::curImage;
    // Puts back picture, sizes, targets and blank marks, so the single run inherits nothing from
    // the two before it.
    Image(depart);
    Executer(20, 6);
    EXPECT_EQ(D::curImage.size(), QSize(20, 6));
    EXPECT_EQ(D::curImage, parEtapes);
}

TEST_F(Moteur, OneRemovedSeamTakesOnePixelARowAndLeavesTheOthersWhole) {
    const QImage depart = D::curImage;
    Executer(23, 8);
    ASSERT_EQ(D::curImage.size(), QSize(23, 8));
    for (int y = 0; y < 8; ++y) {
        int retire = -1;
        // Walks the old row with x and the new one with s. Where the pixels agree both advance;
        // where they differ, x alone moves on and that column is the removed one. If column 5
        // went, s waits at 5 while x goes to 6, and new pixel 5 then matches old pixel 6.
        for (int x = 0, s = 0; x < 24; ++x) {
            // When the last column is the one removed, s is already 23 at x = 23; the bound keeps
            // pixel() inside the narrower row and sends x to the else branch.
            if (s < 23 && D::curImage.pixel(s, y) == depart.pixel(x, y)) {
                ++s;
            } else {
                // A second mismatch in the row fails here: either two pixels went, or a kept one
                // was altered and s could no longer advance.
                EXPECT_EQ(retire, -1) << "row " << y;
                retire = x;
            }
        }
        // Every pixel but one kept, alpha included, in order.
        EXPECT_GE(retire, 0) << "row " << y;
    }
}

TEST_F(Moteur, ShownSeamsAreRedAfterAReductionAndYellowAfterAnEnlargement) {
    struct Cas {
        int cibleW;
        QRgb couleur;
    } const cas[] = {{20, qRgb(255, 0, 0)}, {28, qRgb(255, 255, 0)}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cibleW);
        for (const bool montrees : {false, true}) {
            // Each run needs a fresh picture, as seams drawn by the previous one are part of
            // curImage and would be found again.
            Image(Motif(24, 8));
            D::AfficherCoutures.store(montrees);
            Executer(c.cibleW, 8);
            EXPECT_EQ(D::curImage.width(), c.cibleW);
            // Contient ignores alpha, so the colour is found whatever opacity the seam pixels
            // carry.
            EXPECT_EQ(Contient(D::curImage, c.couleur), montrees);
        }
    }
}

// Calls one enlargement pass by hand to see the state between the pass and the end of the run.
// Picture and marks differ in width there, 30 against 24, so code running at that point must not
// index the marks with picture columns.
TEST_F(Moteur, AfterAnEnlargementTheMarksStayNarrowerUntilTheRunEnds) {
    D::LargeurCible = 30;
    D::ModePasse = 2;
    SC::ExecuterPasse();
    EXPECT_EQ(D::ImageLargeur, 30);
    EXPECT_EQ(D::curImage.width(), 30);
    EXPECT_EQ(D::ImageMarques.width(), 24);
    // ExecuterPasse was called without Executer, so the running flag has to be raised here before
    // the run is ended.
    D::ActionEnCours = true;
    SC::TerminerRedimension(SC::Issue::Terminee);
    EXPECT_EQ(D::ImageMarques, Transparente(30, 8));
}

TEST_F(Moteur, AQuarterTurnLeftThenRightGivesPictureAndMarksBack) {
    Remplir(D::ImageMarques, QRect(3, 1, 5, 2), kRouge);
    // The two blocks differ in place, shape and colour, so a mirrored or wrongly turned copy
    // cannot match. Alpha 90 also checks that turning keeps partial opacity.
    Remplir(D::ImageMarques, QRect(15, 4, 2, 3), qRgba(0, 255, 0, 90));
    const QImage image = D::curImage, marques = D::ImageMarques;
    // The sizes and the targets turn with the picture: 24 x 8 becomes 8 x 24, and LargeurCible
    // takes the old height. Pixel (3, 1) lands at (1, 20).
    SC::TournerGauche();
    EXPECT_EQ(D::curImage.size(), QSize(8, 24));
    EXPECT_EQ(D::ImageLargeur, 8);
    EXPECT_EQ(D::LargeurCible, 8);
    // (x, y) goes to (y, W - 1 - x).
    EXPECT_EQ(D::curImage.pixel(1, 24 - 1 - 3), image.pixel(3, 1));
    SC::TournerDroite();
    EXPECT_EQ(D::curImage, image);
    EXPECT_EQ(D::ImageMarques, marques);
    EXPECT_EQ(D::ImageLargeur, 24);
    EXPECT_EQ(D::HauteurCible, 8);
}

TEST_F(Moteur, RedOverTheWholeCarvedSideIsRefusedBeforeAnythingChanges) {
    // All red: the proportions tie, so the wide picture carves its width and
    // the tall one its height, and neither side can lose all of it.
    for (const QSize taille : {QSize(24, 8), QSize(8, 24)}) {
        SCOPED_TRACE(taille.width());
        Image(Motif(taille.width(), taille.height()));
        D::ImageMarques.fill(kRouge);
        const QImage image = D::curImage, marques = D::ImageMarques;
        // One answer is queued for each refusal. Two questions asked and no answer left at the end
        // mean that each run showed exactly one message.
        dialogs_.answerMessage(vb::vbOK);
        Executer(taille.width() - 2, taille.height());
        EXPECT_FALSE(D::ActionEnCours);
        EXPECT_EQ(D::curImage, image);
        EXPECT_EQ(D::ImageMarques, marques);
    }
    EXPECT_EQ(dialogs_.asked().size(), 2u);
    EXPECT_EQ(dialogs_.pendingAnswers(), 0);
}

// A mark counts by its red channel alone. The first case has red 1 and alpha 0 and still counts:
// the block covers columns 3 to 6 and rows 1 and 2, hence 4 and 2. Full green or pure alpha over
// the whole picture gives 0.
TEST_F(Moteur, MarkedColumnsAndRowsCountRedOnly) {
    struct Cas {
        const char* nom;
        QRect zone;
        QRgb couleur;
        int colonnes, lignes;
    } const cas[] = {
        {"red block", QRect(3, 1, 4, 2), qRgba(1, 0, 0, 0), 4, 2},
        {"green", QRect(0, 0, 24, 8), qRgba(0, 255, 0, 255), 0, 0},
        {"alpha only", QRect(0, 0, 24, 8), qRgba(0, 0, 0, 200), 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        D::ImageMarques = Transparente(24, 8);
        Remplir(D::ImageMarques, c.zone, c.couleur);
        EXPECT_EQ(mod_SeamCarvingSub::CompterColonnesMarquees(), c.colonnes);
        EXPECT_EQ(mod_SeamCarvingSub::CompterLignesMarquees(), c.lignes);
    }
}

TEST_F(Moteur, AStopGoesBackToTheStartingPictureWhateverTheFileHolds) {
    struct Cas {
        const char* nom;
        QByteArray fichier; // empty: no file
    } const cas[] = {
        {"no file", QByteArray()},
        {"short file", QByteArray("\x18\0\0\0\x08\0\0\0abc", 11)},
        {"other size", QByteArray("\x02\0\0\0\x02\0\0\0", 8) + QByteArray(17, '\x7f')},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QImage depart = Motif(24, 8);
        Image(depart);
        D::ImageAvantSC = depart;
        // Removes what the previous case wrote; otherwise the case without a file would depend on
        // the order of the table.
        QFile::remove(SC::CheminDataRoot());
        if (!c.fichier.isEmpty()) {
            ASSERT_TRUE(WriteTestFile(SC::CheminDataRoot(), c.fichier));
        }
        // What an earlier run left: a narrower picture.
        D::curImage = Motif(18, 8);
        D::ImageLargeur = 18;
        D::ImageMarques = Transparente(18, 8);
        // The stop is requested before the run starts. The result must be the 24-column starting
        // picture, not the 18-column one the run was given, and the shown width and the marks have
        // to follow it.
        D::ArretFiltre.store(1);
        Executer(14, 8);
        EXPECT_FALSE(D::ActionEnCours);
        EXPECT_EQ(D::curImage, depart);
        EXPECT_EQ(D::ImageLargeur, 24);
        EXPECT_EQ(D::ImageAffLargeur, 24);
        EXPECT_EQ(D::ImageMarques, Transparente(24, 8));
    }
}

} // namespace
