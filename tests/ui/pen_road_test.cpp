// The pen tool on the real canvas: a path clicked and dragged through three
// points and committed with Enter, undone and redone from the selection
// tool; a second path closed on its first anchor; a third taken back with
// Delete and dropped with Escape; an anchor of the closed path dragged with
// the path tool; both saved and read back; a double-click that finishes a
// path; and a press that starts from the pen's target where the platform
// would not move the pointer; the ribbon's four kind buttons each name the
// kind they choose; the first path after the pen is chosen leaves no trail.
#include "canvas/CanvasView.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "document/mod_Fichier.h"
#include "document/state_editing.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "platform/gdip_path.h"
#include "platform/pointer_warp.h"
#include "support/canvas_gestures.h"
#include "support/window_fixture.h"
#include "ui/state_ribbon.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;
using qbtest::Ecran;

class PenRoadTest : public StartedWindowTest {
protected:
    void ResetState() override {
        StartedWindowTest::ResetState();
        D::ModeOutil = 0;
        D::ObjetCourant = 0;
        D::SourisEnfoncee = vb::False;
        D::TypePoignee = 0;
        D::TypeConstructionBezier = 0;
        D::ConstructionEnCours = D::NoeudRelache = vb::False;
        D::BasculeMainLevee = D::Option1535 = vb::False;
        qb::SetDeplacementPointeurRefuse(false);
    }
    void Touche(int touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier) {
        QTest::keyClick(window->picDraw, Qt::Key(touche), modificateurs);
        // The offscreen platform keeps Ctrl down for the mouse events that follow.
        if (modificateurs & Qt::ControlModifier) QTest::keyRelease(window->picDraw, Qt::Key_Control);
        QCoreApplication::processEvents();
    }
    void Bouger(QPointF p) { QTest::mouseMove(window->picDraw, Ecran(p)); }
    void Clic(QPointF p) {
        Bouger(p);
        QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, Ecran(p));
        QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, Ecran(p));
        QCoreApplication::processEvents();
    }
    // A press at p pulling the handle to q.
    void Tirer(QPointF p, QPointF q) {
        Bouger(p);
        QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, Ecran(p));
        for (int i = 1; i <= 3; ++i) Bouger(p + (q - p) * i / 3);
        QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, Ecran(q));
        QCoreApplication::processEvents();
    }
    static const ObjetDessin& O(int k) { return D::Objets[size_t(k)]; }
    static std::vector<std::array<PointF, 4>> Forme(int k) {
        std::vector<std::array<PointF, 4>> f;
        for (const NoeudChemin& n : O(k).Noeuds) f.push_back(n.Points);
        return f;
    }
    void ExpectPres(PointF p, QPointF q) const {
        EXPECT_NEAR(p.X, q.x(), pixel);
        EXPECT_NEAR(p.Y, q.y(), pixel);
    }
    double pixel = 1;
};

