// The layers pane under the mouse and the keys: the zones of a row, Ctrl and
// Shift selection, dragging rows to reorder objects and move them between
// layers, the smooth scroll, the right-click menu, and the pane in the
// started program from reordering to saving.
#include "layers_fixture.h"

#include "app/mod_InitialisationDestruction.h"
#include "core/main_window.h"
#include "canvas/state_view.h"
#include "core/state_startup.h"
#include "document/mod_Creation.h"
#include "document/mod_Fichier.h"
#include "document/mod_UndoRedo.h"
#include "document/state_project.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "platform/not_built.h"
#include "support/window_fixture.h"
#include "ui/frm_Vignette.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>

using namespace layers_test;

namespace {

constexpr int Gauche = 1, Droit = 2, Maj = 1, Ctrl = 2;

// The drawn top of row `ligne` (scroll offset applied).
float HautLigne(int ligne) {
    int haut = 0;
    for (int i = 1; i < ligne; ++i) haut += mod_Vignette::HauteurLigne(i);
    return float(haut + d::DecalageCalques);
}

class MouseTest : public LayersTest {
protected:
    void SetUp() override {
        if (d::EcranRefLargeur == 0) {
            d::EcranRefLargeur = 1920;
            d::EcranRefHauteur = 1200;
        }
        mod_InitialisationDestruction::CreerRessourcesGraphiques();
        panneau = std::make_unique<frm_Vignette>();
        panneau->resize(330, 240);
        panneau->show();
        QApplication::processEvents();
        d::Occupe = false;
    }
    void TearDown() override {
        panneau.reset();
        LayersTest::TearDown();
    }
    // A press and a release at (x, y within row `ligne`).
    void Clic(float x, int ligne, float dy, int shift = 0) {
        const float y = HautLigne(ligne) + dy;
        panneau->picLayer_MouseDown(Gauche, shift, x, y);
        panneau->picLayer_MouseUp(Gauche, shift, x, y);
    }
    // A press on the thumbnail of row `depart`, released on row `arrivee`.
    void Glisser(int depart, int arrivee) {
        panneau->picLayer_MouseDown(Gauche, 0, 80, HautLigne(depart) + 10);
        panneau->picLayer_MouseUp(Gauche, 0, 80, HautLigne(arrivee) + 10);
    }

