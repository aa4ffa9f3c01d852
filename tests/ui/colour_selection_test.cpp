// Colour selection in the main window: the strips' positions and colours,
// the refresh and swap of the current colours, the recent colours, the
// colour dialog's custom colours, the border toggle and width, the
// eyedropper, the hatch grid, the gradient stops and the picture textures;
// the hover marks of the gradient strip and of the light/dark bar, dropped
// once the pointer is back on the canvas.
#include "canvas/CanvasView.h"
#include "canvas/input/pointer_input.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/mGDIPlus.h"
#include "core/mod_GDI.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/object_kinds.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/frm_Curves.h"
#include "platform/dialogs.h"
#include "platform/gdip_region.h"
#include "platform/not_built.h"
#include "platform/spin_edit.h"
#include "support/window_fixture.h"
#include "templates/frm_QRCode.h"
#include "text/text_fixture.h"
#include "ui/bascule_bordure.h"
#include "ui/colour_picks.h"
#include "ui/frmColorPicker.h"
#include "ui/frm_Attributs.h"
#include "ui/mDialogColor.h"
#include "ui/mod_Couleur.h"
#include "ui/mod_Couleur_bandes.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "vector/mod_Texture.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;

constexpr uint32_t RGBv(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; }
int32_t ARGB(uint32_t rgb) { return int32_t(mGDIPlus::ConvertirRGBEnARGB(rgb, 255)); }

void RemettreBandes() {
    D::TeinteCourante = 0;
    D::SaturationCourante = D::BrillanceCourante = 100;
    D::PaletteGrise = vb::False;
}

// ---------------------------------------------------------------------------
// Positions and sizes, without the window
// ---------------------------------------------------------------------------

TEST(ColourPicksTest, HueStripPositions) {
    struct Cas {
        float x, saturation, brillance;
        uint32_t attendu;
    };
    // The strip's state is the one a press leaves (TracerPaletteCouleur has
    // set the hue from x >= 30).
    const Cas cas[] = {
        {5, 100, 100, 0},                      // black swatch
        {15, 100, 100, RGBv(125, 125, 125)},   // grey: brightness x 125 / 100
        {15, 40, 80, RGBv(200, 200, 200)},     // grey: (100 - saturation) x 125 / 100 + 125
        {25, 100, 100, 0xFFFFFF},              // white swatch
        {30, 100, 100, RGBv(0, 0, 255)},       // hue 0 is blue
        {270, 100, 100, RGBv(255, 0, 0)},      // hue 240 is red
        {390, 100, 100, RGBv(0, 0, 255)},      // hue 360 is hue 0
        {-3, 100, 100, 0},                     // left of the strip: black
    };
    for (const Cas& c : cas) {
        RemettreBandes();
        D::SaturationCourante = c.saturation;
        D::BrillanceCourante = c.brillance;
        if (c.x >= 30) D::TeinteCourante = c.x - 30;
        EXPECT_EQ(colour_picks::CouleurTeinteA(c.x), c.attendu) << c.x;
    }
    RemettreBandes();
}

TEST(ColourPicksTest, ColourStripPositions) {
    struct Cas {
        bool gris;
        float x;
        uint32_t attendu;
    };
    const float W = 400;
    const Cas cas[] = {
        {false, 0, 0xFFFFFF}, {false, 200, RGBv(255, 0, 0)}, {false, 400, 0},
        {true, 0, RGBv(250, 250, 250)}, {true, 200, RGBv(125, 125, 125)}, {true, 400, 0},
    };
    for (const Cas& c : cas) {
        RemettreBandes();
        D::TeinteCourante = 240;
        D::PaletteGrise = vb::ToBool16(c.gris);
        colour_picks::SaturationBrillanceA(c.x, W);
        EXPECT_EQ(colour_picks::CouleurPalette(), c.attendu) << c.gris << " " << c.x;
    }
    // Off the strip nothing moves.
    D::SaturationCourante = 30;
    D::BrillanceCourante = 60;
    colour_picks::SaturationBrillanceA(-1, W);
    colour_picks::SaturationBrillanceA(W + 1, W);
    EXPECT_EQ(D::SaturationCourante, 30);
    EXPECT_EQ(D::BrillanceCourante, 60);
    RemettreBandes();
}

