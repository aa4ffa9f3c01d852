// The road of a mask shaped on the picture of a filter preview in the started
// window, through the mask panel that command 30300 opens over a filter result
// the test makes white: the linear group, a gradient dragged from left to
// right and its middle point moved, the brush group and a stroke with the
// program's tip, then mask edit mode entered with its tip (the panel closes),
// a stroke on the mask and the close button; the panel opened again over the
// stored mask, confirmed, the project saved and reopened. And the stored
// mask and the tip switched off after a restart.
#include "brushes/mod_Curseur.h"
#include "brushes/state_brushes.h"
#include "canvas/input/pointer_input.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_preferences.h"
#include "document/mod_Fichier.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "filters/mask/frm_MaskFiltre.h"
#include "filters/mask/mask_pictures.h"
#include "filters/mask/mod_Mask.h"
#include "filters/mask/state_mask.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filters.h"
#include "platform/dialogs.h"
#include "platform/slider.h"
#include "platform/task_panel.h"
#include "support/canvas_gestures.h"
#include "support/filter_road.h"
#include "support/picture_fixtures.h"
#include "ui/frm_SVG_strips.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

namespace D = mod_Declaration;
using pointer_input::BoutonGauche;

class MaskShapingRoadTest : public FilterRoadTest {
protected:
    void TearDown() override {
        frm_MaskFiltre::Decharger();
        QCoreApplication::processEvents();
        D::MasqueModifie = D::MasqueTravailModifie = D::AppliquerMasqueFiltre = vb::False;
        D::MasqueVisible = D::MasqueInverse = D::TransformerMasque = vb::False;
        D::sMaskImage = QImage();
        D::OpacitePinceauSauvee = 255;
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
    // A group of the panel opened alone, as the user does, and its switch run.
    void Groupe(frm_MaskFiltre& p, int groupe) {
        for (int g = 1; g <= p.TaskPanel->GroupCount(); ++g)
            if (p.TaskPanel->Expanded(g) != (g == groupe)) p.TaskPanel->Toggle(g);
        ASSERT_TRUE(WaitFor([&] { return !p.TimerActu.isActive(); }));
    }
    frm_MaskFiltre* Ouvrir() {
        Commande(30300);
        return frm_MaskFiltre::Instance();
    }
    // The picture file of object k, and the first picture object of the page.
    static QImage Fichier(int32_t k) {
        return QImage(D::Objets[size_t(k)].FichierImage).convertToFormat(QImage::Format_ARGB32);
    }
    static int32_t PremiereImage() {
        for (size_t i = 1; i < D::Objets.size(); ++i)
            if (D::Objets[i].Rang > 0 && D::Objets[i].TypeObjet == 10) return int32_t(i);
        return 0;
    }
    // The program closed, the document not saved, and started again as a new
    // process starts: the mask flags at their first values, the per-user
    // folder as the last run left it.
    void Redemarrer() {
        D::DelaiOuvertureEcoule = true;
        const size_t poses = script.asked().size();
        script.answerMessage(vb::vbNo);
        window->close();
        mod_Ouverture::LibererFenetres();
        ASSERT_EQ(script.asked().size(), poses + 1) << "the unsaved document was asked about";
        ResetStartupState();
        D::MasqueExistant = vb::False;
        mod_Ouverture::Main();
        window = mod_Ouverture::FenetrePrincipale();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(WaitFor([] { return D::OuvertureTerminee; }));
        frm_Accueil accueil(window);
        QTest::mouseClick(accueil.cmdEscape, Qt::LeftButton);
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
    // The filter's result is white; the panel keeps it aside and shows the
    // untouched picture.
    const QImage intacte = D::curImage.convertToFormat(QImage::Format_ARGB32);
    D::DataRoot = Octets(intacte);
    D::curImage.fill(Qt::white);
    const QImage filtree = D::curImage.convertToFormat(QImage::Format_ARGB32);
    frm_MaskFiltre* p = Ouvrir();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(vb::IsTrue(D::FiltreMasqueOuvert));
    ASSERT_NO_FATAL_FAILURE(Groupe(*p, 3));
    ASSERT_EQ(D::TypeMasque, 3);
    EXPECT_FALSE(vb::IsTrue(D::MasqueInverse) || vb::IsTrue(D::MasqueVisible));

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
    p->optLineaire[1]->click();
    ASSERT_EQ(D::NbPointsMasque, 1);
    ASSERT_EQ(D::PositionPointMasque1, 0.5f);
    Glisser(Canvas(0.5, 0.5), Canvas(0.4, 0.5));
    EXPECT_LT(D::PositionPointMasque1, 0.45f);
    EXPECT_GT(D::PositionPointMasque1, 0.03f);
    EXPECT_GT(Gris(D::MaskImage, 0.4), 230);
    EXPECT_LT(Gris(D::MaskImage, 0.9), 10);

    // The brush group and one stroke: the panel's "add" paints white, a
    // hard tip with no size dynamics.
    ASSERT_NO_FATAL_FAILURE(Groupe(*p, 5));
    ASSERT_EQ(D::TypeMasque, 2);
    EXPECT_EQ(D::RougeRemplissage, 255);
    EXPECT_EQ(D::VertRemplissage, 255);
    EXPECT_EQ(D::BleuRemplissage, 255);
    D::TaillePinceau = 200; // document units: about 19 picture pixels here
    D::DuretePinceau = 100;
    D::OpacitePinceau = 255;
    D::TailleActive = vb::False;
    mod_Curseur::CreerBitmapCurseur();
    ASSERT_EQ(Gris(D::curImageBlanche, 0.15), 0) << "black beyond the white end of the band";
    Glisser(Canvas(0.1, 0.5), Canvas(0.2, 0.5));
    EXPECT_GT(Gris(D::curImageBlanche, 0.15), 200) << "painted white";
    EXPECT_GT(qRed(D::curImage.pixel(18, 40)), 200) << "the filtered picture where it was painted";
    EXPECT_EQ(Gris(D::curImageBlanche, 0.9), 0) << "untouched away from the stroke";

    // Command 30317 closes the panel (its save prompt answered No) and, the
    // tip answered "Ne plus afficher cette page", the picture becomes the
    // mask: a black stroke of the plain brush paints it, the close button
    // stores it and gives the filter's result back.
    ASSERT_NE(window->cmdFermerEditMask, nullptr);
    EXPECT_FALSE(window->cmdFermerEditMask->isVisible()) << "before the mask is edited";
    script.answerMessage(vb::vbNo);
    script.answerMessage(vb::vbYes);
    Commande(30317);
    ASSERT_TRUE(vb::IsTrue(D::EditionMasque));
    // On the canvas, whatever else shows, with its whole caption.
    EXPECT_TRUE(window->cmdFermerEditMask->isVisible());
    EXPECT_GE(window->cmdFermerEditMask->width(), window->cmdFermerEditMask->sizeHint().width());
    EXPECT_EQ(frm_MaskFiltre::Instance(), nullptr);
    EXPECT_FALSE(vb::IsTrue(D::FiltreMasqueOuvert));
    ASSERT_EQ(script.asked().size(), 2u);
    EXPECT_TRUE(vb::IsTrue(D::Preferences.TipMasqueMasque));
    ASSERT_EQ(D::SousModeOutil, tool_modes::RetouchePinceau);
    EXPECT_EQ(Octets(D::curImage), Octets(intacte)) << "the picture is the starting mask";
    ASSERT_NE(window->cmdFermerEditMask, nullptr);
    EXPECT_FALSE(window->cmdFermerEditMask->isHidden());
    D::RougeRemplissage = D::VertRemplissage = D::BleuRemplissage = 0;
    mod_Curseur::CreerBitmapCurseur();
    Glisser(Canvas(0.6, 0.5), Canvas(0.9, 0.5));
    EXPECT_EQ(D::curImage.pixel(90, 40), qRgb(0, 0, 0)) << "painted black";
    EXPECT_EQ(D::curImage.pixel(90, 5), intacte.pixel(90, 5)) << "away from the stroke";
    QTest::mouseClick(window->cmdFermerEditMask, Qt::LeftButton);
    EXPECT_FALSE(vb::IsTrue(D::EditionMasque));
    EXPECT_TRUE(window->cmdFermerEditMask->isHidden());
    EXPECT_EQ(D::SousModeOutil, tool_modes::RetoucheFiltre) << "back to the filter preview";
    EXPECT_EQ(Octets(D::curImage), Octets(filtree)) << "the filter's result is back";
    QImage masque;
    ASSERT_EQ(mask_pictures::LireBrut(mask_pictures::CheminDataMask(), masque), mask_pictures::Lecture::Lu);
    ASSERT_EQ(masque.size(), intacte.size());
    EXPECT_EQ(masque.pixel(90, 40), qRgb(0, 0, 0));
    EXPECT_EQ(masque.pixel(90, 5), intacte.pixel(90, 5));

    // The panel opened again starts from the stored mask in the brush group:
    // the untouched picture under the stroke, the white result where the
    // copied picture is bright.
    p = Ouvrir();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(D::TypeMasque, 2);
    EXPECT_TRUE(p->TaskPanel->Expanded(5));
    ASSERT_EQ(D::MaskImage.size(), intacte.size());
    EXPECT_EQ(D::MaskImage.pixel(90, 40), qRgb(0, 0, 0));
    EXPECT_EQ(D::curImage.pixel(90, 40), intacte.pixel(90, 40));
    const QImage masquee = D::curImage.convertToFormat(QImage::Format_ARGB32);
    EXPECT_NE(Octets(masquee), Octets(intacte));
    // Confirmed, the edit ended by the selection tool: the object's picture
    // file holds the masked picture, and so does the project reopened.
    QTest::mouseClick(p->cmdConfirmer, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(frm_MaskFiltre::Instance(), nullptr);
    EXPECT_EQ(Octets(D::curImage), Octets(masquee));
    const int32_t k = D::ObjetCourant;
    ASSERT_NO_FATAL_FAILURE(TerminerParSelection());
    EXPECT_EQ(Octets(Fichier(k)), Octets(masquee));
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(home.root() + "/masque.qbt"));
    ASSERT_EQ(qbtest::NombreObjets(), 1);
    const int32_t relue = PremiereImage();
    ASSERT_GT(relue, 0);
    EXPECT_EQ(Octets(Fichier(relue)), Octets(masquee));
    EXPECT_EQ(script.unexpected(), 0);
}

// A mask made in one run is the next run's mask: mask edit mode entered
// (the tip answered "Ne plus afficher cette page"), a black stroke, the close
// button; after a restart the panel of a filter preview starts from the
// stored mask in the brush group and shows the filter through it. The tip's
// choice outlives the program too: with the stored mask gone, the first mask
// edit of the next run (no mask made yet) asks nothing and starts from the
// picture.
TEST_F(MaskShapingRoadTest, TheTipSwitchedOffStaysHiddenAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnRetouche(qbtest::MotifCouleurs(120, 80), "photo.png"));
    script.answerMessage(vb::vbYes);
    Commande(30317);
    ASSERT_EQ(script.asked().size(), 1u);
    ASSERT_TRUE(vb::IsTrue(D::EditionMasque));
    D::TaillePinceau = 200; // document units: about 19 picture pixels here
    D::DuretePinceau = 100;
    D::OpacitePinceau = 255;
    D::TailleActive = vb::False;
    D::RougeRemplissage = D::VertRemplissage = D::BleuRemplissage = 0;
    mod_Curseur::CreerBitmapCurseur();
    Glisser(Canvas(0.6, 0.5), Canvas(0.9, 0.5));
    ASSERT_EQ(D::curImage.pixel(90, 40), qRgb(0, 0, 0)) << "painted black";
    QTest::mouseClick(window->cmdFermerEditMask, Qt::LeftButton);
    ASSERT_FALSE(vb::IsTrue(D::EditionMasque));
    QImage stocke;
    ASSERT_EQ(mask_pictures::LireBrut(mask_pictures::CheminDataMask(), stocke), mask_pictures::Lecture::Lu);
    ASSERT_NO_FATAL_FAILURE(Redemarrer());
    EXPECT_TRUE(vb::IsTrue(D::MasqueExistant)) << "the stored mask is found at start";

    // The filter's result made white, the panel opened: the stored mask,
    // the untouched picture under the stroke, the filter elsewhere.
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::MotifCouleurs(120, 80), "photo2.png"));
    ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerFiltre.isActive(); }));
    const QImage intacte = D::curImage.convertToFormat(QImage::Format_ARGB32);
    D::DataRoot = Octets(intacte);
    D::curImage.fill(Qt::white);
    frm_MaskFiltre* p = Ouvrir();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours && !vb::IsTrue(D::MasqueEnCours); }));
    EXPECT_EQ(D::TypeMasque, 2);
    EXPECT_TRUE(p->TaskPanel->Expanded(5));
    EXPECT_FALSE(p->TaskPanel->Expanded(1));
    ASSERT_EQ(D::MaskImage.size(), stocke.size());
    EXPECT_EQ(Octets(D::MaskImage.convertToFormat(QImage::Format_ARGB32)), Octets(stocke));
    EXPECT_EQ(D::curImage.pixel(90, 40), intacte.pixel(90, 40)) << "the untouched picture under the stroke";
    // The copied picture's red corner has a grey of about a third: the blue
    // moves a third of the way towards the white result.
    EXPECT_GT(qBlue(D::curImage.pixel(30, 20)), qBlue(intacte.pixel(30, 20)) + 40)
        << "the filter through the stored mask";
    frm_MaskFiltre::Decharger();
    QCoreApplication::processEvents();

    ASSERT_TRUE(QFile::remove(mask_pictures::CheminDataMask()));
    ASSERT_NO_FATAL_FAILURE(Redemarrer());
    EXPECT_FALSE(vb::IsTrue(D::MasqueExistant));
    EXPECT_TRUE(vb::IsTrue(D::Preferences.TipMasqueMasque));
    ASSERT_NO_FATAL_FAILURE(OuvrirEnRetouche(qbtest::MotifCouleurs(120, 80), "photo3.png"));
    const QImage photo = D::curImage.convertToFormat(QImage::Format_ARGB32);
    const size_t poses = script.asked().size();
    Commande(30317);
    EXPECT_EQ(script.asked().size(), poses) << "no tip after the restart";
    ASSERT_TRUE(vb::IsTrue(D::EditionMasque));
    EXPECT_EQ(Octets(D::curImage), Octets(photo));
    QTest::mouseClick(window->cmdFermerEditMask, Qt::LeftButton);
    EXPECT_FALSE(vb::IsTrue(D::EditionMasque));
    EXPECT_EQ(script.unexpected(), 0);
}

