// The status bar's message texts: the hint of each tool, the save message,
// and the page format with the dragged size of a new shape.
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_system.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "i18n/mod_Chargement.h"
#include "i18n/mod_Commentaires.h"
#include "i18n/state_captions.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using mod_Commentaires::TexteCommentaire;
using mod_Commentaires::TexteTailleForme;

// N is the text of caption n in the made-up table, B a run of n spaces, and G a further hint:
// eight spaces, then its caption. N(12) + G(0) is thus "c12", eight spaces and "c0".
QString N(int n) { return QStringLiteral("c%1").arg(n); }
QString B(int n) { return QString(n, QLatin1Char(' ')); }
QString G(int n) { return B(8) + N(n); }

// The functions under test read their whole input from the globals of mod_Declaration, so the
// fixture fills a caption table where each text is its own number: a failed comparison then shows
// which caption was taken. Tests that need real texts replace that table themselves.
class StatusHintsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Sizes such as 600.5 are expected with a point, whatever the locale of the machine.
        QLocale::setDefault(QLocale::c());
        D::Captions.clear();
        for (int n = 0; n <= 1150; ++n) D::Captions.push_back(N(n));
        Reset();
    }
    void TearDown() override {
        Reset();
        D::Captions.clear();
        // Some tests install a service that writes to a local variable by reference. It must go
        // with the test, or a later call would write to a variable that no longer exists.
        main_window::Services() = ServicesFenetre{};
        QLocale::setDefault(QLocale::system());
    }
    // Also called between the cases of a table, so it has to cover every global that a case sets.
    // A case that touches a new one needs it added here, or its value leaks into the cases after
    // it. The captions are left alone.
    static void Reset() {
        D::ModeOutil = D::SousModeOutil = 0;
        D::ModeUnion = D::ModeIntersection = D::ModeExclusion = vb::False;
        D::TabletteConnectee = D::Option6510 = D::Option3001 = D::Option3002 = vb::False;
        D::ModePinceau = D::ModeDetourage = D::ModePinceauSelection = 0;
        // The one flag that starts as true: the case of the 3D tool by corners is the one that
        // turns it off.
        D::Effet3DParAngles = vb::True;
        D::GenrePage = D::FormatPapier = D::FormatGenre2 = D::FormatGenre3 = D::FormatGenre4 = D::FormatGenre5 = 0;
        D::IndexUnite = D::IndexDPI = 0;
        D::DocLargeur = D::DocHauteur = 0;
        D::PageLargeur = D::PageHauteur = 0;
        D::Zoom = 0;
        D::SourisX = D::SourisY = 0;
        D::SourisDepartX = D::SourisDepartY = 0;
    }
};

