// Placing shapes exactly in the started window, on a page in millimetres:
// a simple shape chosen in the library pane and drawn three times, all
// selected with the position panel open; the alignment panel by its key
// aligns their right edges and vertical centres, then distributes them across
// the page; closed, it gives the position panel back, whose typed position and
// locked proportional width move and size the selection; one undo takes the
// last change back; the panels' key and command open and close them, and the
// project saved and reopened holds the same frames. A size changed from the
// panel shows in the layers pane's row. A picture file, a library shape and
// the system clipboard's picture and text, inserted with the panel open,
// show their size in it.
#include "canvas/input/state_input.h"
#include "core/state_resources.h"
#include "document/mod_Fichier.h"
#include "document/mod_Transformation.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "platform/gdip_region.h"
#include "platform/spin_edit.h"
#include "platform/thumbnail_list.h"
#include "support/canvas_gestures.h"
#include "support/window_fixture.h"
#include "ui/frm_Alignement.h"
#include "ui/frm_LTWH.h"
#include "ui/frm_Shape.h"
#include "ui/frm_Vignette.h"
#include "ui/mod_Format.h"
#include "ui/mod_Vignette.h"
#include "vector/mShape_Operations.h"
#include "vector/state_shapes.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

namespace D = mod_Declaration;
using qbtest::Ecran;
using qbtest::NombreObjets;

