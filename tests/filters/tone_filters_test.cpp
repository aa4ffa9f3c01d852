// The tone filters' preparations and wrappers on the 16 x 12 working
// picture of the fixture and an 8 x 6 reduced copy: parameters, what a pass
// leaves in FiltreApplique, and passes whose prepared arrays were released.
#include "filters/filter_jobs_fixture.h"

#include "canvas/state_view.h"
#include "core/state_system.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "platform/gdip_region.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filter_tables.h"
#include "ui/state_containers.h"
#include "document/mod_UndoRedoImage.h"

#include <functional>
#include <numeric>

namespace {

using namespace filter_jobs_fixture;

TEST(ParametresTons, TheWrappersDeriveTheseRoutineParameters) {
    // The table is filled here first; 127 is its neutral position. The ends are not reciprocal: 10
    // at position 0, but 0.079, about 1 / 12.6, at 255.
    mod_Filtre::CalculerTableGamma();
    const struct {
        size_t position;
        double gamma;
    } gammas[] = {{0, 10.0}, {127, 1.0}, {128, 0.96132}, {255, 0.079361}};
    for (const auto& g : gammas) EXPECT_NEAR(D::TableGamma[g.position], g.gamma, 1e-5) << g.position;

    // Zero, negative levels and 1 all give 255. From there the base falls to 105 at level 255; a
    // straight line between the two passes 254.4 at level 2, hence 254.
    const int32_t vibrances[][2] = {{255, 105}, {1, 255}, {2, 254}, {0, 255}, {-255, 255}};
    for (const auto& v : vibrances) EXPECT_EQ(mod_Filtre::BaseVibrance(v[0]), v[1]) << v[0];

    const struct {
        int32_t pente, fonce;
        float contraste;
    } contrastes[] = {{-50, 0, 31.67f}, {50, 90, 114.5f}, {0, 0, 49.95f}};
    for (const auto& c : contrastes)
        EXPECT_NEAR(mod_Filtre::ContrasteClairFonce(c.pente, c.fonce), c.contraste, 0.05) << c.pente;

    // The radius is 40 scaled by the first size over the second: 40 * 1000 / 4000 = 10. A second
    // size of 0 gives radius 0 instead of a division by zero.
    EXPECT_EQ(mod_Filtre::RayonDetailApercu(1000, 4000), 10);
    EXPECT_EQ(mod_Filtre::RayonDetailApercu(4000, 4000), 40);
    EXPECT_EQ(mod_Filtre::RayonDetailApercu(10, 0), 0);
    // The selective correction's channel gammas: red 50 gives 10, 0 gives 1.
    EXPECT_NEAR(mod_Filtre::FacteurCouleurHSB(50), 10.0f, 1e-4);
    EXPECT_NEAR(mod_Filtre::FacteurCouleurHSB(0), 1.0f, 1e-6);
}

// Adds the reduced copy to the job fixture and releases the prepared arrays afterwards. One test
// calls SetUp and TearDown itself inside a loop, so both must stand being repeated.
class Tons : public TravauxFiltre {
protected:
    void SetUp() override {
        TravauxFiltre::SetUp();
        D::LargeurApercu = 8, D::HauteurApercu = 6;
        D::sDataRoot = Motif(8, 6, 2);
        D::sImage = mod_UndoRedoImage::ImagePixels(D::sDataRoot, 8, 6);
        D::PixelSelected.clear(), D::sPixelSelected.clear();
    }
    void TearDown() override {
        D::sImage = QImage(), D::sDataRoot.clear(), D::sData.clear(), D::sDataSource.clear();
        mod_Filtre::LibererHistogramme();
        mod_Filtre::LibererEgaliseur();
        // The levels are program-wide, so a value left here would carry over into the next test.
        D::NiveauEtirement = 0, D::NiveauEgaliseur = 0, D::NiveauLentille = 0;
        D::ReglageEnCours = vb::False;
        TravauxFiltre::TearDown();
    }
};

TEST_F(Tons, HistogramsCountEveryPixelOfBothSizes) {
    // The selection is switched on with an empty mask: a histogram limited to it would count
    // nothing, while the sums must still reach 192 and 48.
    D::RestreindreSelection = vb::True;
    D::PixelSelected.assign(D::DataRoot.size(), 0);
    mod_Filtre::CalculerHistogramme();
    for (const auto* h : {&D::DataHR, &D::DataHG, &D::DataHB})
        EXPECT_EQ(std::accumulate(h->begin(), h->end(), 0), 16 * 12);
    for (const auto* h : {&D::sDataHR, &D::sDataHG, &D::sDataHB})
        EXPECT_EQ(std::accumulate(h->begin(), h->end(), 0), 8 * 6);
    // Byte 0 is the blue of the first pixel, so its bin in the blue histogram holds at least that
    // pixel.
    EXPECT_GE(D::DataHB[size_t(D::DataRoot[0])], 1);
    mod_Filtre::LibererHistogramme();
    EXPECT_TRUE(D::DataHR.empty() && D::sDataHB.empty());
}

TEST_F(Tons, FullPassesAtZeroHoldNoFilterResultAndOthersDo) {
    // Prepares what the passes read: the histograms for the stretch and a flat equalised picture
    // of 200 for the equaliser.
    mod_Filtre::CalculerHistogramme();
    D::DataEqua.assign(D::DataRoot.size(), 200);
    const struct {
        const char* nom;
        std::atomic<int32_t>* valeur;
        void (*routine)();
        bool neutreAZero; // the lens resamples even at 0
    } cas[] = {
        {"stretch", &D::NiveauEtirement, mod_Filtre::AppliquerEtirement, true},
        {"equaliser", &D::NiveauEgaliseur, mod_Filtre::AppliquerEgaliseur, true},
        {"lens", &D::NiveauLentille, mod_Filtre::AppliquerLentille, false},
    };
    for (const auto& c : cas) {
        for (const int32_t v : {0, 60}) {
            *c.valeur = v;
            // The picture is first filled with another pattern. A pass at 0 therefore has to write
            // the untouched pixels back; leaving the picture alone would fail.
            D::curImage = mod_UndoRedoImage::ImagePixels(Motif(16, 12, 8), 16, 12);
            D::PasseFinaleFiltre = vb::True;
            D::ActionEnCours = true;
            annulations_ = 0;
            c.routine();
            // The result flag follows the level, not the pixels: the lens at 0 resamples and still
            // reports False. The final-pass flag is consumed and the redraw comes once in both
            // cases.
            EXPECT_EQ(D::FiltreApplique, v != 0 ? vb::True : vb::False) << c.nom << " " << v;
            EXPECT_EQ(D::PasseFinaleFiltre, vb::False) << c.nom;
            EXPECT_EQ(annulations_, 1) << c.nom;
            EXPECT_FALSE(D::ActionEnCours) << c.nom;
            // Each pass starts from the untouched pixels.
            if (v != 0) {
                EXPECT_NE(Pixels(), Intacts()) << c.nom;
            } else if (c.neutreAZero) {
                EXPECT_EQ(Pixels(), Intacts()) << c.nom;
            }
        }
        *c.valeur = 0;
    }
    // The equaliser at 100 gives the equalised picture's colours.
    D::NiveauEgaliseur = 100;
    mod_Filtre::AppliquerEgaliseur();
    EXPECT_EQ(qBlue(D::curImage.pixel(3, 3)), 200);
}

TEST_F(Tons, APassWhosePreparedArraysWereReleasedLeavesThePicture) {
    const struct {
        const char* nom;
        std::function<void()> lancer;
    } cas[] = {
        {"stretch without histograms", [] { D::NiveauEtirement = 40; mod_Filtre::AppliquerEtirement(); }},
        {"equaliser without its picture", [] { D::NiveauEgaliseur = 40; mod_Filtre::AppliquerEgaliseur(); }},
        {"light/dark without tables", [] { D::NiveauClair = 40; mod_Filtre::AppliquerClairFonce(); }},
        {"vibrance without its table", [] { D::NiveauVibrance = 40; mod_Filtre::AppliquerVibrance(); }},
    };
    for (const auto& c : cas) {
        for (const vb::Bool16 apercu : {vb::True, vb::False}) {
            // Each of the eight combinations, four passes in quick and full mode, gets a fresh
            // state, because the body stands inside a single test. The releases that follow
            // guarantee that the arrays are missing.
            SetUp();
            mod_Filtre::LibererHistogramme();
            mod_Filtre::LibererEgaliseur();
            D::ApercuRapide = apercu;
            D::ActionEnCours = true;
            c.lancer();
            EXPECT_EQ(Pixels(), Intacts()) << c.nom;
            EXPECT_EQ(D::sImage, mod_UndoRedoImage::ImagePixels(D::sDataRoot, 8, 6)) << c.nom;
            // A pass that finds nothing to work with must still end the action.
            EXPECT_FALSE(D::ActionEnCours) << c.nom;
            TearDown();
        }
    }
    // TearDown resets the other levels but not these two.
    D::NiveauClair = 0, D::NiveauVibrance = 0;
}

TEST_F(Tons, TheLightDarkPreparationResetsTheMarkersAndBuildsDetailLayers) {
    // A flat grey at both sizes, so the local contrast has no detail to find.
    D::DataRoot.assign(D::DataRoot.size(), 90);
    D::sDataRoot.assign(D::sDataRoot.size(), 90);
    for (const bool detail : {false, true}) {
        D::WindowsVistaOuPlus = detail;
        // Markers away from the middle, so that the reset to 128 is visible.
        D::BorneClairFonceBas = 3, D::BorneClairFonceHaut = 250;
        // Emptied in each round, so that their state afterwards tells whether this preparation
        // built them. They are built only when WindowsVistaOuPlus is set.
        D::DataSource.clear(), D::sDataSource.clear();
        mod_Filtre::AppliquerContrasteLocal();
        EXPECT_EQ(D::BorneClairFonceBas.load(), 128);
        EXPECT_EQ(D::BorneClairFonceHaut.load(), 128);
        EXPECT_FALSE(D::TableCloche.empty());
        EXPECT_EQ(D::DataSource.empty(), !detail);
        EXPECT_EQ(D::sDataSource.empty(), !detail);
        if (!detail) continue;
        // A flat picture has no detail: 0 shifted by 130, then stretched
        // about 127 by 80 / 50.
        EXPECT_NEAR(D::DataSource[4 * (16 * 5 + 7)], 132, 1);
        EXPECT_NEAR(D::sDataSource[4 * (8 * 3 + 3) + 2], 132, 1);
    }
    mod_Filtre::LibererImagesFiltre();
    EXPECT_TRUE(D::TableCloche.empty());
    EXPECT_TRUE(D::TableGammaFixe1.empty());
}

TEST_F(Tons, ThePreparedEqualiserAtLevelZeroKeepsThePixelsAndDrawsNoPreview) {
    // Without the colour tables the equalised pictures stay blank, but
    // they are made at both sizes and the picture is left as it was.
    D::NiveauEgaliseur = 0;
    D::ActionEnCours = false;
    // The preparation ends with a pass of its own: one redraw is counted and the action is over
    // when it returns.
    mod_Filtre::CalculerEgaliseur();
    EXPECT_EQ(D::DataEqua.size(), D::DataRoot.size());
    EXPECT_EQ(D::sDataEqua.size(), D::sDataRoot.size());
    EXPECT_EQ(Pixels(), Intacts());
    EXPECT_FALSE(D::ActionEnCours);
    EXPECT_EQ(annulations_, 1);
    mod_Filtre::LibererEgaliseur();
    EXPECT_TRUE(D::DataEqua.empty() && D::sDataEqua.empty());
}

} // namespace

