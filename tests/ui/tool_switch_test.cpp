// The tool-mode switch of the main window, and its share of the canvas
// overlays: drag and freeze overlays, the rubber band, the guide line, the
// magnetised read-out and the canvas's children.
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "platform/dialogs.h"
#include "support/temp_home.h"
#include "ui/frm_Controles.h"
#include "ui/frm_SVG.h"
#include "ui/rulers.h"
#include "ui/state_shell.h"
#include "ui/tool_switch.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

using namespace mod_Declaration;
using namespace tool_modes;

// Both fixtures call this before and after each test. The mode switch reads and writes these
// shared globals, and they outlive the window, so a value left by one test would change the
// outcome of the next. A global that a new test alters belongs here or in its fixture's TearDown.
void RemettreEtat() {
    ModeOutil = ModeOutilPrecedent = SousModeOutil = 0;
    Occupe = false;
    EchantillonFige = RetoucheActive = vb::False;
    PanneauActif.clear();
    BarreOutilsVisible = BarreEtatVisible = ReglesVisibles = vb::False;
    OngletSortie = 0;
    NombrePages = 1;
    CibleExport = 0;
    LTWHOuvert = PanneauLTWHFerme = FocusRetabli = vb::False;
    DossiersPinceauxExplores = vb::False;
    AideSommaire = vb::True;
    ObjetCourant = 0;
    // Entry 0 is a placeholder: ObjetCourant 0 means no current object, so real objects start at
    // index 1.
    Objets.assign(1, ObjetDessin{});
    frm_Controles::spinEtoile1 = "6";
    IgnorerRedessin = RedessinSuspendu = vb::False;
}

// Drives the mode switch through a real main window that is never shown, and reads the result from
// the bars, the tabs and the shared globals.
class ToolSwitchTest : public ::testing::Test {
protected:
    // The window member is already built when SetUp runs, so the reset also clears what its
    // construction may have left in the globals.
    void SetUp() override {
        RemettreEtat();
        // The bars 2 to 11 of the tool modes (the ribbon is bar 1) and its four tabs.
        while (window.CommandBars->Count() < tool_switch::DerniereBarre)
            window.CommandBars->Add(QStringLiteral("Barre %1").arg(window.CommandBars->Count() + 1));
        // Starts at the present tab count, so tabs that already exist are kept and just the
        // missing ones up to index 3 are added; the tests expect tab indexes 0 to 3.
        for (int i = window.CommandBars->TabCount(); i < 4; ++i)
            window.CommandBars->InsertTab(i, 100 + i, QStringLiteral("Onglet %1").arg(i));
    }
    void TearDown() override { RemettreEtat(); }
    qb::DialogScript script_;

    void Basculer(int32_t mode, bool sansRuban = false) {
        // Picture mode without a current object tries a transparent layer,
        // which this page without a format refuses with a message.
        if (mode == tool_modes::OutilRetouche && ObjetCourant == 0) script_.answerMessage(vb::vbOK);
        // ChangeCommandBars is not given the mode: it takes it from ModeOutil, which must
        // therefore be set first. With sansRuban true the call is the first half of a switch in
        // two steps.
        ModeOutil = mode;
        window.ChangeCommandBars(sansRuban, false);
    }
    // Gives the numbers of the shown bars in ascending order, so that a test compares the whole
    // set and also catches a bar that should have been hidden.
    std::vector<int> BarresVisibles() const {
        std::vector<int> visibles;
        for (int n = tool_switch::PremiereBarre; n <= tool_switch::DerniereBarre; ++n)
            if (window.CommandBars->Bar(n)->Visible()) visibles.push_back(n);
        return visibles;
    }

    // Members are built in the order they are declared and destroyed in reverse, so the temporary
    // home exists before the window and outlasts it.
    TempHome home;
    frm_SVG window;
};

