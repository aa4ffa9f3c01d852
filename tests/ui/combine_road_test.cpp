// The union mode of the drawing tools in the started window: a rectangle,
// then an ellipse drawn across its edge with the union mode on, leave one
// shape with the rectangle's look and name; it is saved and reopened, and
// undo goes back to the rectangle alone. The ribbon's union of two drawn
// rectangles, saved, undone and reopened.
#include "core/state_resources.h"
#include "document/mod_Creation.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/object_kinds.h"
#include "document/mod_Fichier.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "platform/command_bars.h"
#include "platform/gdip_region.h"
#include "support/canvas_gestures.h"
#include "support/window_fixture.h"

#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using qbtest::Ecran;
using qbtest::NombreObjets;

class CombineRoadTest : public StartedWindowTest {
protected:
    void SetUp() override {
        StartedWindowTest::SetUp();
        window->resize(1600, 1000);
        QCoreApplication::processEvents();
        ASSERT_GT(D::Zoom, 0);
    }
    void Commande(int32_t barre, int32_t id) {
        qb::CommandBarControl* bouton = window->CommandBars->FindControl(barre, id);
        ASSERT_NE(bouton, nullptr) << id;
        bouton->Execute();
        QCoreApplication::processEvents();
    }
    void Touche(Qt::Key touche) {
        QTest::keyClick(window->picDraw, touche, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    static int Dernier() {
        for (size_t i = D::Objets.size() - 1; i > 0; --i)
            if (D::Objets[i].Rang > 0) return int(i);
        return 0;
    }
};

TEST_F(CombineRoadTest, AnEllipseDrawnInUnionModeJoinsTheRectangle) {
    Commande(5, 2003);
    qbtest::Glisser(window->picDraw, Ecran({100, 100}), Ecran({300, 200}));
    ASSERT_EQ(NombreObjets(), 1);
    const QString nom = D::Objets[size_t(Dernier())].Nom;
    const int32_t couleur = D::Objets[size_t(Dernier())].CouleursRemplissage[0];

    Commande(5, 2004);
    D::ModeUnion = vb::True;
    qbtest::Glisser(window->picDraw, Ecran({250, 120}), Ecran({420, 260}));
    D::ModeUnion = vb::False;
    ASSERT_EQ(NombreObjets(), 1);
    const ObjetDessin& r = D::Objets[size_t(Dernier())];
    EXPECT_EQ(r.Nom, nom);
    EXPECT_EQ(r.CouleursRemplissage[0], couleur);
    ASSERT_TRUE(r.Region);
    // Inside the rectangle only, inside the ellipse only, outside both.
    EXPECT_TRUE(r.Region->IsVisible({120, 120}));
    EXPECT_TRUE(r.Region->IsVisible({380, 220}));
    EXPECT_FALSE(r.Region->IsVisible({120, 240}));
    const size_t noeuds = r.Noeuds.size();

    const QString projet = home.root() + "/union.qbt";
    script.answerFile(projet);
    Touche(Qt::Key_S);
    ASSERT_TRUE(QFileInfo::exists(projet));
    RouvrirSurPlace(projet);
    ASSERT_GE(NombreObjets(), 1);
    EXPECT_EQ(D::Objets[size_t(Dernier())].Noeuds.size(), noeuds);
    EXPECT_EQ(D::Objets[size_t(Dernier())].Nom, nom);
}

TEST_F(CombineRoadTest, UndoAfterAUnionGoesBackBeforeTheEllipse) {
    Commande(5, 2003);
    qbtest::Glisser(window->picDraw, Ecran({100, 100}), Ecran({300, 200}));
    std::vector<std::array<PointF, 4>> rectangle;
    for (const NoeudChemin& n : D::Objets[size_t(Dernier())].Noeuds) rectangle.push_back(n.Points);
    Commande(5, 2004);
    D::ModeUnion = vb::True;
    qbtest::Glisser(window->picDraw, Ecran({250, 120}), Ecran({420, 260}));
    D::ModeUnion = vb::False;
    ASSERT_EQ(NombreObjets(), 1);
    Touche(Qt::Key_Z);
    ASSERT_EQ(NombreObjets(), 1);
    std::vector<std::array<PointF, 4>> apres;
    for (const NoeudChemin& n : D::Objets[size_t(Dernier())].Noeuds) apres.push_back(n.Points);
    EXPECT_EQ(apres, rectangle);
}

TEST_F(CombineRoadTest, TheRibbonUnionOfTwoRectanglesSavesAndUndoes) {
    Commande(5, 2003);
    qbtest::Glisser(window->picDraw, Ecran({100, 100}), Ecran({300, 200}));
    Commande(5, 2003);
    qbtest::Glisser(window->picDraw, Ecran({250, 150}), Ecran({400, 300}));
    ASSERT_EQ(NombreObjets(), 2);
    std::vector<ObjetDessin> rectangles;
    for (size_t i = 1; i < D::Objets.size(); ++i)
        if (D::Objets[i].Utilise != 0) rectangles.push_back(D::Objets[i]);
    ASSERT_EQ(rectangles.size(), 2u);
    const ObjetDessin& premier = rectangles[0].Rang < rectangles[1].Rang ? rectangles[0] : rectangles[1];
    for (ObjetDessin& o : D::Objets) o.Selectionne = o.Utilise;
    D::MultiSelection = vb::True;

    qb::CommandBarControl* union_ = window->CommandBars->FindControl(1501);
    ASSERT_NE(union_, nullptr);
    union_->Execute();
    QCoreApplication::processEvents();
    ASSERT_EQ(NombreObjets(), 1);
    const ObjetDessin& r = D::Objets[size_t(Dernier())];
    EXPECT_EQ(r.Nom, premier.Nom);
    EXPECT_EQ(r.CouleursRemplissage[0], premier.CouleursRemplissage[0]);
    EXPECT_EQ(r.Rang, 1);
    ASSERT_TRUE(r.Region);
    EXPECT_TRUE(r.Region->IsVisible({120, 120}));
    EXPECT_TRUE(r.Region->IsVisible({380, 280}));
    EXPECT_FALSE(r.Region->IsVisible({120, 280}));
    const size_t noeuds = r.Noeuds.size();
    EXPECT_TRUE(script.asked().empty());

    const QString projet = home.root() + "/union-ruban.qbt";
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(projet, erreur)) << erreur.toStdString();

    // One undo brings both rectangles back.
    Touche(Qt::Key_Z);
    ASSERT_EQ(NombreObjets(), 2);
    std::vector<std::vector<NoeudChemin>> apres;
    for (size_t i = 1; i < D::Objets.size(); ++i)
        if (D::Objets[i].Utilise != 0) apres.push_back(D::Objets[i].Noeuds);
    ASSERT_EQ(apres.size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
        ASSERT_EQ(apres[k].size(), rectangles[k].Noeuds.size());
        for (size_t j = 0; j < apres[k].size(); ++j) EXPECT_EQ(apres[k][j].Points, rectangles[k].Noeuds[j].Points);
    }

    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(projet, false);
    QCoreApplication::processEvents();
    ASSERT_EQ(NombreObjets(), 1);
    EXPECT_EQ(D::Objets[size_t(Dernier())].Noeuds.size(), noeuds);
}

// Escape during the walks of two large shapes cancels the command: the page is
// as it was. A click during the walks reaches nothing.
TEST_F(CombineRoadTest, EscapeDuringALargeUnionLeavesThePageAsItWas) {
    constexpr int n = 4000;
    auto forme = [](float cx, int rang) {
        ObjetDessin o;
        o.TypeObjet = 1;
        o.Utilise = o.Visible = o.Ferme = o.Selectionne = vb::True;
        o.Rang = int16_t(rang);
        for (int k = 0; k < n; ++k) {
            auto p = [cx](int j) {
                const double a = 2 * M_PI * j / n, r = 180 + 10 * std::sin(7 * a);
                return PointF{float(cx + r * std::cos(a)), float(300 + r * std::sin(a))};
            };
            NoeudChemin nd;
            nd.Points = {p(k), p(k), p(k + 1), p(k + 1)};
            nd.DebutFigure = vb::ToBool16(k == 0);
            o.Noeuds.push_back(nd);
        }
        return o;
    };
    D::Objets.push_back(forme(300, 1));
    D::Objets.push_back(forme(450, 2));
    mod_CreerPathRegionBorder::CreerPathsObjets(vb::False);
    mod_CreerPathRegionBorder::CreerRegion();
    D::MultiSelection = vb::True;
    const std::vector<ObjetDessin> avant = D::Objets;
    int tours = 0;
    std::function<void()> pendant = [&] {
        ++tours;
        QTest::mouseClick(window->picDraw, Qt::LeftButton, Qt::NoModifier, Ecran({50, 50}));
        QTest::keyClick(window->picDraw, Qt::Key_Escape);
    };
    QTimer::singleShot(0, pendant);
    window->CommandBars->FindControl(1501)->Execute();
    QCoreApplication::processEvents();
    EXPECT_EQ(tours, 1); // the window answered during the walks
    ASSERT_EQ(D::Objets.size(), avant.size());
    for (size_t i = 1; i < avant.size(); ++i) {
        EXPECT_EQ(D::Objets[i].Noeuds, avant[i].Noeuds);
        EXPECT_EQ(D::Objets[i].Rang, avant[i].Rang);
        EXPECT_EQ(D::Objets[i].Selectionne, vb::True); // the click deselected nothing
    }
    EXPECT_TRUE(script.asked().empty());
}

// Ctrl+Alt+E on a text frame and a rectangle across it: the text's outline
// loses the rectangle's area, the rectangle stays.
TEST_F(CombineRoadTest, TheExclusionKeyCutsTheTextFrameAndKeepsTheRectangle) {
    mod_Creation::CreerTexte(100, 100, 200, 100);
    const auto texte = int32_t(D::Objets.size()) - 1;
    RunTexte run;
    run.Texte = QStringLiteral("Bonjour");
    run.NomPolice = QStringLiteral("Arial");
    run.Taille = 12;
    D::Objets[size_t(texte)].Runs = {run};
    mod_CreerPathRegionBorder::CreerPath(int16_t(texte));
    Commande(5, 2003);
    qbtest::Glisser(window->picDraw, Ecran({250, 150}), Ecran({400, 300}));
    ASSERT_EQ(NombreObjets(), 2);
    const ObjetDessin rectangle = D::Objets[size_t(Dernier())];
    for (ObjetDessin& o : D::Objets) o.Selectionne = o.Utilise;
    D::MultiSelection = vb::True;

    QTest::keyClick(window->picDraw, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
    QCoreApplication::processEvents();
    ASSERT_EQ(NombreObjets(), 2);
    EXPECT_TRUE(script.asked().empty());
    const ObjetDessin* decoupe = nullptr;
    const ObjetDessin* reste = nullptr;
    for (size_t i = 1; i < D::Objets.size(); ++i) {
        if (D::Objets[i].Utilise == 0) continue;
        (D::Objets[i].TypeObjet == object_kinds::GenreTexte ? decoupe : reste) = &D::Objets[i];
    }
    ASSERT_TRUE(decoupe && reste);
    EXPECT_EQ(decoupe->Runs.back().Texte, QStringLiteral("Bonjour"));
    ASSERT_TRUE(decoupe->Region);
    EXPECT_TRUE(decoupe->Region->IsVisible({150, 150}));
    EXPECT_FALSE(decoupe->Region->IsVisible({280, 180}));
    ASSERT_EQ(reste->Noeuds.size(), rectangle.Noeuds.size());
    for (size_t k = 0; k < rectangle.Noeuds.size(); ++k) EXPECT_EQ(reste->Noeuds[k].Points, rectangle.Noeuds[k].Points);
}

} // namespace