    std::unique_ptr<frm_Vignette> panneau;
};

// ---- Row arithmetic ------------------------------------------------------------------

TEST_F(MouseTest, RowArithmeticGivesTheRenamePlaceNeighboursAndAPermutation) {
    Page({{1}, {2}, {2}}, 2);
    ASSERT_EQ(Lignes(), "L2 o3 o2 L1 o1");
    EXPECT_EQ(frm_Vignette::GetPositionTitre(5, 2), 20 + 50 - 46);
    int32_t p = -1, q = -1;
    frm_Vignette::PreviousGroupAndPosition(4, p, q);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(q, 2); // o2, the row just above
    frm_Vignette::PreviousGroupAndPosition(1, p, q);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(q, 0);
    EXPECT_EQ(frm_Vignette::GetNextPosition(5, 1), 3);
    EXPECT_EQ(frm_Vignette::GetNextPosition(5, 5), 0);

    Page({{1}, {1}, {1}, {1}, {1}}, 1);
    frm_Vignette::TransferCourbePosition(5, 6, 2, 4, 2, 1);
    EXPECT_EQ(Pile(), (std::vector<int>{1, 3, 4, 2, 5}));
    frm_Vignette::TransferCourbePosition(5, 6, 4, 1, 2, 1);
    EXPECT_EQ(Pile(), (std::vector<int>{2, 1, 3, 4, 5}));
}

// ---- Zones of an object row ------------------------------------------------------------

struct CasZone {
    const char* nom;
    int defilement; // scroll value
    float x, dy;    // within the row of object 2
    bool cache, verrouille, boiteNom;
};

class RowZones : public MouseTest, public testing::WithParamInterface<CasZone> {};

TEST_P(RowZones, UseTheColumnAndThePlaceWithinTheRow) {
    const CasZone& c = GetParam();
    Page({{1}, {1}, {1}, {1}, {1}, {1}}, 1); // rows L1 o6 o5 o4 o3 o2 o1
    mod_Vignette::DessinerCalques(0, 0, false, true);
    ASSERT_FALSE(panneau->vScroll->isHidden());
    panneau->vScroll->setValue(c.defilement);
    ASSERT_EQ(d::DecalageCalques, -c.defilement);
    d::ObjetCourant = 6;
    const int ligne = 6;
    ASSERT_EQ(d::ListeCalques[ligne].Objet, 2);
    Clic(c.x, ligne, c.dy);
    EXPECT_EQ(d::Objets[2].Visible == vb::False, c.cache);
    EXPECT_EQ(d::Objets[2].Verrouille != vb::False, c.verrouille);
    EXPECT_EQ(!panneau->txtTitre->isHidden(), c.boiteNom);
    if (c.boiteNom) {
        EXPECT_EQ(panneau->txtTitre->y(), frm_Vignette::GetPositionTitre(7, ligne) - c.defilement);
        EXPECT_EQ(panneau->txtTitre->selectedText(), d::Objets[2].Nom);
    }
    // The eye and padlock leave the current object alone.
    if (c.x < 50) {
        EXPECT_EQ(d::ObjetCourant, 6);
    }
    EXPECT_FALSE(d::Occupe);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowZones,
    testing::Values(CasZone{"eye", 0, 20, 10, true, false, false}, CasZone{"padlock", 0, 20, 40, false, true, false},
                    CasZone{"eyeScrolled", 37, 20, 10, true, false, false},
                    CasZone{"padlockScrolled", 37, 20, 40, false, true, false},
                    CasZone{"rename", 0, 130, 10, false, false, true},
                    CasZone{"renameScrolled", 37, 130, 20, false, false, true},
                    CasZone{"lowerRight", 0, 130, 40, false, false, false},
                    CasZone{"edge50", 0, 50, 10, false, false, false},
                    CasZone{"edge120", 0, 120, 10, false, false, false}),
    [](const testing::TestParamInfo<CasZone>& i) { return std::string(i.param.nom); });

// ---- Drops ------------------------------------------------------------------------------

struct CasDepot {
    const char* nom;
    std::vector<Place> page;
    int calques;
    std::vector<int> selection; // several: a multi-selection
    int depart, arrivee;        // rows
    std::vector<int> pile;      // after, bottom first
    std::string lignes;         // after
};

class Drops : public MouseTest, public testing::WithParamInterface<CasDepot> {};

TEST_P(Drops, PutTheDraggedObjectsNextToTheTarget) {
    const CasDepot& c = GetParam();
    Page(c.page, c.calques);
    Selectionner(c.selection);
    d::ObjetCourant = int16_t(d::ListeCalques[size_t(c.depart)].Objet);
    Glisser(c.depart, c.arrivee);
    EXPECT_EQ(Pile(), c.pile);
    EXPECT_EQ(Lignes(), c.lignes);
    EXPECT_FALSE(d::Occupe);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Drops,
    testing::Values(
        CasDepot{"ontoItsOwnRow", {{1}, {1}, {1}}, 1, {}, 3, 3, {1, 2, 3}, "L1 o3 o2 o1"},
        CasDepot{"ontoAnotherLayer", {{1}, {1}, {2}, {2}}, 2, {}, 6, 3, {2, 3, 1, 4}, "L2 o4 o1 o3 L1 o2"},
        CasDepot{"singleDown", {{1}, {1}, {1}}, 1, {}, 2, 4, {3, 1, 2}, "L1 o2 o1 o3"},
        CasDepot{"singleUp", {{1}, {1}, {1}}, 1, {}, 4, 2, {2, 3, 1}, "L1 o1 o3 o2"},
        CasDepot{"bandBelow", {{1}, {1}, {1}, {1}, {1}}, 1, {4, 5}, 2, 6, {4, 5, 1, 2, 3}, "L1 o3 o2 o1 o5 o4"},
        CasDepot{"bandAbove", {{1}, {1}, {1}, {1}, {1}}, 1, {1, 2}, 5, 2, {3, 4, 5, 1, 2}, "L1 o2 o1 o5 o4 o3"},
        CasDepot{"bandOntoItself", {{1}, {1}, {1}, {1}}, 1, {2, 3}, 3, 4, {1, 2, 3, 4}, "L1 o4 o3 o2 o1"},
        CasDepot{"ontoFirstHeader", {{1}, {1}, {1}}, 1, {1, 2}, 3, 1, {3, 1, 2}, "L2 o2 o1 L1 o3"},
        CasDepot{"singleOntoFirstHeader", {{1}, {1}, {1}}, 1, {}, 4, 1, {2, 3, 1}, "L2 o1 L1 o3 o2"},
        CasDepot{"downOntoAHeader", {{1}, {2}, {2}}, 2, {}, 2, 4, {1, 3, 2}, "L2 o2 L1 o3 o1"}),
    [](const testing::TestParamInfo<CasDepot>& i) { return std::string(i.param.nom); });

TEST_F(MouseTest, ADropOnTheFirstHeaderMakesAnOpenLayerUntilTheLimit) {
    Page({{1}, {1}, {1}}, 1);
    d::ObjetCourant = 1;
    Glisser(4, 1);
    ASSERT_EQ(mod_Vignette::NombreCalques(), 2);
    EXPECT_NE(d::EtatsCalques[2], vb::False);
    EXPECT_EQ(d::Objets[1].Calque, 2);
    EXPECT_EQ(d::CalqueCourant, 2);

    // At the limit: the message, and nothing moves.
    Page({{1}, {1}, {1}}, mod_Vignette::NombreMaxCalques);
    const std::string avant = Lignes();
    d::ObjetCourant = 1;
    script.answerMessage(vb::vbOK);
    const int derniere = int(d::ListeCalques.size()) - 1;
    Glisser(derniere, derniere - 3); // onto layer 1's row, the first layer row

    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].text,
              captions_propres::Texte(captions_propres::TropDeCalques).arg(mod_Vignette::NombreMaxCalques));
    EXPECT_EQ(Pile(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Lignes(), avant);
    EXPECT_EQ(mod_Vignette::NombreCalques(), mod_Vignette::NombreMaxCalques);
    EXPECT_FALSE(d::Occupe);
}

