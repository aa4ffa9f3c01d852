// The filter preview on the canvas: the one-shot skip, the picture it shows,
// the gizmo chosen and drawn around the press point, the swatch colour, the
// probe's colour rule, the probe and centre-marker drags and the refresh
// after a change of channel view.
#include "canvas_fixture.h"

#include "canvas/CanvasGraphics.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filters.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <utility>

namespace {

namespace D = mod_Declaration;
namespace T = mod_Tracer;
namespace F = mod_Filtre;
using namespace tool_modes;

const QColor kRouge(255, 0, 0), kVert(0, 255, 0), kBleu(0, 0, 255);

// One flat colour per picture lets a single probed pixel tell which source was drawn, whatever
// scaling was applied on the way to the canvas.
QImage Unie(int w, int h, QColor c) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(c);
    return image;
}

// Alpha is ignored here: two pixels with the same red, green and blue match even if one is
// translucent. The swatch test compares whole QColor values where opacity matters too.
bool Est(QRgb p, QColor c) { return qRed(p) == c.red() && qGreen(p) == c.green() && qBlue(p) == c.blue(); }
// Dark means a channel sum below 200. Black text and lines pass, while the grey view used below (3
// x 200 = 600) and white (765) do not.
bool Sombre(QRgb p) { return qRed(p) + qGreen(p) + qBlue(p) < 200; }

// A picture object at index 1 whose outline is (20, 20)-(60, 60); its
// working picture, red, covers (0, 0)-(100, 100) of the document, the
// untouched pixels are blue, the reduced copy green. The filter preview is
// open on a canvas of 400 x 400.
class ApercuFiltre : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        ObjetDessin& o = Place(1, Rectangle(QRectF(20, 20, 40, 40), 1));
        o.TypeObjet = 10;
        o.Matrice = std::make_shared<QTransform>();
        D::ObjetCourant = 1;
        D::ModeOutil = OutilRetouche;
        D::SousModeOutil = RetoucheFiltre;
        D::RetoucheActive = vb::True;
        D::LimiterAuContour = vb::True;
        D::curImage = Unie(10, 10, kRouge);
        D::sImage = Unie(5, 5, kVert);
        // The buffer is one byte longer than 10 x 10 pixels of four bytes, 401 in all. The loop
        // below ends after i = 396, because 400 + 4 exceeds 401, so it sets the blue and alpha
        // bytes of exactly 100 pixels and leaves the last byte at 0.
        D::DataRoot.assign(10 * 10 * 4 + 1, 0);
        for (size_t i = 0; i + 4 <= D::DataRoot.size(); i += 4) D::DataRoot[i] = 255, D::DataRoot[i + 3] = 255;
        // Ten picture pixels are spread over 100 document units. That puts (40, 40) inside both
        // picture and outline, and (80, 80) inside the picture but outside the outline, the pair
        // the tests probe to detect clipping.
        D::ImageLargeur = D::ImageHauteur = 10;
        D::ImagePositionX = D::ImagePositionY = 0;
        D::ImageAffLargeur = D::ImageAffHauteur = 100;
        D::FamilleFiltre = 0;
        D::FiltreCourant = 2;
        T::RedimensionnerCanvas(QSize(400, 400));
        D::GraphicsCanvas.Clear(Qt::white);
        // Gizmo probes are best read as offsets from this press point: (220, 190) is 20 to the
        // right and 10 up. The button is held because GizmoFiltre returns 0 without it.
        D::SourisDepartX = D::SourisDepartY = 200;
        D::SourisEnfoncee = vb::True;
        // The probe's marker image is taken out of the global for the length of the test, leaving
        // a null image, and TearDown hands it back.
        marqueur_ = std::exchange(D::ImageSonde, QImage());
        main_window::Services() = ServicesFenetre{};
        // The callback captures this fixture, so it must not outlive it; TearDown replaces the
        // whole service table for that reason.
        main_window::Services().DemarrerTimerFiltre = [this] { ++timersFiltre_; };
    }
    // All of this state is global and would leak into the next test. Note that ReglageFiltreSouris
    // and EchantillonBalance go back to True, unlike the other flags, and later tests rely on
    // that.
    void TearDown() override {
        main_window::Services() = ServicesFenetre{};
        D::ImageSonde = marqueur_;
        D::RetoucheActive = D::LimiterAuContour = D::SourisEnfoncee = vb::False;
        D::ApercuRapide = D::ApercuDesactive = D::AfficherCanal = D::MasquerGizmo = vb::False;
        D::SondeMemorisee = D::SondeLue = D::ModeRotationCadre = vb::False;
        D::ReglageFiltreSouris = D::EchantillonBalance = vb::True;
        D::SauterApercu = false;
        D::curImage = D::curImageRoot = D::sImage = D::VueEnCache = QImage();
        D::DataRoot.clear();
        D::FamilleFiltre = D::FiltreCourant = D::FiltreEffet = 0;
        D::DeltaL = D::DeltaA = D::DeltaB = D::Gamma = D::Saturation = 0;
        D::CorrectionRouge = D::CorrectionVert = D::CorrectionBleu = 0;
        D::DeltaLPrecedent = D::DeltaAPrecedent = D::DeltaBPrecedent = 0;
        D::SondeRouge = D::SondeVert = D::SondeBleu = 0;
        CanvasTest::TearDown();
    }
    // Family 7 keeps its filter index in FiltreEffet, the other families in FiltreCourant. The
    // index that is not selected keeps its old value, so a caller that needs a clean state must
    // reset both first.
    void Choisir(int32_t famille, int32_t filtre) {
        D::FamilleFiltre = famille;
        (famille == 7 ? D::FiltreEffet : D::FiltreCourant) = filtre;
    }
    // The gizmo alone on a white canvas.
    void DessinerGizmo() {
        // Without this a pixel from the previous gizmo would remain and a probe for an absent line
        // would fail.
        D::GraphicsCanvas.Clear(Qt::white);
        F::DessinerGizmo(D::GraphicsCanvas);
    }

    QImage marqueur_;
    int timersFiltre_ = 0;
};

