// The brushes that paint by regions: the shared step frame (segment, dirty
// rectangle), the motif region brush's swept ellipse, and the round
// transparency brush's alpha under the stroke layer.
#include "brushes/brush_step_frame.h"
#include "brushes/mod_Brosse.h"
#include "brushes/mod_BrosseAutre.h"
#include "brushes/mod_BrosseSub.h"
#include "brushes/mod_Pinceau.h"
#include "brushes/state_brushes.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_startup.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/FormeSelection.h"
#include "document/mod_PreparationFinir.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "ui/state_tool_options.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <vector>

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;

constexpr int W = 120, H = 80;

QImage Unie(QColor c) {
    QImage image(W, H, QImage::Format_ARGB32);
    image.fill(c);
    return image;
}

// Bounds of the pixels the test picks.
template <typename F>
QRect Bornes(const QImage& image, F choisi) {
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (choisi(image.pixel(x, y))) r |= QRect(x, y, 1, 1);
    return r;
}

class Regions : public ::testing::Test {
protected:
    void SetUp() override {
        main_window::Services() = ServicesFenetre{};
        D::ModeOutil = OutilRetouche;
        D::SousModeOutil = RetouchePinceau;
        D::ImageLargeur = W;
        D::ImageHauteur = H;
        D::ImagePositionX = D::ImagePositionY = 0;
        D::ImageAffLargeur = W;
        D::ImageAffHauteur = H;
        D::EchelleImageX = D::EchelleImageY = 1;
        D::Zoom = 1;
        D::DecalageX = D::DecalageY = 0;
        D::MatriceInverse.reset();
        D::Objets.assign(2, ObjetDessin{});
        D::Objets[1].TypeObjet = 10;
        D::ObjetCourant = 1;
        D::LimiterAuContour = vb::False;
        D::SelectionPresente = D::Option3001 = D::Option3141 = vb::False;
        D::DefilementEnCours = vb::False;
        D::TaillePinceau = 20;
        D::RapportEllipsePinceau = 100;
        D::AnglePinceau = 0;
        D::PressionStylet = 1;
        D::SourisEnfoncee = vb::True;
        D::curImageGraphics.reset();
        D::curImage = Unie(Qt::white);
        D::MotifTexture = QBrush(Qt::red);
        D::GraphicsCanvas.Redimensionner(QSize(W, H));
        D::GraphicsCanvas.Clear(Qt::black);
        D::VueEnCache = Unie(Qt::blue);
        D::mImagePartielle = Unie(Qt::green);
    }
    void TearDown() override {
        mod_PreparationFinir::LibererTampons(); // a stroke the test leaves open keeps its painters
        D::GraphicsCanvas.Liberer();
        D::curImage = D::VueEnCache = D::mImagePartielle = QImage();
        D::MotifTexture = QBrush();
        D::PixelSelected.clear();
        D::Objets.clear();
        D::ObjetCourant = 0;
        D::SourisEnfoncee = vb::False;
        D::ModeOutil = OutilSelection;
        D::ModePinceau = D::VariantePinceau1 = D::VariantePinceau2 = 0;
        D::SelectionPresente = D::Option3001 = D::Option3141 = vb::False;
        main_window::Services() = ServicesFenetre{};
    }
    // One stroke through the points, as the canvas drives the engine.
    static void Trait(const std::vector<QPointF>& points) {
        D::SourisX = float(points.front().x());
        D::SourisY = float(points.front().y());
        mod_Pinceau::DebutPinceau();
        for (QPointF p : points) {
            D::SourisX = float(p.x());
            D::SourisY = float(p.y());
            mod_Pinceau::AppliquerPinceau();
        }
    }
    static void Region() {
        D::ModePinceau = 1;
        D::VariantePinceau1 = 2;
        D::ApercuMotif = vb::False;
    }
    static void Opacite() {
        D::ModePinceau = 2;
        D::VariantePinceau2 = 3;
        mod_PreparationFinir::CreerBitmapTravail();
    }
    static bool Rouge(QRgb p) { return qRed(p) > 200 && qGreen(p) < 60; }
};

