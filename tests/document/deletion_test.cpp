/*
 * Checks how objects leave the open page, through the delete command and through the removal of a
 * single slot. Each test fills the global object list, sets the current slot, the tool mode or the
 * selection flags, calls the deletion, then compares the names and stacking numbers that remain.
 * Slot 0 is a blank record that the helpers skip, so real objects start at slot 1. All this state
 * is global, so the fixture resets it around each test.
 */
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_CouperCopierColler.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "platform/gdip_region.h"
#include "platform/vb_numbers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

namespace d = mod_Declaration;

// Objects "1" to "n" with stacking numbers given per object, each holding a
// hit region of its own.
class SuppressionTest : public testing::Test {
protected:
    // The blank record in slot 0 makes name and slot agree at first: Page({5, 1, 4}) puts object
    // "2" in slot 2 with number 1.
    void Page(const std::vector<int16_t>& rangs) {
        d::Objets.assign(1, ObjetDessin{});
        for (size_t i = 0; i < rangs.size(); ++i) {
            ObjetDessin o;
            o.Nom = QString::number(i + 1);
            o.Utilise = vb::True;
            o.Rang = rangs[i];
            o.TypeObjet = 1;
            o.Region = std::make_shared<qb::GdipRegion>(QRectF(double(i), 0, 1, 1));
            d::Objets.push_back(o);
        }
    }
    void SetUp() override {
        d::ModeOutil = 0;
        d::MultiSelection = vb::False;
        d::ModeCalligraphie = 0;
        d::NombreImages = 0;
        d::PaginationEnEdition = vb::False;
        d::LTWHOuvert = vb::False;
    }
    void TearDown() override {
        d::Objets.clear();
        d::ObjetCourant = 0;
        d::ModeOutil = 0;
    }
    static std::vector<QString> Noms() {
        std::vector<QString> noms;
        for (size_t i = 1; i < d::Objets.size(); ++i) noms.push_back(d::Objets[i].Nom);
        return noms;
    }
    static std::vector<int16_t> Rangs() {
        std::vector<int16_t> rangs;
        for (size_t i = 1; i < d::Objets.size(); ++i) rangs.push_back(d::Objets[i].Rang);
        return rangs;
    }
};

TEST_F(SuppressionTest, CurrentAndSelectedObjectsGoAndTheRestCloseUp) {
    Page({5, 1, 4, 2, 3});
    d::ObjetCourant = 2;
    d::Objets[4].Selectionne = vb::True;
    d::MultiSelection = vb::True;
    // A weak pointer does not keep the region alive, so it expires once the deleted record lets
    // go. The strong one is compared by address after object 5 has moved from slot 5 to slot 3.
    std::weak_ptr<qb::GdipRegion> regionSupprimee = d::Objets[2].Region;
    const RegionHandle regionDeplacee = d::Objets[5].Region;

    mod_CouperCopierColler::SupprimerSelection(false);

    EXPECT_EQ(Noms(), (std::vector<QString>{"1", "3", "5"}));
    // Numbers 1 (object 2) and 2 (object 4) went: 5, 4, 3 become 3, 2, 1.
    EXPECT_EQ(Rangs(), (std::vector<int16_t>{3, 2, 1}));
    EXPECT_EQ(d::ObjetCourant, 3) << "the topmost slot becomes current";
    EXPECT_EQ(d::MultiSelection, vb::False);
    EXPECT_TRUE(regionSupprimee.expired()) << "the deleted record's resources are freed";
    EXPECT_EQ(d::Objets[3].Region, regionDeplacee) << "a moved record keeps its own";
}

TEST_F(SuppressionTest, CasesOfTheDeleteCommand) {
    struct Cas {
        const char* nom;
        int32_t courant;
        int32_t mode;
        bool forcer;
        bool verrouille;
        std::vector<QString> restent;
        int32_t courantApres;
    };
    // In the locked case nothing goes, yet the current slot still moves from 2 to 3, the topmost.
    // In the forced glyph case slot 2 stays current but now holds object "3", which closed up.
    const std::vector<Cas> cas = {
        {"no current object", 0, 0, false, false, {"1", "2", "3"}, 0},
        {"locked current object", 2, 0, false, true, {"1", "2", "3"}, 3},
        {"text editing", 2, 11, false, false, {"1", "3"}, 0},
        {"glyph typing removes a glyph only", 2, 15, false, false, {"1", "2", "3"}, 2},
        {"glyph typing, forced", 2, 15, true, false, {"1", "3"}, 2},
    };
    for (const Cas& c : cas) {
        Page({1, 2, 3});
        d::ObjetCourant = c.courant;
        d::ModeOutil = c.mode;
        d::Objets[2].Verrouille = c.verrouille ? vb::True : vb::False;
        // A selection flag alone deletes nothing without a current object.
        if (c.courant == 0) d::Objets[3].Selectionne = vb::True;
        mod_CouperCopierColler::SupprimerSelection(c.forcer);
        EXPECT_EQ(Noms(), c.restent) << c.nom;
        EXPECT_EQ(d::ObjetCourant, c.courantApres) << c.nom;
        d::Objets.clear();
    }
}

TEST_F(SuppressionTest, TheOnlyObjectAndPictureCount) {
    Page({1});
    d::Objets[1].TypeObjet = 10;
    d::NombreImages = 1;
    d::ObjetCourant = 1;
    // Deleting an object of type 10 also lowers the picture count, here from 1 to 0; the one
    // record left is the blank slot 0.
    mod_CouperCopierColler::SupprimerSelection(false);
    EXPECT_EQ(d::Objets.size(), 1u);
    EXPECT_EQ(d::ObjetCourant, 0);
    EXPECT_EQ(d::NombreImages, 0);
}

TEST_F(SuppressionTest, SupprimerObjetTouchesNothingElse) {
    Page({2, 3, 1});
    d::ObjetCourant = 3;
    d::MultiSelection = vb::True;
    d::CelluleCourante = 4;
    // Numbers 2, 3, 1 lose the 2, so 3 drops to 2 and 1 stays. The current index still reads 3
    // although the last slot is now 2, so the caller has to choose a new one; the current cell is
    // reset to 0.
    mod_CouperCopierColler::SupprimerObjet(1);
    EXPECT_EQ(Noms(), (std::vector<QString>{"2", "3"}));
    EXPECT_EQ(Rangs(), (std::vector<int16_t>{2, 1}));
    EXPECT_EQ(d::ObjetCourant, 3);
    EXPECT_EQ(d::MultiSelection, vb::True);
    EXPECT_EQ(d::CelluleCourante, 0);
}

} // namespace
