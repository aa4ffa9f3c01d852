// The canvas driven with the mouse as the user drives it: a rectangle drawn
// by dragging a box, moved by its body, resized by a corner, turned by a
// corner in rotate mode, and each step undone in turn.
#include "canvas/CanvasView.h"
#include "canvas/input/pointer_input.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/commands.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_UndoRedo.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "document/state_retouche.h"
#include "ui/state_dialogs.h"
#include "ui/cScrollBars.h"
#include "ui/state_ribbon.h"
#include "ui/zoom.h"
#include "vector/shape_file.h"
#include "platform/command_bars.h"
#include "platform/gdip_region.h"
#include "platform/not_built.h"
#include "support/canvas_gestures.h"
#include "support/window_fixture.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;

using qbtest::Cadre;
using qbtest::CadreObjet;
using qbtest::Ecran;
using qbtest::NombreObjets;

class CanvasGesturesTest : public StartedWindowTest {
protected:
    void ResetState() override {
        StartedWindowTest::ResetState();
        D::ModeOutil = 0;
        D::ObjetCourant = 0;
        D::ModeRotationCadre = vb::False;
        D::SourisEnfoncee = vb::False;
        D::TypePoignee = 0;
        D::MultiSelection = vb::False;
        D::Option4017 = vb::False;
        D::OptionsTransformation = {};
    }

    void Glisser(QPoint de, QPoint a) { qbtest::Glisser(window->picDraw, de, a); }
    static QPoint CentrePoignee(int k) {
        EXPECT_TRUE(D::RegionsPoignees[size_t(k)]) << "handle " << k;
        if (!D::RegionsPoignees[size_t(k)]) return {};
        return Ecran(D::RegionsPoignees[size_t(k)]->GetBounds().center());
    }
};

void ExpectCadre(const Cadre& attendu, const Cadre& obtenu, float tolerance = 1.0f) {
    EXPECT_NEAR(attendu.L, obtenu.L, tolerance);
    EXPECT_NEAR(attendu.T, obtenu.T, tolerance);
    EXPECT_NEAR(attendu.W, obtenu.W, tolerance);
    EXPECT_NEAR(attendu.H, obtenu.H, tolerance);
}

