// The blend layer and the mask over the canvas: the overlays' ground, texture,
// selection outline and marker, their quick versions while the view moves,
// the cached views a centre-marker drag draws over, and the handle-drag
// placement of the layer and mask textures.
#include "canvas_fixture.h"

#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/mod_Transformation.h"
#include "document/tool_modes.h"
#include "filters/mask/mod_Fusion.h"
#include "filters/mask/mod_Mask.h"
#include "filters/mask/state_mask.h"
#include "ui/state_ribbon.h"

#include <QTransform>

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;

const QColor kRouge(255, 0, 0), kBleu(0, 0, 255), kNoir(0, 0, 0), kBlanc(255, 255, 255);

QImage Unie(int w, int h, QColor couleur) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(couleur);
    return image;
}

// A picture object over (20, 20)-(80, 60) whose reduced texture starts at its
// top left, a blue cached view, and a red 60 x 40 layer.
class SurcoucheFusionTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        ObjetDessin& objet = Place(1, Rectangle(QRectF(20, 20, 60, 40), 1));
        objet.MatriceTexture = std::make_shared<QTransform>(QTransform::fromTranslate(20, 20));
        D::ObjetCourant = 1;
        D::ImageLargeur = 60;
        D::ImageHauteur = 40;
        D::VueEnCache = Unie(200, 150, kBleu);
        D::FusionTexture = QBrush(Unie(60, 40, kRouge));
    }
    void TearDown() override {
        D::FusionTexture = D::MaskTexture = D::AncCurImageTexture = QBrush();
        D::FusionMatrix = QTransform();
        D::FusionTextureRepetee = false;
        D::TextureRepetee = vb::False;
        D::MasqueFondNoir = vb::True;
        D::ZoomDiffere = D::DefilementPixel = D::DessinMasqueSuspendu = vb::False;
        D::Option3926 = D::EditionFusion = D::EditionMasque = D::LimiterAuContour = vb::False;
        D::MaskMatrix = QTransform();
        D::MaskTextureRepetee = false;
        D::MaskImage = QImage();
        D::TransformerMasque = D::FiltreMasqueOuvert = vb::False;
        D::SelectionPresente = D::Option3001 = D::RejeuTrace = vb::False;
        D::CheminSelection.reset();
        D::EchelleTextureMasque = 1;
        D::TypeMasque = 0;
        D::CentreRotationX = D::CentreRotationY = 0;
        D::RegionCentreRotation.reset();
        D::ImageLargeur = D::ImageHauteur = 0;
        D::ResolutionAffichage = 0;
        CanvasTest::TearDown();
    }
    static QColor Couleur(int x, int y) { return QColor(Pixel(x, y)); }
};

TEST_F(SurcoucheFusionTest, TheObjectShowsTheLayerOverItsGroundAndTheViewAroundIt) {
    struct Cas {
        const char* nom;
        bool petite;          // a 20 x 20 layer texture, else a picture-sized one
        vb::Bool16 fondNoir;  // MasqueFondNoir
        bool repetee;         // TextureRepetee and the texture's own wrap mode
        QColor dansTexture, horsTexture;
    };
    for (const Cas& c : {Cas{"black ground", true, vb::True, false, kRouge, kNoir},
                         Cas{"white ground", true, vb::False, false, kRouge, kBlanc},
                         Cas{"tiled", true, vb::True, true, kRouge, kRouge},
                         Cas{"whole layer", false, vb::True, false, kRouge, kRouge}}) {
        D::FusionTexture = QBrush(Unie(c.petite ? 20 : 60, c.petite ? 20 : 40, kRouge));
        D::MasqueFondNoir = c.fondNoir;
        D::TextureRepetee = c.repetee ? vb::True : vb::False;
        D::FusionTextureRepetee = c.repetee;
        mod_Fusion::DessinerFusion();
        EXPECT_EQ(Couleur(25, 25), c.dansTexture) << c.nom;
        EXPECT_EQ(Couleur(70, 50), c.horsTexture) << c.nom;
        EXPECT_EQ(Couleur(10, 10), kBleu) << c.nom;
        EXPECT_EQ(Couleur(100, 100), kBleu) << c.nom;
    }
}

