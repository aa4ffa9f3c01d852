// The envelope tool in the started window: a rectangle and an ellipse are
// drawn and selected, command 2018 appends the two red guides, the ring kind
// bends both shapes between its arcs, the top-and-bottom kind gives them back,
// and the selection tool ends editing with the ring form kept, both selected.
// The bent page is saved and reopened; undo goes back to the drawn shapes.
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/mod_Fichier.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "ui/state_ribbon.h"
#include "vector/mod_TransformationNonLineaire.h"
#include "support/canvas_gestures.h"
#include "support/window_fixture.h"

#include <QFileInfo>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using qbtest::Ecran;

using Formes = std::vector<std::vector<PointF>>;

// Tests act through commands and pointer gestures, then read the result from the shared state in
// mod_Declaration. Slot 0 of Objets is not a drawn shape: two shapes give a size of 3 and sit at
// indices 1 and 2.
class EnvelopeRoadTest : public StartedWindowTest {
protected:
    void SetUp() override {
        StartedWindowTest::SetUp();
        window->resize(1600, 1000);
        // The resize must be handled before any screen position is worked out, and the zoom must
        // be above 0 because the tests divide by it.
        QCoreApplication::processEvents();
        ASSERT_GT(D::Zoom, 0);
    }
    void Touche(Qt::Key touche) {
        QTest::keyClick(window->picDraw, touche, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    // The node points of objects 1 and 2.
    static Formes Points() {
        Formes f;
        // With fewer than two objects the result is just shorter, and the size check in ExpectPres
        // then reports it.
        for (size_t i = 1; i <= 2 && i < D::Objets.size(); ++i) {
            std::vector<PointF> p;
            for (const NoeudChemin& n : D::Objets[i].Noeuds) p.insert(p.end(), n.Points.begin(), n.Points.end());
            f.push_back(p);
        }
        return f;
    }
    // A guide is known by its look alone: an opaque red border, an open path and a width of 2. An
    // index past the end answers false, so a missing guide fails the check without a read out of
    // range.
    static bool Guide(size_t i) {
        return i < D::Objets.size() && uint32_t(D::Objets[i].CouleurBordure) == 0xFFFF0000u &&
               D::Objets[i].Ferme == vb::False && D::Objets[i].EpaisseurBordure == 2;
    }
    // A tolerance of 0 asks for equal coordinates. A failed ASSERT leaves only this helper, and
    // the calling test goes on.
    static void ExpectPres(const Formes& a, const Formes& b, float tolerance) {
        ASSERT_EQ(a.size(), b.size());
        for (size_t k = 0; k < a.size(); ++k) {
            ASSERT_EQ(a[k].size(), b[k].size());
            for (size_t j = 0; j < a[k].size(); ++j) {
                EXPECT_NEAR(a[k][j].X, b[k][j].X, tolerance) << k << " " << j;
                EXPECT_NEAR(a[k][j].Y, b[k][j].Y, tolerance) << k << " " << j;
            }
        }
    }
    // Every point lies between the ring's two circles (within 1.5).
    static void ExpectDansAnneau(const Formes& f) {
        // LargeurEllipse is a diameter and EcartArcs is taken off that diameter, so the ring is
        // half of EcartArcs thick: 200 and 60 would give radii of 100 and 70.
        const float exterieur = D::LargeurEllipse / 2, interieur = (D::LargeurEllipse - D::EcartArcs) / 2;
        for (const auto& forme : f)
            for (const PointF& p : forme) {
                const double r = std::hypot(p.X - D::CentreEnveloppeX, p.Y - D::CentreEnveloppeY);
                EXPECT_GE(r, interieur - 1.5);
                EXPECT_LE(r, exterieur + 1.5);
            }
    }
};

TEST_F(EnvelopeRoadTest, TwoShapesBentAroundTheRingKeepTheirFormSaveAndUndo) {
    Commande(2003);
    qbtest::Glisser(window->picDraw, Ecran({100, 100}), Ecran({300, 200}));
    Commande(2004);
    qbtest::Glisser(window->picDraw, Ecran({350, 120}), Ecran({500, 260}));
    ASSERT_EQ(qbtest::NombreObjets(), 2);
    ASSERT_EQ(D::Objets.size(), 3u);
    // The selection is written straight into the state, so the object flags, the multi-selection
    // flag and the current object have to be set together.
    for (ObjetDessin& o : D::Objets) o.Selectionne = o.Utilise;
    D::MultiSelection = vb::True;
    D::ObjetCourant = 2;
    const Formes dessinees = Points();

    Commande(2018);
    ASSERT_EQ(D::ModeOutil, tool_modes::OutilTransformation);
    // The two guides are appended behind the shapes, at 3 and 4. The shapes keep indices 1 and 2,
    // so Points() still reads them during editing.
    ASSERT_EQ(D::Objets.size(), 5u);
    EXPECT_TRUE(Guide(3) && Guide(4));
    EXPECT_EQ(D::ObjetCourant, 4);

    Commande(1662);
    ASSERT_EQ(D::Objets.size(), 5u);
    ExpectDansAnneau(Points());

    Commande(1660);
    // Compared with the drawn points, not the ring's: changing kind must not bend an already bent
    // shape further. The tolerance leaves room for rounding.
    ExpectPres(Points(), dessinees, 0.01f);

    Commande(1662);
    const Formes courbees = Points();
    Commande(2000);
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilSelection);
    ASSERT_EQ(D::Objets.size(), 3u);
    EXPECT_FALSE(Guide(1) || Guide(2));
    // Ending the edit removes the guides but must leave the points exactly as they were last bent.
    ExpectPres(Points(), courbees, 0);
    EXPECT_NE(D::Objets[1].Selectionne, vb::False);
    EXPECT_NE(D::Objets[2].Selectionne, vb::False);
    EXPECT_NE(D::MultiSelection, vb::False);

    const QString projet = home.root() + "/enveloppe.qbt";
    QString erreur;
    // Saved before the undo, so the file holds the bent shapes while the open page goes back to
    // the drawn ones.
    ASSERT_TRUE(mod_Fichier::EcrireProjet(projet, erreur)) << erreur.toStdString();

    // The whole bend is one step.
    Touche(Qt::Key_Z);
    ASSERT_EQ(qbtest::NombreObjets(), 2);
    ExpectPres(Points(), dessinees, 0);

    // The page is emptied first, so the shapes compared below can only come from the file.
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(projet, false);
    QCoreApplication::processEvents();
    ASSERT_EQ(qbtest::NombreObjets(), 2);
    ExpectPres(Points(), courbees, 0);
}

// The node points of object i.
std::vector<PointF> PointsDe(size_t i) {
    std::vector<PointF> p;
    for (const NoeudChemin& n : D::Objets[i].Noeuds) p.insert(p.end(), n.Points.begin(), n.Points.end());
    return p;
}

// A drag in `pas` steps of the pointer.
void GlisserPas(CanvasView* canevas, QPoint de, QPoint a, int pas) {
    QTest::mouseMove(canevas, de);
    QTest::mousePress(canevas, Qt::LeftButton, Qt::NoModifier, de);
    // Multiplying before dividing makes the last step land exactly on the end point: 100 pixels in
    // 6 steps gives 17, 33, 50, 67, 83 and 100.
    for (int i = 1; i <= pas; ++i) QTest::mouseMove(canevas, de + (a - de) * i / pas);
    QTest::mouseRelease(canevas, Qt::LeftButton, Qt::NoModifier, a);
    QCoreApplication::processEvents();
}

TEST_F(EnvelopeRoadTest, TheGuidesEndDraggedUpBendsTheRectangleAndTheBendStays) {
    Commande(2003);
    qbtest::Glisser(window->picDraw, Ecran({100, 100}), Ecran({300, 200}));
    ASSERT_EQ(qbtest::NombreObjets(), 1);
    D::Objets[1].Selectionne = vb::True;
    D::ObjetCourant = 1;
    const std::vector<PointF> dessine = PointsDe(1);
    Commande(2018);
    Commande(1660); // the kind of the last editing is kept
    ASSERT_EQ(D::TypeTNL, 0);
    ASSERT_EQ(D::Objets.size(), 4u);
    const size_t a = size_t(mod_TransformationNonLineaire::IndexGuideA());
    ASSERT_EQ(D::ObjetCourant, int(a));

    // A press on empty canvas, the hover answer still naming the rectangle,
    // keeps guide A current and changes nothing.
    D::IndexSurvol = 1;
    GlisserPas(window->picDraw, Ecran({500, 400}), Ecran({500, 400}), 1);
    EXPECT_EQ(D::ObjetCourant, int(a));
    for (size_t k = 0; k < dessine.size(); ++k) {
        EXPECT_NEAR(PointsDe(1)[k].X, dessine[k].X, 0.01f);
        EXPECT_NEAR(PointsDe(1)[k].Y, dessine[k].Y, 0.01f);
    }

    // The fourth point of the last node is the guide's end, the point the drag takes hold of.
    const PointF fin = D::Objets[a].Noeuds.back().Points[3];
    const QPoint de = Ecran({fin.X, fin.Y});
    // The shape follows on every move, before the release.
    QTest::mouseMove(window->picDraw, de);
    QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, de);
    // Eight moves of 5 pixels make 40 pixels upward, which is 40 / Zoom on the page: 20 units at a
    // zoom of 2.
    for (int i = 1; i <= 8; ++i) QTest::mouseMove(window->picDraw, de - QPoint(0, 5 * i));
    const std::vector<PointF> pendant = PointsDe(1);
    QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, de - QPoint(0, 40));
    QCoreApplication::processEvents();
    const PointF nouvelle = D::Objets[a].Noeuds.back().Points[3];
    EXPECT_NEAR(nouvelle.X, fin.X, 1e-3);
    EXPECT_NEAR(nouvelle.Y, fin.Y - 40 / D::Zoom, 1e-3);
    const std::vector<PointF> courbe = PointsDe(1);
    // The release must add nothing to the bend that the last move already gave.
    EXPECT_EQ(pendant, courbe);
    // The drawn rectangle's bounds tell below which points are corners; y grows downward, so the
    // top is the smallest Y.
    float gauche = dessine[0].X, droite = gauche, haut = dessine[0].Y, bas = haut;
    for (const PointF& p : dessine) {
        gauche = std::min(gauche, p.X), droite = std::max(droite, p.X);
        haut = std::min(haut, p.Y), bas = std::max(bas, p.Y);
    }
    const auto pres = [](float u, float v) { return std::abs(u - v) < 0.01f; };
    int coins = 0, fixes = 0;
    for (size_t k = 0; k < dessine.size(); ++k) {
        const PointF& p = dessine[k];
        SCOPED_TRACE(k);
        // Points that are neither at a top corner nor on the bottom edge match no branch and are
        // left unchecked.
        if (pres(p.X, droite) && pres(p.Y, haut)) {
            ++coins;
            EXPECT_NEAR(courbe[k].X, nouvelle.X, 0.5f) << "the top right corner follows the guide's end";
            EXPECT_NEAR(courbe[k].Y, nouvelle.Y, 0.5f);
        } else if ((pres(p.X, gauche) && pres(p.Y, haut)) || pres(p.Y, bas)) {
            ++fixes;
            EXPECT_NEAR(courbe[k].X, p.X, 0.01f) << "the top left corner and the bottom edge stay";
            EXPECT_NEAR(courbe[k].Y, p.Y, 0.01f);
        }
    }
    // Without these counts the loop would also pass if no point had matched a branch.
    EXPECT_GT(coins, 0);
    EXPECT_GT(fixes, 0);

    Commande(2000);
    ASSERT_EQ(D::Objets.size(), 2u);
    EXPECT_EQ(PointsDe(1), courbe);
    const QString projet = home.root() + "/coin.qbt";
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(projet, erreur)) << erreur.toStdString();
    Touche(Qt::Key_Z);
    ASSERT_EQ(qbtest::NombreObjets(), 1);
    EXPECT_EQ(PointsDe(1), dessine);
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(projet, false);
    QCoreApplication::processEvents();
    ASSERT_EQ(qbtest::NombreObjets(), 1);
    EXPECT_EQ(PointsDe(1), courbe);
}

