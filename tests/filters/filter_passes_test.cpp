// The one-pass filters, the filters run again from the untouched pixels and
// the colour reduction, on the 16 x 12 working picture of the fixture: what
// each leaves untouched, what it hands back at its end, and its refusals.
#include "filters/filter_jobs_fixture.h"

#include "core/state_system.h"
#include "document/mod_UndoRedoImage.h"
#include "document/state_project.h"
#include "document/undo_files.h"
#include "filters/mod_Filtre.h"
#include "i18n/captions_propres.h"
#include "platform/colour_reduction.h"
#include "platform/dialogs.h"
#include "tarnwick/tarnwick.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace {

using namespace filter_jobs_fixture;

// Calls the filter routines directly, without the dispatcher, and compares the working picture
// before and after with byte helpers for a 16 x 12 picture. The level, mask or flag that a routine
// reads from D is set just before the call; the routine then leaves its result in curImage and its
// outcome in FiltreApplique, ActionEnCours and the recorded requests. Tests that loop over filters
// call SetUp and TearDown by hand, because a pass changes the picture and the state the next one
// would start from. The last fixtures add what two filters need besides the picture: a starting
// dump on disk and a replaceable colour reduction engine.
constexpr int32_t W = 16, H = 12;

// Bytes go blue, green, red, alpha for c from 0 to 3. The green of pixel (2, 1) is at (16 + 2) x 4
// + 1 = 73.
uint8_t& Octet(std::vector<uint8_t>& p, int32_t x, int32_t y, int32_t c) { return p[size_t(y * W + x) * 4 + size_t(c)]; }

// True when every pixel at most `bord` pixels from an edge is the same in a and b.
bool BordsEgaux(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int32_t bord) {
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x) {
            // With bord 2 the frame is columns 0, 1, 14 and 15 and rows 0, 1, 10 and 11.
            const bool auBord = x < bord || y < bord || x >= W - bord || y >= H - bord;
            const size_t i = size_t(y * W + x) * 4;
            if (auBord && !std::equal(a.begin() + long(i), a.begin() + long(i) + 4, b.begin() + long(i))) return false;
        }
    return true;
}

// True as soon as one colour byte inside the frame differs. Alpha is left out, so a change of
// transparency alone does not count as filtering.
bool InterieurChange(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int32_t bord) {
    for (int32_t y = bord; y < H - bord; ++y)
        for (int32_t x = bord; x < W - bord; ++x)
            for (int32_t c = 0; c < 3; ++c) {
                const size_t i = size_t(y * W + x) * 4 + size_t(c);
                if (a[i] != b[i]) return true;
            }
    return false;
}

class PassesFiltre : public TravauxFiltre {
protected:
    void SetUp() override {
        TravauxFiltre::SetUp();
        // An empty mask goes with RestreindreSelection being off; tests that restrict a pass fill
        // the mask themselves.
        D::PixelSelected.clear();
        // Black fill on a white background, the two colours the contour test reads back; it
        // replaces the fill with red.
        D::RougeRemplissage = 0, D::VertRemplissage = 0, D::BleuRemplissage = 0;
        D::RougeFond = 255, D::VertFond = 255, D::BleuFond = 255;
        D::WindowsVistaOuPlus = false;
    }
    void TearDown() override {
        D::PixelSelected.clear();
        D::NiveauRock = 0, D::NiveauEmboss = 0, D::TailleMosaique = 0, D::NiveauSeuillage = 0;
        // These three go back to values other than zero, which later tests start from.
        D::NiveauConversion = 20;
        D::SeuilContour = 155, D::PeintureDoux = 40;
        D::sImage = QImage(), D::sDataRoot.clear(), D::sData.clear();
        for (QImage& i : D::ImagesImagerie) i = QImage();
        // Removes the engine a test installed, which may hold references to that test's local
        // variables.
        qb::ReductionCouleurs::DefinirMoteur({});
        TravauxFiltre::TearDown();
    }
    // The working picture and its untouched pixels both set to p.
    void Image(const std::vector<uint8_t>& p) {
        // Intacts() reads DataRoot, so it returns p as well from here on.
        D::DataRoot = p;
        D::curImage = mod_UndoRedoImage::ImagePixels(p, W, H);
    }
    bool Rendue(int32_t id) const {
        // Looks for an enabling anywhere in the journal; it does not check that it was the last
        // call for that command.
        return std::find(commandes_.begin(), commandes_.end(), std::make_pair(id, true)) != commandes_.end();
    }
};

