// The cut-out selection of the working picture: the outline of the mask, the
// clear, the colour tools and their growth, the smoothing of the source, the
// selection brush and the mask commands, on a small grid with one cell per
// displayed unit.
#include "brushes/state_brushes.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_UndoRedoImage.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "filters/mod_Filtre.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "support/temp_home.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "vector/border_fill.h"
#include "vector/cutout_commands.h"
#include "vector/mod_DetourageSelection.h"
#include "vector/mod_LPE.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

namespace {

namespace D = mod_Declaration;
namespace S = mod_DetourageSelection;

// The sides differ, so mixing up x and y reaches another cell. Many literals below depend on them:
// a pointer at x 25 or 60 must lie right of the grid, y 40 below it, and a wall at column 10
// leaves ten columns on its left.
constexpr int W = 20, H = 16;

// Rows follow each other without padding, four bytes per cell, so (3, 5) starts at byte 4 * (5 *
// 20 + 3) = 412. Nothing checks the range; callers stay inside W x H.
uint8_t& Bleu(int x, int y) { return D::DataMask[4 * (size_t(y) * W + size_t(x))]; }
// Only the full value 255 counts as selected, so a partly covered cell would show up as
// unselected.
bool Choisi(int x, int y) { return Bleu(x, y) == 255; }
// The outline buffer has the same layout as the mask, with alpha as the fourth byte: cell (0, 2)
// is read at 4 * 40 + 3 = 163.
uint8_t AlphaBord(int x, int y) { return D::DataBorder[4 * (size_t(y) * W + size_t(x)) + 3]; }

int Compter() {
    int n = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) n += Choisi(x, y);
    return n;
}

// Replaces the whole selection but writes just the blue byte of each cell and does not retrace the
// outline, so a test that looks at DataBorder must call RecalculerContourSelection afterwards.
void Choisir(const std::function<bool(int, int)>& f) {
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) Bleu(x, y) = f(x, y) ? 255 : 0;
}

// A picture of W x H where couleur gives each cell's RGB.
QImage Image(const std::function<QRgb(int, int)>& couleur) {
    QImage im(W, H, QImage::Format_ARGB32);
    // The OR forces full opacity, which lets the callbacks give plain 0xRRGGBB values.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) im.setPixel(x, y, couleur(x, y) | 0xFF000000u);
    return im;
}

// The pointer over the centre of cell (x, y).
void Pointer(float x, float y) { D::SourisX = x, D::SourisY = y; }

// The selection code works on global state, so SetUp writes every input the tests rely on and
// TearDown empties what they leave behind for later tests.
class CutOut : public ::testing::Test {
protected:
    void SetUp() override {
        D::ModeOutil = tool_modes::OutilRetouche;
        D::SousModeOutil = tool_modes::RetoucheDetourage;
        // Display and mask share one size, and with zoom 1, no offset and a reset matrix a pointer
        // position is directly a cell position.
        D::LargeurApercu = D::LargeurMasqueReduit = W;
        D::HauteurApercu = D::HauteurMasqueReduit = H;
        D::Zoom = 1, D::DecalageX = D::DecalageY = 0;
        D::MatriceInverse.reset();
        D::ImagePositionX = D::ImagePositionY = 0;
        D::ImageAffLargeur = W, D::ImageAffHauteur = H;
        // Entries are in the byte order of the buffers, blue first: entry 3 is {0, 0, 255} and
        // gives red, entry 1 is {0, 255, 255} and gives yellow.
        D::CouleursDetourage = {{{255, 0, 0, 0}, {0, 255, 255, 0}, {0, 244, 0, 0},
                                 {0, 0, 255, 0}, {255, 255, 0, 0}, {255, 0, 255, 0}}};
        D::IndexCouleurDetourage = 3; // red
        D::ModePinceauSelection = 1;
        // Mode 2 is the drag, which takes the similar area without the second, growing pass; the
        // test of that pass switches to 1.
        D::ModeDetourage = 2;
        D::OptionSelection3417 = 1; // the untouched copy: no one-cell dilation
        D::ToleranceDetourage = 18;
        // Slot 0 is no real object, so two entries make a page with the single object 1.
        D::Objets.assign(2, ObjetDessin{});
        D::ObjetCourant = 1;
        D::NombreFormesDetourees = 0;
        // Must come last: TearDown leaves DataMask empty, and this call gives it its size again
        // from the dimensions set above.
        S::EffacerSelection();
    }
    void TearDown() override {
        S::LibererCalqueMasque();
        S::LibererMasque();
        D::DataMask.clear();
        D::sImage = D::sImageRoot = D::curImage = QImage();
        // The sizes go to zero together with the buffers, so no later loop runs over a grid whose
        // bytes are gone.
        D::LargeurApercu = D::HauteurApercu = D::LargeurMasqueReduit = D::HauteurMasqueReduit = 0;
        D::Objets.clear();
        D::ObjetCourant = 0;
        D::ModePinceauSelection = 1;
        D::SelectionPixelsEnCours = D::RestreindreSelection = vb::False;
        D::TopoReduc.clear();
    }
    // Both images get the same picture, so a test does not depend on which of the two a tool
    // reads.
    static void Source(const QImage& im) { D::sImage = D::sImageRoot = im; }
};