// ---- Selection by Ctrl and Shift, layer rows ---------------------------------------------

TEST_F(MouseTest, CtrlAndShiftClicksSelect) {
    Page({{1}, {1}, {1}, {1}}, 1); // L1 o4 o3 o2 o1
    // Shift with no current object: from the bottom of the stack up to the row.
    Clic(130, 3, 40, Maj);
    EXPECT_NE(d::MultiSelection, vb::False);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(d::Objets[size_t(i)].Selectionne != vb::False, i <= 3) << i;
    // Shift on the current object's row clears the selection.
    d::ObjetCourant = 3;
    Clic(130, 3, 40, Maj);
    EXPECT_EQ(d::MultiSelection, vb::False);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(d::Objets[size_t(i)].Selectionne, vb::False) << i;

    // Ctrl: a second object makes a multi-selection, a second click on it
    // leaves the current object alone again.
    d::ModeOutil = tool_modes::OutilRectangle;
    Clic(130, 5, 40, Ctrl); // object 1
    EXPECT_NE(d::MultiSelection, vb::False);
    EXPECT_NE(d::Objets[1].Selectionne, vb::False);
    EXPECT_NE(d::Objets[3].Selectionne, vb::False);
    EXPECT_EQ(d::ModeOutil, tool_modes::OutilSelection);
    Clic(130, 5, 40, Ctrl);
    EXPECT_EQ(d::MultiSelection, vb::False);
    EXPECT_EQ(d::ObjetCourant, 3);
    EXPECT_EQ(d::Objets[3].Selectionne, vb::False);
    Clic(130, 2, 40, Ctrl); // object 4 joins
    Clic(130, 2, 40, Ctrl); // and leaves
    Clic(130, 3, 40, Ctrl); // the current one: no current object
    EXPECT_EQ(d::ObjetCourant, 0);
}

TEST_F(MouseTest, ClosingALayerTakesItsRowsOutOfHitTesting) {
    Page({{1}, {2}, {2}}, 2); // L2 o3 o2 L1 o1
    Clic(100, 1, 10);
    EXPECT_EQ(d::EtatsCalques[2], vb::False);
    EXPECT_EQ(d::CalqueCourant, 2);
    // o1's row now starts at 40.
    panneau->picLayer_MouseDown(Gauche, 0, 20, 45);
    panneau->picLayer_MouseUp(Gauche, 0, 20, 45);
    EXPECT_EQ(d::Objets[1].Visible, vb::False);
    EXPECT_NE(d::Objets[2].Visible, vb::False);

    // The layer row's icons: lock all, show and unlock all, hide one by one.
    Clic(100, 1, 10); // open again
    Clic(60, 1, 10);
    EXPECT_NE(d::Objets[2].Verrouille, vb::False);
    EXPECT_NE(d::Objets[3].Verrouille, vb::False);
    Clic(30, 1, 10);
    EXPECT_EQ(d::Objets[2].Visible, vb::False);
    Clic(80, 1, 10);
    EXPECT_NE(d::Objets[2].Visible, vb::False);
    EXPECT_EQ(d::Objets[3].Verrouille, vb::False);
    // X = 110 is neither the arrow nor the name.
    Clic(110, 1, 10);
    EXPECT_NE(d::EtatsCalques[2], vb::False);
}

