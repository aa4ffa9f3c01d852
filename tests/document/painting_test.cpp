// Painting on a picture: brush strokes with their end, validation and fade,
// the clone stamp, the eraser and the fade redraw.
#include "brushes/mod_Copie.h"
#include "brushes/mod_Gomme.h"
#include "brushes/mod_Pinceau.h"
#include "brushes/state_brushes.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_system.h"
#include "core/state_worker.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedoImage.h"
#include "document/mod_UndoRedoPinceau.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "document/undo_files.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/not_built.h"
#include "platform/vb_numbers.h"
#include "support/temp_home.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "ui/state_tool_options.h"
#include "ui/worker_jobs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

namespace D = mod_Declaration;
namespace P = mod_PreparationFinir;
using namespace tool_modes;

// Small enough to compare whole pictures pixel by pixel, and large enough that (8, 8) can lie
// inside a painted square while (30, 25) stays clear of it. The coordinates in the tests are
// chosen for this size.
constexpr int W = 40, H = 30;

QImage Unie(QColor c, int w = W, int h = H) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(c);
    return image;
}

// Every pixel its own colour, opaque.
QImage Degrade() {
    // Red is at most 39 * 6 = 234 and green at most 29 * 8 = 232, so neither wraps. Red alone
    // gives x and green alone gives y, so a pixel copied from the wrong place always shows.
    QImage image(W, H, QImage::Format_ARGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) image.setPixel(x, y, qRgb(x * 6, y * 8, (x * 7 + y * 3) % 256));
    return image;
}

// The working picture and the stroke layer replaced: their painters go first.
void Travail(const QImage& image) {
    // A QPainter still active on the picture would go on using the old pixel data, so it has to
    // end before the picture is assigned.
    D::curImageGraphics.reset();
    D::curImage = image;
}
void Calque(const QImage& image) {
    D::curImageTempGraphics.reset();
    D::curImageTemp = image;
}

// Compares channel by channel, alpha included. The default tolerance of 1 absorbs rounding in a
// blend; tests that go through Qt's opacity steps pass 2.
bool Proche(QRgb a, QRgb b, int tolerance = 1) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

// The brush code works on global state, so this fixture sets a known starting point before each
// test and clears the settings that could leak into the next one. Tests may change these globals
// freely, but must themselves restore those that TearDown does not touch.
class TraitPinceau : public ::testing::Test {
protected:
    void SetUp() override {
        D::DossierUndoImage = home_.dataHome() + "/UndoRedoI";
        QDir().mkpath(D::DossierUndoImage);
        // Every service goes back to its default first; only the fade slider's is then replaced,
        // so the other services act as they do by default.
        main_window::Services() = ServicesFenetre{};
        // The lambda holds the fixture's address, which is why TearDown has to replace the
        // services before the fixture is destroyed.
        main_window::Services().PositionnerAttenuation = [this](double p) {
            positions_.push_back(p);
            // The slider's own handler, as it records while the end of a stroke moves it.
            D::Attenuation = int32_t(std::lround(100 - p));
        };
        P::LibererTampons();
        D::ModeOutil = OutilRetouche;
        D::SousModeOutil = RetouchePinceau;
        D::ModePinceau = D::TypePinceau = 0;
        D::OpacitePinceau = 255;
        D::ImageLargeur = W;
        D::ImageHauteur = H;
        // With no offset, a scale of 1 and a zoom of 1, pointer, canvas and picture coordinates
        // coincide, so a test can use the same numbers for the pointer and for the pixel it reads.
        D::ImagePositionX = D::ImagePositionY = 0;
        D::ImageAffLargeur = W;
        D::ImageAffHauteur = H;
        D::EchelleImageX = D::EchelleImageY = 1;
        D::Zoom = 1;
        D::DecalageX = D::DecalageY = 0;
        D::MatriceInverse.reset();
        D::ObjetCourant = 0;
        D::TaillePinceau = 6;
        D::RapportEllipsePinceau = 100;
        D::AnglePinceau = 0;
        Travail(Unie(Qt::white));
        D::AttenuationEnAttente = D::TraitAValider = D::RacineAJour = vb::False;
        // The mouse button counts as held, as it is during a stroke. The end of a stroke clears
        // this, so a test that paints again without a new SetUp sets it again.
        D::SourisEnfoncee = vb::True;
        D::EnregistrementSouris = D::Option3210 = D::RejeuTrace = vb::False;
        // Comes after the white picture is in place, so the undo states begin from the picture the
        // test starts with.
        mod_UndoRedoPinceau::InitialiserEtats();
    }
    void TearDown() override {
        // The journal is a vector local to a test, so the pointer to it must not outlive that
        // test, even one that stopped early.
        qb::SetNotBuiltJournal(nullptr);
        D::GraphicsCanvas.Liberer();
        P::LibererTampons();
        main_window::Services() = ServicesFenetre{};
        D::ModeOutil = OutilSelection;
        D::SousModeOutil = 0;
        D::ModePinceau = D::TypePinceau = 0;
        D::SourisEnfoncee = vb::False;
        D::Attenuation = 0;
        D::ImageLargeur = D::ImageHauteur = 0;
        D::Zoom = 0;
        D::DossierUndoImage.clear();
        D::SourisX = D::SourisY = 0;
    }

    // A stroke whose engine laid an opaque red square into the stroke layer.
    void TraitRouge() {
        // Fills the layer directly between the real start and end, so the painted pixels are known
        // whatever the brush engine does. The square covers 5 to 14 on both axes. A failed
        // assertion leaves only this helper; the calling test goes on.
        mod_Pinceau::DebutPinceau();
        ASSERT_TRUE(D::curImageTempGraphics);
        D::curImageTempGraphics->fillRect(QRect(5, 5, 10, 10), Qt::red);
        mod_Pinceau::TerminerPinceau();
    }

    TempHome home_;
    qb::DialogScript dialogs_;
    // The positions sent to the slider in order, so a test can check both their value and how many
    // times the slider was moved.
    std::vector<double> positions_;
};

