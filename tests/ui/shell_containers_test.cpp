// The main window's docked containers: their layout on resize, the page
// viewer's keyboard, the border box, the set-up of the existing controls and
// the page-list and character-region timers.
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_editing.h"
#include "platform/slider.h"
#include "platform/vb_numbers.h"
#include "support/temp_home.h"
#include "ui/frm_SVG.h"
#include "ui/state_containers.h"
#include "ui/state_shell.h"

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QWidget>
#include <utility>
#include <gtest/gtest.h>

namespace {

using namespace mod_Declaration;

// Fixture for tests that call the window's handlers directly, on a window built for each test but
// without the program's start-up. The handlers read and write globals of mod_Declaration that
// outlive the window, so SetUp and TearDown both bring them back to known values.
class ShellContainersTest : public ::testing::Test {
protected:
    // Runs once the window member is built. Three unselected pages are listed and page 0 is
    // current. Objects count from 1, so a size of 1 means slot 0 alone and no object.
    void SetUp() override {
        VarianteRuban15 = false;
        PagePDFCourante = 0;
        PagesPDFSelection.assign(3, vb::False);
        PagePDFParClavier = VignettesPDFEnDessin = VignettesPDFEnCours = vb::False;
        MiseAJourEnCours = AffichageAttributsEnCours = vb::False;
        ModeOutil = 0;
        ObjetCourant = 0;
        Objets.resize(1);
    }
    // Also puts back what single tests change and SetUp does not, such as ActionEnCours,
    // InterligneEnCours and AvecBordure. A new test that changes another global has to add it
    // here, or the value leaks into the next test.
    void TearDown() override {
        VarianteRuban15 = false;
        PagesPDFSelection.assign(1, vb::False);
        VignettesPDFEnDessin = VignettesPDFEnCours = vb::False;
        MiseAJourEnCours = AffichageAttributsEnCours = vb::False;
        ActionEnCours = false;
        InterligneEnCours = vb::False;
        AvecBordure = vb::True;
        Objets.clear();
        ObjetCourant = 0;
    }
    // Calls the handler without a key event, so neither focus nor a visible window is needed.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        window.cnrImageViewer_KeyDown(key, modifiers);
    }

    // Declared before the window: members are built in this order and destroyed in reverse, so the
    // temporary home is there for the window's whole life.
    TempHome home;
    frm_SVG window;
};

// ---- Colour strip ---------------------------------------------------------

TEST_F(ShellContainersTest, TheColourStripLaysOutItsPiecesByVariant) {
    // The variant changes the gap on both sides of the slider and how far the slider is raised in
    // its container.
    struct Case {
        bool variante15;
        int gap;
        int sliderTop;
    };
    // With 1000 to share, picColor gets 1000 - 390 - 120 - 90 = 400. The slider's container starts
    // at 790 - 25 = 765 or 790 - 18 = 772. The gap is added again after its 120, so the border box
    // starts at 910 in both variants and ends at 1000.
    for (const Case c : {Case{false, 25, -1}, Case{true, 18, -2}}) {
        VarianteRuban15 = c.variante15;
        // The layout takes the widths 120 and 90 from these two containers, so they are set before
        // the resize handler runs.
        window.cnrSliderTransColor->resize(120, 25);
        window.cnrBordure->resize(90, 25);
        window.cnrColor->resize(1000, 25);
        window.cnrColor_Resize();
        EXPECT_EQ(window.picHue->geometry().topLeft(), QPoint(0, window.picHue->y()));
        EXPECT_EQ(window.picHue->width(), 390);
        EXPECT_EQ(window.picColorSelection->width(), 700);
        EXPECT_EQ(window.picColor->x(), 390);
        EXPECT_EQ(window.picColor->width(), 1000 - 390 - 120 - 90);
        EXPECT_EQ(window.cnrSliderTransColor->x(), 390 + 400 - c.gap) << c.variante15;
        EXPECT_EQ(window.cnrBordure->x(), window.cnrSliderTransColor->x() + 120 + c.gap);
        EXPECT_EQ(window.SliderTransColor->geometry(), QRect(0, c.sliderTop, 120, 25));
        EXPECT_EQ(window.chkBordure->pos(), QPoint(1, -1));
    }
}