TEST_F(CutOut, OutlineFollowsEdgesAndTheGridBorder) {
    // Columns 0 to 4 of rows 0 to 4: the block touches the left and top border.
    Choisir([](int x, int y) { return x <= 4 && y <= 4; });
    S::RecalculerContourSelection();
    struct Cellule { int x, y; uint8_t alpha; const char* why; };
    for (const Cellule& c : std::initializer_list<Cellule>{
             {0, 2, 255, "the first column is an edge"},
             {2, 0, 255, "the first row is an edge"},
             {4, 2, 255, "next to an unselected cell"},
             {2, 2, 0, "inside the block"},
             {6, 6, 0, "unselected"},
         })
        EXPECT_EQ(AlphaBord(c.x, c.y), c.alpha) << c.why;
    // Cell (0, 2) again, now for its colour: red is the third byte, blue the first.
    const uint8_t* p = &D::DataBorder[4 * (2 * W + 0)];
    EXPECT_EQ(p[2], 255) << "in the current outline colour";
    EXPECT_EQ(p[0], 0);
    ASSERT_FALSE(D::ImageSelection.isNull());
    EXPECT_EQ(D::SelectionPixelsActive, vb::True);
    EXPECT_EQ(qAlpha(D::ImageSelection.pixel(0, 2)), 255);
}

TEST_F(CutOut, OutlineColourChangeWithoutOutlineChangesOnlyIndexAndPen) {
    cutout_commands::SetDetourColor(1);
    // With no outline traced, the command has nothing to recolour: the image stays null and every
    // outline byte stays zero.
    EXPECT_EQ(D::IndexCouleurDetourage, 1);
    EXPECT_EQ(D::PenDetourage.color().rgba(), 0xFFFFFF00u);
    EXPECT_TRUE(D::ImageSelection.isNull());
    EXPECT_EQ(std::count(D::DataBorder.begin(), D::DataBorder.end(), 0), ptrdiff_t(D::DataBorder.size()));
    // The next trace takes the new colour.
    Choisir([](int x, int y) { return x == 3 && y == 3; });
    S::RecalculerContourSelection();
    // The bytes are blue, green, red, alpha, hence the order p[2], p[1], p[0] when building the
    // QRgb.
    const uint8_t* p = &D::DataBorder[4 * (3 * W + 3)];
    EXPECT_EQ(qRgba(p[2], p[1], p[0], p[3]), qRgba(255, 255, 0, 255));
}

TEST_F(CutOut, ClearEmptiesEverythingAndParksThePointer) {
    Choisir([](int x, int) { return x < 5; });
    S::RecalculerContourSelection();
    // Filled with ones so that the reset has something to undo; otherwise the count of zeros below
    // could pass without any clearing.
    D::tabDone.assign(D::tabDone.size(), 1);
    S::EffacerSelection();
    EXPECT_TRUE(D::ImageSelection.isNull());
    EXPECT_EQ(D::SelectionPixelsActive, vb::False);
    EXPECT_EQ(Compter(), 0);
    EXPECT_EQ(std::count(D::tabDone.begin(), D::tabDone.end(), 0), ptrdiff_t(D::tabDone.size()));
    EXPECT_FALSE(D::Occupe);
    // A colour-drag move before the pointer moves again changes nothing.
    Source(Image([](int, int) { return 0x808080u; }));
    // The picture is one even grey, so a pointer still on the grid would select all 320 cells. The
    // parked position must also differ from a slightly negative one, which still samples the first
    // column.
    S::SelectionnerParCouleur();
    EXPECT_EQ(Compter(), 0);
}

