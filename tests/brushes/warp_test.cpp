// The warp brush: the buffer geometry and tables, the lifetime of the
// captured source and displacement fields, the stroke step's kernels and
// re-sampling, the reset, and the edges of the picture.
#include "brushes/mod_Brosse.h"
#include "brushes/mod_Warp.h"
#include "brushes/state_brushes.h"
#include "brushes/warp_buffers.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "platform/vb_numbers.h"
#include "ui/state_dialogs.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;

constexpr int W = 300, H = 200;

// Drives the brush through its three entry points. PreparerTampon builds the tables for the
// current mode, strength and radius, and with true also captures the picture as the source;
// MemoriserPointDepart stores the press; AppliquerWarp makes one step from the last position to
// the pointer. They share the mod_Declaration globals, so a changed mode, strength or radius needs
// another PreparerTampon before the next step.
class Warp : public ::testing::Test {
protected:
    void SetUp() override {
        main_window::Services() = ServicesFenetre{};
        D::ModeOutil = OutilRetouche;
        D::SousModeOutil = RetouchePinceau;
        D::ModePinceau = 6;
        D::ModeWarp = 0;
        D::ForceWarp = 3;
        D::RayonPinceau = 10; // half-side 16, a 32 x 32 buffer at scale 1
        D::ImageLargeur = W;
        D::ImageHauteur = H;
        D::ImagePositionX = D::ImagePositionY = 0;
        D::ImageAffLargeur = W;
        D::ImageAffHauteur = H;
        D::EchelleImageX = D::EchelleImageY = 1;
        D::Zoom = 1;
        D::DecalageX = D::DecalageY = 0;
        D::MatriceInverse.reset();
        // Entry 0 is a placeholder and the picture is object 1. The step checks the type of the
        // current object: with 10 it works, with 6 it does nothing.
        D::Objets.assign(2, ObjetDessin{});
        D::Objets[1].TypeObjet = 10;
        D::ObjetCourant = 1;
        D::Occupe = false;
        D::VueEnMouvement = vb::False;
        D::SourisEnfoncee = vb::True;
        D::curImageGraphics.reset();
        D::curImage = QImage(W, H, QImage::Format_ARGB32);
        // Red follows the column and green the row, so a re-sampled pixel tells where its colour
        // came from. Red repeats after 256 columns, which is far more than the shifts used here.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) D::curImage.setPixel(x, y, qRgba(x % 256, y % 256, (x * 7 + y) % 256, 255));
        D::GraphicsCanvas.Redimensionner(QSize(W + 100, H + 100));
    }
    void TearDown() override {
        // The tool must change before the call: outside the warp brush PreparerTampon frees the
        // arrays instead of building them, and the next test then starts with none.
        D::ModeOutil = OutilSelection;
        mod_Brosse::PreparerTampon(false);
        D::GraphicsCanvas.Liberer();
        D::curImage = QImage();
        D::Objets.clear();
        D::ObjetCourant = 0;
        D::SourisEnfoncee = vb::False;
        main_window::Services() = ServicesFenetre{};
    }
    static void Pointer(float x, float y) {
        D::SourisX = x;
        D::SourisY = y;
    }
    // A stroke from the first point through the others, as the canvas
    // drives it.
    static void Trait(std::initializer_list<QPointF> points) {
        // The step also runs at the press itself, where the pointer has not moved yet, so a stroke
        // of two points makes a single step that has motion.
        bool premier = true;
        for (QPointF p : points) {
            Pointer(float(p.x()), float(p.y()));
            if (premier) {
                D::AngleInitialise = vb::False;
                mod_Warp::MemoriserPointDepart(D::SourisX, D::SourisY);
                premier = false;
            }
            mod_Warp::AppliquerWarp();
        }
    }
    // Pixel (x, y) has its displacement at y * W + x. The arrays must exist, so PreparerTampon has
    // to have run inside the warp brush; their one extra entry at the end is not looked at.
    static bool ChampNul() {
        for (size_t n = 0; n < size_t(W) * H; ++n)
            if (D::DeplacementX[n] != 0 || D::DeplacementY[n] != 0) return false;
        return true;
    }
};

