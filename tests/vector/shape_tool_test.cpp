// The shape tool: loading and normalising its shape, what happens when the
// file is missing or damaged, and the object a drag creates.
#include "shape_fixture.h"

#include "document/tool_modes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace D = mod_Declaration;
using ShapeToolTest = ShapeFixture;

// The loader subtracts the top left corner of the shape's box from the nodes and records width and
// height. A side without real extent is recorded as 1 rather than 0.
TEST_F(ShapeToolTest, LoadingMovesTheShapeBoxToTheOriginAndRecordsItsSize) {
    struct Cas {
        const char* nom;
        std::vector<NoeudChemin> noeuds;
        bool ferme;
        QSizeF taille;
        PointF premier; // start of node 0 after the move
    };
    // In the vertical row the box corner is (20, 20), so the start (20, 100) moves to (0, 80). The
    // segment runs from x = 20 to 22, yet its width is recorded as 1. In the last row x runs from
    // 10 to 110, which gives 100, and the flat height becomes 1.
    const Cas cas[] = {
        {"rectangle (120, 40, 300, 200)", Rectangle(120, 40, 300, 200), true, {300, 200}, {0, 0}},
        {"straight horizontal segment of 150", {Droit({20, 30}, {170, 30}, true)}, false, {150, 1}, {0, 0}},
        {"straight vertical segment of 80", {Droit({20, 100}, {22, 20}, true)}, false, {1, 80}, {0, 80}},
        {"three nodes on one line enclose nothing",
         {Droit({10, 5}, {60, 5}, true), Droit({60, 5}, {110, 5}), Droit({110, 5}, {10, 5})}, true, {100, 1}, {0, 0}},
    };
    for (const Cas& c : cas) {
        // The rows share one file name, so each load has to pick up the new content behind an
        // unchanged path.
        const QString path = Ecrire("forme.vxs", c.noeuds, c.ferme);
        mod_Shape::ChargerFormeOutil(path);
        EXPECT_EQ(D::FichierFormeCourant, path) << c.nom;
        EXPECT_EQ(D::TailleFormeOutil, c.taille) << c.nom;
        // ASSERT, because node 0 is read on the next line and an empty buffer would be indexed out
        // of range.
        ASSERT_EQ(D::NoeudsForme.size(), c.noeuds.size()) << c.nom;
        EXPECT_EQ(D::NoeudsForme[0].Debut(), c.premier) << c.nom;
        EXPECT_EQ(vb::IsTrue(D::FormeFermee), c.ferme) << c.nom;
        ASSERT_TRUE(D::CheminFormeOutil) << c.nom;
        const QRectF b = D::CheminFormeOutil->toQPainterPath().boundingRect();
        EXPECT_EQ(b.topLeft(), QPointF(0, 0)) << c.nom;
        EXPECT_FALSE(D::Occupe) << c.nom;
    }
    // A closed file gives closed figures, an open one leaves them open.
    for (bool ferme : {true, false}) {
        mod_Shape::ChargerFormeOutil(Ecrire("forme.vxs", Rectangle(0, 0, 10, 10), ferme));
        const auto figures = D::CheminFormeOutil->Figures();
        ASSERT_EQ(figures.size(), 1u);
        // The figure follows the flag in the file, unlike the selection loader, which closes an
        // open shape.
        EXPECT_EQ(figures[0].closed, ferme);
    }
}