struct Filtre {
    const char* nom;
    void (*routine)();
    // Width of the outer frame the filter leaves alone, which is the reach of its window: 2 for 5
    // x 5, 4 for 9 x 9.
    int32_t bord;
    bool travail; // a worker route: the menu 40000 comes back too
};

const Filtre kUnePasse[] = {
    {"Gaussian 5 x 5", mod_Filtre::AppliquerFlouGaussien, 2, true},
    {"Gaussian 9 x 9", mod_Filtre::AppliquerFlouGaussien99, 4, true},
    {"erosion", mod_Filtre::AppliquerErosion, 1, false},
    {"dilation", mod_Filtre::AppliquerDilatation, 1, false},
    {"contour", mod_Filtre::AppliquerContour, 1, true},
};

TEST_F(PassesFiltre, OnePassFiltersKeepTheirBordersAndEndTheJob) {
    for (const Filtre& f : kUnePasse) {
        SetUp();
        // Even with a preview asked for, they work on the whole picture.
        D::ApercuRapide = vb::True;
        D::ActionEnCours = true;
        const std::vector<uint8_t> avant = Pixels();
        f.routine();
        const std::vector<uint8_t> apres = Pixels();
        EXPECT_TRUE(BordsEgaux(avant, apres, f.bord)) << f.nom;
        // Together with the line above this fixes the border's exact width: a filter that left one
        // more ring alone would pass the first check and fail here.
        EXPECT_FALSE(BordsEgaux(avant, apres, f.bord + 1)) << f.nom << ": the next ring is filtered";
        EXPECT_TRUE(InterieurChange(avant, apres, f.bord)) << f.nom;
        EXPECT_EQ(D::FiltreApplique, vb::True) << f.nom;
        EXPECT_FALSE(D::ActionEnCours) << f.nom;
        EXPECT_EQ(annulations_, 1) << f.nom;
        EXPECT_TRUE(Rendue(3570)) << f.nom;
        // Checked both ways: the direct filters must not touch the 40000 menu.
        EXPECT_EQ(Rendue(40000), f.travail) << f.nom;
        EXPECT_TRUE(barre_->isHidden()) << f.nom;
        TearDown();
    }
}

TEST_F(PassesFiltre, RerunFiltersWorkFromTheUntouchedPixelsInsideTheirBorders) {
    const struct {
        const char* nom;
        // Sets the level at each call, because SetUp does not, and the second run must use the
        // same one.
        std::function<void()> lancer;
        int32_t bord;
    } cas[] = {
        {"rock", [] { D::NiveauRock = 3; mod_Filtre::AppliquerRoche(); }, 1},
        {"threshold", [] { D::NiveauSeuillage = 128; mod_Filtre::AppliquerSeuil(); }, 2},
    };
    for (const auto& c : cas) {
        SetUp();
        D::ActionEnCours = true;
        c.lancer();
        // Kept to compare with the second run. A filter that read curImage instead of the
        // untouched pixels would apply its effect twice.
        const std::vector<uint8_t> premier = Pixels();
        // Run again over its own result: the same picture, not a doubled effect.
        c.lancer();
        const std::vector<uint8_t> apres = Pixels();
        EXPECT_EQ(apres, premier) << c.nom;
        EXPECT_TRUE(InterieurChange(Intacts(), apres, c.bord)) << c.nom;
        EXPECT_FALSE(D::ActionEnCours) << c.nom;
        EXPECT_EQ(D::FiltreApplique, vb::True) << c.nom;
        // The threshold leaves a frame two pixels wide on all four sides. The rock has no such
        // frame, so it is checked apart, below.
        if (c.bord == 2) {
            EXPECT_TRUE(BordsEgaux(Intacts(), apres, 2)) << c.nom;
            EXPECT_FALSE(BordsEgaux(Intacts(), apres, 3)) << c.nom;
            continue;
        }
        // The rock: the first row and the first column only.
        std::vector<uint8_t> intacts = Intacts();
        // Compares the green byte; the next line does the same down the first column.
        for (int32_t x = 0; x < W; ++x) EXPECT_EQ(Octet(intacts, x, 0, 1), apres[size_t(x) * 4 + 1]) << x;
        for (int32_t y = 0; y < H; ++y) EXPECT_EQ(Octet(intacts, 0, y, 1), apres[size_t(y * W) * 4 + 1]) << y;
        EXPECT_NE(Octet(intacts, W - 1, H - 1, 0), apres[size_t(H * W - 1) * 4]) << "the last pixel is filtered";
        TearDown();
    }
}