TEST_F(Warp, BufferGeometryAndDiscMask) {
    struct Cas {
        int32_t rayon;
        float ex, ey;
        int32_t demiCote, largeur, hauteur;
    } const cas[] = {
        {2, 1, 1, 6, 12, 12},   // 2.4 + 4 rounded
        {10, 1, 1, 16, 32, 32}, //
        {10, 2, 0.5f, 16, 64, 16}, // a picture scaled unequally: a rectangle
        {3, 1.25f, 1, 8, 20, 16},  // 8.4 rounded; 1.25 x 16 = 20
    };
    for (const Cas& c : cas) {
        D::RayonPinceau = c.rayon;
        D::EchelleImageX = c.ex;
        D::EchelleImageY = c.ey;
        // Calculer reads the radius and the scales from the globals and needs no prepared tables.
        // For radius 10 the half-side is 12 + 4 = 16, and scales of 2 and 0.5 turn the side of 32
        // into 64 x 16 pixels.
        const warp_buffers::Geometrie g = warp_buffers::Calculer();
        EXPECT_EQ(g.demiCote, c.demiCote) << c.rayon;
        EXPECT_EQ(g.largeur, c.largeur) << c.rayon;
        EXPECT_EQ(g.hauteur, c.hauteur) << c.rayon;
    }
    D::RayonPinceau = 2;
    D::EchelleImageX = D::EchelleImageY = 1;
    mod_Brosse::PreparerTampon(true);
    ASSERT_EQ(D::MasqueWarp.size(), 144u);
    // The centre is cell (6, 6) of 0 to 11, so the grid reaches six cells up and left but five
    // down and right. Cell (2, 2) is inside with 16 + 16 = 32; cell (6, 0) is outside with 36, as
    // are the whole first row and column.
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j)
            EXPECT_EQ(D::MasqueWarp[size_t(i * 12 + j)] != 0, (i - 6) * (i - 6) + (j - 6) * (j - 6) <= 32.4)
                << i << "," << j;
}

