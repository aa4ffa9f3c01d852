// The tip windows: each loads its texts and its box from its row, the box
// writes the tip's flag at once, and the openers skip a tip whose flag is
// set except the guide and optimising tips. In the started program a tip
// ticked "don't show again" stays away after a restart.
#include "core/PreferencesFichier.h"
#include "canvas/input/state_input.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/object_kinds.h"
#include "document/state_project.h"
#include "document/command_ids.h"
#include "document/state_editing.h"
#include "i18n/mod_Chargement.h"
#include "support/numbered_captions.h"
#include "support/window_fixture.h"
#include "ui/frm_Tip.h"
#include "vector/frm_Trace.h"
#include "ui/state_shell.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLocale>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
namespace ids = command_ids;
using F = frm_Tip::Fenetre;

// The caption table and the preferences are globals, so each test starts from numbered captions
// and default preferences. An expected text such as "#680" therefore says that the tip read
// caption 680, whatever the shipped languages hold.
class TipWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetNumberedCaptions();
        D::Preferences = PreferencesFichier();
    }
    void TearDown() override {
        D::Captions.clear();
        D::Preferences = PreferencesFichier();
    }
    // The tip's row holds a pointer to a member of PreferencesFichier, and applying it to the live
    // preferences gives a reference. Assigning through Drapeau thus changes the same field that
    // the box reads and writes.
    static vb::Bool16& Drapeau(F f) { return D::Preferences.*frm_Tip::LigneDe(f).drapeau; }
};

struct CasTexte {
    F fenetre;
    const char* nom;
    const char* titre;
    const char* texte;
};

TEST_F(TipWindowTest, EachWindowTakesItsTitleTextAndButtonsFromItsRow) {
    // The expected strings also fix how a row joins its captions: a single line break within a
    // paragraph, two between paragraphs. The star and rectangle tips share title 764 and the
    // paragraphs 767 and 768, and differ only in their first one, 766 or 765.
    const CasTexte cas[] = {
        {F::Combinaison, "frm_TipCombinaison", "#680", "#681\n#682\n#683"},
        {F::Etoile, "frm_TipEtoile", "#764", "#766\n\n#767\n\n#768"},
        {F::Rectangle, "frm_TipRectangle", "#764", "#765\n\n#767\n\n#768"},
        {F::Reduire, "frm_TipReduire", "#161", "#794\n#795\n\n#796\n#797"},
        {F::Horizon, "frm_Horizon", "  #704", "#705\n\n#706"},
    };
    for (const CasTexte& c : cas) {
        frm_Tip tip(frm_Tip::LigneDe(c.fenetre));
        EXPECT_EQ(tip.objectName(), QString::fromLatin1(c.nom));
        EXPECT_EQ(tip.windowTitle(), QString::fromUtf8(c.titre)) << c.nom;
        EXPECT_EQ(tip.lblComment->text(), QString::fromUtf8(c.texte)) << c.nom;
    }
    frm_Tip combinaison(frm_Tip::LigneDe(F::Combinaison));
    EXPECT_EQ(combinaison.chkAffichage->text(), "#660");
    EXPECT_EQ(combinaison.cmdFermer->text(), "#661");
    // The designed size, or taller where this desktop's font needs more room.
    EXPECT_EQ(combinaison.width(), 9228 / 15);
    // Designed sizes are divided by 15 as integers, which drops the fraction: 9228 / 15 is 615 and
    // 1728 / 15 is 115. Only the height may exceed its value, because labels grow downwards and
    // never sideways.
    EXPECT_GE(combinaison.height(), 1728 / 15);
    // The horizon help keeps the texts it was designed with.
    frm_Tip horizon(frm_Tip::LigneDe(F::Horizon));
    // This box has its own object name and fixed words. With the numbered table loaded, a text
    // taken from a caption would read "#" and a number, so the plain French shows that the table
    // was not used.
    EXPECT_EQ(horizon.chkAffichage->objectName(), "chfAffiche");
    EXPECT_EQ(horizon.chkAffichage->text(), "Ne plus afficher cette page");
    EXPECT_EQ(horizon.cmdFermer->text(), "Fermer");
}