TEST_F(Regions, TheSegmentUsesTheViewOfNowAndMissingThePictureDirtiesNothing) {
    D::SourisPrecedenteX = 40;
    D::SourisPrecedenteY = 30;
    D::SourisX = 50;
    D::SourisY = 30;
    // A scroll and a zoom since the previous step: both ends are read anew.
    D::DecalageX = 10;
    D::Zoom = 2;
    const brush_step_frame::Segment s = brush_step_frame::SegmentDuPas();
    EXPECT_EQ(s.p0, QPointF(15, 15));
    EXPECT_EQ(s.p1, QPointF(20, 15));
    // Right and bottom excluded: the picture's last column and row stay out.
    const QRect tout = brush_step_frame::RectangleSale({{-50, -50}, {500, 500}}, 2, brush_step_frame::LimiteImage());
    EXPECT_EQ(tout, QRect(0, 0, W - 1, H - 1));
    const QRect dehors = brush_step_frame::RectangleSale({{-80, 10}, {-40, 20}}, 5, brush_step_frame::LimiteImage());
    EXPECT_TRUE(dehors.isEmpty());
}

TEST_F(Regions, AClickPaintsOneEllipseOfTheTipsSizeRoundnessAndAngle) {
    Region();
    const struct {
        int32_t rapport;
        float angle;
        int largeur, hauteur;
    } cas[] = {
        {100, 0, 20, 20},
        {50, 0, 20, 10},
        {50, float(M_PI / 2), 10, 20},
    };
    for (const auto& c : cas) {
        D::curImage = Unie(Qt::white);
        D::RapportEllipsePinceau = c.rapport;
        D::AnglePinceau = c.angle;
        Trait({{60, 40}});
        const QRect r = Bornes(D::curImage, Rouge);
        EXPECT_NEAR(r.width(), c.largeur, 1) << c.rapport << " " << c.angle;
        EXPECT_NEAR(r.height(), c.hauteur, 1) << c.rapport << " " << c.angle;
        EXPECT_NEAR(r.center().x(), 60, 1);
        EXPECT_NEAR(r.center().y(), 40, 1);
    }
}

TEST_F(Regions, AStrokeAlongTheLongAxisPaintsANarrowerBand) {
    Region();
    D::RapportEllipsePinceau = 20; // 20 wide, 4 high
    Trait({{20, 40}, {100, 40}});
    const int travers = Bornes(D::curImage.copy(60, 0, 1, H), Rouge).height();
    D::curImage = Unie(Qt::white);
    Trait({{60, 5}, {60, 75}});
    const int long_ = Bornes(D::curImage.copy(0, 40, W, 1), Rouge).width();
    EXPECT_NEAR(travers, 4, 1);
    EXPECT_NEAR(long_, 20, 1);
    // The band is continuous along the whole move.
    EXPECT_NEAR(Bornes(D::curImage, Rouge).height(), 70 + 4, 1);
}

