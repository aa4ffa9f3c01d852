// The layer model: the rows rebuilt from the objects, the links that keep
// empty layers in place, renumbering and removing layers, the row geometry
// and the row commands.
#include "layers_fixture.h"

#include "document/tool_modes.h"
#include "i18n/captions_propres.h"

#include <QFile>

using namespace layers_test;

namespace {

// One page to build and the row text expected from it. Both link vectors hold one entry per layer
// number plus an entry 0 that stands for no layer, so a case with 3 layers gives 4 values.
struct CasLignes {
    const char* nom;
    std::vector<Place> objets;
    int calques;
    // In {0, 0, 1, 0}, entry 2 says that layer 1 comes just below the empty layer 2; in the
    // matching dessus {0, 2, 0, 0}, entry 1 says that layer 2 comes just above layer 1.
    std::vector<int32_t> suivants; // TableCalques[0]; empty: all 0
    std::vector<int32_t> dessus;   // TableCalques[1]
    const char* lignes;
};

class RowsCases : public LayersTest, public testing::WithParamInterface<CasLignes> {};

// Page has already built the rows once with all links at 0, so the rows must be rebuilt after the
// case's links are put in place.
TEST_P(RowsCases, RebuiltFromTheObjectsAndTheLinks) {
    const CasLignes& c = GetParam();
    Page(c.objets, c.calques);
    // Both columns are replaced together, so a case that fills suivants must fill dessus too;
    // dessus is ignored when suivants is empty.
    if (!c.suivants.empty()) d::TableCalques = {c.suivants, c.dessus};
    mod_Vignette::ActualiserListeCalques();
    EXPECT_EQ(Lignes(), c.lignes);
    EXPECT_EQ(mod_Vignette::NombreCalques(), c.calques); // no layer lost
}

// In RepeatedStackingNumber, objects 1 and 2 share number 1 and the later index ends up on top. In
// LayerInTwoRuns, object 3 has the highest number and is on layer 1, so layer 1 comes first and
// pulls object 1 up with it, past object 2.
INSTANTIATE_TEST_SUITE_P(
    Layers, RowsCases,
    testing::Values(
        CasLignes{"EmptyPage", {}, 1, {}, {}, "L1"},
        CasLignes{"TwoLayers", {{1}, {1}, {2}}, 2, {}, {}, "L2 o3 L1 o2 o1"},
        CasLignes{"EmptyLayerHeldBetween", {{1}, {3}}, 3, {0, 0, 1, 0}, {0, 2, 0, 0}, "L3 o2 L2 L1 o1"},
        CasLignes{"EmptyLayerEndsTheList", {{1}}, 2, {0, 0, 20000}, {0, 0, 0}, "L1 o1 L2"},
        CasLignes{"LayerAboveTheCountGoesToTheLast", {{1}, {5}}, 2, {}, {}, "L2 o2 L1 o1"},
        // A numbering with a repeated stacking number is put back in order;
        // both layers stay.
        CasLignes{"RepeatedStackingNumber", {{1, 1}, {1, 1}, {2, 3}}, 2, {}, {}, "L2 o3 L1 o2 o1"},
        // A layer whose objects are not consecutive is gathered under the
        // place of its top object.
        CasLignes{"LayerInTwoRuns", {{1, 1}, {2, 2}, {1, 3}}, 2, {}, {}, "L1 o3 o1 L2 o2"}),
    [](const testing::TestParamInfo<CasLignes>& info) { return info.param.nom; });

// The stacking numbers are 4, 4, 9 and -2. Pile leaves a 0 for a place nobody holds and drops
// numbers outside 1 to 4, so the sorted result is 1, 2, 3, 4 only if each object got its own
// number in range.
TEST_F(LayersTest, ARepairedNumberingIsAPermutationAndKeepsTheLayers) {
    Page({{1, 4}, {2, 4}, {2, 0 + 9}, {3, -2}}, 3);
    std::vector<int> pile = Pile();
    std::sort(pile.begin(), pile.end());
    EXPECT_EQ(pile, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(mod_Vignette::NombreCalques(), 3);
    int lignesCalque = 0;
    for (size_t i = 1; i < d::ListeCalques.size(); ++i) lignesCalque += d::ListeCalques[i].EstCalque != 0;
    EXPECT_EQ(lignesCalque, 3);
}

// With flags and links both empty, the rebuild has to create the single layer itself. The third
// object is appended before AjouterObjetAuCalque is given its index, and must land on top of the
// pile.
TEST_F(LayersTest, APageWithoutLayerFlagsGetsOneLayer) {
    Page({{1}, {1}}, 1);
    d::EtatsCalques.clear();
    d::TableCalques = {};
    mod_Vignette::ActualiserListeCalques();
    EXPECT_EQ(Lignes(), "L1 o2 o1");
    EXPECT_EQ(mod_Vignette::NombreCalques(), 1);
    d::Objets.push_back(ObjetDessin{});
    mod_Vignette::AjouterObjetAuCalque(3);
    EXPECT_EQ(Pile(), (std::vector<int>{1, 2, 3}));
}

// Shape entries share the numbering of the objects, with entry 0 unused, so only those past the
// last object get rows of their own, the highest index first.
TEST_F(LayersTest, PictureModeListsTheExtraSelectionShapesOnTop) {
    Page({{1}, {1}}, 1);
    d::ModeOutil = tool_modes::OutilRetouche;
    d::SelectionsMatricielles.assign(5, FormeSelection{}); // objects 1, 2 and shapes 3, 4
    mod_Vignette::ActualiserListeCalques();
    EXPECT_EQ(Lignes(), "s4 s3 L1 o2 o1");
}

// The links are wiped while the rows still show layer 2 between 3 and 1, so the values that come
// back can only be derived from the rows. Only the empty layer's place is recorded: layer 3 keeps
// 0 in the first column although layer 2 is right below it.
TEST_F(LayersTest, TheLinksOfEmptyLayersAreReadBackFromTheRows) {
    Page({{1}, {3}}, 3);
    d::TableCalques = {std::vector<int32_t>{0, 0, 1, 0}, std::vector<int32_t>{0, 2, 0, 0}};
    mod_Vignette::ActualiserListeCalques();
    d::TableCalques = {std::vector<int32_t>(4, 0), std::vector<int32_t>(4, 0)};
    // Row 0 is a placeholder, so the last row is the size less one: 5 here.
    mod_Vignette::ActualiserTableCalques(3, int32_t(d::ListeCalques.size()) - 1);
    EXPECT_EQ(d::TableCalques[0], (std::vector<int32_t>{0, 0, 1, 0}));
    EXPECT_EQ(d::TableCalques[1], (std::vector<int32_t>{0, 2, 0, 0}));
    mod_Vignette::ActualiserListeCalques();
    EXPECT_EQ(Lignes(), "L3 o2 L2 L1 o1");
    // Next means further down the panel and previous further up; 0 means there is no such layer.
    EXPECT_EQ(mod_Vignette::CalqueSuivant(5, 3), 2);
    EXPECT_EQ(mod_Vignette::CalquePrecedent(5, 3), 0);
    EXPECT_EQ(mod_Vignette::CalquePrecedent(5, 1), 2);
    EXPECT_EQ(mod_Vignette::CalqueSuivant(5, 1), 0);
}

// Object 2 moves from layer 3 to layer 2, and each link column shrinks from four entries to three.
// The current object and the selection are cleared as well, and the current layer drops to 1.
TEST_F(LayersTest, RemovingAHeldEmptyLayerRenumbersTheLayersAbove) {
    Page({{1}, {3}}, 3);
    d::TableCalques = {std::vector<int32_t>{0, 0, 1, 0}, std::vector<int32_t>{0, 2, 0, 0}};
    mod_Vignette::ActualiserListeCalques();
    d::CalqueCourant = 2;
    d::ObjetCourant = 1;
    d::Objets[2].Selectionne = vb::True;
    mod_Vignette::SupprimerCalqueVide(false);
    EXPECT_EQ(mod_Vignette::NombreCalques(), 2);
    EXPECT_EQ(d::Objets[2].Calque, 2);
    EXPECT_EQ(d::TableCalques[0], (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(d::TableCalques[1], (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(d::CalqueCourant, 1);
    EXPECT_EQ(d::ObjetCourant, 0);
    EXPECT_EQ(d::Objets[2].Selectionne, vb::False);
    EXPECT_EQ(Lignes(), "L2 o2 L1 o1");
}

// The call is not a plain no-op on a layer with objects: the stray links 7 of layer 1 are reset to
// 0 while the layer stays.
TEST_F(LayersTest, ALayerWithObjectsOrTheOnlyLayerIsNotRemoved) {
    Page({{1}, {2}}, 2);
    d::TableCalques = {std::vector<int32_t>{0, 7, 0}, std::vector<int32_t>{0, 7, 0}};
    d::CalqueCourant = 1;
    mod_Vignette::SupprimerCalqueVide(false);
    EXPECT_EQ(mod_Vignette::NombreCalques(), 2);
    EXPECT_EQ(d::TableCalques[0][1], 0);
    EXPECT_EQ(d::TableCalques[1][1], 0);

    Page({}, 1);
    mod_Vignette::SupprimerCalqueVide(false);
    EXPECT_EQ(mod_Vignette::NombreCalques(), 1);
}

// The numbers in use, 1, 3 and 7, become 1, 2 and 3 in the same order, and the result is how many
// there are. Entry 0 of Objets is not an object and must keep stacking number 0.
TEST_F(LayersTest, LayerNumbersAreRenumberedWithoutGaps) {
    Page({{7}, {1}, {3}, {7}}, 7);
    EXPECT_EQ(mod_Vignette::CompacterNumerosCalques(), 3);
    EXPECT_EQ(d::Objets[1].Calque, 3);
    EXPECT_EQ(d::Objets[2].Calque, 1);
    EXPECT_EQ(d::Objets[3].Calque, 2);
    EXPECT_EQ(d::Objets[4].Calque, 3);
    EXPECT_EQ(d::Objets[0].Rang, 0);
}

// Current layer 5 does not exist on this page of two layers, so it must end on one that does, here
// 2.
TEST_F(LayersTest, AfterAPageIsReadNothingIsSelected) {
    Page({{1}, {2}}, 2);
    Selectionner({1, 2});
    d::ObjetCourant = 2;
    d::CalqueCourant = 5;
    mod_Vignette::ReinitialiserSelection();
    EXPECT_EQ(d::Objets[1].Selectionne, vb::False);
    EXPECT_EQ(d::MultiSelection, vb::False);
    EXPECT_EQ(d::ObjetCourant, 0);
    EXPECT_EQ(d::CalqueCourant, 2);
}

// ---- Rows ----------------------------------------------------------------------

TEST_F(LayersTest, RowUnderThePointerFollowsTheRowHeightsAndTheOffset) {
    // Layer 2 (expanded, two objects) over layer 1 (collapsed, one object).
    Page({{1}, {2}, {2}}, 2);
    // A collapsed layer's objects keep their rows in the list; the rows only get height 0.
    d::EtatsCalques[1] = vb::False;
    ASSERT_EQ(Lignes(), "L2 o3 o2 L1 o1");
    const std::vector<int32_t> hauteurs = {0, 20, 50, 50, 20, 0};
    for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(mod_Vignette::HauteurLigne(i), hauteurs[size_t(i)]) << i;
    // The row tops are 0, 20, 70, 120 and 140. A row owns its top edge but not its bottom one, so
    // 20 belongs to row 2, and a point past the end gives the last row even when its height is 0.
    EXPECT_EQ(mod_Vignette::TrouverLigneSousSouris(5, 125), 4);
    EXPECT_EQ(mod_Vignette::TrouverLigneSousSouris(5, 19.5f), 1);
    EXPECT_EQ(mod_Vignette::TrouverLigneSousSouris(5, 20), 2);
    EXPECT_EQ(mod_Vignette::TrouverLigneSousSouris(5, 1000), 5);
    d::DecalageCalques = -100;
    // The offset is taken off the pointer's position: 25 + 100 = 125, which is in row 4 again.
    EXPECT_EQ(mod_Vignette::TrouverLigneSousSouris(5, 25), 4);
}

TEST_F(LayersTest, SpansOfTheCurrentAndTheSelectedRows) {
    Page({{1}, {2}, {2}}, 2);
    ASSERT_EQ(Lignes(), "L2 o3 o2 L1 o1");
    d::ObjetCourant = 2;
    // Starting at -1 makes an output that was never written fail the checks.
    float haut = -1, hauteur = -1;
    mod_Vignette::EtendueLigneCourante(5, haut, hauteur);
    // Object 2 is in row 3, below a layer row of 20 and an object row of 50. The call also stores
    // the first and last row of the span in shared state.
    EXPECT_EQ(haut, 70);
    EXPECT_EQ(hauteur, 50);
    EXPECT_EQ(d::PremiereLigneSelection, 3);
    EXPECT_EQ(d::DerniereLigneSelection, 3);
    EXPECT_EQ(mod_Vignette::PositionLigneCourante(), 74);

    // The span runs from the topmost selected row to the lowest and counts what lies between,
    // layer row included: 50 + 50 + 20 + 50 = 170.
    Selectionner({3, 1});
    mod_Vignette::EtendueLignesSelection(5, haut, hauteur);
    EXPECT_EQ(haut, 20);
    EXPECT_EQ(hauteur, 170);
    EXPECT_EQ(d::PremiereLigneSelection, 2);
    EXPECT_EQ(d::DerniereLigneSelection, 5);
}

// The same call selects or deselects depending on the state it finds. After selecting, the current
// object is the one in the layer's top row.
TEST_F(LayersTest, ClickingALayerSelectsItsObjectsThenDeselectsThem) {
    Page({{1}, {1}, {1}}, 1);
    ASSERT_EQ(Lignes(), "L1 o3 o2 o1");
    mod_Vignette::BasculerSelectionCalque(1, 2, 4, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(d::Objets[size_t(i)].Selectionne, vb::True) << i;
    EXPECT_EQ(d::MultiSelection, vb::True);
    EXPECT_EQ(d::ObjetCourant, 3);
    mod_Vignette::BasculerSelectionCalque(1, 2, 4, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(d::Objets[size_t(i)].Selectionne, vb::False) << i;
    EXPECT_EQ(d::MultiSelection, vb::False);
    EXPECT_EQ(d::ObjetCourant, 0);

    // A layer with a single object is checked through the current object alone.
    Page({{1}}, 1);
    mod_Vignette::BasculerSelectionCalque(1, 2, 2, 1);
    EXPECT_EQ(d::ObjetCourant, 1);
    mod_Vignette::BasculerSelectionCalque(1, 2, 2, 1);
    EXPECT_EQ(d::ObjetCourant, 0);
}

// Object 1 is current without being marked as selected, so it shows that locking looks at both.
TEST_F(LayersTest, LockingTakesTheCurrentAndTheSelectedObjects) {
    Page({{1}, {1}, {1}, {1}, {1}}, 1);
    d::ObjetCourant = 1;
    Selectionner({2, 3});
    mod_Vignette::VerrouillerCalques();
    const std::vector<vb::Bool16> attendu = {vb::True, vb::True, vb::True, vb::False, vb::False};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(d::Objets[size_t(i)].Verrouille, attendu[size_t(i - 1)]) << i;
    mod_Vignette::DeverrouillerCalques();
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(d::Objets[size_t(i)].Verrouille, vb::False) << i;
}

TEST_F(LayersTest, TheLayerMessageIsInTheCaptionTable) {
    QFile table(QStringLiteral(QB_SOURCE_RESOURCES) + "/../i18n/captions.tsv");
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    const QString attendu = captions_propres::Texte(captions_propres::TropDeCalques);
    // Without this flag the test would pass when no line of the table carries the caption's
    // number.
    bool trouve = false;
    for (const QString& ligne : QString::fromUtf8(table.readAll()).split('\n')) {
        const QStringList champs = ligne.split('\t');
        if (champs.size() == 5 && champs[0].toInt() == captions_propres::TropDeCalques) {
            EXPECT_EQ(champs[1], attendu);
            trouve = true;
        }
    }
    EXPECT_TRUE(trouve);
    // The program puts the layer limit in place of %1, so the text must keep that marker.
    EXPECT_TRUE(attendu.contains(QStringLiteral("%1")));
}

} // namespace