TEST_F(StatusHintsTest, EachToolShowsItsHint) {
    using namespace tool_modes;
    // The argument 1003 asks for the save message, while 0 asks for the hint of the current tool.
    EXPECT_EQ(TexteCommentaire(1003), QStringLiteral("  Enregistrement terminé..."));
    D::ModeOutil = OutilTexte;
    EXPECT_EQ(TexteCommentaire(1003), QStringLiteral("  Enregistrement terminé...")) << "whatever the tool";

    // Each `set` runs on freshly reset globals and so names just what differs from them. `text`
    // omits the two spaces that open every hint; the loop adds them.
    const struct {
        const char* name;
        std::function<void()> set;
        QString text;
    } cases[] = {
        {"select", [] { D::ModeOutil = OutilSelection; }, N(10)},
        {"rectangle with union", [] { D::ModeOutil = OutilRectangle; D::ModeUnion = vb::True; }, N(12) + G(0)},
        {"rectangle alone", [] { D::ModeOutil = OutilRectangle; }, N(12)},
        {"ellipse, all three", [] { D::ModeOutil = OutilCercle; D::ModeUnion = D::ModeIntersection = D::ModeExclusion = vb::True; },
         N(13) + G(0) + G(1) + G(2)},
        {"library shape alone", [] { D::ModeOutil = OutilForme; }, QString()},
        {"calligraphy, no tablet, pressure on", [] { D::ModeOutil = OutilCalligraphie; D::Option6510 = vb::True; }, N(17) + G(6)},
        {"calligraphy, tablet", [] { D::ModeOutil = OutilCalligraphie; D::TabletteConnectee = vb::True; }, N(17) + G(7)},
        {"calligraphy, tablet and pressure",
         [] { D::ModeOutil = OutilCalligraphie; D::TabletteConnectee = D::Option6510 = vb::True; }, N(17) + G(8)},
        {"shadow", [] { D::ModeOutil = OutilOmbre; }, N(49)},
        {"table shows nothing", [] { D::ModeOutil = OutilTableau; }, QString()},
        {"brush type 7", [] { D::ModeOutil = OutilRetouche; D::SousModeOutil = RetouchePinceau; D::ModePinceau = 7; }, N(41)},
        {"brush type 2 in the inverted selection",
         [] { D::ModeOutil = OutilRetouche; D::SousModeOutil = RetouchePinceau; D::ModePinceau = 2; D::Option3001 = D::Option3002 = vb::True; },
         N(33) + G(29) + G(31)},
        {"motif without the selection limit",
         [] { D::ModeOutil = OutilRetouche; D::SousModeOutil = RetoucheMotif; D::Option3002 = vb::True; }, N(42) + G(34)},
        {"filter in the selection", [] { D::ModeOutil = OutilRetouche; D::SousModeOutil = RetoucheFiltre; D::Option3001 = vb::True; },
         N(43) + G(32)},
        {"cut-out", [] { D::ModeOutil = OutilRetouche; D::SousModeOutil = RetoucheDetourage; D::ModeDetourage = 0; D::ModePinceauSelection = 2; },
         N(45) + G(23) + G(29) + G(28)},
        {"3D by corners", [] { D::ModeOutil = OutilRetouche; D::SousModeOutil = RetoucheEffet3D; D::Effet3DParAngles = vb::False; }, N(47)},
        {"blend layers", [] { D::ModeOutil = OutilRetouche; D::SousModeOutil = 10; },
         QStringLiteral("Outil de fusion de calques : éditez votre calque, puis choisissez votre mode de fusion.")},
    };
    for (const auto& c : cases) {
        // Without this the union set for "rectangle with union" would still add its hint to
        // "rectangle alone".
        Reset();
        c.set();
        // A tool with no hint has an empty text here and still yields the two spaces, which clears
        // the pane. That differs from std::nullopt, which leaves the pane untouched.
        EXPECT_EQ(TexteCommentaire(0), B(2) + c.text) << c.name;
    }

    // A caption the table lacks leaves the pane as it was.
    Reset();
    D::ModeOutil = OutilRetouche;
    D::SousModeOutil = RetoucheMasque;
    // Captions 0 to 47 remain, which is too few for the hint of this tool.
    D::Captions.resize(48);
    EXPECT_EQ(TexteCommentaire(0), std::nullopt);
    QString shown = QStringLiteral("before");
    main_window::Services().AfficherTexteEtat = [&](const QString& t) { shown = t; };
    mod_Commentaires::AfficherCommentaire(0);
    EXPECT_EQ(shown, QStringLiteral("before"));
    // The save message still comes out with the shortened table, since its text isn't taken from
    // the captions.
    mod_Commentaires::AfficherCommentaire(1003);
    EXPECT_EQ(shown, QStringLiteral("  Enregistrement terminé..."));
}