TEST_F(CanvasGesturesTest, DrawMoveResizeTurnAndUndoEachStep) {
    // Transformations reach the outline and the picture, as the ribbon's
    // default options say.
    D::OptionsTransformation = {true, true};
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    ASSERT_GT(D::Zoom, 0);

    // Draw: a box dragged with the rectangle tool.
    D::ModeOutil = OutilRectangle;
    const int etat0 = D::EtatCourant;
    Glisser(Ecran({100, 100}), Ecran({300, 200}));
    ASSERT_EQ(NombreObjets(), 1);
    const int k = D::ObjetCourant;
    ASSERT_GT(k, 0);
    const Cadre dessine = CadreObjet(k);
    ExpectCadre({100, 100, 200, 100}, dessine, 2);
    EXPECT_EQ(D::EtatCourant, etat0 + 1);

    // Move: the body dragged with the selection tool.
    D::ModeOutil = OutilSelection;
    window->ChangeCommandBars(false, false);
    Glisser(Ecran({200, 150}), Ecran({260, 190}));
    EXPECT_EQ(D::ObjetCourant, k);
    const Cadre deplace = CadreObjet(k);
    ExpectCadre({dessine.L + 60, dessine.T + 40, dessine.W, dessine.H}, deplace, 2);
    EXPECT_EQ(D::EtatCourant, etat0 + 2);

    // Resize: the bottom-right handle pulled out; the top-left corner stays
    // and the proportions are kept.
    mod_Tracer::Redessiner(false);
    Glisser(CentrePoignee(3), CentrePoignee(3) + Ecran({40, 20}) - Ecran({0, 0}));
    const Cadre agrandi = CadreObjet(k);
    EXPECT_NEAR(agrandi.L, deplace.L, 1);
    EXPECT_NEAR(agrandi.T, deplace.T, 1);
    EXPECT_GT(agrandi.W, deplace.W + 20);
    EXPECT_NEAR(agrandi.W / agrandi.H, deplace.W / deplace.H, 0.05);
    EXPECT_EQ(D::EtatCourant, etat0 + 3);

    // Turn: in rotate mode the top-left corner carried a quarter turn about
    // the centre; the turned box is as high as the box was wide.
    D::ModeRotationCadre = vb::True;
    mod_Tracer::Redessiner(false);
    const QPointF centre(agrandi.L + agrandi.W / 2, agrandi.T + agrandi.H / 2);
    const QPoint coin = CentrePoignee(1);
    const QPointF v = QPointF(coin) - QPointF(Ecran(centre));
    CanvasView* c = window->picDraw;
    QTest::mouseMove(c, coin);
    ASSERT_EQ(D::TypePoignee, PoigneeContour);
    QTest::mousePress(c, Qt::LeftButton, Qt::NoModifier, coin);
    for (int i = 1; i <= 9; ++i) {
        // Clockwise on the screen, in ten-degree steps.
        const double a = i * M_PI / 18;
        const QPointF p(v.x() * std::cos(a) - v.y() * std::sin(a), v.x() * std::sin(a) + v.y() * std::cos(a));
        QTest::mouseMove(c, (QPointF(Ecran(centre)) + p).toPoint());
    }
    QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, (QPointF(Ecran(centre)) + QPointF(-v.y(), v.x())).toPoint());
    const Cadre tourne = CadreObjet(k);
    EXPECT_NEAR(tourne.W, agrandi.H, 3);
    EXPECT_NEAR(tourne.H, agrandi.W, 3);
    EXPECT_NEAR(tourne.L + tourne.W / 2, centre.x(), 2);
    EXPECT_NEAR(tourne.T + tourne.H / 2, centre.y(), 2);
    EXPECT_EQ(D::EtatCourant, etat0 + 4);

    // Undo, one step at a time.
    mod_UndoRedo::Annuler();
    ExpectCadre(agrandi, CadreObjet(k), 0.01f);
    mod_UndoRedo::Annuler();
    ExpectCadre(deplace, CadreObjet(k), 0.01f);
    mod_UndoRedo::Annuler();
    ExpectCadre(dessine, CadreObjet(k), 0.01f);
    EXPECT_EQ(D::EtatCourant, etat0 + 1);
    EXPECT_EQ(NombreObjets(), 1);
}

// The ratio chosen in the ribbon's list 5211 shapes the box of a rectangle or
// ellipse drag, and the release of a shape ends the hint (caption 1088) that
// the drag's redraw shows under the pointer.
TEST_F(CanvasGesturesTest, TheRibbonRatioShapesTheDraggedBoxAndTheReleaseEndsTheHint) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    qb::CommandBarControl* liste = window->CommandBars->FindControl(5211);
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->Type(), qb::ControlType::ComboBox);
    const commands::Gestionnaire* choisir = commands::TrouverCommande(5211);
    ASSERT_NE(choisir, nullptr);
    struct Cas {
        const char* nom;
        int32_t mode;
        int indexListe; // 1 free, 3 the ratio 3:4
        Cadre attendu;
    };
    const Cas cas[] = {
        {"rectangle, free", OutilRectangle, 1, {100, 100, 40, 100}},
        {"rectangle, ratio 3:4", OutilRectangle, 3, {100, 100, 75, 100}},
        {"ellipse, ratio 3:4", OutilCercle, 3, {100, 100, 75, 100}},
    };
    for (const Cas& c : cas) {
        liste->SetListIndex(c.indexListe);
        (*choisir)(*liste);
        EXPECT_EQ(D::RatioTrace, c.indexListe - 1) << c.nom;
        D::ModeOutil = c.mode;
        D::CompteurAideForme = 0;
        const int avant = NombreObjets();
        Glisser(Ecran({100, 100}), Ecran({140, 200}));
        ASSERT_EQ(NombreObjets(), avant + 1) << c.nom;
        ExpectCadre(c.attendu, CadreObjet(D::ObjetCourant), 2);
        // The redraw shows the hint while the counter is below 2.
        EXPECT_EQ(D::CompteurAideForme, 10) << c.nom;
    }
    liste->SetListIndex(1);
    (*choisir)(*liste);
}