TEST_F(PassesFiltre, AccentuationDoublesTheWorkingPixelsLessTheBlurAndKeepsTheBorder) {
    const std::vector<uint8_t> avant = Pixels();
    std::vector<uint8_t> flou = D::DataRoot, source = D::DataRoot;
    int32_t progression = 0;
    // Builds the blurred picture the expected values need, with the library's own Gaussian kernel.
    FA_FlouGaussien(flou.data(), source.data(), nullptr, W, H, 0, &progression);
    D::RestreindreSelection = vb::True;
    // The whole picture is selected, borders included. If the border stays as it was, that comes
    // from the filter's own limits and not from the mask.
    D::PixelSelected.assign(size_t(W * H * 4 + 1), 255);
    mod_Filtre::AppliquerAccentuer();
    const std::vector<uint8_t> apres = Pixels();
    EXPECT_TRUE(BordsEgaux(avant, apres, 2)) << "selected border pixels are not doubled";
    // The first and last pixels inside the two-pixel border, (2, 2) and (13, 9), and one near the
    // middle.
    for (const auto& [x, y] : {std::pair{2, 2}, std::pair{7, 5}, std::pair{13, 9}})
        for (int32_t c = 0; c < 3; ++c) {
            const size_t i = size_t(y * W + x) * 4 + size_t(c);
            // Twice the pixel less its blur, held to a byte: 200 with a blur of 90 gives 310,
            // stored as 255, and 20 with a blur of 60 gives -20, stored as 0.
            EXPECT_EQ(apres[i], std::clamp(2 * int(avant[i]) - int(flou[i]), 0, 255)) << x << "," << y;
        }
    EXPECT_TRUE(D::DataSource.empty()) << "the blurred scratch copy is released";
    EXPECT_EQ(D::FiltreApplique, vb::True);
}

TEST_F(PassesFiltre, WithASelectionOnlyTheInversionChangesUnselectedPixels) {
    const struct {
        const char* nom;
        std::function<void()> lancer;
    } cas[] = {
        {"Gaussian", mod_Filtre::AppliquerFlouGaussien},
        {"Gaussian 9 x 9", mod_Filtre::AppliquerFlouGaussien99},
        {"accentuation", mod_Filtre::AppliquerAccentuer},
        {"flattening", mod_Filtre::AppliquerAPlat},
        {"noise", [] { D::SenseNoise = 100; mod_Filtre::AppliquerReductionBruit(); }},
        {"contour", mod_Filtre::AppliquerContour},
        {"painting", mod_Filtre::AppliquerPeinture},
        {"erosion", mod_Filtre::AppliquerErosion},
        {"dilation", mod_Filtre::AppliquerDilatation},
        {"rock", [] { D::NiveauRock = 2; mod_Filtre::AppliquerRoche(); }},
        {"emboss", [] { D::NiveauEmboss = 150; mod_Filtre::AppliquerRelief(); }},
        {"mosaic", [] { D::TailleMosaique = 3; mod_Filtre::AppliquerMosaique(); }},
        {"threshold", [] { D::NiveauSeuillage = 120; mod_Filtre::AppliquerSeuil(); }},
    };
    for (const auto& c : cas) {
        SetUp();
        // Columns 0 to 7 selected.
        D::RestreindreSelection = vb::True;
        // The mask has the picture's layout, four bytes a pixel and one more at the end. The loop
        // below sets the fourth byte alone, which is enough to select a pixel.
        D::PixelSelected.assign(size_t(W * H * 4 + 1), 0);
        for (int32_t y = 0; y < H; ++y)
            for (int32_t x = 0; x < W / 2; ++x) Octet(D::PixelSelected, x, y, 3) = 255;
        const std::vector<uint8_t> avant = Pixels();
        c.lancer();
        const std::vector<uint8_t> apres = Pixels();
        for (int32_t y = 0; y < H; ++y)
            for (int32_t x = W / 2; x < W; ++x) {
                const size_t i = size_t(y * W + x) * 4;
                // Compares all four bytes, so a changed alpha fails too.
                ASSERT_TRUE(std::equal(avant.begin() + long(i), avant.begin() + long(i) + 4, apres.begin() + long(i)))
                    << c.nom << " changed the unselected pixel " << x << "," << y;
            }
        // Without this check, a filter that did nothing at all would pass the loop above.
        EXPECT_NE(avant, apres) << c.nom << " filtered the selection";
        TearDown();
    }
    SetUp();
    D::RestreindreSelection = vb::True;
    // Nothing is selected, yet the inversion must reach the whole picture, since it ignores the
    // mask.
    D::PixelSelected.assign(size_t(W * H * 4 + 1), 0);
    const std::vector<uint8_t> avant = Pixels();
    mod_Filtre::AppliquerInversion();
    const std::vector<uint8_t> apres = Pixels();
    // Alpha is kept while colours are mirrored: 11 becomes 244.
    for (size_t i = 0; i < avant.size(); ++i) EXPECT_EQ(apres[i], i % 4 == 3 ? avant[i] : 255 - avant[i]) << i;
}