TEST_F(SurcoucheFusionTest, WithoutALayerTheObjectShowsBlackAndKeepsThatBrush) {
    D::FusionTexture = QBrush();
    D::MasqueFondNoir = vb::False;
    mod_Fusion::DessinerFusion();
    EXPECT_EQ(Couleur(50, 40), kNoir);
    EXPECT_EQ(D::FusionTexture.style(), Qt::SolidPattern);
}

TEST_F(SurcoucheFusionTest, APendingScrollOrZoomOrASuspendedBatchDrawsNothing) {
    for (vb::Bool16* drapeau : {&D::ZoomDiffere, &D::DefilementPixel, &D::DessinMasqueSuspendu}) {
        D::GraphicsCanvas.Clear(kBlanc);
        *drapeau = vb::True;
        mod_Fusion::DessinerFusion();
        *drapeau = vb::False;
        EXPECT_EQ(Couleur(50, 40), kBlanc);
        EXPECT_EQ(Couleur(10, 10), kBlanc);
    }
}

TEST_F(SurcoucheFusionTest, TheHalfTransparentPictureIsLaidOverTheLayerWhenAskedFor) {
    QImage demi = Unie(60, 40, QColor(0, 0, 255, 128));
    D::AncCurImageTexture = QBrush(demi);
    mod_Fusion::DessinerFusion();
    EXPECT_EQ(Couleur(50, 40), kRouge);
    D::Option3926 = vb::True;
    mod_Fusion::DessinerFusion();
    const QColor melange = Couleur(50, 40);
    EXPECT_NEAR(melange.red(), 127, 2);
    EXPECT_NEAR(melange.blue(), 128, 2);
}

TEST_F(SurcoucheFusionTest, TheCentreMarkerCrossesTheViewOnceItIsPlaced) {
    D::ModeRotationCadre = vb::False;
    mod_Fusion::DessinerFusion();
    EXPECT_EQ(Couleur(150, 100), kBleu);
    D::EditionFusion = vb::True;
    mod_Fusion::PlacerMarqueurCentre(50, 100);
    EXPECT_TRUE(vb::IsTrue(D::ModeRotationCadre));
    // The cross runs through the marker point, far outside the object (its
    // one-pixel lines darken the view where they pass).
    EXPECT_LT(Couleur(150, 100).blue(), 200);
    EXPECT_LT(Couleur(50, 140).blue(), 200);
    EXPECT_EQ(Couleur(150, 110), kBleu);
}

TEST_F(SurcoucheFusionTest, TheCachedViewKeepsTheOverlayOfTheLayerOrOfTheMask) {
    struct Cas {
        const char* nom;
        QBrush* texture;
        void (*cache)();
    };
    for (const Cas& c : {Cas{"layer", &D::FusionTexture, mod_Fusion::MettreEnCacheVueCalque},
                         Cas{"mask", &D::MaskTexture, mod_Fusion::MettreEnCacheVueMasque}}) {
        D::FusionTexture = D::MaskTexture = QBrush();
        *c.texture = QBrush(Unie(60, 40, kRouge));
        c.cache();
        ASSERT_EQ(D::VueEnCache.size(), QSize(200, 150)) << c.nom;
        EXPECT_EQ(QColor(D::VueEnCache.pixel(50, 40)), kRouge) << c.nom;
        EXPECT_NE(QColor(D::VueEnCache.pixel(100, 100)), kRouge) << c.nom;
    }
    // Without a mask the cached view shows the object black.
    D::MaskTexture = QBrush();
    mod_Fusion::MettreEnCacheVueMasque();
    EXPECT_EQ(QColor(D::VueEnCache.pixel(50, 40)), kNoir);
}