TEST_F(Regions, TheRegionBrushPaintsTheChosenMotifAndOnlyInsideALimitingSelection) {
    // A 10 x 10 motif, red on the left half and blue on the right, tiled from the picture's corner.
    QTemporaryDir dossier;
    QImage fichier(10, 10, QImage::Format_ARGB32);
    fichier.fill(Qt::blue);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 5; ++x) fichier.setPixel(x, y, qRgb(255, 0, 0));
    D::CheminMotif = dossier.filePath("motif.png");
    ASSERT_TRUE(fichier.save(D::CheminMotif));
    D::DemarrageTermine = true;
    Region();
    mod_BrosseSub::CreerBrosseMotif(false);
    ASSERT_EQ(D::MotifTexture.style(), Qt::TexturePattern);
    Trait({{20, 40}, {100, 40}});
    for (int x = 22; x < 98; x += 10) {
        EXPECT_EQ(D::curImage.pixel(x, 40), qRgb(255, 0, 0)) << x;
        EXPECT_EQ(D::curImage.pixel(x + 5, 40), qRgb(0, 0, 255)) << x + 5;
    }
    EXPECT_EQ(D::curImage.pixel(60, 5), qRgb(255, 255, 255));
    // Limited to the left half: the motif through the selection's mask, nothing beyond it.
    D::curImage = Unie(Qt::white);
    D::SelectionsMatricielles.assign(1, FormeSelection{});
    FormeSelection f;
    f.Chemin = std::make_shared<qb::GdipPath>();
    f.Chemin->AddRectangle(QRectF(0, 0, 60, H));
    f.Active = vb::True;
    D::SelectionsMatricielles.push_back(f);
    D::NombreSelectionsMatricielles = 1;
    D::LimiteSelectionsMatricielles = 0;
    D::PremierGroupeSelections = vb::False;
    D::SelectionPresente = D::Option3001 = vb::True;
    mod_BrosseSub::PreparerMasqueBrosse(false);
    ASSERT_EQ(D::MotifSelection.style(), Qt::TexturePattern);
    Trait({{20, 40}, {100, 40}});
    EXPECT_EQ(D::curImage.pixel(32, 40), qRgb(255, 0, 0));
    EXPECT_EQ(D::curImage.pixel(37, 40), qRgb(0, 0, 255));
    for (int x = 62; x < 98; ++x) EXPECT_EQ(D::curImage.pixel(x, 40), qRgb(255, 255, 255)) << x;
    D::SelectionsMatricielles.clear();
    D::NombreSelectionsMatricielles = D::LimiteSelectionsMatricielles = 0;
    mod_BrosseSub::LibererBrosseMotif();
    D::MotifSelection = QBrush();
    D::MotifMatrix.reset();
    D::CheminMotif.clear();
    D::DemarrageTermine = false;
}

TEST_F(Regions, TransparencyBrushMakesTheBandTransparentAndShowsTheBackdrop) {
    Opacite();
    Trait({{10, 40}, {40, 40}, {70, 40}});
    for (int x = 15; x < 70; ++x) {
        EXPECT_EQ(qAlpha(D::curImage.pixel(x, 40)), 0) << x;
        EXPECT_EQ(qAlpha(D::curImage.pixel(x, 10)), 255) << x;
    }
    // Colours are kept; the canvas shows the backdrop through the band.
    EXPECT_EQ(qRed(D::curImage.pixel(50, 40)), 255);
    EXPECT_EQ(qGreen(D::curImage.pixel(50, 40)), 255);
    EXPECT_EQ(D::GraphicsCanvas.Tampon().pixel(50, 40), qRgb(0, 255, 0));
    // Opaque again with the option on.
    D::Option3141 = vb::True;
    Trait({{40, 40}, {41, 40}});
    EXPECT_EQ(qAlpha(D::curImage.pixel(40, 40)), 255);
}

TEST_F(Regions, AStrokeDoesNotReapplyTheStrokesBeforeIt) {
    Opacite();
    Trait({{10, 20}, {100, 20}});
    ASSERT_EQ(qAlpha(D::curImage.pixel(50, 20)), 0);
    D::Option3141 = vb::True;
    Trait({{10, 60}, {100, 60}});
    EXPECT_EQ(qAlpha(D::curImage.pixel(50, 20)), 0);
    EXPECT_EQ(qAlpha(D::curImage.pixel(50, 60)), 255);
}

TEST_F(Regions, TheSelectionLimitKeepsTheAlphaOfUnselectedPixels) {
    Opacite();
    D::Option3001 = vb::True;
    D::PixelSelected.assign(size_t(W) * H * 4 + 1, 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W / 2; ++x) D::PixelSelected[(size_t(y) * W + size_t(x)) * 4 + 3] = 255;
    Trait({{10, 40}, {110, 40}});
    EXPECT_EQ(qAlpha(D::curImage.pixel(30, 40)), 0);
    EXPECT_EQ(qAlpha(D::curImage.pixel(90, 40)), 255);
}

TEST_F(Regions, MovingWhileTheCanvasScrollsPaintsNothing) {
    Opacite();
    Trait({{10, 40}});
    D::DefilementEnCours = vb::True;
    D::SourisX = 100;
    mod_Pinceau::AppliquerPinceau();
    D::DefilementEnCours = vb::False;
    EXPECT_EQ(qAlpha(D::curImage.pixel(60, 40)), 255);
    EXPECT_EQ(D::SourisPrecedenteX, 100);
    // The next step starts from the position reached.
    D::SourisX = 110;
    mod_Pinceau::AppliquerPinceau();
    EXPECT_EQ(qAlpha(D::curImage.pixel(60, 40)), 255);
    EXPECT_EQ(qAlpha(D::curImage.pixel(105, 40)), 0);
}

