// The path tool on the real canvas: a corner of a rectangle dragged by its
// anchor handle, then its bottom side bent by its middle, and both undone;
// the corners of a shape framed by the selection tool before; the handles of
// a rounded rectangle and of an ellipse dragged twice in turn.
#include "canvas/CanvasView.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_geometry.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "platform/gdip_path.h"
#include "support/window_fixture.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"

#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;

class NodeDragsTest : public StartedWindowTest {
protected:
    void ResetState() override {
        StartedWindowTest::ResetState();
        D::ModeOutil = 0;
        D::ObjetCourant = 0;
        D::SourisEnfoncee = vb::False;
        D::TypePoignee = 0;
        D::MultiSelection = vb::False;
        D::Option4017 = vb::False;
        D::OptionsTransformation = {};
        D::AfficherTangentes = vb::True;
        D::DistanceSaisieDebut = D::DistanceSaisieFin = 0;
        D::RectangleArrondiMemorise = D::DeformationEllipseEnCours = vb::False;
        D::NoeudsOrigine.clear();
    }

    static QPoint Ecran(QPointF p) {
        return QPoint(int(std::lround(p.x() * D::Zoom + D::DecalageX)), int(std::lround(p.y() * D::Zoom + D::DecalageY)));
    }
    void Survoler(QPoint p) { QTest::mouseMove(window->picDraw, p); }
    void Appuyer(QPoint p) { QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, p); }
    void Finir(QPoint de, QPoint a) {
        for (int i = 1; i <= 4; ++i) QTest::mouseMove(window->picDraw, de + (a - de) * i / 4);
        QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, a);
    }
    static std::vector<NoeudChemin> Noeuds(int k) { return D::Objets[size_t(k)].Noeuds; }

    // A rectangle drawn with its tool from (100, 100) to (300, 200) on a
    // window of 1200 x 900: four straight sides from the top-left corner
    // clockwise, their control points on their anchors. Its number, or 0.
    int DessinerRectangle() {
        window->resize(1200, 900);
        QCoreApplication::processEvents();
        if (D::Zoom <= 0) return 0;
        D::ModeOutil = OutilRectangle;
        Survoler(Ecran({100, 100}));
        Appuyer(Ecran({100, 100}));
        Finir(Ecran({100, 100}), Ecran({300, 200}));
        return D::ObjetCourant;
    }
};

void ExpectPoint(QPointF attendu, const PointF& obtenu, double tolerance) {
    EXPECT_NEAR(obtenu.X, attendu.x(), tolerance);
    EXPECT_NEAR(obtenu.Y, attendu.y(), tolerance);
}

void ExpectMemesPoints(const std::vector<NoeudChemin>& attendu, const std::vector<NoeudChemin>& obtenu) {
    ASSERT_EQ(attendu.size(), obtenu.size());
    for (size_t k = 0; k < attendu.size(); ++k)
        for (size_t s = 0; s < 4; ++s) ExpectPoint({attendu[k].Points[s].X, attendu[k].Points[s].Y}, obtenu[k].Points[s], 0.01);
}

