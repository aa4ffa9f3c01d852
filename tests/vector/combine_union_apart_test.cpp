// The union of two shapes whose outlines do not cross: the compound object of
// two outlines, and a text or picture placed in the shape around it.
#include "path_fixture.h"

#include "core/state_startup.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "platform/not_built.h"
#include "vector/mod_CombineUnion.h"

#include <QBrush>
#include <QTransform>

namespace {

namespace D = mod_Declaration;
using path_fixture::Polyligne;

std::vector<NoeudChemin> Carre(float x, float y, float c) {
    return Polyligne({{x, y}, {x + c, y}, {x + c, y + c}, {x, y + c}, {x, y}});
}

std::vector<std::array<PointF, 4>> Points(const std::vector<NoeudChemin>& noeuds) {
    std::vector<std::array<PointF, 4>> p;
    for (const NoeudChemin& n : noeuds) p.push_back(n.Points);
    return p;
}

class CombineUnionApartTest : public PathFixture {
protected:
    void SetUp() override {
        PathFixture::SetUp();
        // Frames from the outlines, as the window's frame pass gives them.
        main_window::Services().ReCalculAllCadres = [] {
            for (size_t i = 1; i < D::Objets.size(); ++i) {
                ObjetDessin& o = D::Objets[i];
                if (!o.Chemin) continue;
                const QRectF r = o.Chemin->toQPainterPath().boundingRect();
                o.Gauche = float(r.left()), o.Haut = float(r.top());
                o.Largeur = float(r.width()), o.Hauteur = float(r.height());
            }
        };
    }
    static int Objet(std::vector<NoeudChemin> noeuds, uint8_t genre, const char* nom) {
        const int i = Poser(std::move(noeuds), true, genre);
        O(i).Nom = nom;
        O(i).Selectionne = vb::True;
        if (genre == 6) O(i).Runs = {RunTexte{}, RunTexte{}}, O(i).Runs[1].Texte = "abc";
        if (genre == 6 || genre == 10) {
            O(i).Matrice = std::make_shared<QTransform>(QTransform::fromTranslate(genre, 1));
            O(i).ElementsMatrice = {1, 0, 0, 1, float(genre), 1};
        }
        if (genre != 6) {
            O(i).Brosse = std::make_shared<QBrush>(genre == 10 ? Qt::red : Qt::blue);
            O(i).MatriceTexture = std::make_shared<QTransform>(QTransform::fromScale(2, 2));
            O(i).ElementsMatriceTexture = {2, 0, 0, 2, float(genre), 0};
        }
        return i;
    }
};

TEST_F(CombineUnionApartTest, TwoShapesApartBecomeOneCompoundObjectAboveTheHigherSource) {
    // A (10, 20) to (60, 70) and B; a third shape stays above them; a free
    // last slot takes the result.
    const int a = Objet(Carre(10, 20, 50), 1, "A");
    const int b = Objet(Carre(100, 30, 10), 1, "B");
    const int c = Objet(Carre(300, 300, 5), 1, "C");
    O(c).Selectionne = vb::False;
    O(a).Verrouille = vb::True;
    O(b).Visible = vb::False;
    D::Objets.emplace_back();
    D::MultiSelection = vb::True;
    const auto attendu = [&] {
        auto p = Points(O(a).Noeuds);
        for (const auto& q : Points(O(b).Noeuds)) p.push_back(q);
        return p;
    }();
    const size_t na = O(a).Noeuds.size();
    mod_CombineUnion::Combiner();

    ASSERT_EQ(D::Objets.size(), 3u); // C, then the result in the reused slot
    const ObjetDessin& r = O(2);
    EXPECT_EQ(O(1).Nom, "C");
    EXPECT_EQ(r.Nom, "A");
    EXPECT_EQ(Points(r.Noeuds), attendu);
    EXPECT_EQ(r.Noeuds[0].DebutFigure, vb::True);
    EXPECT_EQ(r.Noeuds[na].DebutFigure, vb::True);
    EXPECT_EQ(r.Visible, vb::True);
    EXPECT_EQ(r.Verrouille, vb::False);
    EXPECT_LT(r.Rang, O(1).Rang); // just above B, still under C
    EXPECT_EQ(D::ObjetCourant, 2);
    EXPECT_EQ(D::MultiSelection, vb::False);
    EXPECT_EQ(r.CadreRemplissage, (std::array<PointF, 3>{PointF{110, 45}, PointF{60, 45}, PointF{60, 20}}));
    EXPECT_EQ(r.CadreTransparence, r.CadreRemplissage);
    EXPECT_EQ(r.CentreRemplissage, (PointF{60, 45}));
    EXPECT_EQ(r.CentreTransparence, (PointF{60, 45}));
    ASSERT_TRUE(r.Region);
    EXPECT_TRUE(r.Region->IsVisible({30, 40}));
    EXPECT_TRUE(r.Region->IsVisible({105, 35}));
    EXPECT_FALSE(r.Region->IsVisible({80, 40}));
}

TEST_F(CombineUnionApartTest, ALowerShapeInsideTheUpperOneLeavesAHole) {
    const int a = Objet(Carre(40, 40, 20), 1, "Dedans");
    const int b = Objet(Carre(0, 0, 100), 1, "Autour");
    D::MultiSelection = vb::True;
    mod_CombineUnion::Combiner();
    ASSERT_EQ(D::Objets.size(), 2u);
    const ObjetDessin& r = O(1);
    EXPECT_EQ(r.Nom, "Dedans");
    EXPECT_EQ(r.Noeuds.size(), 8u);
    ASSERT_TRUE(r.Region);
    EXPECT_TRUE(r.Region->IsVisible({10, 10}));
    EXPECT_FALSE(r.Region->IsVisible({50, 50}));
    (void)a, (void)b;
}

// A text or picture lying in the other object takes that object's outline;
// the object around it is deleted.
TEST_F(CombineUnionApartTest, AnObjectInsideAnotherTakesItsOutline) {
    struct Cas {
        uint8_t genreA, genreB;
        bool bDansA;            // else A inside B
        bool prendBrosse;       // the inner one takes the outer one's brush and texture
    } cas[] = {
        {1, 6, true, true},    // a text inside a shape
        {6, 1, false, true},   // the same, the text being A
        {1, 10, true, false},  // a picture inside a shape keeps its own look
        {10, 6, true, true},   // a text inside a picture
    };
    for (const Cas& k : cas) {
        D::Objets.resize(1);
        const int a = Objet(k.bDansA ? Carre(0, 0, 100) : Carre(40, 40, 10), k.genreA, "A");
        const int b = Objet(k.bDansA ? Carre(40, 40, 10) : Carre(0, 0, 100), k.genreB, "B");
        const int dedans = k.bDansA ? b : a, autour = k.bDansA ? a : b;
        const auto contour = Points(O(autour).Noeuds);
        const BrushHandle brosse = k.prendBrosse ? O(autour).Brosse : O(dedans).Brosse;
        const MatrixHandle texture = k.prendBrosse ? O(autour).MatriceTexture : O(dedans).MatriceTexture;
        const MatrixHandle matrice = O(dedans).Matrice;
        const std::vector<RunTexte> runs = O(dedans).Runs;
        mod_CombineUnion::UnirSansCroisement(a, b);
        const std::string cas_ = std::to_string(&k - cas);
        ASSERT_EQ(D::Objets.size(), 2u) << cas_;
        const ObjetDessin& r = O(1);
        EXPECT_EQ(r.Nom, dedans == a ? "A" : "B") << cas_;
        EXPECT_EQ(Points(r.Noeuds), contour) << cas_;
        EXPECT_EQ(r.Brosse, brosse) << cas_;
        EXPECT_EQ(r.MatriceTexture, texture) << cas_;
        EXPECT_EQ(r.Matrice, matrice) << cas_;
        ASSERT_EQ(r.Runs.size(), runs.size()) << cas_;
        if (!runs.empty()) {
            EXPECT_EQ(r.Runs.back().Texte, runs.back().Texte) << cas_;
        }
        EXPECT_EQ(D::ObjetCourant, 1) << cas_;
        ASSERT_TRUE(r.Region) << cas_;
        EXPECT_TRUE(r.Region->IsVisible({10, 10})) << cas_;
    }
}

// Apart, a text or picture source gives the compound object its kind and look.
TEST_F(CombineUnionApartTest, ATextOrPictureApartGivesTheCompoundItsKindAndMatrices) {
    struct Cas {
        uint8_t genreA, genreB, genre;
        std::array<float, 6> elements, texture;
    } cas[] = {
        {6, 1, 6, {1, 0, 0, 1, 6, 1}, {}},
        {1, 10, 10, {1, 0, 0, 1, 10, 1}, {2, 0, 0, 2, 10, 0}},
        // The text's object matrix, the picture's texture matrix.
        {10, 6, 6, {1, 0, 0, 1, 6, 1}, {2, 0, 0, 2, 10, 0}},
    };
    for (const Cas& k : cas) {
        D::Objets.resize(1);
        const int a = Objet(Carre(0, 0, 20), k.genreA, "A");
        const int b = Objet(Carre(50, 0, 20), k.genreB, "B");
        const size_t noeuds = O(a).Noeuds.size() + O(b).Noeuds.size();
        mod_CombineUnion::UnirSansCroisement(a, b);
        const std::string cas_ = std::to_string(&k - cas);
        ASSERT_EQ(D::Objets.size(), 2u) << cas_;
        const ObjetDessin& r = O(1);
        EXPECT_EQ(r.TypeObjet, k.genre) << cas_;
        EXPECT_EQ(r.Noeuds.size(), noeuds) << cas_;
        EXPECT_EQ(r.ElementsMatrice, k.elements) << cas_;
        EXPECT_EQ(r.ElementsMatriceTexture, k.texture) << cas_;
        ASSERT_TRUE(r.Matrice) << cas_;
        EXPECT_EQ(r.Matrice->dx(), k.elements[4]) << cas_;
        if (k.genre == 6) {
            EXPECT_EQ(r.Runs.size(), 2u) << cas_;
        }
        if (k.genreA == 10 || k.genreB == 10) {
            EXPECT_TRUE(r.MatriceTexture) << cas_;
        }
    }
}

} // namespace
