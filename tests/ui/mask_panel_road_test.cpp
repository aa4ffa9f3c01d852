// The road of the mask-filter panel in the started window, over a filter
// preview whose result the test makes white: command 30300 opens the panel,
// the level slider previews and then makes one full pass, a picture becomes
// the mask and is inverted, "Confirmer" keeps the masked picture with one
// picture undo state and saves the mask, and the next opening starts from
// it; "Annuler" puts the filtered picture back; a close waits for a pass; a
// mask picture shown on the canvas is placed by a drag, doubled and halved;
// an item of the brushes pane's mask library becomes the panel's mask.
#include "canvas/input/pointer_input.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "core/state_worker.h"
#include "document/command_ids.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "filters/mask/frm_MaskFiltre.h"
#include "filters/mask/mask_pictures.h"
#include "filters/mask/state_mask.h"
#include "filters/state_filters.h"
#include "platform/command_bars.h"
#include "platform/dialogs.h"
#include "platform/slider.h"
#include "platform/task_panel.h"
#include "platform/thumbnail_list.h"
#include "support/filter_road.h"
#include "support/picture_fixtures.h"
#include "ui/frm_Brush.h"
#include "ui/state_shell.h"
#include "ui/worker_jobs.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

namespace D = mod_Declaration;

class MaskPanelRoadTest : public FilterRoadTest {
protected:
    void TearDown() override {
        frm_MaskFiltre::Decharger();
        QCoreApplication::processEvents();
        worker_jobs::DefinirProcedure(150, {});
        D::MasqueExistant = D::MasqueModifie = D::MasqueTravailModifie = vb::False;
        D::FiltreMasqueOuvert = D::MasqueVisible = D::MasqueInverse = D::TransformerMasque = vb::False;
        D::NiveauMasqueRelache = D::AppliquerMasqueFiltre = D::PasseFinaleFiltre = vb::False;
        D::TypeMasque = 0;
        D::NiveauFiltreMasque = 0;
        D::curImageBlancheGraphics.reset();
        D::curImageBlanche = D::MaskImage = D::sMaskImage = QImage();
        D::MaskTexture = QBrush();
        D::MaskMatrix = QTransform();
        D::DataCopie.clear(), D::sDataCopie.clear();
        D::OpacitePinceau = D::OpacitePinceauSauvee = 255;
        D::SousModeOutil = 0;
        FilterRoadTest::TearDown();
    }
    // A filter preview whose result is white over the untouched picture.
    void PreparerApercuBlanc() {
        ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::MotifCouleurs(120, 80), "photo.png"));
        ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerFiltre.isActive(); }));
        ASSERT_EQ(D::SousModeOutil, 3);
        intacte = D::curImage.convertToFormat(QImage::Format_ARGB32);
        D::DataRoot = Octets(intacte);
        D::curImage.fill(Qt::white);
    }
    frm_MaskFiltre* Ouvrir() {
        Commande(30300);
        return frm_MaskFiltre::Instance();
    }
    // A group of the panel opened alone, as the user does, and its switch run.
    void Groupe(frm_MaskFiltre& p, int groupe) {
        for (int g = 1; g <= p.TaskPanel->GroupCount(); ++g)
            if (p.TaskPanel->Expanded(g) != (g == groupe)) p.TaskPanel->Toggle(g);
        ASSERT_TRUE(WaitFor([&] { return !p.TimerActu.isActive(); }));
    }
    void Executer(frm_MaskFiltre& p, int32_t id) {
        qb::CommandBarControl* c = p.CommandBars->FindControl(id);
        ASSERT_NE(c, nullptr) << id;
        p.CommandBars_Execute(*c);
    }
    // The mask picture of the test: white on the left half, black on the right.
    QString MasqueMoitie() {
        QImage m(60, 40, QImage::Format_ARGB32);
        m.fill(Qt::black);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 30; ++x) m.setPixel(x, y, qRgb(255, 255, 255));
        const QString chemin = home.root() + "/moitie.png";
        EXPECT_TRUE(m.save(chemin));
        return chemin;
    }
    static int Rouge(const QImage& image, int x, int y) { return qRed(image.pixel(x, y)); }
    // The canvas point of a place of the picture (fractions of its frame),
    // and the colour the back buffer shows there.
    static QPointF Canvas(double fx, double fy) {
        const ObjetDessin& o = D::Objets[size_t(D::ObjetCourant)];
        const PointF a = o.PointsCadre[0], b = o.PointsCadre[1];
        const double x = a.X + fx * (b.X - a.X), y = a.Y + fy * (b.Y - a.Y);
        return {x * D::Zoom + D::DecalageX, y * D::Zoom + D::DecalageY};
    }
    static QRgb Canevas(double fx, double fy) {
        const QPointF c = Canvas(fx, fy);
        return D::GraphicsCanvas.Tampon().pixel(int(c.x()), int(c.y())) | 0xFF000000u;
    }
    void Glisser(QPointF de, QPointF a) {
        using pointer_input::BoutonGauche;
        window->picDraw_MouseMove(0, 0, float(de.x()), float(de.y()));
        window->picDraw_MouseDown(BoutonGauche, 0, float(de.x()), float(de.y()));
        for (int k = 1; k <= 4; ++k) {
            const QPointF p = de + (a - de) * (k / 4.0);
            window->picDraw_MouseMove(BoutonGauche, 0, float(p.x()), float(p.y()));
        }
        window->picDraw_MouseUp(BoutonGauche, 0, float(a.x()), float(a.y()));
        ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours && !vb::IsTrue(D::MasqueEnCours); }));
    }
    QImage intacte;
};