TEST_F(SurcoucheFusionTest, ADragStepMovesTheLayerByTheHandleKind) {
    // A picture of 4000 x 3000 is shown at the reduced scale k.
    D::ImageLargeur = 4000;
    D::ImageHauteur = 3000;
    const double k = double(float(1280.0 / 5000 * 0.7));
    Place(1, Rectangle(QRectF(20, 20, 60, 40), 1)).MatriceTexture =
        std::make_shared<QTransform>(QTransform::fromScale(2, 2));
    struct Cas {
        const char* nom;
        int32_t poignee;
        vb::Bool16 marqueur;
        double dx;  // picture pixels the layer moves for 10 document units
    };
    for (const Cas& c : {Cas{"body", PoigneeObjet, vb::False, 5 / k}, Cas{"frame, no marker", PoigneeContour, vb::False, 5},
                         Cas{"frame about the marker", PoigneeContour, vb::True, 5 / k},
                         Cas{"other", PoigneeAucune, vb::False, 5}}) {
        D::FusionTexture = QBrush(Unie(60, 40, kRouge));
        D::FusionMatrix = QTransform();
        D::TypePoignee = c.poignee;
        D::ModeRotationCadre = c.marqueur;
        mod_Fusion::TransformerFusion(QTransform::fromTranslate(10, 0));
        EXPECT_NEAR(D::FusionMatrix.dx(), c.dx, 1e-3) << c.nom;
        EXPECT_NEAR(D::FusionMatrix.dy(), 0, 1e-9) << c.nom;
        EXPECT_EQ(D::FusionTexture.transform(), D::FusionMatrix) << c.nom;
    }
    // A drag step in layer editing reaches the layer through the picture
    // mode's transform router.
    D::ModeOutil = OutilRetouche;
    D::SousModeOutil = RetoucheFusion;
    D::TypePoignee = PoigneeAucune;
    D::FusionMatrix = QTransform();
    mod_Transformation::TransformerObjet(1, QTransform::fromTranslate(10, 0), vb::False);
    EXPECT_NEAR(D::FusionMatrix.dx(), 5, 1e-3);
    // Without a layer nothing follows the drag.
    D::FusionTexture = QBrush();
    D::FusionMatrix = QTransform();
    mod_Fusion::TransformerFusion(QTransform::fromTranslate(10, 0));
    EXPECT_TRUE(D::FusionMatrix.isIdentity());
    EXPECT_EQ(D::FusionTexture.style(), Qt::NoBrush);
}

// The mask overlay shows the mask texture as the layer's shows the layer:
// a small clamped mask leaves the ground outside its picture, a tiled one
// repeats; doubling its scale shows it twice as large at once.
TEST_F(SurcoucheFusionTest, TheMaskOverlayShowsTheMaskOverItsGroundAndFollowsItsScale) {
    struct Cas {
        const char* nom;
        vb::Bool16 fondNoir;
        bool repetee;
        QColor horsTexture;
    };
    for (const Cas& c : {Cas{"black ground", vb::True, false, kNoir}, Cas{"white ground", vb::False, false, kBlanc},
                         Cas{"tiled", vb::True, true, kRouge}}) {
        D::MaskTexture = QBrush(Unie(20, 20, kRouge));
        D::MasqueFondNoir = c.fondNoir;
        D::TextureRepetee = c.repetee ? vb::True : vb::False;
        D::MaskTextureRepetee = c.repetee;
        mod_Mask::DessinerMasque();
        EXPECT_EQ(Couleur(25, 25), kRouge) << c.nom;
        EXPECT_EQ(Couleur(70, 50), c.horsTexture) << c.nom;
        EXPECT_EQ(Couleur(10, 10), kBleu) << c.nom;
    }
    D::TextureRepetee = vb::False;
    D::MaskTextureRepetee = false;
    mod_Mask::DessinerMasque();
    ASSERT_EQ(Couleur(50, 30), kNoir);
    mod_Mask::AgrandirTextureMasque();
    EXPECT_EQ(Couleur(50, 30), kRouge) << "doubled: 40 x 40 from the picture's origin";
    EXPECT_EQ(Couleur(70, 50), kNoir);
    mod_Mask::ReduireTextureMasque();
    EXPECT_EQ(Couleur(50, 30), kNoir);
    EXPECT_TRUE(D::MaskMatrix.isIdentity());

    // No mask yet: the object shows black and keeps that brush.
    D::MaskTexture = QBrush();
    D::MasqueFondNoir = vb::False;
    mod_Mask::DessinerMasque();
    EXPECT_EQ(Couleur(50, 40), kNoir);
    EXPECT_EQ(D::MaskTexture.style(), Qt::SolidPattern);
    // A pending scroll or zoom, or a suspended batch, draws nothing.
    for (vb::Bool16* drapeau : {&D::ZoomDiffere, &D::DefilementPixel, &D::DessinMasqueSuspendu}) {
        D::GraphicsCanvas.Clear(kBlanc);
        *drapeau = vb::True;
        mod_Mask::DessinerMasque();
        *drapeau = vb::False;
        EXPECT_EQ(Couleur(50, 40), kBlanc);
    }
}

