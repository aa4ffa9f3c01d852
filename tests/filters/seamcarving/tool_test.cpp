// Opening and closing the seam-carving tool: the starting picture's file,
// the re-fit of the picture object and the restart of picture undo.
#include "seamcarving_fixture.h"

#include "core/mod_Api.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedoImage.h"
#include "document/undo_files.h"
#include "filters/seamcarving/mod_SeamCarvingSub.h"

#include <QFile>

namespace {

using namespace seamcarving_test;
namespace SC = mod_SeamCarving;

class Outil : public SeamCarvingTest {
protected:
    // A 400 x 300 picture shown in a 200 x 150 frame at (30, 40), the object
    // turned by its matrix.
    void ImageEncadree() {
        // Called before the view values, which it would reset. Scale 2 follows from 400 / 200 and
        // 300 / 150.
        Image(Motif(400, 300));
        D::EchelleImageX = D::EchelleImageY = 2;
        D::ImagePositionX = 30;
        D::ImagePositionY = 40;
        D::ImageAffLargeur = 200;
        D::ImageAffHauteur = 150;
        // The rotation acts first, then the shift: (x, y) goes to (500 - y, 20 + x), so the frame
        // corner (30, 40) lands at (460, 50). With a turned object, code that mixes its own and
        // document coordinates gives visibly wrong points.
        matrice_ = QTransform().translate(500, 20).rotate(90);
        // Replaces the upright object that Image() has just made.
        ObjetPicture(QRectF(30, 40, 200, 150), matrice_);
    }
    QTransform matrice_;
};

TEST_F(Outil, OpeningAndClosingWithoutARunChangeNothingAndTheFileHoldsThePicture) {
    ImageEncadree();
    mod_UndoRedoImage::InitialiserUndoImage();
    const int32_t etat = D::DernierEtatImage;
    // A full copy, so the comparison after closing covers the whole object and not just its frame.
    const ObjetDessin avant = D::Objets[1];
    const QImage image = D::curImage;
    SC::OuvrirRedimension();
    ASSERT_NE(frm_SeamCarving::Instance(), nullptr);
    EXPECT_EQ(D::DiametreMarquage, 80);
    EXPECT_EQ(D::ImageMarques, Transparente(400, 300));
    std::vector<uint8_t> octets;
    int32_t w = 0, h = 0;
    // Reads the file back while the tool is open. The size comes from the file itself, and the
    // pixels must rebuild the picture exactly, alpha included.
    ASSERT_TRUE(mod_Api::ChargerPixels(octets, SC::CheminDataRoot(), w, h));
    EXPECT_EQ(QSize(w, h), QSize(400, 300));
    EXPECT_EQ(mod_UndoRedoImage::ImagePixels(octets, w, h), image);
    // Closing drops the marks but must leave object and undo state as they were, because the
    // picture's size has not changed.
    frm_SeamCarving::Decharger();
    EXPECT_EQ(frm_SeamCarving::Instance(), nullptr);
    EXPECT_TRUE(D::ImageMarques.isNull());
    EXPECT_EQ(D::Objets[1], avant);
    EXPECT_EQ(D::DernierEtatImage, etat);
    EXPECT_EQ(dialogs_.asked().size(), 0u);
}

// The pixel tool switch opens the tool for its sub-mode; leaving picture
// editing closes its window.
TEST_F(Outil, TheToolSwitchOpensTheToolForItsSubModeAndLeavingClosesIt) {
    ImageEncadree();
    D::ModeOutil = tool_modes::OutilRetouche;
    // Previous and current sub-mode are equal here, so the tool has to open even though the
    // sub-mode does not change.
    D::SousModePrecedent = D::SousModeOutil = tool_modes::RetoucheSeamCarving;
    mod_PreparationFinir::Finir(false);
    ASSERT_NE(frm_SeamCarving::Instance(), nullptr);
    EXPECT_FALSE(D::ImageMarques.isNull());
    // Just the tool changes; the sub-mode stays on seam carving. The window must close all the
    // same, and SousModePrecedent keeps its value.
    D::ModeOutil = tool_modes::OutilSelection;
    mod_PreparationFinir::Finir(false);
    EXPECT_EQ(frm_SeamCarving::Instance(), nullptr);
    EXPECT_EQ(D::SousModePrecedent, tool_modes::RetoucheSeamCarving);
}

TEST_F(Outil, ACarvedPictureRefitsItsFrameKeepingScaleAndTopLeftCorner) {
    ImageEncadree();
    // The picture is swapped by hand, without a run, to test the re-fit alone. 300 pixels at 2 a
    // unit make a frame of 150 x 150, so from (30, 40) it reaches (180, 190).
    D::curImage = Motif(300, 300);
    D::ImageLargeur = D::ImageHauteur = 300;
    mod_SeamCarvingSub::AjusterObjetImage();
    const ObjetDessin& o = D::Objets[1];
    EXPECT_EQ(o.LargeurImage, 300);
    EXPECT_EQ(o.HauteurImage, 300);
    const QTransform inverse = matrice_.inverted();
    // Takes stored document points back to the object's own coordinates, where the expected frame
    // is upright and its numbers can be read directly.
    const auto propre = [&](PointF p) { return inverse.map(QPointF(p.X, p.Y)); };
    // The points are stored as floats and go through a rotation and its inverse, so exact equality
    // cannot be expected.
    const auto proche = [](QPointF a, QPointF b) { return QLineF(a, b).length() < 1e-3; };
    EXPECT_TRUE(proche(propre(o.PointsCadre[0]), QPointF(30, 40)));
    EXPECT_TRUE(proche(propre(o.PointsCadre[1]), QPointF(180, 190)));
    ASSERT_EQ(o.Noeuds.size(), 4u);
    const QPointF coins[4] = {{30, 40}, {180, 40}, {180, 190}, {30, 190}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(proche(propre(o.Noeuds[i].Points[0]), coins[i])) << i;
        EXPECT_TRUE(proche(propre(o.Noeuds[i].Points[3]), coins[(i + 1) % 4])) << i;
    }
    // The centre is 30 + 75 = 105 and 40 + 75 = 115. The two handles checked next are the middle
    // of the right side and the middle of the top side.
    EXPECT_TRUE(proche(propre(o.CentreRemplissage), QPointF(105, 115)));
    EXPECT_TRUE(proche(propre(o.CadreTransparence[0]), QPointF(180, 115)));
    EXPECT_TRUE(proche(propre(o.CadreRemplissage[2]), QPointF(105, 40)));
    ASSERT_TRUE(o.Chemin);
    const QRectF contour = o.Chemin->toQPainterPath().boundingRect();
    // The path must be rebuilt as well: the turned frame covers x from 310 to 460 and y from 50 to
    // 200. Rounding to whole units absorbs the float error.
    EXPECT_EQ(contour.toRect(), matrice_.mapRect(QRectF(30, 40, 150, 150)).toRect());
    EXPECT_EQ(QRectF(o.Gauche, o.Haut, o.Largeur, o.Hauteur).toRect(), contour.toRect());
    ASSERT_TRUE(o.Region);
    EXPECT_TRUE(o.Region->IsVisible(matrice_.map(QPointF(170, 180))));
    // (200, 180) lay inside the old frame, which reached x = 230, but is outside the new one
    // ending at 180. A region left from before the re-fit would fail here.
    EXPECT_FALSE(o.Region->IsVisible(matrice_.map(QPointF(200, 180))));
}

// Both cases go through a run, but the stopped one ends at the starting 24 columns. Object and
// undo must then stay untouched, while the enlargement to 30 has to renew both.
TEST_F(Outil, ClosingRefitsAndRestartsUndoOnlyWhenTheSizeChanged) {
    struct Cas {
        const char* nom;
        int cibleW;
        bool arret;
        bool refit;
    } const cas[] = {
        {"stopped run", 16, true, false},
        {"enlargement", 30, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Image(Motif(24, 8));
        mod_UndoRedoImage::InitialiserUndoImage();
        // Adds a state before the number is noted, so there is some undo history for the stopped
        // run to keep.
        mod_UndoRedoImage::SauverEtat();
        const int32_t etat = D::DernierEtatImage;
        const ObjetDessin avant = D::Objets[1];
        SC::OuvrirRedimension();
        // Set on each turn, since the flag is global and the enlargement must not start with the
        // stop of the case before.
        D::ArretFiltre.store(c.arret ? 1 : 0);
        Executer(c.cibleW, 8);
        // The checks wait for this call, as the re-fit belongs to closing and not to the run.
        frm_SeamCarving::Decharger();
        if (!c.refit) {
            EXPECT_EQ(D::ImageLargeur, 24);
            EXPECT_EQ(D::Objets[1], avant);
            EXPECT_EQ(D::DernierEtatImage, etat);
            continue;
        }
        EXPECT_EQ(D::Objets[1].LargeurImage, c.cibleW);
        EXPECT_EQ(D::DernierEtatImage, 1);
        EXPECT_EQ(D::EtatImageCourant, 1);
        std::vector<uint8_t> base;
        // After the restart, file 0 must hold the new picture as the base of undo. It is read with
        // the new width, because the older states were saved for 24 columns.
        ASSERT_TRUE(mod_UndoRedoImage::LireDump(undo_files::Chemin(D::DossierUndoImage, 0), c.cibleW, 8, base));
        EXPECT_EQ(mod_UndoRedoImage::ImagePixels(base, c.cibleW, 8), D::curImage);
    }
}

TEST_F(Outil, AStartingPictureThatCannotBeWrittenIsSaidOnceAndTheToolWorksFromMemory) {
    // The data folder is a file: nothing can be written under it.
    const QString fichier = home_.root() + "/pas-un-dossier";
    ASSERT_TRUE(WriteTestFile(fichier, "x"));
    D::DossierDonnees = fichier;
    const QImage depart = D::curImage;
    // Just one answer is scripted; the count of 1 at the end shows that neither run repeats the
    // message.
    dialogs_.answerMessage(vb::vbOK);
    SC::OuvrirRedimension();
    EXPECT_EQ(dialogs_.asked().size(), 1u);
    EXPECT_FALSE(QFile::exists(SC::CheminDataRoot()));
    Executer(18, 8);
    EXPECT_EQ(D::curImage.width(), 18);
    // The second run is stopped and must return to the 24-column picture the tool was opened with,
    // not to the 18 columns left by the first run. With no file on disk, that picture can come
    // from memory alone.
    D::ArretFiltre.store(1);
    Executer(14, 8);
    EXPECT_EQ(D::curImage, depart);
    EXPECT_EQ(dialogs_.asked().size(), 1u);
}

} // namespace