TEST_F(MaskPanelRoadTest, TheLevelAPictureMaskItsInversionConfirmedSavedAndReopened) {
    ASSERT_NO_FATAL_FAILURE(PreparerApercuBlanc());
    frm_MaskFiltre* p = Ouvrir();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->parentWidget(), window);
    EXPECT_TRUE(vb::IsTrue(D::FiltreMasqueOuvert));
    EXPECT_EQ(D::TypeMasque, 0);
    EXPECT_TRUE(p->TaskPanel->Expanded(1));
    // Every group of the panel and every command of its bar is named.
    for (int g = 1; g <= p->TaskPanel->GroupCount(); ++g)
        EXPECT_FALSE(p->TaskPanel->Caption(g).trimmed().isEmpty()) << "group " << g;
    for (int32_t id : {400, 401, 402}) {
        const qb::CommandBarControl* c = p->CommandBars->FindControl(id);
        ASSERT_NE(c, nullptr) << id;
        EXPECT_FALSE(c->Caption().trimmed().isEmpty()) << id;
    }
    // The filtered picture kept aside, B, G, R, A row by row.
    ASSERT_GE(D::DataCopie.size(), D::DataRoot.size());
    EXPECT_EQ(std::vector<uint8_t>(D::DataCopie.begin(), D::DataCopie.begin() + std::ptrdiff_t(D::DataRoot.size())),
              std::vector<uint8_t>(D::DataRoot.size(), 255));
    EXPECT_EQ(D::curImage.pixel(100, 40), intacte.pixel(100, 40)) << "the untouched picture shown";
    EXPECT_EQ(D::sImage.size(), QSize(120, 80));

    // The level dragged to 128: previews on the reduced copy, the release makes the full pass.
    p->SliderNiveauMask_OnMouseDown();
    EXPECT_TRUE(vb::IsTrue(D::ApercuRapide));
    p->SliderNiveauMask->SetPosition(128);
    ASSERT_TRUE(WaitFor([] { return !vb::IsTrue(D::MasqueEnCours); }));
    EXPECT_EQ(D::NiveauFiltreMasque.load(), 128);
    // A tone slider's final pass pending as well: the pass through the mask
    // is the final one, and the picture redraws wait for no other.
    D::PasseFinaleFiltre = vb::True;
    p->SliderNiveauMask_OnMouseUp();
    ASSERT_TRUE(WaitFor([&] { return !vb::IsTrue(D::NiveauMasqueRelache) && !window->TimerFiltre.isActive(); }));
    EXPECT_FALSE(vb::IsTrue(D::PasseFinaleFiltre));
    EXPECT_FALSE(vb::IsTrue(D::ApercuRapide));
    const int r = Rouge(intacte, 100, 40);
    EXPECT_NEAR(Rouge(D::curImage, 100, 40), r + (255 - r) * 128 / 255, 1);

    // "Photo" in the picture group: the half-white picture becomes the mask.
    ASSERT_NO_FATAL_FAILURE(Groupe(*p, 2));
    EXPECT_EQ(D::TypeMasque, 1);
    EXPECT_EQ(D::NiveauFiltreMasque.load(), 0);
    script.answerFile(MasqueMoitie());
    QTest::mouseClick(p->cmdOpen, Qt::LeftButton);
    ASSERT_EQ(D::MaskImage.size(), intacte.size());
    EXPECT_EQ(Rouge(D::curImage, 10, 40), 255);
    EXPECT_EQ(D::curImage.pixel(110, 40), intacte.pixel(110, 40));

    // 402 inverts it.
    ASSERT_NO_FATAL_FAILURE(Executer(*p, 402));
    EXPECT_TRUE(vb::IsTrue(D::MasqueInverse));
    EXPECT_EQ(D::curImage.pixel(10, 40), intacte.pixel(10, 40));
    EXPECT_EQ(Rouge(D::curImage, 110, 40), 255);
    const QImage masquee = D::curImage.copy();

    // "Confirmer": Yes to the save prompt; the masked picture stays with one undo state.
    const int32_t etats = D::DernierEtatImage;
    QFile::remove(mask_pictures::CheminDataMask());
    script.answerMessage(vb::vbYes);
    const size_t questions = script.asked().size();
    QTest::mouseClick(p->cmdConfirmer, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(frm_MaskFiltre::Instance(), nullptr);
    EXPECT_FALSE(vb::IsTrue(D::FiltreMasqueOuvert));
    EXPECT_EQ(D::curImage, masquee);
    EXPECT_EQ(D::DernierEtatImage, etats + 1);
    EXPECT_TRUE(QFile::exists(mask_pictures::CheminDataMask()));
    EXPECT_TRUE(vb::IsTrue(D::MasqueExistant));
    ASSERT_EQ(script.asked().size(), questions + 1) << "the save prompt";
    EXPECT_FALSE(script.asked().back().text.trimmed().isEmpty()) << "the save prompt says what it asks";
    // The click in the panel brings the main window's bars up to date: the
    // filter chooser is back in place of the mask's title, and the masked
    // picture can be undone.
    const qb::CommandBarControl* choix = window->CommandBars->FindControl(command_ids::FilterMenu);
    const qb::CommandBarControl* titre = window->CommandBars->FindControl(command_ids::FilterTitle);
    const qb::CommandBarControl* annuler = window->CommandBars->FindControl(4, command_ids::Undo);
    ASSERT_TRUE(choix && titre && annuler);
    EXPECT_TRUE(choix->Visible());
    EXPECT_FALSE(titre->Visible());
    EXPECT_TRUE(annuler->Enabled());

    // Reopened: the brush group, the saved (inverted) mask applied.
    p = Ouvrir();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(D::TypeMasque, 2);
    EXPECT_TRUE(p->TaskPanel->Expanded(5));
    EXPECT_FALSE(p->TaskPanel->Expanded(1));
    ASSERT_EQ(D::MaskImage.size(), intacte.size());
    EXPECT_EQ(Rouge(D::MaskImage, 10, 40), 0);
    EXPECT_EQ(Rouge(D::MaskImage, 110, 40), 255);
}