TEST_F(PassesFiltre, MosaicAndRockAtZeroGiveTheUntouchedPictureAndNoFilterResult) {
    const struct {
        const char* nom;
        std::function<void(int32_t)> lancer;
        int32_t zero;
    } cas[] = {
        {"mosaic 0", [](int32_t v) { D::TailleMosaique = v; mod_Filtre::AppliquerMosaique(); }, 0},
        {"mosaic -3", [](int32_t v) { D::TailleMosaique = v; mod_Filtre::AppliquerMosaique(); }, -3},
        {"rock 0", [](int32_t v) { D::NiveauRock = v; mod_Filtre::AppliquerRoche(); }, 0},
    };
    for (const auto& c : cas) {
        SetUp();
        // Runs at level 4 first, so that the zero level has a visible effect to take away and a
        // raised FiltreApplique to lower.
        c.lancer(4);
        EXPECT_EQ(D::FiltreApplique, vb::True) << c.nom;
        EXPECT_NE(Pixels(), Intacts()) << c.nom;
        // A preview asked for is cleared: these passes work on the picture.
        D::ApercuRapide = vb::True;
        D::ActionEnCours = true;
        // A level of zero or below is not a weak filter: it puts the untouched pixels back and
        // reports that no filter is applied. The mosaic treats -3 like 0.
        c.lancer(c.zero);
        EXPECT_EQ(Pixels(), Intacts()) << c.nom;
        EXPECT_EQ(D::FiltreApplique, vb::False) << c.nom;
        EXPECT_FALSE(D::ActionEnCours) << c.nom;
        EXPECT_EQ(D::ApercuRapide, vb::False) << c.nom;
        TearDown();
    }
}

TEST_F(PassesFiltre, ReducedPassesOfTheThresholdAndOfAnEmptyMosaicCell) {
    D::LargeurApercu = 8, D::HauteurApercu = 6;
    // The reduced untouched pixels and the reduced picture use different seeds, so neither can
    // pass for the other.
    D::sDataRoot = Motif(8, 6, 3);
    D::sImage = mod_UndoRedoImage::ImagePixels(Motif(8, 6, 4), 8, 6);
    // The threshold keeps the preview flag: the reduced copy is filtered,
    // the working picture and FiltreApplique's undo request wait.
    D::ApercuRapide = vb::True;
    // Marks the slider as held, which holds back the undo snapshot until it is let go.
    D::ReglageEnCours = vb::True;
    D::NiveauSeuillage = 100;
    mod_Filtre::AppliquerSeuil();
    EXPECT_EQ(Pixels(), Intacts());
    // The remainder by 255 is zero for 0 and 255 alone among byte values.
    EXPECT_EQ(qRed(D::sImage.pixel(3, 3)) % 255, 0) << "black or white";
    EXPECT_EQ(annulations_, 0);
    // A final pass while the slider is held asks no snapshot: its release does.
    D::ApercuRapide = vb::False;
    mod_Filtre::AppliquerSeuil();
    EXPECT_EQ(annulations_, 0);
    D::ReglageEnCours = vb::False;
    // The same pass a third time: now that neither preview nor slider is active, it asks for its
    // snapshot.
    mod_Filtre::AppliquerSeuil();
    EXPECT_EQ(annulations_, 1);
}

