// Inserting a shape file as an object centred on the page, and the files an
// insertion refuses.
#include "shape_fixture.h"

#include "platform/binary_io.h"

#include <gtest/gtest.h>

#include <QtEndian>
#include <climits>

namespace {

namespace D = mod_Declaration;
using ShapeInsertTest = ShapeFixture;

TEST_F(ShapeInsertTest, TheSameFileInsertedTwiceGivesTwoIdenticalObjectsCentredOnThePage) {
    // The rectangle lies off centre on purpose. Centring puts its corner at ((1000 - 300) / 2,
    // (800 - 200) / 2) = (350, 300), a shift of (230, 260).
    std::vector<NoeudChemin> noeuds = Rectangle(120, 40, 300, 200);
    for (NoeudChemin& n : noeuds) {
        n.PoigneesVisibles = {-1, -1, -1, -1};
        n.Reserve = 3;
        n.Selectionne = vb::True;
    }
    QByteArray b = shape_file::Encoder({}, noeuds, 0, true);
    // Handle numbers left in the file by another process.
    qToLittleEndian<int32_t>(55, reinterpret_cast<uchar*>(b.data()) + 40013 + 32);
    ASSERT_TRUE(WriteTestFile(Fichier("coeur.vxs"), b));
    mod_Shape::InsererForme(Fichier("coeur.vxs"));
    // The buffers still hold the centred shape of the first call. The second call must start again
    // from the file, or the two objects would differ.
    mod_Shape::InsererForme(Fichier("coeur.vxs"));
    ASSERT_EQ(D::Objets.size(), 3u);
    // Taken only after both insertions, because appending to D::Objets can move its elements.
    const ObjetDessin& a = D::Objets[1];
    ASSERT_EQ(a.Noeuds.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(a.Noeuds[i].Points, D::Objets[2].Noeuds[i].Points) << i;
    EXPECT_EQ(Bornes(a), QRectF(350, 300, 300, 200));
    EXPECT_EQ(Bornes(D::Objets[2]), QRectF(350, 300, 300, 200));
    EXPECT_EQ(a.Nom, "Forme");
    EXPECT_EQ(a.TypeObjet, 1);
    EXPECT_EQ(a.TypeRemplissage, 0);
    ASSERT_TRUE(a.Brosse);
    // A filled shape gets 1 here by default; the alternate fill option, tested below, gives 0.
    EXPECT_EQ(a.ModeRemplissage, 1);
    EXPECT_EQ(D::ObjetCourant, 2);
    EXPECT_FALSE(D::Occupe);
    // The stored flag and mark fields are not taken over.
    for (const NoeudChemin& n : a.Noeuds) {
        EXPECT_EQ(n.PoigneesVisibles, (std::array<vb::Bool16, 4>{}));
        EXPECT_EQ(n.Reserve, 0);
        EXPECT_EQ(n.Selectionne, 0);
    }
    // The buffers keep the inserted shape, centred.
    ASSERT_EQ(D::NoeudsForme.size(), 4u);
    EXPECT_EQ(D::NoeudsForme[0].Points, a.Noeuds[0].Points);
}

TEST_F(ShapeInsertTest, SingleStraightSegmentsAreMeasuredByTheirEnds) {
    struct Cas {
        const char* nom;
        PointF a, b;
        // An extent of 0 counts as 1, so the flat line has its top at (800 - 1) / 2 = 399.5 and
        // its left at (1000 - 200) / 2 = 400. The steep line's ends are 5 apart in x, yet its
        // width also measures 1: left (1000 - 1) / 2 = 499.5, top (800 - 80) / 2 = 360.
        PointF debut; // where the start lands once the box is centred on the 1000 x 800 page
    };
    const Cas cas[] = {
        {"(10, 50)-(210, 50) measures (10, 50, 200, 1)", {10, 50}, {210, 50}, {400, 399.5f}},
        {"(0, 0)-(5, 80) measures (0, 0, 1, 80)", {0, 0}, {5, 80}, {499.5f, 360}},
    };
    for (const Cas& c : cas) {
        // Back to the placeholder alone, so that each case finds its object at index 1.
        D::Objets.assign(1, ObjetDessin{});
        mod_Shape::InsererForme(Ecrire("segment.vxs", {Droit(c.a, c.b, true)}, false));
        ASSERT_EQ(D::Objets.size(), 2u) << c.nom;
        EXPECT_EQ(D::Objets[1].Noeuds[0].Debut(), c.debut) << c.nom;
        // An open shape gets fill type 7 and no brush, where the closed rectangle above has type 0
        // and a brush.
        EXPECT_EQ(D::Objets[1].TypeRemplissage, 7) << c.nom;
        EXPECT_FALSE(D::Objets[1].Brosse) << c.nom;
    }
}

TEST_F(ShapeInsertTest, TheAlternateFillOptionGivesTheAlternateRule) {
    D::FormeOutilOption9904 = vb::True;
    mod_Shape::InsererForme(Ecrire("coeur.vxs", Rectangle(0, 0, 10, 10), true));
    ASSERT_EQ(D::Objets.size(), 2u);
    EXPECT_EQ(D::Objets[1].ModeRemplissage, 0);
}

TEST_F(ShapeInsertTest, EmptyPathsAndEmptyShapesCreateNothing) {
    // An empty path must return before the busy flag is touched. Both start values are tried,
    // since a call that set and then cleared it would go unnoticed with false alone.
    for (bool occupe : {false, true}) {
        D::Occupe = occupe;
        mod_Shape::InsererForme(QString());
        EXPECT_EQ(D::Occupe, occupe);
    }
    D::Occupe = false;
    // The only node starts and ends at the same point, so the file is valid but the shape has no
    // extent. It is passed over without a message, unlike the missing file below.
    mod_Shape::InsererForme(Ecrire("vide.vxs", {Droit({0, 0}, {0, 0}, true)}, true));
    EXPECT_EQ(D::Objets.size(), 1u);
    EXPECT_TRUE(script.asked().empty());
    mod_Shape::InsererForme(Fichier("absent.vxs"));
    EXPECT_EQ(D::Objets.size(), 1u);
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].text, "#198");
    // The failed insertion has to give the busy flag back as well.
    EXPECT_FALSE(D::Occupe);
}