TEST(ColourPicksTest, HatchCellsAndTextureSizes) {
    EXPECT_EQ(colour_picks::IndexHachure(50, 25), 15);  // cell (2, 1)
    EXPECT_EQ(colour_picks::IndexHachure(325, 0), 13); // the next row's first cell
    EXPECT_EQ(colour_picks::IndexHachure(24.4f, 24.6f), 13);

    struct Cas {
        int w, h, niveau;
        QSize attendu;
    };
    const Cas cas[] = {
        {5000, 3000, 1, {1098, 659}},
        {5000, 3000, 6, {2744, 1646}},
        {5000, 3000, 0, {768, 461}},
        {800, 600, 1, {800, 600}},
        {0, 0, 1, {0, 0}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(colour_picks::TailleTexture(c.w, c.h, 1280, c.niveau), c.attendu) << c.w << " " << c.niveau;
    EXPECT_NEAR(colour_picks::EchelleTexture(50, 50), 1.0073, 1e-4);
    EXPECT_NEAR(colour_picks::EchelleTexture(0, 0), 1.009, 1e-4);
    EXPECT_LT(colour_picks::EchelleTexture(4000, 4000), 1.0014);
}

// The texture matrix of a picture object maps its display copy, so the
// texture of the working picture must keep that copy's size at every
// display level, or the picture tiles inside its outline.
TEST(ColourPicksTest, TextureKeepsTheDisplayCopySize) {
    const int32_t niveauAvant = D::ResolutionAffichage, diagonaleAvant = D::DiagonaleAffichage;
    D::DiagonaleAffichage = 1280;
    const QSize photos[] = {{3000, 2000}, {1200, 800}};
    for (const int32_t niveau : {0, 1, 5, 6}) {
        D::ResolutionAffichage = niveau;
        for (const QSize& photo : photos) {
            const QSize copie = mod_Texture::TailleAffichage(
                photo.width(), photo.height(), mod_Texture::FacteurAffichage(photo.width(), photo.height()));
            EXPECT_EQ(colour_picks::TailleTexture(copie.width(), copie.height(), D::DiagonaleAffichage, niveau), copie)
                << photo.width() << " x " << photo.height() << " at level " << niveau;
        }
    }
    D::ResolutionAffichage = niveauAvant;
    D::DiagonaleAffichage = diagonaleAvant;
}

// ---------------------------------------------------------------------------
// The window
// ---------------------------------------------------------------------------

class ColourSelectionTest : public StartedWindowTest {
protected:
    void SetUp() override {
        StartedWindowTest::SetUp();
        qb::SetNotBuiltJournal(&journal);
        D::Objets.assign(3, ObjetDessin{});
        for (size_t i = 1; i < 3; ++i) {
            D::Objets[i].TypeObjet = 1;
            D::Objets[i].CouleursRemplissage.fill(ARGB(RGBv(10, 20, 30)));
        }
        D::ObjetCourant = 1;
        D::ModeOutil = OutilSelection;
    }
    void TearDown() override {
        qb::SetNotBuiltJournal(nullptr);
        D::ModeOutil = D::SousModeOutil = 0;
        D::ObjetCourant = 0;
        D::Objets.assign(1, ObjetDessin{});
        D::ModeCouleurBordure = D::QRCodeOuvert = D::CalendrierOuvert = vb::False;
        D::PipetteActive = D::PipetteTrace = D::PipetteCourbesGris = D::PipetteCourbesCouleur = vb::False;
        D::CouleursRecentes.fill(0);
        D::NombreCouleursRecentes = 0;
        D::SourisEnfoncee = vb::False;
        D::ArretSelectionne.fill(vb::False);
        D::ArretSurvole.fill(vb::False);
        D::VarianteRuban15 = variante15;
        D::DataRoot.clear();
        D::MatriceInverse.reset();
        D::Occupe = false;
        RemettreBandes();
        StartedWindowTest::TearDown();
    }
    const vb::Bool16 variante15 = D::VarianteRuban15;
    bool Appele(const char* nom) const { return std::find(journal.begin(), journal.end(), nom) != journal.end(); }
    // The colour the swatch shows, in its middle.
    static QColor Pastille(QLabel* l) { return l->grab().toImage().pixelColor(l->width() / 2, l->height() / 2); }
    static void Souris(QWidget* w, QEvent::Type type, QPointF p, Qt::MouseButton bouton,
                       Qt::KeyboardModifiers mods = Qt::NoModifier) {
        const Qt::MouseButtons tenus = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(bouton);
        QMouseEvent e(type, p, w->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : bouton, tenus, mods);
        QCoreApplication::sendEvent(w, &e);
    }
    // A right click through the window, as the window system delivers it: a
    // mouse event sent to the widget itself carries no context-menu event.
    void ClicDroit(QWidget* w, QPoint p) {
        const QPoint dans = w->mapTo(window, p);
        ASSERT_EQ(window->childAt(dans), w) << "the click lands on the surface";
        QTest::mousePress(window->windowHandle(), Qt::RightButton, {}, dans);
        QTest::mouseRelease(window->windowHandle(), Qt::RightButton, {}, dans);
        QCoreApplication::processEvents();
    }
    // A menu the click opened would hold the pointer for the next test.
    static void FermerMenu() {
        if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
        QCoreApplication::processEvents();
    }
    std::vector<std::string> journal;
};

TEST_F(ColourSelectionTest, ActuCouleursShowsTheObjectButKeepsTheStripValues) {
    frmColorPicker* pane = frmColorPicker::Instance();
    ASSERT_NE(pane, nullptr);
    const uint32_t marque = RGBv(1, 2, 3);
    frmColorPicker::ActuColorPicker(marque);
    D::Objets[1].CouleursRemplissage[0] = ARGB(RGBv(0, 255, 0));
    D::TeinteCourante = 77;
    D::SaturationCourante = 33;
    D::BrillanceCourante = 44;
    D::DemarrageTermine = false;
    window->ActuCouleurs(true);
    EXPECT_EQ(pane->Color(), marque);
    D::DemarrageTermine = true;
    for (int mode : {OutilTransformation, OutilOmbre}) {
        D::ModeOutil = mode;
        window->ActuCouleurs(true);
    }
    EXPECT_EQ(pane->Color(), marque);
    D::ModeOutil = OutilSelection;
    window->picHue->setPixmap(QPixmap());
    window->ActuCouleurs(true);
    // The pane opens on the object's colour, old and new.
    EXPECT_EQ(pane->Color(), RGBv(0, 255, 0));
    EXPECT_EQ(pane->CouleurAncienne, RGBv(0, 255, 0));
    EXPECT_EQ(D::TeinteCourante, 77);
    EXPECT_EQ(D::SaturationCourante, 33);
    EXPECT_EQ(D::BrillanceCourante, 44);
    // The hue strip's marker stands on green (hue 120, x = 150).
    const QImage teinte = window->picHue->pixmap().toImage();
    EXPECT_EQ(QColor(teinte.pixel(150, 9)), QColor(255, 0, 255));

    // A dark red (saturation 100, brightness 40): the marker in the dark half.
    mod_Couleur::MontrerCouleurSurBandes(RGBv(102, 0, 0));
    EXPECT_GT(mod_Couleur::PositionMarqueur(400), 200);
    // Both below 100: the neutral band.
    mod_Couleur::MontrerCouleurSurBandes(RGBv(60, 50, 50));
    const QImage palette = window->picColor->pixmap().toImage();
    EXPECT_EQ(QColor(palette.pixel(palette.width() / 2, 9)), QColor(128, 128, 128));
}

TEST_F(ColourSelectionTest, SwapTouchesOnlyTheSwatchesOrAGradientsEnds) {
    // The start-up's fill colour, its component bytes and its swatch agree.
    const uint32_t depart = D::CouleurRemplissage;
    EXPECT_EQ(uint32_t(D::RougeRemplissage), depart & 0xFF);
    EXPECT_EQ(uint32_t(D::BleuRemplissage), (depart >> 16) & 0xFF);
    EXPECT_EQ(Pastille(window->lblFillColor), mod_GDI::ColourOfRgbValue(depart));
    D::CouleurRemplissage = RGBv(1, 2, 3);
    D::CouleurFond = RGBv(250, 251, 252);
    D::RougeRemplissage = 1;
    D::RougeFond = 250;
    const ObjetDessin avant = D::Objets[1];
    window->lblShiftColor_Click();
    EXPECT_EQ(D::CouleurRemplissage, RGBv(250, 251, 252));
    EXPECT_EQ(D::CouleurFond, RGBv(1, 2, 3));
    EXPECT_EQ(D::RougeRemplissage, 250);
    EXPECT_EQ(Pastille(window->lblFillColor), QColor(250, 251, 252));
    EXPECT_EQ(Pastille(window->lblFondColor), QColor(1, 2, 3));
    EXPECT_EQ(D::Objets[1].CouleursRemplissage, avant.CouleursRemplissage);

    D::Objets[1].TypeRemplissage = 1;
    D::Objets[1].CouleursRemplissage[0] = ARGB(RGBv(255, 0, 0));
    D::Objets[1].CouleursRemplissage[6] = ARGB(RGBv(0, 0, 255));
    window->PermuterCouleurs();
    EXPECT_EQ(mGDIPlus::ConvertirARGBEnRGB(uint32_t(D::Objets[1].CouleursRemplissage[6])), RGBv(255, 0, 0));
}

TEST_F(ColourSelectionTest, RecentColoursKeepTwentyAndBlack) {
    for (uint32_t i = 0; i < 21; ++i) {
        D::CouleurRemplissage = i; // 0 is black, a colour like any other
        window->ActuColorSelection();
    }
    EXPECT_EQ(D::NombreCouleursRecentes, 20);
    EXPECT_EQ(D::CouleursRecentes[0], 1u);
    EXPECT_EQ(D::CouleursRecentes[19], 20u);

    // Three filled: a click beyond 35 x 3 - 2 does nothing; black is picked.
    D::CouleursRecentes.fill(0);
    D::CouleursRecentes[0] = RGBv(9, 9, 9);
    D::CouleursRecentes[1] = 0;
    D::CouleursRecentes[2] = RGBv(200, 0, 0);
    D::NombreCouleursRecentes = 3;
    D::CouleurRemplissage = RGBv(50, 50, 50);
    window->picColorSelection_MouseDown(1, 0, 35 * 3 - 1);
    EXPECT_EQ(D::CouleurRemplissage, RGBv(50, 50, 50));
    window->picColorSelection_MouseDown(1, 0, 40);
    EXPECT_EQ(D::CouleurRemplissage, 0u);
    EXPECT_EQ(D::Objets[1].CouleursRemplissage[0], ARGB(0));

    // Command 20003's flag shows the recent colours in place of the strips.
    D::CouleursRecentesVisibles = vb::True;
    window->ActuColorSelectionVisible();
    EXPECT_FALSE(window->picColorSelection->isHidden());
    EXPECT_TRUE(window->picHue->isHidden());
    D::CouleursRecentesVisibles = vb::False;
    window->ActuColorSelectionVisible();
    EXPECT_TRUE(window->picColorSelection->isHidden());
}

TEST_F(ColourSelectionTest, CtrlClickReachesOnlyTheQrCodeAndCalendar) {
#ifdef QB_RELEASE
    GTEST_SKIP() << "the QR-code and calendar windows are observed through the not-built journal";
#endif
    D::CouleursRecentes[0] = RGBv(0, 200, 0);
    D::NombreCouleursRecentes = 1;
    frm_QRCode::AfficherEnfant(window);
    ASSERT_NE(frm_QRCode::Instance(), nullptr);
    D::QRCodeOuvert = D::CalendrierOuvert = vb::True;
    D::CouleurRemplissage = RGBv(50, 50, 50);
    window->picColorSelection_MouseDown(1, 2, 10);
    EXPECT_TRUE(frm_QRCode::Instance()->optCouleur[1]->isChecked());
    EXPECT_TRUE(frm_QRCode::Instance()->lblColor->styleSheet().contains("#00c800"));
    delete frm_QRCode::Instance();
    EXPECT_TRUE(Appele("frm_Calendrier::CouleurChoisie"));
    EXPECT_EQ(D::CouleurRemplissage, RGBv(50, 50, 50));
    EXPECT_EQ(D::Objets[1].CouleursRemplissage[0], ARGB(RGBv(10, 20, 30)));
}

TEST_F(ColourSelectionTest, TheColourDialogKeepsTheUsersCustomColours) {
    mDialogColor::OublierCouleursPerso();
    script.answerColour(QColor(1, 2, 3));
    script.defineCustomColours({QColor(9, 8, 7)});
    EXPECT_EQ(mDialogColor::ChoisirCouleur(window, 0, true), int32_t(RGBv(1, 2, 3)));
    script.answerColour(std::nullopt);
    EXPECT_EQ(mDialogColor::ChoisirCouleur(window, 0, false), -1);
    ASSERT_EQ(script.asked().size(), 2u);
    const auto& premier = script.asked()[0].customColours;
    ASSERT_EQ(premier.size(), 16u);
    EXPECT_EQ(premier[1], QColor(0, 0, 128));
    EXPECT_EQ(premier[7], QColor(192, 192, 192));
    EXPECT_EQ(premier[12], QColor(255, 0, 0));
    const auto& second = script.asked()[1].customColours;
    EXPECT_EQ(second[0], QColor(9, 8, 7));
    EXPECT_EQ(second[1], QColor(0, 0, 128));
}

TEST_F(ColourSelectionTest, HueStripPressDragAndRelease) {
    QLabel* teinte = window->picHue;
    // After an eyedropper pick (both below 100) a press picks the pure hue.
    D::SaturationCourante = 20;
    D::BrillanceCourante = 30;
    Souris(teinte, QEvent::MouseButtonPress, {270, 5}, Qt::LeftButton);
    EXPECT_EQ(D::SaturationCourante, 100);
    EXPECT_EQ(D::TeinteCourante, 240);
    EXPECT_EQ(D::Objets[1].CouleursRemplissage[0], ARGB(RGBv(255, 0, 0)));
    // Right of the strip the hue stays; left of it black; the grey swatches
    // switch the colour strip to grey.
    Souris(teinte, QEvent::MouseMove, {500, 5}, Qt::LeftButton);
    EXPECT_EQ(D::CouleurRemplissage, RGBv(255, 0, 0));
    Souris(teinte, QEvent::MouseMove, {15, 5}, Qt::LeftButton);
    EXPECT_NE(D::PaletteGrise, 0);
    Souris(teinte, QEvent::MouseMove, {-4, 5}, Qt::LeftButton);
    EXPECT_EQ(D::CouleurRemplissage, 0u);
    Souris(teinte, QEvent::MouseMove, {30, 5}, Qt::LeftButton);
    Souris(teinte, QEvent::MouseButtonRelease, {30, 5}, Qt::LeftButton);
    EXPECT_EQ(D::CouleurRemplissage, RGBv(0, 0, 255));
    EXPECT_EQ(D::PaletteGrise, 0);
    EXPECT_FALSE(D::SourisEnfoncee);
}

// A right click on the hue strip, as the window system delivers it (the
// press, the context-menu event Qt then sends, the release), picks the
// background colour into the selected objects' end stop and takes its undo
// step; no menu takes the release, so the strip lets go of the button and a
// hover afterwards picks nothing.
TEST_F(ColourSelectionTest, ARightClickOnTheHueStripPicksTheEndStopWithoutAMenu) {
    D::Objets[1].TypeRemplissage = 3;
    const int32_t etat = D::EtatCourant;
    ASSERT_NO_FATAL_FAILURE(ClicDroit(window->picHue, {270, 5}));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu over the strip";
    FermerMenu();
    EXPECT_FALSE(D::SourisEnfoncee);
    EXPECT_EQ(D::Objets[1].CouleursRemplissage[6], ARGB(RGBv(255, 0, 0)));
    EXPECT_EQ(D::Objets[1].CouleursRemplissage[0], ARGB(RGBv(10, 20, 30))) << "the start stop stays";
    EXPECT_EQ(D::EtatCourant, etat + 1) << "one undo step for the pick";

    QTest::mouseMove(window->windowHandle(), window->picHue->mapTo(window, QPoint(30, 5)));
    QCoreApplication::processEvents();
    EXPECT_EQ(D::Objets[1].CouleursRemplissage[6], ARGB(RGBv(255, 0, 0))) << "a hover picks nothing";
    EXPECT_EQ(D::Objets[1].CouleursRemplissage[0], ARGB(RGBv(10, 20, 30)));
}

// The other surfaces that take the mouse's press and release, on the colour
// bar and in the fill tool's options, keep a right click to themselves too.
TEST_F(ColourSelectionTest, NoPickSurfaceOpensTheWindowsMenuOnARightClick) {
    // The bar is laid out for the test screen, whose colour strip is no
    // wider than the opacity slider laid over its end: window and strip
    // widened as on a common screen (the strip is no wider than its bar).
    window->resize(1920, window->height());
    window->cnrColor->resize(1200, window->cnrColor->height());
    QCoreApplication::processEvents();
    const auto recentes = [this](bool visibles) {
        D::CouleursRecentesVisibles = vb::ToBool16(visibles);
        window->ActuColorSelectionVisible();
    };
    const auto outilRemplissage = [this](uint8_t genre) {
        D::ModeOutil = OutilRemplissage;
        D::Objets[1].TypeRemplissage = genre;
        main_window::ChangeCommandBars(false, false);
        QCoreApplication::processEvents();
    };
    struct Cas {
        const char* nom;
        QWidget* surface;
        std::function<void()> montrer;
    };
    const Cas cas[] = {
        {"colour strip", window->picColor, [] {}},
        {"recent colours", window->picColorSelection, [&] { recentes(true); }},
        {"fill swatch", window->lblFillColor, [] {}},
        {"background swatch", window->lblFondColor, [] {}},
        {"swap", window->lblShiftColor, [] {}},
        {"gradient stops", window->picGradient, [&] { outilRemplissage(3); }},
    };
    for (const Cas& c : cas) {
        c.montrer();
        ASSERT_TRUE(c.surface->isVisible()) << c.nom;
        ASSERT_NO_FATAL_FAILURE(ClicDroit(c.surface, {5, 5})) << c.nom;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.nom;
        FermerMenu();
        EXPECT_FALSE(D::SourisEnfoncee) << c.nom << ": the release reached it";
        D::SourisEnfoncee = vb::False;
        recentes(false);
    }
}

// Nothing the window's bars hold opens the window's list of bars and panes on
// a right click: the opacity slider's press starts an adjustment that only its
// release ends, and an empty part of a bar has no menu of its own either.
TEST_F(ColourSelectionTest, ARightClickOnABarsSliderOrAnEmptyPartOfABarOpensNoMenu) {
    D::ObjetCourant = 1;
    QWidget* curseur = window->childAt(window->SliderTransColor->mapTo(window, window->SliderTransColor->rect().center()));
    ASSERT_NE(curseur, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClicDroit(curseur, curseur->rect().center()));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu over the opacity slider";
    FermerMenu();
    EXPECT_FALSE(D::ReglageEnCours) << "the slider's release ended the adjustment";
    D::ReglageEnCours = vb::False;

    // A point of a shown bar that no control covers.
    QToolBar* barre = nullptr;
    QPoint vide;
    for (QToolBar* b : window->findChildren<QToolBar*>()) {
        if (!b->isVisible() || barre) continue;
        for (int x = b->width() - 2; x > 0 && !barre; x -= 3)
            if (window->childAt(b->mapTo(window, QPoint(x, b->height() / 2))) == b) {
                barre = b;
                vide = QPoint(x, b->height() / 2);
            }
    }
    ASSERT_NE(barre, nullptr) << "some bar has a part no control covers";
    ASSERT_NO_FATAL_FAILURE(ClicDroit(barre, vide));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << barre->objectName().toStdString();
    FermerMenu();
}

// After a pick the canvas takes the tool's cursor once the program is free:
// the cursor timer waits while a command runs or Ctrl is held.
TEST_F(ColourSelectionTest, APickSetsTheToolCursorOnceTheProgramIsFree) {
    QWidget* canevas = window->picDraw;
    canevas->setCursor(Qt::WaitCursor);
    Souris(window->picHue, QEvent::MouseButtonPress, {270, 5}, Qt::LeftButton);
    Souris(window->picHue, QEvent::MouseButtonRelease, {270, 5}, Qt::LeftButton);
    D::Occupe = true;
    ASSERT_TRUE(window->TimerCurseur.isActive());
    QTest::qWait(20);
    EXPECT_TRUE(window->TimerCurseur.isActive()) << "busy: retried";
    EXPECT_EQ(canevas->cursor().shape(), Qt::WaitCursor);
    D::Occupe = false;
    D::CtrlEnfonce = vb::True;
    QTest::qWait(20);
    EXPECT_TRUE(window->TimerCurseur.isActive()) << "Ctrl held: retried";
    D::CtrlEnfonce = vb::False;
    ASSERT_TRUE(WaitFor([&] { return !window->TimerCurseur.isActive(); }));
    EXPECT_NE(canevas->cursor().shape(), Qt::WaitCursor);
}

// With no character selected the picked colour waits for the next typed
// character; with characters selected it colours them, and only them.
TEST_F(ColourSelectionTest, TextEditingTakesThePickedColour) {
    D::Objets.resize(1);
    D::ObjetCourant = text_tests::Cadre(QRectF(10, 10, 600, 300), {{QStringLiteral("Hello world")}});
    mod_Texte::CalculerPositionsRuns(D::ObjetCourant);
    D::ModeOutil = OutilTexte;
    D::SelRunDebut = D::SelRunFin = 0;
    D::SelPosDebut = D::SelPosFin = 2;
    D::FormatEnAttente = vb::False;
    window->picHue_MouseDown(1, 5);
    window->picHue_MouseUp(1, 0, 5);
    EXPECT_NE(D::FormatEnAttente, 0);
    EXPECT_EQ(D::CouleurRemplissage, 0u);
    ASSERT_EQ(D::Objets[1].Runs.size(), 1u);

    D::FormatEnAttente = vb::False;
    D::SelPosFin = 7;
    window->picHue_MouseDown(1, 270);
    window->picHue_MouseUp(1, 0, 270);
    EXPECT_EQ(D::CouleurRemplissage, RGBv(255, 0, 0));
    EXPECT_EQ(D::FormatEnAttente, vb::False);
    EXPECT_EQ(D::OperationTexte, 0);
    const auto& runs = D::Objets[1].Runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].Texte, QStringLiteral("He"));
    EXPECT_EQ(runs[1].Texte, QStringLiteral("llo w"));
    EXPECT_EQ(runs[2].Texte, QStringLiteral("orld"));
    EXPECT_EQ(runs[0].Couleur, 0);
    EXPECT_EQ(uint32_t(runs[1].Couleur), RGBv(255, 0, 0));
    EXPECT_EQ(runs[2].Couleur, 0);
    D::SelPosDebut = D::SelPosFin = D::SelRunDebut = D::SelRunFin = 0;
}