TEST_F(MaskPanelRoadTest, CancelPutsTheFilteredPictureBackAndSavesNothingOnNo) {
    ASSERT_NO_FATAL_FAILURE(PreparerApercuBlanc());
    frm_MaskFiltre* p = Ouvrir();
    ASSERT_NE(p, nullptr);
    ASSERT_NO_FATAL_FAILURE(Groupe(*p, 2));
    script.answerFile(MasqueMoitie());
    QTest::mouseClick(p->cmdOpen, Qt::LeftButton);
    ASSERT_EQ(D::curImage.pixel(110, 40), intacte.pixel(110, 40));
    QFile::remove(mask_pictures::CheminDataMask());
    script.answerMessage(vb::vbNo);
    const int32_t etats = D::DernierEtatImage;
    QTest::mouseClick(p->cmdAnnuler, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(frm_MaskFiltre::Instance(), nullptr);
    QImage blanche(intacte.size(), QImage::Format_ARGB32);
    blanche.fill(Qt::white);
    EXPECT_EQ(D::curImage.convertToFormat(QImage::Format_ARGB32), blanche);
    EXPECT_EQ(D::DernierEtatImage, etats);
    EXPECT_FALSE(QFile::exists(mask_pictures::CheminDataMask()));
    EXPECT_TRUE(D::DataCopie.empty());
}

TEST_F(MaskPanelRoadTest, ClosingThePanelWaitsForTheRunningPass) {
    ASSERT_NO_FATAL_FAILURE(PreparerApercuBlanc());
    ASSERT_FALSE(D::SansThread);
    frm_MaskFiltre* p = Ouvrir();
    ASSERT_NE(p, nullptr);
    std::atomic<bool> commencee{false}, finie{false};
    worker_jobs::DefinirProcedure(150, [&] {
        commencee = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // The mask the pass reads is still there while it runs.
        EXPECT_FALSE(D::MaskImage.isNull());
        finie = true;
    });
    p->SliderNiveauMask_OnMouseDown();
    p->SliderNiveauMask->SetPosition(40);
    ASSERT_TRUE(WaitFor([&] { return commencee.load(); }));
    p->cmdAnnuler_MouseUp();
    EXPECT_TRUE(finie.load());
    EXPECT_FALSE(vb::IsTrue(D::MasqueEnCours));
    EXPECT_TRUE(D::MaskImage.isNull());
}

// The picture mask shown on the object (401), placed by a drag of the
// object's body in the transform mode (400), doubled and halved by 3920 and
// 3921, then confirmed: the masked picture follows the placement.
TEST_F(MaskPanelRoadTest, AMaskPictureShownPlacedByADragScaledAndConfirmed) {
    ASSERT_NO_FATAL_FAILURE(PreparerApercuBlanc());
    // A view that shows the whole picture on the canvas, 240 pixels wide,
    // whatever view the window started with.
    const ObjetDessin& o = D::Objets[size_t(D::ObjetCourant)];
    D::Zoom = float(240 / (o.PointsCadre[1].X - o.PointsCadre[0].X));
    D::DecalageX = float(20 - o.PointsCadre[0].X * D::Zoom);
    D::DecalageY = float(20 - o.PointsCadre[0].Y * D::Zoom);
    ASSERT_GE(D::GraphicsCanvas.Tampon().width(), 280);
    ASSERT_GE(D::GraphicsCanvas.Tampon().height(), 200);
    frm_MaskFiltre* p = Ouvrir();
    ASSERT_NE(p, nullptr);
    ASSERT_NO_FATAL_FAILURE(Groupe(*p, 2));
    script.answerFile(MasqueMoitie());
    QTest::mouseClick(p->cmdOpen, Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(Executer(*p, 401));
    ASSERT_TRUE(vb::IsTrue(D::MasqueVisible));
    const QRgb blanc = qRgb(255, 255, 255), noir = qRgb(0, 0, 0);
    EXPECT_EQ(Canevas(0.2, 0.5), blanc) << "the mask itself on the object";
    EXPECT_EQ(Canevas(0.8, 0.5), noir);

    ASSERT_NO_FATAL_FAILURE(Executer(*p, 400));
    ASSERT_TRUE(vb::IsTrue(D::TransformerMasque));
    // A quarter of the picture's width to the right: 30 of its 120 pixels.
    ASSERT_NO_FATAL_FAILURE(Glisser(Canvas(0.5, 0.5), Canvas(0.75, 0.5)));
    EXPECT_NEAR(D::MaskMatrix.dx(), 30, 1.5);
    EXPECT_NEAR(D::MaskMatrix.dy(), 0, 1.5);
    // The pointer moving on shows the moved mask over the object.
    const QPointF survol = Canvas(0.5, 0.2);
    window->picDraw_MouseMove(0, 0, float(survol.x()), float(survol.y()));
    EXPECT_EQ(Canevas(0.1, 0.5), noir) << "the ground left of the moved picture";
    EXPECT_EQ(Canevas(0.6, 0.5), blanc);
    EXPECT_EQ(Canevas(0.9, 0.5), noir);

    // 3920 doubles the placement about the picture's origin, 3921 halves it back.
    const QTransform placee = D::MaskMatrix;
    Commande(3920);
    EXPECT_NEAR(D::MaskMatrix.m11(), 2 * placee.m11(), 1e-9);
    EXPECT_NEAR(D::MaskMatrix.dx(), 2 * placee.dx(), 1e-6);
    EXPECT_EQ(Canevas(0.9, 0.5), blanc);
    Commande(3921);
    EXPECT_TRUE(qFuzzyCompare(D::MaskMatrix.m11(), placee.m11()));
    EXPECT_NEAR(D::MaskMatrix.dx(), placee.dx(), 1e-6);
    EXPECT_EQ(Canevas(0.9, 0.5), noir);

    // "Confirmer" (No to the save prompt): the filtered picture where the
    // moved mask is white, the untouched one elsewhere.
    script.answerMessage(vb::vbNo);
    QTest::mouseClick(p->cmdConfirmer, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(frm_MaskFiltre::Instance(), nullptr);
    EXPECT_EQ(D::curImage.pixel(10, 40), intacte.pixel(10, 40));
    EXPECT_EQ(Rouge(D::curImage, 70, 40), 255);
    EXPECT_EQ(D::curImage.pixel(110, 40), intacte.pixel(110, 40));
    EXPECT_EQ(script.unexpected(), 0);
}

TEST_F(MaskPanelRoadTest, AMaskLibraryItemBecomesTheStretchedPictureMaskInvertedWhenTheInversionIsOn) {
    ASSERT_NO_FATAL_FAILURE(PreparerApercuBlanc());
    frm_Brush* volet = frm_Brush::Instance();
    ASSERT_NE(volet, nullptr);
    const QString dossier = frm_Brush::Dossier(frm_Brush::Masques);
    ASSERT_TRUE(QDir().mkpath(dossier));
    QImage noir(20, 20, QImage::Format_ARGB32);
    noir.fill(Qt::black);
    ASSERT_TRUE(noir.save(dossier + "a_noir.png"));
    ASSERT_TRUE(QFile::copy(MasqueMoitie(), dossier + "moitie.png"));
    // The scan, before the panel opens, selects the first item.
    volet->ExplorerDossier(frm_Brush::Masques);
    ASSERT_EQ(volet->ucMaskView->Count(), 2);

    frm_MaskFiltre* p = Ouvrir();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(D::TypeMasque, 0);
    // A placement kept for loaded pictures is not the library's: the item
    // covers the picture all the same, and the setting is given back.
    D::ImageEtiree = vb::False;
    D::MaskMatrix = QTransform::fromTranslate(7, 3);
    volet->ucMaskView->setCurrentRow(1);
    EXPECT_EQ(D::TypeMasque, 1);
    for (int g = 1; g <= p->TaskPanel->GroupCount(); ++g) EXPECT_EQ(p->TaskPanel->Expanded(g), g == 2) << g;
    EXPECT_EQ(D::SousModeOutil, 3) << "the filter preview stays";
    ASSERT_EQ(D::MaskImage.size(), intacte.size());
    EXPECT_TRUE(D::MaskMatrix.isIdentity());
    EXPECT_EQ(Rouge(D::curImage, 10, 40), 255) << "the filtered picture where the mask is white";
    EXPECT_EQ(D::curImage.pixel(110, 40), intacte.pixel(110, 40));
    EXPECT_FALSE(vb::IsTrue(D::ImageEtiree));
    EXPECT_TRUE(vb::IsTrue(D::ImageMasqueChargee));
    ASSERT_NO_FATAL_FAILURE(Groupe(*p, 2));
    EXPECT_EQ(D::curImage.pixel(110, 40), intacte.pixel(110, 40)) << "the group's own switch changes nothing";

    // With the inversion on, each chosen item is inverted as it loads.
    ASSERT_NO_FATAL_FAILURE(Executer(*p, 402));
    ASSERT_TRUE(vb::IsTrue(D::MasqueInverse));
    volet->ucMaskView->setCurrentRow(0);
    EXPECT_EQ(Rouge(D::curImage, 10, 40), 255) << "black inverted: filtered everywhere";
    EXPECT_EQ(Rouge(D::curImage, 110, 40), 255);
    volet->ucMaskView->setCurrentRow(1);
    EXPECT_EQ(D::curImage.pixel(10, 40), intacte.pixel(10, 40));
    EXPECT_EQ(Rouge(D::curImage, 110, 40), 255);

    // Once the panel is gone no mask picture is held: the stretch setting
    // is offered again.
    script.answerMessage(vb::vbNo);
    QTest::mouseClick(p->cmdAnnuler, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(frm_MaskFiltre::Instance(), nullptr);
    EXPECT_FALSE(vb::IsTrue(D::ImageMasqueChargee));
    EXPECT_EQ(script.unexpected(), 0);
}

// The panel's bar shows the states of its commands from the start: with no
// stored mask the uniform level starts, which has nothing to show or place;
// a stored mask starts the brush kind, whose mask can be shown but is
// placed only while it is shown.
TEST_F(MaskPanelRoadTest, TheBarShowsTheStatesOfTheStartingKindAsThePanelOpens) {
    struct Cas {
        bool stocke;
        int32_t type;
        bool transformer, afficher;
    };
    const Cas cas[] = {{false, 0, false, false}, {true, 2, false, true}};
    ASSERT_NO_FATAL_FAILURE(PreparerApercuBlanc());
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.stocke ? "a stored mask" : "no stored mask");
        if (c.stocke) {
            QImage m(intacte.size(), QImage::Format_ARGB32);
            m.fill(Qt::white);
            mask_pictures::SauverBrut(m, mask_pictures::CheminDataMask());
        }
        D::MasqueExistant = vb::ToBool16(c.stocke);
        frm_MaskFiltre* p = Ouvrir();
        ASSERT_NE(p, nullptr);
        QCoreApplication::processEvents();
        ASSERT_EQ(D::TypeMasque, c.type);
        const qb::CommandBarControl* transformer = p->CommandBars->FindControl(400);
        const qb::CommandBarControl* afficher = p->CommandBars->FindControl(401);
        ASSERT_TRUE(transformer && afficher);
        EXPECT_EQ(transformer->Enabled(), c.transformer);
        EXPECT_EQ(afficher->Enabled(), c.afficher);
        frm_MaskFiltre::Decharger();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(script.unexpected(), 0);
}

} // namespace