// The textured transparency brush: the mask engine's dabs on the alpha view,
// whose blue becomes the picture's alpha in the step's rectangle.
TEST_F(Regions, TexturedTransparencyStampsAndTheirAlpha) {
    D::ModePinceau = 2;
    D::VariantePinceau2 = 0;
    D::TaillePinceau = 20;
    QImage noir(20, 20, QImage::Format_ARGB32);
    noir.fill(Qt::black);
    D::TexturePointe = QBrush(noir);
    D::TailleActive = D::TaillePression = D::TailleAleatoire = vb::False;
    D::DispersionActive = D::RotationActive = D::PinceauFlipX = D::PinceauFlipY = vb::False;
    D::NiveauDispersion = 0;
    const struct {
        int32_t type;
        bool taillePression;
        float pression;
        size_t nombre;
        double cote;
    } cas[] = {
        {0, false, 1, 20, 20},  // n = 40 x 10 / 20, side D
        {4, false, 1, 40, 20},  // type 4: twice the density
        {0, true, 1, 20, 20},   // size by pressure, full pressure: D
        {0, true, 0, 20, 8},    // zero pressure: D x T / 100
    };
    for (const auto& c : cas) {
        D::TypePinceau = c.type;
        D::TailleActive = D::TaillePression = vb::ToBool16(c.taillePression);
        D::NiveauTaille = 40;
        D::PressionStylet = c.pression;
        D::curImage = Unie(Qt::white);
        D::curImageBlancheGraphics.reset();
        D::curImageBlanche = Unie(Qt::white);
        D::curImageBlancheGraphics = std::make_unique<QPainter>(&D::curImageBlanche);
        D::SourisPrecedenteX = 30;
        D::SourisPrecedenteY = 40;
        D::SourisX = 70;
        D::SourisY = 40;
        mod_BrosseAutre::PeindreTransparenceTexture();
        const auto& tampons = mod_Brosse::DerniersTampons();
        ASSERT_EQ(tampons.size(), c.nombre) << c.type;
        for (const auto& t : tampons) EXPECT_NEAR(t.carre.width(), c.cote, 1e-9) << c.type;
        D::curImageBlancheGraphics.reset();
        EXPECT_EQ(qAlpha(D::curImage.pixel(40, 40)), 0) << c.type;
        EXPECT_EQ(qAlpha(D::curImage.pixel(40, 10)), 255) << c.type;
        EXPECT_EQ(qRed(D::curImage.pixel(40, 40)), 255) << "colours stay";
    }
    D::TypePinceau = 0;
    D::PressionStylet = 1;
    D::TailleActive = D::TaillePression = vb::False;
    D::TexturePointe = QBrush();
    D::curImageBlanche = QImage();
}

// ---- Water-colour passes at a stroke's end ----

class Aquarelle : public Regions {
protected:
    void SetUp() override {
        Regions::SetUp();
        D::ModePinceau = 0;
        D::PassesAquarelle = 4;
        // Before the stroke: black with a blue right column; the stroke: a
        // red square and one red pixel at the left edge.
        D::curImageRoot = Unie(Qt::black);
        for (int y = 0; y < H; ++y) D::curImageRoot.setPixel(W - 1, y, qRgba(0, 0, 255, 255));
        D::curImage = D::curImageRoot.copy();
        for (int y = 30; y < 40; ++y)
            for (int x = 50; x < 60; ++x) D::curImage.setPixel(x, y, qRgba(255, 0, 0, 255));
        D::curImage.setPixel(0, 11, qRgba(255, 0, 0, 255));
    }
    void TearDown() override {
        D::curImageRoot = QImage();
        D::SelectionsMatricielles.clear();
        D::NombreSelectionsMatricielles = D::LimiteSelectionsMatricielles = 0;
        D::PassesAquarelle = 4;
        Regions::TearDown();
    }
};