TEST_F(PenRoadTest, PathsClickedDraggedCommittedClosedDroppedEditedAndSaved) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    ASSERT_GT(D::Zoom, 0);
    pixel = 1.0 / D::Zoom;
    Commande(2008);
    ASSERT_EQ(D::ModeOutil, OutilBezier);
    const int objets = qbtest::NombreObjets();

    // A click, a drag that pulls a handle, a click, Enter.
    const QPointF A(100, 100), B(300, 100), C(300, 300), poignee(300, 160);
    Clic(A);
    Tirer(B, poignee);
    Bouger(C);
    Clic(C);
    Bouger(C + QPointF(40, 40));
    Touche(Qt::Key_Return);
    const int ouvert = D::DernierObjetCree;
    ASSERT_GT(ouvert, 0);
    ASSERT_EQ(O(ouvert).Noeuds.size(), 2u);
    EXPECT_FALSE(O(ouvert).Ferme);
    EXPECT_EQ(O(ouvert).TypeRemplissage, 7);
    ExpectPres(O(ouvert).Noeuds[0].Debut(), A);
    ExpectPres(O(ouvert).Noeuds[0].Fin(), B);
    ExpectPres(O(ouvert).Noeuds[1].Controle1(), poignee);
    ExpectPres(O(ouvert).Noeuds[0].Controle2(), B - (poignee - B));
    ExpectPres(O(ouvert).Noeuds[1].Fin(), C);
    EXPECT_EQ(qbtest::NombreObjets(), objets + 1);
    const auto premier = Forme(ouvert);

    // In the pen, Ctrl+Z only takes back nodes of a construction.
    Touche(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(qbtest::NombreObjets(), objets + 1);
    // From the selection tool it takes back exactly the committed path.
    Commande(2000);
    Touche(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(qbtest::NombreObjets(), objets);
    Touche(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(qbtest::NombreObjets(), objets + 1);
    EXPECT_EQ(Forme(ouvert), premier);

    // Three clicks, then one on the first anchor: closed and filled, one undo step.
    Commande(2008);
    const QPointF P(500, 100);
    for (const QPointF& p : {P, QPointF(700, 100), QPointF(700, 300)}) Clic(p);
    Bouger(P + QPointF(1, 1));
    const int32_t etat = D::EtatCourant;
    Clic(P + QPointF(1, 1));
    const int ferme = D::DernierObjetCree;
    ASSERT_NE(ferme, ouvert);
    EXPECT_TRUE(O(ferme).Ferme);
    EXPECT_EQ(O(ferme).TypeRemplissage, 0);
    EXPECT_EQ(O(ferme).Noeuds.size(), 3u);
    EXPECT_EQ(O(ferme).Noeuds.back().Fin(), O(ferme).Noeuds.front().Debut());
    EXPECT_FALSE(D::ConstructionEnCours);
    EXPECT_EQ(D::EtatCourant, etat + 1) << "one closed path, one undo step";

    // A third construction: Delete takes back the newest node, Escape drops it.
    for (const QPointF& p : {QPointF(100, 500), QPointF(200, 500), QPointF(300, 550)}) Clic(p);
    const int troisieme = D::DernierObjetCree;
    ASSERT_EQ(O(troisieme).Noeuds.size(), 3u);
    Touche(Qt::Key_Delete);
    EXPECT_EQ(O(troisieme).Noeuds.size(), 2u);
    Touche(Qt::Key_Escape);
    EXPECT_FALSE(D::ConstructionEnCours);
    EXPECT_EQ(qbtest::NombreObjets(), objets + 2);

    // The path tool drags an anchor of the closed path.
    Commande(2001);
    ASSERT_EQ(D::ModeOutil, OutilChemin);
    D::ObjetCourant = ferme;
    D::AfficherTangentes = vb::False;
    mod_Tracer::Redessiner(false);
    const PointF ancre = O(ferme).Noeuds[1].Debut();
    const QPointF cible(ancre.X, ancre.Y + 60);
    Bouger({ancre.X, ancre.Y + 30});
    Bouger({ancre.X, ancre.Y});
    ASSERT_EQ(D::TypePoignee, PoigneePointDebut);
    qbtest::Glisser(window->picDraw, Ecran({ancre.X, ancre.Y}), Ecran(cible));
    QCoreApplication::processEvents();
    ExpectPres(O(ferme).Noeuds[1].Debut(), cible);
    ExpectPres(O(ferme).Noeuds[0].Fin(), cible);

    const auto formeOuverte = Forme(ouvert), formeFermee = Forme(ferme);
    const QString chemin = home.root() + "/plume.qbt";
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(chemin, false);
    ASSERT_GT(D::Objets.size(), size_t(std::max(ouvert, ferme)));
    EXPECT_EQ(Forme(ouvert), formeOuverte);
    EXPECT_EQ(Forme(ferme), formeFermee);
    EXPECT_FALSE(O(ouvert).Ferme);
    EXPECT_EQ(O(ouvert).TypeRemplissage, 7);
    EXPECT_TRUE(O(ferme).Ferme);
    EXPECT_EQ(O(ferme).TypeRemplissage, 0);
}

TEST_F(PenRoadTest, ADoubleClickFinishesThePathOnceANodeIsComplete) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    pixel = 1.0 / D::Zoom;
    Commande(2008);
    Clic({100, 100});
    window->picDraw_DblClick();
    EXPECT_TRUE(D::ConstructionEnCours) << "a single node has nothing to finish";
    Bouger({300, 100});
    Clic({300, 100});
    window->picDraw_DblClick();
    QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, Ecran({300, 100}));
    QCoreApplication::processEvents();
    EXPECT_FALSE(D::ConstructionEnCours);
    const int k = D::DernierObjetCree;
    ASSERT_EQ(O(k).Noeuds.size(), 1u);
    ExpectPres(O(k).Noeuds[0].Debut(), {100, 100});
    ExpectPres(O(k).Noeuds[0].Fin(), {300, 100});
    EXPECT_TRUE(O(k).Utilise);
}