TEST_F(MouseTest, EveryReleaseThatEndsRefreshesTheAttributesPane) {
    Page({{1}, {1}}, 1);
    d::ObjetCourant = 2;
    d::Objets[2].Opacite = 77;
    std::vector<int32_t> montrees;
    const auto avant = main_window::Services().AfficherAttributsFenetre;
    main_window::Services().AfficherAttributsFenetre = [&](int32_t opacite, double, int32_t) {
        montrees.push_back(opacite);
    };
    Glisser(2, 2); // changes nothing
    main_window::Services().AfficherAttributsFenetre = avant;
    EXPECT_EQ(montrees, std::vector<int32_t>{77});
    EXPECT_FALSE(d::Occupe);
}

// ---- Scroll bar, smooth scroll, menu ------------------------------------------------------

TEST_F(MouseTest, TheScrollStepsAndTheSmoothScrollToTheCurrentRow) {
    Page({{1}, {1}, {1}, {1}, {1}, {1}}, 1);
    mod_Vignette::DessinerCalques(0, 0, false, true);
    const int r = 20 + 6 * 50 + 40 - panneau->HauteurConteneur();
    ASSERT_GT(r, 0);
    EXPECT_EQ(panneau->vScroll->pageStep(), r);
    EXPECT_EQ(panneau->vScroll->singleStep(), int(std::lround(r / 10.0)));

    // The top row is current: its top (20) is within 20 pixels of the value.
    d::ObjetCourant = 6;
    panneau->vScroll->setValue(30);
    ASSERT_EQ(d::HautLigneSurlignee, 20);
    panneau->SetPosVignetteSelected();
    EXPECT_TRUE(panneau->Timer1->isActive());
    panneau->Timer1_Timer();
    EXPECT_FALSE(panneau->Timer1->isActive());
    EXPECT_EQ(panneau->vScroll->value(), 20);

    // Further away: a few ticks.
    d::ObjetCourant = 4; // top 120
    panneau->vScroll->setValue(0);
    ASSERT_EQ(d::HautLigneSurlignee, 120);
    panneau->SetPosVignetteSelected();
    panneau->Timer1_Timer();
    EXPECT_TRUE(panneau->Timer1->isActive());
    EXPECT_EQ(panneau->vScroll->value(), 90);
    panneau->Timer1_Timer();
    EXPECT_FALSE(panneau->Timer1->isActive());
    EXPECT_EQ(panneau->vScroll->value(), 120);

    // A row below the bar's end: the bar stops at its end.
    d::ObjetCourant = 1;
    panneau->vScroll->setValue(0);
    ASSERT_GT(d::HautLigneSurlignee, r);
    panneau->SetPosVignetteSelected();
    for (int i = 0; i < 10 && panneau->Timer1->isActive(); ++i) panneau->Timer1_Timer();
    EXPECT_FALSE(panneau->Timer1->isActive());
    EXPECT_EQ(panneau->vScroll->value(), r);
}

TEST_F(MouseTest, TheRightClickMenuOutsidePictureModeOnly) {
    Page({{1}}, 1);
    QMenu* menu = panneau->AfficherMenuLayer(false);
    ASSERT_NE(menu, nullptr);
    std::vector<int> ids;
    for (QAction* a : menu->actions()) ids.push_back(a->data().toInt());
    EXPECT_EQ(ids, (std::vector<int>{23100, 23101, 23102, 23103, 23104, 23105}));

    d::ModeOutil = tool_modes::OutilRetouche;
    EXPECT_EQ(panneau->AfficherMenuLayer(false), nullptr);
    panneau->picLayer_MouseUp(Droit, 0, 100, 30);
    EXPECT_EQ(panneau->findChild<QMenu*>(QStringLiteral("Popup")), nullptr);
    // The tool bar: the layer buttons give way to the shape library.
    panneau->CommandBars_Update();
    for (QAction* a : panneau->CommandBars->actions()) {
        const int id = a->data().toInt();
        if (id == 0) continue;
        EXPECT_EQ(a->isVisible(), id == 200) << id;
    }
}

