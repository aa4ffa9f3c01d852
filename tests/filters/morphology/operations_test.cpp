// The morphology operations on the working picture of a pixel edit: the
// shared frame (progress bar, preview, what needs a current object), the
// distance filter's job ending, the level marking and the freehand snap.
#include "morphology_fixture.h"

#include "core/state_startup.h"
#include "filters/morphology/noyaux_morphologie.h"
#include "document/mod_UndoRedoImage.h"

#include <QTransform>

#include <memory>
#include <string>

namespace {

using morphology_fixture::Morphologie;
namespace D = mod_Declaration;
namespace M = mod_Morphologie;

// One row of the table that the two sweeping tests walk through. The passes are compared with the
// number of runs read from the recorded bar values. With gardeAlpha false, the alpha bytes are
// simply not compared.
struct Procedure {
    std::string nom;
    void (*executer)();
    int passes;  // runs of the progress bar
    bool gardeAlpha;
};

// The table is built once and returned by reference, so both sweeps cover the same operations.
// Distance is not in it, because it ends a job and has tests of its own below.
const std::vector<Procedure>& Procedures() {
    static const std::vector<Procedure> p = {
        {"Dilatation", M::Dilatation, 0, false},   {"Erosion", M::Erosion, 0, false},
        {"Dilatation8", M::Dilatation8, 0, false}, {"Erosion8", M::Erosion8, 0, false},
        {"Dilatation2", M::Dilatation2, 0, false}, {"Erosion2", M::Erosion2, 0, false},
        {"Gris", M::Gris, 1, true},                {"DilatationNDG", M::DilatationNDG, 0, true},
        {"ErosionNDG", M::ErosionNDG, 0, true},    {"GM", M::GM, 0, true},
        {"Prewitt", M::Prewitt, 2, true},          {"Sobel", M::Sobel, 2, true},
        {"Epure", M::Epure, 1, true},              {"SobelDirection", M::SobelDirection, 1, true},
        {"Hysteresis", M::Hysteresis, 0, true},    {"MinLocaux", M::MinLocaux, 0, true},
        {"R2C", M::R2C, 0, false},                 {"DilatationNB", M::DilatationNB, 0, true},
        {"UnNiveau", M::UnNiveau, 0, true},        {"Contraste", M::Contraste, 0, true},
        {"Inverser", M::Inverser, 0, true},
    };
    return p;
}

// Pixels take four bytes with the alpha last, so the walk starts at byte 3 and steps by 4: bytes
// 3, 7, 11 and so on.
std::vector<uint8_t> Alphas(const std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> a;
    for (size_t i = 3; i < pixels.size(); i += 4) a.push_back(pixels[i]);
    return a;
}

TEST_F(Morphologie, EachOperationKeepsAlphaWhereItShouldAndHidesTheBarItShowed) {
    for (const Procedure& p : Procedures()) {
        // The operations write into the working picture, so each one starts again from the
        // untouched bytes instead of the previous row's result.
        D::curImage = mod_UndoRedoImage::ImagePixels(D::DataRoot, 16, 12);
        valeurs_.clear();
        barre_->hide();
        p.executer();
        if (p.gardeAlpha) {
            EXPECT_EQ(Alphas(Pixels()), Alphas(Intacts())) << p.nom;
        }
        EXPECT_TRUE(barre_->isHidden()) << p.nom;
        // The bar is set from 0 after each row of each pass, up to the last
        // row computed (10 of 12: 83).
        int runs = 0;
        // A new run is counted at a 0 or at any drop. The values 0, 41, 83, 0, 41, 83 give 2: the
        // second 0 is also a drop from 83, but the two conditions are joined by || and add only 1.
        for (size_t k = 0; k < valeurs_.size(); ++k) runs += valeurs_[k] == 0 || (k > 0 && valeurs_[k] < valeurs_[k - 1]);
        EXPECT_EQ(runs, p.passes) << p.nom;
        // An operation without a pass may leave valeurs_ empty, and back() on an empty vector is
        // undefined.
        if (p.passes > 0) {
            EXPECT_GE(valeurs_.back(), 83) << p.nom;
        }
        EXPECT_TRUE(D::data.empty()) << p.nom << ": the working buffer is released";
        EXPECT_TRUE(nonConstruits_.empty());
    }
}

TEST_F(Morphologie, TwoOperationsInARowActOnTheFirstResult) {
    M::Gris();
    const std::vector<uint8_t> gris = Pixels();
    M::GM();
    // Starts as a copy of the grey bytes, so that whatever the kernel does not write keeps its
    // grey value. The kernel's input is the grey result, so an operation that went back to the
    // untouched picture would fail the comparison.
    std::vector<uint8_t> attendu = gris;
    noyaux_morphologie::GM(16, 12, gris.data(), attendu.data());
    EXPECT_EQ(Pixels(), attendu);
    // The copy buffer outlives the operation that filled it.
    ASSERT_GE(D::DataCopie.size(), gris.size());
    // The copy buffer may be longer than the picture, so only the first gris.size() bytes are
    // compared. This form of std::equal does not check the second range's length, hence the
    // assertion before it.
    EXPECT_TRUE(std::equal(gris.begin(), gris.end(), D::DataCopie.begin()));
}

TEST_F(Morphologie, PreviewInTheFrameOverWhiteOrThroughTheMatrixOverTheCachedView) {
    // The shift of 20 separates the two ways of drawing. Picture pixel (2, 2) falls on canvas (12,
    // 22) through the frame at (10, 20) alone, and on (32, 22) when the matrix is applied as well.
    D::Objets[1].Matrice = std::make_shared<QTransform>(QTransform::fromTranslate(20, 0));
    M::Gris();
    EXPECT_EQ(Canevas(2, 2), 0xFFFFFFFFu);
    EXPECT_EQ(Canevas(12, 22), D::curImage.pixel(2, 2)) << "drawn in the object's frame, not through its matrix";
    M::Dilatation();
    // Canvas (2, 2) lies outside the picture in both cases, so it shows which background was laid
    // down first: white for Gris, the red cached view for Dilatation.
    EXPECT_EQ(Canevas(2, 2), 0xFFFF0000u);
    EXPECT_EQ(Canevas(32, 22), D::curImage.pixel(2, 2)) << "drawn through the object's matrix";
}

TEST_F(Morphologie, WithoutACurrentObjectOrAWorkingPictureNothingChanges) {
    for (const Procedure& p : Procedures()) {
        D::ObjetCourant = 0;
        D::GraphicsCanvas.Redimensionner(QSize(64, 48));
        // A deep copy, so that later drawing on the canvas cannot alter the reference.
        const QImage canevas = D::GraphicsCanvas.Tampon().copy();
        p.executer();
        EXPECT_EQ(Pixels(), Intacts()) << p.nom;
        EXPECT_EQ(D::GraphicsCanvas.Tampon(), canevas) << p.nom;

        // The second half takes the opposite case: a current object but a null working picture.
        // The picture is put back afterwards because the next row compares it with the untouched
        // bytes.
        D::ObjetCourant = 1;
        const QImage image = D::curImage;
        D::curImage = QImage();
        p.executer();
        EXPECT_TRUE(D::curImage.isNull()) << p.nom;
        D::curImage = image;
        EXPECT_FALSE(D::Occupe);
    }
}

// Both cases would come out the other way if the thresholds were cut down to a byte. -5 would wrap
// to 251, putting level 5 below the low threshold, and 300 would wrap to 44, putting level 100
// above the high one.
TEST_F(Morphologie, HysteresisThresholdsTypedOutsideAByteActAsItsEnds) {
    struct Cas {
        std::string nom;
        int32_t bas, haut;
        uint8_t centre, voisin;  // of the pixel (5, 5) and the one above it
        uint8_t attendu;
    };
    // A low of -5 is 0: a level of 5 lies between the thresholds and, touching
    // white, turns white. A high of 300 is 255: a level of 100 is no longer
    // above it and, touching no white, turns black.
    const Cas cas[] = {{"low -5", -5, 255, 5, 255, 255}, {"high 300", 50, 300, 100, 0, 0}};
    for (const Cas& c : cas) {
        QImage image(16, 12, QImage::Format_ARGB32);
        // Everything else is black, so the pixel above is the only neighbour that can turn (5, 5)
        // white.
        image.fill(qRgba(0, 0, 0, 255));
        image.setPixel(5, 5, qRgba(c.centre, c.centre, c.centre, 255));
        image.setPixel(5, 4, qRgba(c.voisin, c.voisin, c.voisin, 255));
        D::curImage = image;
        D::SeuilBas = c.bas, D::SeuilHaut = c.haut;
        M::Hysteresis();
        EXPECT_EQ(qBlue(D::curImage.pixel(5, 5)), c.attendu) << c.nom;
    }
}

TEST_F(Morphologie, DistanceKeptToAnEmptySelectionChangesNothingAndStillEndsTheJob) {
    D::RestreindreSelection = vb::True;
    D::PixelSelected.assign(16 * 12 * 4, 0);
    D::ActionEnCours = true;
    barre_->show();
    // The selection is empty in two ways: first a full-size mask of zeros, then no mask at all.
    for (bool masque : {true, false}) {
        if (!masque) D::PixelSelected.clear();
        // Emptied in each round, so that the command found below was sent by this call.
        commandes_.clear();
        M::Distance();
        EXPECT_EQ(Pixels(), Intacts());
        EXPECT_NE(std::find(commandes_.begin(), commandes_.end(), std::pair<int32_t, bool>{3570, true}), commandes_.end());
        EXPECT_TRUE(barre_->isHidden());
        EXPECT_FALSE(D::ActionEnCours);
        EXPECT_TRUE(vb::IsTrue(D::FiltreApplique));
    }
    EXPECT_TRUE(D::data.empty() && D::DataCopie.empty());
}

// The early way out must still lower the busy flag and send the command, or the job would stay
// open with no picture to work on.
TEST_F(Morphologie, DistanceWithoutAWorkingPictureStillEndsTheJob) {
    D::curImage = QImage();
    D::ActionEnCours = true;
    M::Distance();
    EXPECT_FALSE(D::ActionEnCours);
    EXPECT_NE(std::find(commandes_.begin(), commandes_.end(), std::pair<int32_t, bool>{3570, true}), commandes_.end());
}

TEST_F(Morphologie, LevelMarking) {
    // A row gives the state before the call, and marque tells whether the level is expected to be
    // marked.
    struct Cas {
        std::string nom;
        bool occupe;
        size_t carte;  // bytes of the level map
        float sourisX, sourisY;
        bool marque;
    };
    const size_t n = 16 * 12 * 4;
    // The pointer at (13, 22) is picture pixel (3, 2).
    const Cas cas[] = {
        {"marks the level under the pointer", false, n, 13, 22, true},
        {"busy", true, n, 13, 22, false},
        {"no level map", false, 0, 13, 22, false},
        {"a map of another size", false, n - 4, 13, 22, false},
        {"the pointer left of the picture", false, n, 5, 22, false},
        {"the pointer below the picture", false, n, 13, 40, false},
    };
    for (const Cas& c : cas) {
        D::curImage = mod_UndoRedoImage::ImagePixels(D::DataRoot, 16, 12);
        D::DataNiveau.assign(c.carte, 1);
        // Level 7 is given to the pixel under the pointer and to (12, 9), far from it, while the
        // rest of the map stays at 1. Marking must therefore follow the level across the picture,
        // not just the pointer. The bytes written are 140 and 624.
        if (c.carte == n) D::DataNiveau[(2 * 16 + 3) * 4] = 7, D::DataNiveau[(9 * 16 + 12) * 4] = 7;
        D::SourisX = c.sourisX, D::SourisY = c.sourisY;
        D::Occupe = c.occupe;
        M::UnNiveau();
        // Marked pixels get 0, 0 and the level 7 in their first three bytes. The fourth, the
        // alpha, keeps its value, and pixels at level 1 stay as they were.
        std::vector<uint8_t> attendu = Intacts();
        if (c.marque)
            for (size_t i : {size_t(2 * 16 + 3) * 4, size_t(9 * 16 + 12) * 4}) attendu[i] = 0, attendu[i + 1] = 0, attendu[i + 2] = 7;
        EXPECT_EQ(Pixels(), attendu) << c.nom;
        // A flag already raised by someone else must stay raised, and one that was down must be
        // down again after the call.
        EXPECT_EQ(D::Occupe, c.occupe) << c.nom;
    }
}

// Puts the picture at the origin, so that at zoom 1 without a matrix the pointer coordinates are
// picture pixels. The last point is (8, 6) and the buffer searched for bright pixels starts all
// dark.
class Aimantation : public Morphologie {
protected:
    void SetUp() override {
        Morphologie::SetUp();
        D::ImagePositionX = 0, D::ImagePositionY = 0;
        D::DernierPointX = 8, D::DernierPointY = 6;
        D::data.assign(16 * 12 * 4, 0);
    }
    // Sets only the first byte of the pixel, the one the snap is tested on: (7, 6) is byte (6 * 16
    // + 7) * 4 = 412.
    void Clair(int32_t x, int32_t y, uint8_t bleu = 200) { D::data[(size_t(y) * 16 + size_t(x)) * 4] = bleu; }
    // For calls that must succeed; it also checks that the busy flag is down afterwards. The busy
    // test calls AimanterPoint directly because it expects false.
    std::pair<float, float> Aimanter(float x, float y) {
        float sx = -1, sy = -1;
        EXPECT_TRUE(M::AimanterPoint(x, y, sx, sy));
        EXPECT_FALSE(D::Occupe);
        return {sx, sy};
    }
};

TEST_F(Aimantation, BusyLeavesTheOutputsAlone) {
    D::Occupe = true;
    float sx = -1, sy = -2;
    EXPECT_FALSE(M::AimanterPoint(8, 6, sx, sy));
    EXPECT_EQ(sx, -1);
    EXPECT_EQ(sy, -2);
    EXPECT_TRUE(D::Occupe);
}

TEST_F(Aimantation, WithNothingBrightTheResultIsTheWindowCentre) {
    // Halfway between the last point (8, 6) and the pointer (12, 6), on the
    // pixel grid: (10, 6); zoom 2 and an offset only change the canvas units.
    EXPECT_EQ(Aimanter(12, 6), (std::pair<float, float>{10, 6}));
    D::Zoom = 2, D::DecalageX = 4, D::DecalageY = 6;
    // The pointer is at (28, 18) in canvas units, which is picture point (12, 6). The centre (10,
    // 6) comes back as (24, 18).
    EXPECT_EQ(Aimanter(2 * 12 + 4, 2 * 6 + 6), (std::pair<float, float>{2 * 10 + 4, 2 * 6 + 6}));
    D::data.clear();
    D::Zoom = 1, D::DecalageX = 0, D::DecalageY = 0;
    // Without a buffer the centre is still returned: halfway between 8 and 8.4 is 8.2, which
    // becomes 8 on the grid.
    EXPECT_EQ(Aimanter(8.4f, 6), (std::pair<float, float>{8, 6}));
}

TEST_F(Aimantation, TakesTheBrightPixelInItsWindowAndTheDoubledRadiusReachesFurther) {
    Clair(7, 6);
    EXPECT_EQ(Aimanter(8, 6), (std::pair<float, float>{7, 6}));
    // Removes the bright pixel at (7, 6), so that only (12, 6) is left. It lies 4 from the centre,
    // beyond r = 3 but within r = 6.
    D::data.assign(16 * 12 * 4, 0);
    Clair(12, 6);
    EXPECT_EQ(Aimanter(8, 6), (std::pair<float, float>{8, 6})) << "r = 3: outside the window";
    D::Rayon2 = true;
    EXPECT_EQ(Aimanter(8, 6), (std::pair<float, float>{12, 6})) << "r = 6";
}

TEST_F(Aimantation, ABufferOfAnotherSizeOffersNoPixel) {
    // The picture needs 768 bytes; 400 is too few and 776 too many. Every byte is bright, yet the
    // result stays at the centre.
    for (size_t taille : {size_t(10 * 10 * 4), size_t(16 * 12 * 4 + 8)}) {
        D::data.assign(taille, 255);
        EXPECT_EQ(Aimanter(8, 6), (std::pair<float, float>{8, 6})) << taille;
    }
}

TEST_F(Aimantation, MapsBackThroughThePictureObjectsOwnMatrix) {
    // The picture object is not the page's first object.
    D::Objets.assign(3, ObjetDessin{});
    D::Objets[1].Matrice = std::make_shared<QTransform>(QTransform::fromTranslate(100, 0));
    D::Objets[2].Matrice = std::make_shared<QTransform>(QTransform::fromTranslate(4, 2));
    D::ObjetCourant = 2;
    // The inverse belongs to object 2, so (12, 8) becomes picture point (8, 6). The way back adds
    // (4, 2), and the bright pixel (7, 6) gives (11, 8). Object 1's matrix would have given x =
    // 107.
    D::MatriceInverse = std::make_shared<QTransform>(QTransform::fromTranslate(-4, -2));
    D::DernierPointX = 12, D::DernierPointY = 8;
    EXPECT_EQ(Aimanter(12, 8), (std::pair<float, float>{12, 8}));
    Clair(7, 6);
    EXPECT_EQ(Aimanter(12, 8), (std::pair<float, float>{11, 8}));
}

} // namespace