// The shape tool's proportions option and the ratio list, set through the
// ribbon, shape the box a shape drag fills (the ratio the rectangle's as
// well), and a shape's release ends the drag hint too.
TEST_F(CanvasGesturesTest, TheRibbonsShapeOptionsShapeTheBoxOfAShapeDrag) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    const std::array<PointF, 4> coins = {{{0, 0}, {300, 0}, {300, 200}, {0, 200}}};
    std::vector<NoeudChemin> rectangle(4);
    for (size_t i = 0; i < 4; ++i) rectangle[i].Points = {coins[i], coins[i], coins[(i + 1) % 4], coins[(i + 1) % 4]};
    rectangle[0].DebutFigure = vb::True;
    D::FichierFormeCourant = home.root() + "/rectangle.vxs";
    ASSERT_TRUE(shape_file::Ecrire(D::FichierFormeCourant, {}, rectangle, 0, true));
    Commande(2030);
    ASSERT_EQ(D::ModeOutil, OutilForme);
    ASSERT_EQ(D::TailleFormeOutil, QSizeF(300, 200));
    auto boiteDerniere = [] { return D::Objets[size_t(D::DernierObjetCree)].Chemin->toQPainterPath().boundingRect(); };

    Commande(9905);
    ASSERT_TRUE(vb::IsTrue(D::FormeOption9905));
    D::CompteurAideForme = 0;
    int avant = NombreObjets();
    Glisser(Ecran({100, 100}), Ecran({200, 130}));
    ASSERT_EQ(NombreObjets(), avant + 1);
    EXPECT_NEAR(boiteDerniere().width(), 100, 2);
    EXPECT_NEAR(boiteDerniere().height(), 66.67, 2);
    EXPECT_EQ(D::CompteurAideForme, 10);
    Commande(9905);
    ASSERT_FALSE(vb::IsTrue(D::FormeOption9905));

    qb::CommandBarControl* liste = window->CommandBars->FindControl(5211);
    const commands::Gestionnaire* choisir = commands::TrouverCommande(5211);
    ASSERT_NE(liste, nullptr);
    ASSERT_NE(choisir, nullptr);
    liste->SetListIndex(3);
    (*choisir)(*liste);
    for (const int32_t mode : {OutilForme, OutilRectangle}) {
        D::ModeOutil = mode;
        avant = NombreObjets();
        Glisser(Ecran({100, 300}), Ecran({200, 330}));
        ASSERT_EQ(NombreObjets(), avant + 1) << mode;
        EXPECT_NEAR(boiteDerniere().width(), 100, 2) << mode;
        EXPECT_NEAR(boiteDerniere().height(), 75, 2) << mode;
    }
    liste->SetListIndex(1);
    (*choisir)(*liste);
}

TEST_F(CanvasGesturesTest, APlainRightPressArmsNothing) {
    D::ModeOutil = OutilSelection;
    D::SourisPixelX = 7;
    QTest::mousePress(window->picDraw, Qt::RightButton, Qt::NoModifier, QPoint(50, 60));
    EXPECT_EQ(D::SourisEnfoncee, vb::False);
    EXPECT_EQ(D::SourisPixelX, 7);
    QTest::mouseRelease(window->picDraw, Qt::RightButton, Qt::NoModifier, QPoint(50, 60));
}