// SauterApercu is consumed by the call that honours it: the first call leaves the canvas white and
// clears the flag, and the second, with the same arguments, draws the red working picture.
TEST_F(ApercuFiltre, ASkippedPreviewDrawsNothingAndOnlyOnce) {
    D::SauterApercu = true;
    F::DessinerApercuFiltre(false, false);
    EXPECT_TRUE(Est(Pixel(40, 40), Qt::white));
    EXPECT_FALSE(D::SauterApercu);
    F::DessinerApercuFiltre(false, false);
    EXPECT_TRUE(Est(Pixel(40, 40), kRouge));
}

// The untouched pixels win over both other settings. Otherwise the reduced copy is shown when
// ApercuRapide is set, unless the caller forces the full working picture: reduced alone gives
// green, reduced and forced gives red.
TEST_F(ApercuFiltre, ThePictureShownFollowsTheSourceRule) {
    struct Cas {
        bool original, reduite, forcee;
        QColor vue;
    } const cas[] = {
        {false, false, false, kRouge}, {false, true, false, kVert}, {false, true, true, kRouge},
        {true, true, false, kBleu},    {true, false, true, kBleu},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.original << c.reduite << c.forcee);
        D::ApercuDesactive = c.original ? vb::True : vb::False;
        D::ApercuRapide = c.reduite ? vb::True : vb::False;
        D::GraphicsCanvas.Clear(Qt::white);
        F::DessinerApercuFiltre(false, c.forcee);
        EXPECT_TRUE(Est(Pixel(40, 40), c.vue));
        EXPECT_TRUE(Est(Pixel(80, 80), Qt::white)); // clipped to the outline
        // Showing the untouched pixels must not leave a picture behind in curImageRoot, so this is
        // checked for the blue cases as well.
        EXPECT_TRUE(D::curImageRoot.isNull());
    }
}