// A drag on the picture while the mask panel is open shapes the mask and
// never tunes the filter again: over a brightness of 80 typed in its box,
// the brightness and the contrast stay as they were, and so does the
// filtered picture the panel keeps aside for "Annuler"; the uniform level
// and the picture kinds leave the shown picture as it was, the brush kind
// paints its mask.
struct DragMasque {
    const char* nom;
    int groupe;
    int32_t type;
    friend void PrintTo(const DragMasque& c, std::ostream* os) { *os << c.nom; }
};

class MaskDragRoadTest : public MaskShapingRoadTest, public ::testing::WithParamInterface<DragMasque> {};

TEST_P(MaskDragRoadTest, ADragShapesTheMaskAndLeavesTheFilterAsItWas) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnLuminosite());
    window->cnrBrillanceTB->txt->setText(QStringLiteral("80"));
    QTest::keyClick(window->cnrBrillanceTB->txt, Qt::Key_Return);
    ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerFiltre.isActive(); }));
    ASSERT_EQ(D::Brillance.load(), 80);
    ASSERT_EQ(D::Contraste.load(), 0);

    frm_MaskFiltre* p = Ouvrir();
    ASSERT_NE(p, nullptr);
    ASSERT_NO_FATAL_FAILURE(Groupe(*p, GetParam().groupe));
    ASSERT_EQ(D::TypeMasque, GetParam().type);
    D::TaillePinceau = 200; // document units: about 19 picture pixels here
    D::DuretePinceau = 100;
    D::OpacitePinceau = 255;
    D::TailleActive = vb::False;
    mod_Curseur::CreerBitmapCurseur();
    const std::vector<uint8_t> filtree = D::DataCopie;
    const std::vector<uint8_t> affichee = Octets(D::curImage), masque = Octets(D::curImageBlanche);

    Glisser(Canvas(0.2, 0.5), Canvas(0.8, 0.5));
    EXPECT_EQ(D::Brillance.load(), 80);
    EXPECT_EQ(D::Contraste.load(), 0);
    EXPECT_EQ(window->SliderBrillance->Position(), 80);
    EXPECT_EQ(window->SliderContraste->Position(), 0);
    EXPECT_EQ(D::DataCopie, filtree) << "the filtered picture kept aside";
    if (GetParam().type == 2) {
        EXPECT_NE(Octets(D::curImageBlanche), masque) << "the stroke paints the mask";
        EXPECT_GT(Gris(D::curImageBlanche, 0.5), 200);
    } else {
        EXPECT_EQ(Octets(D::curImageBlanche), masque);
        EXPECT_EQ(Octets(D::curImage), affichee) << "the shown picture";
    }
    if (vb::IsTrue(D::MasqueModifie)) script.answerMessage(vb::vbNo);
    QTest::mouseClick(p->cmdAnnuler, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(script.unexpected(), 0);
}

// Groups 1, 2 and 5 of the panel.
INSTANTIATE_TEST_SUITE_P(Kinds, MaskDragRoadTest,
                         ::testing::Values(DragMasque{"UniformLevel", 1, 0}, DragMasque{"Picture", 2, 1},
                                           DragMasque{"Brush", 5, 2}),
                         [](const ::testing::TestParamInfo<DragMasque>& i) { return std::string(i.param.nom); });

} // namespace
