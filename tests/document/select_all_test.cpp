#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_CouperCopierColler_PressePapier.h"
#include "document/state_transformation.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "ui/state_shell.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace d = mod_Declaration;

struct SelectAllCase {
    const char* name;
    int32_t mode;
    std::vector<int> visible;     // per object, from index 1
    std::vector<int> selected;    // selection flags before
    int32_t currentBefore;
    std::vector<int> selectedAfter;
    int32_t currentAfter;
    bool multiAfter;
    int32_t modeAfter;
};

class SelectAllTest : public testing::TestWithParam<SelectAllCase> {
protected:
    qb::DialogScript script;

    void SetUp() override {
        const SelectAllCase& c = GetParam();
        d::Objets.assign(1, ObjetDessin{});
        for (size_t i = 0; i < c.visible.size(); ++i) {
            ObjetDessin o;
            o.Utilise = vb::True;
            o.Rang = int16_t(i + 1);
            o.Calque = 1;
            o.Visible = vb::ToBool16(c.visible[i] != 0);
            o.Selectionne = vb::ToBool16(c.selected[i] != 0);
            d::Objets.push_back(o);
        }
        d::ObjetCourant = c.currentBefore;
        d::MultiSelection = vb::True;
        d::ModeOutil = c.mode;
        d::CurseurTexteVisible = vb::True;
        d::LTWHOuvert = vb::False;
    }
    void TearDown() override {
        d::Objets.assign(1, ObjetDessin{});
        d::ObjetCourant = 0;
        d::MultiSelection = vb::False;
        d::ModeOutil = 0;
        d::CurseurTexteVisible = vb::False;
    }
};

TEST_P(SelectAllTest, SelectsTheVisibleObjects) {
    const SelectAllCase& c = GetParam();
    mod_CouperCopierColler::SelectionnerTout();
    for (size_t i = 0; i < c.selectedAfter.size(); ++i)
        EXPECT_EQ(d::Objets[i + 1].Selectionne != 0, c.selectedAfter[i] != 0) << "object " << i + 1;
    EXPECT_EQ(d::ObjetCourant, c.currentAfter);
    EXPECT_EQ(d::MultiSelection != 0, c.multiAfter);
    EXPECT_EQ(d::ModeOutil, c.modeAfter);
    // Leaving a drawing tool hides the text caret; the text editors keep theirs.
    if (c.mode != c.modeAfter) {
        EXPECT_EQ(d::CurseurTexteVisible, vb::False);
    }
    EXPECT_TRUE(script.asked().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SelectAllTest,
    testing::Values(
        SelectAllCase{"AllVisible", 0, {1, 1, 1}, {0, 0, 0}, 0, {1, 1, 1}, 3, true, 0},
        // A drawing tool is left; hidden objects stay unselected.
        SelectAllCase{"RectangleToolWithHidden", 3, {1, 0, 1, 0}, {0, 0, 0, 0}, 0, {1, 0, 1, 0}, 3, true, 0},
        // A single visible object is simply current.
        SelectAllCase{"OneVisible", 4, {0, 1, 0}, {0, 0, 0}, 0, {0, 0, 0}, 2, false, 0},
        // No visible object: only the multi-selection changes.
        SelectAllCase{"NoneVisible", 0, {0, 0}, {0, 1}, 1, {0, 1}, 1, false, 0},
        SelectAllCase{"EmptyPage", 5, {}, {}, 0, {}, 0, false, 0},
        // Painting pixels: nothing at all changes.
        SelectAllCase{"PixelPainting", 18, {1, 1}, {0, 0}, 1, {0, 0}, 1, true, 18},
        // Text and cell editing keep their mode and leave the objects alone.
        SelectAllCase{"TextEditing", 11, {1, 1}, {0, 0}, 1, {0, 0}, 1, true, 11},
        SelectAllCase{"CellEditing", 12, {1, 1}, {0, 0}, 2, {0, 0}, 2, true, 12}),
    [](const testing::TestParamInfo<SelectAllCase>& info) { return std::string(info.param.name); });

} // namespace