TEST_F(TraitPinceau, TheStrokeEndLaysTheLayerAtTheBrushOpacityAndMovesTheFade) {
    // Red over white leaves 255 - opacity in green and blue, and the slider goes to the missing
    // share of the opacity. For opacity 100 that is 155 in both channels and 100 * 155 / 255,
    // about 60.8.
    const struct {
        int32_t opacite;
        QRgb pixel;
        double position;
    } cas[] = {
        {255, qRgb(255, 0, 0), 0.0},
        {254, qRgb(255, 1, 1), 100.0 / 255},
        {100, qRgb(255, 155, 155), 100.0 * 155 / 255},
        {0, qRgb(255, 255, 255), 100.0},
    };
    for (const auto& c : cas) {
        // A fresh picture for each opacity: a stroke left from the pass before would show through
        // a weaker one.
        Travail(Unie(Qt::white));
        D::OpacitePinceau = c.opacite;
        positions_.clear();
        TraitRouge();
        EXPECT_EQ(D::curImageTemp.format(), QImage::Format_ARGB32);
        // The corner lies outside the red square, so it still shows what the start of the stroke
        // put in the layer.
        EXPECT_EQ(D::curImageTemp.pixel(0, 0), qRgba(0, 0, 0, 0)) << "the stroke layer starts transparent";
        EXPECT_TRUE(Proche(D::curImage.pixel(8, 8), c.pixel)) << c.opacite << " " << std::hex << D::curImage.pixel(8, 8);
        EXPECT_EQ(D::curImage.pixel(30, 25), qRgb(255, 255, 255)) << c.opacite;
        // At full opacity the red has to be exact; the tolerant comparison above would let a blend
        // that is off by one pass.
        if (c.opacite == 255) {
            EXPECT_EQ(D::curImage.pixel(8, 8), qRgb(255, 0, 0)) << "drawn plainly";
        }
        EXPECT_EQ(D::curImageRoot.pixel(8, 8), qRgb(255, 255, 255)) << "the backup is the picture before the stroke";
        // Stops the test when the slider was not moved exactly once, because the next line reads
        // the first position.
        ASSERT_EQ(positions_.size(), 1u);
        EXPECT_NEAR(positions_[0], c.position, 1e-9) << c.opacite;
        EXPECT_EQ(D::TraitAValider, vb::True);
        EXPECT_EQ(D::SourisEnfoncee, vb::False);
        EXPECT_EQ(D::TraitPinceauTermine, vb::True);
    }
}

TEST_F(TraitPinceau, ValidationLaysTheStrokeOverTheBackupAtTheFadeAndKeepsTheBackupOnce) {
    TraitRouge();
    // Sets by hand what a slider released half way leaves: a percent and a pending fade. At 50 %,
    // red over the white backup gives about 127 in green and blue.
    D::Attenuation = 50;
    D::AttenuationEnAttente = vb::True;
    // Empties the saved states but keeps their number, so the comparison further down can only
    // succeed if the validation itself stored the picture.
    D::EtatsPinceau.assign(D::EtatsPinceau.size(), QImage());
    mod_Pinceau::ValiderPinceau();
    EXPECT_TRUE(Proche(D::curImage.pixel(8, 8), qRgb(255, 127, 127), 2)) << std::hex << D::curImage.pixel(8, 8);
    EXPECT_EQ(D::curImage.pixel(30, 25), qRgb(255, 255, 255));
    EXPECT_EQ(D::AttenuationEnAttente, vb::False);
    EXPECT_EQ(D::TraitAValider, vb::False);
    EXPECT_EQ(D::RacineAJour, vb::True);
    EXPECT_EQ(D::EtatsPinceau[size_t(D::DernierEtatPinceau)], D::curImage) << "the validated picture is a brush undo state";

    // Kinds that keep a backup from the stroke start: the first start after
    // a validation keeps it, the next refreshes it. Kinds 2 to 11 never lay
    // the stroke layer at the end.
    for (const auto& [mode, type] : {std::pair{0, 6}, {7, 0}, {9, 0}, {10, 0}, {11, 0}}) {
        D::ModePinceau = mode;
        D::TypePinceau = type;
        // Green stands for the validated backup and blue for the current picture. The first start
        // uses up the flag and leaves green in place; the second, with the flag down, copies blue.
        D::RacineAJour = vb::True;
        D::curImageRoot = Unie(Qt::green);
        Travail(Unie(Qt::blue));
        mod_Pinceau::DebutPinceau();
        EXPECT_EQ(D::curImageRoot.pixel(0, 0), qRgb(0, 255, 0)) << mode << " keeps the validated backup";
        EXPECT_EQ(D::RacineAJour, vb::False) << mode;
        mod_Pinceau::DebutPinceau();
        EXPECT_EQ(D::curImageRoot.pixel(0, 0), qRgb(0, 0, 255)) << mode << " refreshes it the next time";
    }
    for (int32_t mode = 2; mode <= 11; ++mode) {
        D::ModePinceau = mode;
        D::TypePinceau = 0;
        Travail(Unie(Qt::white));
        // The layer is filled with red on purpose: if the end of the stroke laid it for one of
        // these kinds, the white picture would turn red.
        Calque(Unie(Qt::red));
        D::SourisEnfoncee = vb::True;
        mod_Pinceau::TerminerPinceau();
        EXPECT_EQ(D::curImage.pixel(8, 8), qRgb(255, 255, 255)) << mode;
    }
    // The kinds that paint into the stroke layer validate through it; those
    // that paint straight into the picture (red eyes, retouch, paint, mix,
    // the tint) through the picture, whatever a stale layer holds.
    const struct {
        int32_t mode, type;
        QRgb pixel;
    } validations[] = {{0, 0, qRgb(255, 0, 0)}, {1, 0, qRgb(255, 0, 0)}, {7, 0, qRgb(0, 0, 255)},
                       {9, 0, qRgb(0, 0, 255)}, {11, 0, qRgb(0, 0, 255)}, {2, 0, qRgb(0, 0, 255)},
                       {4, 0, qRgb(0, 0, 255)}, {0, 6, qRgb(0, 0, 255)}};
    // Backup, layer and picture each have their own colour, and at 100 % only the source of the
    // stroke remains visible. Red therefore means the layer was used, blue the picture, and white
    // that the stroke was lost.
    for (const auto& v : validations) {
        D::ModePinceau = v.mode;
        D::TypePinceau = v.type;
        D::Attenuation = 100;
        D::curImageRoot = Unie(Qt::white);
        Calque(Unie(Qt::red));
        Travail(Unie(Qt::blue));
        mod_Pinceau::ValiderPinceau();
        EXPECT_EQ(D::curImage.pixel(3, 3), v.pixel) << v.mode << "/" << v.type;
    }
}