// The pixel selection's outline is drawn in picture coordinates under the
// object's matrix when raster work is limited to it (not while strokes are
// replayed along curves); the marker stays at its document point.
TEST_F(SurcoucheFusionTest, TheSelectionOutlineFollowsTheObjectAndTheMarkerStaysPut) {
    ObjetDessin& objet = D::Objets[1];
    objet.Matrice = std::make_shared<QTransform>(QTransform::fromTranslate(20, 20));
    D::CheminSelection = std::make_shared<qb::GdipPath>();
    D::CheminSelection->AddRectangle(QRectF(10.5, 10.5, 20, 10));
    D::PenDetourage = QPen(QColor(0, 255, 0), 1);
    D::MaskTexture = QBrush(Unie(60, 40, kRouge));
    struct Cas {
        const char* nom;
        vb::Bool16 presente, limitee, rejeu;
        bool detour;
    };
    for (void (*dessiner)() : {mod_Mask::DessinerMasque, mod_Fusion::DessinerFusion}) {
        for (const Cas& c : {Cas{"limited", vb::True, vb::True, vb::False, true},
                             Cas{"not limited", vb::True, vb::False, vb::False, false},
                             Cas{"no selection", vb::False, vb::True, vb::False, false},
                             Cas{"replayed", vb::True, vb::True, vb::True, false}}) {
            D::SelectionPresente = c.presente;
            D::Option3001 = c.limitee;
            D::RejeuTrace = c.rejeu;
            dessiner();
            EXPECT_EQ(Couleur(40, 30) == QColor(0, 255, 0), c.detour) << c.nom;
            EXPECT_EQ(Couleur(45, 35), kRouge) << c.nom << ": inside the outline";
        }
    }
    D::Zoom = 2;
    D::DecalageX = -40;
    D::DecalageY = -20;
    D::CentreRotationX = 50;
    D::CentreRotationY = 40;
    D::ModeRotationCadre = vb::True;
    mod_Mask::DessinerMasque();
    // The cross passes through the marker's canvas point (60, 60).
    EXPECT_LT(Couleur(190, 60).blue(), 200);
    EXPECT_LT(Couleur(60, 140).blue(), 200);
    EXPECT_EQ(Couleur(190, 70), kBleu);
}

// While the view moves the quick overlays clear the canvas to the colour of
// the mode and draw only the object; the transform mode's one runs only with
// a mask picture and puts no black brush in.
TEST_F(SurcoucheFusionTest, TheQuickOverlaysClearTheCanvasToTheModesColour) {
    D::VueEnCache = QImage();
    struct Cas {
        const char* nom;
        void (*dessiner)();
        vb::Bool16 *edition;
        QColor fond, objet;
    };
    const QColor bleuNuit(0, 40, 60), bordeaux(80, 0, 0), grisFonce(40, 40, 40);
    D::MaskTexture = QBrush(Unie(60, 40, kRouge));
    D::FusionTexture = QBrush(Unie(60, 40, kBleu));
    for (const Cas& c : {Cas{"mask edited", mod_Mask::RedessinerMasqueRapide, &D::EditionMasque, bleuNuit, kRouge},
                         Cas{"layer edited", mod_Fusion::RedessinerFusionRapide, &D::EditionFusion, bordeaux, kBleu},
                         Cas{"layer", mod_Fusion::RedessinerFusionRapide, nullptr, grisFonce, kBleu}}) {
        if (c.edition) *c.edition = vb::True;
        c.dessiner();
        if (c.edition) *c.edition = vb::False;
        EXPECT_EQ(Couleur(150, 120), c.fond) << c.nom;
        EXPECT_EQ(Couleur(50, 40), c.objet) << c.nom;
    }
    D::GraphicsCanvas.Clear(kBlanc);
    D::DessinMasqueSuspendu = vb::True;
    mod_Mask::RedessinerMasqueRapide();
    mod_Fusion::RedessinerFusionRapide();
    D::DessinMasqueSuspendu = vb::False;
    EXPECT_EQ(Couleur(150, 120), kBlanc) << "suspended";

    // The transform mode's quick overlay: nothing before the mode is on and
    // a mask picture exists; without a texture the object keeps its ground.
    D::TransformerMasque = vb::True;
    mod_Mask::RedessinerMasqueEditionRapide();
    EXPECT_EQ(Couleur(150, 120), kBlanc) << "no mask picture";
    D::MaskImage = Unie(60, 40, kRouge);
    D::MaskTexture = QBrush();
    D::MasqueFondNoir = vb::False;
    mod_Mask::RedessinerMasqueEditionRapide();
    EXPECT_EQ(Couleur(150, 120), grisFonce);
    EXPECT_EQ(Couleur(50, 40), kBlanc);
    EXPECT_EQ(D::MaskTexture.style(), Qt::NoBrush);
}