TEST_F(Aquarelle, PassesBleedTheStrokeAndOnlyInBrushKinds018) {
    const QImage trait = D::curImage.copy();
    for (int32_t k : {2, 3, 4, 5, 6, 7}) {
        D::ModePinceau = k;
        mod_BrosseAutre::AppliquerAquarelle();
        EXPECT_EQ(D::curImage, trait) << k;
    }
    for (int32_t k : {0, 1, 8}) {
        D::curImage = trait.copy();
        D::ModePinceau = k;
        mod_BrosseAutre::AppliquerAquarelle();
        EXPECT_NE(D::curImage, trait) << k;
        // The red bled outwards, a little, and not far.
        EXPECT_GT(qRed(D::curImage.pixel(60, 35)), 0) << k;
        EXPECT_EQ(D::curImage.pixel(80, 35), trait.pixel(80, 35)) << k;
    }
    // At the left edge the ring stays in its row: no blue from the row above's end.
    for (int y = 9; y < 14; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(qBlue(D::curImage.pixel(x, y)), 0) << x << "," << y;
}

TEST_F(Aquarelle, ZeroPassesIsOneAndAStrokeThatChangedNothingChangesNothing) {
    const QImage trait = D::curImage.copy();
    D::PassesAquarelle = 1;
    mod_BrosseAutre::AppliquerAquarelle();
    const QImage une = D::curImage.copy();
    D::curImage = trait.copy();
    D::PassesAquarelle = 0;
    mod_BrosseAutre::AppliquerAquarelle();
    EXPECT_EQ(D::PassesAquarelle, 1);
    EXPECT_EQ(D::curImage, une);
    D::curImage = D::curImageRoot.copy();
    mod_BrosseAutre::AppliquerAquarelle();
    EXPECT_EQ(D::curImage, D::curImageRoot);
}

TEST_F(Aquarelle, OutsideTheSelectionColoursReturnButNotAlpha) {
    // The selection: the left half. The stroke crosses its edge; a pixel
    // outside also lost its alpha in the stroke.
    D::SelectionsMatricielles.assign(1, FormeSelection{});
    FormeSelection f;
    f.Chemin = std::make_shared<qb::GdipPath>();
    f.Chemin->AddRectangle(QRectF(0, 0, 55, H));
    f.Active = vb::True;
    D::SelectionsMatricielles.push_back(f);
    D::NombreSelectionsMatricielles = 1;
    D::LimiteSelectionsMatricielles = 0;
    D::SelectionPresente = D::Option3001 = vb::True;
    D::curImage.setPixel(70, 70, qRgba(0, 255, 0, 100));
    mod_BrosseAutre::AppliquerAquarelle();
    for (int x = 58; x < 70; ++x) EXPECT_EQ(qRgb(qRed(D::curImage.pixel(x, 35)), 0, 0), qRgb(0, 0, 0)) << x;
    EXPECT_EQ(qGreen(D::curImage.pixel(70, 70)), 0);
    EXPECT_EQ(qAlpha(D::curImage.pixel(70, 70)), 100);
    EXPECT_GT(qRed(D::curImage.pixel(50, 29)), 0) << "the bleeding inside stays";
}

// ---- The mix brush ----

class Melange : public Regions {
protected:
    void SetUp() override {
        Regions::SetUp();
        D::ModePinceau = 4;
        D::NiveauBrosse = 255;
        D::Option3601 = D::Option3602 = D::Option3603 = D::Option3605 = vb::False;
        D::TailleTamponPinceau = 10; // radius 5
        D::TamponCurseur.assign(10 * 10 * 4, 0);
        D::MasqueCurseur.assign(10 * 10 * 4, 0); // full strength everywhere
        D::RougeRemplissage = 0;
        D::VertRemplissage = 255;
        D::BleuRemplissage = 0;
        D::curImage = Unie(Qt::red);
    }
    void TearDown() override {
        D::TamponCurseur.clear();
        D::MasqueCurseur.clear();
        D::TailleTamponPinceau = 0;
        D::Option3602 = vb::False;
        Regions::TearDown();
    }
    static void Pas(QPointF de, QPointF a) {
        D::SourisPrecedenteX = int32_t(de.x());
        D::SourisPrecedenteY = int32_t(de.y());
        D::SourisX = float(a.x());
        D::SourisY = float(a.y());
        mod_BrosseAutre::AppliquerMelange();
    }
};

TEST_F(Melange, TheFirstDabOnAnEmptyReservoirOnlyLoadsIt) {
    // Had the first dab painted, the empty (black) reservoir would darken the red.
    const QImage avant = D::curImage.copy();
    Pas({30, 40}, {34, 40});
    EXPECT_EQ(D::curImage, avant);
    EXPECT_EQ(D::TamponCurseur[3], 255) << "loaded";
    EXPECT_EQ(D::TamponCurseur[(5 * 10 + 5) * 4 + 2], 255) << "with the picture's red";
}

TEST_F(Melange, LoadWithColourStartsAsADiscOfTheFillColour) {
    D::Option3602 = vb::True;
    D::SourisX = 30;
    D::SourisY = 40;
    mod_Pinceau::DebutPinceau(); // empties the reservoir
    Pas({30, 40}, {34, 40});
    const QRgb p = D::curImage.pixel(31, 40);
    EXPECT_GT(qGreen(p), 0);
    EXPECT_LT(qRed(p), 255);
    EXPECT_EQ(D::curImage.pixel(31, 10), qRgb(255, 0, 0)) << "far from the dabs";
}

TEST_F(Melange, NothingIsPaintedOutsideThePictureOrWithRadiusZero) {
    D::Option3602 = vb::True;
    const QImage avant = D::curImage.copy();
    Pas({-40, -40}, {-30, -30});
    EXPECT_EQ(D::TamponCurseur[3], 0) << "a dab outside the picture is skipped, not even loading";
    EXPECT_EQ(D::curImage, avant);
    D::TailleTamponPinceau = 0;
    Pas({30, 40}, {60, 40});
    Pas({60, 40}, {90, 40});
    EXPECT_EQ(D::curImage, avant);
    // A move of nothing paints nothing and keeps the previous position.
    D::TailleTamponPinceau = 10;
    Pas({30, 40}, {30, 40});
    EXPECT_EQ(D::curImage, avant);
}

// The speckle layers made plain: an opaque black shadow and an opaque white
// light, so that a stamp's opacity shows in the pixels under it.
void GrainsUnis(int cote) {
    D::ImageTachesOmbre = QImage(cote, cote, QImage::Format_ARGB32);
    D::ImageTachesOmbre.fill(Qt::black);
    D::ImageTachesCouleur = QImage(cote, cote, QImage::Format_ARGB32);
    D::ImageTachesCouleur.fill(Qt::white);
}

// Whether any pixel went darker or lighter than the plain grey it started as.
struct Teintes {
    bool sombre = false, clair = false;
};
Teintes TeintesSurGris(const QImage& image) {
    Teintes t;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int r = qRed(image.pixel(x, y));
            t.sombre |= r < 128;
            t.clair |= r > 128;
        }
    return t;
}