// A stroke validated right after it ends, the fade slider never moved (the
// comparison view's question does this): the slider, already at the full
// percent, raises no change, and the stroke stays as it was painted, in the
// stroke layer or straight into the picture.
TEST_F(TraitPinceau, AStrokeValidatedBeforeTheFadeMovesStaysAsPainted) {
    // Records the position but leaves the fade percent alone, unlike the service from SetUp. The
    // 100 expected at the end must then come from the brush code itself.
    main_window::Services().PositionnerAttenuation = [this](double p) { positions_.push_back(p); };
    const struct {
        int32_t mode;
        bool calque;
    } cas[] = {{0, true}, {7, false}, {9, false}, {2, false}};
    for (const auto& c : cas) {
        D::ModePinceau = c.mode;
        D::TypePinceau = 0;
        // If this 0 were still in force at the validation, the stroke would be laid at 0 % and the
        // picture would come out white.
        D::Attenuation = 0; // its value at start-up
        Travail(Unie(Qt::white));
        Calque(Unie(Qt::transparent));
        mod_Pinceau::DebutPinceau();
        // Chosen after the start of the stroke, since that is when the painters for the layer and
        // the picture may be opened.
        QImage& cible = c.calque ? D::curImageTemp : D::curImage;
        QPainter* dessin = c.calque ? D::curImageTempGraphics.get() : D::curImageGraphics.get();
        std::unique_ptr<QPainter> propre;
        // When the start left no painter open on this target, the test opens its own. The
        // unique_ptr owns that one only; a painter of the brush code stays with its global owner.
        if (!dessin) dessin = (propre = std::make_unique<QPainter>(&cible)).get();
        dessin->fillRect(QRect(5, 5, 10, 10), Qt::red);
        // Ends the test's own painter before the stroke ends, so no painter of the test is active
        // on the image the brush code then works on. It does nothing when the global painter was
        // used.
        propre.reset();
        mod_Pinceau::TerminerPinceau();
        mod_Pinceau::ValiderPinceau();
        EXPECT_EQ(D::curImage.pixel(8, 8), qRgb(255, 0, 0)) << c.mode;
        EXPECT_EQ(D::curImage.pixel(30, 25), qRgb(255, 255, 255)) << c.mode;
        EXPECT_EQ(D::Attenuation, 100) << c.mode;
    }
}

// An undone stroke stays undone: a fade moved afterwards, and the validation
// it leads to, lay nothing of it again.
TEST_F(TraitPinceau, AnUndoneStrokeComesBackNeitherThroughTheFadeNorTheValidation) {
    // The memory budget is a global that the fixture does not put back, so it is kept here and
    // restored on the test's last line.
    const int32_t budget = D::BudgetMemoire;
    D::BudgetMemoire = 1; // room for a few states of the small picture
    // SetUp has already prepared the states under the former budget; they are prepared again so
    // that the new one applies.
    mod_UndoRedoPinceau::InitialiserEtats();
    TraitRouge();
    // Each stroke is saved as its own state, so a single undo removes the blue square and keeps
    // the red one.
    mod_UndoRedoPinceau::SauverEtat();
    mod_Pinceau::DebutPinceau();
    ASSERT_TRUE(D::curImageTempGraphics);
    D::curImageTempGraphics->fillRect(QRect(20, 5, 8, 8), Qt::blue);
    mod_Pinceau::TerminerPinceau();
    mod_UndoRedoPinceau::SauverEtat();
    ASSERT_EQ(D::curImage.pixel(24, 8), qRgb(0, 0, 255));

    mod_UndoRedoPinceau::AnnulerRetablir(false);
    EXPECT_EQ(D::curImage.pixel(24, 8), qRgb(255, 255, 255));
    EXPECT_EQ(D::TraitAValider, vb::False) << "no stroke waits any more";
    EXPECT_EQ(D::curImageTemp.pixel(24, 8), qRgba(0, 0, 0, 0)) << "the fade has no stroke to show";
    D::Attenuation = 50;
    D::AttenuationEnAttente = vb::True; // the fade slider released half way
    mod_Pinceau::ValiderPinceau();
    EXPECT_EQ(D::curImage.pixel(24, 8), qRgb(255, 255, 255)) << "the undone stroke stays undone";
    // The red also has to stay at full strength. A validation that still blended at the pending 50
    // % would turn it to a half tone here.
    EXPECT_EQ(D::curImage.pixel(8, 8), qRgb(255, 0, 0)) << "the first stroke stays";
    D::BudgetMemoire = budget;
}

TEST_F(TraitPinceau, EachStepGoesToTheEngineOfItsKindAndVariant) {
#ifdef QB_RELEASE
    GTEST_SKIP() << "counts calls of not-built services, which optimised builds do not record";
#endif
    // An empty engine name means that no not-built service may be called, and it is empty in each
    // row. A name put there would make the test expect exactly one call to that service.
    const struct {
        int32_t mode, type, motif, peinture;
        bool apercu;
        const char* moteur;
    } cas[] = {
        {0, 0, 0, 0, false, ""},
        {0, 3, 0, 0, false, ""},
        {0, 6, 0, 0, false, ""},
        {0, 7, 0, 0, false, ""},
        {1, 0, 2, 0, true, ""},
        {1, 0, 2, 0, false, ""},
        {1, 0, 1, 0, false, ""},
        {2, 0, 0, 3, false, ""},
        {2, 0, 0, 1, false, ""},
        {3, 0, 0, 0, false, ""},
        {4, 0, 0, 0, false, ""},
        {6, 0, 0, 0, false, ""},
        {7, 0, 0, 0, false, ""},
        {8, 0, 0, 0, false, ""},
        {11, 0, 0, 0, false, ""},
        {12, 0, 0, 0, false, ""},
    };
    for (const auto& c : cas) {
        D::ModePinceau = c.mode;
        D::TypePinceau = c.type;
        D::VariantePinceau1 = c.motif;
        D::VariantePinceau2 = c.peinture;
        D::ApercuMotif = vb::ToBool16(c.apercu);
        std::vector<std::string> journal;
        qb::SetNotBuiltJournal(&journal);
        mod_Pinceau::AppliquerPinceau();
        // Recording without painting paints nothing.
        D::EnregistrementSouris = D::Option3210 = vb::True;
        mod_Pinceau::AppliquerPinceau();
        D::EnregistrementSouris = D::Option3210 = vb::False;
        // Detached before the vector goes out of scope at the end of the pass.
        qb::SetNotBuiltJournal(nullptr);
        const std::vector<std::string> attendu = *c.moteur ? std::vector<std::string>{c.moteur} : std::vector<std::string>{};
        EXPECT_EQ(journal, attendu) << c.mode << "/" << c.type;
    }
    D::ApercuMotif = vb::False;
}