// The live histogram is drawn over the preview (its box spans (10, 210) to
// (390, 370) on this canvas), and while it shows the picture is not clipped
// to the outline.
TEST_F(ApercuFiltre, TheLiveHistogramShowsOverAnUnclippedPreview) {
    D::LargeurApercu = 256, D::HauteurApercu = 1;
    D::sData.assign(256 * 4, 255);
    // Each grey level occurs once, which makes the curves flat. They lie 135 below the top of the
    // box, at canvas y 210 + 135 = 345, so the probe at y 360 falls inside the fill.
    for (int i = 0; i < 256; ++i) D::sData[i * 4] = D::sData[i * 4 + 1] = D::sData[i * 4 + 2] = uint8_t(i);
    D::StyleHistogramme = 0;
    for (const bool visible : {false, true}) {
        SCOPED_TRACE(visible);
        D::HistogrammeVisible = visible ? vb::True : vb::False;
        D::GraphicsCanvas.Clear(Qt::white);
        F::DessinerApercuFiltre(false, false);
        EXPECT_TRUE(Est(Pixel(40, 40), kRouge));
        EXPECT_TRUE(Est(Pixel(80, 80), visible ? kRouge : QColor(Qt::white)));
        // Under the flat curves of a grey ramp, in the fill of style 0.
        EXPECT_TRUE(Est(Pixel(110, 360), visible ? QColor(0xC8, 0xC8, 0xC8) : QColor(Qt::white)));
    }
    // ApercuFiltre::TearDown does not reset the histogram flag or the preview pixels, so the test
    // undoes them itself.
    D::HistogrammeVisible = vb::False;
    D::sData.clear();
    D::LargeurApercu = D::HauteurApercu = 0;
}

// A released button always gives 0. Filters 3 and 4 of family 0 also need ReglageFiltreSouris, as
// the paired rows show, whereas filter 6 of family 7 reaches the same gizmo 4 without it.
TEST_F(ApercuFiltre, TheGizmoFollowsTheFilterAndTheHeldButton) {
    struct Cas {
        int32_t famille, filtre;
        bool lab, bouton;
        int32_t gizmo;
    } const cas[] = {
        {0, 0, true, true, 1},  {0, 0, true, false, 0}, {0, 1, false, true, 2}, {7, 7, false, true, 3},
        {7, 6, false, true, 4}, {0, 3, true, true, 4},  {0, 3, false, true, 0}, {0, 4, true, true, 5},
        {0, 4, false, true, 0}, {0, 2, true, true, 0},  {6, 0, true, true, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.famille << "/" << c.filtre << " lab " << c.lab);
        D::FamilleFiltre = 0;
        // Both indices are made invalid first, so a result cannot come from the index left by the
        // previous row in the field that Choisir does not write.
        D::FiltreCourant = D::FiltreEffet = -1;
        Choisir(c.famille, c.filtre);
        D::ReglageFiltreSouris = c.lab ? vb::True : vb::False;
        D::SourisEnfoncee = c.bouton ? vb::True : vb::False;
        EXPECT_EQ(F::GizmoFiltre(), c.gizmo);
    }
}

// In the expected colours the largest value maps to 255 and each other channel loses 5 per unit
// below it: for (20, 40, 0), red is 255 - 5 x 20 = 155 and blue 255 - 5 x 40 = 55. Three negative
// values give no colour at all.
TEST_F(ApercuFiltre, TheSwatchMixesTheColourValues) {
    struct Cas {
        int32_t r, v, b;
        std::optional<QColor> couleur;
    } const cas[] = {
        {50, 0, 0, QColor(255, 5, 5)},       {0, 0, 0, QColor(255, 255, 255)}, {20, 40, 0, QColor(155, 255, 55)},
        {-10, -20, -30, std::nullopt},
    };
    for (const Cas& c : cas) EXPECT_EQ(F::CouleurPastille(c.r, c.v, c.b), c.couleur) << c.r << c.v << c.b;

    Choisir(7, 7);
    D::CorrectionRouge = 50;
    DessinerGizmo();
    // fromRgba keeps the alpha, so this also requires the swatch to be opaque.
    EXPECT_EQ(QColor::fromRgba(Pixel(220, 190)), QColor(255, 5, 5, 255)); // right half
    EXPECT_TRUE(Est(Pixel(180, 190), Qt::white));                        // left half
}