TEST_F(NodeDragsTest, ACornerDraggedAndASideBentAreUndoneInTurn) {
    const int k = DessinerRectangle();
    ASSERT_GT(k, 0);
    const std::vector<NoeudChemin> dessine = Noeuds(k);
    ASSERT_EQ(dessine.size(), 4u);
    const int etat0 = D::EtatCourant;

    // The path tool, control points hidden so that the corner offers its anchor.
    D::ModeOutil = OutilChemin;
    window->ChangeCommandBars(false, false);
    D::ObjetCourant = k;
    D::AfficherTangentes = vb::False;
    mod_Tracer::Redessiner(false);

    auto Q = [](const PointF& p) { return QPointF(p.X, p.Y); };
    const QPointF hd = Q(dessine[1].Points[0]), bd = Q(dessine[2].Points[0]), bg = Q(dessine[3].Points[0]);
    const QPoint coin = Ecran(hd);
    Survoler(coin);
    ASSERT_EQ(D::TypePoignee, PoigneePointDebut);
    ASSERT_EQ(D::NoeudSurvol, 1);
    Appuyer(coin);
    Finir(coin, Ecran(hd + QPointF(40, 30)));
    const std::vector<NoeudChemin> deplace = Noeuds(k);
    ExpectPoint(hd + QPointF(40, 30), deplace[1].Points[0], 1);
    ExpectPoint(hd + QPointF(40, 30), deplace[0].Points[3], 1);
    ExpectPoint(bd, deplace[1].Points[3], 0.01);
    EXPECT_EQ(D::EtatCourant, etat0 + 1);

    // The bottom side grabbed at its middle and pulled down 40 units: both its
    // control points move by 1.4 times that, its anchors stay.
    D::ObjetCourant = k;
    mod_Tracer::Redessiner(false);
    const QPoint milieu = Ecran((bd + bg) / 2);
    Survoler(milieu);
    ASSERT_EQ(D::TypePoignee, PoigneeSegment);
    ASSERT_EQ(D::NoeudSurvol, 2);
    Appuyer(milieu); // the press measures the grab
    const QPoint fin = Ecran((bd + bg) / 2 + QPointF(0, 40));
    Finir(milieu, fin);
    const std::vector<NoeudChemin> plie = Noeuds(k);
    // The weights add up to 2.8 and are about 1.4 each near the middle (the
    // press lands on a whole pixel).
    const double pas = (fin.y() - milieu.y()) / double(D::Zoom);
    const double d1 = plie[2].Points[1].Y - bd.y(), d2 = plie[2].Points[2].Y - bg.y();
    EXPECT_NEAR(d1 + d2, 2.8 * pas, 0.01);
    EXPECT_NEAR(d1, 1.4 * pas, 0.1 * pas);
    EXPECT_NEAR(d2, 1.4 * pas, 0.1 * pas);
    EXPECT_NEAR(plie[2].Points[1].X, bd.x(), 0.01);
    EXPECT_NEAR(plie[2].Points[2].X, bg.x(), 0.01);
    ExpectPoint(bd, plie[2].Points[0], 0.01);
    ExpectPoint(bg, plie[2].Points[3], 0.01);
    EXPECT_EQ(D::EtatCourant, etat0 + 2);

    mod_UndoRedo::Annuler();
    ExpectMemesPoints(deplace, Noeuds(k));
    mod_UndoRedo::Annuler();
    ExpectMemesPoints(dessine, Noeuds(k));
    EXPECT_EQ(D::EtatCourant, etat0);
}

// A shape clicked with the selection tool, which frames it, and then edited
// with the path tool: a corner gives what the path tool offers there, not
// the frame handle that the path tool no longer shows, and a drag from it
// never scales the shape. At the bottom-right corner that is the start point
// of node 2, which follows the pointer; at the top-left corner the closing
// side (node 3) ends over the start point of node 0 and is grabbed by its
// line, which bends the side and leaves the corners where they are.
TEST_F(NodeDragsTest, ACornerOfAShapeFramedBeforeGivesThePathToolsHandle) {
    const int k = DessinerRectangle();
    ASSERT_GT(k, 0);
    ASSERT_EQ(Noeuds(k).size(), 4u);
    D::AfficherTangentes = vb::False; // the control points lie on the anchors

    struct Cas {
        const char* nom;
        size_t coin; // the corner is this node's start point
        int32_t genre;
        int32_t noeud;
        void (*redessiner)();
    };
    const Cas cas[] = {
        {"top-left, redraw", 0, PoigneeSegment, 3, [] { mod_Tracer::Redessiner(false); }},
        {"bottom-right, redraw", 2, PoigneePointDebut, 2, [] { mod_Tracer::Redessiner(false); }},
        {"top-left, whole-canvas pass", 0, PoigneeSegment, 3, mod_Tracer::RedessinerTout},
        {"bottom-right, whole-canvas pass", 2, PoigneePointDebut, 2, mod_Tracer::RedessinerTout},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        D::ModeOutil = OutilSelection;
        window->ChangeCommandBars(false, false);
        const QPoint milieu = Ecran({200, 150});
        Survoler(milieu);
        Appuyer(milieu);
        QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, milieu);
        ASSERT_EQ(D::ObjetCourant, k);
        c.redessiner();
        ASSERT_TRUE(D::RegionsPoignees[1] && D::RegionsPoignees[3]) << "the selection frame shows its handles";

        // The path tool taken with nothing drawn between: the row's redraw
        // is the first to meet the frame's handles.
        D::ModeOutil = OutilChemin;
        c.redessiner();
        const std::vector<NoeudChemin> avant = Noeuds(k);
        const PointF coin = avant[c.coin].Points[0];
        const QPoint poignee = Ecran({coin.X, coin.Y});
        Survoler(poignee);
        EXPECT_EQ(D::TypePoignee, c.genre);
        EXPECT_EQ(D::NoeudSurvol, c.noeud);
        if (D::TypePoignee != c.genre || D::NoeudSurvol != c.noeud) continue; // no drag from a wrong grab
        Appuyer(poignee);
        Finir(poignee, poignee + QPoint(20, 10));
        const std::vector<NoeudChemin> apres = Noeuds(k);
        const QPointF pas = c.genre == PoigneePointDebut ? QPointF(20, 10) / double(D::Zoom) : QPointF();
        for (size_t j = 0; j < 4; ++j) {
            const QPointF depart(avant[j].Points[0].X, avant[j].Points[0].Y);
            ExpectPoint(j == c.coin ? depart + pas : depart, apres[j].Points[0], 1);
        }
    }
}