TEST_F(PassesFiltre, ContourAtSpinZeroKeepsOnlyEdgesAbove255) {
    // Left half black; right half grey 40 in the top rows, white below.
    std::vector<uint8_t> p(size_t(W * H * 4 + 1), 0);
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x) {
            // Puts a step of 40 along the middle of the top six rows and a step of 255 along the
            // bottom six, so one picture holds a weak and a strong edge.
            for (int32_t c = 0; c < 3; ++c) Octet(p, x, y, c) = x < W / 2 ? 0 : y < H / 2 ? 40 : 255;
            Octet(p, x, y, 3) = 255;
        }
    // Red appears nowhere in the source picture or the background, so a red pixel can only be a
    // contour.
    D::RougeRemplissage = 255;
    const struct {
        // A limit of 255 drops the weak step and keeps the strong one; a limit of 0 keeps both.
        int32_t seuil;
        bool faible, fort;
    } cas[] = {{255, false, true}, {0, true, true}};
    for (const auto& c : cas) {
        // Needed for each limit, because the contour overwrites the working picture.
        Image(p);
        D::SeuilContour = c.seuil;
        mod_Filtre::AppliquerContour();
        const QRgb remplissage = qRgba(255, 0, 0, 255), fond = qRgba(255, 255, 255, 255);
        // Column 8 is the first of the right half. Row 2 lies on the weak step, and row 9, used
        // below, on the strong one.
        EXPECT_EQ(D::curImage.pixel(W / 2, 2) == remplissage, c.faible) << c.seuil;
        EXPECT_EQ(D::curImage.pixel(W / 2, H - 3) == remplissage, c.fort) << c.seuil;
        // A flat area has no edge and takes the background colour, so black turns white here.
        EXPECT_EQ(D::curImage.pixel(3, 3), fond) << c.seuil;
        EXPECT_EQ(D::curImage.pixel(0, 0), qRgba(0, 0, 0, 255)) << "the outer row keeps the working pixel";
    }
}

TEST_F(PassesFiltre, PaintingLevelsPastTheSpinStepsAreBroughtBackInRange) {
    const struct {
        // Pairs a level out of range with the one it must act as: 500 and 256 give the same
        // picture as 200, and 0 the same as 2.
        int32_t tape, garde;
    } cas[] = {{500, 200}, {256, 200}, {0, 2}};
    for (const auto& c : cas) {
        D::PeintureDoux = c.garde;
        Image(Motif(W, H, 1));
        mod_Filtre::AppliquerPeinture();
        // The reference is a run at the level in range, so the test does not depend on how the
        // painting itself looks.
        const std::vector<uint8_t> attendu = Pixels();
        D::PeintureDoux = c.tape;
        Image(Motif(W, H, 1));
        D::ApercuRapide = vb::True;
        mod_Filtre::AppliquerPeinture();
        EXPECT_EQ(Pixels(), attendu) << c.tape;
        EXPECT_EQ(D::ApercuRapide, vb::False);
    }
}

TEST_F(PassesFiltre, EscapeLeavesAPartialResultReadyToAccept) {
    const struct {
        const char* nom;
        void (*routine)();
    } cas[] = {{"flattening", mod_Filtre::AppliquerAPlat},
               {"noise", mod_Filtre::AppliquerReductionBruit},
               {"contour", mod_Filtre::AppliquerContour},
               {"painting", mod_Filtre::AppliquerPeinture}};
    for (const auto& c : cas) {
        SetUp();
        D::SenseNoise = 100;
        // Calling the routine directly matters here: the dispatcher would lower this flag before
        // starting it.
        D::ArretFiltre = 1;
        D::ActionEnCours = true;
        const std::vector<uint8_t> avant = Pixels();
        c.routine();
        const std::vector<uint8_t> apres = Pixels();
        // The rows not reached keep the working pixels.
        EXPECT_TRUE(std::equal(avant.end() - W * 4 * 4, avant.end(), apres.end() - W * 4 * 4)) << c.nom;
        // A stopped pass counts as applied and asks for its undo snapshot like a finished one, so
        // what was done can be kept or undone.
        EXPECT_EQ(D::FiltreApplique, vb::True) << c.nom;
        EXPECT_EQ(annulations_, 1) << c.nom;
        EXPECT_FALSE(D::ActionEnCours) << c.nom;
        EXPECT_TRUE(Rendue(40000)) << c.nom;
        TearDown();
    }
}