namespace {

TEST(GlissementsFiltre, TheProbeAndTheCentreMarkerFollowThePointer) {
    namespace D = mod_Declaration;
    // The probe dragged 10 pixels to the right.
    D::RegionCentreSonde = std::make_shared<qb::GdipRegion>(QRectF(100, 100, 40, 60));
    D::SourisPixelX = 120, D::SourisPixelY = 130;
    D::SourisX = 130, D::SourisY = 130;
    mod_Filtre::DeplacerPipette();
    EXPECT_EQ(D::RegionCentreSonde->GetBounds(), QRectF(110, 100, 40, 60));
    EXPECT_EQ(D::CentreSondeX, 110);
    EXPECT_EQ(D::CentreSondeY, 100);
    // The marker moves by the pointer's move over the zoom.
    const float zoom = D::Zoom, decalageX = D::DecalageX, decalageY = D::DecalageY;
    D::Zoom = 2, D::DecalageX = 10, D::DecalageY = 0;
    D::RegionCentreRotation = std::make_shared<qb::GdipRegion>(QRectF(0, 0, 42, 42));
    // The region moves by (50 - 40) / 2 = 5. The centre is the pointer in picture coordinates,
    // offset removed and divided by the zoom: (50 - 10) / 2 = 20 and 30 / 2 = 15.
    D::SourisPixelX = 40, D::SourisX = 50, D::SourisPixelY = 30, D::SourisY = 30;
    mod_Filtre::DeplacerMarqueurCentre();
    EXPECT_EQ(D::RegionCentreRotation->GetBounds(), QRectF(5, 0, 42, 42));
    EXPECT_EQ(D::CentreRotationX, 20);
    EXPECT_EQ(D::CentreRotationY, 15);
    D::Zoom = zoom, D::DecalageX = decalageX, D::DecalageY = decalageY;
    D::RegionCentreSonde.reset(), D::RegionCentreRotation.reset();
}

} // namespace