class PositionRoadTest : public StartedWindowTest {
protected:
    // A panel a test leaves open goes with the windows; its flag goes too.
    void ResetState() override {
        StartedWindowTest::ResetState();
        D::LTWHOuvert = D::PanneauLTWHFerme = vb::False;
    }
    void SetUp() override {
        StartedWindowTest::SetUp();
        window->resize(1600, 1000);
        QCoreApplication::processEvents();
        // An A4 page across, in millimetres.
        D::GenrePage = 1;
        D::DocLargeur = 297;
        D::DocHauteur = 210;
        mod_Format::ChangerFormatPage();
        QCoreApplication::processEvents();
        ASSERT_TRUE(vb::IsTrue(D::FormatPhysique));
        ASSERT_GT(D::Zoom, 0);
    }
    void Touche(Qt::Key touche, Qt::KeyboardModifiers modificateurs) {
        QTest::keyClick(window->picDraw, touche, modificateurs);
        QCoreApplication::processEvents();
    }
    // A value typed in a panel field and entered.
    static void Taper(qb::SpinEditReel* champ, const QString& texte) {
        champ->setFocus();
        champ->selectAll();
        QTest::keyClicks(champ, texte);
        QTest::keyClick(champ, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    static std::vector<int> Formes() {
        std::vector<int> k;
        for (size_t i = 1; i < D::Objets.size(); ++i)
            if (D::Objets[i].Rang > 0) k.push_back(int(i));
        return k;
    }
    static QRectF Contour(int k) { return qb::GdipRegion(*D::Objets[size_t(k)].Chemin).GetBounds(); }
    // The selection frame in page units.
    static QRectF CadreMm() {
        const mod_Transformation::RectF c = mod_Transformation::CalculerCadreSelection(int32_t(D::Objets.size()) - 1);
        const double kx = double(D::PageLargeur) / D::DocLargeur, ky = double(D::PageHauteur) / D::DocHauteur;
        return {(c.X - D::PageGauche) / kx, (c.Y - D::PageHaut) / ky, c.Width / kx, c.Height / ky};
    }
};

TEST_F(PositionRoadTest, AlignDistributeThenPlaceInMillimetresAndKeepItOnReopening) {
    // In the library pane, the simple shapes and a click on the hexagon: the shape tool takes it.
    constexpr int FormesSimples = 32;
    Commande(2000);
    window->SelectPane(6);
    QCoreApplication::processEvents();
    frm_Shape::Fenetre* bibliotheque = frm_Shape::Chargee();
    ASSERT_NE(bibliotheque, nullptr);
    bibliotheque->cmbDir->setCurrentIndex(FormesSimples);
    Q_EMIT bibliotheque->cmbDir->activated(FormesSimples);
    ASSERT_TRUE(WaitFor([&] { return !bibliotheque->tmrExploreShapeFolder.isActive(); }));
    QCoreApplication::processEvents();
    ASSERT_EQ(bibliotheque->ucShapeView->ItemText(2), "Hexagone.vxs");
    bibliotheque->ucShapeView_ItemClick(2);
    QCoreApplication::processEvents();
    ASSERT_EQ(D::ModeOutil, tool_modes::OutilForme);

    // Three of them dragged at different sizes, then the selection tool, the position panel and Ctrl+A.
    const QRectF dessins[] = {{300, 200, 120, 80}, {500, 320, 200, 140}, {800, 250, 90, 180}};
    for (const QRectF& r : dessins)
        qbtest::Glisser(window->picDraw, Ecran(r.topLeft()), Ecran(r.bottomRight()));
    ASSERT_EQ(NombreObjets(), 3);
    for (int k : Formes()) EXPECT_EQ(D::Objets[size_t(k)].Noeuds.size(), 6u) << k;
    Commande(2000);
    ASSERT_EQ(D::ModeOutil, tool_modes::OutilSelection);
    Commande(4018);
    ASSERT_NE(frm_LTWH::Instance(), nullptr);
    Touche(Qt::Key_A, Qt::ControlModifier);
    const std::vector<int> formes = Formes();
    ASSERT_EQ(formes.size(), 3u);
    for (int k : formes) ASSERT_TRUE(vb::IsTrue(D::Objets[size_t(k)].Selectionne)) << k;

    // Ctrl+Shift+L: the alignment panel takes the position panel's place.
    Touche(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    frm_Alignement* a = frm_Alignement::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(frm_LTWH::Instance(), nullptr);
    a->chkRight->click();
    a->chkHMiddle->click();
    ASSERT_EQ(D::TypeAlignementH, 3);
    ASSERT_EQ(D::TypeAlignementV, 2);
    a->cmdAppliquer->click();
    QCoreApplication::processEvents();
    const QRectF premier = Contour(formes[0]);
    for (int k : formes) {
        EXPECT_NEAR(Contour(k).right(), premier.right(), 1.0) << k;
        EXPECT_NEAR(Contour(k).center().y(), premier.center().y(), 1.0) << k;
    }

    // The horizontal distribution, spacing 20: from the page's left edge to its right edge.
    a->CommandBars_Execute(*a->CommandBars->FindControl(201));
    a->SpinEspacement->SetValue(20);
    const int32_t etats = D::DernierEtat;
    a->cmdAppliquer->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(D::DernierEtat - etats, 1);
    double debut = D::PageGauche;
    for (int k : formes) {
        EXPECT_NEAR(Contour(k).left(), debut, 1.0) << k;
        EXPECT_NEAR(Contour(k).center().y(), premier.center().y(), 1.0) << k;
        debut = Contour(k).right() + 20;
    }
    EXPECT_NEAR(Contour(formes.back()).right(), D::PageGauche + D::PageLargeur, 1.0);

    // Closed, it gives the position panel back.
    a->cmdFermer->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(frm_Alignement::Instance(), nullptr);
    frm_LTWH* p = frm_LTWH::Instance();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(vb::IsTrue(D::LTWHOuvert));
    EXPECT_EQ(p->CommandBars->FindControl(300)->Caption(), QStringLiteral("Dimensions :"));

    Taper(p->SpinX, QStringLiteral("10"));
    Taper(p->SpinY, QStringLiteral("20"));
    EXPECT_NEAR(CadreMm().x(), 10, 0.01);
    EXPECT_NEAR(CadreMm().y(), 20, 0.01);

    const QRectF avantLargeur = CadreMm();
    for (QCheckBox* c : {p->chkLock, p->chkProportion})
        if (!c->isChecked()) c->click();
    ASSERT_TRUE(p->chkLock->isChecked() && p->chkProportion->isChecked());
    Taper(p->SpinW, QStringLiteral("100"));
    EXPECT_NEAR(CadreMm().width(), 100, 0.01);
    EXPECT_NEAR(CadreMm().height(), 100 * avantLargeur.height() / avantLargeur.width(), 0.05);
    EXPECT_NEAR(p->SpinH->Value(), CadreMm().height(), 0.01);

    // One undo: the width change goes, the typed position stays.
    Touche(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NEAR(CadreMm().width(), avantLargeur.width(), 0.01);
    EXPECT_NEAR(CadreMm().height(), avantLargeur.height(), 0.01);
    EXPECT_NEAR(CadreMm().x(), 10, 0.01);
    EXPECT_NEAR(CadreMm().y(), 20, 0.01);

    // Ctrl+Shift+K closes the position panel; command 106 opens the alignment panel.
    Touche(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(frm_LTWH::Instance(), nullptr);
    Commande(106);
    EXPECT_NE(frm_Alignement::Instance(), nullptr);

    std::vector<QRectF> avant;
    for (int k : Formes()) avant.push_back(Contour(k));
    const QString projet = home.root() + "/placement.qbt";
    script.answerFile(projet);
    Touche(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFileInfo::exists(projet));
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(projet, false);
    QCoreApplication::processEvents();
    const std::vector<int> rouvertes = Formes();
    ASSERT_EQ(rouvertes.size(), avant.size());
    for (size_t i = 0; i < avant.size(); ++i) {
        const QRectF r = Contour(rouvertes[i]);
        EXPECT_NEAR(r.left(), avant[i].left(), 0.01) << i;
        EXPECT_NEAR(r.top(), avant[i].top(), 0.01) << i;
        EXPECT_NEAR(r.width(), avant[i].width(), 0.01) << i;
        EXPECT_NEAR(r.height(), avant[i].height(), 0.01) << i;
    }
    EXPECT_EQ(script.unexpected(), 0);
}

// Each way of inserting an object, with the panel open and nothing selected:
// the panel then shows the new object's size (a stale one would make a typed
// X also move the new object to the previous selection's Y).
TEST_F(PositionRoadTest, ThePanelShowsEachInsertedObject) {
    const QString photo = home.root() + "/photo.png";
    QImage image(120, 80, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(photo));
    window->SelectPane(6);
    QCoreApplication::processEvents();
    frm_Shape::Fenetre* bibliotheque = frm_Shape::Chargee();
    ASSERT_NE(bibliotheque, nullptr);
    constexpr int FormesSimples = 32;
    bibliotheque->cmbDir->setCurrentIndex(FormesSimples);
    Q_EMIT bibliotheque->cmbDir->activated(FormesSimples);
    ASSERT_TRUE(WaitFor([&] { return !bibliotheque->tmrExploreShapeFolder.isActive(); }));
    QCoreApplication::processEvents();
    bibliotheque->ucShapeView->SetItemSelected(2, true);
    Commande(2000);
    Touche(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    frm_LTWH* p = frm_LTWH::Instance();
    ASSERT_NE(p, nullptr);
    const struct {
        const char* nom;
        std::function<void()> inserer;
    } cas[] = {
        {"picture file",
         [&] {
             script.answerFile(photo);
             Touche(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
         }},
        {"library shape", [] { mShape::InsererShape(); }},
        {"clipboard picture",
         [&] {
             QGuiApplication::clipboard()->setImage(image.scaled(60, 90));
             Touche(Qt::Key_V, Qt::ControlModifier);
         }},
        {"clipboard text",
         [&] {
             QGuiApplication::clipboard()->setText(QStringLiteral("Bonjour"));
             Touche(Qt::Key_V, Qt::ControlModifier);
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Commande(2000);
        for (ObjetDessin& o : D::Objets) o.Selectionne = vb::False;
        D::MultiSelection = vb::False;
        D::ObjetCourant = 0;
        frm_LTWH::SetSpin(true, 0);
        ASSERT_EQ(p->SpinW->Value(), 0);
        const int objets = NombreObjets();
        c.inserer();
        ASSERT_EQ(NombreObjets(), objets + 1);
        ASSERT_EQ(frm_LTWH::Instance(), p);
        const QRectF cadre = CadreMm();
        ASSERT_GT(cadre.width(), 0);
        EXPECT_NEAR(p->SpinW->Value(), cadre.width(), 0.01);
        EXPECT_NEAR(p->SpinH->Value(), cadre.height(), 0.01);
    }
    EXPECT_EQ(script.unexpected(), 0);
}

// Each way of changing the size from the panel: once the change is over the
// layers pane's row shows the new size, as a redraw made then would.
TEST_F(PositionRoadTest, TheLayersPaneShowsTheSizeSetInThePanel) {
    ASSERT_GT(qbtest::DessinerRectangle(*window, {300, 200}, {700, 500}), 0);
    Commande(2000);
    Touche(Qt::Key_A, Qt::ControlModifier);
    Touche(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    frm_LTWH* p = frm_LTWH::Instance();
    frm_Vignette* volet = frm_Vignette::Instance();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(volet, nullptr);
    // The offscreen window leaves the docked pane a few pixels high: room for its rows.
    volet->resize(330, 400);
    QCoreApplication::processEvents();
    struct Cas {
        const char* nom;
        void (*changer)(frm_LTWH&);
    } cas[] = {
        {"typed width", [](frm_LTWH& f) { Taper(f.SpinW, QStringLiteral("50")); }},
        {"rotation arrow", [](frm_LTWH& f) { f.SpinA_Spin(0); }},
        {"square preset", [](frm_LTWH& f) { f.cmbSpecial_Click(0); }},
    };
    for (const Cas& c : cas) {
        mod_Vignette::DessinerCalques(0, 0, false, false);
        const QImage avant = volet->ImagePresentee();
        c.changer(*p);
        ASSERT_TRUE(WaitFor([p] { return !p->TimerRegions.isActive(); })) << c.nom;
        const QImage montree = volet->ImagePresentee();
        mod_Vignette::DessinerCalques(0, 0, false, false);
        ASSERT_NE(volet->ImagePresentee(), avant) << c.nom << ": the row shows the size";
        EXPECT_EQ(montree, volet->ImagePresentee()) << c.nom;
    }
    EXPECT_EQ(script.unexpected(), 0);
}

} // namespace
