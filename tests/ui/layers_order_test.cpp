// Stacking order, layer membership of new objects, new layers and splits.
#include "layers_fixture.h"

#include "i18n/captions_propres.h"

using namespace layers_test;

namespace {

// One reordering case for a page of five objects in one layer, numbered from the bottom up. The
// name becomes the suffix of the generated test name, so googletest needs it unique within the
// suite and made of letters and digits.
struct CasSelection {
    const char* nom;
    // 0 moves to the front, 1 one step forward, 2 one step backward, 3 to the back.
    int16_t direction;
    std::vector<int> selection;
    std::vector<int> pile; // bottom to top after the move
};

class SelectionMoves : public LayersTest, public testing::WithParamInterface<CasSelection> {};

TEST_P(SelectionMoves, EverySelectedObjectMovesAndKeepsItsPlaceAmongTheOthers) {
    const CasSelection& c = GetParam();
    Page({{1}, {1}, {1}, {1}, {1}}, 1);
    Selectionner(c.selection);
    mod_Vignette::ChangerOrdreCalque(c.direction);
    EXPECT_EQ(Pile(), c.pile);
    // The selection stays as it was.
    for (int i : c.selection) EXPECT_EQ(d::Objets[size_t(i)].Selectionne, vb::True) << i;
    // Only the head of the row list is compared, because the object order is already covered by
    // the pile; the single layer must still have its row first.
    EXPECT_EQ(Lignes().substr(0, 2), "L1");
}

// Forward from 1 2 3 4 5 with 2 and 4 selected: 4 passes 5 and 2 passes 3, giving 1 3 2 5 4. In
// ForwardBlock, 2 and 3 both pass 4 and stay together. In FrontWithTheTop, object 5 is already on
// top, so 2 and 4 do not move either.
INSTANTIATE_TEST_SUITE_P(
    Layers, SelectionMoves,
    testing::Values(CasSelection{"ToTheFront", 0, {2, 4}, {1, 3, 5, 2, 4}},
                    CasSelection{"Forward", 1, {2, 4}, {1, 3, 2, 5, 4}},
                    CasSelection{"Backward", 2, {2, 4}, {2, 1, 4, 3, 5}},
                    CasSelection{"ToTheBack", 3, {2, 4}, {2, 4, 1, 3, 5}},
                    // Neighbours move as one block.
                    CasSelection{"ForwardBlock", 1, {2, 3}, {1, 4, 2, 3, 5}},
                    CasSelection{"BackwardBlock", 2, {3, 4}, {1, 3, 4, 2, 5}},
                    // All or nothing: a selection at the end it moves to stays.
                    CasSelection{"FrontWithTheTop", 0, {2, 4, 5}, {1, 2, 3, 4, 5}},
                    CasSelection{"ForwardWithTheTop", 1, {2, 4, 5}, {1, 2, 3, 4, 5}},
                    CasSelection{"BackwardWithTheBottom", 2, {1, 2, 4}, {1, 2, 3, 4, 5}},
                    CasSelection{"BackWithTheBottom", 3, {1, 2, 4}, {1, 2, 3, 4, 5}}),
    [](const testing::TestParamInfo<CasSelection>& info) { return info.param.nom; });

TEST_F(LayersTest, SelectionsStoredOutOfStackingOrderMoveWhole) {
    // Stacking numbers far from the array order: every selected object moves.
    const int n = 60;
    std::vector<Place> objets;
    // Object i gets stacking number 61 - i, so object 1 is on top with 60 and object 60 lies at
    // the bottom with 1.
    for (int i = 1; i <= n; ++i) objets.push_back({1, n + 1 - i});
    Page(objets, 1);
    std::vector<int> choisis;
    // This picks 2, 5, ... 59, twenty objects. Object 1 must stay out, since a selection holding
    // the top object is not moved to the front at all.
    for (int i = 2; i <= n; i += 3) choisis.push_back(i); // not the top object (1)
    Selectionner(choisis);
    mod_Vignette::ChangerOrdreCalque(0);
    const std::vector<int> pile = Pile();
    // The twenty objects fill pile[40] to pile[59] in their old relative order. As stacking runs
    // against numbering, pile[40] is object 59 and pile[59] is object 2, hence the reversed index.
    for (size_t k = 0; k < choisis.size(); ++k)
        EXPECT_EQ(pile[size_t(n) - choisis.size() + k], choisis[choisis.size() - 1 - k]) << k;
}

TEST_F(LayersTest, TheCurrentObjectMovesWithinAndAcrossLayers) {
    // On top already: nothing changes.
    Page({{1}, {1}, {1}}, 1);
    // No selection is made in this test, so the move applies to the current object.
    d::ObjetCourant = 3;
    mod_Vignette::ChangerOrdreCalque(0);
    mod_Vignette::ChangerOrdreCalque(1);
    EXPECT_EQ(Pile(), (std::vector<int>{1, 2, 3}));

    // To the back and to the front.
    mod_Vignette::ChangerOrdreCalque(3);
    EXPECT_EQ(Pile(), (std::vector<int>{3, 1, 2}));
    d::ObjetCourant = 1;
    mod_Vignette::ChangerOrdreCalque(0);
    EXPECT_EQ(Pile(), (std::vector<int>{3, 2, 1}));

    // The top object of layer 1 moved forward joins layer 2 as its bottom object.
    Page({{1}, {1}, {2}, {2}}, 2);
    d::ObjetCourant = 2;
    mod_Vignette::ChangerOrdreCalque(1);
    EXPECT_EQ(d::Objets[2].Calque, 2);
    EXPECT_EQ(d::CalqueCourant, 2);
    // Rows are listed from the top down. Object 2 passes object 3 and takes over its layer, ending
    // between 3 and 4, and the current layer follows it.
    EXPECT_EQ(Lignes(), "L2 o4 o2 o3 L1 o1");
}

TEST_F(LayersTest, AnObjectLeavingItsLayerKeepsTheEmptyLayerInPlace) {
    Page({{1}, {1}, {2}}, 2);
    d::ObjetCourant = 3;
    mod_Vignette::ChangerOrdreCalque(2);
    EXPECT_EQ(d::Objets[3].Rang, 2);
    EXPECT_EQ(d::Objets[3].Calque, 1);
    EXPECT_EQ(d::Objets[2].Rang, 3);
    // The two tables link an emptied layer to its neighbour: row 0 gives the layer below layer 2,
    // row 1 the layer held above layer 1. Without these links layer 2, which no object names any
    // more, would have no place in the list.
    EXPECT_EQ(d::TableCalques[0][2], 1);
    EXPECT_EQ(d::TableCalques[1][1], 2);
    EXPECT_EQ(d::CalqueCourant, 1);
    EXPECT_EQ(Lignes(), "L2 L1 o2 o3 o1");
}

TEST_F(LayersTest, AnObjectLeavingTheLastLayerKeepsItAsTheEndOfTheList) {
    Page({{1}, {2}, {2}}, 2);
    ASSERT_EQ(Lignes(), "L2 o3 o2 L1 o1");
    d::ObjetCourant = 1;
    mod_Vignette::ChangerOrdreCalque(0);
    EXPECT_EQ(d::Objets[1].Calque, 2);
    // Layer 1 is now empty and has no layer beneath it, so its downward link holds the end marker
    // instead of a layer number.
    EXPECT_EQ(d::TableCalques[0][1], mod_Vignette::FinListeCalques);
    EXPECT_EQ(Lignes(), "L2 o1 o3 o2 L1");
}

TEST_F(LayersTest, ANewObjectGoesOnTopOfTheCurrentLayer) {
    Page({{1}, {1}, {2}, {2}}, 2);
    // Element 0 of the array is not an object, so the copy appended after objects 1 to 4 gets
    // number 5.
    d::Objets.push_back(d::Objets[1]);
    mod_Vignette::AjouterObjetAuCalque(5);
    // Layer 1's top object has stacking number 2, so the new one takes 3 and both objects of layer
    // 2 move up by one.
    EXPECT_EQ(d::Objets[5].Rang, 3);
    EXPECT_EQ(d::Objets[5].Calque, 1);
    EXPECT_EQ(d::Objets[3].Rang, 4);
    EXPECT_EQ(d::Objets[4].Rang, 5);

    // Into an empty layer held above layer 1: just above layer 1's top object.
    Page({{1}, {1}, {3}}, 3);
    // Layer 2 has no object, so its place is set by hand: below it comes layer 1, and above layer
    // 1 comes layer 2.
    d::TableCalques = {std::vector<int32_t>{0, 0, 1, 0}, std::vector<int32_t>{0, 2, 0, 0}};
    mod_Vignette::ActualiserListeCalques();
    ASSERT_EQ(Lignes(), "L3 o3 L2 L1 o2 o1");
    d::CalqueCourant = 2;
    d::Objets.push_back(d::Objets[1]);
    mod_Vignette::AjouterObjetAuCalque(4);
    EXPECT_EQ(d::Objets[4].Rang, 3);
    EXPECT_EQ(d::Objets[4].Calque, 2);
    EXPECT_EQ(d::Objets[3].Rang, 4);
    // Once layer 2 owns an object its place follows from the stacking order, and both links go
    // back to 0.
    EXPECT_EQ(d::TableCalques[0][2], 0);
    EXPECT_EQ(d::TableCalques[1][1], 0);
    mod_Vignette::ActualiserListeCalques();
    EXPECT_EQ(Lignes(), "L3 o3 L2 o4 L1 o2 o1");

    // The first object of an empty page.
    Page({}, 1);
    d::Objets.push_back(ObjetDessin{});
    mod_Vignette::AjouterObjetAuCalque(1);
    EXPECT_EQ(d::Objets[1].Rang, 1);
    EXPECT_EQ(d::Objets[1].Calque, 1);
}

TEST_F(LayersTest, ANewObjectGoesDirectlyAboveItsSource) {
    Page({{1}, {2}, {2}, {2}}, 2);
    d::Objets.push_back(ObjetDessin{});
    // The first argument is the new object, the second its source. Object 2 has number 2, so
    // object 5 gets 3 and the source's layer, while 3 and 4 rise to 4 and 5.
    mod_Vignette::InsererAuDessus(5, 2);
    EXPECT_EQ(d::Objets[5].Rang, 3);
    EXPECT_EQ(d::Objets[5].Calque, 2);
    EXPECT_EQ(Pile(), (std::vector<int>{1, 2, 5, 3, 4}));
}

// ---- New layer ---------------------------------------------------------------------

TEST_F(LayersTest, WithNothingSelectedAnEmptyLayerIsHeldAboveTheCurrentOne) {
    Page({{1}, {1}}, 1);
    mod_Vignette::NouveauCalque();
    EXPECT_EQ(mod_Vignette::NombreCalques(), 2);
    EXPECT_EQ(d::TableCalques[0][2], 1);
    EXPECT_EQ(d::TableCalques[1][1], 2);
    // The new layer starts expanded; False would collapse it.
    EXPECT_EQ(d::EtatsCalques[2], vb::True);
    EXPECT_EQ(d::CalqueCourant, 2);
    EXPECT_EQ(Lignes(), "L2 L1 o2 o1");
    // Layer 2 is itself held empty: nothing more.
    mod_Vignette::NouveauCalque();
    EXPECT_EQ(mod_Vignette::NombreCalques(), 2);

    // On a page without objects layer 1 is itself empty, so no second layer is added.
    Page({}, 1);
    mod_Vignette::NouveauCalque();
    EXPECT_EQ(mod_Vignette::NombreCalques(), 1);
}

struct CasSeparation {
    const char* nom;
    int courant;              // 0: the selection below
    std::vector<int> selection;
    std::vector<int> calques; // layer of objects 1..5 after the split
    int calqueCourant;
};

class LayerSplits : public LayersTest, public testing::WithParamInterface<CasSeparation> {};

TEST_P(LayerSplits, TheLayerIsSplitAtTheEdgesOfTheSelection) {
    const CasSeparation& c = GetParam();
    Page({{1}, {1}, {1}, {1}, {1}}, 1);
    d::ObjetCourant = c.courant;
    Selectionner(c.selection);
    mod_Vignette::NouveauCalque();
    std::vector<int> calques;
    for (int i = 1; i <= 5; ++i) calques.push_back(d::Objets[size_t(i)].Calque);
    EXPECT_EQ(calques, c.calques);
    EXPECT_EQ(d::CalqueCourant, c.calqueCourant);
    // The case that expects all five objects to stay in layer 1 is the refused split; the clearing
    // of the selection is checked only for real splits.
    const bool separe = c.calques != std::vector<int>(5, 1);
    if (separe) {
        EXPECT_EQ(d::ObjetCourant, 0);
        EXPECT_EQ(d::MultiSelection, vb::False);
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(d::Objets[size_t(i)].Selectionne, vb::False);
    }
    // Layer numbers run from 1 without gaps, so the highest number in use equals the number of
    // layers.
    EXPECT_EQ(mod_Vignette::NombreCalques(), *std::max_element(calques.begin(), calques.end()));
}

// Numbers grow downwards from the top part, which keeps 1. With 3 current, objects 4 and 5 keep
// layer 1, object 3 gets 2, and objects 1 and 2 get 3. A selection counts as the span between its
// ends: 4 and 2 also take the unselected 3 into layer 2.
INSTANTIATE_TEST_SUITE_P(
    Layers, LayerSplits,
    testing::Values(CasSeparation{"CurrentOnTop", 5, {}, {2, 2, 2, 2, 1}, 2},
                    CasSeparation{"CurrentInside", 3, {}, {3, 3, 2, 1, 1}, 2},
                    CasSeparation{"CurrentAtTheBottom", 1, {}, {2, 1, 1, 1, 1}, 2},
                    CasSeparation{"SelectionInside", 0, {4, 2}, {3, 2, 2, 2, 1}, 2},
                    CasSeparation{"SelectionFromTheTop", 0, {5, 3}, {2, 2, 1, 1, 1}, 2},
                    CasSeparation{"SelectionAtBothEnds", 0, {5, 1}, {1, 1, 1, 1, 1}, 1}),
    [](const testing::TestParamInfo<CasSeparation>& info) { return info.param.nom; });

TEST_F(LayersTest, ThePageHoldsAtMostAHundredLayers) {
    Page({{1}}, mod_Vignette::NombreMaxCalques);
    // The answer has to be queued before the call that asks the message.
    script.answerMessage(vb::vbOK);
    mod_Vignette::NouveauCalque();
    EXPECT_EQ(mod_Vignette::NombreCalques(), mod_Vignette::NombreMaxCalques);
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].text,
              captions_propres::Texte(captions_propres::TropDeCalques).arg(mod_Vignette::NombreMaxCalques));

    // A split that needs two layers when one is left is refused as well.
    Page({{1}, {1}, {1}}, mod_Vignette::NombreMaxCalques - 1);
    // Object 2 lies between two others, so the split would need two more layers. Only one fits,
    // and nothing is changed rather than half the split being made.
    d::ObjetCourant = 2;
    script.answerMessage(vb::vbOK);
    mod_Vignette::NouveauCalque();
    EXPECT_EQ(mod_Vignette::NombreCalques(), mod_Vignette::NombreMaxCalques - 1);
    EXPECT_EQ(d::Objets[1].Calque, 1);
    // The list of messages runs on through the test, so the second refusal makes it two.
    EXPECT_EQ(script.asked().size(), 2u);
}

} // namespace