TEST_F(TipWindowTest, TheBoxStartsFromTheFlagExceptForTheOptimisingTip) {
    // The flag must be set before the tip is built, since the box takes its state at construction.
    // Reading the flag again afterwards checks that ticking the box during the load did not write
    // a different value back.
    for (F f : {F::Glyph, F::Ombre, F::Recadrer, F::Repere, F::Horizon, F::Correcteur}) {
        Drapeau(f) = vb::True;
        frm_Tip tip(frm_Tip::LigneDe(f));
        EXPECT_TRUE(tip.chkAffichage->isChecked()) << frm_Tip::LigneDe(f).nom;
        EXPECT_EQ(Drapeau(f), vb::True);
    }
    Drapeau(F::Reduire) = vb::True;
    frm_Tip reduire(frm_Tip::LigneDe(F::Reduire));
    EXPECT_FALSE(reduire.chkAffichage->isChecked());
    EXPECT_EQ(Drapeau(F::Reduire), vb::True) << "loading does not clear the flag";
}

TEST_F(TipWindowTest, TheBoxWritesTheFlagAtOnceAndGreyedCountsAsTicked) {
    frm_Tip tip(frm_Tip::LigneDe(F::Etoile));
    tip.chkAffichage->click();
    EXPECT_EQ(D::Preferences.TipEtoileMasque, vb::True);
    tip.chkAffichage->click();
    EXPECT_EQ(D::Preferences.TipEtoileMasque, vb::False) << "ticked then cleared";
    // The second click left the flag false, so the true expected here can only come from the
    // partly checked state and not from the first click.
    tip.chkAffichage->setTristate(true);
    tip.chkAffichage->setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(D::Preferences.TipEtoileMasque, vb::True);
    tip.cmdFermer->click();
    EXPECT_FALSE(tip.isVisible());
}

// Under a dialog script a tip is one message: yes ticks its box.
TEST_F(TipWindowTest, AScriptedYesTicksTheBoxAndAnyOtherAnswerClosesAsItIs) {
    // The script has to exist before the tip is opened, and each answer is given before the call
    // it serves. The OK leaves the flag clear and the second call asks again, hence two messages
    // in all.
    qb::DialogScript script;
    script.answerMessage(vb::vbOK);
    frm_Tip::AfficherModal(F::Recadrer, nullptr);
    EXPECT_EQ(D::Preferences.TipRecadrerMasque, vb::False);
    script.answerMessage(vb::vbYes);
    frm_Tip::AfficherModal(F::Recadrer, nullptr);
    EXPECT_EQ(D::Preferences.TipRecadrerMasque, vb::True);
    ASSERT_EQ(script.asked().size(), 2u);
    EXPECT_EQ(script.asked()[0].title, "#696");
    EXPECT_EQ(script.unexpected(), 0);
}

// The glyph mode's end asks a question: "Oui" and "Non" in place of the
// close button, "Oui" taking the focus; its box writes its flag like a tip's.
TEST_F(TipWindowTest, TheGlyphEndTipAsksWithYesAndNo) {
    frm_Tip tip(frm_Tip::LigneDe(F::FinGlyph));
    EXPECT_EQ(tip.objectName(), "frm_TipFinGlyph");
    EXPECT_EQ(tip.windowTitle(), "#689");
    EXPECT_EQ(tip.lblComment->text(), "#690");
    // 7116 / 15 gives 474 and 1428 / 15 gives 95. The same division below puts "Oui" at 280, 80
    // wide, and "Non" at 376, 81 wide, so the two designed widths of 1212 and 1215 end one pixel
    // apart.
    EXPECT_EQ(tip.size(), QSize(7116 / 15, 1428 / 15));
    // Which buttons exist depends on the row, and those a tip does not have are null pointers.
    // Code that handles tips in general must test cmdFermer, cmdOui and cmdNon before using them.
    EXPECT_EQ(tip.cmdFermer, nullptr);
    ASSERT_NE(tip.cmdOui, nullptr);
    ASSERT_NE(tip.cmdNon, nullptr);
    EXPECT_EQ(tip.cmdOui->text(), "#662");
    EXPECT_EQ(tip.cmdNon->text(), "#663");
    EXPECT_TRUE(tip.cmdOui->isDefault());
    EXPECT_EQ(tip.cmdOui->geometry(), QRect(4200 / 15, 840 / 15, 1212 / 15, 375 / 15));
    EXPECT_EQ(tip.cmdNon->geometry(), QRect(5640 / 15, 840 / 15, 1215 / 15, 375 / 15));
    tip.chkAffichage->click();
    EXPECT_EQ(D::Preferences.TipFinGlyphMasque, vb::True);
    tip.cmdNon->click();
    EXPECT_FALSE(tip.isVisible());

    // Scripted, the question is a yes/no message.
    qb::DialogScript script;
    // The click on the box above has set this tip's flag, yet the question is still expected once.
    // Skipping a flagged tip is thus the caller's decision and not something AfficherModal does
    // here.
    script.answerMessage(vb::vbNo);
    frm_TipFinGlyph::AfficherModal(nullptr);
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].style, vb::vbYesNo);
    EXPECT_EQ(script.asked()[0].text, "#690");
    EXPECT_EQ(script.unexpected(), 0);
}