TEST_F(CutOut, ColourToolTakesTheConnectedSimilarArea) {
    // Grey left half, a black column, grey again right of it; one near-grey cell.
    Source(Image([](int x, int y) {
        if (x == 10) return 0x000000u;
        if (x == 3 && y == 3) return 0x818181u;
        return 0x808080u;
    }));
    // A cell is taken when its difference is strictly below the tolerance: 0x81 against 0x80
    // differs by 1, refused at 1 and taken at 2. The ten columns left of the wall hold 160 cells,
    // hence 159 without the near one.
    struct Cas { int tolerance, mode, x, y; int attendus; const char* why; };
    for (const Cas& c : std::initializer_list<Cas>{
             {1, 1, 2, 2, 10 * H - 1, "tolerance 1: exactly the colour, connected, not the near cell"},
             {2, 1, 2, 2, 10 * H, "tolerance 2 takes the near cell too"},
             {1, 1, 3, 3, 1, "the clicked cell is always taken"},
             {18, 1, 25, 2, 0, "a pointer right of the grid changes nothing"},
             {18, 1, 2, 40, 0, "a pointer below the grid changes nothing"},
         }) {
        // Add mode accumulates, so every case starts from an empty mask. Clearing parks the
        // pointer, which is why the pointer is set after it.
        S::EffacerSelection();
        D::ToleranceDetourage = c.tolerance;
        D::ModePinceauSelection = c.mode;
        Pointer(float(c.x), float(c.y));
        S::SelectionnerParCouleur();
        EXPECT_EQ(Compter(), c.attendus) << c.why;
    }
}

TEST_F(CutOut, PointerLeftOrAboveSamplesTheFirstColumnAndRow) {
    // Column 0 is red, the rest white: the tenth column would take white.
    Source(Image([](int x, int) { return x == 0 ? 0xFF0000u : 0xFFFFFFu; }));
    // Both coordinates are brought back to 0, so the red cell (0, 0) is sampled and its column of
    // 16 cells is selected.
    Pointer(-3, -4);
    S::SelectionnerParCouleur();
    EXPECT_EQ(Compter(), H);
    EXPECT_TRUE(Choisi(0, 0));
    EXPECT_FALSE(Choisi(10, 10));
}

// The clicked cell's colour is read where the set-up's offset table says,
// which is where it lies; a table of another grid is not read.
TEST_F(CutOut, TheSetUpsOffsetTableGivesTheClickedCell) {
    // Only cell (3, 5) is red.
    Source(Image([](int x, int y) { return x == 3 && y == 5 ? 0xFF0000u : 0xFFFFFFu; }));
    for (const bool grilleActuelle : {true, false}) {
        SCOPED_TRACE(grilleActuelle);
        // With rows of 23, cell (3, 5) would be number 118 instead of 103, which on this grid is
        // the white cell (18, 5); reading such a table would select the white area. The size has
        // to be compared before the table is used.
        D::TopoReduc = mod_Filtre::ConstruireTopo(grilleActuelle ? W : W + 3, H);
        S::EffacerSelection();
        D::ToleranceDetourage = 1;
        Pointer(3, 5);
        S::SelectionnerParCouleur();
        EXPECT_EQ(Compter(), 1);
        EXPECT_TRUE(Choisi(3, 5));
    }
}

TEST_F(CutOut, RemoveModeTakesTheAreaAwayAndKeepsTheRest) {
    Source(Image([](int x, int) { return x < 10 ? 0x0000FFu : 0x00FF00u; }));
    // Rows 0 to 7 are selected over both colours, 160 cells. The click covers the whole blue half,
    // but only its 80 selected cells can go, which leaves 10 * 8 green ones.
    Choisir([](int, int y) { return y < 8; });
    D::ModePinceauSelection = 2;
    Pointer(2, 2);
    S::SelectionnerParCouleur();
    EXPECT_FALSE(Choisi(2, 2));
    EXPECT_FALSE(Choisi(9, 7));
    EXPECT_TRUE(Choisi(10, 0)) << "the other colour stays selected";
    // This green cell was never selected: removing must not turn the rest on.
    EXPECT_FALSE(Choisi(10, 9));
    EXPECT_EQ(Compter(), 10 * 8);
}