TEST_F(TraitPinceau, AStartWithAFadePendingAsksAndTheClickPaintsNothing) {
    for (int reponse : {vb::vbNo, vb::vbYes}) {
        Travail(Unie(Qt::white));
        TraitRouge();
        // A fade of 0 % makes the two answers easy to tell apart: validating it removes the stroke
        // completely, while refusing it leaves full red.
        D::Attenuation = 0;
        D::AttenuationEnAttente = vb::True;
        D::SourisEnfoncee = vb::True;
        // The dialog script keeps the messages of the earlier pass, so only the increase is
        // counted.
        const size_t avant = dialogs_.asked().size();
        // The answer has to be queued before the stroke starts, because the question is asked and
        // answered within that call.
        dialogs_.answerMessage(reponse);
        mod_Pinceau::DebutPinceau();
        ASSERT_EQ(dialogs_.asked().size(), avant + 1);
        EXPECT_EQ(dialogs_.asked().back().text, mod_Caption::GetCaption178(16));
        EXPECT_EQ(D::SourisEnfoncee, vb::False) << "the click that asked paints nothing";
        EXPECT_EQ(D::AttenuationEnAttente, vb::False);
        // No keeps the stroke at the brush opacity; Yes validates it at the fade (0 %).
        D::curImageGraphics.reset();
        EXPECT_EQ(D::curImage.pixel(8, 8), reponse == vb::vbNo ? qRgb(255, 0, 0) : qRgb(255, 255, 255)) << reponse;
    }
}

TEST_F(TraitPinceau, AStrokeWithoutGraphicsSaysSoOnceAndPaintsNothing) {
    // Qt cannot paint on a null image, so the stroke gets no painter. Start, step and end must all
    // cope with that, and the three calls together may show only one message.
    Travail(QImage());
    mod_Pinceau::DebutPinceau();
    mod_Pinceau::AppliquerPinceau();
    mod_Pinceau::TerminerPinceau();
    ASSERT_EQ(dialogs_.asked().size(), 1u);
    EXPECT_EQ(dialogs_.asked()[0].text, QStringLiteral("Calque trop grand. Espace mémoire insuffisant."));
    EXPECT_TRUE(D::curImage.isNull());
}

// ---- Clone stamp ----

class Clone : public TraitPinceau {
protected:
    void SetUp() override {
        // The base setup comes first: it selects brush kind 0 and a white picture, which the lines
        // below then replace.
        TraitPinceau::SetUp();
        D::ModePinceau = 5;
        Travail(Degrade());
        D::curImageRoot = Degrade();
        P::CreerBitmapTravail();
        D::SourceCloneX = 10;
        D::SourceCloneY = 10;
        D::SourceCloneNouvelle = vb::False;
        // The offset is pointer minus source: with the pointer at (25, 15), the stamp reads from
        // (25 - 15, 15 - 5) = (10, 10), the source point set above.
        D::DecalageClone = QPointF(15, 5);
        D::DecalageCloneFixe = vb::True;
        D::PremierPointFait = vb::False;
        Pointeur(25, 15);
    }
    static void Pointeur(float x, float y) {
        D::SourisX = x;
        D::SourisY = y;
    }
    // Pixel centres well inside (1) or well outside (-1) the tip of 6, else 0.
    static int Disque(int x, int y, QPointF c) {
        // Measures from the pixel's centre. The tip has a radius of 3, and distances from 2.5 to
        // 3.6 count as undecided because edge smoothing may cover them in part. For a tip at (25,
        // 15), pixel (25, 15) is at 0.7 and inside, (28, 15) at 3.5 and undecided, (29, 15) at 4.5
        // and outside.
        const double d = std::hypot(x + 0.5 - c.x(), y + 0.5 - c.y());
        return d < 2.5 ? 1 : d > 3.6 ? -1 : 0;
    }
};

TEST_F(Clone, OpaqueBrushesCopyAndSofterOnesBlendByTheirTenth) {
    // From 250 up the stamp copies outright; below that its strength is the opacity divided by 10
    // without remainder, out of 255. So 249 gives 24, and 9 gives 0, which leaves the picture as
    // it was.
    const struct {
        int32_t opacite, force;
    } cas[] = {{255, 255}, {250, 255}, {249, 24}, {9, 0}};
    for (const auto& c : cas) {
        Travail(Degrade());
        D::OpacitePinceau = c.opacite;
        D::PremierPointFait = vb::False;
        mod_Pinceau::DebutPinceau();
        Pointeur(25, 15);
        mod_Pinceau::AppliquerPinceau();
        const QImage avant = Degrade();
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const QRgb ici = avant.pixel(x, y);
                const int dedans = Disque(x, y, QPointF(25, 15));
                if (dedans == 0) continue;
                if (dedans < 0) {
                    ASSERT_EQ(D::curImage.pixel(x, y), ici) << c.opacite << " at " << x << "," << y;
                    continue;
                }
                // Inside the tip x is at least 22 and y at least 12, so the source position is
                // never negative.
                const QRgb source = avant.pixel(x - 15, y - 5);
                // At (25, 15) red is 150 and the source's red is 60. With strength 24 that gives
                // 150 - 90 * 24 / 255, about 141.5, cut to 141.
                const auto melange = [&](int s, int d) { return d + (s - d) * c.force / 255.0; };
                const QRgb attendu = qRgb(int(melange(qRed(source), qRed(ici))), int(melange(qGreen(source), qGreen(ici))),
                                          int(melange(qBlue(source), qBlue(ici))));
                ASSERT_TRUE(Proche(D::curImage.pixel(x, y), attendu)) << c.opacite << " at " << x << "," << y;
            }
    }
}