// The trace-colour window: no box nor button of its own, the eyedropper
// armed at its load with the border-colour mode left first, one window at
// a time over the main window, which it does not hold.
TEST_F(TipWindowTest, TheTraceColourWindowArmsTheTraceEyedropperAndStaysOpen) {
    int bordures = 0;
    // The hook replaces the real way out of the border-colour mode with a counter. It captures a
    // local by reference, so it must be removed before the test returns, as the last line does.
    main_window::Services().FermerBordureColor = [&bordures] { ++bordures; };
    QWidget fenetre;
    fenetre.resize(800, 600);
    // The first pass opens the window with the border-colour mode on and the second with it off,
    // so the hook should run once in two openings. The eyedropper is cleared in each pass so that
    // the true read afterwards comes from that opening.
    for (const bool bordure : {true, false}) {
        D::ModeCouleurBordure = vb::ToBool16(bordure);
        D::PipetteTrace = vb::False;
        frm_TraceDefColor::AfficherEnfant(&fenetre);
        EXPECT_EQ(D::PipetteTrace, vb::True);
    }
    EXPECT_EQ(bordures, 1) << "the border-colour mode is left only when it is on";
    frm_Tip* tip = frm_TraceDefColor::Instance();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(fenetre.findChildren<QDialog*>().size(), 1) << "one window at a time";
    EXPECT_TRUE(tip->isVisible());
    EXPECT_FALSE(tip->isModal());
    EXPECT_EQ(tip->objectName(), "frm_TraceDefColor");
    EXPECT_EQ(tip->windowTitle(), "  #474");
    EXPECT_EQ(tip->lblComment->text(), "#475");
    ASSERT_NE(tip->Label2, nullptr);
    EXPECT_EQ(tip->Label2->text(), "#476");
    ASSERT_NE(tip->cmdPicker, nullptr);
    EXPECT_EQ(tip->cmdPicker->toolTip(), QString::fromUtf8("Capture d'écran"));
    EXPECT_EQ(tip->chkAffichage, nullptr);
    EXPECT_EQ(tip->cmdFermer, nullptr);
    EXPECT_EQ(tip->size(), QSize(7224 / 15, 1248 / 15));
    // The window is a child of the local widget, which would delete it on leaving the test.
    // Unloading it while the parent still lives makes the null instance the work of Decharger
    // itself.
    frm_TraceDefColor::Decharger();
    EXPECT_EQ(frm_TraceDefColor::Instance(), nullptr);
    D::PipetteTrace = vb::False;
    D::ModeCouleurBordure = vb::False;
    main_window::Services().FermerBordureColor = nullptr;
}

