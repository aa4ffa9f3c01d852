// Gradient handles: where the cross-axis end goes when the axis turns, the
// creation drags of the fill and transparency gradients, the handle drags,
// the focus mode and the intermediate points of the mask gradient.
#include "canvas/input/gradient_handles.h"
#include "canvas/input/state_input.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/gdip_region.h"
#include "ui/state_ribbon.h"

#include <gtest/gtest.h>
#include <memory>

namespace D = mod_Declaration;
using namespace tool_modes;
using gradient_handles::PlacerADepuisT;
using gradient_handles::PlacerTDepuisA;

namespace {

void ExpectPoint(PointF attendu, PointF obtenu) {
    EXPECT_NEAR(attendu.X, obtenu.X, 1e-4);
    EXPECT_NEAR(attendu.Y, obtenu.Y, 1e-4);
}

class GradientHandlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        D::Zoom = 1;
        D::DecalageX = D::DecalageY = 0;
        D::SourisPixelX = D::SourisPixelY = 0;
        D::Objets.assign(2, ObjetDessin{});
        D::ObjetCourant = 1;
        D::ModeOutil = OutilRemplissage;
    }
    void TearDown() override {
        D::Objets.clear();
        D::ObjetCourant = 0;
        D::ModeOutil = 0;
        D::Zoom = 0;
        D::TypePoignee = 0;
        D::TypeMasque = 0;
        D::DeplacerFoyerGradient = D::DeplacerFoyerTransparence = vb::False;
        D::PositionPointMasque1 = 0.5f;
        D::PositionPointMasque2 = 0.3f;
        D::PointMasqueRemplissage1 = D::PointMasqueRemplissage2 = {};
        D::SourisPixelX = D::SourisPixelY = 0;
    }
    static ObjetDessin& O() { return D::Objets[1]; }
    // One drag step of the pointer from the origin to (x, y).
    template <typename F> static void Pas(F etape, float x, float y) { etape(x, y); }
};

TEST_F(GradientHandlesTest, TheCrossAxisEndTurnsAQuarterTurnFromTheAxis) {
    const PointF c{0, 0};
    ExpectPoint({7, 0}, PlacerTDepuisA({0, 10}, c, 7));
    ExpectPoint({0, -7}, PlacerTDepuisA({10, 0}, c, 7));
    // Level with the centre on the left: a quarter turn like any direction,
    // below the centre (not above it, half a turn away from the rule).
    ExpectPoint({0, 7}, PlacerTDepuisA({-10, 0}, c, 7));
    ExpectPoint({0, -7}, PlacerTDepuisA(c, c, 7));
    ExpectPoint({0, 7}, PlacerADepuisT(c, c, 7));
    // Placing A from T undoes placing T from A, around any centre.
    const PointF centre{3, -4};
    for (PointF a : {PointF{13, -4}, PointF{-2, 8}, PointF{3, 20}, PointF{-9, -4}}) {
        const PointF t = PlacerTDepuisA(a, centre, 5);
        const float r = std::hypot(a.X - centre.X, a.Y - centre.Y);
        ExpectPoint(a, PlacerADepuisT(t, centre, r));
    }
}

TEST_F(GradientHandlesTest, CreationDragsMoveTheAxisEndAndPlaceTheCrossEndByKind) {
    struct Cas {
        uint8_t genre;
        float x, y;
        PointF a, t;
    };
    const Cas cas[] = {
        {3, 0, 10, {0, 10}, {7, 0}},
        {3, 10, 0, {10, 0}, {0, -7}},
        {1, 0, 10, {0, 10}, {0, 0}}, // linear: A only
        {6, 0, 10, {0, 0}, {0, 0}},  // no gradient: nothing moves
    };
    for (const Cas& k : cas) {
        O().TypeRemplissage = k.genre;
        O().CadreRemplissage = {};
        D::TypePoignee = PoigneeAucune;
        float x = k.x, y = k.y;
        gradient_handles::IsInFillRegionMove(x, y);
        ExpectPoint(k.a, O().CadreRemplissage[0]);
        ExpectPoint({0, 0}, O().CadreRemplissage[1]);
        ExpectPoint(k.t, O().CadreRemplissage[2]);
    }
    // The transparency gradient places T from mode 3 on: mode 2 moves A only.
    for (uint8_t mode : {2, 3}) {
        O().ModeTransparence = mode;
        O().CadreTransparence = {};
        float x = 0, y = 10;
        gradient_handles::IsInTransparenceRegionMove(x, y);
        ExpectPoint({0, 10}, O().CadreTransparence[0]);
        ExpectPoint(mode == 2 ? PointF{0, 0} : PointF{7, 0}, O().CadreTransparence[2]);
    }
}