TEST_F(Clone, TheSourceChoiceStampsInPlaceWithoutMarkingAndThePreviewNeedsASource) {
    D::OpacitePinceau = 200;
    // An offset this small reads the same pixel it writes, so the stamp changes nothing. It is not
    // exactly zero: the preview below draws nothing for a zero offset.
    D::DecalageClone = QPointF(0.0001, 0.0001);
    D::DecalageCloneFixe = vb::False;
    D::SourceCloneNouvelle = vb::True;
    D::SourisPrecedenteX = 25;
    D::SourisPrecedenteY = 15;
    mod_Pinceau::AppliquerPinceau();
    EXPECT_EQ(D::SourceCloneNouvelle, vb::False);
    EXPECT_TRUE(std::all_of(D::DataPinceau.begin(), D::DataPinceau.end(), [](uint8_t b) { return b == 0; }))
        << "the source choice leaves the stroke bitmap unmarked";
    EXPECT_EQ(D::curImage, Degrade());

    // The preview: nothing without a source; with one, the source's content under the pointer.
    D::GraphicsCanvas.Redimensionner(QSize(W, H));
    // A black ground, so that a preview that draws nothing can be told from one that shows the
    // source pixel, which has colour.
    D::GraphicsCanvas.Clear(Qt::black);
    D::DecalageClone = QPointF(0, 0);
    mod_Copie::DessinerApercuCopie();
    EXPECT_EQ(D::GraphicsCanvas.Tampon().pixel(25, 15), qRgb(0, 0, 0));
    D::DecalageClone = QPointF(15, 5);
    D::DecalageCloneFixe = vb::True;
    Pointeur(25, 15);
    mod_Copie::DessinerApercuCopie();
    EXPECT_EQ(D::GraphicsCanvas.Tampon().pixel(25, 15), Degrade().pixel(10, 10));
    EXPECT_EQ(D::SourisPrecedenteX, 25);
}

TEST_F(Clone, ASoftStrokeBlendsOnlyWhereItPassesAndStaysInThePicture) {
    D::OpacitePinceau = 240;
    // A first stroke at (25, 15), then a new one near the left edge: its
    // first step covers the whole picture, yet the first stroke's place is
    // left alone.
    mod_Pinceau::DebutPinceau();
    mod_Pinceau::AppliquerPinceau();
    // A deep copy: its pixels stay as they are whatever later steps write into the working
    // picture.
    const QImage apresPremier = D::curImage.copy();
    // Makes sure the first stroke changed something; otherwise the check that its place is left
    // alone would prove nothing.
    ASSERT_NE(apresPremier, Degrade());
    D::PremierPointFait = vb::False;
    Pointeur(2, 2);
    mod_Pinceau::DebutPinceau();
    mod_Pinceau::AppliquerPinceau();
    for (int y = 10; y < 20; ++y)
        for (int x = 20; x < 30; ++x) ASSERT_EQ(D::curImage.pixel(x, y), apresPremier.pixel(x, y)) << x << "," << y;
    // Its source lies outside the picture (2 - 15 < 0): nothing taken from there.
    EXPECT_EQ(D::curImage.pixel(2, 2), apresPremier.pixel(2, 2));
    // A later step at the picture's corner: the box is clamped, the pixel
    // moves 24/255 of the way towards its source.
    D::SourisPrecedenteX = 37;
    D::SourisPrecedenteY = 27;
    Pointeur(39, 29);
    mod_Pinceau::AppliquerPinceau();
    // The source is (39 - 15, 29 - 5) = (24, 24). The plain gradient can serve as the earlier
    // picture because neither stroke came near this corner. Red goes from 234 towards 144, by 90 *
    // 24 / 255, to about 225.
    const QRgb ici = Degrade().pixel(39, 29), source = Degrade().pixel(24, 24);
    const auto melange = [](int s, int d) { return int(d + (s - d) * 24 / 255.0); };
    EXPECT_TRUE(Proche(D::curImage.pixel(39, 29), qRgb(melange(qRed(source), qRed(ici)),
                                                       melange(qGreen(source), qGreen(ici)),
                                                       melange(qBlue(source), qBlue(ici)))));
}

// The clone stamp chosen right after a standard stroke clones the picture
// with that stroke: the source choice leaves it in place, and a stamp copies it.
TEST_F(TraitPinceau, TheCloneStampChosenAfterAStrokeClonesThePictureWithTheStroke) {
    const struct {
        int32_t opacite;
        QRgb copie; // the stamped pixel, from the red stroke over white
    } cas[] = {{255, qRgb(255, 0, 0)}, {100, qRgb(255, 245, 245)}};
    // Opacity 100 gives a stamp strength of 10, so white moves 10/255 of the way to red and green
    // and blue fall from 255 to 245.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.opacite);
        Travail(Unie(Qt::white));
        // Both go back to 0 and the opacity to full, so each pass starts with the same standard
        // stroke, whatever the previous pass left.
        D::ModePinceau = D::ModePinceauPrecedent = 0;
        D::OpacitePinceau = 255;
        TraitRouge();
        ASSERT_EQ(D::curImage.pixel(10, 10), qRgb(255, 0, 0));
        D::ModePinceau = 5;
        // Called after the change of brush kind and before the stamp's opacity is set, so the
        // stamp works on the picture that already holds the red stroke.
        P::Preparer();
        D::OpacitePinceau = c.opacite;

        // Alt and a click on the stroke: one stamp in place.
        D::SourisEnfoncee = vb::True;
        D::SourceCloneNouvelle = vb::True;
        D::DecalageClone = QPointF(0.0001, 0.0001);
        D::DecalageCloneFixe = vb::False;
        D::PremierPointFait = vb::False;
        // The point (10, 10) lies well inside the red square, and with a radius of 3 the whole tip
        // stays on red.
        D::SourisX = D::SourisY = 10;
        D::SourisPrecedenteX = D::SourisPrecedenteY = 10;
        mod_Pinceau::AppliquerPinceau();
        EXPECT_EQ(D::curImage.pixel(10, 10), qRgb(255, 0, 0)) << "the stroke stays under the source";

        // A stamp at (30, 20) takes the source at (10, 10).
        D::DecalageClone = QPointF(20, 10);
        D::DecalageCloneFixe = vb::True;
        D::PremierPointFait = vb::False;
        D::SourisX = 30;
        D::SourisY = 20;
        mod_Pinceau::DebutPinceau();
        mod_Pinceau::AppliquerPinceau();
        EXPECT_TRUE(Proche(D::curImage.pixel(30, 20), c.copie)) << std::hex << D::curImage.pixel(30, 20);
        EXPECT_EQ(D::curImage.pixel(10, 10), qRgb(255, 0, 0));
    }
}

