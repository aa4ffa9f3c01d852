// A selection mask traced into a selection shape: areas, holes, specks, the
// border margin, a mask covering the border, empty and full masks, and the
// selection state left afterwards.
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/FormeSelection.h"
#include "document/mod_Selection2Path.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "platform/dialogs.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "ui/state_ribbon.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

namespace D = mod_Declaration;

constexpr int W = 80, H = 60;

// A mask of W x H where `choisi` says which pixels are selected (blue 255).
void Masque(const std::function<bool(int, int)>& choisi) {
    // The size and the array have to agree, as the tracing reads the mask by these two numbers.
    // The array holds four bytes per pixel, 80 x 60 x 4 = 19200.
    D::LargeurApercu = W, D::HauteurApercu = H;
    D::DataMask.assign(size_t(W) * H * 4, 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Rows follow one another without padding: pixel (2, 1) starts at byte (80 + 2) x 4 =
            // 328. Alpha is 255 for selected and unselected pixels alike, so blue alone tells them
            // apart.
            uint8_t* p = &D::DataMask[(size_t(y) * W + x) * 4];
            p[3] = 255;
            if (choisi(x, y)) p[0] = 255;
        }
}

bool Disque(int x, int y, double cx, double cy, double r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }

// Starts with one object that has a rectangular outline and two active selections. A run that adds
// a shape can then be told from one that changes nothing.
class Selection2Path : public ::testing::Test {
protected:
    void SetUp() override {
        D::Objets.assign(2, ObjetDessin{});
        auto contour = std::make_shared<qb::GdipPath>();
        contour->AddRectangle(QRectF(0, 0, W, H));
        D::Objets[1].Chemin = contour;
        D::ObjetCourant = 1;
        // The picture shown at the mask's size: one mask pixel per unit.
        D::ImagePositionX = D::ImagePositionY = 0;
        D::ImageAffLargeur = W, D::ImageAffHauteur = H;
        // Entry 0 is a placeholder and the selections start at 1, so three entries mean a count of
        // 2 and the count is also the last index.
        D::SelectionsMatricielles.assign(3, FormeSelection{});
        D::SelectionsMatricielles[1].Active = D::SelectionsMatricielles[2].Active = vb::True;
        D::LimiteSelectionsMatricielles = D::NombreSelectionsMatricielles = 2;
        D::PremierGroupeSelections = vb::True;
        D::SelectionPresente = vb::False;
    }
    void TearDown() override {
        D::SelectionsMatricielles.clear();
        D::LimiteSelectionsMatricielles = D::NombreSelectionsMatricielles = 0;
        D::DataMask.clear();
        D::LargeurApercu = D::HauteurApercu = 0;
        D::Objets.clear();
        D::ObjetCourant = 0;
        D::SelectionPresente = vb::False;
    }
    // Meaningful after a run that added an entry; before that it is the second of the old
    // selections. The reference does not survive a further growth of the vector.
    static const FormeSelection& Nouvelle() { return D::SelectionsMatricielles.back(); }
    static size_t Figures() { return Nouvelle().Chemin->Figures().size(); }
};

TEST_F(Selection2Path, AreasAndHolesBecomeClosedFigures) {
    struct Cas {
        const char* nom;
        std::function<bool(int, int)> choisi;
        size_t figures;
    };
    // A ring gives two figures, its outer edge and its hole. The speck and the area in the margin
    // give none, yet an entry with an empty path is still added, unlike for the empty mask tested
    // further down.
    const Cas cas[] = {
        {"two discs", [](int x, int y) { return Disque(x, y, 20, 30, 10) || Disque(x, y, 55, 30, 10); }, 2},
        {"a ring", [](int x, int y) { return Disque(x, y, 40, 30, 20) && !Disque(x, y, 40, 30, 8); }, 2},
        {"a speck of 2 x 2", [](int x, int y) { return x >= 30 && x < 32 && y >= 30 && y < 32; }, 0},
        {"an area in the two-pixel margin", [](int x, int y) { return x < 2 && y > 10 && y < 40; }, 0},
    };
    for (const Cas& c : cas) {
        // Each pass adds an entry and switches the old ones off, so the starting state is built
        // again.
        SetUp();
        Masque(c.choisi);
        const size_t avant = D::SelectionsMatricielles.size();
        mod_Selection2Path::MasqueVersChemin();
        ASSERT_EQ(D::SelectionsMatricielles.size(), avant + 1) << c.nom;
        EXPECT_EQ(Figures(), c.figures) << c.nom;
        EXPECT_EQ(Nouvelle().Chemin->fillMode(), qb::FillMode::Alternate) << c.nom;
        EXPECT_TRUE(Nouvelle().Matrice && Nouvelle().Matrice->isIdentity()) << c.nom;
        // The new entry is the whole selection.
        const int32_t k = int32_t(avant);
        EXPECT_EQ(D::NombreSelectionsMatricielles, k) << c.nom;
        // The earlier selections stay in the vector and are just made inactive.
        for (int32_t i = 1; i < k; ++i) EXPECT_FALSE(vb::IsTrue(D::SelectionsMatricielles[size_t(i)].Active)) << c.nom;
        EXPECT_TRUE(vb::IsTrue(Nouvelle().Active)) << c.nom;
        EXPECT_FALSE(vb::IsTrue(D::PremierGroupeSelections)) << c.nom;
        EXPECT_TRUE(vb::IsTrue(D::SelectionPresente)) << c.nom;
    }
}

