// The character map and regions of a laid-out text, the conversions between
// caret pairs and absolute positions, and the re-layout from the outline.
#include "text_fixture.h"

#include "canvas/state_canvas.h"
#include "core/state_startup.h"
#include "document/state_editing.h"
#include "platform/gdip_region.h"

#include <QTransform>
#include <cmath>

using namespace text_tests;

namespace {

class CarteCaracteresTest : public TexteTest {
protected:
    void SetUp() override {
        TexteTest::SetUp();
        D::Zoom = 1;
    }
    static LigneTexte Fragment(int32_t run, const QString& texte, float x, float y, bool debutLigne) {
        LigneTexte l;
        l.Run = run;
        l.Texte = texte;
        l.X = x;
        l.Y = y;
        l.Largeur = 200;
        l.Hauteur = 18;
        l.HauteurLigne = 18;
        l.DebutLigne = vb::ToBool16(debutLigne);
        return l;
    }
    static LigneTexte Marque(int32_t run, float x, float y) {
        LigneTexte l;
        l.Run = run;
        l.EstParagraphe = vb::True;
        l.DebutLigne = vb::True;
        l.X = x;
        l.Y = y;
        l.Hauteur = 18;
        return l;
    }
};

// Ten characters in four fragments: "ab " begins a line, "cdef" of another
// run on the same line, a paragraph mark, "gh" beginning the next line.
TEST_F(CarteCaracteresTest, TheWorkedExampleGivesItsMapAndAnEmptyRegionForTheMark) {
    const int32_t n = Cadre(QRectF(10, 10, 300, 100), {{QStringLiteral("ab ")}, {QString::fromUtf8("cdef\xC2\xA4gh")}});
    ObjetDessin& o = Objet(n);
    o.Lignes = {Fragment(0, QStringLiteral("ab "), 10, 10, true), Fragment(1, QStringLiteral("cdef"), 40, 10, false),
                Marque(1, 7, 28), Fragment(1, QStringLiteral("gh"), 10, 28, true)};
    D::Occupe = true;
    mod_Texte::CalculerRegionsCaracteres(n);

    EXPECT_EQ(D::FragmentCaractere, (std::vector<int32_t>{0, 0, 0, 1, 1, 1, 1, 2, 3, 3}));
    EXPECT_EQ(D::DebutLigneCaractere, (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0, 0, 8, 8}));
    std::vector<vb::Bool16> saut(10, vb::False), fin(10, vb::False);
    saut[0] = saut[8] = vb::True;
    fin[7] = vb::True;
    EXPECT_EQ(D::SautLigneCaractere, saut);
    EXPECT_EQ(D::FinParagrapheCaractere, fin);
    EXPECT_EQ(D::DebutLigneFragment, (std::vector<int32_t>{0, 0, 8, 8}));
    // The mark follows "cdef" and takes its line's size.
    EXPECT_FLOAT_EQ(D::TailleLigneCaractere[7], 18);

    ASSERT_EQ(o.RegionsCaracteres.size(), 10U);
    EXPECT_TRUE(o.RegionsCaracteres[7]->IsEmpty());
    EXPECT_FALSE(o.RegionsCaracteres[7]->IsVisible(QPointF(8, 30)));
    for (int k : {0, 1, 2, 3, 6, 8, 9}) {
        const QRectF b = o.BoitesCaracteres[size_t(k)];
        EXPECT_GT(b.width(), 0) << k;
        EXPECT_TRUE(o.RegionsCaracteres[size_t(k)]->IsVisible(b.center())) << k;
    }
    // The trailing space is boxed as the dot that stands in for it, right
    // after "b"; the boxes of one fragment follow one another.
    EXPECT_NEAR(o.BoitesCaracteres[2].left(), o.BoitesCaracteres[1].right(), 1e-3);
    EXPECT_DOUBLE_EQ(o.BoitesCaracteres[8].top(), 28);
    EXPECT_FALSE(D::Occupe);
    EXPECT_TRUE(D::GraphicsCanvas.Transformation().isIdentity());
}