TEST_F(GradientHandlesTest, HandleDragsKeepTheOtherLengthAndTheCentreCarriesAll) {
    O().TypeRemplissage = 3;
    const std::array<PointF, 3> depart{PointF{10, 0}, PointF{0, 0}, PointF{0, -4}};
    // The axis end dragged to (0, 10): the cross end keeps its length 4.
    O().CadreRemplissage = depart;
    O().RegionsCadreRemplissage[0] = std::make_shared<qb::GdipRegion>(QRectF(8, -2, 4, 4));
    D::SourisPixelX = 10;
    D::TypePoignee = PoigneeGradientAxe;
    float x = 0, y = 10;
    gradient_handles::IsInFillRegionMove(x, y);
    ExpectPoint({0, 10}, O().CadreRemplissage[0]);
    ExpectPoint({4, 0}, O().CadreRemplissage[2]);
    EXPECT_TRUE(O().RegionsCadreRemplissage[0]->IsVisible(QPointF(0, 10)));
    // The centre dragged by (5, 5): everything moves by the step.
    O().CadreRemplissage = depart;
    O().CentreRemplissage = {1, 1};
    D::SourisPixelX = 0;
    D::TypePoignee = PoigneeGradientCentre;
    x = 5, y = 5;
    gradient_handles::IsInFillRegionMove(x, y);
    ExpectPoint({15, 5}, O().CadreRemplissage[0]);
    ExpectPoint({5, 5}, O().CadreRemplissage[1]);
    ExpectPoint({5, 1}, O().CadreRemplissage[2]);
    ExpectPoint({6, 6}, O().CentreRemplissage);
    // The focus mode moves only the focus, to the pointer.
    O().CadreRemplissage = depart;
    D::DeplacerFoyerGradient = vb::True;
    x = 30, y = 40;
    gradient_handles::IsInFillRegionMove(x, y);
    ExpectPoint({30, 40}, O().CentreRemplissage);
    EXPECT_EQ(O().CadreRemplissage, depart);
}

TEST_F(GradientHandlesTest, APictureOutsidePictureModeHasNoFillHandles) {
    O().TypeObjet = object_kinds::GenreImage;
    O().TypeRemplissage = 3;
    O().RegionsCadreRemplissage[0] = std::make_shared<qb::GdipRegion>(QRectF(-5, -5, 10, 10));
    EXPECT_FALSE(gradient_handles::WhatRegionOverFill(0, 0));
    EXPECT_EQ(D::TypePoignee, PoigneeAucune);
    float x = 0, y = 10;
    gradient_handles::IsInFillRegionMove(x, y);
    ExpectPoint({0, 0}, O().CadreRemplissage[0]);
    // Its transparency handles answer the hover test.
    O().RegionsCadreTransparence[1] = std::make_shared<qb::GdipRegion>(QRectF(-5, -5, 10, 10));
    EXPECT_TRUE(gradient_handles::WhatRegionOverTransparence(0, 0));
    EXPECT_EQ(D::TypePoignee, PoigneeTransparenceCentre);
}

TEST_F(GradientHandlesTest, MaskPointsSlideAlongTheAxisOnly) {
    D::ModeOutil = OutilRetouche;
    D::TypeMasque = 3;
    O().TypeObjet = object_kinds::GenreImage;
    O().CadreRemplissage = {PointF{100, 0}, PointF{0, 0}, PointF{0, -70}};
    D::PointMasqueRemplissage1 = {50, 0};
    D::PositionPointMasque1 = 0.5f;
    D::TypePoignee = PoigneeMasquePoint1;
    // Across the axis: no motion.
    D::SourisPixelX = 50;
    float x = 50, y = 20;
    gradient_handles::IsInFillMaskRegionMove(x, y);
    ExpectPoint({50, 0}, D::PointMasqueRemplissage1);
    // Along it: by the step's part along the axis.
    x = 70, y = 20;
    gradient_handles::IsInFillMaskRegionMove(x, y);
    ExpectPoint({70, 0}, D::PointMasqueRemplissage1);
    EXPECT_NEAR(D::PositionPointMasque1, 0.7f, 1e-6);
    // Past the centre: the position stays at 0.01.
    D::SourisPixelX = 70;
    x = -10, y = 0;
    gradient_handles::IsInFillMaskRegionMove(x, y);
    EXPECT_FLOAT_EQ(D::PositionPointMasque1, 0.01f);
    // A linear creation drag re-places both points on the new axis.
    O().CadreRemplissage = {};
    D::PositionPointMasque1 = 0.5f;
    D::PositionPointMasque2 = 0.25f;
    D::TypePoignee = PoigneeAucune;
    D::SourisPixelX = 0;
    x = 0, y = 40;
    gradient_handles::IsInFillMaskRegionMove(x, y);
    ExpectPoint({0, 20}, D::PointMasqueRemplissage1);
    ExpectPoint({0, 10}, D::PointMasqueRemplissage2);
}

} // namespace