TEST_F(Selection2Path, TheRingsHoleStaysOutAndThePathIsPictureLocal) {
    // The picture is moved on the page, but the checks below use mask positions unchanged: the
    // path is relative to the picture's corner.
    D::ImagePositionX = 100, D::ImagePositionY = 50;
    Masque([](int x, int y) { return Disque(x, y, 40, 30, 20) && !Disque(x, y, 40, 30, 8); });
    mod_Selection2Path::MasqueVersChemin();
    const qb::GdipPath& p = *Nouvelle().Chemin;
    EXPECT_FALSE(p.IsVisible(QPointF(40, 30)));
    // This point is 14 from the centre, between the hole's radius of 8 and the outer radius of 20.
    // The centre itself lies in the hole, which the alternate filling leaves out.
    EXPECT_TRUE(p.IsVisible(QPointF(40, 16)));
    EXPECT_FALSE(p.IsVisible(QPointF(2, 2)));
    EXPECT_FALSE(vb::IsTrue(Nouvelle().AvecContourObjet));
}

TEST_F(Selection2Path, AMaskCoveringTheBorderTakesTheObjectsOutline) {
    // The selected area reaches all four borders, where the traced edge has nothing outside to
    // close against. The object's own outline takes the place of the outer edge.
    Masque([](int x, int y) { return !Disque(x, y, 40, 30, 10); });
    mod_Selection2Path::MasqueVersChemin();
    EXPECT_TRUE(vb::IsTrue(Nouvelle().AvecContourObjet));
    EXPECT_EQ(Figures(), 2u); // the hole, then the object's outline
    const qb::GdipPath& p = *Nouvelle().Chemin;
    EXPECT_TRUE(p.IsVisible(QPointF(5, 5)));
    EXPECT_FALSE(p.IsVisible(QPointF(40, 30)));
}

TEST_F(Selection2Path, MasksWithoutEdgesOrTooLargeChangeNothing) {
    struct Cas {
        const char* nom;
        std::function<bool(int, int)> choisi;
    };
    // An empty and a full mask both lack a boundary between selected and unselected pixels. The
    // call must return before it touches the selections, so no new set-up is needed between the
    // passes.
    const Cas cas[] = {{"empty", [](int, int) { return false; }}, {"full", [](int, int) { return true; }}};
    for (const Cas& c : cas) {
        Masque(c.choisi);
        mod_Selection2Path::MasqueVersChemin();
        EXPECT_EQ(D::SelectionsMatricielles.size(), 3u) << c.nom;
        EXPECT_EQ(D::NombreSelectionsMatricielles, 2) << c.nom;
        EXPECT_TRUE(vb::IsTrue(D::SelectionsMatricielles[1].Active)) << c.nom;
        EXPECT_TRUE(vb::IsTrue(D::PremierGroupeSelections)) << c.nom;
        EXPECT_FALSE(vb::IsTrue(D::SelectionPresente)) << c.nom;
    }
    // A mask whose edges cannot be numbered is refused with one message,
    // before anything is allocated.
    qb::DialogScript script;
    script.answerMessage(vb::vbOK);
    // The array is emptied while the size claims 20000 x 20000. The refusal has to come from the
    // size alone, before a pixel is read, or the call would read past the array.
    D::DataMask.clear();
    D::LargeurApercu = D::HauteurApercu = 20000;
    mod_Selection2Path::MasqueVersChemin();
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_TRUE(script.asked()[0].text.contains("20000"));
    EXPECT_EQ(D::SelectionsMatricielles.size(), 3u);
}

} // namespace