class DetourNB : public PassesFiltre {
protected:
    void SetUp() override {
        PassesFiltre::SetUp();
        ASSERT_TRUE(dossier_.isValid());
        // The trailing slash is part of the value, since Chemin is given the folder as it stands
        // here.
        D::DossierUndoImage = dossier_.path() + "/";
    }
    void TearDown() override {
        D::DossierUndoImage.clear();
        PassesFiltre::TearDown();
    }
    QTemporaryDir dossier_;
    // Records the messages put to the user, so a refusal can be checked by its text.
    qb::DialogScript dialogues_;
};

TEST_F(DetourNB, LightPixelsBecomeTransparentAndTheOthersTakeTheStartingColours) {
    // The working picture: left half white, right half black.
    std::vector<uint8_t> nb(size_t(W * H * 4 + 1), 0);
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x) {
            for (int32_t c = 0; c < 3; ++c) Octet(nb, x, y, c) = x < W / 2 ? 255 : 0;
            Octet(nb, x, y, 3) = 255;
        }
    // Seed 6 matches neither the black and white picture nor DataRoot with its seed 1, so colours
    // found in the result must come from the dump.
    const std::vector<uint8_t> base = Motif(W, H, 6);
    // Dump 0 holds the picture's starting state, from which the filter takes the colours of the
    // dark pixels.
    ASSERT_TRUE(mod_UndoRedoImage::EcrireDump(undo_files::Chemin(D::DossierUndoImage, 0), base, W, H));
    D::curImage = mod_UndoRedoImage::ImagePixels(nb, W, H);
    mod_Filtre::AppliquerDetourNB();
    // Pixel (2, 3) lies in the white half, and (12, 7), checked below, in the black one.
    EXPECT_EQ(qAlpha(D::curImage.pixel(2, 3)), 0);
    std::vector<uint8_t> attendu = base;
    EXPECT_EQ(D::curImage.pixel(12, 7),
              qRgba(Octet(attendu, 12, 7, 2), Octet(attendu, 12, 7, 1), Octet(attendu, 12, 7, 0), 255));
    EXPECT_EQ(D::FiltreApplique, vb::True);
    EXPECT_EQ(annulations_, 0) << "no undo snapshot of its own";
    EXPECT_TRUE(dialogues_.asked().empty());
}

TEST_F(DetourNB, WithoutAWholeStartingDumpItRefusesAndChangesNothing) {
    // First no dump at all, then one of 100 bytes, far short of the 768 that the pixels of a 16 x
    // 12 picture take.
    const std::function<void()> fichiers[] = {
        [] {},
        [] {
            QFile f(undo_files::Chemin(D::DossierUndoImage, 0));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(100, '\x10'));
        },
    };
    for (const auto& preparer : fichiers) {
        preparer();
        const QImage avant = D::curImage;
        D::FiltreApplique = vb::False;
        mod_Filtre::AppliquerDetourNB();
        EXPECT_EQ(D::curImage, avant);
        EXPECT_EQ(D::FiltreApplique, vb::False);
        // Has to stop the test when no message came, because back() needs an entry.
        ASSERT_FALSE(dialogues_.asked().empty());
        EXPECT_EQ(dialogues_.asked().back().text,
                  captions_propres::Texte(captions_propres::DetourSansImageDepart));
    }
    // One message for each refusal; both land in the same script because the loop does not set the
    // fixture up again.
    EXPECT_EQ(dialogues_.asked().size(), 2u);
}