TEST_F(ColourSelectionTest, ColourStripWithoutObjectAppliesOnRelease) {
    D::ObjetCourant = 0;
    D::TeinteCourante = 240;
    D::CouleurRemplissage = RGBv(7, 7, 7);
    QLabel* palette = window->picColor;
    const float W = float(palette->width());
    Souris(palette, QEvent::MouseButtonPress, {W / 4, 5}, Qt::LeftButton);
    Souris(palette, QEvent::MouseMove, {0, 5}, Qt::LeftButton);
    EXPECT_EQ(D::SaturationCourante, 0);
    EXPECT_EQ(D::CouleurRemplissage, RGBv(7, 7, 7));
    Souris(palette, QEvent::MouseButtonRelease, {0, 5}, Qt::LeftButton);
    EXPECT_EQ(D::CouleurRemplissage, 0xFFFFFFu);
}

TEST_F(ColourSelectionTest, HueStripPageKeysAndTintStrip) {
#ifdef QB_RELEASE
    GTEST_SKIP() << "the page operations are observed through the not-built journal";
#endif
    D::PageCourante = D::NombrePages = 1;
    const int32_t pages = D::NombrePages;
    QKeyEvent haut(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
    QCoreApplication::sendEvent(window->picHue, &haut);
    EXPECT_EQ(D::PageCourante, 1);
    EXPECT_EQ(D::NombrePages, pages);

    D::EchelleEcran = 1.25f;
    window->picTeinte_MouseMove(1, 100);
    EXPECT_EQ(D::TeinteRetouche, 125);
    window->picTeinte_MouseMove(1, 200);
    EXPECT_EQ(D::TeinteRetouche, 125);
    window->picTeinte_MouseMove(0, 50);
    EXPECT_EQ(D::TeinteRetouche, 125);
    D::EchelleEcran = 1;
}

TEST_F(ColourSelectionTest, BorderToggleAndWidth) {
    D::VarianteRuban15 = vb::False;
    D::CouleurBordure = RGBv(0, 0, 200);
    frm_Attributs pane;
    window->imgBorderColor_Click(1);
    EXPECT_NE(D::ModeCouleurBordure, 0);
    // The attributes pane's copy of the toggle follows.
    EXPECT_TRUE(pane.imgBorderColor[0][1]->isHidden());
    EXPECT_TRUE(pane.imgBorderColor[0][0]->isHidden());
    EXPECT_EQ(Pastille(window->lblFillColor), QColor(0, 0, 200));
    EXPECT_FALSE(window->lblBordureInfo->isHidden());
    EXPECT_TRUE(window->lblFondColor->isHidden());
    EXPECT_TRUE(window->lblShiftColor->isHidden());
    // The panes close the border-colour mode through the window's service.
    main_window::FermerBordureColor();
    EXPECT_EQ(D::ModeCouleurBordure, 0);
    EXPECT_FALSE(window->lblFondColor->isHidden());
    window->imgBorderColor_Click(1);
    ASSERT_NE(D::ModeCouleurBordure, 0);
    window->HideBordureColor();
    EXPECT_EQ(D::ModeCouleurBordure, 0);
    EXPECT_FALSE(window->imgBorderColor->Visible(1));
    D::ModeOutil = OutilRetouche;
    window->ShowBordureColor();
    EXPECT_FALSE(window->imgBorderColor->Visible(1));
    D::ModeOutil = OutilSelection;
    window->ShowBordureColor();
    EXPECT_TRUE(window->imgBorderColor->Visible(1));
    // The variant drives its own copy.
    D::VarianteRuban15 = vb::True;
    window->imgBorderColor15_Click(1);
    EXPECT_TRUE(pane.imgBorderColor[1][1]->isHidden());
    window->imgBorderColor15_Click(2);
    EXPECT_FALSE(pane.imgBorderColor[1][1]->isHidden());
    EXPECT_FALSE(pane.imgBorderColor[1][0]->isHidden());
    window->imgBorderColor15_Click(1);
    window->FermerBordureColor();
    EXPECT_TRUE(window->imgBorderColor15->Visible(1));
    EXPECT_EQ(D::ModeCouleurBordure, 0);

    // Arrows keep 1 to 10; a typed 25 applies to the current and selected
    // unlocked objects, never to a locked one nor to the picture.
    qb::SpinEditReel* spin = window->SpinBordure;
    spin->setValue(10);
    spin->stepBy(1);
    EXPECT_EQ(spin->value(), 10);
    spin->setValue(1);
    spin->stepBy(-1);
    EXPECT_EQ(spin->value(), 1);
    D::Objets.resize(4);
    D::Objets[2].Selectionne = vb::True;
    D::Objets[3].Selectionne = D::Objets[3].Verrouille = vb::True;
    D::Objets[3].EpaisseurBordure = 3;
    D::Objets[0].EpaisseurBordure = 0;
    spin->setValue(25);
    EXPECT_EQ(D::Objets[1].EpaisseurBordure, 25);
    EXPECT_EQ(D::Objets[2].EpaisseurBordure, 25);
    EXPECT_EQ(D::Objets[3].EpaisseurBordure, 3);
    EXPECT_EQ(D::Objets[0].EpaisseurBordure, 0);
    EXPECT_EQ(D::EpaisseurBordure, 25);
    spin->setValue(1);
}

TEST_F(ColourSelectionTest, EyedropperTargets) {
#ifdef QB_RELEASE
    GTEST_SKIP() << "the curves dialog is observed through the not-built journal";
#endif
    mod_Tracer::Redessiner(false);
    const QImage vue = mod_Tracer::ImagePresentee();
    ASSERT_FALSE(vue.isNull());
    const QRgb p = vue.pixel(3, 3);
    const uint32_t attendu = RGBv(uint32_t(qRed(p)), uint32_t(qGreen(p)), uint32_t(qBlue(p)));
    // Off the canvas nothing changes.
    D::CouleurRemplissage = RGBv(1, 1, 1);
    window->PrendreCouleurPipette(-5, 3);
    EXPECT_EQ(D::CouleurRemplissage, RGBv(1, 1, 1));
    // The pane's eyedropper: the pane and the fill colour; the release adds it.
    D::PipetteActive = vb::True;
    window->PrendreCouleurPipette(3, 3);
    ASSERT_NE(frmColorPicker::Instance(), nullptr);
    EXPECT_EQ(frmColorPicker::Instance()->Color(), attendu);
    EXPECT_EQ(D::CouleurRemplissage, attendu);
    // The trace's: the object's fill stays; paste-colour has the colour.
    D::PipetteActive = vb::False;
    D::PipetteTrace = vb::True;
    D::CouleurRemplissage = RGBv(1, 1, 1);
    window->PrendreCouleurPipette(3, 3);
    EXPECT_EQ(D::CouleurRemplissage, attendu);
    EXPECT_EQ(D::Objets[1].CouleursRemplissage[0], ARGB(RGBv(10, 20, 30)));
    EXPECT_EQ(D::CouleurCopiee, attendu);
    EXPECT_NE(D::CouleurCopieeValide, 0);
    D::PipetteTrace = vb::False;
}

// A press on the canvas with a curves or levels pipette armed samples the
// picture, and the tool under it starts nothing.
TEST_F(ColourSelectionTest, APressWithACurvesOrLevelsPipetteArmedSamplesThePicture) {
    D::ImageLargeur = 100;
    D::ImageHauteur = 50;
    D::DataRoot.assign(100 * 50 * 4, 0);
    const size_t o = size_t(10 * 400 + 30 * 4);
    D::DataRoot[o] = 50, D::DataRoot[o + 1] = 100, D::DataRoot[o + 2] = 200;
    D::Zoom = 1;
    D::DecalageX = D::DecalageY = 0;
    D::ImagePositionX = D::ImagePositionY = 0;
    D::EchelleImageX = D::EchelleImageY = 1;
    D::MatriceInverse.reset();
    for (vb::Bool16* pipette : {&D::PipetteCourbesGris, &D::PipetteNiveauxBlanc}) {
        *pipette = vb::True;
        D::CouleurRemplissage = 7;
        D::SourisX = 30;
        D::SourisY = 10;
        window->picDraw_MouseDown(pointer_input::BoutonGauche, 0, 30, 10);
        EXPECT_EQ(D::CouleurRemplissage, RGBv(200, 100, 50));
        *pipette = vb::False;
    }
    D::DataRoot.clear();
    D::ImageLargeur = D::ImageHauteur = 0;
}

TEST_F(ColourSelectionTest, CurvesPipettesSampleThePictureItself) {
#ifdef QB_RELEASE
    GTEST_SKIP() << "the curves dialog is observed through the not-built journal";
#endif
    // A 100 x 50 picture at (0, 0) under a turned object: the inverse
    // transform (a quarter turn, (x, y) -> (-y, x)) takes the pointer to the
    // picture's pixel.
    D::ImageLargeur = 100;
    D::ImageHauteur = 50;
    D::DataRoot.assign(100 * 50 * 4, 0);
    const auto poser = [](int ix, int iy, uint8_t r, uint8_t g, uint8_t b) {
        const size_t o = size_t(iy * 400 + ix * 4);
        D::DataRoot[o] = b;
        D::DataRoot[o + 1] = g;
        D::DataRoot[o + 2] = r;
    };
    poser(30, 10, 200, 100, 50);
    D::Zoom = 1;
    D::DecalageX = D::DecalageY = 0;
    D::ImagePositionX = D::ImagePositionY = 0;
    D::EchelleImageX = D::EchelleImageY = 1;
    D::MatriceInverse = std::make_shared<QTransform>(QTransform().rotate(90));
    D::PipetteCourbesGris = vb::True;
    D::SourisX = 10;
    D::SourisY = -30;
    D::CouleurRemplissage = 0;
    frm_Curves::AfficherEnfant();
    window->GetColorFromDataRoot();
    EXPECT_EQ(D::CouleurRemplissage, RGBv(200, 100, 50));
    // The curves dialog took the grey point from the fill colour.
    ASSERT_NE(frm_Curves::Instance(), nullptr);
    EXPECT_EQ(frm_Curves::Instance()->Courbes[1].X[2], 200.0f);
    EXPECT_EQ(frm_Curves::Instance()->Courbes[3].X[2], 50.0f);
    // ix = 100 on a picture 100 wide is ignored.
    D::CouleurRemplissage = 7;
    D::SourisY = -100;
    window->GetColorFromDataRoot();
    EXPECT_EQ(D::CouleurRemplissage, 7u);
    // The colour pipette writes only the balance bytes.
    D::PipetteCourbesGris = vb::False;
    D::PipetteCourbesCouleur = vb::True;
    D::SourisY = -30;
    window->GetColorFromDataRoot();
    EXPECT_EQ(D::CouleurRemplissage, 7u);
    EXPECT_EQ(D::RougeBalance, 200);
    EXPECT_EQ(D::BleuBalance, 50);
}

TEST_F(ColourSelectionTest, HatchGridAndGradientStops) {
    // Object 2 is selected and comes before the current object 3; object 1
    // is locked; all are hatch-filled.
    D::Objets.resize(4);
    for (size_t i = 1; i < 4; ++i) D::Objets[i].TypeRemplissage = 6;
    D::Objets[1].Selectionne = D::Objets[1].Verrouille = vb::True;
    D::Objets[2].Selectionne = vb::True;
    D::ObjetCourant = 3;
    window->picMotif_MouseDown();
    window->picMotif_MouseUp(50, 25);
    EXPECT_EQ(D::Objets[2].MotifHachure, 15);
    EXPECT_EQ(D::Objets[3].MotifHachure, 15);
    EXPECT_EQ(D::Objets[1].MotifHachure, 0);
    EXPECT_EQ(D::ObjetCourant, 3);
    // A style past the last keeps the objects' hatch.
    window->picMotif_MouseUp(300, 100);
    EXPECT_EQ(D::Objets[3].MotifHachure, 15);

    // A press beside every stop, then a drag, moves the stop selected before.
    ObjetDessin& o = D::Objets[3];
    o.TypeRemplissage = 1;
    o.NbArrets = 2;
    o.PositionsRemplissage[1] = 0.3f;
    o.PositionsRemplissage[2] = 0.6f;
    D::PointGradientCourant = 2;
    D::ArretSurvole.fill(vb::False);
    window->picGradient_MouseDown();
    const float W = float(window->picGradient->contentsRect().width());
    window->picGradient_MouseMove(W / 2, 10);
    window->picGradient_MouseUp();
    EXPECT_FLOAT_EQ(o.PositionsRemplissage[2], 0.5f);
    EXPECT_FLOAT_EQ(o.PositionsRemplissage[1], 0.3f);
}

// A stop of the gradient strip or a marker of the light/dark bar lights up
// under the pointer; moving onto the canvas puts the strip back as it was.
TEST_F(ColourSelectionTest, HoverMarksGoOnceThePointerIsBackOnTheCanvas) {
    ObjetDessin& o = D::Objets[1];
    o.TypeRemplissage = 1;
    o.NbArrets = 2;
    o.PositionsRemplissage[1] = 0.3f;
    o.PositionsRemplissage[2] = 0.6f;
    D::PositionsMarqueurs = {0, 0.25f, 0.75f};
    mod_Couleur::TracerGradientEditeur();
    ASSERT_NE(D::RegionsMarqueursMarge[1], nullptr);
    const QRectF fonce = D::RegionsMarqueursMarge[1]->GetBounds();
    const float largeurBarre = float(D::SurfaceMarge.Bitmap.width());
    struct Cas {
        const char* nom;
        QLabel* bande;
        QPointF survol;
        std::function<bool()> marque;
    };
    const Cas cas[] = {
        {"gradient end stop", window->picGradient, {10, 10}, [] { return vb::IsTrue(D::ArretSurvole[0]); }},
        {"dark marker", window->picMarge, {largeurBarre * 0.25f + fonce.center().x(), fonce.center().y()},
         [] { return vb::IsTrue(D::MarqueursSurvoles[1]); }},
    };
    for (const Cas& c : cas) {
        // The pointer on the canvas first, then over the strip, then back.
        Souris(window->picDraw, QEvent::MouseMove, {300, 300}, Qt::NoButton);
        const QImage repos = c.bande->pixmap().toImage();
        Souris(c.bande, QEvent::MouseMove, c.survol, Qt::NoButton);
        ASSERT_TRUE(c.marque()) << c.nom;
        ASSERT_NE(c.bande->pixmap().toImage(), repos) << c.nom << ": lit under the pointer";
        Souris(window->picDraw, QEvent::MouseMove, {300, 300}, Qt::NoButton);
        EXPECT_FALSE(c.marque()) << c.nom;
        EXPECT_EQ(c.bande->pixmap().toImage(), repos) << c.nom << ": as before the hover";
    }
}

TEST_F(ColourSelectionTest, PictureTextures) {
    D::SousModeOutil = RetouchePinceau;
    D::curImage = QImage(800, 600, QImage::Format_ARGB32);
    D::curImage.fill(Qt::red);
    D::ImageLargeur = 800;
    D::ImageHauteur = 600;
    D::ResolutionAffichage = 1;
    D::TextureImageAJour = vb::False;
    window->SetCurImageTexture();
    EXPECT_EQ(D::TextureImage.textureImage().size(), QSize(800, 600));
    EXPECT_NE(D::TextureImageAJour, 0);
    D::curImage = QImage();

    // A rectangle: only the cached view goes.
    D::VueEnCache = QImage(4, 4, QImage::Format_ARGB32);
    window->CreerGradient();
    EXPECT_TRUE(D::VueEnCache.isNull());
    // A picture whose path names a folder or nothing keeps its brush.
    QTemporaryDir dossier;
    ObjetDessin& image = D::Objets[1];
    image.TypeObjet = object_kinds::GenreImage;
    image.Brosse = std::make_shared<QBrush>(Qt::green);
    for (const QString& chemin : {dossier.path(), dossier.filePath(QStringLiteral("absent.png"))}) {
        image.FichierImage = chemin;
        window->CreerGradient();
        ASSERT_TRUE(image.Brosse);
        EXPECT_EQ(image.Brosse->color(), QColor(Qt::green)) << chemin.toStdString();
    }
}

TEST_F(ColourSelectionTest, TheFillSwatchsDragReachesTheCanvasDrop) {
    D::GlisserCouleurRemplissage = vb::True;
    QMimeData donnees;
    donnees.setData(QLatin1String(CanvasView::MimeSourceInterne), QByteArrayLiteral("pbxDrop"));
    QDragEnterEvent entree(QPoint(-500, -500), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->picDraw, &entree);
    EXPECT_TRUE(entree.isAccepted());
    QDropEvent depot(QPointF(-500, -500), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->picDraw, &depot);
    EXPECT_TRUE(depot.isAccepted());
    EXPECT_FALSE(D::GlisserCouleurRemplissage);
}

} // namespace