TEST_F(CanvasGesturesTest, TheDispatcherFollowsTheToolAndTheHandle) {
    D::OptionsTransformation = {true, true};
    D::ModeOutil = OutilRectangle;
    Glisser(Ecran({100, 100}), Ecran({300, 200}));
    const int k = D::ObjetCourant;
    ASSERT_GT(k, 0);
    D::ModeOutil = OutilSelection;
    struct Cas {
        int32_t poignee;      // TypePoignee
        int16_t shift;        // modifier mask of the move
        vb::Bool16 rotation;  // ModeRotationCadre
        bool bouge;           // the outline's left side or width changes
    };
    const Cas cas[] = {
        {PoigneeObjet, 2, vb::False, false},    // Ctrl alone: the press only toggled the selection
        {PoigneeObjet, 0, vb::False, true},     // the body moves
        {PoigneeContour, 0, vb::False, true},   // handle 6 resizes
        {PoigneeContour, 0, vb::True, false},   // handle 6 skews vertically: the width stays
    };
    for (const Cas& c : cas) {
        mod_Tracer::Redessiner(false);
        const QRectF avant = D::Objets[size_t(k)].Chemin->GetBounds();
        D::ObjetCourant = k;
        D::IndexSurvol = k; // the hover answer the press acts on
        D::TypePoignee = c.poignee;
        D::PoigneeSurvolee = 6;
        D::ModeRotationCadre = c.rotation;
        // Guide drags are not consulted before a frame handle.
        D::DeplacementRepereV = c.poignee == PoigneeContour ? vb::True : vb::False;
        D::SourisPixelX = 300;
        D::SourisPixelY = 150;
        float x = 320, y = 160;
        window->MoveRegion(x, y, c.shift);
        D::DeplacementRepereV = vb::False;
        const QRectF apres = D::Objets[size_t(k)].Chemin->GetBounds();
        const bool change = std::fabs(apres.left() - avant.left()) > 0.5 || std::fabs(apres.width() - avant.width()) > 0.5;
        EXPECT_EQ(change, c.bouge) << "kind " << c.poignee << " shift " << c.shift << " rotation " << c.rotation;
    }
}

TEST_F(CanvasGesturesTest, AFillPressStartsANewGradientThatTheDragPulls) {
    D::OptionsTransformation = {true, true};
    D::ModeOutil = OutilRectangle;
    Glisser(Ecran({100, 100}), Ecran({300, 200}));
    const int k = D::ObjetCourant;
    ASSERT_GT(k, 0);
    D::Objets[size_t(k)].TypeRemplissage = 3;
    D::ModeOutil = OutilRemplissage;
    window->ChangeCommandBars(false, false);
    const QPoint c = Ecran({150, 150});
    QTest::mouseMove(window->picDraw, c);
    QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, c);
    const ObjetDessin& o = D::Objets[size_t(k)];
    for (const PointF& p : o.CadreRemplissage) {
        EXPECT_NEAR(p.X, 150, 1);
        EXPECT_NEAR(p.Y, 150, 1);
    }
    // Pulled straight down by 10 units: T lies 7 units to the right of C.
    const QPoint a = Ecran({150, 160});
    QTest::mouseMove(window->picDraw, a);
    QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, a);
    EXPECT_NEAR(o.CadreRemplissage[0].Y - o.CadreRemplissage[1].Y, 10, 1);
    EXPECT_NEAR(o.CadreRemplissage[2].X - o.CadreRemplissage[1].X, 7, 1);
    EXPECT_NEAR(o.CadreRemplissage[2].Y, o.CadreRemplissage[1].Y, 0.01);
}