// A path finished from the keyboard or by leaving the pen has no release
// after it to measure its frame: it must still take the bounds of its
// outline, which the layers pane shows, the file keeps and a band selection
// tests.
TEST_F(PenRoadTest, APathFinishedWithoutAReleaseTakesTheFrameOfItsOutline) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    struct Cas {
        const char* quoi;
        bool miroir;
        std::function<void()> finir;
    };
    const Cas cas[] = {
        {"Enter", false, [this] { Touche(Qt::Key_Return); }},
        {"Enter with the mirror image", true, [this] { Touche(Qt::Key_Return); }},
        {"the selection tool chosen", false, [this] { Commande(2000); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Commande(2008);
        D::Option1535 = vb::ToBool16(c.miroir);
        for (const QPointF& p : {QPointF(100, 100), QPointF(300, 120), QPointF(260, 300)}) Clic(p);
        Bouger({400, 400});
        c.finir();
        D::Option1535 = vb::False;
        ASSERT_FALSE(D::ConstructionEnCours);
        const ObjetDessin& o = O(D::DernierObjetCree);
        ASSERT_TRUE(o.Chemin);
        const QRectF contour = o.Chemin->toQPainterPath().boundingRect();
        ASSERT_GT(contour.width(), 100);
        EXPECT_NEAR(o.Gauche, contour.left(), 2);
        EXPECT_NEAR(o.Haut, contour.top(), 2);
        EXPECT_NEAR(o.Largeur, contour.width(), 2);
        EXPECT_NEAR(o.Hauteur, contour.height(), 2);
    }
}

TEST_F(PenRoadTest, WherePointerMovesAreRefusedTheNextNodeStartsFromThePensTarget) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    pixel = 1.0 / D::Zoom;
    qb::SetDeplacementPointeurRefuse(true);
    Commande(2008);
    Clic({100, 100});
    Bouger({200, 100});
    Clic({200, 100});
    // The node being placed is collapsed into the arc sub-mode and left again:
    // the pen wants the pointer on the mirror of the last incoming handle,
    // here the end of the last segment itself.
    Touche(Qt::Key_1);
    Touche(Qt::Key_0);
    ASSERT_TRUE(D::CibleCurseurEnAttente);
    const int k = D::DernierObjetCree;
    const PointF cible = O(k).Noeuds[0].Fin();
    // The pointer moves and presses where it stayed, yet the node starts at the target.
    QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, Ecran({400, 400}));
    QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, Ecran({400, 400}));
    QCoreApplication::processEvents();
    EXPECT_FALSE(D::CibleCurseurEnAttente);
    ExpectPres(O(k).Noeuds.back().Debut(), {cible.X, cible.Y});
    Touche(Qt::Key_Escape);
}

// The pen's quick redraws lay the path over the view cached before it: the
// first path after the pen is chosen again must not leave a trail of the
// live segment's earlier positions.
TEST_F(PenRoadTest, TheFirstPathAfterThePenIsChosenLeavesNoTrailBehindThePointer) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    Commande(2008);
    Commande(2000); // leaving the pen lets its cached view go
    Commande(2008);
    const QPointF A(100, 300), B(400, 300), C(400, 500);
    // Whether any pixel of the presented canvas within 2 px of p is drawn.
    const auto encre = [](QPointF p) {
        const QImage vue = mod_Tracer::ImagePresentee();
        const QPoint c = Ecran(p);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (vue.pixel(c + QPoint(dx, dy)) != 0xFFFFFFFFu) return true;
        return false;
    };
    ASSERT_FALSE(encre((A + B) / 2)) << "the page is blank there";
    Clic(A);
    Bouger(B);
    QCoreApplication::processEvents();
    ASSERT_TRUE(encre((A + B) / 2)) << "the live segment follows the pointer";
    Bouger(C);
    QCoreApplication::processEvents();
    EXPECT_TRUE(encre((A + C) / 2));
    EXPECT_FALSE(encre((A + B) / 2)) << "the segment's earlier position is gone";
    Touche(Qt::Key_Escape);
}

// The pen's kind buttons choose what the digits 0 to 3 choose, each under the
// name of that kind.
TEST_F(PenRoadTest, EachKindButtonChoosesTheKindItNames) {
    Commande(2008);
    ASSERT_EQ(D::ModeOutil, OutilBezier);
    const struct {
        int32_t id;
        int32_t genre;
        const char* nom;
    } cas[] = {
        {1531, 0, "Courbes"},
        {1532, 1, "Arcs"},
        {1533, 2, "Droites"},
        {1534, 3, "Horizontales et verticales"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        qb::CommandBarControl* bouton = window->CommandBars->FindControl(c.id);
        ASSERT_NE(bouton, nullptr);
        EXPECT_EQ(bouton->Caption(), QString::fromUtf8(c.nom));
        window->CommandBars_Execute(*bouton);
        EXPECT_EQ(D::TypeConstructionBezier, c.genre);
    }
}

} // namespace