TEST_F(ApercuFiltre, TheCielabGizmoDrawsItsValueLinesAndLabels) {
    Choisir(0, 1);
    DessinerGizmo();
    EXPECT_TRUE(Est(Pixel(170, 202), Qt::white)); // no value line at 0
    // This point lies in the area where the label text appears once a value is set; at zero it
    // stays blank.
    EXPECT_TRUE(Est(Pixel(60, 192), Qt::white));
    EXPECT_TRUE(Est(Pixel(95, 200), QColor(0, 0x6A, 0xFF))); // end disc

    // A negative value draws its line to the left of the press point. The two probes, 30 and 80
    // pixels out, check that it is continuous that far.
    D::DeltaB = -50;
    DessinerGizmo();
    EXPECT_TRUE(Est(Pixel(170, 201), QColor(0, 0x6A, 0xFF)));
    EXPECT_TRUE(Est(Pixel(120, 201), QColor(0, 0x6A, 0xFF)));
    // The label box at (x0 - 150, y0 - 10), the text "-50" from (x0 - 145, y0 - 8).
    EXPECT_TRUE(Est(Pixel(51, 191), Qt::white));
    // The glyph shapes depend on the font, so the test looks for any dark pixel in the text area
    // rather than at a fixed position.
    bool texte = false;
    for (int y = 192; y < 208; ++y)
        for (int x = 55; x < 75; ++x) texte = texte || Sombre(Pixel(x, y));
    EXPECT_TRUE(texte);

    // DeltaB is still -50, so the pixel that was blue a moment ago turns white because of this
    // flag alone.
    D::MasquerGizmo = vb::True;
    DessinerGizmo();
    EXPECT_TRUE(Est(Pixel(170, 201), Qt::white));
}

// The value line runs along the diagonal over the swatch (red on its right
// half here): only black below zero, with a white core above.
TEST_F(ApercuFiltre, TheGammaLineIsBlackBelowZeroAndWhiteCoredAbove) {
    // This filter has a gizmo only while ReglageFiltreSouris is set, the state TearDown leaves
    // behind.
    Choisir(0, 3);
    // The red swatch makes the white core visible on the right half, where a white line on a bare
    // canvas could not be told apart. Negative values run to the lower left, positive ones to the
    // upper right.
    D::CorrectionRouge = 50;
    const QColor pastille(255, 5, 5);
    struct Cas {
        int32_t gamma;
        QPoint point;
        QColor couleur;
    } const cas[] = {
        {-10, {190, 209}, Qt::black}, {-10, {210, 189}, pastille},
        {10, {210, 189}, Qt::white},  {10, {190, 209}, Qt::white},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.gamma << " at " << c.point.x());
        D::Gamma = c.gamma;
        DessinerGizmo();
        EXPECT_TRUE(Est(Pixel(c.point.x(), c.point.y()), c.couleur));
    }
}

TEST_F(ApercuFiltre, TheProbeShowsTheKeptSampleWhenNeutralOrAtRest) {
    // A stored sample of black counts as no sample, which is why the rows with noire fall back to
    // the fresh colour.
    const QRgb gardee = qRgb(10, 20, 30), fraiche = qRgb(1, 2, 3), noire = qRgb(0, 0, 0);
    struct Cas {
        int32_t delta, precedent;
        QRgb stockee;
        bool reduite;
        QRgb vue;
        bool memorisee;
    } const cas[] = {
        {0, 0, gardee, true, gardee, false},  {0, 0, noire, false, fraiche, false},
        {5, 0, gardee, true, fraiche, true},  {0, 5, gardee, true, fraiche, true},
        {5, 0, gardee, false, gardee, false}, {5, 0, noire, false, fraiche, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.delta << c.precedent << c.reduite);
        D::DeltaA = c.delta;
        // A current or a previous value other than zero is enough to count as an adjustment.
        // Together with the reduced preview it returns the fresh colour and stores it; without the
        // reduced preview a stored sample is kept.
        D::DeltaBPrecedent = c.precedent;
        D::SondeRouge = qRed(c.stockee), D::SondeVert = qGreen(c.stockee), D::SondeBleu = qBlue(c.stockee);
        D::ApercuRapide = c.reduite ? vb::True : vb::False;
        D::SondeMemorisee = vb::False;
        EXPECT_EQ(F::CouleurSondeApercu(fraiche), c.vue);
        EXPECT_EQ(vb::IsTrue(D::SondeMemorisee), c.memorisee);
        EXPECT_EQ(qRgb(D::SondeRouge, D::SondeVert, D::SondeBleu), c.memorisee ? fraiche : c.stockee);
    }
    // Flipped 319 pixels above the bottom, upright at 320; a pure red has
    // mean 85 and spread 120.2.
    EXPECT_EQ(T::PointEchantillonSonde(400, 7, 81), QPoint(27, 81 + 49));
    EXPECT_EQ(T::PointEchantillonSonde(400, 7, 80), QPoint(27, 80 + 11));
    // The squared deviations are 170², 85² and 85²; their mean is 14450, whose root is 120.208.
    // EXPECT_FLOAT_EQ allows a few units in the last place, so the result has to be rounded to one
    // decimal.
    EXPECT_FLOAT_EQ(T::EcartSonde(255, 0, 0), 120.2f);
}

