#include "document/ReglagesDocument.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/Repere.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "platform/binary_io.h"
#include "platform/vb_numbers.h"
#include "canvas/mod_Tracer.h"
#include "ui/frm_Repere.h"
#include "ui/frm_SVG.h"
#include "ui/mod_Repere.h"
#include "ui/rulers.h"
#include "document/command_ids.h"
#include "support/canvas_gestures.h"
#include "support/window_fixture.h"

#include "platform/gdip_path.h"
#include "platform/spin_edit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace D = mod_Declaration;

namespace {

Repere Guide(int32_t position) {
    Repere g;
    g.Position = position;
    return g;
}

// Zoom 1 with no offsets: canvas pixels are document pixels. A frame 100 x 50
// grabbed at its top-left corner, a 1280 x 960 page at (320, 110).
class GuidesTest : public ::testing::Test {
protected:
    void SetUp() override {
        D::Zoom = 1;
        D::DecalageX = D::DecalageY = 0;
        D::EcranRefLargeur = 1920;
        D::EcranRefHauteur = 1200;
        D::PageGauche = 320;
        D::PageHaut = 110;
        D::PageLargeur = 1280;
        D::PageHauteur = 960;
        D::RepereLignesV = D::RepereLignesH = 0;
        D::RepereGouttiere = 0;
        D::RepereProportions = 0;
        D::GuidesRegleV.assign(1, Repere{});
        D::GuidesRegleH.assign(1, Repere{});
        D::EcartGauche = 1;  // x - L + 1 with the pointer on L
        D::EcartHaut = 1;
        D::EcartDroite = -100;
        D::EcartBas = -50;
        D::EcartCentreX = -50;
        D::EcartCentreY = -25;
        D::ModeOutil = 0;
        main_window::Services() = ServicesFenetre{};
    }
    // A grid or guides a case left would be drawn over a later test's page.
    void TearDown() override {
        D::RepereLignesV = D::RepereLignesH = 0;
        D::GuidesRegleV.assign(1, Repere{});
        D::GuidesRegleH.assign(1, Repere{});
    }
    mod_Repere::MarqueursAimantation m;
};

TEST_F(GuidesTest, FileFormIs18BytesARecordAndDropsThePaths) {
    std::vector<Repere> liste{Repere{}, Guide(960), Guide(-5)};
    liste[1].Reserve1 = 0x11223344;
    liste[2].EnDeplacement = vb::True;
    liste[1].Chemin = mod_Repere::CheminRepere(960, true);
    qb::BinaryWriter w;
    mod_Repere::EcrireReperes(w, liste);
    const QByteArray attendu = QByteArray::fromHex(
        "02000000"
        "00000000" "00000000" "00000000" "00000000" "0000"
        "c0030000" "44332211" "00000000" "00000000" "0000"
        "fbffffff" "00000000" "00000000" "00000000" "ffff");
    EXPECT_EQ(w.bytes().toHex(), attendu.toHex());

    std::vector<Repere> lue{Guide(1)};
    qb::BinaryReader r(attendu);
    ASSERT_TRUE(mod_Repere::LireReperes(r, lue));
    ASSERT_EQ(lue.size(), 3u);
    EXPECT_EQ(lue[1].Position, 960);
    EXPECT_EQ(lue[1].Reserve1, 0x11223344);
    EXPECT_EQ(lue[2].EnDeplacement, vb::True);
    for (const Repere& g : lue) EXPECT_FALSE(g.Chemin);
}

TEST_F(GuidesTest, ReadingRefusesBadCountsAndKeepsTheList) {
    const QByteArray cas[] = {
        QByteArray::fromHex("ffffffff"),                                   // negative upper bound
        QByteArray::fromHex("01000000") + QByteArray(18, '\0'),            // one record short
        QByteArray::fromHex("ffffff7f"),                                   // a huge count
    };
    for (const QByteArray& octets : cas) {
        std::vector<Repere> liste{Repere{}, Guide(7)};
        qb::BinaryReader r(octets);
        EXPECT_FALSE(mod_Repere::LireReperes(r, liste));
        ASSERT_EQ(liste.size(), 2u);
        EXPECT_EQ(liste[1].Position, 7);
    }
}

struct CasAimant {
    const char* nom;
    float x, y;         // pointer
    float xAttendu, yAttendu;
    bool marqueX;
    QColor couleurX;
};

TEST_F(GuidesTest, SnapsToTheFirstGuideThenLetsPageAndGridDecide) {
    D::GuidesRegleV = {Repere{}, Guide(600), Guide(601)};
    const CasAimant cas[] = {
        // Left edge within 4 of both guides: the earlier one in the list wins,
        // resting one pixel right of it.
        {"first guide", 599.5f, 400, 601, 400, true, mod_Repere::CouleurAimantRepere},
        // Exactly the tolerance away does not snap.
        {"tolerance", 606, 400, 606, 400, false, Qt::black},
        // The page's left edge, tested after the guides.
        {"page edge", 319, 400, 321, 400, true, mod_Repere::CouleurAimantRepere},
        // A frame centred on the page: the column-centre test (grid, green) decides.
        {"page centre", 910, 400, 910, 400, true, mod_Repere::CouleurAimantGrille},
    };
    for (const CasAimant& c : cas) {
        float x = c.x, y = c.y;
        mod_Repere::AimanterReperes(x, y, m, 800, 600);
        EXPECT_FLOAT_EQ(x, c.xAttendu) << c.nom;
        EXPECT_FLOAT_EQ(y, c.yAttendu) << c.nom;
        EXPECT_FLOAT_EQ(D::SourisX, x) << c.nom;
        EXPECT_EQ(m.ShapeHitX.Visible, c.marqueX) << c.nom;
        if (c.marqueX) {
            EXPECT_EQ(m.ShapeHitX.Couleur, c.couleurX) << c.nom;
        }
    }
}

TEST_F(GuidesTest, GridLinesAndGutterCells) {
    D::RepereLignesV = 1;
    D::RepereLignesH = 1;
    // Vertical line at 320 + 640 = 960: the right edge snaps, the centre does not.
    float x = 962, y = 400;
    D::EcartDroite = 0;
    D::EcartCentreX = 0;
    D::EcartGauche = 1000; // keep the left edge away
    mod_Repere::AimanterReperes(x, y, m, 800, 600);
    EXPECT_FLOAT_EQ(x, 960);
    EXPECT_EQ(m.ShapeHitX.Couleur, mod_Repere::CouleurAimantGrille);
    EXPECT_EQ(m.ShapeHitX.Ligne.x1(), 960);

    D::RepereGouttiere = 10;
    const mod_Repere::GeometrieGrille g = mod_Repere::CalculerGrille();
    EXPECT_FLOAT_EQ(g.W0, 640);
    EXPECT_FLOAT_EQ(g.Gx, 47.5f); // smaller side 480 x 10 % - 0.5
    EXPECT_FLOAT_EQ(g.Wc, 592.5f);
    EXPECT_DOUBLE_EQ(g.CelluleGauche(1), 320 + 640 + 23.75);
}

// The gutter cells tried one by one in reading order, as a reference for the
// snapping that skips repeats.
void CellulesUneParUne(float& x, float& y, float tolerance) {
    const mod_Repere::GeometrieGrille g = mod_Repere::CalculerGrille();
    auto essai = [&](float& v, double p, float decalage, float ecart) {
        const int32_t c = int32_t(std::floor(p * double(D::Zoom) + double(decalage) + double(ecart)));
        if (float(std::fabs(double(c) - v)) < tolerance) v = float(c);
    };
    for (int32_t j = 0; j <= D::RepereLignesH; ++j)
        for (int32_t i = 0; i <= D::RepereLignesV; ++i) {
            const double gauche = g.CelluleGauche(i), droite = gauche + g.Wc;
            const double haut = g.CelluleHaut(j), bas = haut + g.Hc;
            for (double bord : {gauche, droite})
                for (float e : {D::EcartGauche, D::EcartDroite}) essai(x, bord, D::DecalageX, e);
            for (double bord : {haut, bas})
                for (float e : {D::EcartHaut, D::EcartBas}) essai(y, bord, D::DecalageY, e);
        }
}

TEST_F(GuidesTest, GutterCellsSnapAsWhenEveryCellIsTriedInTurn) {
    D::RepereGouttiere = 30;
    D::EcartCentreX = D::EcartCentreY = 5000; // only the cell edges can snap
    D::EcartDroite = 3;
    D::EcartBas = 2;
    for (int32_t v : {1, 4, 7}) {
        for (int32_t h : {0, 2, 5}) {
            D::RepereLignesV = v;
            D::RepereLignesH = h;
            const mod_Repere::GeometrieGrille g = mod_Repere::CalculerGrille();
            // Pointers around every cell edge, and between them.
            for (int32_t i = 0; i <= v; ++i) {
                for (double d : {-5.0, -2.0, 0.0, 1.5, 3.0, 6.0}) {
                    const float x0 = float(g.CelluleGauche(i) + d), y0 = float(g.CelluleHaut(i % (h + 1)) + d);
                    float x = x0, y = y0;
                    mod_Repere::AimanterReperes(x, y, m, 800, 600);
                    // The page edges and lines come first: the reference starts
                    // where the same steps without cells leave the pointer.
                    float xr = x0, yr = y0;
                    D::RepereGouttiere = 0;
                    mod_Repere::AimanterReperes(xr, yr, m, 800, 600);
                    D::RepereGouttiere = 30;
                    CellulesUneParUne(xr, yr, 4);
                    EXPECT_FLOAT_EQ(x, xr) << v << " " << h << " " << i << " " << d;
                    EXPECT_FLOAT_EQ(y, yr) << v << " " << h << " " << i << " " << d;
                }
            }
        }
    }
}

// Large typed counts (the dialog accepts any count not below 0): one pointer
// move tries each line and column, never every cell.
TEST_F(GuidesTest, LargeGridCountsSnap) {
    D::RepereLignesV = 20000;
    D::RepereLignesH = 20000;
    D::RepereGouttiere = 10;
    float x = 700.3f, y = 500.7f;
    mod_Repere::AimanterReperes(x, y, m, 800, 600);
    EXPECT_TRUE(m.ShapeHitX.Visible);
    EXPECT_TRUE(m.ShapeHitY.Visible);
    D::RepereLignesV = -1; // a stored negative count: no line, no division by zero
    D::RepereLignesH = -5;
    const mod_Repere::GeometrieGrille g = mod_Repere::CalculerGrille();
    EXPECT_FLOAT_EQ(g.W0, 1280);
    EXPECT_FLOAT_EQ(g.H0, 960);
    x = 962;
    mod_Repere::AimanterReperes(x, y, m, 800, 600);
    EXPECT_FLOAT_EQ(x, 962);
}

TEST_F(GuidesTest, DeletingAGuideThatIsNotThereChangesNothing) {
    D::GuidesRegleV = {Repere{}, Guide(10), Guide(20)};
    mod_Repere::CreerCheminsReperes();
    const PathHandle chemin = D::GuidesRegleV[2].Chemin;
    struct { int32_t type, index; size_t taille; } cas[] = {{22, 5, 3}, {22, 0, 3}, {21, 1, 3}, {22, 1, 2}};
    for (const auto& c : cas) {
        D::TypePoignee = c.type;
        D::RepereCourant = c.index;
        mod_Repere::SupprimerRepere();
        EXPECT_EQ(D::GuidesRegleV.size(), c.taille);
        for (size_t i = 1; i < D::GuidesRegleV.size(); ++i) EXPECT_TRUE(D::GuidesRegleV[i].Chemin);
    }
    EXPECT_EQ(D::GuidesRegleV[1].Position, 20);
    EXPECT_EQ(D::GuidesRegleV[1].Chemin, chemin); // moved records keep their paths
}

TEST_F(GuidesTest, AddAndDeleteAll) {
    int redessins = 0;
    main_window::Services().Redessiner = [&](bool) { ++redessins; };
    mod_Repere::AjouterRepereVertical();
    mod_Repere::AjouterRepereVertical();
    mod_Repere::AjouterRepereHorizontal();
    ASSERT_EQ(D::GuidesRegleV.size(), 3u);
    EXPECT_EQ(D::GuidesRegleV[2].Position, 960);
    EXPECT_EQ(D::GuidesRegleH[1].Position, 590);
    EXPECT_TRUE(D::GuidesRegleH[1].Chemin->IsOutlineVisible(QPointF(1900, 590), 4));
    mod_Repere::SupprimerTousReperes();
    EXPECT_EQ(D::GuidesRegleV.size(), 1u);
    EXPECT_EQ(D::GuidesRegleH.size(), 1u);
    EXPECT_EQ(redessins, 4);
}

// A guide pulled out of the vertical ruler: the release fixes it, and always
// ends the drag even when the tool mode changed meanwhile.
TEST_F(GuidesTest, RulerDragEndsAtTheReleaseWhateverTheMode) {
    D::Zoom = 0.5f;
    D::DecalageX = 100;
    for (int mode : {0, 18}) {
        D::GuidesRegleV.assign(1, Repere{});
        D::ModeOutil = 0;
        rulers::RulerV_MouseDown(50, 20, 600);
        EXPECT_EQ(D::DeplacementRepereV, vb::True);
        ASSERT_EQ(D::GuidesRegleV.size(), 2u);
        D::ModeOutil = mode;
        rulers::RulerV_MouseUp(QPointF(300, -40)); // above the canvas: kept
        EXPECT_EQ(D::DeplacementRepereV, vb::False) << mode;
        EXPECT_EQ(D::GuidesRegleV[1].Position, 400) << mode;
        EXPECT_TRUE(D::GuidesRegleV[1].Chemin) << mode;
    }
    D::ModeOutil = 11; // text editing: the ruler makes no guide
    rulers::RulerV_MouseDown(50, 20, 600);
    EXPECT_EQ(D::GuidesRegleV.size(), 2u);
}

class GrilleDialogueTest : public GuidesTest {};

TEST_F(GrilleDialogueTest, LoadingKeepsStoredCountsAndTypedCountsReachTheSetting) {
    D::DemarrageTermine = false;
    for (int32_t stocke : {3, 12, 1000000, -2}) {
        D::RepereLignesV = stocke;
        D::RepereLignesH = stocke;
        auto* f = new frm_Repere(nullptr);
        f->Form_Load();
        EXPECT_EQ(D::RepereLignesV, stocke);
        EXPECT_EQ(D::RepereLignesH, stocke);
        EXPECT_EQ(f->SpinV->value(), stocke);
        delete f;
    }
}

TEST_F(GrilleDialogueTest, NegativeTypedCountIsRefusedAndButtonsStayWithinTheirRange) {
    D::RepereLignesV = 3;
    D::GrilleImprimer = vb::True;
    D::DemarrageTermine = false;
    auto* f = new frm_Repere(nullptr);
    f->Form_Load();
    f->SpinV->setValue(-1); // divides by zero: refused
    EXPECT_EQ(D::RepereLignesV, 3);
    EXPECT_EQ(f->SpinV->value(), 3);
    f->SpinV->setValue(LignesRepereMax + 1); // more lines than are drawn: refused
    EXPECT_EQ(D::RepereLignesV, 3);
    EXPECT_EQ(f->SpinV->value(), 3);
    f->SpinV->setValue(12);
    EXPECT_EQ(D::RepereLignesV, 12);
    f->SpinV_Spin(0); // the up button adds only below 9
    EXPECT_EQ(D::RepereLignesV, 12);
    f->SpinV->setValue(9);
    f->SpinV_Spin(0);
    EXPECT_EQ(D::RepereLignesV, 9);
    f->SpinV->stepUp(); // the control's own arrows go through the same handler
    EXPECT_EQ(D::RepereLignesV, 9);
    f->SpinV->stepDown();
    EXPECT_EQ(D::RepereLignesV, 8);
    f->SpinH_Spin(1);
    EXPECT_EQ(D::RepereLignesH, 0);
    f->SliderGouttiere->setValue(40); // before start-up ended: no change
    EXPECT_EQ(D::RepereGouttiere, 0);
    f->chkImprimer->setChecked(false);
    f->cmdAnnuler_Click();
    EXPECT_EQ(D::RepereLignesV, 3);
    EXPECT_EQ(D::GrilleImprimer, vb::True);
    delete f;
}

// The largest count the grid takes shows whole in both count fields, beside
// their arrows.
TEST_F(GrilleDialogueTest, TheCountFieldsShowTheLargestCountWhole) {
    D::DemarrageTermine = false;
    frm_Repere f(nullptr);
    f.Form_Load();
    f.show();
    const QString plusGrand = QString::number(LignesRepereMax);
    for (const auto& [spin, nom] : {std::pair<QSpinBox*, const char*>{f.SpinV, "vertical"}, {f.SpinH, "horizontal"}}) {
        SCOPED_TRACE(nom);
        spin->setValue(LignesRepereMax);
        const QLineEdit* edit = spin->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        ASSERT_EQ(edit->text(), plusGrand);
        // The edit keeps 2 pixels each side of its text, and one for the cursor.
        EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance(plusGrand) + 5);
    }
}