// The hue strip alone takes 390, so a container of 300 leaves less than nothing for picColor. Its
// width from the first, wide layout has to stay.
TEST_F(ShellContainersTest, ATooNarrowColourStripKeepsTheColourWidth) {
    window.cnrColor->resize(1000, 25);
    window.cnrColor_Resize();
    const int before = window.picColor->width();
    window.cnrColor->resize(300, 25);
    window.cnrColor_Resize();
    EXPECT_EQ(window.picColor->width(), before);
}

// ---- Page viewer ----------------------------------------------------------

TEST_F(ShellContainersTest, ThePageViewerCentresThePageRightOfTheThumbnails) {
    QPixmap page(100, 200);
    page.fill(Qt::white);
    window.ImageViewer->setPixmap(page);
    // The file name decides how the viewer is laid out: with one, the width follows the pixmap's
    // proportions; the next test clears it and gets a fixed ratio instead.
    window.ImageViewerFichier = QStringLiteral("page1.png");
    window.cnrImageViewer->resize(1000, 600);
    window.cnrImageViewer_Resize();
    // Height 600 - 100, width 500 x 100 / 200, left (1000 - 200 - 250) / 2 + 200.
    EXPECT_EQ(window.ImageViewer->geometry(), QRect(475, 50, 250, 500));
}

TEST_F(ShellContainersTest, AnEmptyPageViewerShowsASquareUnlessTooLow) {
    window.ImageViewerFichier.clear();
    // An odd starting place, so that a viewer left alone can be told from one that was laid out.
    window.ImageViewer->setGeometry(3, 4, 20, 30);
    window.cnrImageViewer->resize(800, 80); // (80 - 100) x 0.707 < 0: stays
    window.cnrImageViewer_Resize();
    EXPECT_EQ(window.ImageViewer->geometry(), QRect(3, 4, 20, 30));
    window.cnrImageViewer->resize(800, 600); // side 353.5 -> 354 (halves to even)
    window.cnrImageViewer_Resize();
    // Left is (800 - 354) / 2 = 223: with no page, the 200 of the thumbnails is not set aside. The
    // height of 30 is still the one given at the start.
    EXPECT_EQ(window.ImageViewer->geometry(), QRect(223, 50, 354, 30));
}

TEST_F(ShellContainersTest, PageViewerKeysChooseThePages) {
    // The page is an index from 0 into the selection. A and Z act on the whole list and the other
    // keys on that page alone, so 3 is just past the end of a list of three.
    struct Case {
        const char* name;
        int key;
        std::vector<vb::Bool16> before;
        int32_t page;
        std::vector<vb::Bool16> after;
    };
    const vb::Bool16 T = vb::True, F = vb::False;
    const Case cases[] = {
        {"A selects all", Qt::Key_A, {F, T, F}, 0, {T, T, T}},
        {"Z clears all", Qt::Key_Z, {T, F, T}, 0, {F, F, F}},
        {"Space inverts the page", Qt::Key_Space, {F, T, F}, 1, {F, F, F}},
        {"Space inverts back", Qt::Key_Space, {F, F, F}, 2, {F, F, T}},
        {"S selects the page", Qt::Key_S, {F, F, F}, 1, {F, T, F}},
        {"D clears the page", Qt::Key_D, {T, T, T}, 0, {F, T, T}},
        {"a page outside the list changes nothing", Qt::Key_Space, {F, T, F}, 3, {F, T, F}},
        {"a negative page changes nothing", Qt::Key_S, {F, T, F}, -1, {F, T, F}},
        {"another key does nothing", Qt::Key_Q, {F, T, F}, 0, {F, T, F}},
    };
    for (const Case& c : cases) {
        // Selection and page are both set afresh, so no case depends on the one before it.
        PagesPDFSelection = c.before;
        PagePDFCourante = c.page;
        Key(c.key);
        EXPECT_EQ(PagesPDFSelection, c.after) << c.name;
    }
}