TEST_F(Warp, TablesOfEachModeFromTheStrength) {
    D::RayonPinceau = 2; // 12 x 12, centre (6, 6)
    const auto cellule = [](int i, int j) { return size_t(i * 12 + j); };
    // Cell (6, 9): r = 3 along +x.
    const double r = 3;
    // The first two modes pull opposite ways. With r = 3, mode 1 reduces to -27 / 20021, about
    // -0.00135, and at strength 5 to about -0.0277; mode 2 gives 9 / 4015, about 0.0022, and at
    // strength 10 9 / 515, about 0.0175. Mode 0 stores the cell's own column and row, 9 and 6,
    // with a weight of 0.4 x 0.5 = 0.2. The weight of mode 5 is exp(-36 / 72), about 0.607.
    struct Cas {
        int32_t mode, force;
        double champX, champY, poids; // at cell (6, 9); NaN: not checked
    } const cas[] = {
        {1, 0, -r + (r * r * r + r * r + 20000 * r) / (r * r + 20000 + 12), 0, NAN},
        {1, 5, -r + (r * r * r + r * r + 20000.0 / 21 * r) / (r * r + 20000.0 / 21 + 12), 0, NAN},
        {2, 0, -r + 2 * r - (r * r * r + r * r + 4000 * r) / (r * r + 4000 + 6), 0, NAN},
        {2, 10, -r + 2 * r - (r * r * r + r * r + 500 * r) / (r * r + 500 + 6), 0, NAN},
        {3, 0, 0, 0, NAN},
        {4, 0, 0, 0, NAN},
        {0, 3, 9, 6, 0.4 * (1 - r / 6)},
        {5, 0, NAN, NAN, std::exp(-std::pow(2 * r / std::sqrt(72.0), 2))},
    };
    for (const Cas& c : cas) {
        D::ModeWarp = c.mode;
        D::ForceWarp = c.force;
        mod_Brosse::PreparerTampon(true);
        const size_t k = cellule(6, 9);
        // NaN compares unequal even to itself, so the cells left out have to be found with isnan.
        if (!std::isnan(c.champX)) {
            EXPECT_NEAR(D::ChampWarpX[k], c.champX, 1e-9) << c.mode << " " << c.force;
            EXPECT_NEAR(D::ChampWarpY[k], c.champY, 1e-9) << c.mode << " " << c.force;
        }
        if (!std::isnan(c.poids)) {
            EXPECT_NEAR(D::PoidsWarp[k], c.poids, 1e-9) << c.mode;
        }
    }
    // Strength 0: both twirls make tables of zeros; the restore gives one
    // pixel a step at the centre.
    for (int32_t mode : {3, 4}) {
        // ForceWarp is still 0 from the last case of the table above; a case added after it with
        // another strength would break these checks.
        D::ModeWarp = mode;
        mod_Brosse::PreparerTampon(false);
        for (size_t k = 0; k < 144; ++k) {
            EXPECT_NEAR(D::ChampWarpX[k], 0, 1e-9);
            EXPECT_NEAR(D::ChampWarpY[k], 0, 1e-9);
        }
    }
    D::ModeWarp = 5;
    mod_Brosse::PreparerTampon(false);
    EXPECT_DOUBLE_EQ(D::PoidsWarp[cellule(6, 6)], 1.0);
    // A twirl at strength 10 turns the cell near the centre by up to pi / 20.
    D::ModeWarp = 3;
    D::ForceWarp = 10;
    mod_Brosse::PreparerTampon(false);
    // The angle falls linearly from pi / 20 at the centre to 0 at the half-side of 6, so r = 3
    // turns by pi / 40. The cell at (3, 0) then gets an offset of about (-0.009, 0.235).
    const double psi = (6 - r) * (3.14159265358979 / 20) / 6;
    EXPECT_NEAR(D::ChampWarpX[cellule(6, 9)], -r + r * std::cos(psi), 1e-9);
    EXPECT_NEAR(D::ChampWarpY[cellule(6, 9)], r * std::sin(psi), 1e-9);
}

TEST_F(Warp, LifetimeOfTheArraysAndTheBusyFlag) {
    // Outside the warp brush, with nothing allocated.
    D::ModePinceau = 0;
    // Asking for a capture is not enough: with another brush mode nothing is allocated.
    mod_Brosse::PreparerTampon(true);
    EXPECT_TRUE(D::DataWarp.empty());
    EXPECT_TRUE(D::MasqueWarp.empty());
    // A capture, a mode change without capture: the displacement stays.
    D::ModePinceau = 6;
    mod_Brosse::PreparerTampon(true);
    // Both arrays have one entry more than the picture needs: one value per pixel here, four bytes
    // per pixel in the source. On a little-endian machine those bytes run blue, green, red, alpha,
    // so offset 1 is green.
    ASSERT_EQ(D::DeplacementX.size(), size_t(W) * H + 1);
    ASSERT_EQ(D::DataWarp.size(), size_t(W) * H * 4 + 1);
    EXPECT_EQ(D::DataWarp[(size_t(7) * W + 5) * 4 + 1], 7); // green of (5, 7)
    D::DeplacementX[42] = 3.5f;
    D::ModeWarp = 3;
    mod_Brosse::PreparerTampon(false);
    EXPECT_EQ(D::DeplacementX[42], 3.5f);
    // The flag a caller holds is given back held.
    D::Occupe = true;
    mod_Brosse::PreparerTampon(false);
    EXPECT_TRUE(D::Occupe);
    D::Occupe = false;
    // Leaving the brush frees all seven.
    D::SousModeOutil = RetoucheSelection;
    mod_Brosse::PreparerTampon(false);
    EXPECT_TRUE(D::DataWarp.empty() && D::DeplacementX.empty() && D::DeplacementY.empty());
    EXPECT_TRUE(D::MasqueWarp.empty() && D::ChampWarpX.empty() && D::ChampWarpY.empty() && D::PoidsWarp.empty());
    EXPECT_FALSE(D::Occupe);
}