// The layout-grid dialog of the started window: settings chosen and kept
// with OK, then File > New without keeping them.
class LayoutGridRoadTest : public StartedWindowTest {
protected:
    void TearDown() override {
        if (frm_Repere* f = frm_Repere::Instance()) f->close();
        StartedWindowTest::TearDown();
    }
    // A program starts with no grid and the print box clear (the box is
    // kept for the session only; the dialog tests above leave it ticked).
    void ResetState() override {
        StartedWindowTest::ResetState();
        D::RepereLignesV = D::RepereLignesH = D::RepereGouttiere = 0;
        D::RepereCadre = false;
        D::GrilleImprimer = vb::False;
    }
    frm_Repere* Ouvrir() {
        Commande(command_ids::LayoutGrid);
        return frm_Repere::Instance();
    }
};

TEST_F(LayoutGridRoadTest, FileNewClearsTheGridAndUnticksItsPrintBox) {
    frm_Repere* f = Ouvrir();
    ASSERT_NE(f, nullptr);
    f->SpinV->setValue(3);
    f->SpinH->setValue(2);
    f->chkCadre->click();
    f->chkImprimer->click();
    ASSERT_TRUE(f->chkImprimer->isChecked());
    f->cmdOK->click();
    QCoreApplication::processEvents();

    Commande(command_ids::NewProject);
    f = Ouvrir();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->chkImprimer->isChecked());
    EXPECT_FALSE(f->chkCadre->isChecked());
    EXPECT_EQ(f->SpinV->value(), 0);
    EXPECT_EQ(f->SpinH->value(), 0);
}