TEST_F(ShellContainersTest, APageChangeWaitsForTheThumbnailRedrawUnderWay) {
    // A redraw under way keeps its flag: no second redraw is started.
    VignettesPDFEnDessin = vb::True;
    // Page 0 starts unselected, so Space turns it on. The selection changes at once even though
    // the redraw is held back.
    Key(Qt::Key_Space);
    EXPECT_EQ(PagesPDFSelection[0], vb::True);
    EXPECT_EQ(VignettesPDFEnDessin, vb::True);
    // So does the thumbnail pass: the redraw is not queued.
    VignettesPDFEnDessin = vb::False;
    // The two flags are set one at a time, so that each is tried on its own.
    VignettesPDFEnCours = vb::True;
    Key(Qt::Key_S);
    EXPECT_EQ(VignettesPDFEnDessin, vb::False);
}

TEST_F(ShellContainersTest, ArrowsTurnPagesOnlyWithAModifier) {
    Key(Qt::Key_Right);
    EXPECT_EQ(PagePDFParClavier, vb::False);
    for (Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        for (int key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
            Key(key, modifier);
            EXPECT_EQ(PagePDFParClavier, vb::True) << key;
            // Releasing the key clears the flag. Without this the next of the twelve combinations
            // would find it already set and prove nothing.
            window.cnrImageViewer_KeyUp();
            EXPECT_EQ(PagePDFParClavier, vb::False);
        }
    }
}

// ---- Small containers -----------------------------------------------------

TEST_F(ShellContainersTest, SmallContainersPlaceTheirContent) {
    // Both information icons keep 42 from their left side to the box's right edge: 300 - 42 = 258
    // here and 500 - 42 = 458 below.
    window.cnrInfo->resize(300, 200);
    window.cnrInfo_Resize();
    EXPECT_EQ(window.imgInfo->pos(), QPoint(258, 10));
    window.cnrInfoFiltreMask->resize(500, 90);
    window.cnrInfoFiltreMask_Resize();
    EXPECT_EQ(window.imgInfoFiltreMask->pos(), QPoint(458, 10));
    window.cnrCalque->resize(140, 60);
    window.cnrCalque_Resize();
    EXPECT_EQ(window.lblCalque->x(), 0);
    EXPECT_EQ(window.lblCalque->y(), 5);
    // Compared with the contents rectangle and not with 140, since a frame around the container
    // would take its part of the width.
    EXPECT_EQ(window.lblCalque->width(), window.cnrCalque->contentsRect().width());
}

// Each box's information icon is the style's, there once the box shows, and
// the box's own button closes it.
TEST_F(ShellContainersTest, TheInformationBoxesShowTheirIconAndCloseByTheirButton) {
    // A child counts as visible only when its window is shown too, so the checks on the icon and
    // the button need this.
    window.show();
    struct Boite {
        QWidget* boite;
        QLabel* icone;
        QPushButton* fermer;
    };
    for (const Boite& b : {Boite{window.cnrInfo, window.imgInfo, window.cmdFermerInfo},
                           Boite{window.cnrInfoFiltreMask, window.imgInfoFiltreMask, window.cmdFermerInfoFiltreMask}}) {
        SCOPED_TRACE(b.icone->objectName().toStdString());
        b.boite->show();
        ASSERT_TRUE(b.icone->isVisible());
        EXPECT_FALSE(b.icone->pixmap().isNull());
        // Compared as images, because QImage compares the pixels.
        EXPECT_EQ(b.icone->pixmap().toImage(),
                  b.icone->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32).toImage());
        ASSERT_NE(b.fermer, nullptr);
        ASSERT_TRUE(b.fermer->isVisible());
        // A real mouse click, so the button's connection is tested along with the closing.
        QTest::mouseClick(b.fermer, Qt::LeftButton);
        EXPECT_FALSE(b.boite->isVisible());
    }
    window.hide();
}

// ---- Border box -----------------------------------------------------------

TEST_F(ShellContainersTest, TheBorderBoxSetsTheBorderOfTheUnlockedSelection) {
    // Objects 1 and 3 are selected, 2 is selected but locked, and 4 is only the current object.
    // All but the locked one are expected to get the border.
    Objets.resize(5);
    Objets[1].Selectionne = vb::True;
    Objets[2].Selectionne = vb::True;
    Objets[2].Verrouille = vb::True;
    Objets[3].Selectionne = vb::True;
    ObjetCourant = 4;
    for (size_t i = 1; i < Objets.size(); ++i) Objets[i].AvecBordure = vb::False;
    AvecBordure = vb::False;
    // Setting the check from code emits no clicked(), so the handler is called by hand.
    window.chkBordure->setChecked(true);
    window.chkBordure_Click();
    EXPECT_EQ(Objets[1].AvecBordure, vb::True);
    EXPECT_EQ(Objets[2].AvecBordure, vb::False);
    EXPECT_EQ(Objets[3].AvecBordure, vb::True);
    EXPECT_EQ(Objets[4].AvecBordure, vb::True);
    EXPECT_EQ(AvecBordure, vb::True);
}