TEST_F(Warp, StepsThatChangeNothing) {
    const QImage avant = D::curImage.copy();
    // The condition is applied after the tables are built, so it is the step that has to refuse
    // and not the preparation. In the left edge case the last move ends at exactly 100, which is
    // still refused.
    struct Cas {
        const char* nom;
        std::function<void()> preparer;
        std::vector<QPointF> trait;
    } const cas[] = {
        {"click without motion", [] {}, {{150, 100}, {150, 100}, {150, 100}}},
        {"view moving", [] { D::VueEnMouvement = vb::True; }, {{150, 100}, {160, 100}, {170, 100}}},
        {"within 100 of the left edge", [] {}, {{60, 100}, {80, 100}, {100, 100}}},
        {"busy", [] { D::Occupe = true; }, {{150, 100}, {160, 100}, {170, 100}}},
        {"not a picture", [] { D::Objets[1].TypeObjet = 6; }, {{150, 100}, {160, 100}}},
    };
    for (const Cas& c : cas) {
        mod_Brosse::PreparerTampon(true);
        c.preparer();
        std::vector<QPointF> trait = c.trait;
        bool premier = true;
        for (QPointF p : trait) {
            Pointer(float(p.x()), float(p.y()));
            if (premier) {
                D::AngleInitialise = vb::False;
                mod_Warp::MemoriserPointDepart(D::SourisX, D::SourisY);
                premier = false;
            }
            mod_Warp::AppliquerWarp();
        }
        // The field is checked as well as the picture, since a displacement stored without being
        // drawn would show up at a later step.
        EXPECT_TRUE(ChampNul()) << c.nom;
        EXPECT_EQ(D::curImage, avant) << c.nom;
        D::VueEnMouvement = vb::False;
        D::Occupe = false;
        D::Objets[1].TypeObjet = 10;
    }
}

TEST_F(Warp, PushMovesPixelsAlongTheDragAndKeepsAlpha) {
    // With one red pixel on white, a full red found elsewhere must be a copy of it; a blend with
    // white would have some green and not be counted. Both changes to the picture come before the
    // capture so that the source contains them.
    D::curImage.fill(qRgba(255, 255, 255, 255));
    D::curImage.setPixel(150, 100, qRgba(255, 0, 0, 255));
    for (int x = 0; x < W; ++x) D::curImage.setPixel(x, 110, qRgba(255, 255, 255, 40)); // a translucent row
    mod_Brosse::PreparerTampon(true);
    Trait({{150, 100}, {152, 100}, {154, 100}, {156, 100}, {158, 100}, {160, 100}});
    int rouges = 0, aDroite = 0;
    for (int y = 90; y < 111; ++y)
        for (int x = 130; x < 190; ++x) {
            const QRgb p = D::curImage.pixel(x, y);
            if (qRed(p) == 255 && qGreen(p) == 0) {
                ++rouges;
                if (x > 150) ++aDroite;
            }
        }
    EXPECT_GT(rouges, 0);
    // A displacement points from the pixel drawn to the one sampled. Dragging right therefore
    // stores negative X values, and the red pixel shows up to the right of column 150.
    EXPECT_EQ(aDroite, rouges);
    for (int x = 0; x < W; ++x) EXPECT_EQ(qAlpha(D::curImage.pixel(x, 110)), 40) << x;
    // The pushed pixels show what lay to their left, less at the edge of the
    // weight than at the centre.
    EXPECT_LT(D::DeplacementX[size_t(100) * W + 155], -1.0f);
    EXPECT_EQ(D::DeplacementY[size_t(100) * W + 155], 0.0f);
}