// The shipped languages write every hint the Parts compose: the texts are
// those of the file, none blank, in the order and with the gaps above.
TEST_F(StatusHintsTest, TheShippedLanguagesWriteTheHints) {
    // Must be set before the language files are read, as they are looked up under this folder. The
    // variable stays set for the rest of the process.
    qputenv("QB_PROGRAM_FOLDER", QB_SOURCE_RESOURCES);
    for (const char* language : {"Français", "English", "Spanish", "Deutsch"}) {
        SCOPED_TRACE(language);
        // Replaces the made-up table of SetUp with the shipped texts. The caption numbers used
        // below are those that hold after the renumbering.
        D::Captions = mod_Chargement::CaptionsFromText(mod_Chargement::LireFichierLangue(QString::fromUtf8(language)));
        ASSERT_TRUE(mod_Chargement::RenumberCaptionsAfterLoad());
        // The expected and the actual text both come from the same table, so a blank caption would
        // match itself unnoticed. Hence the separate check that it has a text.
        auto C = [](int n) {
            const QString c = D::Captions.at(size_t(n));
            EXPECT_FALSE(c.trimmed().isEmpty()) << "caption " << n;
            return c;
        };
        // Built anew for each language, because the texts are put together from the captions at
        // the moment the array is initialised.
        const struct {
            const char* name;
            std::function<void()> set;
            QString text;
        } cases[] = {
            {"calligraphy without a tablet", [] { D::ModeOutil = tool_modes::OutilCalligraphie; }, C(17) + B(8) + C(6)},
            {"rectangle with union", [] { D::ModeOutil = tool_modes::OutilRectangle; D::ModeUnion = vb::True; },
             C(12) + B(8) + C(0)},
            {"brush of type 0",
             [] { D::ModeOutil = tool_modes::OutilRetouche; D::SousModeOutil = tool_modes::RetouchePinceau; },
             C(41) + B(8) + C(29) + B(8) + C(30) + B(8) + C(31)},
        };
        for (const auto& c : cases) {
            Reset();
            c.set();
            EXPECT_EQ(TexteCommentaire(0), B(2) + c.text) << c.name;
        }

        // An A4 page at 300 dpi, a 50 x 20 mm rectangle.
        Reset();
        // At zoom 1 the page is 840 pixels wide for 210 mm, so 4 pixels make 1 mm: the drag of 200
        // by 80 pixels is 50 by 20 mm. At 300 dpi, 50 / 25.4 * 300 = 590.55 and 20 / 25.4 * 300 =
        // 236.2, shown as 590 and 236: the fraction is dropped, not rounded to the nearest.
        D::ModeOutil = tool_modes::OutilRectangle;
        D::GenrePage = 1;
        D::FormatPapier = 2;
        D::DocLargeur = 210;
        D::DocHauteur = 297;
        D::IndexDPI = 3;
        D::PageLargeur = 840;
        D::PageHauteur = 1188;
        D::Zoom = 1;
        D::SourisDepartX = D::SourisDepartY = 100;
        D::SourisX = 300;
        D::SourisY = 180;
        EXPECT_EQ(TexteTailleForme(), B(4) + QStringLiteral("Format \"A4\"   210  X  297  mm") + B(25) + C(3) +
                                          QStringLiteral(" :    50 X 20  mm") + B(10) + QStringLiteral("300 dpi") +
                                          B(10) + QStringLiteral("590 X 236  pixel"));
    }
    // German is last in the list above, so its captions are still loaded here.
    EXPECT_EQ(D::Captions.at(12), QStringLiteral("Ziehen Sie, um ein Rechteck zu zeichnen; Umschalt zeichnet ein Quadrat"));
    // Neither Reset nor TearDown touches Langue, so it is put back by hand.
    D::Langue = 0;
}

