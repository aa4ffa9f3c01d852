// The banners over the main window: the eyedropper's gives back the fill
// colour when it closes without a colour taken and keeps a taken one; both
// are dragged by their picture or text; the table banner says which colour
// it waits for, and a new choice replaces the open banner; the main window
// going unloads an open banner first.
#include "app/mod_Ouverture.h"
#include "canvas/CanvasView.h"
#include "canvas/mod_Tracer.h"
#include "core/state_resources.h"
#include "document/command_ids.h"
#include "document/mod_Creation.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "support/canvas_gestures.h"
#include "support/window_fixture.h"
#include "ui/frm_TipPicColor.h"
#include "i18n/mod_Caption.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using qbtest::Ecran;

// The low byte is red: 0x00336699 holds red 0x99, green 0x66 and blue 0x33. The three component
// globals written in SetUp have to agree with it, so change them together.
constexpr uint32_t kAvant = 0x00336699;

class ColourBannersTest : public StartedWindowTest {
protected:
    void SetUp() override {
        StartedWindowTest::SetUp();
        window->resize(1400, 900);
        QCoreApplication::processEvents();
        // The later hover point (200, 150) is the middle of this drag, while (60, 60) lies outside
        // it. The colour globals are written after the drag, so nothing it does to them can shift
        // the starting colour.
        qbtest::Glisser(window->picDraw, Ecran({100, 100}), Ecran({300, 200}));
        D::CouleurRemplissage = kAvant;
        D::RougeRemplissage = 0x99;
        D::VertRemplissage = 0x66;
        D::BleuRemplissage = 0x33;
    }
    void TearDown() override {
        // Banners are unloaded while the main window fixture still stands, before the base class
        // takes it down. Tests that closed their banner themselves also come through here, so both
        // calls run with nothing open too.
        frm_TipPicColor::Decharger();
        frm_TableauCouleurCellule::Decharger();
        D::ModeCouleurCellules = D::ModeCouleurTraitsTableau = vb::False;
        StartedWindowTest::TearDown();
    }
    // Arms the eyedropper as its button does, then moves over the canvas,
    // which previews the colour under the pointer.
    void ArmerEtSurvoler() {
        window->cmdPicker_Click();
        ASSERT_NE(frm_TipPicColor::Instance(), nullptr);
        QTest::mouseMove(window->picDraw, Ecran({60, 60}));
        QTest::mouseMove(window->picDraw, Ecran({200, 150}));
        // Without this check, a preview that changed nothing would let the "given back" tests pass
        // for no reason. A fatal failure here leaves only this helper, not the test that called
        // it.
        ASSERT_NE(D::CouleurRemplissage, kAvant) << "the preview changed the colour";
    }
    // Looks the button up by object name, so the one helper serves both banners as long as each
    // calls its button cmdFermer.
    static QPushButton* Fermer(QWidget* bandeau) { return bandeau->findChild<QPushButton*>("cmdFermer"); }
};

TEST_F(ColourBannersTest, ClosingWithoutAClickGivesBackTheColourOfTheArming) {
    // Two ways of closing without taking a colour: the banner's own button, and a change of tool
    // followed by a refresh of the command bars.
    const std::function<void()> fermetures[] = {
        [] { Fermer(frm_TipPicColor::Instance())->click(); },
        [this] {
            D::ModeOutil = tool_modes::OutilEtoile;
            window->ChangeCommandBars(false, false);
        },
    };
    for (const auto& fermer : fermetures) {
        // The second pass arms again from the colour the first pass gave back, so the order of the
        // two closings carries state over.
        ArmerEtSurvoler();
        fermer();
        QCoreApplication::processEvents();
        EXPECT_EQ(frm_TipPicColor::Instance(), nullptr);
        EXPECT_EQ(D::CouleurRemplissage, kAvant);
        EXPECT_EQ(D::RougeRemplissage, 0x99);
        EXPECT_EQ(D::BleuRemplissage, 0x33);
        EXPECT_EQ(D::PipetteActive, vb::False);
    }
}

// Closing the program with a banner open: the banner's closing work, which
// calls back into the main window, runs while that window is still whole.
TEST_F(ColourBannersTest, TheMainWindowGoingUnloadsItsOpenBannerFirst) {
    // The wrapper stops the test if arming failed, since the checks below mean nothing without an
    // open banner.
    ASSERT_NO_FATAL_FAILURE(ArmerEtSurvoler());
    mod_Ouverture::LibererFenetres();
    // The window has just been released, so the fixture's pointer is cleared before teardown can
    // use it.
    window = nullptr;
    EXPECT_EQ(frm_TipPicColor::Instance(), nullptr);
    EXPECT_EQ(D::CouleurRemplissage, kAvant) << "the colour of the arming is given back";
    EXPECT_EQ(D::PipetteActive, vb::False);

    // A new window is needed for the second banner. The base SetUp is called directly because the
    // table banner needs neither the drag nor the fill colour.
    StartedWindowTest::SetUp();
    D::ModeCouleurCellules = vb::True;
    frm_TableauCouleurCellule::AfficherEnfant(window);
    ASSERT_NE(frm_TableauCouleurCellule::Instance(), nullptr);
    mod_Ouverture::LibererFenetres();
    window = nullptr;
    EXPECT_EQ(frm_TableauCouleurCellule::Instance(), nullptr);
    EXPECT_EQ(D::ModeCouleurCellules, vb::False);
}