TEST_F(EnvelopeRoadTest, TheStartAngleHandleDroppedAQuarterTurnOnSetsTheRingsStart) {
    Commande(2003);
    qbtest::Glisser(window->picDraw, Ecran({100, 100}), Ecran({300, 200}));
    D::Objets[1].Selectionne = vb::True;
    D::ObjetCourant = 1;
    Commande(2018);
    Commande(1662);
    ASSERT_EQ(D::TypeTNL, 2);
    // The centre and start angle are copied before the drag, so the target is worked out from the
    // ring as it stood then.
    const float cx = D::CentreEnveloppeX, cy = D::CentreEnveloppeY;
    const float depart = D::AngleDebut;
    const QPoint de = Ecran({D::PoigneeTNLAngle1.X, D::PoigneeTNLAngle1.Y});
    // A quarter turn counter-clockwise on screen, on the ring's middle line.
    const double vise = (depart + 90) * M_PI / 180;
    const double r = std::hypot(D::PoigneeTNLAngle1.X - cx, D::PoigneeTNLAngle1.Y - cy);
    // The sine is subtracted because y grows downward: an angle of 90 degrees lands at cy - r,
    // straight above the centre.
    const QPoint a = Ecran({cx + r * std::cos(vise), cy - r * std::sin(vise)});
    GlisserPas(window->picDraw, de, a, 6);
    // The drop point was rounded to whole pixels, so the expected angle is taken from that pixel
    // turned back into page units, not from the angle aimed at.
    const QPointF lache((a.x() - D::DecalageX) / D::Zoom, (a.y() - D::DecalageY) / D::Zoom);
    // atan2 answers between -180 and 180; adding 360 and taking the remainder brings it into 0 to
    // 360, so -90 becomes 270.
    const double angle = std::fmod(std::atan2(cy - lache.y(), lache.x() - cx) * 180 / M_PI + 360, 360);
    EXPECT_NEAR(D::AngleDebut, angle, 0.5);
    const size_t guideA = size_t(mod_TransformationNonLineaire::IndexGuideA());
    ASSERT_GE(guideA, 1u);
    const PointF p = D::Objets[guideA].Noeuds[0].Points[0];
    // Measured from the guide's own first point, so the drawn guide is checked apart from the
    // stored AngleDebut.
    const double debut = std::fmod(std::atan2(cy - p.Y, p.X - cx) * 180 / M_PI + 360, 360);
    EXPECT_NEAR(debut, angle, 0.5) << "guide A starts on the drop ray";
}

} // namespace