TEST_F(CarteCaracteresTest, AnEmptyTextKeepsOneElementAndTheMapOfTheTextBefore) {
    const int32_t n = Cadre(QRectF(10, 10, 300, 100), {{QStringLiteral("abc")}});
    MettreEnPage(n);
    mod_Texte::CalculerRegionsCaracteres(n);
    const std::weak_ptr<qb::GdipRegion> ancienne = Objet(n).RegionsCaracteres[0];
    const auto carte = D::FragmentCaractere;
    Objet(n).Runs[0].Texte.clear();
    MettreEnPage(n);
    mod_Texte::CalculerRegionsCaracteres(n);

    ASSERT_EQ(Objet(n).RegionsCaracteres.size(), 1U);
    EXPECT_FALSE(Objet(n).RegionsCaracteres[0]);
    EXPECT_TRUE(ancienne.expired());
    EXPECT_EQ(D::FragmentCaractere, carte);
    EXPECT_FALSE(D::Occupe);
}

TEST_F(CarteCaracteresTest, TwoMarksInARowGiveTheSecondItsOwnLineOfNoSize) {
    const int32_t n = Cadre(QRectF(10, 10, 300, 100), {{QString::fromUtf8("ab\xC2\xA4\xC2\xA4"
                                                                          "cd")}});
    MettreEnPage(n);
    mod_Texte::CalculerRegionsCaracteres(n);
    ASSERT_EQ(D::FinParagrapheCaractere.size(), 6U);
    EXPECT_TRUE(vb::IsTrue(D::FinParagrapheCaractere[2]));
    EXPECT_TRUE(vb::IsTrue(D::FinParagrapheCaractere[3]));
    EXPECT_EQ(D::DebutLigneCaractere[3], 3);
    EXPECT_FLOAT_EQ(D::TailleLigneCaractere[3], 0);
    EXPECT_EQ(D::DebutLigneCaractere[4], 4);
}

TEST_F(CarteCaracteresTest, RegionsAreInDocumentSpaceAndTheSameAtEveryZoom) {
    const int32_t n = Cadre(QRectF(10, 10, 300, 100), {{QStringLiteral("Hello world")}});
    QTransform m;
    m.translate(50, 20);
    m.rotate(30);
    *Objet(n).Matrice = m;
    MettreEnPage(n);
    std::vector<QRectF> bornes[2];
    const float zooms[2] = {1, 3};
    for (int z = 0; z < 2; ++z) {
        D::Zoom = zooms[z];
        mod_Texte::CalculerRegionsCaracteres(n);
        for (const RegionHandle& r : Objet(n).RegionsCaracteres) bornes[z].push_back(r->GetBounds());
    }
    EXPECT_EQ(bornes[0], bornes[1]);
    // Each region is its object-space box carried by the matrix.
    const QRectF b = Objet(n).BoitesCaracteres[4];
    EXPECT_TRUE(Objet(n).RegionsCaracteres[4]->IsVisible(m.map(b.center())));
}