constexpr double Pi = 3.14159265358979;

TEST_F(Melange, ByDirectionAStraightStrokeMixesNothingAndATurnBlends) {
    // Red left of x = 60, blue from there: a stroke across mixes the two.
    for (int y = 0; y < H; ++y)
        for (int x = 60; x < W; ++x) D::curImage.setPixel(x, y, qRgb(0, 0, 255));
    const QImage avant = D::curImage.copy();
    const auto droite = [&](bool parDirection) {
        D::curImageGraphics.reset();
        D::curImage = avant.copy();
        D::TamponCurseur.assign(10 * 10 * 4, 0); // empty: the first dab loads the red under it
        D::Option3605 = parDirection ? vb::True : vb::False;
        D::AngleTraitPrecedent = D::AngleRefletPrecedent = Pi; // the stroke has run along x
        D::SourisPixelX = 10;
        D::SourisPixelY = 40;
        Pas({10, 40}, {30, 40});
        Pas({30, 40}, {50, 40});
        Pas({50, 40}, {70, 40});
    };
    droite(false);
    EXPECT_NE(D::curImage, avant) << "at the brush's strength the red runs into the blue";
    droite(true);
    EXPECT_EQ(D::curImage, avant) << "strength 0 on a straight line";
    Pas({70, 40}, {50, 60}); // the direction turns by a twentieth of a half turn
    EXPECT_NE(D::curImage, avant) << "the turn blends what the brush carries";
    EXPECT_EQ(D::curImage.pixel(100, 10), qRgb(0, 0, 255)) << "far from the dabs";
}

