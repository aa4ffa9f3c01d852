// The road of the fill tool in the started window: a red square on white
// filled with a click, grown, validated, undone and redone; a selection
// traced from a mask of two discs, listed in the layers pane, its frame
// widened by its right handle and a fill kept inside it; the picture left,
// saved and reopened with the fill in it. A selection traced in the picture
// and kept as an object when the picture is left. The motif placed over the
// picture (3900), with the motif brush or the texture fill: the pointer over
// the picture takes it, and a click leaves the picture as it was.
#include "brushes/mod_BrosseSub.h"
#include "brushes/state_brushes.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/mod_Fichier.h"
#include "document/state_clipboard.h"
#include "document/mod_Remplissage.h"
#include "document/mod_Selection2Path.h"
#include "document/mod_SelectionMatricielle.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "canvas/input/hit_tests.h"
#include "support/canvas_gestures.h"
#include "support/window_fixture.h"
#include "ui/mod_Vignette.h"
#include "ui/state_ribbon.h"
#include "ui/state_tool_options.h"
#include "ui/tool_switch.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;
using qbtest::CadreObjet;
using qbtest::Ecran;

constexpr QRgb kRouge = 0xFFC80000, kBlanc = 0xFFFFFFFF, kBleu = 0xFF0000FF;

// Red square 30..89 x 20..59 on white, 120 x 80.
QImage CarreRouge() {
    QImage image(120, 80, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(QRect(30, 20, 60, 40), QColor(kRouge));
    return image;
}

class PictureFillRoadTest : public StartedWindowTest {
protected:
    // The red square dropped on the page and opened in picture mode by its
    // ribbon tab; its object, 0 when the drop made none.
    int OuvrirCarreEnRetouche() {
        const QString fichier = home.root() + "/carre.png";
        if (!CarreRouge().save(fichier)) return 0;
        window->picDraw_OLEDragDrop(QStringList{fichier});
        const int k = D::ObjetCourant;
        auto* onglets = window->findChild<QTabBar*>(QStringLiteral("ribbonTabs"));
        if (k <= 0 || !onglets) return 0;
        QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(tool_switch::OngletRetouche).center());
        QCoreApplication::processEvents();
        EXPECT_EQ(D::curImage.size(), QSize(120, 80));
        return k;
    }
    void SetUp() override {
        StartedWindowTest::SetUp();
        window->resize(1600, 1000);
        QCoreApplication::processEvents();
    }
    void Touche(Qt::Key touche, Qt::KeyboardModifiers m) {
        QTest::keyClick(window->picDraw, touche, m);
        QCoreApplication::processEvents();
    }
    void Clic(QPointF document) {
        const QPoint p = Ecran(document);
        QTest::mouseMove(window->picDraw, p);
        QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, p);
        QCoreApplication::processEvents();
    }
    // A pointer move with no button held, as the pointer delivers it.
    void Survoler(QPointF document) {
        const QPointF p = Ecran(document);
        QMouseEvent event(QEvent::MouseMove, p, window->picDraw->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(window->picDraw, &event);
        QCoreApplication::processEvents();
    }
};