// An armed eyedropper wins over the tool: the press takes the colour shown
// under the pointer as the fill colour and starts no gesture.
TEST_F(CanvasGesturesTest, TheEyedropperPressTakesTheColourUnderThePointerAndStartsNothing) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    D::Opacite = 255;
    D::CouleurRemplissage = 0x002814C8; // red 200, green 20, blue 40
    D::ModeOutil = OutilRectangle;
    Glisser(Ecran({100, 100}), Ecran({300, 200}));
    ASSERT_EQ(NombreObjets(), 1);
    D::ModeOutil = OutilSelection;
    window->ChangeCommandBars(false, false);
    D::ObjetCourant = 0;
    mod_Tracer::Redessiner(false);
    const struct {
        const char* nom;
        QPoint point;
    } cas[] = {{"on the rectangle", Ecran({200, 150})}, {"beside it", Ecran({60, 60})}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(mod_Tracer::ImagePresentee().valid(c.point));
        const QRgb attendu = mod_Tracer::ImagePresentee().pixel(c.point);
        D::CouleurRemplissage = 0x00010203;
        D::CouleurCopieeValide = vb::False;
        D::PipetteActive = vb::True;
        QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, c.point);
        EXPECT_EQ(D::CouleurRemplissage, uint32_t(qRed(attendu) | qGreen(attendu) << 8 | qBlue(attendu) << 16));
        EXPECT_EQ(D::RougeRemplissage, qRed(attendu));
        EXPECT_EQ(D::BleuRemplissage, qBlue(attendu));
        EXPECT_EQ(D::CouleurCopieeValide, vb::True);
        EXPECT_EQ(D::SourisEnfoncee, vb::False);
        EXPECT_EQ(D::SelectionRectangleEnCours, vb::False);
        EXPECT_EQ(D::ObjetCourant, 0);
        QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, c.point);
        EXPECT_EQ(D::PipetteActive, vb::False);
    }
    // While armed, a move over the canvas takes the colour too.
    const QPoint dedans = Ecran({200, 150});
    const QRgb attendu = mod_Tracer::ImagePresentee().pixel(dedans);
    D::CouleurRemplissage = 0x00010203;
    D::PipetteActive = vb::True;
    QTest::mouseMove(window->picDraw, dedans);
    EXPECT_EQ(D::CouleurRemplissage, uint32_t(qRed(attendu) | qGreen(attendu) << 8 | qBlue(attendu) << 16));
    D::PipetteActive = vb::False;
}