TEST_F(Melange, ReliefStampsShadeByTheStrengthAndLightByTheDirection) {
    GrainsUnis(D::TaillePinceau);
    // A grey reservoir over grey: the dabs change nothing, the stamps do.
    const struct {
        double angle; // the direction the stroke had
        QPointF de, a;
        bool relief, sombre, clair;
    } cas[] = {
        {Pi, {30, 40}, {60, 40}, true, false, false},        // straight along x: no strength, no light
        {Pi / 4, {30, 50}, {50, 30}, true, false, true},     // straight up and right: the light only
        {3 * Pi / 4, {30, 40}, {60, 40}, true, true, false}, // a slight turn in the second quadrant: shadow
        {3 * Pi / 4, {30, 40}, {60, 40}, false, false, false},
    };
    for (const auto& c : cas) {
        D::curImageGraphics.reset();
        D::curImage = Unie(QColor(128, 128, 128));
        D::TamponCurseur.assign(10 * 10 * 4, 0); // empty: the first dab loads the grey
        D::Option3603 = c.relief ? vb::True : vb::False;
        D::AngleTraitPrecedent = D::AngleRefletPrecedent = c.angle;
        D::SourisPixelX = int32_t(c.de.x());
        D::SourisPixelY = int32_t(c.de.y());
        Pas(c.de, c.a);
        const Teintes t = TeintesSurGris(D::curImage);
        EXPECT_EQ(t.sombre, c.sombre) << c.angle << " relief " << c.relief;
        EXPECT_EQ(t.clair, c.clair) << c.angle << " relief " << c.relief;
    }
    D::ImageTachesOmbre = D::ImageTachesCouleur = QImage();
}

// ---- The comb brush ----

class Peigne : public Regions {
protected:
    void SetUp() override {
        Regions::SetUp();
        D::ModePinceau = 3;
        D::TaillePinceau = 12;
        D::Option3171 = vb::False;
        D::AjoutPeigne = 0;
        D::MelangePeigne = 50;
        Couleur(0, 255, 0);
        D::curImage = Unie(Qt::red);
    }
    void TearDown() override {
        D::curImageGraphics.reset();
        D::Peigne.clear();
        D::data.clear();
        Regions::TearDown();
    }
    static void Couleur(int r, int g, int b) {
        D::RougeRemplissage = r;
        D::VertRemplissage = g;
        D::BleuRemplissage = b;
    }
    static void Debut(QPointF p) {
        D::SourisX = float(p.x());
        D::SourisY = float(p.y());
        mod_Pinceau::DebutPinceau();
    }
    static void Vers(QPointF p) {
        D::SourisX = float(p.x());
        D::SourisY = float(p.y());
        mod_BrosseAutre::AppliquerPeigne();
    }
    static QRect Change(const QImage& avant) {
        QRect r;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (D::curImage.pixel(x, y) != avant.pixel(x, y)) r |= QRect(x, y, 1, 1);
        return r;
    }
};

TEST_F(Peigne, ShortMovesWaitAndTheNextLongerOnePaintsTheWholeDistance) {
    D::AjoutPeigne = 5;
    const QImage avant = D::curImage.copy();
    Debut({20, 40});
    Vers({24, 44});
    EXPECT_EQ(D::curImage, avant);
    EXPECT_EQ(D::SourisPrecedenteX, 20);
    Vers({70, 40});
    const QRect r = Change(avant);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_LE(r.left(), 22);
    EXPECT_GE(r.right(), 68);
    EXPECT_EQ(D::SourisPrecedenteX, 70);
}