TEST_F(ShapeInsertTest, DamagedFilesAreRefusedByNameAndChangeNothing) {
    const QByteArray bon = shape_file::Encoder({}, Rectangle(0, 0, 10, 10), 0, true);
    auto avec = [&](qsizetype offset, int32_t v) {
        QByteArray b = bon;
        // Offset 0 is the width and 40009 the last node index. The four bytes are replaced in
        // place, so the file keeps its length.
        qToLittleEndian(v, reinterpret_cast<uchar*>(b.data()) + offset);
        return b;
    };
    struct Cas {
        const char* nom;
        QByteArray bytes;
    };
    const Cas cas[] = {
        {"zero bytes", QByteArray()},
        {"cut at 40000 bytes", bon.left(40000)},
        {"n = 2147483647", avec(40009, INT_MAX)},
        {"a negative width", avec(0, -100)},
        {"a width of 100000", avec(0, 100000)},
    };
    // The shape tool and the insertion share D::NoeudsForme. Loading a tool shape first shows that
    // a refused file leaves the tool's nodes and size as they were, which needs the file to be
    // decoded in full before any buffer is written.
    mod_Shape::ChargerFormeOutil(Ecrire("outil.vxs", Rectangle(120, 40, 300, 200), true));
    const auto noeudsOutil = D::NoeudsForme;
    for (const Cas& c : cas) {
        const QString path = Fichier("abime.vxs");
        ASSERT_TRUE(WriteTestFile(path, c.bytes)) << c.nom;
        // The script gathers messages over all cases, so each case checks for exactly one more
        // than before.
        const size_t avant = script.asked().size();
        mod_Shape::InsererForme(path);
        ASSERT_EQ(script.asked().size(), avant + 1) << c.nom;
        EXPECT_TRUE(script.asked().back().text.contains("abime.vxs")) << c.nom;
        EXPECT_EQ(D::Objets.size(), 1u) << c.nom;
        EXPECT_EQ(D::NoeudsForme, noeudsOutil) << c.nom;
        EXPECT_EQ(D::TailleFormeOutil, QSizeF(300, 200)) << c.nom;
        EXPECT_FALSE(D::Occupe) << c.nom;
    }
}

} // namespace