// A guide pulled out of the top ruler onto the canvas is on screen as soon as
// the button is released, across the canvas at the release row.
TEST_F(LayoutGridRoadTest, AGuidePulledOutOfTheRulerShowsAtTheRelease) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    mod_Tracer::Redessiner(false);
    const int hauteurRegle = window->RulerH->height();
    const int largeur = window->picDraw->width();
    const QPoint lache(largeur / 2, 400);
    auto ligneBlanche = [&] {
        const QImage vue = mod_Tracer::ImagePresentee();
        for (int y = lache.y() - 1; y <= lache.y() + 1; ++y)
            if (vue.pixel(lache.x(), y) != 0xFFFFFFFFu) return false;
        return true;
    };
    ASSERT_TRUE(ligneBlanche());
    rulers::RulerH_MouseDown(hauteurRegle / 2, hauteurRegle, largeur);
    rulers::RulerH_MouseMove(*window->RulerH, hauteurRegle + lache.y(), largeur);
    rulers::RulerH_MouseUp(QPointF(lache));
    ASSERT_EQ(D::GuidesRegleH.size(), 2u);
    EXPECT_FALSE(ligneBlanche());
    D::GuidesRegleH.assign(1, Repere{});
}

// The worker's gutter passes leave the selection's handles out; once the
// gutter stops changing, by the slider's release or a key, they are back.
TEST_F(LayoutGridRoadTest, TheSelectionsHandlesComeBackOnceTheGutterStopsChanging) {
    ASSERT_FALSE(D::SansThread);
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    const int k = qbtest::DessinerRectangle(*window, {100, 100}, {300, 200});
    ASSERT_GT(k, 0);
    Commande(2000);
    const QPoint coin = qbtest::Ecran({100, 100});
    qbtest::Glisser(window->picDraw, coin + QPoint(40, 30), coin + QPoint(40, 30));
    ASSERT_EQ(D::ObjetCourant, k);
    // Just outside the frame's corner, inside its handle.
    const auto poignee = [&] {
        QCoreApplication::processEvents();
        return mod_Tracer::ImagePresentee().pixel(coin - QPoint(2, 2)) != 0xFFFFFFFFu;
    };
    ASSERT_TRUE(poignee());

    frm_Repere* f = Ouvrir();
    ASSERT_NE(f, nullptr);
    const auto changer = [&](int gouttiere) {
        f->SliderGouttiere->setValue(gouttiere);
        ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    };
    f->SliderGouttiere->setSliderDown(true);
    ASSERT_NO_FATAL_FAILURE(changer(30));
    EXPECT_FALSE(poignee()) << "the worker's pass, the slider held";
    f->SliderGouttiere->setSliderDown(false);
    EXPECT_TRUE(poignee()) << "after the release";

    ASSERT_NO_FATAL_FAILURE(changer(50)); // an arrow key: no press, no release
    EXPECT_TRUE(WaitFor(poignee)) << "after a pass the slider did not hold";
    EXPECT_EQ(D::RepereGouttiere, 50);
}

} // namespace
