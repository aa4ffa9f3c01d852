// The two object-slot operations every stroke tool uses: a blank record
// appended, the last record dropped with its handles.
#include "path_fixture.h"

#include "canvas/state_canvas.h"
#include "vector/mod_Bezier.h"

#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using namespace path_fixture;
using ObjectSlotsPenTest = PathFixture;

// Poser adds objects 1 to 5 behind the blank record 0, so the append must land at index 6 and the
// drop must bring the upper bound back to 5.
TEST_F(ObjectSlotsPenTest, AppendingThenDroppingTheLastRecordLeavesTheOthersAsTheyWere) {
    D::Objets.resize(1);
    for (int k = 1; k <= 5; ++k) Poser(Chaine(k), false); // object k has k + 1 nodes
    const std::vector<ObjetDessin> avant = D::Objets;
    std::vector<std::weak_ptr<qb::GdipPath>> chemins;
    for (const ObjetDessin& o : D::Objets) chemins.push_back(o.Chemin);
    // Set to something other than 0, so that the 0 expected after the append has to come from
    // AjouterObjetVide.
    D::DernierNoeud = 3;

    mod_Bezier::AjouterObjetVide();
    ASSERT_EQ(D::Objets.size(), 7u) << "upper bound 6";
    EXPECT_EQ(D::DernierObjetCree, 6);
    EXPECT_EQ(D::DernierNoeud, 0);
    // This reference points into the vector, so it holds just until the number of records changes
    // again.
    const ObjetDessin& nouveau = D::Objets[6];
    EXPECT_EQ(nouveau.Noeuds.size(), 1u);
    EXPECT_EQ(nouveau.Noeuds[0], NoeudChemin{});
    EXPECT_EQ(nouveau.Runs.size(), 1u);
    EXPECT_EQ(nouveau.Lignes.size(), 1u);
    EXPECT_EQ(nouveau.RegionsCaracteres.size(), 1u);
    EXPECT_EQ(nouveau.ProfilGradient.size(), 1u);
    EXPECT_EQ(nouveau.Cellules.size(), 1u);
    EXPECT_FALSE(nouveau.Utilise);
    for (size_t k = 0; k <= 5; ++k) EXPECT_EQ(D::Objets[k], avant[k]) << k;

    // The appended record gets handles, as a stroke would give it.
    D::Objets[6].Noeuds = Chaine(1);
    mod_CreerPathRegionBorder::CreerPath(6);
    // A weak pointer, because a second owner here would keep the path alive and hide whether the
    // drop releases it.
    const std::weak_ptr<qb::GdipPath> abandonne = D::Objets[6].Chemin;
    ASSERT_FALSE(abandonne.expired());

    mod_Bezier::SupprimerDernierObjet();
    EXPECT_EQ(D::Objets.size(), 6u) << "upper bound 5 again";
    EXPECT_EQ(D::DernierObjetCree, 5);
    // Object 5 came from Chaine(5), which makes six nodes, hence 5.
    EXPECT_EQ(D::DernierNoeud, 5) << "the node upper bound of the new last object";
    EXPECT_TRUE(abandonne.expired()) << "the dropped record's path is released";
    for (size_t k = 1; k <= 5; ++k) EXPECT_FALSE(chemins[k].expired()) << "object " << k << " keeps its path";
}

TEST_F(ObjectSlotsPenTest, DroppingNeverTakesTheBlankRecordZero) {
    D::Objets.resize(1);
    D::DernierObjetCree = 0;
    mod_Bezier::SupprimerDernierObjet();
    EXPECT_EQ(D::Objets.size(), 1u);
    // With the vector wholly empty, the append must also put record 0 back, so one call yields two
    // records and the new object is number 1.
    D::Objets.clear();
    mod_Bezier::AjouterObjetVide();
    EXPECT_EQ(D::Objets.size(), 2u) << "element 0 stays the blank record";
    EXPECT_EQ(D::DernierObjetCree, 1);
}

} // namespace
