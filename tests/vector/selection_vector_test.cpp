// The cut-out outline turned into one path object: the walk along the
// outline (rings, spurs, dead ends near the start, border steps, a grid two
// pixels wide, Escape), the lengths that reach the fit, the figures of one
// conversion and the object's look.
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/mod_ApproximationBezier.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "support/numbered_captions.h"
#include "vector/mod_Combine.h"
#include "vector/mod_DetourageSelection.h"
#include "vector/mod_Selection2Vecteur.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

namespace D = mod_Declaration;
namespace V = mod_Selection2Vecteur;
namespace AB = mod_ApproximationBezier;

// An outline picture of w x h whose outline pixels `contour` gives.
void Contour(int w, int h, const std::function<bool(int, int)>& contour) {
    // Both size pairs get the same w x h, so no scale between preview and displayed picture enters
    // the expected coordinates.
    D::LargeurApercu = w, D::HauteurApercu = h;
    D::ImageAffLargeur = w, D::ImageAffHauteur = h;
    // QImage leaves the pixels of a new picture uninitialised, so the loops write each one, the
    // transparent ones too.
    QImage im(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) im.setPixel(x, y, contour(x, y) ? 0xFFFF0000u : 0u);
    D::ImageSelection = im;
}

// The bounds are inclusive and the frame is one pixel thick: Bord(x, y, 5, 5, 25, 20) covers 21
// columns and 16 rows.
bool Bord(int x, int y, int x0, int y0, int x1, int y1) {
    const bool dedans = x >= x0 && x <= x1 && y >= y0 && y <= y1;
    return dedans && (x == x0 || x == x1 || y == y0 || y == y1);
}

// The walk from (x, y) as the scan starts it.
std::set<std::pair<int, int>> Marcher(int x, int y) {
    // The grid has to be ready before the start is marked in it. The start is also put into
    // PointsContour by hand, as the walk only appends the points that follow.
    V::PreparerGrille();
    AB::PointsContour.assign(1, PointF{float(x), float(y)});
    V::Marquer(x, y);
    V::ParcourirContour(x, y);
    // The set drops repeated points and their order. Tests that need the count of steps or the
    // last point read AB::PointsContour instead.
    std::set<std::pair<int, int>> pixels;
    for (const PointF& p : AB::PointsContour) pixels.insert({int(p.X), int(p.Y)});
    return pixels;
}

// The walk, the fit and the conversion work on globals, so each test gets them set here and
// emptied again afterwards. Object 1 plays the selected picture, and slot 0 is only a placeholder.
class SelectionVector : public ::testing::Test {
protected:
    void SetUp() override {
        SetNumberedCaptions();
        D::ModeOutil = tool_modes::OutilRetouche;
        D::ImagePositionX = D::ImagePositionY = 0;
        D::Objets.assign(2, ObjetDessin{});
        D::Objets[1].Utilise = vb::True;
        D::Objets[1].TypeObjet = 10;
        D::ObjetCourant = 1;
        D::CouleurRemplissage = 0x336699;
        D::CouleurBordure = 0x112233;
        D::NombreFormesDetourees = 0;
        mod_Combine::CrochetEvenements() = [] {};
    }
    void TearDown() override {
        // Some tests install hooks that capture their own locals by reference. Dropping the hook
        // here keeps a later test from calling into variables that are gone.
        mod_Combine::CrochetEvenements() = nullptr;
        D::ImageSelection = QImage();
        D::tabDone.clear();
        D::Objets.clear();
        D::ObjetCourant = 0;
        D::LargeurApercu = D::HauteurApercu = 0;
        // The Escape test leaves this flag raised, and it would end the walks of the tests that
        // run after it.
        D::Echap = false;
        AB::PointsContour.clear();
        AB::SegmentsContour.clear();
    }
    // The reference points into D::Objets and is valid only until that vector grows or is cut
    // back. Copy what has to outlast another conversion.
    static const ObjetDessin& Nouveau() { return D::Objets.back(); }
    // Gives the indexes of the nodes that open a figure, so the size of the result is the number
    // of figures in the object.
    static std::vector<size_t> DebutsFigures(const ObjetDessin& o) {
        std::vector<size_t> debuts;
        for (size_t i = 0; i < o.Noeuds.size(); ++i)
            if (vb::IsTrue(o.Noeuds[i].DebutFigure)) debuts.push_back(i);
        return debuts;
    }
};

TEST_F(SelectionVector, RingIsWalkedWholeAndClosed) {
    // The ring has 2 * 21 + 2 * 14 = 70 pixels. The lower limit below is 66, which allows one lost
    // pixel per corner.
    Contour(40, 30, [](int x, int y) { return Bord(x, y, 5, 5, 25, 20); });
    const auto pixels = Marcher(5, 5);
    // The walk cuts a corner where it prefers the diagonal.
    EXPECT_GE(pixels.size(), size_t(2 * 21 + 2 * 14 - 4)) << "the whole ring";
    // One pixel from the middle of each side: together they show that the walk went round and did
    // not turn back.
    for (auto p : {std::pair{5, 12}, std::pair{15, 20}, std::pair{25, 12}, std::pair{15, 5}}) EXPECT_EQ(pixels.count(p), 1u);
    // The distance adds both axes, so 2 still admits a last point that touches the start
    // diagonally.
    const PointF fin = AB::PointsContour.back();
    EXPECT_LE(std::abs(fin.X - 5) + std::abs(fin.Y - 5), 2) << "ends next to the start";
}