TEST(CloneRegion, TheSweptRegionIsTheEllipsesAlongTheStepAndAFastStepLeavesGaps) {
    D::ImagePositionX = D::ImagePositionY = 0;
    // A step of 40 split into 100 parts puts the ellipses 0.4 apart, so they merge. With a radius
    // of 3 the region reaches from about 7 to 53 in x and up to 13 in y, which leaves y = 14
    // outside.
    const QPainterPath lent = mod_Copie::RegionBalayee(QPointF(50, 10), QPointF(10, 10), 6, 100, 0);
    // With odd-even filling, places covered by an even number of ellipses would count as holes.
    EXPECT_EQ(lent.fillRule(), Qt::WindingFill);
    for (double x : {8.0, 20.0, 30.0, 52.0}) EXPECT_TRUE(lent.contains(QPointF(x, 10))) << x;
    EXPECT_FALSE(lent.contains(QPointF(30, 14)));
    // A half-height ellipse turned a quarter turn stands upright.
    const QPainterPath debout = mod_Copie::RegionBalayee(QPointF(10, 10), QPointF(10, 10), 10, 50, float(M_PI / 2));
    EXPECT_TRUE(debout.contains(QPointF(10, 14)));
    EXPECT_FALSE(debout.contains(QPointF(14, 10)));
    // 101 ellipses 10 units apart, each 4 wide: gaps between them.
    const QPainterPath rapide = mod_Copie::RegionBalayee(QPointF(1000, 0), QPointF(0, 0), 4, 100, 0);
    // The ellipse around 10 covers 8 to 12 and the one around 0 ends at 2, so 5 lies in a gap.
    EXPECT_TRUE(rapide.contains(QPointF(10, 0)));
    EXPECT_FALSE(rapide.contains(QPointF(5, 0)));
}

// The stroke bitmap is filled row by row without building the region; it
// must hold the pixels whose centres the region (the one the display clips
// to) holds. Qt flattens the region's curves, so centres on the very edge may
// differ.
TEST(CloneRegion, TheStrokeBitmapHoldsThePixelsWhoseCentresTheSweptRegionHolds) {
    D::ImagePositionX = D::ImagePositionY = 0;
    struct Cas {
        const char* nom;
        QPointF p0, p2;
        int32_t d, rapport;
        float angle;
        double echelle;
    };
    const Cas cas[] = {
        {"short", QPointF(63.3, 40.7), QPointF(60, 40), 21, 100, 0, 1},
        {"long", QPointF(170.5, 90.25), QPointF(20, 30), 15, 60, 0.7f, 1},
        {"fast with gaps", QPointF(1000, 60), QPointF(0, 60), 4, 100, 0, 1},
        {"clamped at the picture edge", QPointF(3, 2), QPointF(-8.5, 115), 33, 45, 2.1f, 1},
        {"scaled picture", QPointF(90, 50), QPointF(40, 20), 17, 80, 0, 1.37},
    };
    for (const Cas& c : cas) {
        QImage obtenu(200, 120, QImage::Format_ARGB32);
        obtenu.fill(Qt::transparent);
        const QTransform echelle = QTransform::fromScale(c.echelle, c.echelle);
        mod_Copie::RemplirRegionBalayee(obtenu, echelle, c.p0, c.p2, c.d, c.rapport, c.angle);
        // The scale is applied to the finished region, so the reference is built in picture units
        // and only then enlarged, just as the tested function receives the scale apart from the
        // points.
        const QPainterPath region = echelle.map(mod_Copie::RegionBalayee(c.p0, c.p2, c.d, c.rapport, c.angle));
        int peints = 0, bords = 0;
        for (int y = 0; y < obtenu.height(); ++y)
            for (int x = 0; x < obtenu.width(); ++x) {
                const QRgb v = obtenu.pixel(x, y);
                // The fill has no smoothing: a pixel is either fully transparent or opaque white.
                ASSERT_TRUE(v == 0 || v == 0xFFFFFFFFu) << c.nom;
                peints += v != 0;
                const QPointF centre(x + 0.5, y + 0.5);
                const bool dedans = region.contains(centre);
                if ((v != 0) == dedans) continue;
                bool auBord = false;
                // A disagreement is accepted only if moving the centre by 0.02 in some direction
                // changes the region's answer, which means the centre lies practically on the
                // outline.
                for (const QPointF e : {QPointF(0.02, 0), QPointF(-0.02, 0), QPointF(0, 0.02), QPointF(0, -0.02)})
                    auBord |= region.contains(centre + e) != dedans;
                ASSERT_TRUE(auBord) << c.nom << " at " << x << "," << y;
                ++bords;
            }
        // Two empty results would agree everywhere, so at least one filled pixel is required. The
        // limit on edge pixels keeps the tolerance from hiding a shifted outline.
        EXPECT_GT(peints, 0) << c.nom;
        EXPECT_LE(bords, 3) << c.nom;
    }
}

// ---- Eraser ----