// Three ways lead to the default shape: no file chosen, a file that has gone, and a file that
// cannot be read as a shape. The third is the one that shows a message.
TEST_F(ShapeToolTest, TheDefaultShapeStandsInForAMissingOrDamagedFile) {
    EcrireDefaut();
    // No shape chosen yet: entering the tool loads the default one.
    D::ModeOutil = tool_modes::OutilForme;
    mod_Shape::ActiverOutilForme();
    EXPECT_EQ(D::FichierFormeCourant, mod_Shape::CheminFormeDefaut());
    // 300 x 200 is the size of the default shape; the other shape in this test is 40 x 30, so the
    // size tells which one is loaded.
    EXPECT_EQ(D::TailleFormeOutil, QSizeF(300, 200));
    EXPECT_EQ(panneaux, std::vector<int32_t>{6});

    // A current file deleted from the library: the default shape, silently.
    const QString coeur = Ecrire("coeur.vxs", Rectangle(0, 0, 40, 30), true);
    mod_Shape::ChargerFormeOutil(coeur);
    EXPECT_EQ(D::TailleFormeOutil, QSizeF(40, 30));
    QFile::remove(coeur);
    // The argument is the same global that the loader replaces with the path of the default shape.
    mod_Shape::ChargerFormeOutil(D::FichierFormeCourant);
    EXPECT_EQ(D::FichierFormeCourant, mod_Shape::CheminFormeDefaut());
    EXPECT_EQ(D::TailleFormeOutil, QSizeF(300, 200));
    EXPECT_TRUE(script.asked().empty());

    // A damaged file: said once, naming it, then the default shape.
    ASSERT_TRUE(WriteTestFile(Fichier("abime.vxs"), QByteArray(40000, '\0')));
    mod_Shape::ChargerFormeOutil(Fichier("abime.vxs"));
    // The log was empty just before this load, so the single entry belongs to the damaged file and
    // loading the default shape added none.
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_TRUE(script.asked()[0].text.contains("abime.vxs"));
    EXPECT_EQ(D::FichierFormeCourant, mod_Shape::CheminFormeDefaut());
    EXPECT_EQ(D::TailleFormeOutil, QSizeF(300, 200));
}

// Here the fallback itself is damaged. A single message is expected, so the loader must not keep
// falling back from the default file to itself.
TEST_F(ShapeToolTest, WithoutAReadableDefaultShapeTheToolHoldsNoShapeAndADragCreatesNothing) {
    ASSERT_TRUE(WriteTestFile(mod_Shape::CheminFormeDefaut(), QByteArray(10, '\0')));
    mod_Shape::ActiverOutilForme();
    EXPECT_EQ(script.asked().size(), 1u);
    EXPECT_FALSE(D::CheminFormeOutil);
    // A drag of 190 x 140 is large enough to create an object, so the count of 0 below is due to
    // the missing outline and not to the size of the drag.
    D::SourisDepartX = D::SourisDepartY = 10;
    D::SourisX = 200;
    D::SourisY = 150;
    mod_Shape::CreerFormeOutil();
    EXPECT_EQ(ObjetsUtilises(), 0);
}

// The test changes the buffer or the file behind the loader's back and checks which of the two the
// next load used.
TEST_F(ShapeToolTest, ReloadingReadsTheFileAgainNotTheBuffer) {
    const QString path = Ecrire("forme.vxs", Rectangle(120, 40, 300, 200), true);
    mod_Shape::ChargerFormeOutil(path);
    // Winding is the fill mode without the option; it is checked first so that the later Alternate
    // is seen to come from the option.
    EXPECT_EQ(D::CheminFormeOutil->fillMode(), qb::FillMode::Winding);
    // The alternate-fill option rebuilds the outline from the file.
    D::NoeudsForme.resize(1);
    D::FormeOutilOption9904 = vb::True;
    mod_Shape::ChargerFormeOutil(D::FichierFormeCourant);
    EXPECT_EQ(D::CheminFormeOutil->fillMode(), qb::FillMode::Alternate);
    // The buffer had been cut to one node, so four nodes can only come from reading the file
    // again.
    EXPECT_EQ(D::NoeudsForme.size(), 4u);

    // Leaving the tool frees everything; entering again reads the file again.
    mod_Shape::LibererFormeOutil();
    EXPECT_FALSE(D::CheminFormeOutil);
    EXPECT_TRUE(D::NoeudsForme.empty());
    EXPECT_TRUE(D::ApercuForme.isEmpty());
    // Same name, new size, written while the tool is left. Getting 50 x 60 below shows that the
    // path outlived the release of the shape and that the file was read anew.
    Ecrire("forme.vxs", Rectangle(0, 0, 50, 60), true);
    mod_Shape::ActiverOutilForme();
    EXPECT_EQ(D::TailleFormeOutil, QSizeF(50, 60));
}