TEST_F(ColourBannersTest, AClickOnTheCanvasOrTheCommandOffKeepsTheColourTaken) {
    ArmerEtSurvoler();
    QTest::mouseClick(window->picDraw, Qt::LeftButton, Qt::NoModifier, Ecran({200, 150}));
    QCoreApplication::processEvents();
    EXPECT_EQ(frm_TipPicColor::Instance(), nullptr);
    const uint32_t pris = D::CouleurRemplissage;
    EXPECT_NE(pris, kAvant);

    // Back to the known colour, so that the second arming doesn't start from the one just clicked.
    D::CouleurRemplissage = kAvant;
    Commande(20004);
    ASSERT_NE(frm_TipPicColor::Instance(), nullptr) << "the command arms the eyedropper";
    QTest::mouseMove(window->picDraw, Ecran({200, 150}));
    // Read before the command runs again: switching the eyedropper off by its command keeps the
    // previewed colour, where the close button would restore the old one.
    const uint32_t montre = D::CouleurRemplissage;
    Commande(20004);
    EXPECT_EQ(frm_TipPicColor::Instance(), nullptr);
    EXPECT_EQ(D::CouleurRemplissage, montre);
}

TEST_F(ColourBannersTest, ADragMovesTheBannerByThePointersMovement) {
    window->cmdPicker_Click();
    QWidget* bandeau = frm_TipPicColor::Instance();
    ASSERT_NE(bandeau, nullptr);
    for (const char* prise : {"Skin", "lblComment"}) {
        QWidget* w = bandeau->findChild<QWidget*>(prise);
        ASSERT_NE(w, nullptr);
        // Read afresh for each handle, because the first pass leaves the banner shifted.
        const QPoint depart = bandeau->pos();
        const QPointF appui(10, 5);
        QMouseEvent presse(QEvent::MouseButtonPress, appui, w->mapToGlobal(appui), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QCoreApplication::sendEvent(w, &presse);
        const QPointF deplace = appui + QPointF(37, -12);
        // Press at (10, 5), move to (47, -7): the difference (37, -12) is what the banner must
        // travel. The global position is worked out before the banner moves. A move has no button
        // of its own; the held left button goes in the buttons state.
        QMouseEvent bouge(QEvent::MouseMove, deplace, w->mapToGlobal(deplace), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(w, &bouge);
        EXPECT_EQ(bandeau->pos(), depart + QPoint(37, -12)) << prise;
        // No release is sent, so the empty buttons state alone has to end the drag.
        QMouseEvent libre(QEvent::MouseMove, appui + QPointF(50, 50), w->mapToGlobal(appui), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &libre);
        EXPECT_EQ(bandeau->pos(), depart + QPoint(37, -12)) << "a move with no button does nothing";
    }
}

TEST_F(ColourBannersTest, TheTableBannerForLinesReplacesTheOneForCells) {
    D::ModeCouleurCellules = vb::True;
    frm_TableauCouleurCellule::AfficherEnfant(window);
    QWidget* cellules = frm_TableauCouleurCellule::Instance();
    ASSERT_NE(cellules, nullptr);
    // The text is copied now because the label goes away with its banner.
    const QString texteCellules = cellules->findChild<QLabel*>("lblComment")->text();

    frm_TableauCouleurCellule::Decharger();
    // Raised only after the first banner is unloaded, since closing one is expected to clear the
    // mode flags, and before the new one is shown, since the flag decides its text.
    D::ModeCouleurTraitsTableau = vb::True;
    frm_TableauCouleurCellule::AfficherEnfant(window);
    QWidget* lignes = frm_TableauCouleurCellule::Instance();
    ASSERT_NE(lignes, nullptr);
    const QString texteLignes = lignes->findChild<QLabel*>("lblComment")->text();
    EXPECT_EQ(texteCellules, mod_Caption::CaptionOuVide(701));
    EXPECT_EQ(texteLignes, mod_Caption::CaptionOuVide(702));

    Fermer(lignes)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(frm_TableauCouleurCellule::Instance(), nullptr);
    EXPECT_EQ(D::ModeCouleurCellules, vb::False);
    EXPECT_EQ(D::ModeCouleurTraitsTableau, vb::False);
}

} // namespace