// Uses the numbers of the A4 case above, but with the made-up captions, so the expected text shows
// that the rectangle's label is caption 3.
TEST_F(StatusHintsTest, AnA4DragShowsItsSizeInMillimetresAndPixels) {
    D::ModeOutil = tool_modes::OutilRectangle;
    D::GenrePage = 1;
    D::FormatPapier = 2;
    D::DocLargeur = 210;
    D::DocHauteur = 297;
    D::IndexDPI = 3;
    D::PageLargeur = 840;
    D::PageHauteur = 1188;
    D::Zoom = 1;
    D::SourisDepartX = 100;
    D::SourisDepartY = 100;
    D::SourisX = 300; // 200 pixels: 50 mm
    D::SourisY = 180; // 80 pixels: 20 mm
    EXPECT_EQ(TexteTailleForme(), B(4) + QStringLiteral("Format \"A4\"   210  X  297  mm") + B(25) + N(3) +
                                      QStringLiteral(" :    ") + QStringLiteral("50 X 20  mm") + B(10) +
                                      QStringLiteral("300 dpi") + B(10) + QStringLiteral("590 X 236  pixel"));
    QString shown;
    // The size goes to the same service as the hints, so both share one pane and the later call
    // replaces the earlier text.
    main_window::Services().AfficherTexteEtat = [&](const QString& t) { shown = t; };
    mod_Commentaires::AfficherTailleForme();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("590 X 236  pixel")));

    // A page or zoom of zero size leaves the pane as it was.
    D::Zoom = 0;
    EXPECT_EQ(TexteTailleForme(), std::nullopt);
    // The zoom is made valid again so that the zero page width alone accounts for the second
    // refusal.
    D::Zoom = 1;
    D::PageLargeur = 0;
    EXPECT_EQ(TexteTailleForme(), std::nullopt);
}

TEST_F(StatusHintsTest, OtherFormatsAndTheRoundingOfTheDrag) {
    // A free page in pixels: no resolution, no second size; the extent is
    // the rounded-down difference, so 3.5 pixels left counts 4 and right 3.
    D::ModeOutil = tool_modes::OutilMainLevee;
    // With unit 1 the page is measured in pixels. It is 800 wide both as a document and on screen,
    // so at zoom 1 a dragged pixel counts as one pixel of the page.
    D::GenrePage = 0;
    D::IndexUnite = 1;
    // A resolution is chosen and yet absent from the expected text, which ends right after the
    // extent.
    D::IndexDPI = 3;
    D::DocLargeur = 800;
    D::DocHauteur = 600.5f;
    D::PageLargeur = 800;
    D::PageHauteur = 600;
    D::Zoom = 1;
    D::SourisDepartX = 10;
    // 6.5 - 10 = -3.5 is rounded down to -4 and shown without its sign.
    D::SourisX = 6.5f;
    EXPECT_EQ(TexteTailleForme(), B(4) + N(168) + B(3) + QStringLiteral("800  X  600.5  pixel") + B(25) +
                                      QStringLiteral("4  X  0  pixel"));
    D::SourisX = 13.5f;
    EXPECT_TRUE(TexteTailleForme()->endsWith(QStringLiteral("3  X  0  pixel")));

    // Screen sizes, then Legal.
    D::GenrePage = 4;
    // The label carries its own size, 1024 X 768; the document's 800 by 600.5 isn't shown for this
    // kind of page.
    D::FormatGenre4 = 2;
    EXPECT_EQ(TexteTailleForme(), B(4) + N(171) + QStringLiteral(" 1024 X 768  pixel     ") + B(25) +
                                      QStringLiteral("3  X  0  pixel"));
    // This kind of page is given in millimetres although IndexUnite still says pixels.
    D::GenrePage = 5;
    D::FormatGenre5 = 1;
    D::IndexDPI = 0;
    EXPECT_TRUE(TexteTailleForme()->startsWith(B(4) + N(173) + B(4) + QStringLiteral("800  X  600.5  mm") + B(25)));
    // The pixel size is worked out from the millimetres already rounded down: 3.5 becomes 3, and 3
    // / 25.4 * 72 = 8.5 gives 8. Starting from 3.5 it would be 9.
    EXPECT_TRUE(TexteTailleForme()->endsWith(QStringLiteral("3 X 0  mm") + B(10) + QStringLiteral("72 dpi") + B(10) +
                                             QStringLiteral("8 X 0  pixel")));
    // An A position beyond A0 gives no label.
    D::GenrePage = 1;
    D::FormatPapier = 7;
    // Without a label the size follows the four opening spaces directly.
    EXPECT_TRUE(TexteTailleForme()->startsWith(B(4) + QStringLiteral("800  X  600.5  mm")));
}

} // namespace