// Each handle drag of a rounded rectangle or an ellipse starts from the shape
// the drag before it left, whichever of the two shapes that drag reshaped.
TEST_F(NodeDragsTest, RoundedRectangleAndEllipseHandleDragsStartFromTheLastDragsShape) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    ASSERT_GT(D::Zoom, 0);
    D::Preferences.TipRectangleMasque = vb::True;

    // A rounded rectangle 300 x 150 (corner radius 25) and an ellipse 200 x 100.
    auto Dessiner = [this](int32_t outil, QPointF de, QPointF a) {
        D::ModeOutil = outil;
        Survoler(Ecran(de));
        Appuyer(Ecran(de));
        Finir(Ecran(de), Ecran(a));
        return D::ObjetCourant;
    };
    D::RectangleArrondi = vb::True;
    const int arrondi = Dessiner(OutilRectangle, {100, 100}, {400, 250});
    D::RectangleArrondi = vb::False;
    const int ellipse = Dessiner(OutilCercle, {100, 300}, {300, 400});
    ASSERT_GT(arrondi, 0);
    ASSERT_GT(ellipse, arrondi);
    ASSERT_EQ(D::Objets[size_t(arrondi)].TypeObjet, object_kinds::GenreRectangleArrondi);
    ASSERT_EQ(D::Objets[size_t(ellipse)].TypeObjet, object_kinds::GenreEllipse);
    D::ModeOutil = OutilChemin;
    window->ChangeCommandBars(false, false);
    D::AfficherTangentes = vb::False;

    // The rounded rectangle's first corner handle (node 0, the right end of
    // its top side) pulled left shortens the top and bottom sides; the
    // ellipse's left end (node 2) pulled left widens it about its centre.
    // Each handle follows the pointer from where the drag before left it.
    struct Cas {
        const char* nom;
        int objet;
        size_t noeud;
        QPoint pas; // canvas pixels
    };
    const Cas cas[] = {
        {"corner, first drag", arrondi, 0, {-10, 0}},
        {"ellipse, first drag", ellipse, 2, {-20, 0}},
        {"corner after an ellipse drag", arrondi, 0, {-10, 0}},
        {"ellipse, second drag", ellipse, 2, {-20, 0}},
        {"corner, third drag", arrondi, 0, {-10, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        D::ObjetCourant = c.objet;
        mod_CreerPathRegionBorder::CreerRegion();
        mod_Tracer::Redessiner(false);
        const PointF debut = Noeuds(c.objet)[c.noeud].Points[0];
        const double largeur = D::Objets[size_t(c.objet)].Chemin->toQPainterPath().boundingRect().width();
        const QPoint poignee = Ecran({debut.X, debut.Y});
        Survoler(poignee);
        ASSERT_EQ(D::TypePoignee, PoigneePointDebut);
        ASSERT_EQ(D::NoeudSurvol, int(c.noeud));
        Appuyer(poignee);
        Finir(poignee, poignee + c.pas);
        const QPointF pas = QPointF(c.pas) / double(D::Zoom);
        ExpectPoint(QPointF(debut.X, debut.Y) + pas, Noeuds(c.objet)[c.noeud].Points[0], 0.05);
        if (c.objet == ellipse) {
            EXPECT_NEAR(D::Objets[size_t(c.objet)].Chemin->toQPainterPath().boundingRect().width(), largeur - 2 * pas.x(),
                        0.1);
        }
    }
}

} // namespace
