// The live histogram over the filter preview: when it is drawn, where its
// curves lie and in which colours each style fills them.
#include "canvas_fixture.h"

#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/mod_Histogramme.h"
#include "ui/state_ribbon.h"

#include <cstdlib>

namespace {

namespace D = mod_Declaration;
namespace H = mod_Histogramme;

// Canvas 420 x 260: the box spans (10, 70)-(390, 230).
constexpr int kGauche = 10, kHaut = 70;

class Histogramme : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        mod_Tracer::RedimensionnerCanvas(QSize(420, 260));
        D::sImage = QImage(256, 1, QImage::Format_ARGB32);
        Afficher();
    }
    // The overlay shown in style 0 over the filter preview of a grey ramp,
    // on a white canvas.
    static void Afficher() {
        D::SousModeOutil = tool_modes::RetoucheFiltre;
        D::HistogrammeVisible = vb::True;
        D::FiltreMasqueOuvert = D::EditionMasque = vb::False;
        D::StyleHistogramme = 0;
        Degrade();
        D::GraphicsCanvas.Clear(Qt::white);
    }
    void TearDown() override {
        D::HistogrammeVisible = D::FiltreMasqueOuvert = D::EditionMasque = vb::False;
        D::StyleHistogramme = 0;
        D::sImage = QImage();
        D::sData.clear();
        D::LargeurApercu = D::HauteurApercu = 0;
        CanvasTest::TearDown();
    }
    // One pixel of every grey level: each level holds 1/256 of the pixels,
    // so every curve lies flat at 160 - 6400/256 = 135 in the box.
    static void Degrade() {
        D::LargeurApercu = 256;
        D::HauteurApercu = 1;
        D::sData.assign(256 * 4, 255);
        for (int i = 0; i < 256; ++i) D::sData[i * 4] = D::sData[i * 4 + 1] = D::sData[i * 4 + 2] = uint8_t(i);
    }
    static QRgb Boite(int x, int y) { return Pixel(kGauche + x, kHaut + y); }
    static bool Proche(QRgb p, QRgb attendu) {
        return std::abs(qRed(p) - qRed(attendu)) <= 2 && std::abs(qGreen(p) - qGreen(attendu)) <= 2 &&
               std::abs(qBlue(p) - qBlue(attendu)) <= 2;
    }
};

TEST_F(Histogramme, TheCurvePointsLeaveOutTheThreeLowestAndHighestLevels) {
    std::array<float, 256> courbe;
    courbe.fill(50.0f);
    const std::array<QPointF, 258> p = H::PointsCourbe(courbe);
    EXPECT_EQ(p[0], QPointF(0, 160));
    EXPECT_EQ(p[257], QPointF(380, 160));
    EXPECT_NEAR(p[256].x(), 381.5, 0.01);
    for (const int i : {1, 2, 3, 254, 255, 256}) EXPECT_EQ(p[i].y(), 160) << i;
    for (const int i : {4, 128, 253}) EXPECT_EQ(p[i].y(), 50) << i;
}

TEST_F(Histogramme, NothingIsDrawnUnlessTheOverlayIsOnInTheFilterSubModeWithoutAMask) {
    struct Cas {
        const char* nom;
        void (*regler)();
    } const cas[] = {
        {"off", [] { D::HistogrammeVisible = vb::False; }},
        {"outside sub-mode 3", [] { D::SousModeOutil = tool_modes::RetouchePinceau; }},
        {"mask-filter window open", [] { D::FiltreMasqueOuvert = vb::True; }},
        {"mask edited", [] { D::EditionMasque = vb::True; }},
        {"no preview pixels", [] { D::sData.clear(); }},
        {"preview shorter than its size", [] { D::sData.resize(100); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Afficher();
        const QImage avant = D::GraphicsCanvas.Tampon().copy();
        c.regler();
        H::DessinerHistogramme();
        EXPECT_EQ(D::GraphicsCanvas.Tampon(), avant);
    }
}

TEST_F(Histogramme, EachStyleFillsItsCurveOverAShadowUpAndLeft) {
    struct Cas {
        int32_t style;
        QRgb plein;
        int ombres; // shadows laid over one another
    } const cas[] = {
        {0, 0xFFC8C8C8, 7}, // three curves and four overlaps, which cover everything on a grey picture
        {1, 0xFFC8C8C8, 1},
        {2, 0xFFF00000, 1},
        {3, 0xFF009600, 1},
        {4, 0xFF0000FF, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.style);
        D::GraphicsCanvas.Clear(Qt::white);
        D::StyleHistogramme = c.style;
        H::DessinerHistogramme();
        EXPECT_TRUE(Proche(Boite(100, 150), c.plein));
        // Above the fill (y 135) but inside the shadow (from y 132): white
        // darkened by 0x50 black once per shadow.
        double blanc = 255;
        for (int i = 0; i < c.ombres; ++i) blanc *= 175.0 / 255;
        EXPECT_NEAR(qRed(Boite(100, 133)), blanc, 1 + c.ombres);
        // Over the curve's ends, laid on the baseline, only white shows.
        EXPECT_TRUE(Proche(Boite(1, 158), qRgb(255, 255, 255)));
        EXPECT_TRUE(Proche(Boite(100, 100), qRgb(255, 255, 255)));
    }
}

TEST_F(Histogramme, APictureOfPureWhiteShowsNoCurve) {
    std::fill(D::sData.begin(), D::sData.end(), uint8_t(255));
    H::DessinerHistogramme();
    for (int x = 0; x < 380; x += 7) EXPECT_TRUE(Proche(Boite(x, 158), qRgb(255, 255, 255))) << x;
}

TEST_F(Histogramme, TheCanvasTransformAndClipAreLeftAsFound) {
    CanvasGraphics& g = D::GraphicsCanvas;
    g.TranslateTransform(5, 7, qb::MatrixOrder::Append);
    g.SetClipRect(QRectF(0, 0, 50, 50), ModeClip::Remplacer);
    const QTransform transformation = g.Transformation();
    H::DessinerHistogramme();
    EXPECT_EQ(g.Transformation(), transformation);
    ASSERT_TRUE(g.ClipPixels().has_value());
    EXPECT_EQ(g.ClipPixels()->boundingRect(), QRectF(5, 7, 50, 50));
    // The box was drawn whatever the clip.
    EXPECT_FALSE(Proche(Boite(100, 150), qRgb(255, 255, 255)));
}

} // namespace