// With RetoucheActive false the picture mode shows bars 6, 10 and 11; the table of the next test
// gives 3, 4 and 6 when it is true. Going back to the selection tool shows that the bars of the
// mode just left are hidden again.
TEST_F(ToolSwitchTest, ThePictureModeWithoutItsBitmapsShowsItsOwnBarsAndTab) {
    RetoucheActive = vb::False;
    Basculer(tool_modes::OutilRetouche);
    EXPECT_EQ(BarresVisibles(), (std::vector<int>{6, 10, 11}));
    EXPECT_EQ(window.CommandBars->SelectedTab(), 1);
    EXPECT_EQ(PanneauActif, QStringLiteral("Retouche"));
    // Once the switch is over, ModeOutilPrecedent already holds the mode just entered, not the one
    // that was left.
    EXPECT_EQ(ModeOutilPrecedent, tool_modes::OutilRetouche);
    EXPECT_FALSE(Occupe);
    EXPECT_EQ(EchantillonFige, vb::False);
    // The reset raised this flag, so finding it down proves that the switch lowered it.
    EXPECT_EQ(AideSommaire, vb::False);

    Basculer(OutilSelection);
    EXPECT_EQ(BarresVisibles(), (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(window.CommandBars->SelectedTab(), 0);
    EXPECT_EQ(PanneauActif, QStringLiteral("Select"));
}

// Asks the two functions that choose the bars and the tab directly, without switching the window.
// BarresDuMode takes just the mode as argument, so the globals it depends on are set before the
// call.
TEST_F(ToolSwitchTest, BarsAndTabsOfEachMode) {
    struct Cas {
        const char* nom;
        int32_t mode;
        bool retoucheActive, barreOutils;
        int32_t onglet;
        std::vector<int> barres;
        bool vsPrinter;
        int tab;
    };
    const Cas cas[] = {
        {"picture mode prepared", tool_modes::OutilRetouche, true, false, 0, {3, 4, 6}, false, 1},
        {"drawing with the tool bar", OutilRectangle, false, true, 0, {2, 4, 5, 7}, false, 0},
        {"print panel", OutilPublication, false, true, 5, {7, 8}, true, 3},
        {"mail panel", OutilPublication, false, false, 4, {8}, false, 3},
        {"batch wizard hides even the user's tool bar", OutilAutomatisation, false, true, 0, {}, false, 2},
    };
    for (const Cas& c : cas) {
        RetoucheActive = vb::ToBool16(c.retoucheActive);
        BarreOutilsVisible = vb::ToBool16(c.barreOutils);
        OngletSortie = c.onglet;
        const tool_switch::VisibiliteBarres v = tool_switch::BarresDuMode(c.mode);
        std::vector<int> barres;
        // Barre is indexed by the bar number itself, with no shift by PremiereBarre.
        for (int n = tool_switch::PremiereBarre; n <= tool_switch::DerniereBarre; ++n)
            if (v.Barre[size_t(n)]) barres.push_back(n);
        EXPECT_EQ(barres, c.barres) << c.nom;
        EXPECT_EQ(v.VSPrinter, c.vsPrinter) << c.nom;
        EXPECT_EQ(tool_switch::OngletDuMode(c.mode), c.tab) << c.nom;
    }
}

TEST_F(ToolSwitchTest, ModesWithoutAHelpKeyLeaveItAsItWas) {
    // A key set by hand has to survive four switches in a row; the calligraphy tool then shows
    // that a mode with its own key does replace it.
    PanneauActif = QStringLiteral("Texte");
    for (int32_t mode : {OutilZoom, OutilSelectionSimple, OutilPublication, OutilAutomatisation}) {
        Basculer(mode);
        EXPECT_EQ(PanneauActif, QStringLiteral("Texte")) << mode;
    }
    Basculer(OutilCalligraphie);
    EXPECT_EQ(PanneauActif, QStringLiteral("Calli"));
}

// A count below 2, an empty text or one that is not a number becomes 6, while 2 itself is kept.
// From the second case on the star tool is already the current mode, so the check must also run
// when the mode does not change.
TEST_F(ToolSwitchTest, TheStarToolNeedsAtLeastTwoBranches) {
    struct Cas {
        const char* avant;
        const char* apres;
    };
    for (const Cas& c : {Cas{"0", "6"}, Cas{"1", "6"}, Cas{"", "6"}, Cas{"abc", "6"}, Cas{"2", "2"}, Cas{"12", "12"}}) {
        frm_Controles::spinEtoile1 = c.avant;
        Basculer(OutilEtoile);
        EXPECT_EQ(static_cast<const QString&>(frm_Controles::spinEtoile1), QString::fromUtf8(c.apres)) << c.avant;
    }
}

TEST_F(ToolSwitchTest, WithoutTheRibbonOnlyTheModeChangesAndTheCallerLowersTheFlag) {
    // Gives the bars and the tab a known state, 2, 4, 5 and tab 0, against which the call without
    // the ribbon can be seen to change nothing.
    Basculer(OutilSelection);
    Basculer(tool_modes::OutilRetouche, true);
    EXPECT_TRUE(Occupe) << "kept for the caller's second call";
    EXPECT_EQ(EchantillonFige, vb::True);
    EXPECT_EQ(ModeOutilPrecedent, tool_modes::OutilRetouche);
    EXPECT_EQ(PanneauActif, QStringLiteral("Retouche")) << "the enter actions ran";
    EXPECT_EQ(window.CommandBars->SelectedTab(), 0) << "no tab changes";
    EXPECT_EQ(BarresVisibles(), (std::vector<int>{2, 4, 5})) << "no bar changes";
    Basculer(OutilSelection);
    EXPECT_FALSE(Occupe);
    EXPECT_EQ(EchantillonFige, vb::False);
}

// The inner braces matter: the guard's destructor must run before the flags are checked. In the
// first block it lowers them although Terminer was never called.
TEST_F(ToolSwitchTest, TheTwoStepGuardLowersTheFlagWhenTheOpenEndsEarly) {
    {
        tool_switch::BasculeEnDeuxTemps bascule(true);
        EXPECT_TRUE(Occupe);
        // The open fails here and returns without its final switch.
    }
    EXPECT_FALSE(Occupe);
    EXPECT_EQ(EchantillonFige, vb::False);
    {
        tool_switch::BasculeEnDeuxTemps bascule(false);
        // The mode is set after the guard is built and before Terminer, whose final switch uses
        // the value it finds then: tab 1 is the picture mode's.
        ModeOutil = tool_modes::OutilRetouche;
        bascule.Terminer();
    }
    EXPECT_FALSE(Occupe);
    EXPECT_EQ(window.CommandBars->SelectedTab(), 1) << "the final switch ran";
}

// The text tool keeps object 1, a text, and the table tool keeps object 2, a table; the crossed
// pairs end with 0. Index 9 lies past the three entries and also ends with 0 instead of being
// read. Object 1 has to survive the switches, because the later cases rely on both indexes.
TEST_F(ToolSwitchTest, TextAndTableToolsDropACurrentObjectOfAnotherKind) {
    Objets.resize(3);
    Objets[1].TypeObjet = object_kinds::GenreTexte;
    Objets[1].Runs.resize(1);
    Objets[1].Runs[0].Texte = QStringLiteral("a"); // leaving text editing keeps a text that is not empty
    Objets[2].TypeObjet = object_kinds::GenreTableau;
    struct Cas {
        int32_t mode, courant, attendu;
    };
    const Cas cas[] = {{OutilTexte, 2, 0}, {OutilTableau, 1, 0}, {OutilTexte, 1, 1},
                       {OutilTableau, 2, 2}, {OutilTableau, 9, 0}, {OutilTexte, 9, 0}};
    for (const Cas& c : cas) {
        ObjetCourant = c.courant;
        Basculer(c.mode);
        EXPECT_EQ(ObjetCourant, c.attendu) << c.mode << " " << c.courant;
    }
}

// PanneauLTWHFerme remembers that the switch itself closed the panel. The rectangle tool lowers
// LTWHOuvert and raises this mark, and the selection tool reopens the panel and clears it. With
// both down, as after closing by hand, there is nothing to reopen.
TEST_F(ToolSwitchTest, ThePositionPanelIsClosedForAWhileAndReopenedOnlyIfItWasOpen) {
    LTWHOuvert = vb::True;
    Basculer(OutilRectangle);
    EXPECT_EQ(LTWHOuvert, vb::False);
    EXPECT_EQ(PanneauLTWHFerme, vb::True);
    Basculer(OutilCalligraphie);
    EXPECT_EQ(PanneauLTWHFerme, vb::True) << "the calligraphy tool does neither";
    Basculer(OutilSelection);
    EXPECT_EQ(LTWHOuvert, vb::True);
    EXPECT_EQ(PanneauLTWHFerme, vb::False);
    // Closed by hand: a later selection tool does not bring it back.
    LTWHOuvert = vb::False;
    Basculer(OutilBezier);
    Basculer(OutilChemin);
    EXPECT_EQ(LTWHOuvert, vb::False);
    EXPECT_EQ(PanneauLTWHFerme, vb::False);
}

TEST_F(ToolSwitchTest, ThePublicationModeHidesTheDrawingFrameAndGivesItBack) {
    BarreEtatVisible = ReglesVisibles = BarreOutilsVisible = vb::True;
    OngletSortie = 4;
    NombrePages = 1;
    Basculer(OutilPublication);
    EXPECT_EQ(CibleExport, 0) << "one page: the mail target is left as it was";
    // isHidden is used because this fixture never shows the window: isVisible would be false for
    // its children whatever the switch did.
    EXPECT_TRUE(window.statusBar()->isHidden());
    EXPECT_TRUE(window.RulerH->isHidden());
    EXPECT_FALSE(window.CommandBars->Bar(7)->Visible());
    Basculer(OutilSelection);
    EXPECT_FALSE(window.statusBar()->isHidden());
    EXPECT_FALSE(window.RulerV->isHidden());
    EXPECT_TRUE(window.CommandBars->Bar(7)->Visible());
    // With three pages the same panel sets the target to 2; with one page it stayed at 0.
    NombrePages = 3;
    Basculer(OutilPublication);
    EXPECT_EQ(CibleExport, 2);
}

// The text tool raises the flag, entering the picture mode leaves it up, and leaving that mode for
// the selection tool lowers it.
TEST_F(ToolSwitchTest, TheTextToolResetsTheFocusOnceUntilThePictureModeIsLeft) {
    Basculer(OutilTexte);
    EXPECT_EQ(FocusRetabli, vb::True);
    Basculer(tool_modes::OutilRetouche);
    EXPECT_EQ(FocusRetabli, vb::True);
    Basculer(OutilSelection);
    EXPECT_EQ(FocusRetabli, vb::False);
}

// ---- Canvas overlays -----------------------------------------------------

class CanvasOverlaysWindowTest : public ::testing::Test {
protected:
    // The window is really shown and its pending events handled, since these tests check isVisible
    // and compare laid-out sizes, which need a shown parent.
    void SetUp() override {
        RemettreEtat();
        window.resize(900, 700);
        window.show();
        QApplication::processEvents();
    }
    void TearDown() override {
        // The lines after this call clear the page, document and pointer globals that RemettreEtat
        // does not cover.
        RemettreEtat();
        PageLargeur = PageHauteur = PageGauche = PageHaut = 0;
        DocLargeur = DocHauteur = 0;
        DecalageSaisieX = DecalageSaisieY = 0;
        SourisX = SourisY = 0;
        SourisPixelX = SourisPixelY = SourisDepartX = SourisDepartY = 0;
    }
    TempHome home;
    frm_SVG window;
};

TEST_F(CanvasOverlaysWindowTest, AfterASaveOneRedrawIsSwallowedAndTheNextDraws) {
    ASSERT_TRUE(GraphicsCanvas.EstPret());
    window.ShowRectangleSave();
    EXPECT_TRUE(window.picSave->isVisible());
    // Fills the canvas with a colour that serves as a marker: if the pixel is still magenta after
    // a redraw, nothing was drawn. The lock ends with the lambda, so it is not held when
    // Redessiner is called.
    const auto marquer = [] {
        auto verrou = mod_Tracer::VerrouCanvas();
        GraphicsCanvas.Clear(Qt::magenta);
    };
    const auto pixel = [] { return QColor(GraphicsCanvas.Tampon().pixel(1, 1)); };
    marquer();
    mod_Tracer::Redessiner(false);
    EXPECT_EQ(pixel(), QColor(Qt::magenta)) << "the redraw right after the save drew nothing";
    mod_Tracer::Redessiner(false);
    EXPECT_NE(pixel(), QColor(Qt::magenta)) << "the next one draws";
    window.TimerSave.stop();
}

TEST_F(CanvasOverlaysWindowTest, TheDragOverlayCoversTheCanvasWithACapture) {
    window.UnSetPicDrag();
    EXPECT_FALSE(window.picDrag->isVisible()) << "without a drag there is nothing to end";
    window.SetPicDrag();
    EXPECT_TRUE(window.picDrag->isVisible());
    // A child's geometry is in its parent's coordinates, so equality with rect() means the overlay
    // covers the canvas from its own corner.
    EXPECT_EQ(window.picDrag->geometry(), window.picDraw->rect());
    EXPECT_FALSE(window.picDrag->pixmap().isNull());
    window.UnSetPicDrag();
    EXPECT_FALSE(window.picDrag->isVisible());
    // Ending the drag also drops the captured picture, besides hiding the overlay.
    EXPECT_TRUE(window.picDrag->pixmap().isNull());
}

TEST_F(CanvasOverlaysWindowTest, FreezingCollapsesTheSaveRectangle) {
    window.FigerPicDraw();
    EXPECT_TRUE(window.picSave->isVisible());
    EXPECT_EQ(window.picSave->geometry(), window.picDraw->rect());
    EXPECT_EQ(window.Shape->geometry().size(), QSize(0, 0));
    window.picSave->hide();
}

// The band runs from the smaller to the larger coordinate: from 100, 100 to 40, 130 it starts at
// 40, 100 and measures 60 by 30. When the pointer returns to row 100 the height would be 0, and
// the previous rectangle stays although X moved to 170.
TEST_F(CanvasOverlaysWindowTest, TheRubberBandKeepsItsPlaceOnTheStartsRow) {
    window.SetPicDrag();
    SourisDepartX = 100;
    SourisDepartY = 100;
    SourisX = 40;
    SourisY = 130;
    window.SetDragSelection();
    EXPECT_EQ(window.ShapeSelection->geometry(), QRect(40, 100, 60, 30));
    SourisX = 170;
    SourisY = 100;
    window.SetDragSelection();
    EXPECT_EQ(window.ShapeSelection->geometry(), QRect(40, 100, 60, 30));
    window.UnSetPicDrag();
}

TEST_F(CanvasOverlaysWindowTest, TheGuideLineSpansTheCanvas) {
    window.SetPicDrag();
    // The vertical guide uses x alone, so the 999 in y has no effect; the horizontal one below
    // ignores x in the same way.
    float x = 37, y = 999;
    window.IsInRepereRVMove(x, y);
    EXPECT_EQ(window.LineDrag->geometry(), QRect(37, 0, 1, window.picDraw->height()));
    x = 999;
    y = 12;
    window.IsInRepereRHMove(x, y);
    EXPECT_EQ(window.LineDrag->geometry(), QRect(0, 12, window.picDraw->width(), 1));
    window.UnSetPicDrag();
}

// The snapped step is 203 - 200 = 3 and 147 - 150 = -3, which takes the frame from 50, 60 to 53,
// 57. The arguments are passed by reference and come back as the snapped pointer. The labels read
// in document units, not pixels: here a page of 1000 by 500 stands for a document of 100 by 50.
TEST_F(CanvasOverlaysWindowTest, TheMagnetisedMoveShowsThePositionBesideThePointer) {
    Zoom = 2;
    DecalageX = 10;
    DecalageY = 20;
    DecalageSaisieX = DecalageSaisieY = 1;
    PageGauche = 50;
    PageLargeur = 1000;
    PageHauteur = 500;
    DocLargeur = 100;
    DocHauteur = 50;
    window.SetPicDrag();
    window.PositionShapeDrag = QPointF(50, 60);
    SourisPixelX = 200;
    SourisPixelY = 150;
    SourisX = 203; // the snapping moved the pointer by 3 pixels
    SourisY = 147;
    float x = 200, y = 150;
    window.IsInMagnetMove(x, y);
    EXPECT_EQ(QPointF(x, y), QPointF(203, 147));
    EXPECT_EQ(window.ShapeDrag->pos(), QPoint(53, 57)) << "the frame moves by the snapped step";
    EXPECT_EQ(window.picXY->pos(), QPoint(217, 117));
    EXPECT_EQ(window.lblX->text(), QStringLiteral("X = 5"));
    EXPECT_EQ(window.lblY->text(), QStringLiteral("Y = 6"));
    window.UnSetPicDrag();
    // The fixture's TearDown does not restore the zoom and the canvas shift, so this test does it
    // itself.
    Zoom = 1;
    DecalageX = DecalageY = 0;
}

TEST_F(CanvasOverlaysWindowTest, ResizingPlacesTheCanvasChildren) {
    // The handler is called directly with a size, so the result does not depend on the window's
    // layout. lblFin starts 100 pixels down and takes the remaining 600 - 100 = 500.
    window.picDraw_Resize(QSize(800, 600));
    EXPECT_EQ(window.lblFin->geometry(), QRect(0, 100, 800, 500));
    EXPECT_EQ(window.picPreview->geometry(), QRect(30, 30, 250, 250));
}

} // namespace
