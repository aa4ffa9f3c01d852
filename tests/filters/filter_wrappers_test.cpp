// The filter wrappers' frame on small pictures: which picture a pass works
// on, what reaches the pixel engine, and what a pass does when a buffer or a
// table is missing.
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/state_clipboard.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "filters/filter_frame.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filter_tables.h"
#include "filters/state_filters.h"
#include "tarnwick/tarnwick.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "document/mod_UndoRedoImage.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>


namespace {

namespace D = mod_Declaration;

// Builds four bytes a pixel plus one spare byte at the end, which the loop leaves at 0. Alpha is
// 255 and the other bytes depend on position and seed: seed 1 starts 11, 48, 85, 255. Different
// seeds give pictures that cannot be mistaken for one another.
std::vector<uint8_t> Motif(int32_t w, int32_t h, int graine) {
    std::vector<uint8_t> p(size_t(w) * size_t(h) * 4 + 1, 0);
    for (size_t i = 0; i + 1 < p.size(); ++i) p[i] = (i % 4 == 3) ? 255 : uint8_t((i * 37 + size_t(graine) * 11) % 251);
    return p;
}

// Copies row by row, so padding at the end of a row would not get in. The result has no spare
// byte; buffers compared with it go through SansOctetLibre first.
std::vector<uint8_t> PixelsDe(const QImage& image) {
    std::vector<uint8_t> p;
    for (int32_t y = 0; y < image.height(); ++y)
        p.insert(p.end(), image.constScanLine(y), image.constScanLine(y) + size_t(image.width()) * 4);
    return p;
}

std::vector<uint8_t> SansOctetLibre(std::vector<uint8_t> p) {
    if (!p.empty()) p.pop_back();
    return p;
}

// A working picture of 8 x 6 and its reduced copy of 4 x 3 at scale 0.5.
class Enveloppes : public ::testing::Test {
protected:
    // Also called directly inside a test's loop, so it rebuilds the pictures and buffers from
    // scratch. The filter levels are not set here; TearDown puts them back.
    void SetUp() override {
        // The tests read the result straight after the call, without waiting for a worker.
        D::SansThread = true;
        D::ActionEnCours = false;
        D::ApercuRapide = vb::False;
        D::ReglageEnCours = vb::False;
        D::RestreindreSelection = vb::False;
        D::Option3661 = vb::False;
        D::FiltreApplique = vb::False;
        D::ImageLargeur = 8, D::ImageHauteur = 6;
        D::LargeurApercu = 4, D::HauteurApercu = 3;
        D::EchelleApercu = 0.5f;
        D::DataRoot = Motif(8, 6, 1);
        // The two sources use different seeds, so a pass that worked on the wrong one would show
        // in the pixels.
        D::sDataRoot = Motif(4, 3, 2);
        D::curImage = mod_UndoRedoImage::ImagePixels(D::DataRoot, 8, 6);
        D::sImage = mod_UndoRedoImage::ImagePixels(D::sDataRoot, 4, 3);
        D::PixelSelected.clear();
        D::sPixelSelected.clear();
        D::DataSource.clear();
        D::TableCourbesGamma.clear();
    }
    void TearDown() override {
        D::SansThread = false;
        D::ApercuRapide = vb::False;
        D::curImage = QImage();
        D::sImage = QImage();
        D::DataRoot.clear(), D::sDataRoot.clear(), D::data.clear(), D::sData.clear(), D::DataSource.clear();
        D::NiveauFlou = 0;
        D::NiveauNet = 30;
        D::Brillance = 0;
        D::TableCourbesGamma.clear();
    }