class PageFormatTipTest : public TipWindowTest {
protected:
    // These tests also change page globals that the base fixture does not know about. They are put
    // back here first, then the base clears the captions and preferences, so no page size or
    // object reaches the next test.
    void TearDown() override {
        D::Objets.clear();
        D::OngletSortie = 0;
        D::FormatPhysique = vb::False;
        D::IndexDPI = 0;
        D::DocLargeur = D::DocHauteur = 0;
        TipWindowTest::TearDown();
    }
};

TEST_F(PageFormatTipTest, ThePageLineGivesTheSizeAndTheResolutionOfItsIndex) {
    // The page line is expected to hold "210.5". The C locale fixes the point as decimal sign,
    // where a French default would write a comma.
    QLocale::setDefault(QLocale::c());
    D::DocLargeur = 210.5f;
    D::DocHauteur = 297;
    D::FormatPhysique = vb::True;
    // Indexes 0 to 4 select a resolution, and one outside that range on either side gives "0": 5
    // lies just past the end and -1 just before the start.
    const std::pair<int, const char*> cas[] = {
        {0, "72"}, {1, "96"}, {2, "150"}, {3, "300"}, {4, "600"}, {5, "0"}, {-1, "0"},
    };
    for (const auto& [index, dpi] : cas) {
        D::IndexDPI = index;
        EXPECT_EQ(frm_TipFormat::LignePage(), QStringLiteral("210.5 X 297 mm    %1 DPI").arg(dpi)) << index;
    }
    frm_Tip mm(frm_Tip::LigneDe(F::Format));
    // With a physical format the first line of this label is left empty, while the pixel format
    // below puts caption 772 there. The other lines are the same and keep their places in both
    // cases.
    EXPECT_EQ(mm.lblComment2->text(), "\n#773\n#774\n\n#775");

    D::FormatPhysique = vb::False;
    D::DocLargeur = 800;
    D::DocHauteur = 600;
    frm_Tip pixels(frm_Tip::LigneDe(F::Format));
    EXPECT_EQ(pixels.lblComment1->text(), "800 X 600 pixel");
    EXPECT_EQ(pixels.lblComment2->text(), "#772\n#773\n#774\n\n#775");
    EXPECT_EQ(pixels.lblComment->text(), "#771");
}

TEST_F(PageFormatTipTest, TheTextAndTableNoteShowsOnlyOnThePrintTabWithOneOnThePage) {
    struct Cas {
        int onglet;
        uint8_t genre;
        bool visible;
    };
    const Cas cas[] = {
        {5, object_kinds::GenreTexte, true},
        {5, object_kinds::GenreTableau, true},
        {5, 1, false},
        {4, object_kinds::GenreTexte, false},
    };
    // The page is rebuilt for each case with three objects, and only the last one gets the kind
    // under test, so the search has to go past the first two. The fourth case has a text on the
    // page but tab 4, and the note stays hidden.
    for (const Cas& c : cas) {
        D::Objets.assign(3, ObjetDessin());
        D::Objets[2].TypeObjet = c.genre;
        D::OngletSortie = c.onglet;
        frm_Tip tip(frm_Tip::LigneDe(F::Format));
        // The tip is never shown in this test, so isVisible would be false for each label.
        // isVisibleTo tells whether the label would appear if the tip were shown.
        EXPECT_EQ(tip.lblComment3->isVisibleTo(&tip), c.visible) << c.onglet << " " << int(c.genre);
        EXPECT_EQ(tip.lblComment3->text(), "#798\n#799");
    }
    D::Objets.clear();
    EXPECT_FALSE(frm_TipFormat::GetProjetTexteTableau()) << "an empty page";
}