TEST_F(CarteCaracteresTest, PositionsConvertToPairsAndBack) {
    const int32_t n = Cadre(QRectF(10, 10, 300, 100),
                            {{QStringLiteral("abc")}, {QStringLiteral("defg")}, {QStringLiteral("hi")}});
    mod_Texte::CalculerPositionsRuns(n);
    struct Cas {
        int32_t position, run, decalage;
    };
    for (const Cas& c : {Cas{3, 1, 0}, Cas{0, 0, 0}, Cas{9, 2, 2}, Cas{10, 2, 3}}) {
        int32_t decalage = -1;
        EXPECT_EQ(mod_Texte::TrouverRunCaractere(n, c.position, decalage), c.run) << c.position;
        EXPECT_EQ(decalage, c.decalage) << c.position;
    }
    int32_t inchange = 42;
    EXPECT_EQ(mod_Texte::TrouverRunCaractere(n, -1, inchange), 0);
    EXPECT_EQ(inchange, 42);

    D::SelRunFin = 1;
    D::SelPosFin = 4;
    EXPECT_EQ(mod_Texte::CalculerPositionInsertion(n), 7);
    D::SelRunFin = 2;
    D::SelPosFin = 0;
    EXPECT_EQ(mod_Texte::CalculerPositionInsertion(n), 7);
    D::SelRunFin = 5; // no such run
    EXPECT_EQ(mod_Texte::CalculerPositionInsertion(n), 0);

    D::FragmentCaractere = {0, 0, 1};
    EXPECT_EQ(mod_Texte::TrouverFragmentCaractere(0), 0);
    EXPECT_EQ(mod_Texte::TrouverFragmentCaractere(3), 1);
    EXPECT_EQ(mod_Texte::TrouverFragmentCaractere(9), 0);
}

// A frame of 100 x 50 at (10, 20) turned 30 degrees about its centre, its
// outline as nodes in document space.
TEST_F(CarteCaracteresTest, TheLayoutBoxOfATurnedFrameMapsBackToTheUnturnedBox) {
    const QRectF cadre(10, 20, 100, 50);
    const int32_t n = Cadre(cadre, {{QStringLiteral("Turned text")}});
    QTransform m;
    m.translate(60, 45);
    m.rotate(30);
    m.translate(-60, -45);
    ObjetDessin& o = Objet(n);
    *o.Matrice = m;
    o.Ferme = vb::True;
    const QPointF c[] = {cadre.topLeft(), cadre.topRight(), cadre.bottomRight(), cadre.bottomLeft(), cadre.topLeft()};
    for (int k = 0; k < 4; ++k) {
        NoeudChemin noeud;
        const QPointF a = m.map(c[k]), b = m.map(c[k + 1]);
        noeud.Points = {PointF{float(a.x()), float(a.y())}, PointF{float(a.x()), float(a.y())},
                        PointF{float(b.x()), float(b.y())}, PointF{float(b.x()), float(b.y())}};
        noeud.DebutFigure = vb::ToBool16(k == 0);
        o.Noeuds.push_back(noeud);
    }
    o.PointsCadre[0] = o.PointsCadre[1] = PointF{0, 0};
    D::OperationTexte = 3;
    D::Occupe = true;
    mod_Texte::CalculerBornesClipTexte(int16_t(n), true);

    const QTransform inverse = m.inverted();
    const QPointF p0 = inverse.map(QPointF(o.PointsCadre[0].X, o.PointsCadre[0].Y));
    const QPointF p1 = inverse.map(QPointF(o.PointsCadre[1].X, o.PointsCadre[1].Y));
    EXPECT_NEAR(p0.x(), 10, 1e-3);
    EXPECT_NEAR(p0.y(), 20, 1e-3);
    EXPECT_NEAR(p1.x(), 110, 1e-3);
    EXPECT_NEAR(p1.y(), 70, 1e-3);
    EXPECT_EQ(D::OperationTexte, 8);
    EXPECT_FALSE(D::Occupe);
    EXPECT_TRUE(D::GraphicsCanvas.ClipInfini());
    EXPECT_GT(o.NbCaracteres, 0);
    EXPECT_EQ(o.RegionsCaracteres.size(), size_t(o.NbCaracteres));

    // Without recalculer the box stays, and the text is laid out and measured again.
    o.PointsCadre[0] = PointF{11, 21};
    o.Runs[0].Texte = QStringLiteral("Turned");
    mod_Texte::CalculerBornesClipTexte(int16_t(n), false);
    EXPECT_FLOAT_EQ(o.PointsCadre[0].X, 11);
    EXPECT_EQ(o.RegionsCaracteres.size(), 6U);
}

} // namespace
