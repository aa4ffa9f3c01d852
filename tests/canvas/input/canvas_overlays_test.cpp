// The rubber band, the canvas's children and the repaint of each mode.
#include "canvas/input/canvas_overlays.h"
#include "core/state_resources.h"
#include "document/tool_modes.h"

#include <gtest/gtest.h>

namespace D = mod_Declaration;
using namespace tool_modes;
using canvas_overlays::Repeinte;

namespace {

TEST(CanvasOverlaysTest, TheRubberBandFollowsThePointersQuadrant) {
    using canvas_overlays::RectangleElastique;
    EXPECT_EQ(RectangleElastique(100, 100, 150, 130), QRectF(100, 100, 50, 30));
    EXPECT_EQ(RectangleElastique(100, 100, 150, 60), QRectF(100, 60, 50, 40));
    EXPECT_EQ(RectangleElastique(100, 100, 40, 130), QRectF(40, 100, 60, 30));
    EXPECT_EQ(RectangleElastique(100, 100, 40, 60), QRectF(40, 60, 60, 40));
    // On the start's row or column the band keeps its place.
    EXPECT_FALSE(RectangleElastique(100, 100, 150, 100));
    EXPECT_FALSE(RectangleElastique(100, 100, 100, 30));
    EXPECT_FALSE(RectangleElastique(100, 100, 100, 100));
}

TEST(CanvasOverlaysTest, TheCanvasChildrenKeepTheirPlaces) {
    const auto d = canvas_overlays::Disposer(QSize(800, 600), QSize(200, 40));
    EXPECT_EQ(d.ProgressBar, QRect(0, 586, 800, 14)) << "a 14-pixel strip along the bottom";
    EXPECT_EQ(d.picPreview, QRect(30, 30, 250, 250));
    EXPECT_EQ(d.picWait, QPoint(300, 280));
    EXPECT_EQ(d.lblFin, QRect(0, 100, 800, 500));
    EXPECT_EQ(d.BoutonsFermer, QPoint(10, 10));
}

TEST(CanvasOverlaysTest, EachModeRepaintsItsOwnView) {
    struct Cas {
        int32_t mode, sousMode;
        Repeinte attendu;
    };
    const Cas cas[] = {
        {OutilSelection, 0, Repeinte::Tout},         {OutilTexte, RetoucheMotif, Repeinte::Tout},
        {OutilRetouche, RetoucheMotif, Repeinte::Image}, {OutilRetouche, RetoucheBiseau, Repeinte::Image},
        {OutilRetouche, RetouchePinceauSimple, Repeinte::Image},
        {OutilRetouche, RetoucheSeamCarving, Repeinte::Image},
        {OutilRetouche, RetoucheDetourage, Repeinte::ApercuImage},
        {OutilRetouche, RetouchePinceau, Repeinte::VueRetouche},
        {OutilRetouche, RetoucheFiltre, Repeinte::VueRetouche},
        {OutilRetouche, RetoucheFusion, Repeinte::VueRetouche},
        {OutilRetouche, RetoucheSelection, Repeinte::Rien},  {OutilRetouche, RetoucheEffet3D, Repeinte::Rien},
        {OutilRetouche, RetoucheMasque, Repeinte::Rien},     {OutilRetouche, RetoucheMasqueFusion, Repeinte::Rien},
    };
    for (const Cas& c : cas) {
        D::ModeOutil = c.mode;
        D::SousModeOutil = c.sousMode;
        EXPECT_EQ(canvas_overlays::ChoisirRepeinte(), c.attendu) << c.mode << "/" << c.sousMode;
    }
    D::ModeOutil = D::SousModeOutil = 0;
}

} // namespace