class Gomme : public TraitPinceau {
protected:
    void SetUp() override {
        TraitPinceau::SetUp();
        D::SousModeOutil = RetouchePinceauSimple;
        // A diameter of 20 puts the stamps 2 units apart, a tenth of it, and makes each one reach
        // 10 units around its centre.
        D::TaillePinceau = 20;
        // The eraser's entry builds its tip: hard and at full level, it is opaque.
        D::DuretePinceau = 100;
        D::NiveauBrosse = 255;
        D::TypePinceau = 0;
        D::PressionStylet = 1;
        // Spread, rotation and size changes are all off, so stamps fall at places that can be
        // computed. A test that needs one of them turns it on itself.
        D::NiveauDispersion = D::NiveauRotation = D::NiveauTaille = 0;
        D::DispersionActive = D::TailleActive = D::TaillePression = D::RotationActive = vb::False;
        D::PinceauFlipX = D::PinceauFlipY = vb::False;
        D::TexturePointe = QBrush();
        // A fixed seed makes the random draws the same on each run.
        mod_Gomme::Hasard().seed(7);
    }
    void TearDown() override {
        D::TexturePointe = QBrush();
        D::TailleActive = D::TaillePression = vb::False;
        D::PressionStylet = 1;
        TraitPinceau::TearDown();
    }
    void Preparer(const QImage& racine, const QImage& travail) {
        D::curImageTempGraphics.reset();
        // The eraser's root comes from the first undo state, so the root picture has to be the
        // working picture when the undo is initialised. Only then does the picture to erase take
        // its place, and the eraser is prepared last, when both exist.
        Travail(racine);
        mod_UndoRedoImage::InitialiserUndoImage();
        Travail(travail);
        // The backup gets the picture to erase, not the root. An eraser that took its pixels from
        // the backup would change nothing, and the tests would notice.
        D::curImageRoot = travail;
        mod_Gomme::PreparerGomme();
    }
    // One step of the eraser. The previous position is stored in whole units and the current one
    // as a float, so a fractional start would be cut off. Equal points give a single stamp.
    static void Trait(QPointF de, QPointF a) {
        D::SourisEnfoncee = vb::True;
        D::SourisPrecedenteX = int32_t(de.x());
        D::SourisPrecedenteY = int32_t(de.y());
        D::SourisX = float(a.x());
        D::SourisY = float(a.y());
        mod_Gomme::Gommer();
    }
};

TEST_F(Gomme, StampsFallEveryTenthOfTheDiameterAndFollowThePressure) {
    const struct {
        QPointF de, a;
        int32_t variante;
        size_t nombre;
        double ecart;
    } cas[] = {
        {{0, 0}, {50, 0}, 0, 25, 2.0},
        {{0, 0}, {50, 0}, 4, 50, 1.0},
        {{0, 0}, {0, -50}, 0, 25, 2.0},
        {{7, 7}, {7, 7}, 0, 1, 0.0},
    };
    for (const auto& c : cas) {
        D::TypePinceau = c.variante;
        const auto tampons = mod_Gomme::Tampons(c.de, c.a);
        ASSERT_EQ(tampons.size(), c.nombre) << c.variante;
        EXPECT_EQ(tampons[0].carre, QRectF(c.de.x() - 10, c.de.y() - 10, 20, 20));
        if (c.nombre > 1) {
            const QPointF d = tampons[1].carre.topLeft() - tampons[0].carre.topLeft();
            EXPECT_DOUBLE_EQ(std::hypot(d.x(), d.y()), c.ecart);
        }
    }
    D::TypePinceau = 0;
    // With a size level of 40 and half pressure the width is 14 of 20, which is what 0.4 + 0.6 *
    // 0.5 = 0.7 gives. The stamp shrinks around its centre, so the centre must not move.
    D::TailleActive = D::TaillePression = vb::True;
    D::NiveauTaille = 40;
    D::PressionStylet = 0.5f;
    const auto tampons = mod_Gomme::Tampons(QPointF(20, 20), QPointF(20, 20));
    ASSERT_EQ(tampons.size(), 1u);
    EXPECT_NEAR(tampons[0].carre.width(), 14.0, 1e-9) << "0.7 of the diameter";
    EXPECT_EQ(tampons[0].carre.center(), QPointF(20, 20));
}

TEST_F(Gomme, ErasingTakesPixelsBackToTheRootByTheTipsCover) {
    const QImage racine = Unie(QColor(200, 100, 50));
    const QImage travail = Unie(QColor(0, 0, 0, 255));
    Preparer(racine, travail);
    // An opaque tip: the pixels under it take their root value exactly.
    Trait(QPointF(10, 15), QPointF(10, 15));
    EXPECT_EQ(D::curImage.pixel(10, 15), racine.pixel(10, 15));
    EXPECT_EQ(D::curImage.pixel(35, 15), travail.pixel(35, 15));
    // A half-transparent tip: half way there, per byte, truncated.
    QImage pointe(20, 20, QImage::Format_ARGB32);
    pointe.fill(QColor(0, 0, 0, 128));
    D::TexturePointe = QBrush(pointe);
    // This stamp covers x from 20 on, clear of the first one, which ended there, so it starts from
    // untouched black.
    Trait(QPointF(30, 15), QPointF(30, 15));
    const QRgb p = D::curImage.pixel(30, 15);
    EXPECT_NEAR(qRed(p), 100, 1);
    EXPECT_NEAR(qGreen(p), 50, 1);
    EXPECT_NEAR(qBlue(p), 25, 1);
    // A stroke wholly outside the picture changes nothing.
    const QImage avant = D::curImage.copy();
    Trait(QPointF(200, 200), QPointF(260, 220));
    EXPECT_EQ(D::curImage, avant);
    // Where root and picture agree, nothing changes (under the plain disc:
    // the entry has built the tip again).
    Preparer(racine, racine);
    D::TexturePointe = QBrush();
    // A diagonal of many overlapping stamps: even repeated blending must not make equal pixels
    // drift.
    Trait(QPointF(5, 5), QPointF(35, 25));
    EXPECT_EQ(D::curImage, racine);
}