// A drag step moves the mask texture by the handle kind, like the layer's;
// a turn about the marker fits a mask picture of its own size to the working
// picture first, except while the panel is open (the mask is picture-sized).
TEST_F(SurcoucheFusionTest, ADragStepMovesTheMaskByTheHandleKindAndItsFitting) {
    D::ImageLargeur = 60;
    D::ImageHauteur = 40;
    D::SousModeOutil = RetoucheMotif;
    struct Cas {
        const char* nom;
        int32_t poignee;
        vb::Bool16 marqueur, panneau;
        int largeur, hauteur;  // the mask picture
        double dx;             // picture pixels for 10 document units
    };
    for (const Cas& c : {Cas{"body", PoigneeObjet, vb::False, vb::False, 20, 40, 10},
                         Cas{"other", PoigneeAucune, vb::False, vb::False, 20, 40, 10},
                         // r = (60 / 20 + 40 / 40) / 2 = 2: half the travel.
                         Cas{"marker, tall picture on a wide one", PoigneeContour, vb::True, vb::False, 20, 40, 5},
                         Cas{"marker, wide picture stretched", PoigneeContour, vb::True, vb::False, 30, 10, 5},
                         Cas{"marker, panel open", PoigneeContour, vb::True, vb::True, 20, 40, 10}}) {
        D::MaskTexture = QBrush(Unie(c.largeur, c.hauteur, kRouge));
        D::MaskMatrix = QTransform();
        D::TypePoignee = c.poignee;
        D::ModeRotationCadre = c.marqueur;
        D::FiltreMasqueOuvert = c.panneau;
        mod_Mask::TransformerMasque(QTransform::fromTranslate(10, 0));
        EXPECT_NEAR(D::MaskMatrix.dx(), c.dx, 1e-6) << c.nom;
        EXPECT_NEAR(D::MaskMatrix.dy(), 0, 1e-6) << c.nom;
        EXPECT_EQ(D::MaskTexture.transform(), D::MaskMatrix) << c.nom;
    }
    // Mask editing reaches it through the picture mode's transform router.
    D::ModeOutil = OutilRetouche;
    D::SousModeOutil = RetoucheFusion;
    D::EditionMasque = vb::True;
    D::TypePoignee = PoigneeAucune;
    D::ModeRotationCadre = vb::False;
    D::MaskMatrix = QTransform();
    mod_Transformation::TransformerObjet(1, QTransform::fromTranslate(10, 0), vb::False);
    EXPECT_NEAR(D::MaskMatrix.dx(), 10, 1e-6);
    EXPECT_TRUE(D::FusionMatrix.isIdentity());
    // Without a mask texture nothing follows the drag.
    D::MaskTexture = QBrush();
    D::MaskMatrix = QTransform();
    mod_Mask::TransformerMasque(QTransform::fromTranslate(10, 0));
    EXPECT_TRUE(D::MaskMatrix.isIdentity());
    EXPECT_EQ(D::MaskTexture.style(), Qt::NoBrush);
}

} // namespace
