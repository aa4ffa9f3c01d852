// The road of a mask shaped on the picture of a filter preview in the started
// window: a linear gradient dragged from left to right and its middle point
// moved, a stroke of the mask brush with the program's tip, then mask edit mode entered with its tip
// and left with the close button. The mask panel that opens the road is not
// there yet: the test sets what it would (its flags and the filtered pixels).
#include "brushes/mod_Curseur.h"
#include "brushes/state_brushes.h"
#include "canvas/input/pointer_input.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_preferences.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "filters/mask/mask_pictures.h"
#include "filters/mask/mod_Mask.h"
#include "filters/mask/state_mask.h"
#include "filters/state_filters.h"
#include "platform/dialogs.h"
#include "support/filter_road.h"
#include "support/picture_fixtures.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"

#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using pointer_input::BoutonGauche;

class MaskShapingRoadTest : public FilterRoadTest {
protected:
    void TearDown() override {
        D::FiltreMasqueOuvert = D::MasqueExistant = D::EditionMasque = vb::False;
        D::TypeMasque = D::NbPointsMasque = D::EtatAvantEditionMasque = 0;
        D::PositionPointMasque1 = 0.5f;
        D::TexturePointe = QBrush();
        D::RougeRemplissage = D::VertRemplissage = D::BleuRemplissage = 0;
        D::DuretePinceau = 0;
        D::TaillePinceau = 40;
        D::Preferences.TipMasqueMasque = vb::False;
        D::curImageBlancheGraphics.reset();
        D::curImageBlanche = D::MaskImage = D::ImageMiseDeCote = QImage();
        D::MaskTexture = QBrush();
        D::DataCopie.clear(), D::sDataCopie.clear();
        // Mask edit mode set the fill mode and the sub-mode.
        D::ModeRemplissage = D::TypeRemplissage = D::SousModeOutil = 0;
        FilterRoadTest::TearDown();
    }
    // The canvas point of a place of the picture (fractions of its frame).
    static QPointF Canvas(double fx, double fy) {
        const ObjetDessin& o = D::Objets[size_t(D::ObjetCourant)];
        const PointF a = o.PointsCadre[0], b = o.PointsCadre[1];
        const double x = a.X + fx * (b.X - a.X), y = a.Y + fy * (b.Y - a.Y);
        return {x * D::Zoom + D::DecalageX, y * D::Zoom + D::DecalageY};
    }
    void Glisser(QPointF de, QPointF a) {
        window->picDraw_MouseMove(0, 0, float(de.x()), float(de.y()));
        window->picDraw_MouseDown(BoutonGauche, 0, float(de.x()), float(de.y()));
        for (int k = 1; k <= 4; ++k) {
            const QPointF p = de + (a - de) * (k / 4.0);
            window->picDraw_MouseMove(BoutonGauche, 0, float(p.x()), float(p.y()));
        }
        window->picDraw_MouseUp(BoutonGauche, 0, float(a.x()), float(a.y()));
        ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours && !vb::IsTrue(D::MasqueEnCours); }));
    }
    static int Gris(const QImage& image, double fx) {
        return qRed(image.pixel(int(fx * (image.width() - 1)), image.height() / 2));
    }
};