// While the library pane changes category the loader keeps the tool's shape;
// only a tool without any shape file still gets one.
TEST_F(ShapeToolTest, ACategoryChangeKeepsTheCurrentShape) {
    // With a readable default file present, a wrong fallback would show up as a size of 300 x 200
    // and not as an error.
    EcrireDefaut();
    const QString premier = Ecrire("premier.vxs", Rectangle(0, 0, 40, 30), true);
    const QString autre = Ecrire("autre.vxs", Rectangle(0, 0, 70, 10), true);
    struct Cas {
        const char* nom;
        QString courant; // FichierFormeCourant before the call
        bool changement;
        QString attendu;
        QSizeF taille;
    };
    // The first two rows differ in the current path alone, and the first and third in the change
    // flag alone, so together they show that both conditions are needed to keep the old shape.
    const Cas cas[] = {
        {"a current shape stays during the change", premier, true, premier, {40, 30}},
        {"no current shape: the file asked for is loaded", QString(), true, autre, {70, 10}},
        {"outside a change the file asked for is loaded", premier, false, autre, {70, 10}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        D::FichierFormeCourant.clear();
        // Loads a known shape before each case. The line after it then changes the path alone, so
        // in the second row the old outline is still in memory with no file name, and the loader
        // has to go by the name.
        mod_Shape::ChargerFormeOutil(premier);
        D::FichierFormeCourant = c.courant;
        D::ChangementCategorieForme = vb::ToBool16(c.changement);
        mod_Shape::ChargerFormeOutil(autre);
        // The flag is put back before the next pass, whose first load has to happen outside a
        // category change.
        D::ChangementCategorieForme = vb::False;
        EXPECT_EQ(D::FichierFormeCourant, c.attendu);
        EXPECT_EQ(D::TailleFormeOutil, c.taille);
        EXPECT_FALSE(D::Occupe);
    }
}

// Simulates a finished drag by writing the mouse globals and calling CreerFormeOutil directly,
// without mouse events. The tests must load a shape before they drag.
class ShapeToolDragTest : public ShapeFixture {
protected:
    void Glisser(double x0, double y0, double x, double y) {
        // The start is stored as whole pixels, so a fraction would be cut off, while the end
        // position keeps its fraction.
        D::SourisDepartX = int32_t(x0);
        D::SourisDepartY = int32_t(y0);
        D::SourisX = float(x);
        D::SourisY = float(y);
        mod_Shape::CreerFormeOutil();
    }
    // Valid only after a drag that created an object. The reference points into D::Objets, so a
    // later drag that makes the vector grow can leave it dangling; fetch it again after each drag.
    const ObjetDessin& Dernier() const { return D::Objets[size_t(D::DernierObjetCree)]; }
};

TEST_F(ShapeToolDragTest, TheOutlineFillsTheDraggedBoxTurnedByTheDragDirection) {
    mod_Shape::ChargerFormeOutil(Ecrire("forme.vxs", Rectangle(120, 40, 300, 200), true));
    struct Cas {
        const char* nom;
        double x0, y0, x, y;
        bool maj, orienter, fixe;
        // The rectangle's first edge runs left to right, (1, 0). With y pointing down, a quarter
        // turn clockwise makes it (0, 1).
        int sx, sy; // direction of the first edge (the top edge, left to right, before the turn)
    };
    // From (0, 0) to (30, 100) the vertical distance is larger, so the shape turns a quarter and
    // its first edge points down. With 50 by 50 the tie goes to vertical. With Shift the turn is
    // an odd multiple of pi/4 given by the signs of the drag: left and down gives (-1, 1). In the
    // last row FormeOption9905 cancels the turn.
    const Cas cas[] = {
        {"no orientation", 0, 0, 100, 30, false, false, false, 1, 0},
        {"mostly down: a quarter turn clockwise", 0, 0, 30, 100, false, true, false, 0, 1},
        {"mostly left: a half turn", 100, 0, 0, 30, false, true, false, -1, 0},
        {"exact diagonal counts as vertical", 0, 0, 50, 50, false, true, false, 0, 1},
        {"mostly up: a quarter turn back", 0, 100, 30, 0, false, true, false, 0, -1},
        {"Shift, right and down: pi/4", 0, 0, 100, 30, true, true, false, 1, 1},
        {"Shift, right and up: -pi/4", 0, 100, 100, 70, true, true, false, 1, -1},
        {"Shift, left and down: 3pi/4", 100, 0, 0, 30, true, true, false, -1, 1},
        {"Shift, left and up: -3pi/4", 100, 100, 0, 70, true, true, false, -1, -1},
        {"proportions kept: never turned", 100, 0, 0, 30, false, true, true, 1, 0},
    };
    // Sine and cosine of a right angle leave tiny remainders in floating point, so anything under
    // 0.001 counts as zero.
    auto signe = [](double v) { return std::abs(v) < 1e-3 ? 0 : (v > 0 ? 1 : -1); };
    for (const Cas& c : cas) {
        D::ShiftSouris = vb::ToBool16(c.maj);
        D::FormeOption9902 = vb::ToBool16(c.orienter);
        D::FormeOption9905 = vb::ToBool16(c.fixe);
        const size_t avant = D::Objets.size();
        Glisser(c.x0, c.y0, c.x, c.y);
        // ASSERT, because without a new object Dernier would return the one from the previous row.
        ASSERT_EQ(D::Objets.size(), avant + 1) << c.nom;
        const ObjetDessin& o = Dernier();
        // The box is the same whichever corner the drag starts from: (100, 0) to (0, 30) gives
        // left 0, top 0, 100 x 30. The outline must fill it after the turn, so the scaling has to
        // take the turn into account.
        const QRectF attendu(std::min(c.x0, c.x), std::min(c.y0, c.y), std::abs(c.x - c.x0), std::abs(c.y - c.y0));
        const QRectF b = Bornes(o);
        EXPECT_NEAR(b.left(), attendu.left(), 1e-3) << c.nom;
        EXPECT_NEAR(b.top(), attendu.top(), 1e-3) << c.nom;
        EXPECT_NEAR(b.width(), attendu.width(), 1e-3) << c.nom;
        EXPECT_NEAR(b.height(), attendu.height(), 1e-3) << c.nom;
        const PointF a = o.Noeuds[0].Debut(), z = o.Noeuds[0].Fin();
        EXPECT_EQ(signe(z.X - a.X), c.sx) << c.nom;
        EXPECT_EQ(signe(z.Y - a.Y), c.sy) << c.nom;
    }
}

TEST_F(ShapeToolDragTest, TheObjectTakesTheCurrentAttributesAndTheFrame) {
    // A drag of 100 x 50 canvas pixels at zoom 2 fills 50 x 25 document pixels.
    mod_Shape::ChargerFormeOutil(Ecrire("forme.vxs", Rectangle(0, 0, 30, 300), true));
    D::Zoom = 2;
    D::DecalageX = 20;
    D::DecalageY = 10;
    // Canvas to document is (position - offset) / zoom: (120 - 20) / 2 = 50 and (110 - 10) / 2 =
    // 50 for the start, (220 - 20) / 2 = 100 and (160 - 10) / 2 = 75 for the end. The tall 30 x
    // 300 shape is thus stretched into 50 x 25.
    Glisser(120, 110, 220, 160);
    ASSERT_EQ(ObjetsUtilises(), 1);
    const ObjetDessin& o = Dernier();
    const QRectF b = Bornes(o);
    EXPECT_NEAR(b.x(), 50, 1e-3);
    EXPECT_NEAR(b.y(), 50, 1e-3);
    EXPECT_NEAR(b.width(), 50, 1e-3);
    EXPECT_NEAR(b.height(), 25, 1e-3);
    // Right middle, centre and top middle of the box: 50 + 50 = 100 across, 50 + 25 / 2 = 62.5
    // down. The array below is compared in the order right, centre, top.
    const PointF rayonH{100, 62.5f}, centre{75, 62.5f}, rayonV{75, 50};
    EXPECT_EQ(o.CadreRemplissage, (std::array<PointF, 3>{rayonH, centre, rayonV}));
    EXPECT_EQ(o.CadreTransparence, o.CadreRemplissage);
    EXPECT_EQ(o.CentreRemplissage, centre);
    EXPECT_EQ(o.CentreTransparence, centre);
    EXPECT_EQ(o.Nom, "#1026");
    EXPECT_EQ(o.TypeObjet, 1);
    EXPECT_TRUE(vb::IsTrue(o.Ferme));
    EXPECT_EQ(o.TypeRemplissage, 0);
    EXPECT_EQ(o.ModeRemplissage, 1);
    EXPECT_EQ(uint32_t(o.CouleursRemplissage[0]), 0xC8FF0000u);
    ASSERT_TRUE(o.Brosse);
    // The leading byte is the alpha value: 0xC8 is 200, the same number as Opacite.
    EXPECT_EQ(o.Brosse->color().rgba(), 0xC8FF0000u);
    EXPECT_EQ(o.Opacite, 200);
    EXPECT_EQ(D::ObjetCourant, D::DernierObjetCree);
    // The new nodes must not carry selection marks or visible handles over from the node buffer.
    for (const NoeudChemin& n : o.Noeuds) EXPECT_FALSE(vb::IsTrue(n.Selectionne) || n.Reserve || n.PoigneesVisibles[0]);
}

TEST_F(ShapeToolDragTest, AnOpenStraightLineIsStretchedByTheDragOverItsBoxAndGetsNoFill) {
    mod_Shape::ChargerFormeOutil(Ecrire("ligne.vxs", {Droit({0, 0}, {150, 0}, true)}, false));
    ASSERT_EQ(D::TailleFormeOutil, QSizeF(150, 1));
    Glisser(10, 20, 310, 60);
    ASSERT_EQ(ObjetsUtilises(), 1);
    const ObjetDessin& o = Dernier();
    EXPECT_EQ(o.Noeuds[0].Debut(), (PointF{10, 20}));
    // The length doubles, 300 / 150 = 2, so the end lands at 10 + 300 = 310. All nodes of the line
    // have height 0, so the vertical factor has nothing to stretch and y stays at 20 although the
    // drag ends at 60.
    EXPECT_EQ(o.Noeuds[0].Fin(), (PointF{310, 20}));
    // The open line gets type 7 and no brush object, where the closed shape of the previous test
    // has type 0 and a brush.
    EXPECT_EQ(o.TypeRemplissage, 7);
    EXPECT_FALSE(o.Brosse);
    EXPECT_FALSE(vb::IsTrue(o.Ferme));
}

TEST_F(ShapeToolDragTest, AFreeLastSlotIsReusedAndANullDragCreatesNothing) {
    mod_Shape::ChargerFormeOutil(Ecrire("forme.vxs", Rectangle(0, 0, 30, 20), true));
    Poser(Rectangle(0, 0, 5, 5), true);
    D::Objets.emplace_back(); // a free last slot
    Glisser(0, 0, 60, 40);
    EXPECT_EQ(D::Objets.size(), 3u);
    // Index 2 is the free slot added above, so the object was put there and the vector did not
    // grow.
    EXPECT_EQ(D::DernierObjetCree, 2);
    // A click without movement, or a purely horizontal drag.
    Glisser(5, 5, 5, 5);
    Glisser(5, 5, 90, 5);
    // Slot 2 is now in use, so an object made by either of these drags would have raised the size
    // to 4.
    EXPECT_EQ(D::Objets.size(), 3u);
}

} // namespace