// The designed heights hold the texts in narrower fonts than this desktop's:
// a label whose text needs more lines grows, and what lies below it moves
// down with the window's bottom.
TEST_F(TipWindowTest, ALabelTooShortForItsTextGrowsAndPushesTheBoxAndButtonDown) {
    // The short tip is built before caption 768 is replaced and serves as the reference for
    // position and size. That caption is the last paragraph of the star tip, and eight copies of a
    // 55-character sentence make it 440 characters long.
    frm_Tip court(frm_Tip::LigneDe(F::Etoile));
    D::Captions[768] = QString(QStringLiteral("Elle reste une forme tant qu'elle n'est pas convertie. ")).repeated(8);
    frm_Tip tip(frm_Tip::LigneDe(F::Etoile));
    const int ajout = tip.lblComment->height() - court.lblComment->height();
    EXPECT_GT(ajout, 0);
    EXPECT_LE(tip.lblComment->heightForWidth(tip.lblComment->width()), tip.lblComment->height());
    EXPECT_EQ(tip.lblComment->geometry().topLeft(), court.lblComment->geometry().topLeft());
    EXPECT_EQ(tip.lblComment->width(), court.lblComment->width());
    // The height gained by the label, ajout, is the only shift allowed: the box, the button and
    // the window's bottom move by exactly that much, and nothing moves sideways.
    EXPECT_EQ(tip.chkAffichage->geometry(), court.chkAffichage->geometry().translated(0, ajout));
    EXPECT_EQ(tip.cmdFermer->geometry(), court.cmdFermer->geometry().translated(0, ajout));
    EXPECT_EQ(tip.size(), court.size() + QSize(0, ajout));
    EXPECT_EQ(court.size(), QSize(5700 / 15, 2208 / 15)) << "a text that fits keeps the designed size";
}

// Each tip in each shipped language shows its whole text inside the window.
TEST_F(TipWindowTest, EveryTipShowsItsWholeTextInEveryLanguage) {
    // The value alone cannot tell an unset variable from an empty one, as qgetenv returns an empty
    // array for both. Keeping the two facts apart lets the end of the test either restore the
    // variable or remove it.
    const bool dossierDonne = qEnvironmentVariableIsSet("QB_PROGRAM_FOLDER");
    const QByteArray dossier = qgetenv("QB_PROGRAM_FOLDER");
    const int32_t langueAvant = D::Langue;
    qputenv("QB_PROGRAM_FOLDER", QB_SOURCE_RESOURCES);
    for (const char* langue : {"Français", "English", "Spanish", "Deutsch"}) {
        D::Captions = mod_Chargement::CaptionsFromText(mod_Chargement::LireFichierLangue(QString::fromUtf8(langue)));
        ASSERT_TRUE(mod_Chargement::RenumberCaptionsAfterLoad()) << langue;
        // The loop runs over the enumerators from 0 to TraceDefColor inclusive, so a tip is
        // covered only if its value lies in that range.
        for (int f = 0; f <= int(F::TraceDefColor); ++f) {
            frm_Tip tip(frm_Tip::LigneDe(F(f)));
            const std::string nom = std::string(langue) + " " + tip.objectName().toStdString();
            // Only direct children are compared, because a widget's geometry is given in its
            // parent's coordinates. For a deeper child, comparing it with the tip's own rectangle
            // would mean nothing.
            for (QWidget* w : tip.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                EXPECT_TRUE(!w->isVisibleTo(&tip) || tip.rect().contains(w->geometry()))
                    << nom << "." << w->objectName().toStdString();
            for (QLabel* label : tip.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                if (!label->isVisibleTo(&tip)) continue;
                const std::string ici = nom + "." + label->objectName().toStdString();
                EXPECT_LE(label->heightForWidth(label->width()), label->height()) << ici;
            }
        }
    }
    // The loop also builds the trace-colour tip, whose load arms the eyedropper, so it is disarmed
    // here for the tests that follow.
    D::PipetteTrace = vb::False;
    D::Langue = langueAvant;
    if (dossierDonne) qputenv("QB_PROGRAM_FOLDER", dossier);
    else qunsetenv("QB_PROGRAM_FOLDER");
}

class TipRoadTest : public StartedWindowTest {
protected:
    // The tips the script was asked, by title.
    QStringList Demandes() const {
        QStringList titres;
        for (const auto& d : script.asked()) titres << d.title;
        return titres;
    }
};

TEST_F(TipRoadTest, TheCombinationTipShowsOnlyWhenAModeIsSwitchedOn) {
    // The title is read from a tip built for the purpose, so the test follows whatever language
    // the started program loaded. Counting by title leaves other messages out of the count.
    const QString titre = frm_Tip(frm_Tip::LigneDe(F::Combinaison)).windowTitle();
    script.answerMessage(vb::vbOK);
    Commande(ids::UnionMode);
    EXPECT_TRUE(vb::IsTrue(D::ModeUnion));
    EXPECT_EQ(Demandes().count(titre), 1);
    Commande(ids::UnionMode);
    EXPECT_FALSE(vb::IsTrue(D::ModeUnion));
    EXPECT_EQ(Demandes().count(titre), 1) << "switching off shows no tip";
    D::Preferences.TipCombinaisonMasque = vb::True;
    Commande(ids::IntersectionMode);
    EXPECT_EQ(Demandes().count(titre), 1) << "a tip whose flag is set stays away";
    EXPECT_EQ(script.unexpected(), 0);
}

TEST_F(TipRoadTest, TheGuideTipShowsWhateverItsFlagWithItsBoxTicked) {
    D::Preferences.TipRepereMasque = vb::True;
    script.answerMessage(vb::vbOK);
    Commande(ids::GuideTip);
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].title, frm_Tip(frm_Tip::LigneDe(F::Repere)).windowTitle());
    EXPECT_EQ(D::Preferences.TipRepereMasque, vb::True) << "its box started ticked";
}