TEST_F(ApercuFiltre, ThePreviewDrawsTheProbeOnlyForTheCielabBalance) {
    D::CentreSondeX = 300;
    D::CentreSondeY = 10;
    D::SondeRouge = 100;
    // With the button up no gizmo is drawn, and x 310 lies outside the picture, so red at the
    // probe can come from the bar alone.
    D::SourisEnfoncee = vb::False;
    struct Cas {
        int32_t filtre;
        bool sansSonde, visible;
        bool barre;
    } const cas[] = {{1, false, true, true}, {1, true, true, false}, {1, false, false, false}, {2, false, true, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.filtre << c.sansSonde << c.visible);
        D::FiltreCourant = c.filtre;
        D::EchantillonBalance = c.visible ? vb::True : vb::False;
        D::GraphicsCanvas.Clear(Qt::white);
        F::DessinerApercuFiltre(c.sansSonde, false);
        EXPECT_EQ(Est(Pixel(310, 100), kRouge), c.barre); // red bar from y 50 to 150
    }
}

TEST_F(ApercuFiltre, TheProbeDragSamplesTheFrozenViewAndKeepsIt) {
    D::CentreSondeX = 20;
    D::CentreSondeY = 10;
    F::DessinerPipette(); // no cached view: nothing drawn
    EXPECT_TRUE(Est(Pixel(30, 100), Qt::white));
    EXPECT_FALSE(D::SondeLue);

    // A uniform view gives the same sample wherever the probe reads it. Its blue of 120 differs
    // from the bar's 255, so view and bar can be told apart, and the bar's length of 120 follows
    // the sampled value.
    D::VueEnCache = Unie(400, 400, QColor(0, 0, 120));
    F::DessinerPipette();
    EXPECT_EQ(qRgb(D::SondeRouge, D::SondeVert, D::SondeBleu), qRgb(0, 0, 120));
    EXPECT_TRUE(D::SondeLue);
    EXPECT_TRUE(Est(Pixel(50, 100), kBleu)); // blue bar from y 50 to 170
    EXPECT_TRUE(Est(Pixel(50, 200), QColor(0, 0, 120)));
}

TEST_F(ApercuFiltre, TheCentreMarkerShowsOnlyWithTheRotationHandles) {
    D::VueEnCache = Unie(400, 400, QColor(200, 200, 200));
    D::CentreRotationX = D::CentreRotationY = 40;
    for (const bool rotation : {false, true}) {
        SCOPED_TRACE(rotation);
        D::ModeRotationCadre = rotation ? vb::True : vb::False;
        D::GraphicsCanvas.Clear(Qt::white);
        F::DessinerMarqueurCentre();
        EXPECT_TRUE(Est(Pixel(100, 100), QColor(200, 200, 200)));
        bool ligne = false;
        // The scan covers the marker's row within the outline, x 20 to 60. The view's grey never
        // counts as dark, so a hit means a marker line.
        for (int x = 21; x < 60; ++x) ligne = ligne || Sombre(Pixel(x, 40));
        EXPECT_EQ(ligne, rotation);
        EXPECT_TRUE(Est(Pixel(70, 40), QColor(200, 200, 200))); // clipped to the outline
    }
}

TEST_F(ApercuFiltre, TheRefreshShowsTheChannelAtOnceElseArmsTheFilterTimer) {
    struct Cas {
        bool canal, reinitialiser;
        bool canalApres;
        int timers;
    } const cas[] = {{false, false, false, 1}, {true, true, false, 1}, {true, false, true, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.canal << c.reinitialiser);
        timersFiltre_ = 0;
        // Set before each case to show that a refresh returns to the filtered preview whichever
        // branch it takes.
        D::ApercuDesactive = vb::True;
        D::AfficherCanal = c.canal ? vb::True : vb::False;
        // Resetting switches the channel view off, so the second case ends like the first, with
        // the timer armed once. A channel view that is kept arms no timer.
        F::RafraichirApercuFiltre(c.reinitialiser);
        EXPECT_FALSE(D::ApercuDesactive);
        EXPECT_EQ(vb::IsTrue(D::AfficherCanal), c.canalApres);
        EXPECT_EQ(timersFiltre_, c.timers);
    }
}

} // namespace
