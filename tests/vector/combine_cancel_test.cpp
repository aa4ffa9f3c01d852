// How a combination ends when it cannot complete: Escape during the walks,
// input during them, an operation that leaves no shape; and the one undo
// snapshot of a completed ribbon or key command.
#include "path_fixture.h"

#include "core/state_worker.h"
#include "document/state_undo.h"
#include "i18n/captions_propres.h"
#include "vector/combine_command.h"
#include "vector/mod_Combine.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <utility>

namespace {

namespace D = mod_Declaration;
using combine_command::Operation;
using path_fixture::Polyligne;

std::vector<NoeudChemin> Carre(float x, float y, float c) {
    return Polyligne({{x, y}, {x + c, y}, {x + c, y + c}, {x, y + c}, {x, y}});
}

class CombineCancelTest : public PathFixture {
protected:
    void TearDown() override {
        mod_Combine::CrochetEvenements() = nullptr;
        D::Echap.store(false);
        PathFixture::TearDown();
    }
    // Two selected squares, A below B; they overlap unless `ecart`.
    void Carres(float ecart = 0, float cote = 100) {
        D::Objets.resize(1);
        const int a = Poser(Carre(0, 0, 100), true);
        const int b = Poser(Carre(50 + ecart, 50 + ecart, cote), true);
        O(a).Selectionne = O(b).Selectionne = vb::True;
        D::MultiSelection = vb::True;
    }
};

// Escape at any point of the walks cancels the whole command.
TEST_F(CombineCancelTest, EscapeAnywhereInTheWalksLeavesThePageAsItWas) {
    for (const Operation op : {Operation::Union, Operation::Intersection, Operation::Exclusion}) {
        Carres();
        int appels = 0;
        mod_Combine::CrochetEvenements() = [&appels] { ++appels; };
        const std::vector<ObjetDessin> avant = D::Objets;
        ASSERT_TRUE(combine_command::Combiner(op));
        const int total = appels;
        ASSERT_GT(total, 10);
        for (const int arret : {1, total / 3, 2 * total / 3, total - 1}) {
            D::Objets = avant;
            mod_CreerPathRegionBorder::CreerRegion();
            const std::vector<ObjetDessin> page = D::Objets;
            const int32_t dernierCree = D::DernierObjetCree = 2;
            D::MultiSelection = vb::True;
            appels = 0;
            mod_Combine::CrochetEvenements() = [&appels, arret] {
                if (++appels == arret) D::Echap.store(true);
            };
            EXPECT_FALSE(combine_command::Combiner(op)) << int(op) << " " << arret;
            ASSERT_EQ(D::Objets.size(), page.size()) << int(op) << " " << arret;
            for (size_t i = 1; i < page.size(); ++i) {
                EXPECT_EQ(D::Objets[i].Noeuds, page[i].Noeuds) << int(op) << " " << arret;
                EXPECT_EQ(D::Objets[i].Rang, page[i].Rang) << int(op) << " " << arret;
            }
            EXPECT_EQ(D::DernierObjetCree, dernierCree);
            EXPECT_TRUE(D::SommetsA.empty() && D::SegmentsResultat.empty());
        }
    }
    EXPECT_TRUE(script.asked().empty());
}

// A widget that counts what reaches it.
class Compteur : public QWidget {
public:
    int presses = 0;
    std::vector<int> touches;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void keyPressEvent(QKeyEvent* e) override { touches.push_back(e->key()); }
};

TEST_F(CombineCancelTest, DuringTheWalksOnlyEscapeGetsThrough) {
    Compteur w;
    auto presser = [&w] {
        QMouseEvent clic(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &clic);
        for (const int k : {int(Qt::Key_Delete), int(Qt::Key_Escape)}) {
            QKeyEvent touche(QEvent::KeyPress, k, Qt::NoModifier);
            QCoreApplication::sendEvent(&w, &touche);
        }
    };
    Carres();
    bool fait = false;
    mod_Combine::CrochetEvenements() = [&] {
        if (!std::exchange(fait, true)) presser();
    };
    combine_command::Combiner(Operation::Union);
    EXPECT_EQ(w.presses, 0);
    EXPECT_EQ(w.touches, std::vector<int>{Qt::Key_Escape});
    EXPECT_EQ(D::Objets.size(), 2u); // that Escape reached no canvas: the union completed
    // Once the command is over, input flows again.
    presser();
    EXPECT_EQ(w.presses, 1);
    EXPECT_EQ(w.touches.size(), 3u);
}

// An operation that leaves no shape changes nothing and says so.
TEST_F(CombineCancelTest, AnOperationThatLeavesNoShapeSaysSoAndChangesNothing) {
    struct Cas {
        Operation op;
        float ecart, cote;
    } cas[] = {
        {Operation::Intersection, 100, 20}, // apart
        {Operation::Exclusion, -100, 200},  // A lies inside B
    };
    for (const Cas& c : cas) {
        Carres(c.ecart, c.cote);
        const std::vector<ObjetDessin> avant = D::Objets;
        const size_t questions = script.asked().size();
        EXPECT_FALSE(combine_command::Combiner(c.op));
        ASSERT_EQ(script.asked().size(), questions + 1);
        EXPECT_EQ(script.asked().back().text, captions_propres::Texte(captions_propres::CombinaisonSansResultat));
        EXPECT_EQ(D::Objets, avant) << int(c.op);
    }
}

// The ribbon and key commands take one snapshot after a completed
// combination, none after a refusal; the drawing modes' entry takes none.
TEST_F(CombineCancelTest, OneUndoSnapshotAfterACompletedCommand) {
    Carres();
    const int32_t etats = D::DernierEtat;
    combine_command::CombinerCommande(Operation::Union);
    ASSERT_EQ(D::Objets.size(), 2u);
    EXPECT_EQ(D::DernierEtat, etats + 1);
    combine_command::CombinerCommande(Operation::Union); // one shape left: refused
    EXPECT_EQ(D::DernierEtat, etats + 1);
    Carres();
    combine_command::Combiner(Operation::Intersection);
    EXPECT_EQ(D::Objets.size(), 2u);
    EXPECT_EQ(D::DernierEtat, etats + 1);
}

} // namespace