TEST_F(ShellContainersTest, TheBorderBoxDoesNothingWhileTheAttributesAreFilled) {
    Objets.resize(2);
    Objets[1].Selectionne = vb::True;
    Objets[1].AvecBordure = vb::False;
    AvecBordure = vb::False;
    // Object 1 is selected and unlocked, so this flag is the one thing that can keep the border
    // from being set.
    AffichageAttributsEnCours = vb::True;
    window.chkBordure->setChecked(true);
    window.chkBordure_Click();
    EXPECT_EQ(Objets[1].AvecBordure, vb::False);
    EXPECT_EQ(AvecBordure, vb::False);
}

// ---- Set-up ---------------------------------------------------------------

TEST_F(ShellContainersTest, TheSetUpGivesTheExistingControlsTheirStartValues) {
    for (bool variante15 : {false, true}) {
        VarianteRuban15 = variante15;
        // Each value starts different from the one expected, so every check proves that
        // IniControles wrote it, in the second round as well.
        TailleOmbre = TransparenceOmbre = 0;
        Option3597 = vb::False;
        Option3595 = vb::True;
        window.SliderTransColor->SetPosition(0);
        window.picHue->setToolTip(QStringLiteral("Teinte"));
        window.IniControles();
        QLabel* shown = variante15 ? window.picImageBordureColor15 : window.picImageBordureColor;
        QLabel* hidden = variante15 ? window.picImageBordureColor : window.picImageBordureColor15;
        // isHidden() is asked because the window is never shown here: isVisible() would be false
        // for both labels.
        EXPECT_FALSE(shown->isHidden()) << variante15;
        EXPECT_TRUE(hidden->isHidden()) << variante15;
        EXPECT_EQ(shown->geometry(), QRect(vb::CInt(56 * FacteurAffichage), 0, 30, 30));
        EXPECT_EQ(window.cnrCalque->pos(), QPoint(10, 10));
        // The tooltip given to picHue above is copied to picColor, so it has to be set before
        // IniControles runs.
        EXPECT_EQ(window.picColor->toolTip(), QStringLiteral("Teinte"));
        EXPECT_EQ(window.SliderTransColor->Position(), 255);
        EXPECT_EQ(TailleOmbre, 8);
        EXPECT_EQ(TransparenceOmbre, 60);
        EXPECT_EQ(Option3597, vb::True);
        EXPECT_EQ(Option3595, vb::False);
        EXPECT_EQ(CouleurRemplissage, 0xC0C0C0u);
        EXPECT_EQ(CouleurFond, 0xFFFFFFu);
    }
}

// ---- Timers ---------------------------------------------------------------

TEST_F(ShellContainersTest, TimersPageAndCreateRegion) {
    EXPECT_EQ(window.TimerPage.interval(), 1);
    EXPECT_EQ(window.TimerCreateRegion.interval(), 1);
    window.TimerPage.start();
    // The event loop does not run in this test, so the handler is called by hand. It stops its own
    // timer, which makes it run once for each start.
    window.TimerPage_Timer();
    EXPECT_FALSE(window.TimerPage.isActive());

    // The regions wait while an action runs; the slider flag with them.
    InterligneEnCours = vb::True;
    // While an action runs the handler leaves its timer going and so tries again at the next tick.
    // Once the action is over, it stops the timer and clears InterligneEnCours.
    ActionEnCours = true;
    window.TimerCreateRegion.start();
    window.TimerCreateRegion_Timer();
    EXPECT_TRUE(window.TimerCreateRegion.isActive());
    EXPECT_EQ(InterligneEnCours, vb::True);
    ActionEnCours = false;
    window.TimerCreateRegion_Timer();
    EXPECT_FALSE(window.TimerCreateRegion.isActive());
    EXPECT_EQ(InterligneEnCours, vb::False);
}

} // namespace
