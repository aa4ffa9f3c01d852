// The stacking moves and the new-layer command each take one undo snapshot,
// so that one undo takes back one of them; a move that changes nothing
// takes none.
#include "document/mod_UndoRedo.h"
#include "ui/mod_Vignette.h"
#include "undo_fixture.h"

#include <vector>

namespace {

namespace d = mod_Declaration;

class LayersUndoTest : public UndoFixture {
protected:
    static std::vector<int> Pile() {
        std::vector<int> pile(d::Objets.size() - 1, 0);
        for (size_t i = 1; i < d::Objets.size(); ++i) {
            const int r = d::Objets[i].Rang;
            if (r >= 1 && size_t(r) <= pile.size()) pile[size_t(r) - 1] = int(i);
        }
        return pile;
    }
};

TEST_F(LayersUndoTest, OneUndoTakesBackOneStackingMoveOrOneNewLayer) {
    for (int k = 1; k <= 3; ++k) {
        Changer(k);
        mod_Vignette::ActualiserListeCalques();
    }
    mod_UndoRedo::SauverEtat(true);
    const int32_t depart = d::DernierEtat;

    d::ObjetCourant = 1;
    mod_Vignette::ChangerOrdreCalque(0);
    ASSERT_EQ(Pile(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(d::DernierEtat, depart + 1);

    // Already on top: nothing moves, no snapshot.
    mod_Vignette::ChangerOrdreCalque(1);
    EXPECT_EQ(d::DernierEtat, depart + 1);

    d::ObjetCourant = 0;
    mod_Vignette::NouveauCalque();
    ASSERT_EQ(mod_Vignette::NombreCalques(), 2);
    EXPECT_EQ(d::DernierEtat, depart + 2);

    mod_UndoRedo::AnnulerRetablir(false);
    EXPECT_EQ(mod_Vignette::NombreCalques(), 1);
    EXPECT_EQ(Pile(), (std::vector<int>{2, 3, 1}));
    mod_UndoRedo::AnnulerRetablir(false);
    EXPECT_EQ(Pile(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(script.asked().empty());
}

} // namespace