TEST_F(SelectionVector, SpurIsCutAndDeadEndNearTheStartCloses) {
    // A spur of 12 pixels hangs down from the ring's bottom right corner, the
    // branch the walk takes first there.
    Contour(40, 40, [](int x, int y) { return Bord(x, y, 5, 5, 25, 20) || (x == 26 && y > 20 && y <= 32); });
    const auto pixels = Marcher(5, 5);
    // The spur covers rows 21 to 32. Row 21, which touches the corner (25, 20) diagonally, is left
    // out of the check; the points below it must have been taken back out of the list.
    for (int y = 22; y <= 32; ++y) EXPECT_EQ(pixels.count({26, y}), 0u) << "spur point " << y;
    EXPECT_EQ(pixels.count({5, 12}), 1u) << "the ring goes on after the spur";

    // A short line from the start dead-ends within 10 pixels of it.
    Contour(40, 40, [](int x, int y) { return y == 10 && x >= 10 && x <= 16; });
    // The line covers x = 10 to 16, so its end lies 6 pixels from the start. Unlike the spur, its
    // points are kept, all 7 of them.
    EXPECT_EQ(Marcher(10, 10).size(), 7u);
}

TEST_F(SelectionVector, BorderStepsAndNarrowGridsEnd) {
    // At x = 1 with no neighbour left, the walk steps to x = 0.
    Contour(20, 30, [](int x, int y) { return x == 1 && y >= 3 && y <= 20; });
    const auto pixels = Marcher(1, 3);
    // The line ends at (1, 20), so the step to the border lands in the same row, on a pixel that
    // is not part of the outline.
    EXPECT_EQ(pixels.count({0, 20}), 1u);
    // Two pixels wide: the border steps of both columns must not alternate
    // for ever.
    for (auto [w, h] : {std::pair{2, 30}, std::pair{30, 2}}) {
        // Every pixel is outline here, 60 in both shapes, so a walk that ends by itself may hold
        // at most 60 + 2 points.
        Contour(w, h, [](int, int) { return true; });
        Marcher(0, 0);
        EXPECT_LE(AB::PointsContour.size(), size_t(w * h + 2)) << w << "x" << h;
    }
}

TEST_F(SelectionVector, EscapeEndsTheWalk) {
    // This ring has 2 * 56 + 2 * 54 = 220 pixels, so a list of 6 points can't come from a walk
    // that simply finished.
    Contour(60, 60, [](int x, int y) { return Bord(x, y, 2, 2, 57, 57); });
    int pas = 0;
    mod_Combine::CrochetEvenements() = [&pas] {
        // The flag rises at the fifth event call, and the walk must then hold the start and five
        // steps: 1 + 5 = 6 points.
        if (++pas == 5) D::Echap = true;
    };
    Marcher(2, 2);
    EXPECT_EQ(AB::PointsContour.size(), 6u) << "the start and the steps until Escape";
}

TEST_F(SelectionVector, ContoursShorterThanTwelvePointsAreDropped) {
    // A straight line walks one point per pixel and closes nowhere.
    for (auto [longueur, ajuste] : {std::pair{12, true}, std::pair{11, false}}) {
        // The init-capture is needed because C++17 lambdas can't capture a structured binding by
        // name. A length of 12 gives the pixels x = 12 to 23, a length of 11 stops at 22.
        Contour(40, 20, [longueur = longueur](int x, int y) { return y == 10 && x >= 12 && x < 12 + longueur; });
        V::PreparerGrille();
        AB::PointsContour.assign(1, PointF{12, 10});
        V::Marquer(12, 10);
        // A marker segment that no fit on this picture would produce. It survives when the contour
        // is dropped before the fit, and is gone when the fit has refilled or emptied the list.
        AB::SegmentsContour.assign(1, SegmentBezier{-1, -1, -1, -1, -1, -1, -1, -1});
        V::TracerContour(12, 10);
        EXPECT_EQ(AB::SegmentsContour.empty() || AB::SegmentsContour[0].StartX != -1, ajuste) << longueur;
    }
}