TEST_F(CutOut, ColourClickOnTheSmoothedSourceDilatesGrowsAndMarks) {
    // A dark 5 x 5 square (6..10) on white, compared in the copy the tools
    // smooth: the one-cell dilation runs from the similar cells' box without
    // its last column and row, so the area gains a ring on its left and top.
    Source(Image([](int x, int y) { return x >= 6 && x <= 10 && y >= 6 && y <= 10 ? 0x000000u : 0xFFFFFFu; }));
    // At 0 the tools compare in the smoothed copy and the one-cell dilation runs; the set-up's
    // value of 1 switches both off.
    D::OptionSelection3417 = 0;
    D::ModeDetourage = 1;
    D::ToleranceDetourage = 5;
    Pointer(8, 8);
    S::SelectionnerParCouleur();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            EXPECT_EQ(Choisi(x, y), x >= 5 && x <= 10 && y >= 5 && y <= 10) << x << "," << y;
    // The second pass marks the 3 x 3 block of every cell it grew from, and
    // skips cells an earlier block marked: the box's last column and row
    // (10) are never a source, so they stay unmarked.
    const auto fait = [](int x, int y) { return D::tabDone[size_t(y) * (W + 1) + size_t(x)] != 0; };
    // The marks have rows of W + 1 entries, one more than the mask, so mask offsets cannot be used
    // here: (5, 5) is entry 5 * 21 + 5 = 110.
    EXPECT_TRUE(fait(5, 5));
    EXPECT_TRUE(fait(9, 9));
    EXPECT_FALSE(fait(10, 10));
    // The drag does not grow: the same square without marks.
    S::EffacerSelection();
    D::ModeDetourage = 2;
    Pointer(8, 8);
    S::SelectionnerParCouleur();
    // The dilation sources are columns and rows 6 to 9; their 3 x 3 blocks reach from 5 to 10, so
    // 6 x 6 = 36 cells.
    EXPECT_EQ(Compter(), 36);
    EXPECT_FALSE(fait(5, 5));
}

TEST_F(CutOut, SmallSourcesAreOnlyContrasted) {
    // The second size is tall enough but only one pixel wide: a single short side is enough to
    // leave out the smoothing.
    for (QSize taille : {QSize(2, 2), QSize(1, 6)}) {
        QImage im(taille, QImage::Format_ARGB32);
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) im.setPixel(x, y, qRgb(100 + 10 * x + y, 200, 40));
        // A deep copy, so the values before the call stay readable whatever is written to the
        // picture afterwards.
        const QImage avant = im.copy();
        D::sImage = im;
        S::LisserImageSource();
        // Spreads values around 128, cuts the fraction, then clamps: 100 gives 86, 200 gives 236,
        // and 40 gives -4 and so 0. The cut matters, as 111 gives 102.5, stored as 102.
        const auto contraste = [](int v) { return std::clamp(int((v - 128) * 1.5 + 128), 0, 255); };
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) {
                const QRgb a = avant.pixel(x, y), b = D::sImage.pixel(x, y);
                EXPECT_EQ(qRed(b), contraste(qRed(a))) << taille.width() << "x" << taille.height();
                EXPECT_EQ(qGreen(b), contraste(qGreen(a)));
                EXPECT_EQ(qBlue(b), contraste(qBlue(a)));
                EXPECT_EQ(qAlpha(b), 255);
            }
    }
}