TEST_F(TipRoadTest, ATipTickedDontShowAgainStaysAwayAfterARestart) {
    script.answerMessage(vb::vbYes);
    Commande(ids::UnionMode);
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(D::Preferences.TipCombinaisonMasque, vb::True);
    // Switching the mode off again asks nothing, so the count stays at one until after the
    // restart.
    Commande(ids::UnionMode);
    D::DelaiOuvertureEcoule = true;
    window->close();
    mod_Ouverture::LibererFenetres();

    // The file is decoded into a separate object, so the flag read here was really written to disk
    // and is not the value still held in memory.
    PreferencesFichier stored;
    ASSERT_TRUE(mod_Ouverture::DecodePreferences(
        ReadTestFile(home.configHome() + "/Quillobant/Preference.txt"), stored));
    EXPECT_EQ(stored.TipCombinaisonMasque, vb::True);

    // The old window is gone after LibererFenetres, so the start-up state is reset, Main runs
    // again and the fixture's pointer is replaced before use. The opening finishes later, hence
    // the wait before any command is sent.
    ResetStartupState();
    mod_Ouverture::Main();
    window = mod_Ouverture::FenetrePrincipale();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitFor([] { return D::OuvertureTerminee; }));
    EXPECT_EQ(D::Preferences.TipCombinaisonMasque, vb::True);
    Commande(ids::UnionMode);
    EXPECT_EQ(script.asked().size(), 1u) << "no tip after the restart";
}

// Vectorising a picture opens the trace-colour window; the canvas press
// that takes the colour closes it.
TEST_F(TipRoadTest, TheCanvasPressThatTakesTheTraceColourClosesItsWindow) {
    D::Objets.assign(2, ObjetDessin{});
    D::Objets[1].TypeObjet = object_kinds::GenreImage;
    D::ObjetCourant = 1;
    Commande(ids::Vectorise);
    ASSERT_NE(frm_TraceDefColor::Instance(), nullptr);
    EXPECT_EQ(D::PipetteTrace, vb::True);
    // Zoom 1 with no offset ties the press at 5, 5 directly to the page, independent of the view
    // that start-up left.
    D::Zoom = 1;
    D::DecalageX = D::DecalageY = 0;
    // The vectorisation window opens on the press; this picture has no file.
    script.answerMessage(vb::vbOK);
    window->picDraw_MouseDown(1, 0, 5, 5);
    QCoreApplication::processEvents();
    EXPECT_EQ(frm_TraceDefColor::Instance(), nullptr);
    EXPECT_NE(frm_Trace::Instance(), nullptr);
    // The press closes the colour window, but the eyedropper is checked only once the button is
    // up: the gesture has to be completed before the mode is expected to be off.
    window->picDraw_MouseUp(1, 0, 5, 5);
    EXPECT_EQ(D::PipetteTrace, vb::False);
    EXPECT_EQ(script.unexpected(), 0);
}

} // namespace
