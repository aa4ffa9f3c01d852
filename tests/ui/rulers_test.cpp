/*
 * Checks the page rectangle, the window layout, the display-copy scale and the ruler spacing
 * against worked numbers, then draws both rulers at two views and samples their pixels. Inputs and
 * several results pass through the globals of mod_Declaration, so what one test sets is still
 * there for the next in the same process. The drawing test computes the page rectangle before it
 * draws, because the tick position it expects is derived from PageGauche.
 */
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/state_transformation.h"
#include "platform/vb_numbers.h"
#include "ui/mod_Format.h"
#include "ui/rulers.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace D = mod_Declaration;

namespace {

struct CasPage {
    float largeur, hauteur;
    int32_t pageLargeur, pageGauche;
};

TEST(PageFormatTest, PageRectangleInTheReferenceCanvas) {
    D::EcranRefLargeur = 1920;
    D::EcranRefHauteur = 1200;
    const CasPage cas[] = {
        {0, 0, 1280, 320},       // the default 2048 x 1536 picture
        {297, 210, 1357, 281},   // A4 landscape in millimetres
        {2000, 500, 3840, -960}, // four times as wide as high
    };
    for (const CasPage& c : cas) {
        // The height is 0.8 of the reference 1200, and the width follows the document's
        // proportions: 960 * 297 / 210 = 1357.7, cut to 1357. The page is centred across, (1920 -
        // 1357) / 2 giving 281, so one wider than the canvas starts at a negative edge: (1920 -
        // 3840) / 2 = -960.
        D::DocLargeur = c.largeur;
        D::DocHauteur = c.hauteur;
        mod_Format::CalculerRectanglePage();
        EXPECT_EQ(D::PageHauteur, 960);
        EXPECT_EQ(D::PageLargeur, c.pageLargeur) << c.largeur;
        EXPECT_EQ(D::PageGauche, c.pageGauche) << c.largeur;
        EXPECT_EQ(D::PageHaut, 110);
    }
    EXPECT_EQ(D::DocLargeur, 2000);
}

TEST(PageFormatTest, PhysicalFlagAndLayout) {
    // Four of the cases start from the opposite of the expected flag, so a call that left it alone
    // would fail them.
    struct { int32_t type, unite; vb::Bool16 avant, apres; } cas[] = {
        {0, 1, vb::True, vb::False}, {0, 3, vb::True, vb::True}, {0, 2, vb::False, vb::True},
        {4, 0, vb::True, vb::False}, {5, 1, vb::False, vb::True}, {9, 0, vb::True, vb::True}};
    for (const auto& c : cas) {
        D::GenrePage = c.type;
        D::IndexUnite = c.unite;
        D::FormatPhysique = c.avant;
        mod_Format::ActualiserIndicateurFormat();
        EXPECT_EQ(D::FormatPhysique, c.apres) << c.type << " " << c.unite;
    }
    D::ReglesVisibles = vb::True;
    D::ModeOutil = 0;
    // The numbers act as left, top, right and bottom edges, then the ruler thicknesses: 1000 - 20
    // = 980 wide, 700 - 100 - 20 = 580 high.
    auto d = mod_Format::CalculerDisposition(0, 100, 1000, 700, 20, 20, false);
    EXPECT_EQ(d.RulerH, QRect(20, 100, 980, 20));
    EXPECT_EQ(d.picDraw, QRect(20, 120, 980, 580));
    // The right edge 5 lies before the left edge 10, so no width remains to lay out.
    d = mod_Format::CalculerDisposition(10, 100, 5, 700, 20, 20, false);
    EXPECT_TRUE(d.CanevasSeul);
    D::ModeOutil = 19;
    d = mod_Format::CalculerDisposition(0, 100, 1000, 700, 20, 20, false);
    EXPECT_EQ(d.picDraw, QRect(0, 100, 1000, 600));
    EXPECT_FALSE(d.AvecRegles);
    D::ModeOutil = 0;
    D::ResolutionAffichage = 6;
    // 0.64 brings 4000 x 3000 to 2560 x 1920.
    EXPECT_NEAR(mod_Format::EchelleCopieAffichage(4000, 3000), 0.64, 1e-6);
    D::ResolutionAffichage = 0;
    EXPECT_NEAR(mod_Format::EchelleCopieAffichage(4000, 3000), 0.1792, 1e-6);
}

TEST(RulersTest, MajorSpacingGrowsByTens) {
    D::PageLargeur = 1357;
    D::PageHauteur = 960;
    // The first unit is about 3.7 pixels, too tight, and grows once to 36.6; the second is about
    // 12.9 and stays.
    struct { float zoom, unite, attendu; } cas[] = {
        {0.8f, 0.8f * 1357 / 297.0f, 0.8f * 1357 / 297.0f * 10}, // 10 mm
        {2.0f, 2.0f * 1357 / 210.0f, 2.0f * 1357 / 210.0f},       // 1 mm stays
        {0.8f, 0.0f, 0.0f},                                        // nothing to space: no loop
    };
    for (const auto& c : cas) {
        D::Zoom = c.zoom;
        EXPECT_FLOAT_EQ(rulers::SetRulerUnitW(c.unite), c.attendu) << c.zoom;
    }
}

// Draws the rulers at two zooms and scrolls and writes them side by side, so
// that a person can look at them (QB_RULER_SHOT names the picture).
TEST(RulersTest, RulersFollowZoomAndScroll) {
    D::EcranRefLargeur = 1920;
    D::EcranRefHauteur = 1200;
    D::DocLargeur = 2048;
    D::DocHauteur = 1536;
    mod_Format::CalculerRectanglePage();
    Regle h(Qt::Horizontal), v(Qt::Vertical);
    h.resize(600, 20);
    v.resize(20, 300);
    QImage planche(620, 330 * 2, QImage::Format_ARGB32);
    planche.fill(Qt::white);
    QPainter p(&planche);
    struct { float zoom, dx, dy; } vues[] = {{0.8f, -200, -80}, {2.0f, -900, -300}};
    int rang = 0;
    std::vector<QImage> images;
    for (const auto& vue : vues) {
        D::Zoom = vue.zoom;
        D::DecalageX = vue.dx;
        D::DecalageY = vue.dy;
        rulers::DrawRuler(h, v);
        const QImage grabH = h.grab().toImage(), grabV = v.grab().toImage();
        p.drawImage(20, 330 * rang, grabH);
        p.drawImage(0, 330 * rang + 20, grabV);
        images.push_back(grabH);
        ++rang;
    }
    p.end();
    EXPECT_NE(images[0], images[1]);
    // The page's left edge (x0) carries a long tick at rows 16 to 19.
    const int x0 = int(D::PageGauche * 0.8f - 200); // 56 at the first view
    // Row 17 lies inside the tick; at the second view the edge would be at 320 * 2 - 900 = -260,
    // off the ruler, so only the first picture is sampled.
    EXPECT_LT(qGray(images[0].pixel(x0, 17)), 160);
    EXPECT_GT(qGray(images[0].pixel(x0 + 20, 14)), 160); // beside the tick: background
    const QByteArray sortie = qgetenv("QB_RULER_SHOT");
    if (!sortie.isEmpty()) planche.save(QString::fromLocal8Bit(sortie));
}

} // namespace