TEST_F(CutOut, BrushStampsOneOvalPerSegment) {
    D::TaillePinceau = 10;
    D::RapportEllipsePinceau = 50;
    D::AnglePinceau = 0;
    // The previous position equals the pointer, so the segment has no length and exactly one oval
    // of the tip is stamped.
    D::SourisPrecedenteX = 10, D::SourisPrecedenteY = 8;
    Pointer(10, 8);
    D::PremierPasSelection = vb::True;
    S::TracerPinceauSelection();
    // The box starts inside out, so the first selected cell sets all four sides; if nothing was
    // painted, the width comes out negative and the checks fail.
    int x0 = W, x1 = -1, y0 = H, y1 = -1;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (Choisi(x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    EXPECT_EQ(x1 - x0 + 1, 10) << "as wide as the tip";
    EXPECT_EQ(y1 - y0 + 1, 5) << "half as high at roundness 50";
    // An even width has no centre cell: columns 5 to 14, for example, have their middle at 9.5,
    // hence the tolerance of one cell.
    EXPECT_NEAR((x0 + x1) / 2.0, 10, 1);
    EXPECT_NEAR((y0 + y1) / 2.0, 8, 1);
    EXPECT_EQ(D::PremierPasSelection, vb::False);
    EXPECT_EQ(AlphaBord(x0, 8), 255) << "the first segment traced the outline";
    EXPECT_EQ(D::SelectionPixelsEnCours, vb::True);
}

TEST_F(CutOut, BrushSegmentOffThePicturePaintsInsideAndRemoveModeUnselects) {
    D::TaillePinceau = 4;
    D::RapportEllipsePinceau = 100;
    D::SourisPrecedenteX = 5, D::SourisPrecedenteY = 8;
    // The segment ends 40 cells beyond the right border. The stroke has to be cut at the last
    // column without losing the part that lies inside.
    Pointer(60, 8);
    S::TracerPinceauSelection();
    EXPECT_TRUE(Choisi(W - 1, 8));
    EXPECT_TRUE(Choisi(6, 8));
    EXPECT_FALSE(Choisi(10, 2));
    // The true pointer position is kept, not one clamped to column 19, so the direction of the
    // next segment stays right.
    EXPECT_EQ(D::SourisPrecedenteX, 60) << "the next segment starts at the pointer";
    // Removing across the stroke splits it, and the new edge is outlined.
    D::ModePinceauSelection = 2;
    // A vertical stroke through column 12, crossing the horizontal one at row 8.
    D::SourisPrecedenteX = 12, D::SourisPrecedenteY = 2;
    Pointer(12, 14);
    S::TracerPinceauSelection();
    EXPECT_FALSE(Choisi(12, 8));
    EXPECT_TRUE(Choisi(6, 8));
    // The tip of 4 removes the cells around column 12, which makes column 9 the new right edge of
    // the left piece.
    EXPECT_EQ(AlphaBord(9, 8), 255);
}

TEST_F(CutOut, BrushDoesNothingWhileBusy) {
    D::TaillePinceau = 6;
    D::SourisPrecedenteX = 5, D::SourisPrecedenteY = 5;
    Pointer(9, 5);
    D::Occupe = true;
    S::TracerPinceauSelection();
    // Lowered before the checks, since the flag is global and TearDown does not touch it.
    D::Occupe = false;
    EXPECT_EQ(Compter(), 0);
    // The start point must stay where it was, so that the next segment covers the skipped stretch
    // as well.
    EXPECT_EQ(D::SourisPrecedenteX, 5);
}

TEST_F(CutOut, ShrinkGrowAndInvert) {
    struct Cas { const char* name; std::function<bool(int, int)> avant; void (*commande)(); int attendus; };
    const auto un = [](int x, int y) { return x == 5 && y == 5; };
    // The grid border counts differently here than for the outline: shrinking does not treat cells
    // beyond it as unselected, and growing does not start from a cell on it.
    for (const Cas& c : std::initializer_list<Cas>{
             {"shrinking one cell removes it", un, S::ReduireSelection, 0},
             {"shrinking a full selection leaves it full", [](int, int) { return true; }, S::ReduireSelection, W * H},
             {"growing (5, 5) gives its 3 x 3 block", un, S::AgrandirSelection, 9},
             {"growing from column 0 does nothing", [](int x, int y) { return x == 0 && y == 5; },
              S::AgrandirSelection, 1},
         }) {
        Choisir(c.avant);
        c.commande();
        EXPECT_EQ(Compter(), c.attendus) << c.name;
    }
    Choisir(un);
    S::AgrandirSelection();
    for (int y = 4; y <= 6; ++y)
        for (int x = 4; x <= 6; ++x) EXPECT_TRUE(Choisi(x, y));
    EXPECT_EQ(D::SelectionPixelsEnCours, vb::True);

    // Each row holds 4 selected cells out of 20, 64 in all, so the inverse has 256 and cannot be
    // mistaken for the original.
    Choisir([](int x, int y) { return (x * 7 + y * 3) % 5 == 0; });
    const std::vector<uint8_t> avant = D::DataMask;
    const int choisisAvant = Compter();
    // Growing has just set this flag; it is lowered so that the last check shows inverting does
    // not raise it.
    D::SelectionPixelsEnCours = vb::False;
    S::InverserSelection();
    EXPECT_EQ(Compter(), W * H - choisisAvant);
    S::InverserSelection();
    EXPECT_EQ(D::DataMask, avant);
    EXPECT_EQ(D::SelectionPixelsEnCours, vb::False) << "inverting leaves the flag";
}

TEST_F(CutOut, ToVectorOnAnEmptyMaskMakesNoShapeAndStillLimitsTheBrushes) {
    qb::DialogScript script;
    // The conversion shows a notice even for an empty mask; the scripted answer closes it, and the
    // count of asked messages below confirms there was exactly one.
    script.answerMessage(vb::vbOK);
    // Starts at 2 rather than 0, so that an unchanged counter can be told from a reset one.
    D::NombreFormesDetourees = 2;
    D::SelectionPixelsEnCours = vb::True;
    S::RecalculerContourSelection();
    S::SelectionVersVecteur();
    EXPECT_EQ(D::Objets.size(), 2u);
    EXPECT_EQ(D::NombreFormesDetourees, 2);
    EXPECT_EQ(D::RestreindreSelection, vb::True);
    EXPECT_EQ(D::SelectionPixelsEnCours, vb::False);
    EXPECT_EQ(script.asked().size(), 1u) << "the conversion's notice";
    EXPECT_LT(D::SourisX, -1000) << "the pointer is parked";
}

TEST_F(CutOut, ToTransparencyClearsFourByFourBlocksAndCanBeUndone) {
    TempHome home;
    QTemporaryDir undo;
    D::DossierUndoImage = undo.path() + "/";
    // Four picture pixels per mask cell in each direction, 80 x 64 in all, which is what makes one
    // cell a 4 x 4 block.
    D::ImageLargeur = 4 * W, D::ImageHauteur = 4 * H;
    D::curImage = QImage(D::ImageLargeur, D::ImageHauteur, QImage::Format_ARGB32);
    D::curImage.fill(qRgb(10, 20, 30));
    mod_UndoRedoImage::InitialiserUndoImage();
    Choisir([](int x, int y) { return x == 2 && y == 3; });
    S::SelectionVersTransparence();
    for (int y = 0; y < D::ImageHauteur; ++y)
        for (int x = 0; x < D::ImageLargeur; ++x) {
            // Cell (2, 3) covers the pixels from 2 * 4 = 8 to 11 across and from 3 * 4 = 12 to 15
            // down.
            const bool coupe = x >= 8 && x < 12 && y >= 12 && y < 16;
            ASSERT_EQ(qAlpha(D::curImage.pixel(x, y)), coupe ? 0 : 255) << x << "," << y;
        }
    // Only alpha is written. The format is not premultiplied, so the colour survives under alpha 0
    // and undoing brings the pixel back whole.
    EXPECT_EQ(qRed(D::curImage.pixel(9, 13)), 10) << "the colour bytes stay";
    EXPECT_TRUE(Choisi(2, 3)) << "the mask is not changed";
    EXPECT_EQ(D::AnnulerImagePossible, vb::True);
    mod_UndoRedoImage::AnnulerRetablir(false);
    EXPECT_EQ(qAlpha(D::curImage.pixel(9, 13)), 255);
    mod_UndoRedoImage::AnnulerRetablir(true);
    EXPECT_EQ(qAlpha(D::curImage.pixel(9, 13)), 0);
    // TearDown knows nothing of the undo states, the picture size or the folder, so this test
    // resets them itself before the temporary folder disappears.
    mod_UndoRedoImage::EffacerEtats();
    D::curImage = QImage();
    D::ImageLargeur = D::ImageHauteur = 0;
    D::DossierUndoImage.clear();
}

TEST(BorderFill, FillsFourConnectedAndKeepsRedBlueBlackExact) {
    // Blue cells, a black wall with a diagonal gap, and a blue cell beyond it.
    constexpr int w = 5, h = 4;
    std::vector<uint8_t> px(w * h * 4, 0);
    // Writes one opaque pixel in the order blue, green, red, alpha.
    const auto poser = [&](int x, int y, uint8_t b, uint8_t g, uint8_t r) {
        uint8_t* p = &px[4 * (y * w + x)];
        p[0] = b, p[1] = g, p[2] = r, p[3] = 255;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) poser(x, y, 255, 0, 0);
    // The wall leaves (1, 3) touching the top-left area only diagonally.
    for (auto [x, y] : {std::pair{2, 0}, {2, 1}, {1, 2}, {2, 2}, {0, 3}, {2, 3}}) poser(x, y, 0, 0, 0);
    // The result is the number of cells filled: (0, 0), (1, 0), (0, 1), (1, 1) and (0, 2). The
    // wall closes off everything else.
    EXPECT_EQ(border_fill::RemplirEnRouge(px, w, h, 0, 0), 5);
    const auto rouge = [&](int x, int y) {
        const uint8_t* p = &px[4 * (y * w + x)];
        return p[0] == 0 && p[1] == 0 && p[2] == 255 && p[3] == 255;
    };
    EXPECT_TRUE(rouge(1, 1));
    EXPECT_TRUE(rouge(0, 2));
    EXPECT_FALSE(rouge(1, 3)) << "only diagonal to the filled area";
    EXPECT_FALSE(rouge(3, 0));
    EXPECT_EQ(px[4 * (3 * w + 1)], 255) << "blue stays blue";
    // Black cells are the border, so a start on one returns 0, as does a start outside the
    // picture.
    EXPECT_EQ(border_fill::RemplirEnRouge(px, w, h, 2, 0), 0) << "a start on the border fills nothing";
    EXPECT_EQ(border_fill::RemplirEnRouge(px, w, h, -1, 0), 0);
    // The two columns right of the wall, 2 x 4 cells; the earlier fill did not reach them.
    EXPECT_EQ(border_fill::RemplirEnRouge(px, w, h, 3, 3), 8);
}

} // namespace

namespace {

// The grey of pixel (x, y) of a gradient of width w.
int Niveau(const std::vector<uint8_t>& g, int w, int x, int y) { return g[4 * (size_t(y) * w + size_t(x))]; }

TEST(LpeGradient, EdgesLieOnTheDarkSideAndSmallPicturesAreNotBlurred) {
    QImage uni(9, 7, QImage::Format_ARGB32);
    uni.fill(qRgb(90, 140, 30));
    for (bool flou : {false, true}) {
        // The loops below leave out the outermost pixels, so nothing is asserted about the
        // picture's frame.
        const auto g = mod_LPE::Gradient(uni, flou, nullptr);
        for (int y = 1; y < 6; ++y)
            for (int x = 1; x < 8; ++x) ASSERT_EQ(Niveau(g, 9, x, y), 0) << flou;
    }
    // One bright pixel on grey 50: the grey of (200, 200, 200) is 200.
    QImage point(9, 9, QImage::Format_ARGB32);
    point.fill(qRgb(50, 50, 50));
    point.setPixel(4, 4, qRgb(200, 200, 200));
    // Each pixel gets the rise towards a brighter direct neighbour: the four around the point get
    // 200 - 50 = 150, while the bright pixel itself, having no brighter neighbour, gets 0.
    const auto g = mod_LPE::Gradient(point, false, nullptr);
    EXPECT_EQ(Niveau(g, 9, 4, 4), 0);
    for (auto [x, y] : {std::pair{3, 4}, std::pair{5, 4}, std::pair{4, 3}, std::pair{4, 5}}) EXPECT_EQ(Niveau(g, 9, x, y), 150);
    EXPECT_EQ(Niveau(g, 9, 3, 3), 0) << "a diagonal is no neighbour";
    // Four pixels wide: the blur option changes nothing.
    QImage petit = point.copy(2, 2, 4, 6);
    // The cut-out still contains the bright point, at its corner (0, 0). On an even picture the
    // two results would be equal even if the blur did run.
    EXPECT_EQ(mod_LPE::Gradient(petit, true, nullptr), mod_LPE::Gradient(petit, false, nullptr));
    EXPECT_NE(mod_LPE::Gradient(point, true, nullptr), g) << "large enough, the blur applies";
}

} // namespace