// ---- The pane in the program ---------------------------------------------------------------

class LayersPaneMouseTest : public StartedWindowTest {
protected:
    void ResetState() override {
        StartedWindowTest::ResetState();
        d::Objets.assign(1, ObjetDessin{});
        d::Occupe = false;
    }
    frm_Vignette& Volet() { return *frm_Vignette::Instance(); }
    void Clic(float x, int ligne, float dy, int shift = 0) {
        const float y = HautLigne(ligne) + dy;
        Volet().picLayer_MouseDown(Gauche, shift, x, y);
        Volet().picLayer_MouseUp(Gauche, shift, x, y);
    }
    void Glisser(int depart, int arrivee) {
        Volet().picLayer_MouseDown(Gauche, 0, 80, HautLigne(depart) + 10);
        Volet().picLayer_MouseUp(Gauche, 0, 80, HautLigne(arrivee) + 10);
    }
    void Touche(Qt::Key touche, QEvent::Type genre = QEvent::KeyPress) {
        QKeyEvent e(genre, touche, Qt::ControlModifier);
        QApplication::sendEvent(Volet().picLayer, &e);
    }
};

TEST_F(LayersPaneMouseTest, CtrlXCutsWithASnapshotCtrlCTakesNone) {
    ASSERT_NE(frm_Vignette::Instance(), nullptr);
    mod_Creation::CreerRectangle(20, 20, 30, 30);
    mod_Creation::CreerRectangle(60, 20, 30, 30);
    d::ObjetCourant = 2;
    const int32_t etats = d::DernierEtat;
    Volet().picLayer_KeyUp('C', Ctrl);
    EXPECT_EQ(d::DernierEtat, etats);
    Volet().picLayer_KeyUp('X', Ctrl);
    EXPECT_EQ(d::DernierEtat, etats + 1);
    EXPECT_EQ(d::ObjetCourant, 0);
}

TEST_F(LayersPaneMouseTest, ReorderGroupHideLockAndRenameSurviveUndoAndSaving) {
    ASSERT_NE(frm_Vignette::Instance(), nullptr);
    for (int i = 0; i < 3; ++i) mod_Creation::CreerRectangle(20 + 40 * i, 20, 30, 30);
    mod_Vignette::ActualiserListeCalques();
    mod_UndoRedo::SauverEtat(true); // as the canvas does after drawing
    ASSERT_EQ(Lignes(), "L1 o3 o2 o1"); // A = 1, B = 2, C = 3

    // 1. A's thumbnail dragged onto C: above it. Undo and redo.
    Glisser(4, 2);
    ASSERT_EQ(Pile(), (std::vector<int>{2, 3, 1}));
    Touche(Qt::Key_Z);
    EXPECT_EQ(Pile(), (std::vector<int>{1, 2, 3}));
    Touche(Qt::Key_Y);
    ASSERT_EQ(Pile(), (std::vector<int>{2, 3, 1}));
    ASSERT_EQ(Lignes(), "L1 o1 o3 o2");

    // 2. B clicked, C Ctrl-clicked, both dropped on the first header.
    Clic(80, 4, 10);
    Clic(130, 3, 40, Ctrl);
    ASSERT_NE(d::MultiSelection, vb::False);
    Glisser(3, 1);
    ASSERT_EQ(Lignes(), "L2 o3 o2 L1 o1");

    // 3. A hidden by its eye, B locked by its padlock.
    Clic(20, 5, 10);
    Clic(20, 3, 40);
    // 4. C renamed.
    Clic(130, 2, 10);
    ASSERT_FALSE(Volet().txtTitre->isHidden());
    Volet().txtTitre->setText(QStringLiteral("Ciel"));
    QKeyEvent entree(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(Volet().txtTitre, &entree);

    // 5. Saved and opened again.
    d::CheminProjet = home.root() + "/souris.qbt";
    ASSERT_TRUE(mod_Fichier::EnregistrerProjet());
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(home.root() + "/souris.qbt", false);
    ASSERT_EQ(d::Objets.size(), 4u);
    EXPECT_EQ(Pile(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Lignes(), "L2 o3 o2 L1 o1");
    EXPECT_EQ(d::Objets[1].Visible, vb::False);
    EXPECT_NE(d::Objets[2].Verrouille, vb::False);
    EXPECT_EQ(d::Objets[3].Nom, "Ciel");
}

} // namespace
