// The mask brush: where a move stamps the tip and which pixels it mixes
// again, with and without the size dynamics and while the mask is shown.
#include "mask_fixture.h"

#include "brushes/state_brushes.h"
#include "canvas/input/state_input.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "platform/gdip_path.h"
#include "ui/state_ribbon.h"
#include "filters/mask/mask_stamp.h"
#include "filters/mask/mod_Mask.h"
#include "ui/state_dialogs.h"

#include <QPainter>

#include <memory>

namespace {

using namespace mask_fixture;

std::vector<uint8_t> Octets(const QImage& image) {
    return std::vector<uint8_t>(image.constBits(), image.constBits() + image.sizeInBytes());
}

// A 40 x 20 picture at one pixel a document unit, a 20-unit white tip.
class PinceauMasqueTest : public MasqueTest {
protected:
    void SetUp() override {
        MasqueTest::SetUp();
        Taille(40, 20);
        D::Objets.assign(2, ObjetDessin{});
        D::ObjetCourant = 1;
        D::Zoom = 1;
        D::DecalageX = D::DecalageY = 0;
        D::ImagePositionX = D::ImagePositionY = 0;
        D::ImageAffLargeur = 40;
        D::ImageAffHauteur = 20;
        D::EchelleImageX = D::EchelleImageY = 1;
        D::MatriceInverse = std::make_shared<QTransform>();
        D::TaillePinceau = 20;
        D::TexturePointe = QBrush(Unie(20, 20, qRgb(255, 255, 255)));
        D::curImageBlanche = Unie(40, 20, qRgb(0, 0, 0));
        D::curImageBlancheGraphics = std::make_unique<QPainter>(&D::curImageBlanche);
        D::curImage = Unie(40, 20, qRgb(9, 9, 9));
        D::DataCopie = Octets(Unie(40, 20, qRgb(200, 200, 200)));
        D::DataRoot = Octets(Unie(40, 20, qRgb(100, 100, 100)));
    }
    void TearDown() override {
        D::Objets.clear();
        D::ObjetCourant = 0;
        D::Zoom = 0;
        D::ImageAffLargeur = D::ImageAffHauteur = 0;
        D::MatriceInverse.reset();
        D::TaillePinceau = 40;
        D::TexturePointe = QBrush();
        D::TailleActive = D::TaillePression = D::TailleAleatoire = vb::False;
        D::NiveauTaille = 0;
        D::PressionStylet = 1;
        D::SourisEnfoncee = D::TraitCommence = D::MasqueTravailModifie = vb::False;
        D::SourisX = D::SourisY = 0;
        D::SourisPrecedenteX = D::SourisPrecedenteY = D::SourisPixelX = D::SourisPixelY = 0;
        MasqueTest::TearDown();
    }
    static int Gris(const QImage& image, int x, int y) { return qRed(image.pixel(x, y)); }
    // One move with the button held from (x0, y0) to (x1, y1), canvas pixels.
    static void Glisser(int32_t x0, int32_t y0, float x1, float y1) {
        D::SourisPrecedenteX = x0;
        D::SourisPrecedenteY = y0;
        D::SourisX = x1;
        D::SourisY = y1;
        mod_Mask::PeindreMasque();
    }
};

TEST_F(PinceauMasqueTest, StampsComeEveryTenthOfTheDiameterRoundedToEven) {
    struct Cas {
        double dx;
        size_t tampons;
    };
    // 10 units at d = 20: five tenths; 2.5 and 3.5 tenths round to even; a
    // move shorter than a twentieth still stamps once.
    for (const Cas c : {Cas{10, 5}, Cas{5, 2}, Cas{7, 4}, Cas{0.5, 1}, Cas{-10, 5}}) {
        const mod_Mask::PlanTrait plan = mod_Mask::PlanifierTrait({10, 10}, {10 + c.dx, 10}, false);
        ASSERT_EQ(plan.tampons.size(), c.tampons) << c.dx;
        EXPECT_EQ(plan.tampons[0], QRectF(0, 0, 20, 20)) << c.dx;
    }
    const mod_Mask::PlanTrait plan = mod_Mask::PlanifierTrait({10, 10}, {20, 10}, false);
    EXPECT_EQ(plan.tampons[4].x(), 8);
    // The touched pixels reach the margin of 1.1 half-diameters, inside the picture.
    EXPECT_EQ(std::vector<int32_t>({plan.gauche, plan.haut, plan.droite, plan.bas}),
              std::vector<int32_t>({0, 0, 31, 20}));
    EXPECT_TRUE(mod_Mask::PlanifierTrait({100, 100}, {110, 100}, false).Vide());
}

TEST_F(PinceauMasqueTest, StampSizesFollowTheDynamicsUnlessTheMaskIsShown) {
    struct Cas {
        bool active;
        float pression;
        int32_t variation;
        bool pleine;
        double taille;
    };
    const Cas cas[] = {
        {false, 0.5f, 0, false, 20}, {true, 0.5f, 0, false, 10}, {true, 0.5f, 100, false, 20},
        {true, 0.5f, 50, false, 15}, {true, 0.5f, 0, true, 20},
    };
    for (const Cas& c : cas) {
        D::TailleActive = c.active ? vb::True : vb::False;
        D::TaillePression = vb::True;
        D::PressionStylet = c.pression;
        D::NiveauTaille = c.variation;
        const mod_Mask::PlanTrait plan = mod_Mask::PlanifierTrait({10, 10}, {14, 10}, c.pleine);
        for (const QRectF& t : plan.tampons) {
            EXPECT_DOUBLE_EQ(t.width(), c.taille) << c.variation;
            // A smaller stamp stays centred where a full one would be.
            EXPECT_DOUBLE_EQ(t.center().y(), 10) << c.variation;
        }
    }
}

TEST_F(PinceauMasqueTest, AMovePaintsTheMaskAndMixesOnlyItsRectangle) {
    // With the button up nothing is painted.
    Glisser(10, 10, 20, 10);
    EXPECT_EQ(Gris(D::curImageBlanche, 15, 10), 0);
    EXPECT_FALSE(vb::IsTrue(D::MasqueTravailModifie));
    D::SourisEnfoncee = vb::True;
    Glisser(10, 10, 20, 10);
    EXPECT_EQ(Gris(D::curImageBlanche, 15, 10), 255);
    EXPECT_EQ(Gris(D::curImageBlanche, 30, 10), 0);
    EXPECT_EQ(Gris(D::curImage, 15, 10), 200); // white mask: the filtered picture
    EXPECT_EQ(Gris(D::curImage, 29, 10), 100); // in the rectangle, black mask: the untouched one
    EXPECT_EQ(Gris(D::curImage, 35, 10), 9);   // outside it, as it was
    EXPECT_EQ(D::SourisPrecedenteX, 20);
    EXPECT_TRUE(vb::IsTrue(D::TraitCommence));
    EXPECT_TRUE(vb::IsTrue(D::MasqueTravailModifie));
    // A segment wholly outside the picture changes nothing.
    const QImage masque = D::curImageBlanche.copy(), image = D::curImage;
    Glisser(100, 100, 110, 100);
    EXPECT_EQ(D::curImageBlanche, masque);
    EXPECT_EQ(D::curImage, image);
}

TEST_F(PinceauMasqueTest, WhileTheMaskIsShownStampsAreFullAndThePictureIsNotMixed) {
    D::SourisEnfoncee = D::MasqueVisible = vb::True;
    D::TailleActive = D::TaillePression = vb::True;
    D::PressionStylet = 0.1f;
    Glisser(10, 10, 20, 10);
    EXPECT_EQ(Gris(D::curImageBlanche, 1, 10), 255);
    EXPECT_EQ(Gris(D::curImage, 15, 10), 9);
    EXPECT_EQ(D::SourisPrecedenteX, 20);
}

TEST_F(PinceauMasqueTest, TheSelectionOutlineIsDrawnOverTheRepaintedPartOnlyWhenTheBrushIsLimitedToIt) {
    // A selection whose outline runs down the middle of column 15, across the brushed band.
    D::CheminSelection = std::make_shared<qb::GdipPath>();
    D::CheminSelection->AddLine(15.5f, 0, 15.5f, 20);
    D::PenDetourage = QPen(Qt::green, 1);
    D::SelectionPresente = vb::True;
    D::SourisEnfoncee = vb::True;
    const struct {
        bool montre, limite, rejeu;
    } cas[] = {{false, true, false}, {true, true, false}, {false, false, false}, {true, false, false},
               {false, true, true}};
    for (const auto& c : cas) {
        D::GraphicsCanvas.Redimensionner(QSize(40, 20));
        D::GraphicsCanvas.Clear(Qt::black);
        D::MasqueVisible = vb::ToBool16(c.montre);
        D::Option3001 = vb::ToBool16(c.limite);
        D::RejeuTrace = vb::ToBool16(c.rejeu);
        Glisser(10, 10, 20, 10);
        const QRgb p = D::GraphicsCanvas.Tampon().pixel(15, 10);
        EXPECT_EQ(qGreen(p) > 200 && qRed(p) < 60, c.limite && !c.rejeu)
            << std::hex << p << std::dec << " shown " << c.montre << " limited " << c.limite << " replay " << c.rejeu;
    }
    D::GraphicsCanvas.Liberer();
    D::CheminSelection.reset();
    D::PenDetourage = QPen(Qt::NoPen);
    D::SelectionPresente = D::Option3001 = D::RejeuTrace = D::MasqueVisible = vb::False;
}

TEST_F(PinceauMasqueTest, ASoftTipBuildsUpStampByStampBySourceOver) {
    const QRgb pointe = qRgba(200, 200, 200, 77), fond = qRgb(50, 50, 50);
    D::TexturePointe = QBrush(Unie(20, 20, pointe));
    D::curImageBlanche.fill(fond);
    D::SourisEnfoncee = vb::True;
    Glisser(10, 10, 20, 10);
    // Five stamps 2 units apart from x = 0: x = 1 lies under the first only,
    // x = 15 under all five, x = 27 under the last only.
    QRgb attendu = fond;
    std::vector<QRgb> couches;
    for (int k = 0; k < 5; ++k) couches.push_back(attendu = mask_stamp::SurPixel(pointe, attendu));
    EXPECT_EQ(D::curImageBlanche.pixel(1, 10), couches[0]);
    EXPECT_EQ(D::curImageBlanche.pixel(15, 10), couches[4]);
    EXPECT_EQ(D::curImageBlanche.pixel(27, 10), couches[0]);
    EXPECT_EQ(D::curImageBlanche.pixel(29, 10), fond);
    EXPECT_EQ(qRed(couches[0]), 95); // (200 x 77 + 50 x 178) / 255 = 95.3
}

TEST_F(PinceauMasqueTest, AClipOnTheMasksPainterStillBoundsTheStamps) {
    D::curImageBlancheGraphics->setClipRect(QRect(0, 0, 12, 20));
    D::SourisEnfoncee = vb::True;
    Glisser(10, 10, 20, 10);
    EXPECT_EQ(Gris(D::curImageBlanche, 11, 10), 255);
    EXPECT_EQ(Gris(D::curImageBlanche, 12, 10), 0);
}

} // namespace