// The eraser's stroke, framed by the brush stroke's start and end, under the
// default brush kind and a soft tip: its end lays nothing more, and neither
// does a validation that follows (the stroke image is not a stroke layer).
TEST_F(Gomme, TheStrokeEndAndItsValidationLeaveTheErasedPictureAsItIs) {
    const QImage racine = Unie(QColor(200, 100, 50));
    // Within one shade: a soft tip's blend of two equal bytes truncates.
    const auto commeRacine = [&] {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (!Proche(D::curImage.pixel(x, y), racine.pixel(x, y))) return false;
        return true;
    };
    // These two kinds validate through the stroke layer, so they are the ones where the eraser's
    // own stroke image could be laid over the picture by mistake.
    for (const int32_t mode : {0, 1}) {
        D::ModePinceau = mode;
        D::DuretePinceau = 0;
        // Root and picture are equal, so the erasing itself shows nothing. A visible difference
        // can then only come from the end of the stroke or from the validation.
        Preparer(racine, racine);
        mod_Pinceau::DebutPinceau();
        Trait(QPointF(5, 15), QPointF(35, 15));
        mod_Pinceau::TerminerPinceau();
        EXPECT_TRUE(commeRacine()) << mode << " " << std::hex << D::curImage.pixel(20, 15);
        // At 100 % anything wrongly taken for a stroke would be laid at full strength, where it
        // shows most.
        D::Attenuation = 100;
        mod_Pinceau::ValiderPinceau();
        EXPECT_TRUE(commeRacine()) << mode << " " << std::hex << D::curImage.pixel(20, 15);
    }
}

TEST_F(Gomme, TheRootIsTheBaseStateOrTheBackupWithOneMessageWhenTheBaseIsUnreadable) {
    const QImage racine = Unie(QColor(200, 100, 50));
    const QImage sauvegarde = Unie(QColor(10, 20, 30));
    struct Cas {
        const char* nom;
        bool masque;
        int base; // 0 right size, 1 missing, 2 another size
        QRgb attendu;
        size_t messages;
    } cas[] = {
        {"base", false, 0, racine.pixel(0, 0), 0},
        {"missing", false, 1, sauvegarde.pixel(0, 0), 1},
        {"other size", false, 2, sauvegarde.pixel(0, 0), 1},
        {"mask editing", true, 0, sauvegarde.pixel(0, 0), 0},
    };
    for (const Cas& c : cas) {
        Travail(racine);
        // Writes the base state again for each case, since the case before may have deleted it or
        // replaced it with another size.
        mod_UndoRedoImage::InitialiserUndoImage();
        const QString base = undo_files::Chemin(D::DossierUndoImage, 0);
        if (c.base == 1) QFile::remove(base);
        if (c.base == 2) mod_UndoRedoImage::EcrireDump(base, std::vector<uint8_t>(10 * 4 * 10 + 1, 255), 10, 10);
        // The flag is up only while the eraser is prepared and down again before the stroke, so
        // the root must be chosen during the preparation.
        D::EditionMasque = vb::ToBool16(c.masque);
        // Black differs from both the root and the backup, so the erased pixel tells which of the
        // two was used.
        Travail(Unie(Qt::black));
        D::curImageRoot = sauvegarde;
        const size_t avant = dialogs_.asked().size();
        mod_Gomme::PreparerGomme();
        D::EditionMasque = vb::False;
        EXPECT_EQ(dialogs_.asked().size() - avant, c.messages) << c.nom;
        Trait(QPointF(10, 15), QPointF(10, 15));
        EXPECT_EQ(D::curImage.pixel(10, 15), c.attendu) << c.nom << " " << std::hex << D::curImage.pixel(10, 15);
        EXPECT_NE(qAlpha(D::curImage.pixel(10, 15)), 0) << "never erased to transparent black";
    }
    // The mask case comes last and shows no message, so the latest one belongs to the base of
    // another size.
    EXPECT_EQ(dialogs_.asked().back().text, captions_propres::Texte(captions_propres::RacineGommeCopie));
}

// ---- Fade redraw ----

TEST_F(TraitPinceau, TheFadeShowsTheUntouchedPictureWithTheEditOverItAtItsPercent) {
    D::GraphicsCanvas.Redimensionner(QSize(W, H));
    D::EcranRefLargeur = W;
    D::EcranRefHauteur = H;
    D::VueEnCache = QImage();
    // Untouched picture white, layer red, working picture blue: the colour on the canvas tells
    // which of them the redraw used for each brush kind.
    D::curImageRoot = Unie(Qt::white);
    Calque(Unie(Qt::red));
    Travail(Unie(Qt::blue));
    // Makes the job run within the call that launches it, so the canvas can be read right after.
    D::SansThread = true;
    const struct {
        int32_t mode, type, pourcent;
        QRgb pixel;
    } cas[] = {
        {0, 0, 0, qRgb(255, 255, 255)},   {0, 0, 100, qRgb(255, 0, 0)}, {0, 0, 1, qRgb(255, 253, 253)},
        {0, 6, 100, qRgb(0, 0, 255)},     {3, 0, 100, qRgb(0, 0, 255)}, {8, 0, 100, qRgb(0, 0, 255)},
        {1, 0, 100, qRgb(255, 0, 0)},     {5, 0, 100, qRgb(0, 0, 255)}, {9, 0, 100, qRgb(0, 0, 255)},
        {7, 0, 100, qRgb(0, 0, 255)},
    };
    for (const auto& c : cas) {
        D::ModePinceau = c.mode;
        D::TypePinceau = c.type;
        // The cached background and view from the pass before are discarded, so each case has to
        // build the display again.
        D::CacheFondValide = false;
        D::VueEnCache = QImage();
        // Here the percent is set directly: 0 shows only the untouched picture and 100 the full
        // edit. At 1 %, red over white leaves about 252 in green and blue, within the tolerance of
        // the expected 253.
        D::Attenuation = c.pourcent;
        D::ActionEnCours = false;
        ASSERT_TRUE(worker_jobs::Lancer(20));
        EXPECT_FALSE(D::ActionEnCours);
        EXPECT_TRUE(D::CacheFondValide.load());
        // Qt's opacity steps are 1/256: within 2 of the exact blend.
        EXPECT_TRUE(Proche(D::GraphicsCanvas.Tampon().pixel(10, 10), c.pixel, 2))
            << c.mode << "/" << c.type << " at " << c.pourcent << ": " << std::hex
            << D::GraphicsCanvas.Tampon().pixel(10, 10);
    }
    // The fixture's TearDown does not touch these, so the test puts them back for those that
    // follow.
    D::SansThread = false;
    D::EcranRefLargeur = D::EcranRefHauteur = 0;
}

} // namespace