    // Calls the engine directly on a copy, which it blurs in place with travail as its work
    // buffer. The tests therefore check which source and radius the wrapper passes on, not the
    // blur itself.
    static std::vector<uint8_t> Flou(std::vector<uint8_t> p, int32_t w, int32_t h, int32_t rayon) {
        std::vector<uint8_t> travail(p.size());
        FA_Flou(p.data(), travail.data(), nullptr, w, h, rayon, 0, 0);
        return SansOctetLibre(p);
    }
};

TEST(ParametresFiltres, ControlValuesBecomeTheRoutinesParameters) {
    // The colour factor is 10 to the power value / 50, so 50 gives 10 and -100 gives 0.01. The
    // contrast figures fit 23.1 * (10^((value + 100) / 200) - 1): at 0 that is 23.1 * 2.162 =
    // 49.95.
    const struct {
        int32_t valeur;
        float contraste, couleur;
    } cas[] = {{-100, 0.0f, 0.01f}, {-50, 17.98f, 0.1f}, {0, 49.95f, 1.0f}, {50, 106.80f, 10.0f}, {100, 207.9f, 100.0f}};
    for (const auto& c : cas) {
        EXPECT_NEAR(mod_Filtre::FacteurContraste(c.valeur), c.contraste, 0.01) << c.valeur;
        // The tolerance is relative, as the factors run from 0.01 to 100.
        EXPECT_NEAR(mod_Filtre::FacteurCouleurHSB(c.valeur), c.couleur, c.couleur * 1e-5) << c.valeur;
    }
    // The offsets fit 128 - 2 * radius / 3, rounded: radius 1 gives 127.33 and radius 2 gives
    // 126.67, both 127, and radius 12 gives 120.
    const int32_t decalages[][2] = {{1, 127}, {2, 127}, {3, 126}, {6, 124}, {12, 120}};
    for (const auto& d : decalages) EXPECT_EQ(mod_Filtre::DecalagePasseHaut(d[0]), d[1]) << d[0];
    // Halves go to the even neighbour; value 1 on a copy reduced to one half
    // or less comes out as 0 and is passed unchanged.
    const struct {
        float echelle;
        int32_t valeur, rayon;
    } rayons[] = {{0.5f, 1, 0}, {0.3f, 1, 0}, {0.5f, 3, 2}, {0.5f, 5, 2}, {0.5f, 7, 4}, {1.0f, 20, 20}, {0.25f, 100, 25}};
    // At 0.5, values 3 and 5 give 1.5 and 2.5, and both end at 2; 7 gives 3.5 and ends at 4.
    for (const auto& r : rayons) EXPECT_EQ(mod_Filtre::RayonApercuFlou(r.echelle, r.valeur), r.rayon) << r.valeur;
}

TEST(TablesDecalages, PixelAndCombOffsetsOfThreeByTwo) {
    // (W + 1) x (H + 1) entries, x fastest.
    const std::vector<int32_t> topo = mod_Filtre::ConstruireTopo(3, 2);
    // Entry y * (W + 1) + x holds (y * W + x) * 4, so pixel (1, 1) is entry 5 with 16. The extra
    // column is 0; the extra row starts with 24, the offset just past the last pixel, and is 0
    // after that.
    const std::vector<int32_t> attendu = {0, 4, 8, 0, 12, 16, 20, 0, 24, 0, 0, 0};
    EXPECT_EQ(topo, attendu);
    const std::vector<int32_t> peigne = mod_Filtre::ConstruireTopoPeigne(3, 2);
    // Here a pixel's number is multiplied by 5 as long as the offset stays inside the 3 * 2 * 4 =
    // 24 bytes. Pixel (2, 1) would give 25, so its entry is 0.
    const std::vector<int32_t> attenduPeigne = {0, 5, 10, 0, 15, 20, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(peigne, attenduPeigne);
}

TEST_F(Enveloppes, BoxBlurPreviewsTheReducedCopyAndBlursTheWholePictureAtItsRadius) {
    D::ApercuRapide = vb::True;
    D::NiveauFlou = 6;
    mod_Filtre::AppliquerFlou();
    EXPECT_EQ(PixelsDe(D::sImage), Flou(D::sDataRoot, 4, 3, 3)) << "the preview at 0.5 x 6";
    EXPECT_EQ(PixelsDe(D::curImage), SansOctetLibre(D::DataRoot)) << "the working picture is untouched";
    EXPECT_EQ(D::FiltreApplique, vb::False);

    D::ApercuRapide = vb::False;
    mod_Filtre::AppliquerFlou();
    EXPECT_EQ(PixelsDe(D::curImage), Flou(D::DataRoot, 8, 6, 6)) << "the full pass at the full radius";
    EXPECT_EQ(D::FiltreApplique, vb::True);
    EXPECT_FALSE(D::ActionEnCours);

    // At 0 the untouched picture comes back, in a preview as in a final pass.
    for (const vb::Bool16 apercu : {vb::True, vb::False}) {
        // The working picture is replaced by one unlike DataRoot, so that finding DataRoot's
        // pixels afterwards proves they were put back.
        D::curImage = mod_UndoRedoImage::ImagePixels(Motif(8, 6, 9), 8, 6);
        D::ApercuRapide = apercu;
        D::NiveauFlou = 0;
        mod_Filtre::AppliquerFlou();
        EXPECT_EQ(PixelsDe(D::curImage), SansOctetLibre(D::DataRoot)) << apercu;
    }
}

TEST_F(Enveloppes, APassWhoseBufferOrTableIsMissingLeavesThePictureUnchanged) {
    // One copy serves for all the cases, because SetUp builds the same picture each time.
    const std::vector<uint8_t> avant = PixelsDe(D::curImage);
    // Plain function pointers are enough: the preparing lambdas capture nothing and change globals
    // only.
    struct Cas {
        const char* nom;
        void (*preparer)();
        void (*filtre)();
    };
    // Several cases rely on what SetUp has emptied: the gamma table, the selection flags and
    // DataSource, the blurred copy sharpening needs. A source of 10 bytes is far short of the 8 *
    // 6 * 4 = 192 of the picture, and a width of 9 disagrees with the 8 of the working picture.
    const Cas cas[] = {
        {"blur without untouched pixels", [] { D::DataRoot.clear(); D::NiveauFlou = 5; }, mod_Filtre::AppliquerFlou},
        {"blur with a short source", [] { D::DataRoot.resize(10); D::NiveauFlou = 5; }, mod_Filtre::AppliquerFlou},
        {"brightness without untouched pixels", [] { D::DataRoot.clear(); D::Brillance = 40; },
         mod_Filtre::AppliquerBrillanceContraste},
        {"black and white without its gamma table", [] {}, mod_Filtre::AppliquerNoirBlanc},
        {"selection-only blur without selection flags",
         [] { D::RestreindreSelection = vb::True; D::NiveauFlou = 5; }, mod_Filtre::AppliquerFlou},
        {"sharpening without its blurred copy", [] { D::NiveauNet = 40; }, mod_Filtre::AppliquerNettete},
        {"working picture of another size", [] { D::ImageLargeur = 9; D::Brillance = 40; },
         mod_Filtre::AppliquerBrillanceContraste},
    };
    for (const Cas& c : cas) {
        SetUp();
        c.preparer();
        // Raised after SetUp, which lowers it, so the check below shows that a pass that gives up
        // still ends its job.
        D::ActionEnCours = true;
        c.filtre();
        EXPECT_EQ(PixelsDe(D::curImage), avant) << c.nom;
        EXPECT_FALSE(D::ActionEnCours) << c.nom << ": the job still ends";
    }
}

TEST_F(Enveloppes, SharpeningAtLevelZeroLeavesTheWorkingPictureUntouched) {
    D::NiveauNet = 0;
    const QImage autre = mod_UndoRedoImage::ImagePixels(Motif(8, 6, 5), 8, 6);
    // The picture differs from DataRoot, so a pass that restored the untouched pixels, as the blur
    // does at 0, would be caught. The check on D::data shows that the source is still copied into
    // the work buffer.
    D::curImage = autre;
    mod_Filtre::AppliquerNettete();
    EXPECT_EQ(D::curImage, autre);
    EXPECT_EQ(D::data, D::DataRoot);
}

TEST_F(Enveloppes, ClippingIsMarkedInPreviewsOnly) {
    // A brightness of 255 turns every pixel white: shown red in a preview.
    D::Option3661 = vb::True;
    D::Brillance = 255;
    D::ApercuRapide = vb::True;
    mod_Filtre::AppliquerBrillanceContraste();
    EXPECT_EQ(D::sImage.pixel(1, 1), qRgba(255, 0, 0, 255));
    D::ApercuRapide = vb::False;
    mod_Filtre::AppliquerBrillanceContraste();
    // The option is still on, but the final pass keeps the clipped white.
    EXPECT_EQ(D::curImage.pixel(1, 1), qRgba(255, 255, 255, 255));
}

TEST_F(Enveloppes, GaussianHighPassAddsItsPositiveOffsetInvertedOrNot) {
    D::Option3593 = vb::True;
    D::RayonFlouHPG = 3;
    // A flat picture: the high pass gives 0 (255 inverted) everywhere and the
    // offset is added to that; a negative offset would give 129 inverted.
    const struct {
        // Radius 3 gives an offset of 128 - 2 = 126. Normally 0 + 126 gives 126; inverted, 255 +
        // 126 is held at 255.
        vb::Bool16 inverse;
        int bleu;
    } cas[] = {{vb::False, 126}, {vb::True, 255}};
    for (const auto& c : cas) {
        D::Option3594 = c.inverse;
        D::DataRoot.assign(8 * 6 * 4 + 1, 90);
        D::curImage = mod_UndoRedoImage::ImagePixels(D::DataRoot, 8, 6);
        mod_Filtre::AppliquerPasseHaut();
        EXPECT_EQ(qBlue(D::curImage.pixel(3, 3)), c.bleu) << c.inverse;
        EXPECT_EQ(D::FiltreApplique, vb::True);
    }
    // TearDown does not touch this option, so it is put back here.
    D::Option3594 = vb::False;
}

TEST_F(Enveloppes, HighPassPreBlurEndsAtFullProgressAndNeedsARadius) {
    D::Option3593 = vb::True;
    D::RayonFlouHPG = 3;
    D::ValeurProgression = 0;
    mod_Filtre::CreerSourceFloue();
    // Steps cut to whole numbers would stop at 6 * 16 = 96; reaching 100 shows that the fraction
    // is kept.
    EXPECT_EQ(D::ValeurProgression.load(), 100) << "the sixth pass of 100 / 6";
    D::RayonFlouHPG = 0;
    D::ValeurProgression = 0;
    mod_Filtre::CreerSourceFloue();
    // With radius 0 the source is still delivered, as a plain copy, and the progress does not
    // move.
    EXPECT_EQ(D::DataSource, D::DataRoot) << "no pass without a radius";
    EXPECT_EQ(D::ValeurProgression.load(), 0);
    D::RayonFlouHPG = 6;
}

TEST(FlouterBitmap, RadiusIsClampedAndAFlatPictureStaysFlat) {
    // 85 is 255 / 3, what a radius capped at 255 and a sigma of a third of it give.
    EXPECT_DOUBLE_EQ(mod_Filtre::SigmaFlou(300), 85.0);
    EXPECT_DOUBLE_EQ(mod_Filtre::SigmaFlou(-4), 0.0);
    QImage image(9, 5, QImage::Format_ARGB32);
    image.fill(qRgba(10, 200, 30, 255));
    // The copy shares its pixels until it is written to, so image keeps the original for the
    // comparison.
    QImage copie = image;
    mod_Filtre::FlouterBitmap(copie, -4);
    EXPECT_EQ(copie, image) << "radius 0 leaves it";
    // The radius is far larger than the 9 x 5 picture. With repeated edges and weights that add up
    // to 1, equal pixels average to themselves.
    mod_Filtre::FlouterBitmap(copie, 400);
    EXPECT_EQ(copie, image);
    // A single white dot spreads symmetrically and keeps its weight.
    QImage point(11, 11, QImage::Format_ARGB32);
    point.fill(qRgba(0, 0, 0, 255));
    point.setPixel(5, 5, qRgba(255, 255, 255, 255));
    // Radius 3 around (5, 5) reaches 2 to 8, inside the 11 x 11 picture, so the edges play no part
    // in the symmetry.
    mod_Filtre::FlouterBitmap(point, 3);
    EXPECT_EQ(point.pixel(4, 5), point.pixel(6, 5));
    EXPECT_EQ(point.pixel(5, 4), point.pixel(5, 6));
    EXPECT_GT(qRed(point.pixel(5, 5)), qRed(point.pixel(4, 5)));
    EXPECT_GT(qRed(point.pixel(4, 5)), 0);
}

// The blur against its plain formula, tap by tap in the same order and in
// floats: rows first, edges repeated, then columns, rounded half up.
QImage FlouReference(const QImage& source, int32_t rayon) {
    const int32_t w = source.width(), h = source.height();
    // One weight for each tap from -rayon to rayon. The radius must be at least 1: a sigma of 0
    // would divide zero by zero at the centre.
    std::vector<float> k(size_t(2 * rayon + 1));
    double somme = 0;
    const double sigma = mod_Filtre::SigmaFlou(rayon);
    for (int32_t i = -rayon; i <= rayon; ++i) somme += std::exp(-(double(i) * i) / (2 * sigma * sigma));
    for (int32_t i = -rayon; i <= rayon; ++i)
        k[size_t(i + rayon)] = float(std::exp(-(double(i) * i) / (2 * sigma * sigma)) / somme);
    // Points at the centre weight, so c[i] is the weight at distance i. The weights are symmetric
    // and one side serves both.
    const float* c = k.data() + rayon;
    const auto octet = [&](int32_t x, int32_t y, int32_t canal) {
        return float(source.constScanLine(std::clamp(y, 0, h - 1))[std::clamp(x, 0, w - 1) * 4 + canal]);
    };
    // The row pass is kept in floats; rounding here as well as at the end would change the bytes.
    std::vector<float> lignes(size_t(w) * size_t(h) * 4);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            for (int32_t q = 0; q < 4; ++q) {
                float v = c[0] * octet(x, y, q);
                // The two pixels of a pair are added before they are multiplied. Float sums depend
                // on their order, and the test wants identical bytes.
                for (int32_t i = 1; i <= rayon; ++i) v += c[i] * (octet(x - i, y, q) + octet(x + i, y, q));
                lignes[(size_t(y) * size_t(w) + size_t(x)) * 4 + size_t(q)] = v;
            }
    const auto ligne = [&](int32_t x, int32_t y, int32_t q) {
        // Only y is clamped: the column pass never leaves its own x.
        return lignes[(size_t(std::clamp(y, 0, h - 1)) * size_t(w) + size_t(x)) * 4 + size_t(q)];
    };
    QImage r(w, h, QImage::Format_ARGB32);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            for (int32_t q = 0; q < 4; ++q) {
                float v = c[0] * ligne(x, y, q);
                for (int32_t i = 1; i <= rayon; ++i) v += c[i] * (ligne(x, y - i, q) + ligne(x, y + i, q));
                // Adding 0.5 and cutting off rounds half up, so 126.5 gives 127. The clamp comes
                // before the conversion, as a float outside the byte's range must not be
                // converted.
                r.scanLine(y)[x * 4 + q] = uint8_t(std::clamp(v + 0.5f, 0.0f, 255.0f));
            }
    return r;
}

TEST(FlouterBitmap, GivesThePlainFormulasBytes) {
    // A fixed seed gives the same pictures on each run, so a failure can be repeated.
    std::mt19937 alea(7);
    // Sizes below, at and past the band widths of the passes, radii below and
    // past the picture's size.
    for (const auto& [w, h, rayon] : {std::tuple{3, 2, 1}, {37, 29, 5}, {300, 7, 40}, {263, 41, 2}, {9, 90, 40}}) {
        QImage image(w, h, QImage::Format_ARGB32);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w * 4; ++x) image.scanLine(y)[x] = uint8_t(alea() & 0xFF);
        // Computed first, because FlouterBitmap overwrites the image in place.
        const QImage attendue = FlouReference(image, rayon);
        mod_Filtre::FlouterBitmap(image, rayon);
        EXPECT_EQ(image, attendue) << w << " x " << h << " radius " << rayon;
    }
}

} // namespace