TEST_F(Warp, PushFollowsThePointerOnAScaledPicture) {
    // Two pixels per frame unit: a motion of 1 unit is 2 pixels.
    D::EchelleImageX = D::EchelleImageY = 2;
    // The displayed size must agree with the scale: 300 pixels at 2 per unit are 150 units. The
    // pointer at 120 units also stays clear of the refused strip along the left edge.
    D::ImageAffLargeur = W / 2;
    D::ImageAffHauteur = H / 2;
    D::RayonPinceau = 5; // half-side 10, 40 x 40 pixels
    mod_Brosse::PreparerTampon(true);
    Trait({{120, 50}, {121, 50}});
    // Reference (120, 50) frame units: buffer left 220, top 80; centre cell
    // (20, 20) is pixel (240, 100), weight 0.4.
    EXPECT_NEAR(D::DeplacementX[size_t(100) * W + 240], -0.4f * 1 * 2, 1e-5);
}

TEST_F(Warp, RestoreBringsBackByAtMostTheWeight) {
    D::ModeWarp = 5;
    mod_Brosse::PreparerTampon(true);
    // The field is filled by hand with both signs to show that the restore moves towards zero from
    // either side. At the centre, where the weight is 1, 3 becomes 2 and -100 becomes -99.
    std::fill(D::DeplacementX.begin(), D::DeplacementX.end(), 3.0f);
    std::fill(D::DeplacementY.begin(), D::DeplacementY.end(), -100.0f);
    Trait({{150, 100}, {151, 100}});
    // The buffer of the first move: left 134, top 84.
    const warp_buffers::Geometrie g = warp_buffers::Calculer();
    for (int i = 0; i < g.hauteur; ++i)
        for (int j = 0; j < g.largeur; ++j) {
            // k counts cells of the buffer and n pixels of the picture. The centre cell (16, 16)
            // is k = 16 x 32 + 16 = 528 and pixel (150, 100), n = 30150.
            const size_t k = size_t(i * g.largeur + j), n = size_t(84 + i) * W + size_t(134 + j);
            // The field holds floats, so the weight is narrowed before the subtraction; in double
            // the exact comparisons below could fail on rounding.
            const auto w = float(D::PoidsWarp[k]);
            if (!D::MasqueWarp[k]) {
                EXPECT_EQ(D::DeplacementX[n], 3.0f);
                continue;
            }
            EXPECT_EQ(D::DeplacementX[n], 3.0f >= w ? 3.0f - w : 0.0f) << i << "," << j;
            EXPECT_EQ(D::DeplacementY[n], -100.0f + w) << i << "," << j;
        }
}

TEST_F(Warp, SamplesOutsideThePictureKeepTheColourAndAlphaStays) {
    D::ModeWarp = 3;
    D::ForceWarp = 0; // a twirl of zeros: only the re-sampling acts
    mod_Brosse::PreparerTampon(true);
    const QImage source = D::curImage.copy();
    // These rows are painted after the capture, so the picture and the source differ there. That
    // tells a kept pixel, blue on row 100, from a re-sampled one, which takes the source's colour.
    for (int x = 100; x < 200; ++x) D::curImage.setPixel(x, 100, qRgba(0, 0, 255, 255));
    for (int x = 100; x < 200; ++x) D::curImage.setPixel(x, 95, qRgba(9, 9, 9, 77));
    // Row 100 samples far outside; every other row five pixels to the right.
    std::fill(D::DeplacementX.begin(), D::DeplacementX.end(), 5.0f);
    for (int x = 0; x < W; ++x) D::DeplacementY[size_t(100) * W + size_t(x)] = -10000.0f;
    Trait({{150, 100}, {151, 100}});
    for (int x = 140; x < 160; ++x) {
        EXPECT_EQ(D::curImage.pixel(x, 100), qRgba(0, 0, 255, 255)) << x;
        const QRgb p = D::curImage.pixel(x, 95), s = source.pixel(x + 5, 95);
        EXPECT_EQ(qRed(p), qRed(s)) << x;
        EXPECT_EQ(qBlue(p), qBlue(s)) << x;
        // Colour comes from the source five columns to the right, but alpha from the picture as it
        // stands: 77, not the source's 255.
        EXPECT_EQ(qAlpha(p), 77) << x;
    }
}