// The press steps that ask services of their own: the middle button's pan,
// the replay of recorded strokes, the table tool and the envelope tool.
TEST_F(CanvasGesturesTest, PressStepsCallTheirToolsServices) {
#ifdef QB_RELEASE
    GTEST_SKIP() << "the not-built marker is silent in optimised builds";
#endif
    D::ModeOutil = OutilRectangle;
    Glisser(Ecran({100, 100}), Ecran({300, 200}));
    const int k = D::ObjetCourant;
    ASSERT_GT(k, 0);
    const QPoint dedans = Ecran({200, 150});
    const struct {
        const char* nom;
        std::function<void()> etat;
        int16_t bouton, shift;
        std::vector<std::string> appels;
        std::function<void()> verifier;
    } cas[] = {
        {"middle press", [] { D::TextureImageAJour = vb::True; }, 4, 0, {},
         [] {
             EXPECT_EQ(D::TextureImageAJour, vb::False);
             EXPECT_EQ(D::PanMilieu, vb::True);
         }},
        {"middle press over a painted filter mask",
         [] {
             D::FiltreMasqueOuvert = vb::True;
             D::TypeMasque = 2;
             D::MaskMatrix = QTransform::fromTranslate(5, 0);
         },
         4, 0, {}, [] { EXPECT_TRUE(D::MaskMatrix.isIdentity()) << "the placement baked into the working copy"; }},
        {"replay mode with no recorded stroke", [] { D::RejeuTrace = vb::True; }, 1, 0, {},
         [] {
             EXPECT_EQ(D::SelectionRectangleEnCours, vb::False);
             EXPECT_FALSE(D::Occupe) << "the replay ends its busy state";
         }},
        {"table tool", [] { D::ModeOutil = OutilTableau; }, 1, 0, {"mod_Tableau::SourisEnfonceeTableau"},
         [k] { EXPECT_EQ(D::ObjetCourant, k); }},
        {"envelope tool on an angle handle, over an object that is no guide",
         [k] {
             D::ModeOutil = OutilTransformation;
             D::TypeTNL = 2;
             D::PoigneeTNLAngle1.Survol = vb::True;
         },
         1, 0, {}, [] { EXPECT_EQ(D::ObjetCourant, 0) << "only a guide is made current"; }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        D::ModeOutil = OutilSelection;
        D::ObjetCourant = 0;
        D::IndexSurvol = k;
        D::TypePoignee = PoigneeObjet;
        D::PanMilieu = D::RejeuTrace = D::FiltreMasqueOuvert = vb::False;
        D::TypeMasque = D::TypeTNL = 0;
        D::PoigneeTNLAngle1.Survol = vb::False;
        c.etat();
        std::vector<std::string> journal;
        qb::SetNotBuiltJournal(&journal);
        window->picDraw_MouseDown(c.bouton, c.shift, float(dedans.x()), float(dedans.y()));
        qb::SetNotBuiltJournal(nullptr);
        std::vector<std::string> appels;
        for (const std::string& appel : journal)
            if (std::find(c.appels.begin(), c.appels.end(), appel) != c.appels.end()) appels.push_back(appel);
        EXPECT_EQ(appels, c.appels);
        c.verifier();
        D::SourisEnfoncee = vb::False;
        D::SelectionRectangleEnCours = vb::False;
        window->UnSetPicDrag();
    }
    D::ModeOutil = OutilSelection;
    D::PanMilieu = D::RejeuTrace = D::FiltreMasqueOuvert = vb::False;
    D::TypeMasque = D::TypeTNL = 0;
    D::PoigneeTNLAngle1.Survol = vb::False;
}

// A middle-button drag moves the view by whole scroll units along the hand's
// travel only, and the scroll bars then show that view: the rulers and the
// next arrow click read them. The view keeps its centring margins.
TEST_F(CanvasGesturesTest, AMiddleDragPansTheViewAndTheScrollBarsShowIt) {
    D::ModeOutil = OutilSelection;
    const float centrageX = D::CentrageX, centrageY = D::CentrageY;
    D::CentrageX = 40;
    D::CentrageY = 160;
    cScrollBars& barres = *window->mScroll;
    // The view as the scroll bars place it, margins included.
    for (int barre : {0, 1}) {
        const int32_t valeur = barres.Value(barre);
        ASSERT_LT(barres.Min(barre) + 3, valeur);
        ASSERT_GT(barres.Max(barre) - 3, valeur);
        barres.SetValue(barre, valeur + 1);
        barres.SetValue(barre, valeur);
    }
    const struct {
        QPoint trajet;
        QPointF deplacementVue;
    } cas[] = {{{-30, 0}, {-30, 0}}, {{0, 45}, {0, 45}}, {{7, -7}, {0, 0}}, {{-22, 38}, {-15, 45}}};
    const QPoint depart(300, 250);
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.trajet.x() << ", " << c.trajet.y());
        const QPointF avant(D::DecalageX, D::DecalageY);
        const QPoint fin = depart + c.trajet;
        window->picDraw_MouseDown(pointer_input::BoutonMilieu, 0, float(depart.x()), float(depart.y()));
        window->picDraw_MouseMove(pointer_input::BoutonMilieu, 0, float(fin.x()), float(fin.y()));
        window->picDraw_MouseUp(pointer_input::BoutonMilieu, 0, float(fin.x()), float(fin.y()));
        EXPECT_NEAR(D::DecalageX - avant.x(), c.deplacementVue.x(), 0.01);
        EXPECT_NEAR(D::DecalageY - avant.y(), c.deplacementVue.y(), 0.01);
        EXPECT_EQ(barres.Value(0), zoom::ValeurBarreH());
        EXPECT_EQ(barres.Value(1), zoom::ValeurBarreV());
        EXPECT_EQ(D::PanMilieu, vb::False);
    }
    D::CentrageX = centrageX;
    D::CentrageY = centrageY;
}

TEST_F(CanvasGesturesTest, ADoubleClickOnATextEntersTheTextTool) {
    D::Objets.assign(2, ObjetDessin{});
    D::Objets[1].TypeObjet = 6;
    D::ObjetCourant = 1;
    D::ModeOutil = OutilSelection;
    window->picDraw_DblClick();
    EXPECT_EQ(D::ModeOutil, OutilTexte);
    D::Objets[1].TypeObjet = 1;
    D::ModeOutil = OutilSelection;
    window->picDraw_DblClick();
    EXPECT_EQ(D::ModeOutil, OutilSelection);
    D::Objets.clear();
}

} // namespace