TEST_F(Peigne, TheFirstStepWithoutPaintLoadTakesOnlyThePicturesColours) {
    // Left half red, right half blue; the fill colour green never shows.
    for (int y = 0; y < H; ++y)
        for (int x = W / 2; x < W; ++x) D::curImage.setPixel(x, y, qRgb(0, 0, 255));
    Debut({20, 40});
    Vers({50, 40});
    // The next step mixes in what the teeth carry: the red runs into the blue.
    Vers({100, 40});
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) ASSERT_EQ(qGreen(D::curImage.pixel(x, y)), 0) << x << "," << y;
    EXPECT_GT(qRed(D::curImage.pixel(66, 40)), 0) << "the red was dragged into the blue";
}

TEST_F(Peigne, NearWhiteGreysPaintWhiteUnlessTheFillIsNearWhite) {
    const struct {
        int fill;
        QRgb attendu;
    } cas[] = {{0, qRgb(255, 255, 255)}, {240, qRgb(230, 230, 230)}};
    for (const auto& c : cas) {
        D::curImageGraphics.reset();
        D::curImage = Unie(QColor(230, 230, 230));
        Couleur(c.fill, c.fill, c.fill);
        Debut({20, 40});
        Vers({100, 40});
        EXPECT_EQ(D::curImage.pixel(60, 40), c.attendu) << c.fill;
    }
}

TEST_F(Peigne, AMoveLongerThanTheRecordStorePaintsItWhole) {
    // A 2-unit comb over 110 units needs 550 rows: split into pieces.
    D::TaillePinceau = 2;
    D::AjoutPeigne = 5;
    const QImage avant = D::curImage.copy();
    Debut({4, 40});
    Vers({114, 40});
    const QRect r = Change(avant);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_LE(r.left(), 6);
    EXPECT_GE(r.right(), 112);
}

TEST_F(Peigne, AQuarterTurnTurnsTheCombAtTheCornerFirst) {
    D::TaillePinceau = 20;
    D::AjoutPeigne = 5; // the teeth carry the green fill colour
    Debut({20, 40});
    Vers({60, 40});
    const QImage droite = D::curImage.copy();
    // Up and right of the corner: neither the band along the first step nor
    // the one down the second reaches it; the comb turning at the corner does.
    ASSERT_EQ(droite.pixel(67, 33), qRgb(255, 0, 0));
    Vers({60, 75});
    EXPECT_NE(D::curImage.pixel(67, 33), qRgb(255, 0, 0));
    EXPECT_EQ(D::curImage.pixel(67, 20), qRgb(255, 0, 0)) << "beyond the comb's reach";
}

TEST_F(Peigne, TheReliefShadesAlongTheAxesAndLightsTheDiagonalsOfTheFirstAndThirdQuadrants) {
    // A grey comb over grey: the tracks change nothing, the relief does.
    const struct {
        QPointF de, a;
        bool relief, sombre, clair;
    } cas[] = {
        {{20, 40}, {100, 40}, false, false, false},
        {{20, 40}, {100, 40}, true, true, false}, // along x: the shadow only
        {{20, 70}, {60, 30}, true, false, true},  // up and right: the light only
        {{60, 30}, {20, 70}, true, false, true},  // down and left, the third quadrant: the light only
        {{20, 30}, {60, 70}, true, true, false},  // down and right: the shadow only
    };
    for (const auto& c : cas) {
        D::curImageGraphics.reset();
        D::curImage = Unie(QColor(128, 128, 128));
        D::Peigne.clear();
        Couleur(128, 128, 128);
        D::Option3170 = c.relief ? vb::True : vb::False;
        Debut(c.de);
        GrainsUnis(D::TaillePinceau);
        Vers(c.a);
        const Teintes t = TeintesSurGris(D::curImage);
        EXPECT_EQ(t.sombre, c.sombre) << c.a.x() << "," << c.a.y() << " relief " << c.relief;
        EXPECT_EQ(t.clair, c.clair) << c.a.x() << "," << c.a.y() << " relief " << c.relief;
    }
    D::Option3170 = vb::False;
    D::ImageTachesOmbre = D::ImageTachesCouleur = QImage();
}

} // namespace