TEST_F(Warp, ResetShowsTheSourceAndARestoreAfterItChangesNothing) {
    const QImage source = D::curImage.copy();
    mod_Brosse::PreparerTampon(true);
    Trait({{150, 100}, {160, 100}, {170, 105}, {180, 110}});
    // Makes sure the stroke did change something, or the checks after the reset would pass without
    // testing it.
    ASSERT_NE(D::curImage, source);
    ASSERT_FALSE(ChampNul());
    mod_Warp::InitialiserWarp();
    EXPECT_EQ(D::curImage, source);
    EXPECT_TRUE(ChampNul());
    D::ModeWarp = 5;
    // No new capture: the restore works on the source taken before the stroke. With a field of
    // zeros there is nothing to bring back, and drawing from that source gives the same picture.
    mod_Brosse::PreparerTampon(false);
    Trait({{150, 100}, {160, 100}, {170, 105}});
    EXPECT_EQ(D::curImage, source);
    EXPECT_TRUE(ChampNul());
}

TEST_F(Warp, TheBufferStopsAboveTheLastRow) {
    mod_Brosse::PreparerTampon(true);
    const QImage avant = D::curImage.copy();
    // The drag is horizontal, and a push would leave the Y field at zero. Mode 1 moves pixels
    // towards the centre, so its Y values show which rows the buffer touched.
    D::ModeWarp = 1;
    D::ForceWarp = 10;
    mod_Brosse::PreparerTampon(false);
    Trait({{150, 199}, {152, 199}, {154, 199}, {156, 199}});
    // Clamped at 200 - 32 - 1: rows 167 to 198 are the buffer's.
    bool change = false;
    // Rows 166 and 199 frame the buffer and must stay at zero. A change somewhere on row 198
    // proves that the buffer really reaches that far and was not just skipped.
    for (int x = 0; x < W; ++x) {
        EXPECT_EQ(D::curImage.pixel(x, H - 1), avant.pixel(x, H - 1)) << x;
        EXPECT_EQ(D::DeplacementY[size_t(H - 1) * W + size_t(x)], 0.0f) << x;
        EXPECT_EQ(D::DeplacementY[size_t(166) * W + size_t(x)], 0.0f) << x;
        change = change || D::DeplacementY[size_t(198) * W + size_t(x)] != 0.0f;
    }
    EXPECT_TRUE(change);
}

TEST_F(Warp, ABufferLargerThanThePictureChangesNothing) {
    D::ImageLargeur = 100;
    D::ImageHauteur = 80;
    D::ImageAffLargeur = 100;
    D::ImageAffHauteur = 80;
    D::curImage = D::curImage.copy(0, 0, 100, 80);
    // The half-side becomes 240 + 4 = 244, so the buffer is 488 pixels a side against a picture of
    // 100 x 80, and there is no position where it fits.
    D::RayonPinceau = 200;
    const QImage avant = D::curImage.copy();
    for (int32_t mode = 0; mode <= 5; ++mode) {
        D::ModeWarp = mode;
        mod_Brosse::PreparerTampon(true);
        // The points lie beyond x = 100, so the refused strip at the left edge is not what stops
        // these steps.
        Trait({{150, 40}, {160, 40}, {170, 45}});
        EXPECT_EQ(D::curImage, avant) << mode;
        // The smaller picture has 100 x 80 = 8000 pixels. ASSERT_EQ stops at the first difference
        // instead of reporting thousands.
        for (size_t n = 0; n < 8000; ++n) ASSERT_EQ(D::DeplacementX[n], 0.0f) << mode;
    }
}

} // namespace