TEST_F(MaskShapingRoadTest, AGradientDraggedAMiddlePointMovedAStrokeAndTheMaskEdited) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::MotifCouleurs(120, 80), "photo.png"));
    ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerFiltre.isActive(); }));
    ASSERT_EQ(D::SousModeOutil, 3);
    ASSERT_FALSE(D::sImage.isNull());
    // What the panel's linear group would set: a white filtered picture.
    const QImage intacte = D::curImage.copy();
    D::DataRoot = Octets(D::curImage);
    D::DataCopie.assign(D::DataRoot.size(), 255);
    D::sDataRoot = Octets(D::sImage);
    D::sDataCopie.assign(D::sDataRoot.size(), 255);
    D::FiltreMasqueOuvert = vb::True;
    D::TypeMasque = 3;
    D::NiveauFiltreMasque = 0;
    D::MasqueInverse = D::MasqueVisible = vb::False;

    // From left to right: the white end stays at the press, the black end follows.
    Glisser(Canvas(0.25, 0.5), Canvas(0.75, 0.5));
    EXPECT_FALSE(vb::IsTrue(D::ApercuRapide));
    ASSERT_EQ(D::MaskImage.size(), intacte.size());
    EXPECT_EQ(Gris(D::MaskImage, 0.1), 255);
    EXPECT_EQ(Gris(D::MaskImage, 0.9), 0);
    EXPECT_NEAR(Gris(D::MaskImage, 0.5), 128, 20);
    EXPECT_EQ(Gris(D::curImage, 0.1), 255) << "the filtered picture where the mask is white";
    EXPECT_EQ(D::curImage.pixel(110, 40), intacte.pixel(110, 40)) << "the untouched one where it is black";

    // "Un point intermédiaire": a band, white at the middle point; dragging
    // that point towards the white end moves the band there.
    D::NbPointsMasque = 1;
    D::PositionPointMasque1 = 0.5f;
    const ObjetDessin& o = D::Objets[size_t(D::ObjetCourant)];
    D::PointMasqueRemplissage1 = {(o.CadreRemplissage[0].X + o.CadreRemplissage[1].X) / 2,
                                  (o.CadreRemplissage[0].Y + o.CadreRemplissage[1].Y) / 2};
    mod_CreerPathRegionBorder::CreerRegion();
    Glisser(Canvas(0.5, 0.5), Canvas(0.4, 0.5));
    EXPECT_LT(D::PositionPointMasque1, 0.45f);
    EXPECT_GT(D::PositionPointMasque1, 0.03f);
    EXPECT_GT(Gris(D::MaskImage, 0.4), 230);
    EXPECT_LT(Gris(D::MaskImage, 0.9), 10);

    // The brush group and one stroke: the panel's "add" paints white, a
    // hard tip with no size dynamics.
    D::TypeMasque = 2;
    mod_Mask::CopierMasqueTravail();
    D::TaillePinceau = 200; // document units: about 19 picture pixels here
    D::DuretePinceau = 100;
    D::OpacitePinceau = 255;
    D::TailleActive = vb::False;
    D::RougeRemplissage = D::VertRemplissage = D::BleuRemplissage = 255;
    mod_Curseur::CreerBitmapCurseur();
    ASSERT_EQ(Gris(D::curImageBlanche, 0.15), 0) << "black beyond the white end of the band";
    Glisser(Canvas(0.1, 0.5), Canvas(0.2, 0.5));
    EXPECT_GT(Gris(D::curImageBlanche, 0.15), 200) << "painted white";
    EXPECT_GT(qRed(D::curImage.pixel(18, 40)), 200) << "the filtered picture where it was painted";
    EXPECT_EQ(Gris(D::curImageBlanche, 0.9), 0) << "untouched away from the stroke";

    // Command 30317 with the panel closed: the tip answered "Ne plus afficher
    // cette page", the picture becomes the mask; the close button ends it.
    D::FiltreMasqueOuvert = vb::False;
    qb::DialogScript script;
    script.answerMessage(vb::vbYes);
    Commande(30317);
    ASSERT_TRUE(vb::IsTrue(D::EditionMasque));
    EXPECT_EQ(script.asked().size(), 1u);
    EXPECT_TRUE(vb::IsTrue(D::Preferences.TipMasqueMasque));
    ASSERT_NE(window->cmdFermerEditMask, nullptr);
    EXPECT_FALSE(window->cmdFermerEditMask->isHidden());
    D::curImage.fill(qRgb(40, 40, 40)); // the painted mask
    QTest::mouseClick(window->cmdFermerEditMask, Qt::LeftButton);
    EXPECT_FALSE(vb::IsTrue(D::EditionMasque));
    EXPECT_TRUE(window->cmdFermerEditMask->isHidden());
    EXPECT_EQ(D::SousModeOutil, 3) << "back to the filter preview";
    EXPECT_EQ(Octets(D::curImage), Octets(intacte)) << "the picture is back";
    QImage masque;
    ASSERT_EQ(mask_pictures::LireBrut(mask_pictures::CheminDataMask(), masque), mask_pictures::Lecture::Lu);
    EXPECT_EQ(masque.pixel(5, 5), qRgb(40, 40, 40));
    // The next entry starts from the saved mask, with no tip.
    Commande(30317);
    EXPECT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(D::curImage.pixel(5, 5), qRgb(40, 40, 40));
    QTest::mouseClick(window->cmdFermerEditMask, Qt::LeftButton);
    EXPECT_FALSE(vb::IsTrue(D::EditionMasque));
    EXPECT_EQ(script.unexpected(), 0);
}

} // namespace