class Reduction : public PassesFiltre {
protected:
    void SetUp() override {
        PassesFiltre::SetUp();
        D::LargeurApercu = 8, D::HauteurApercu = 6;
        // Slot 0 holds the picture at full size and slot 2 its 8 x 6 version. The final pass and
        // the preview each have a source of their own size.
        D::ImagesImagerie[0] = D::curImage.copy();
        D::ImagesImagerie[2] = D::curImage.scaled(8, 6);
        D::sImage = D::ImagesImagerie[2].copy();
    }
    qb::DialogScript dialogues_;
};

TEST_F(Reduction, TheColourCountReachesTheReductionWithTheTwoToneOptionAtTwoOrLess) {
    std::vector<std::pair<int32_t, bool>> appels;
    // Stands in for the real reduction: it notes its arguments and paints a colour the test can
    // recognise. It refers to appels, so it must not be used once the test has returned.
    qb::ReductionCouleurs::DefinirMoteur([&appels](QImage& image, int32_t n, bool deuxTons) {
        appels.emplace_back(n, deuxTons);
        image.fill(qRgba(1, 2, 3, 255));
        return true;
    });
    // 2 and 1 ask for two tones, while 3 is the first count that does not.
    for (const int32_t n : {2, 1, 3, 20}) {
        D::NiveauConversion = n;
        mod_Filtre::AppliquerReductionCouleurs();
    }
    const std::vector<std::pair<int32_t, bool>> attendu = {{2, true}, {1, true}, {3, false}, {20, false}};
    EXPECT_EQ(appels, attendu);
    EXPECT_EQ(D::curImage.size(), QSize(W, H));
    EXPECT_EQ(D::curImage.pixel(5, 5), qRgba(1, 2, 3, 255));
    EXPECT_EQ(D::FiltreApplique, vb::True);
    EXPECT_EQ(annulations_, 4);
    // The preview reduces the reduced copy only.
    D::ApercuRapide = vb::True;
    // Puts the unreduced picture back, so the comparison after the preview shows whether the
    // working picture was touched.
    D::curImage = D::ImagesImagerie[0].copy();
    mod_Filtre::AppliquerReductionCouleurs();
    EXPECT_EQ(D::sImage.pixel(1, 1), qRgba(1, 2, 3, 255));
    EXPECT_EQ(D::curImage, D::ImagesImagerie[0]);
    EXPECT_TRUE(dialogues_.asked().empty());
}

TEST_F(Reduction, AReductionThatYieldsNoPictureKeepsThePictureAndSaysSo) {
    qb::ReductionCouleurs::DefinirMoteur([](QImage& image, int32_t, bool) {
        // Reports success but hands back an empty picture, so the filter must look at the picture
        // and not just at the returned value.
        image = QImage();
        return true;
    });
    const QImage avant = D::curImage;
    D::ActionEnCours = true;
    mod_Filtre::AppliquerReductionCouleurs();
    EXPECT_EQ(D::curImage, avant);
    // The failure path must end the job too, or later worker routes would be turned away as if a
    // pass were still running.
    EXPECT_FALSE(D::ActionEnCours);
    EXPECT_EQ(annulations_, 0);
    ASSERT_EQ(dialogues_.asked().size(), 1u);
    EXPECT_EQ(dialogues_.asked()[0].text, captions_propres::Texte(captions_propres::ReductionCouleursImpossible));
}

TEST(ReductionCouleurs, ImageMagickLeavesAtMostTheColoursAskedAtTheSameSize) {
    QImage image(24, 10, QImage::Format_ARGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 24; ++x) image.setPixel(x, y, qRgba(x * 10, y * 25, (x * y) % 256, 255));
    for (const int32_t n : {2, 5}) {
        qb::ReductionCouleurs r;
        r.Prendre(image);
        ASSERT_TRUE(r.Reduire(n)) << n;
        const QImage sortie = r.Rendre();
        ASSERT_EQ(sortie.size(), image.size());
        QSet<QRgb> couleurs;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 24; ++x) couleurs.insert(sortie.pixel(x, y));
        EXPECT_LE(couleurs.size(), n) << n;
        // The lower bound catches a reduction that flattens the picture to a single colour, which
        // the upper bound alone would accept.
        EXPECT_GE(couleurs.size(), 2) << n;
    }
    qb::ReductionCouleurs vide;
    vide.Prendre(QImage());
    // An empty picture is refused through the returned value.
    EXPECT_FALSE(vide.Reduire(4));
}

} // namespace
