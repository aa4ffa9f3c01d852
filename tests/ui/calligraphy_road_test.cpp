// The calligraphy tool on the real canvas: a nib picked on the ribbon, an
// ellipse stroke drawn and released into one filled shape, undone and
// redone; flat-nib strokes across and along the nib; all saved and read back.
#include "brushes/mod_Calli_FreeHand.h"
#include "brushes/state_brushes.h"
#include "canvas/CanvasView.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/mod_Fichier.h"
#include "document/state_editing.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "platform/gdip_path.h"
#include "support/canvas_gestures.h"
#include "support/window_fixture.h"
#include "ui/frm_Controles.h"

#include <QPainterPath>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using qbtest::Ecran;

// Drives the calligraphy tool through synthetic mouse and key events on the started window's
// canvas, then checks the shapes it leaves in the document's shared global state. A nib is chosen
// by clicking its button, the width and angle are written straight to the globals, and each drag
// yields the index of a shape. Outlines are judged by point containment and bounding boxes, while
// undo, redo and file reading are judged by comparing node lists. The tool must be active before a
// nib is picked, and the nib settings must stand before the drag that uses them.
class CalligraphyRoadTest : public StartedWindowTest {
protected:
    // The tool settings are globals that outlive a test, so they are set again here, after the
    // base class has done its own reset.
    void ResetState() override {
        StartedWindowTest::ResetState();
        D::ModeOutil = 0;
        D::ModeCalligraphie = 0;
        D::PlumeSuitTrait = vb::False;
        D::SourisEnfoncee = vb::False;
        D::TraineCalligraphie = 10;
    }
    void Touche(int touche, Qt::KeyboardModifiers modificateurs) {
        QTest::keyClick(window->picDraw, Qt::Key(touche), modificateurs);
        // The offscreen platform keeps Ctrl down for the mouse events that follow.
        if (modificateurs & Qt::ControlModifier) QTest::keyRelease(window->picDraw, Qt::Key_Control);
        QCoreApplication::processEvents();
    }
    // A straight drag from p in n steps of (dx, dy) document pixels; the new
    // shape's index.
    int Trait(QPointF p, QPointF pas, int n) {
        QPoint ecran = Ecran(p);
        QTest::mouseMove(window->picDraw, ecran);
        QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, ecran);
        for (int k = 1; k <= n; ++k) {
            // Each point is computed from the start rather than from the previous screen point, so
            // rounding to whole pixels does not add up: from x 100 with a step of 5, move 60 lands
            // on 400. The release reuses this last position.
            ecran = Ecran(p + pas * k);
            QTest::mouseMove(window->picDraw, ecran);
        }
        QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, ecran);
        QCoreApplication::processEvents();
        return D::DernierObjetCree;
    }
    static QPainterPath Contour(int k) { return D::Objets[size_t(k)].Chemin->toQPainterPath(); }
    // Copies the four points of each node, so the result can still be compared after the shape is
    // undone or the project replaced.
    static std::vector<std::array<PointF, 4>> Noeuds(int k) {
        std::vector<std::array<PointF, 4>> n;
        for (const NoeudChemin& noeud : D::Objets[size_t(k)].Noeuds) n.push_back(noeud.Points);
        return n;
    }
    // Returns void because the fatal ASSERT macros can only be used in a function without a return
    // value.
    void Plume(int nib) {
        frm_Controles* controles = frm_Controles::Instance();
        ASSERT_NE(controles, nullptr);
        controles->imgCalli[size_t(nib)]->click();
        QCoreApplication::processEvents();
        ASSERT_EQ(D::ModeCalligraphie, nib);
    }
};