TEST_F(SelectionVector, IslandsAndHolesBecomeFiguresOfOneObject) {
    struct Cas { const char* name; std::function<bool(int, int)> contour; size_t figures; };
    for (const Cas& c : std::initializer_list<Cas>{
             {"two islands", [](int x, int y) { return Bord(x, y, 4, 4, 20, 18) || Bord(x, y, 40, 30, 56, 48); }, 2},
             {"an island with a hole",
              [](int x, int y) { return Bord(x, y, 4, 4, 50, 44) || Bord(x, y, 16, 16, 36, 32); }, 2},
         }) {
        // Drops the object made by the previous case and keeps the placeholder and the picture, so
        // both cases start from two records.
        D::Objets.resize(2);
        Contour(60, 50, c.contour);
        const size_t avant = D::Objets.size();
        V::ConvertirSelectionEnVecteur();
        ASSERT_EQ(D::Objets.size(), avant + 1) << c.name;
        const ObjetDessin& o = Nouveau();
        const auto debuts = DebutsFigures(o);
        // This has to stop the case on failure, because debuts[1] is read below.
        ASSERT_EQ(debuts.size(), c.figures) << c.name;
        EXPECT_EQ(debuts[0], 0u);
        // The scan meets the upper outline first: row 4 comes before row 30 for the islands, and
        // before row 16 for the hole.
        EXPECT_LT(o.Noeuds[0].Debut().Y, o.Noeuds[debuts[1]].Debut().Y) << "in scan order: " << c.name;
        EXPECT_EQ(D::DernierObjetCree, int32_t(D::Objets.size()) - 1);
        EXPECT_EQ(o.TypeObjet, 1);
        EXPECT_EQ(o.AvecBordure, vb::False);
        // With numbered captions the text shows which caption was used, here 857, whatever the
        // language.
        EXPECT_EQ(o.Nom, QStringLiteral("#857"));
        // The opacity is the top byte of the colour. The cast to unsigned matters for values from
        // 128 up: an arithmetic shift of a negative int32_t would give -1 for a top byte of 255.
        EXPECT_EQ(uint32_t(o.CouleursRemplissage[0]) >> 24, 100u);
        EXPECT_EQ(uint32_t(o.CouleursRemplissage[6]) >> 24, 100u);
        EXPECT_EQ(uint32_t(o.CouleurBordure) >> 24, 100u);
        EXPECT_EQ(o.Opacite, 100) << "a tool mode is active";
        EXPECT_FALSE(D::Occupe);
    }
}

TEST_F(SelectionVector, EventsDuringTheWalksFindTheConversionBusy) {
    // An event handler that ran during a walk and appended an object would
    // otherwise split the figures over two records.
    bool libre = false;
    // The result latches: a single event that finds Occupe false is enough to fail the test, even
    // if later ones find it true.
    mod_Combine::CrochetEvenements() = [&libre] { libre = libre || !D::Occupe; };
    Contour(60, 50, [](int x, int y) { return Bord(x, y, 4, 4, 20, 18) || Bord(x, y, 40, 30, 56, 48); });
    V::ConvertirSelectionEnVecteur();
    EXPECT_FALSE(libre);
    EXPECT_FALSE(D::Occupe) << "given back afterwards";
    EXPECT_EQ(DebutsFigures(Nouveau()).size(), 2u);
}

TEST_F(SelectionVector, EmptyOutlineShowsTheNoticeAndChangesNoObject) {
    // The answer is queued before the conversion, which asks from inside its own call.
    // script.asked() then lists the messages shown.
    qb::DialogScript script;
    script.answerMessage(vb::vbOK);
    Contour(30, 20, [](int, int) { return false; });
    D::NombreFormesDetourees = 3;
    V::ConvertirSelectionEnVecteur();
    EXPECT_EQ(D::Objets.size(), 2u);
    EXPECT_EQ(D::NombreFormesDetourees, 2) << "the command's one added back makes it unchanged";
    ASSERT_EQ(script.asked().size(), 1u);
    // Its own message, not caption 57, the text-resize toggle's label.
    EXPECT_EQ(script.asked()[0].text, captions_propres::Texte(captions_propres::SelectionSansContour));
}

TEST_F(SelectionVector, FiguresFollowTheRotatedPictureAndOpacityFollowsTheMode) {
    const auto anneau = [](int x, int y) { return Bord(x, y, 10, 10, 40, 30); };
    Contour(60, 50, anneau);
    D::ModeOutil = 0;
    V::ConvertirSelectionEnVecteur();
    // A copy, since the second conversion replaces the object these nodes belong to.
    const std::vector<NoeudChemin> droits = Nouveau().Noeuds;
    EXPECT_EQ(Nouveau().Opacite, 255);

    QTransform rotation;
    rotation.rotate(90);
    // The matrix goes on object 1, the picture, and not on the new path: the conversion itself
    // must carry the rotation into the nodes.
    D::Objets.resize(2);
    D::Objets[1].Matrice = std::make_shared<QTransform>(rotation);
    Contour(60, 50, anneau);
    V::ConvertirSelectionEnVecteur();
    const std::vector<NoeudChemin>& tournes = Nouveau().Noeuds;
    ASSERT_EQ(tournes.size(), droits.size());
    for (size_t i = 0; i < droits.size(); ++i) {
        // A turn by 90 degrees maps (x, y) to (-y, x), so (40, 10) becomes (-10, 40). Nodes are
        // compared by index, so the rotation must change neither their number nor their order.
        const QPointF attendu = rotation.map(QPointF(droits[i].Debut().X, droits[i].Debut().Y));
        EXPECT_NEAR(tournes[i].Debut().X, attendu.x(), 1e-3);
        EXPECT_NEAR(tournes[i].Debut().Y, attendu.y(), 1e-3);
    }
}

} // namespace