TEST_F(PictureFillRoadTest, FillGrowValidateUndoSelectAndSave) {
    const int k = OuvrirCarreEnRetouche();
    ASSERT_GT(k, 0);
    ASSERT_EQ(D::ModeOutil, OutilRetouche);
    const qbtest::Cadre cadre = CadreObjet(k);

    // 1-2. The fill tool, colour content, tolerance mode at 10, a click in the red.
    Commande(3917);
    ASSERT_EQ(D::SousModeOutil, RetoucheMotif);
    Commande(3702);
    Commande(3711);
    D::Seuil = 10;
    D::RemplissageOpacite = 0;
    D::NombreMarches = 0;
    D::RougeRemplissage = 0, D::VertRemplissage = 0, D::BleuRemplissage = 255;
    const auto document = [&](double x, double y) {
        return QPointF(cadre.L + cadre.W * x / 120.0, cadre.T + cadre.H * y / 80.0);
    };
    Clic(document(60.5, 40.5));
    EXPECT_EQ(D::curImage.pixel(60, 40), kBleu);
    EXPECT_EQ(D::curImage.pixel(30, 20), kBleu);
    EXPECT_EQ(D::curImage.pixel(10, 10), kBlanc);
    EXPECT_EQ(D::curImage.pixel(29, 40), kBlanc);

    // 3. Grow: a ring one pixel wide; then validate.
    Commande(3421);
    EXPECT_EQ(D::curImage.pixel(29, 40), kBleu);
    EXPECT_EQ(D::curImage.pixel(28, 40), kBlanc);
    Commande(3721);
    EXPECT_EQ(D::curImageRoot, D::curImage);

    // 4. The grow is one undo step and the fill another: two undos go back
    // to the picture before the fill, two redos bring both back.
    Touche(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(D::curImage.pixel(60, 40), kBleu);
    EXPECT_EQ(D::curImage.pixel(29, 40), kBlanc);
    Touche(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(D::curImage.pixel(60, 40), kRouge);
    EXPECT_EQ(D::curImage.pixel(29, 40), kBlanc);
    Touche(Qt::Key_Y, Qt::ControlModifier);
    Touche(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(D::curImage.pixel(60, 40), kBleu);
    EXPECT_EQ(D::curImage.pixel(29, 40), kBleu);

    // 6. A mask of two discs traced into a selection shape: one more row in
    // the layers pane.
    // The cut-out tool paints its mask at the preview size; the picture's
    // own size when no preview is made.
    if (D::LargeurApercu <= 0) D::LargeurApercu = D::ImageLargeur, D::HauteurApercu = D::ImageHauteur;
    const int32_t w = D::LargeurApercu, h = D::HauteurApercu;
    ASSERT_GT(w, 20);
    D::DataMask.assign(size_t(w) * size_t(h) * 4, 0);
    const double r = h / 6.0;
    const QPointF disques[2] = {{w * 0.25, h * 0.5}, {w * 0.75, h * 0.5}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (const QPointF& c : disques)
                if (std::hypot(x - c.x(), y - c.y()) <= r) D::DataMask[(size_t(y) * size_t(w) + size_t(x)) * 4] = 255;
    mod_Vignette::ActualiserListeCalques();
    const size_t lignes = D::ListeCalques.size();
    mod_Selection2Path::MasqueVersChemin();
    mod_SelectionMatricielle::TransformerSelection();
    mod_Vignette::ActualiserListeCalques();
    EXPECT_EQ(D::ListeCalques.size(), lignes + 1);
    ASSERT_TRUE(D::CheminSelection);
    EXPECT_EQ(D::CheminSelection->Figures().size(), 2u);

    // 5. Sub-mode 0: the right handle of the selection frame dragged 10 units.
    Commande(3902);
    ASSERT_EQ(D::SousModeOutil, RetoucheSelection);
    mod_Tracer::RedessinerImage();
    // The frame as drawn, in document units.
    const RectangleF avant = D::CadreSelection;
    const QPointF poignee(avant.Gauche + avant.Largeur, avant.Haut + avant.Hauteur / 2);
    // The hover over the handle, as the pointer's move runs it (this test's
    // pointer move without a button does not reach the hover row).
    const QPoint de = Ecran(poignee), a = Ecran(poignee + QPointF(10, 0));
    hit_tests::WhatRegionOver(float(de.x()), float(de.y()), 0);
    ASSERT_EQ(D::TypePoignee, 12);
    ASSERT_EQ(D::PoigneeSurvolee, 6);
    qbtest::Glisser(window->picDraw, de, a);
    QCoreApplication::processEvents();
    mod_Tracer::RedessinerImage();
    const RectangleF apres = D::CadreSelection;
    // 10 units as whole screen pixels at the zoom of the view.
    const double pas = (a.x() - de.x()) / D::Zoom;
    ASSERT_GT(pas, 5);
    EXPECT_NEAR(apres.Largeur, avant.Largeur + pas, 0.5);
    EXPECT_NEAR(apres.Gauche, avant.Gauche, 1.0);

    // 6 (end). A fill restricted to the selection stays inside the discs.
    // The selection's pixel mask is painted from its path here, as the
    // brush set-up does.
    D::PixelSelected.assign(size_t(D::ImageLargeur) * size_t(D::ImageHauteur) * 4, 0);
    {
        QImage masque(D::PixelSelected.data(), D::ImageLargeur, D::ImageHauteur, QImage::Format_ARGB32);
        QPainter p(&masque);
        p.scale(D::EchelleImageX, D::EchelleImageY);
        p.translate(-D::ImagePositionX, -D::ImagePositionY);
        p.fillPath(D::CheminSelection->toQPainterPath(), QColor(255, 255, 255));
    }
    Commande(3917);
    D::RestreindreSelection = vb::True;
    Commande(3701); // every pixel, within the selection
    D::Seuil = 11;  // a slider move
    D::ActionEnCours = true;
    D::PointRemplissage = Ecran(document(5, 5));
    D::RougeRemplissage = 0, D::VertRemplissage = 255, D::BleuRemplissage = 0;
    mod_Remplissage::Remplir(true, false);
    EXPECT_EQ(D::curImage.pixel(5, 5), kBlanc);                 // outside the discs
    EXPECT_EQ(qGreen(D::curImage.pixel(30, 40)), 255);         // inside the left disc
    D::RestreindreSelection = vb::False;
    Commande(3721);

    // 7. Leave the picture (its selection shape not kept as an object), save,
    // reopen: the fill is in the picture.
    const int32_t objet = D::ObjetCourant;
    script.answerMessage(vb::vbNo);
    Commande(2000);
    EXPECT_EQ(script.pendingAnswers(), 0);
    ASSERT_EQ(D::ModeOutil, OutilSelection);
    const QString projet = home.root() + "/remplissage.qbt";
    script.answerFile(projet);
    Touche(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFileInfo::exists(projet));
    RouvrirSurPlace(projet);
    ASSERT_GT(int(D::Objets.size()), objet);
    const QImage relu(D::Objets[size_t(objet)].FichierImage);
    ASSERT_FALSE(relu.isNull());
    EXPECT_EQ(relu.pixel(75, 40), kBleu);
    EXPECT_EQ(relu.pixel(29, 70), kBlanc);
}

TEST_F(PictureFillRoadTest, LeavingThePictureOffersItsSelectionAsAnObject) {
    const int photo = OuvrirCarreEnRetouche();
    ASSERT_GT(photo, 0);
    ASSERT_EQ(D::ModeOutil, OutilRetouche);
    const qbtest::Cadre cadre = CadreObjet(photo);

    // A disc in the middle of the picture, half its height across.
    if (D::LargeurApercu <= 0) D::LargeurApercu = D::ImageLargeur, D::HauteurApercu = D::ImageHauteur;
    const int32_t w = D::LargeurApercu, h = D::HauteurApercu;
    D::DataMask.assign(size_t(w) * size_t(h) * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (std::hypot(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0) <= h / 4.0)
                D::DataMask[(size_t(y) * size_t(w) + size_t(x)) * 4] = 255;
    mod_Selection2Path::MasqueVersChemin();
    mod_SelectionMatricielle::TransformerSelection();

    // Asked once on leaving, answered yes: the disc is a new object, and the
    // current one.
    const int objets = qbtest::NombreObjets();
    script.answerMessage(vb::vbYes);
    Commande(2000);
    ASSERT_EQ(D::ModeOutil, OutilSelection);
    EXPECT_EQ(script.pendingAnswers(), 0);
    ASSERT_EQ(qbtest::NombreObjets(), objets + 1);
    const int k = D::ObjetCourant;
    ASSERT_NE(k, photo);
    const ObjetDessin& disque = D::Objets[size_t(k)];
    EXPECT_EQ(disque.Nom, QStringLiteral("Selection"));
    ASSERT_TRUE(disque.Chemin);
    const QRectF b = disque.Chemin->toQPainterPath().boundingRect();
    // Within a pixel of the picture: the outline runs through its border pixels.
    const double pixel = cadre.W / 120;
    EXPECT_NEAR(b.center().x(), cadre.L + cadre.W / 2, pixel);
    EXPECT_NEAR(b.center().y(), cadre.T + cadre.H / 2, pixel);
    EXPECT_NEAR(b.height(), cadre.H / 2, 2 * pixel);
}

TEST_F(PictureFillRoadTest, ThePlacedMotifIsTakenByThePointerAndAClickLeavesThePicture) {
    const int k = OuvrirCarreEnRetouche();
    ASSERT_GT(k, 0);
    ASSERT_EQ(D::ModeOutil, OutilRetouche);
    const qbtest::Cadre cadre = CadreObjet(k);
    const QPointF dedans(cadre.L + cadre.W / 2, cadre.T + cadre.H / 2);
    const QPointF dehors(cadre.L - 30, cadre.T - 30);
    // A motif of blue and green halves, as the brush panel's motif library gives it.
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(QRect(0, 0, 5, 10), Qt::green);
    const QString motif = home.root() + "/motif.png";
    ASSERT_TRUE(image.save(motif));
    const struct {
        const char* nom;
        int32_t sousMode, genre; // the sub-mode's command, then its brush kind or fill type
    } cas[] = {
        {"the motif brush", 3901, 41040},
        {"the texture fill", 3917, 3712},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Commande(c.sousMode);
        Commande(c.genre);
        D::CheminMotif = motif;
        mod_BrosseSub::CreerBrosseMotif(false);
        ASSERT_EQ(D::MotifTexture.style(), Qt::TexturePattern);
        Commande(3900);
        ASSERT_TRUE(vb::IsTrue(D::ApercuMotif));
        const QImage avant = D::curImage;

        // The pointer over the picture can take the motif, off it not.
        Survoler(dehors);
        EXPECT_NE(D::TypePoignee, PoigneeObjet);
        Survoler(dedans);
        EXPECT_EQ(D::TypePoignee, PoigneeObjet);

        // A click while the motif is placed leaves the picture as it was.
        Clic(dedans);
        EXPECT_EQ(D::curImage, avant);
        Commande(3900);
        ASSERT_FALSE(vb::IsTrue(D::ApercuMotif));
    }
}

} // namespace