TEST_F(CalligraphyRoadTest, AnEllipseStrokeBecomesOneFilledShapeThatUndoesAndSavesWhole) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    Commande(2013);
    ASSERT_EQ(D::ModeOutil, tool_modes::OutilCalligraphie);
    Plume(4);
    EXPECT_FALSE(D::PlumeSuitTrait);
    D::EpaisseurCalligraphie = 20;
    D::TraineCalligraphie = 2;
    const int objets = qbtest::NombreObjets();
    const int32_t etat = D::EtatCourant;

    const QPointF depart(100, 300);
    const int k = Trait(depart, {5, 0}, 60);
    ASSERT_EQ(qbtest::NombreObjets(), objets + 1);
    const ObjetDessin& o = D::Objets[size_t(k)];
    EXPECT_TRUE(o.Utilise);
    EXPECT_TRUE(o.Ferme);
    EXPECT_EQ(o.TypeRemplissage, 0);
    ASSERT_TRUE(o.Brosse);
    EXPECT_EQ(D::EtatCourant, etat + 1) << "one stroke, one undo step";
    const QPainterPath contour = Contour(k);
    // The stroke runs from the first move (x 105) to the last point (x 400);
    // its outline closes one point short of it.
    const double y = depart.y(), milieu = (105 + 395) / 2.0;
    // The thickness of 20 acts as a half-width: at mid-stroke, x 250, the shape reaches 20 pixels
    // to either side of y 300, for a height of 40.
    EXPECT_TRUE(contour.contains(QPointF(milieu, y - 19)));
    EXPECT_TRUE(contour.contains(QPointF(milieu, y + 19)));
    EXPECT_FALSE(contour.contains(QPointF(milieu, y - 21)));
    EXPECT_FALSE(contour.contains(QPointF(milieu, y + 21)));
    EXPECT_NEAR(contour.boundingRect().height(), 40, 1);
    // One pixel inside either end, a point 5 pixels off the axis is already outside: the ends
    // taper instead of being cut square at full width.
    for (const double bout : {106.0, 394.0}) {
        EXPECT_FALSE(contour.contains(QPointF(bout, y - 5))) << bout;
        EXPECT_FALSE(contour.contains(QPointF(bout, y + 5))) << bout;
    }
    const auto forme = Noeuds(k);

    Touche(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(qbtest::NombreObjets(), objets) << "the first Ctrl+Z removes the shape";
    Touche(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(qbtest::NombreObjets(), objets + 1);
    // Redo must bring the shape back at the same index with exactly the same nodes.
    EXPECT_EQ(Noeuds(k), forme);

    // Nib 0 at 45 degrees: across the stroke and along it.
    Plume(0);
    D::AngleCalligraphie = float(M_PI / 4);
    D::TraineCalligraphie = 1;
    const int horizontal = Trait({100, 500}, {5, 0}, 40);
    const int vertical = Trait({500, 100}, {0, 5}, 40);
    const int diagonale = Trait({700, 500}, {5, -5}, 30);
    // The redone ellipse and the three flat strokes make four.
    ASSERT_EQ(qbtest::NombreObjets(), objets + 4);
    const double hauteur = Contour(horizontal).boundingRect().height(), largeur = Contour(vertical).boundingRect().width();
    // The nib is 40 long, twice the thickness still set to 20; at 45 degrees it spans 40 × 0.707,
    // about 28.3, both vertically and horizontally.
    EXPECT_NEAR(hauteur, 40 * std::sqrt(0.5), 1);
    EXPECT_NEAR(largeur, hauteur, 1) << "across the nib both ways: equally wide";
    const QPointF centre(700 + 75, 500 - 75);
    // The centre (775, 425) is the middle of the 30-step diagonal. An offset of (3, 3) is
    // perpendicular to the stroke, so the outline must stay within about 4.2 pixels of its axis.
    EXPECT_FALSE(Contour(diagonale).contains(centre + QPointF(3, 3))) << "along the nib: thin";
    EXPECT_FALSE(Contour(diagonale).contains(centre - QPointF(3, 3)));

    const QString chemin = home.root() + "/calligraphie.qbt";
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
    const auto plate = Noeuds(horizontal);
    const uint8_t remplissage = D::Objets[size_t(k)].TypeRemplissage;
    const int32_t couleur = D::Objets[size_t(k)].CouleursRemplissage[0];
    // Starting a new project before opening the file makes the comparisons below rest on what was
    // read back, which is why the expected values were copied beforehand.
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(chemin, false);
    ASSERT_GT(D::Objets.size(), size_t(horizontal));
    EXPECT_EQ(Noeuds(k), forme);
    EXPECT_EQ(Noeuds(horizontal), plate);
    EXPECT_EQ(D::Objets[size_t(k)].TypeRemplissage, remplissage);
    EXPECT_EQ(D::Objets[size_t(k)].CouleursRemplissage[0], couleur);
    EXPECT_TRUE(D::Objets[size_t(k)].Ferme);
}

} // namespace
