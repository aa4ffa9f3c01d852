// The colour pane without the main window: its colour model and texts, the
// field and bar pictures, the layout, picks, typed entry, the slider, the
// eyedropper button and the jobs.
#include "canvas/state_view.h"
#include "core/mGDIPlus.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Chargement.h"
#include "i18n/state_captions.h"
#include "platform/slider.h"
#include "support/window_fixture.h"
#include "platform/command_bars.h"
#include "ui/frmColorPicker.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;
using HSB = frmColorPicker::ValeursHSB;

// Red sits in the low byte and blue in the third, so RGBv(1, 0x23, 0x45) is 0x452301. Tests rely
// on this order when they read red as Color() & 0xFF.
constexpr uint32_t RGBv(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; }

// Qt keeps red in the high colour byte, so the channels are repacked here to compare directly with
// RGBv values. Alpha is dropped.
uint32_t Pixel(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return RGBv(uint32_t(qRed(p)), uint32_t(qGreen(p)), uint32_t(qBlue(p)));
}

// The colour a swatch shows, in its middle.
uint32_t Fond(QWidget* w) {
    // grab() renders the widget even when the pane was never shown, so swatches can be read
    // without a visible window.
    const QColor c = w->grab().toImage().pixelColor(w->width() / 2, w->height() / 2);
    return RGBv(uint32_t(c.red()), uint32_t(c.green()), uint32_t(c.blue()));
}

// Puts the globals that the pane shares with the rest of the program back to a known start. It
// runs before a pane is built and again after it is destroyed, so nothing a test changes here
// leaks into the next one.
void RemettreEtat() {
    // Tests run without the worker by default. A test that needs it must destroy the pane, set
    // this to false and build a new pane.
    D::SansThread = true;
    D::ActionEnCours = D::Occupe = false;
    D::ModeCouleurBordure = D::ActuPickerEnCours = D::FormatEnAttente = D::ReglageEnCours = vb::False;
    D::PipetteActive = vb::False;
    D::ModeOutil = OutilSelection;
    D::SousModeOutil = 0;
    D::CouleurRemplissage = D::CouleurFond = D::CouleurBordure = 0;
    D::Opacite = 255;
    D::ObjetCourant = 0;
    // Two entries make index 1 usable as the current object, while ObjetCourant = 0 stands for no
    // current object.
    D::Objets.assign(2, ObjetDessin{});
    D::SelRunDebut = D::SelRunFin = D::SelPosDebut = D::SelPosFin = 0;
    D::OperationTexte = 0;
}

class ColourPaneTest : public ::testing::Test {
protected:
    // The globals are reset before the pane is built, so it loads from known values. The 400 x 600
    // size gives a colour field of 348 x 213 pixels, and the pick coordinates and expected
    // pictures below depend on it.
    void SetUp() override {
        RemettreEtat();
        pane = std::make_unique<frmColorPicker>();
        pane->resize(400, 600);
        pane->Form_Resize();
    }
    void TearDown() override {
        // The pane goes first, while the globals it uses are still filled; the object list is
        // emptied only once no pane is left.
        pane.reset();
        RemettreEtat();
        D::Objets.clear();
        ResetStartupState();
    }
    // Reads the colour model itself, which keeps fractions that the text boxes round away.
    HSB Hsb() const { return pane->HSBCourant; }
    // Setting the text marks an entry as pending, and calling the timer's handler applies it at
    // once instead of waiting for the delay. QLineEdit reports a change only when the text
    // differs, so typing the text already shown leaves nothing pending.
    void Taper(QLineEdit* box, const QString& texte) {
        box->setText(texte);
        pane->tmrKeyboard_Timer();
    }

    std::unique_ptr<frmColorPicker> pane;
};

// ---------------------------------------------------------------------------
// Colour model
// ---------------------------------------------------------------------------

TEST_F(ColourPaneTest, ConversionsAndTheTextsTheyWrite) {
    // One colour with its exact HSB values, its CMYK percentages and the rounded texts the boxes
    // should show.
    struct Cas {
        uint32_t rgb;
        double teinte, saturation, brillance;
        std::array<uint8_t, 4> cmjn;
        const char* hexa;
        const char* teinteMontree;
        const char* brillanceMontree;
    };
    // The CMYK figures fit inks cut to whole percentages before black is taken off, with no
    // rescaling afterwards. For (128, 64, 32) the inks are 49, 74 and 87 and black is 49, which
    // leaves 0, 25 and 38. Brightness 128 * 100 / 255 is 50.196, shown as 50.
    const Cas cas[] = {
        {RGBv(255, 0, 0), 0, 100, 100, {0, 100, 100, 0}, "FF0000", "0", "100"},
        {RGBv(255, 255, 255), 0, 0, 100, {0, 0, 0, 0}, "FFFFFF", "0", "100"},
        {RGBv(0, 0, 0), 0, 0, 0, {0, 0, 0, 100}, "000000", "0", "0"},
        {RGBv(128, 128, 128), 0, 0, 128 * 100.0 / 255, {0, 0, 0, 49}, "808080", "0", "50"},
        {RGBv(255, 128, 0), 128 * 60.0 / 255, 100, 100, {0, 49, 100, 0}, "FF8000", "30", "100"},
        {RGBv(128, 64, 32), 20, 75, 128 * 100.0 / 255, {0, 25, 38, 49}, "804020", "20", "50"},
    };
    for (const Cas& c : cas) {
        const HSB h = frmColorPicker::ConvertirRGBEnHSB(c.rgb);
        EXPECT_DOUBLE_EQ(h.Teinte, c.teinte) << c.hexa;
        EXPECT_DOUBLE_EQ(h.Saturation, c.saturation) << c.hexa;
        EXPECT_DOUBLE_EQ(h.Brillance, c.brillance) << c.hexa;
        EXPECT_EQ(frmColorPicker::ConvertirRGBEnCMJN(c.rgb), c.cmjn) << c.hexa;
        pane->ActuColorPicker(c.rgb);
        EXPECT_EQ(pane->txtNewColor->text(), QString::fromLatin1(c.hexa));
        EXPECT_EQ(pane->txtHue->text(), QString::fromLatin1(c.teinteMontree)) << c.hexa;
        EXPECT_EQ(pane->txtBri->text(), QString::fromLatin1(c.brillanceMontree)) << c.hexa;
        EXPECT_EQ(pane->txtBlack->text(), QString::number(c.cmjn[3])) << c.hexa;
    }
    // 127.5 rounds to the even 128.
    EXPECT_EQ(frmColorPicker::ConvertirHSBEnRGB({30, 50, 50}), RGBv(128, 96, 64));
    // A value wider than the requested width keeps its rightmost digits: 1ABC in two digits is BC.
    EXPECT_EQ(frmColorPicker::FormaterHexa(0x1ABC, 2), QStringLiteral("BC"));
}

TEST_F(ColourPaneTest, OpeningOnMinusOneShowsBlackAndGivesTheCallerZero) {
    // Starts from a colour other than black, so that the black seen afterwards can only come from
    // the -1.
    pane->ActuColorPicker(RGBv(10, 20, 30));
    // The value has to be in a variable, because the call writes its replacement back into it.
    int64_t couleur = -1;
    pane->ActuColorPicker(couleur);
    EXPECT_EQ(couleur, 0);
    EXPECT_EQ(pane->Color(), 0u);
    EXPECT_EQ(Fond(pane->labOld), 0u);
    EXPECT_EQ(Fond(pane->labNew), 0u);
    EXPECT_EQ(pane->txtNewColor->text(), QStringLiteral("000000"));
}

TEST_F(ColourPaneTest, TheSameColourAgainRewritesNothingOnlyWhenTheHueWasNotDerived) {
    // A field drag sets hue, saturation and brightness directly.
    pane->imgRect_MouseDown(1, 100, 50);
    pane->imgRect_MouseUp(1);
    const uint32_t c = pane->Color();
    pane->MiseAJourTextes = true; // the user's text, not an entry
    // The 7 is a marker: it survives only if SetColor leaves the boxes alone. Setting it with
    // MiseAJourTextes raised keeps the change from being taken as a typed entry.
    pane->txtRed->setText(QStringLiteral("7"));
    pane->MiseAJourTextes = false;
    pane->SetColor(c);
    EXPECT_EQ(pane->txtRed->text(), QStringLiteral("7"));
    // After a derived hue the same assignment runs in full once more.
    pane->ActualiserSelecteur();
    pane->MiseAJourTextes = true;
    pane->txtRed->setText(QStringLiteral("7"));
    pane->MiseAJourTextes = false;
    pane->SetColor(c);
    EXPECT_EQ(pane->txtRed->text(), QString::number(c & 0xFF));
}

TEST_F(ColourPaneTest, TheBoxWithTheFocusKeepsItsCaretTheOthersComeOutSelected) {
    // Keyboard focus needs a shown pane in the active window. Platforms that still refuse it skip
    // the test, since the difference between the boxes could not be seen.
    pane->show();
    QApplication::setActiveWindow(pane.get());
    pane->txtGreen->setFocus();
    if (!pane->txtGreen->hasFocus()) GTEST_SKIP() << "no focus on this platform";
    // A caret at the start with nothing selected is the state that the rewrite must not replace
    // with a full selection.
    pane->txtGreen->setCursorPosition(0);
    pane->ActuColorPicker(RGBv(200, 150, 100));
    EXPECT_FALSE(pane->txtGreen->hasSelectedText());
    EXPECT_EQ(pane->txtRed->selectedText(), QStringLiteral("200"));
    EXPECT_EQ(pane->txtNewColor->selectedText(), QStringLiteral("C89664"));
}

// Whether the box shows a pixel of the selection colour it would take
// from the system.
bool MontreSurlignage(QLineEdit* box) {
    // The colour group is taken from the box, since an inactive window may use another highlight.
    // The colour itself comes from the application's palette, so a box that changed its own
    // palette is still measured against the normal highlight.
    const QPalette::ColorGroup groupe = box->palette().currentColorGroup();
    const QColor surlignage = QApplication::palette(box).color(groupe, QPalette::Highlight);
    // The comparison is exact and one matching pixel is enough.
    const QImage image = box->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == surlignage.rgb()) return true;
    return false;
}

// The boxes rewritten without the focus come out fully selected, but show
// their selection only once they take the focus; the CMJN figures are grey.
TEST_F(ColourPaneTest, ABoxWithoutTheFocusHidesItsSelection) {
    pane->show();
    QApplication::setActiveWindow(pane.get());
    pane->ActuColorPicker(RGBv(200, 150, 100));
    QLineEdit* const boites[] = {pane->txtRed, pane->txtGreen, pane->txtBlue, pane->txtHue,
                                 pane->txtSat, pane->txtBri, pane->txtNewColor, pane->txtCyan,
                                 pane->txtMagenta, pane->txtYellow, pane->txtBlack};
    for (QLineEdit* box : boites) {
        const std::string nom = box->objectName().toStdString();
        // The rest of the loop means something only for a box without the focus, so a box that
        // took it on showing stops the test.
        ASSERT_FALSE(box->hasFocus()) << nom;
        EXPECT_EQ(box->selectedText(), box->text()) << nom;
        // An empty box would pass the previous check trivially, its empty selection being equal to
        // its empty text.
        EXPECT_FALSE(box->text().isEmpty()) << nom;
        EXPECT_FALSE(MontreSurlignage(box)) << nom;
    }
    const QColor gris = pane->palette().color(QPalette::Window);
    // If the window colour were white, a grey box could not be told from an ordinary one.
    ASSERT_NE(gris, QColor(Qt::white));
    // Pixel (1, 1) lies in the corner, away from the figures, so it shows the background of the
    // box.
    for (QLineEdit* box : {pane->txtCyan, pane->txtMagenta, pane->txtYellow, pane->txtBlack})
        EXPECT_EQ(box->grab().toImage().pixelColor(1, 1), gris) << box->objectName().toStdString();
    // So they stay once the pane takes the window's look, a style sheet,
    // under which its controls take the application's colours.
    pane->setStyleSheet(qb::VisualStyleSheet(0));
    for (QLineEdit* box : {pane->txtCyan, pane->txtMagenta, pane->txtYellow, pane->txtBlack})
        EXPECT_EQ(box->grab().toImage().pixelColor(1, 1), gris) << box->objectName().toStdString() << " with the look";
    // The style sheet is removed so that the focus checks below run under the plain look, like the
    // first loop.
    pane->setStyleSheet(QString());

    // QLineEdit does not select its text on a plain setFocus(), so the selection seen here is the
    // one left by the earlier rewrite.
    pane->txtBlue->setFocus();
    if (!pane->txtBlue->hasFocus()) GTEST_SKIP() << "no focus on this platform";
    EXPECT_EQ(pane->txtBlue->selectedText(), QStringLiteral("100"));
    EXPECT_TRUE(MontreSurlignage(pane->txtBlue));
    EXPECT_FALSE(MontreSurlignage(pane->txtRed));
}

// ---------------------------------------------------------------------------
// Field and bar pictures
// ---------------------------------------------------------------------------

TEST_F(ColourPaneTest, PixelFieldsOfTheModes) {
    // The corner coordinates and the row formula below hold only for this size, hence assertions
    // that stop the test.
    ASSERT_EQ(pane->LargeurChamp, 348);
    ASSERT_EQ(pane->HauteurChamp, 213);
    const int W = 348, H = 213;
    // Saturation grows to the right and brightness towards the top. The top corners are therefore
    // white and the full hue, and the whole bottom row is black whatever the saturation.
    const QImage h = pane->DessinerChampTeinte({120, 100, 100}).Image;
    EXPECT_EQ(Pixel(h, 0, 0), RGBv(255, 255, 255));
    EXPECT_EQ(Pixel(h, W - 1, 0), RGBv(0, 255, 0));
    for (int x : {0, 100, W - 1}) EXPECT_EQ(Pixel(h, x, H - 1), 0u);

    // At saturation 0 the hue has no effect, so every sampled column must show the same grey.
    // Columns 57 and 58 are on either side of hue 60 (58.97 and 60.006 with x * 359 / 347), where
    // the conversion changes sector.
    const QImage s = pane->DessinerChampSaturation(0).Image;
    for (int yh : {0, 50, H - 1}) {
        // Brightness is counted in eighths of a level, 2040 being 255 * 8, and both divisions
        // truncate. Row 0 gives 255, row 50 gives 162 * 2040 / 212 = 1558 and then 194, and the
        // last row gives 0.
        const uint32_t e = uint32_t(((H - 1 - yh) * 2040) / (H - 1)) / 8;
        for (int x : {0, 57, 58, 200, W - 1}) EXPECT_EQ(Pixel(s, x, yh), RGBv(e, e, e)) << x << "," << yh;
    }

    // Red is fixed at 200. These two corners have both other channels at zero and at full, so they
    // do not show which one runs across; the red-mode pick at the top left settles that.
    const QImage r = pane->DessinerChampRVB(200, 0).Image;
    EXPECT_EQ(Pixel(r, 0, H - 1), RGBv(200, 0, 0));
    EXPECT_EQ(Pixel(r, W - 1, 0), RGBv(200, 255, 255));
}

TEST_F(ColourPaneTest, FastFieldsMatchThePixelFieldsWithinTwo) {
    struct Cas {
        const char* nom;
        StdPicture pixel, rapide;
    };
    // Each pair draws the same field with both methods. The last argument of the RVB calls is the
    // channel held at 90: 0 for red, 1 for green, 2 for blue.
    const Cas cas[] = {
        {"H", pane->DessinerChampTeinte({200, 100, 100}), pane->DessinerChampTeinteRapide({200, 100, 100})},
        {"R", pane->DessinerChampRVB(90, 0), pane->DessinerChampRVBRapide(90, 0)},
        {"G", pane->DessinerChampRVB(90, 1), pane->DessinerChampRVBRapide(90, 1)},
        {"blue", pane->DessinerChampRVB(90, 2), pane->DessinerChampRVBRapide(90, 2)},
    };
    for (const Cas& c : cas) {
        // Equal sizes must hold before the loops, because they use the first picture's coordinates
        // to read the second one.
        ASSERT_EQ(c.pixel.Image.size(), c.rapide.Image.size()) << c.nom;
        // Keeps the largest difference found in any channel of any pixel, so a single bad pixel
        // fails the field.
        int ecart = 0;
        for (int y = 0; y < c.pixel.Image.height(); ++y)
            for (int x = 0; x < c.pixel.Image.width(); ++x) {
                const QRgb a = c.pixel.Image.pixel(x, y), b = c.rapide.Image.pixel(x, y);
                ecart = std::max({ecart, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        EXPECT_LE(ecart, 2) << c.nom;
    }
}

// Modes S and B: one vertical band per column, from the column's hue at
// the top colour to its hue at the bottom colour, each row blended at its
// centre.
TEST_F(ColourPaneTest, FastColumnFieldsRunFromTheTopColourToTheBottomColour) {
    struct Cas {
        const char* nom;
        StdPicture rapide;
        double haut[2], bas[2]; // saturation and brightness at the top and at the bottom
    };
    // Mode S holds saturation at 60 while brightness falls from 100 to 0. Mode B holds brightness
    // at 70 while saturation falls from 100 to 0.
    const Cas cas[] = {
        {"S", pane->DessinerChampSaturationRapide(60), {60, 100}, {60, 0}},
        {"B", pane->DessinerChampBrillanceRapide(70), {100, 70}, {0, 70}},
    };
    const int W = pane->LargeurChamp, H = pane->HauteurChamp;
    // Returns a signed int on purpose: the difference between bottom and top is often negative and
    // would wrap round in unsigned arithmetic.
    const auto canal = [](uint32_t c, int k) { return int((c >> (8 * k)) & 0xFF); };
    for (const Cas& c : cas) {
        ASSERT_EQ(c.rapide.Image.size(), QSize(W, H)) << c.nom;
        for (int x : {0, 100, W - 1}) {
            // The last column stands for hue 359, not 360, so the right edge does not repeat the
            // red of the left edge.
            const double h = x * 359.0 / (W - 1);
            const uint32_t haut = frmColorPicker::ConvertirHSBEnRGB(frmColorPicker::CreerHSB(h, c.haut[0], c.haut[1]));
            const uint32_t bas = frmColorPicker::ConvertirHSBEnRGB(frmColorPicker::CreerHSB(h, c.bas[0], c.bas[1]));
            for (int y : {0, H / 2, H - 1}) {
                // Taking the row's centre means that even the first and last rows are slightly
                // blended. With H = 213, row 0 gives 0.0023, row 106 exactly 0.5 and row 212 gives
                // 0.9977.
                const double t = (y + 0.5) / H;
                const uint32_t lu = Pixel(c.rapide.Image, x, y);
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(canal(lu, k), canal(haut, k) + (canal(bas, k) - canal(haut, k)) * t, 1.0)
                        << c.nom << " " << x << "," << y << " channel " << k;
            }
        }
    }
}

TEST_F(ColourPaneTest, AModeRedrawsOnlyWhenItsValueOrTheSizeChanges) {
    pane->ActuColorPicker(RGBv(255, 0, 0));
    // Building the pane has already drawn pictures, so only the increase of the counter is
    // meaningful.
    const int32_t avant = pane->ImagesDessinees;
    pane->optSat->click();
    // Two pictures are drawn, one for the field and one for the bar.
    EXPECT_EQ(pane->ImagesDessinees, avant + 2) << "first use of mode S";
    pane->optHue->click();
    EXPECT_EQ(pane->ImagesDessinees, avant + 2) << "same hue and size: mode H redraws nothing";
    // Only the width changes. The bar's size does not depend on it, so its picture stays valid.
    pane->resize(406, 600);
    pane->Form_Resize();
    EXPECT_EQ(pane->ImagesDessinees, avant + 3) << "the wider field only: the bar keeps its size";
}

TEST_F(ColourPaneTest, PicturesUnderTwoPixelsAreNotDrawnAndASmallPaneBreaksNothing) {
    const QRect champ = pane->imgRect->geometry();
    // The pane is now narrower than the bar and margins need, so the computed field width falls
    // below zero. The member keeps that value while the control stays where it was.
    pane->resize(40, 200);
    pane->Form_Resize();
    EXPECT_LT(pane->LargeurChamp, 0);
    EXPECT_EQ(pane->imgRect->geometry(), champ) << "no move to a negative size";
    EXPECT_EQ(pane->DessinerChampTeinte({0, 100, 100}).Type, StdPicture::Aucun);
    // No expectation follows: the call only has to come back with a negative field width in force.
    pane->DessinerSelecteur();
    pane->resize(57, 600); // a 6-pixel field
    pane->Form_Resize();
    // The heights are forced by hand to reach the limit directly. Positions are scaled by the size
    // less one, as in the formulas of these tests, and that is zero for a single pixel.
    pane->HauteurBarre = 1;
    EXPECT_EQ(pane->DessinerBarreTeinte().Type, StdPicture::Aucun);
    EXPECT_EQ(pane->DessinerBarreRVB(0).Type, StdPicture::Aucun);
    pane->HauteurChamp = 1;
    EXPECT_EQ(pane->DessinerChampRVBRapide(3, 1).Type, StdPicture::Aucun);
    // The pick is made while the field height is still forced to 1, and only has to complete.
    pane->imgRect_MouseDown(1, 3, 0);
    pane->imgRect_MouseUp(1);
}

TEST_F(ColourPaneTest, RingAndArrowMarkers) {
    // The colour to show and the expected middle ring; the rings on either side of it have the
    // opposite colour.
    struct Cas {
        uint32_t rgb;
        uint32_t anneau;
    };
    // Luminance 127 or less: a white ring between black ones.
    for (const Cas& c : {Cas{RGBv(0, 0, 128), 0xFFFFFF}, Cas{RGBv(255, 255, 0), 0}}) {
        pane->ActuColorPicker(c.rgb);
        pane->DessinerSelecteur();
        const QImage& img = pane->ImagePersistante();
        const HSB h = Hsb();
        // The product is rounded first, then divided by 100 as an integer, and the order decides
        // the pixel. For (0, 0, 128) the brightness is 50.196, so the row is 49.804 * 212 = 10558,
        // then 105.
        const int mx = pane->imgRect->x() + int(std::lrint((pane->LargeurChamp - 1) * h.Saturation)) / 100;
        const int my = pane->imgRect->y() + int(std::nearbyint((100 - h.Brillance) * (pane->HauteurChamp - 1))) / 100;
        // Gives the complement: black for a white ring and white for a black one.
        const uint32_t contraste = 0xFFFFFF - c.anneau;
        // The rings' top row, at the centre column: radius 3, 4 and 5.
        EXPECT_EQ(Pixel(img, mx, my - 3), contraste);
        EXPECT_EQ(Pixel(img, mx, my - 4), c.anneau);
        EXPECT_EQ(Pixel(img, mx, my - 5), contraste);
    }
    // The arrow's tips point at row ay of the bar.
    const int Hb = pane->HauteurBarre;
    // The bar runs upwards: hue 359 is on its first row and hue 0 on its last.
    for (const auto& [teinte, ay] : {std::pair{359.0, 0}, std::pair{0.0, Hb - 1}}) {
        // The model is set before the colour, so that SetColor receives the RGB value that already
        // matches this hue, saturation and brightness.
        pane->HSBCourant = {teinte, 100, 100};
        pane->SetColor(frmColorPicker::ConvertirHSBEnRGB(pane->HSBCourant));
        pane->DessinerSelecteur();
        const QImage& img = pane->ImagePersistante();
        // The tip is read one pixel inside the bar's left edge. The rows above and below must not
        // be black, which shows that the tip is one pixel high and not a row off.
        const int pointe = pane->imgBar->x() + 1, y = pane->imgBar->y() + ay;
        EXPECT_EQ(Pixel(img, pointe, y), 0u) << teinte;
        EXPECT_NE(Pixel(img, pointe, y - 1), 0u) << teinte;
        EXPECT_NE(Pixel(img, pointe, y + 1), 0u) << teinte;
    }
}

// ---------------------------------------------------------------------------
// The pane's window
// ---------------------------------------------------------------------------

TEST_F(ColourPaneTest, AFreshPaneIsInHueModeAndLaysItsControlsOut) {
    // Loading writes into the boxes, and none of those writes may count as something the user
    // typed.
    EXPECT_TRUE(pane->tmrKeyboardTag.isEmpty()) << "no entry pending after the load";
    EXPECT_TRUE(pane->optHue->isChecked());
    EXPECT_EQ(pane->ModeCourant(), frmColorPicker::ModeH);
    // The gaps are 10 pixels: the bar starts at 12 + 348 + 10 = 370 and the first frame at 12 +
    // 213 + 10 = 235.
    EXPECT_EQ(pane->imgRect->geometry(), QRect(12, 12, 348, 213));
    EXPECT_EQ(pane->imgBar->geometry(), QRect(370, 12, 26, 213));
    EXPECT_EQ(pane->fraColors->pos(), QPoint(12, 235));
    EXPECT_EQ(pane->fraNumeric->pos(), QPoint(12, 301));
    EXPECT_EQ(pane->SliderTransparence->pos(), QPoint(12, 563));
    // The bar shows hues: red at the bottom.
    EXPECT_EQ(Pixel(pane->ImageBarreCourante.Image, 0, 212), RGBv(255, 0, 0));
}

TEST_F(ColourPaneTest, ClosingHidesThePaneWhichKeepsItsColourModeAndWorker) {
    pane->show();
    pane->optRed->click();
    pane->ActuColorPicker(RGBv(1, 2, 3));
    // Kept only to compare addresses: the same worker must still be there after the pane is hidden
    // and shown.
    const MTConnector* worker = pane->MTC.get();
    // close() returns false because the pane refuses the close event and hides itself instead, so
    // the object and its state live on.
    EXPECT_FALSE(pane->close());
    EXPECT_TRUE(pane->isHidden());
    pane->show();
    EXPECT_EQ(frmColorPicker::Instance(), pane.get());
    EXPECT_EQ(pane->Color(), RGBv(1, 2, 3));
    EXPECT_EQ(pane->ModeCourant(), frmColorPicker::ModeR);
    EXPECT_EQ(pane->MTC.get(), worker);
}

TEST_F(ColourPaneTest, SwatchesBorderToggleAndSystemColours) {
    // A fill colour that no step below uses, so any write to the document's fill would show.
    D::CouleurRemplissage = RGBv(9, 9, 9);
    pane->ActuColorPicker(RGBv(10, 20, 30));
    pane->ModifierCouleur(RGBv(40, 50, 60));
    EXPECT_EQ(pane->CouleurAncienne, RGBv(10, 20, 30)) << "the old colour stays";
    pane->labOld_Click();
    EXPECT_EQ(pane->Color(), RGBv(10, 20, 30));
    EXPECT_EQ(D::CouleurRemplissage, RGBv(9, 9, 9));

    // The button-face system colour.
    const QColor face = QGuiApplication::palette().color(QPalette::Button);
    // The high bit marks an index into the system colours instead of an RGB value. It has to be
    // resolved through the application's palette before it is stored.
    pane->ModifierCouleur(0x8000000Fu);
    EXPECT_EQ(pane->Color(), RGBv(uint32_t(face.red()), uint32_t(face.green()), uint32_t(face.blue())));

    pane->imgBorderColor_Click(1);
    EXPECT_TRUE(vb::IsTrue(D::ModeCouleurBordure));
    EXPECT_FALSE(pane->picReferenceBordure->isHidden());
    EXPECT_TRUE(pane->picReference->isHidden());
    pane->imgBorderColor_Click(2);
    EXPECT_FALSE(vb::IsTrue(D::ModeCouleurBordure));
    EXPECT_TRUE(pane->picReferenceBordure->isHidden());
}

TEST_F(ColourPaneTest, TheEyedropperButtonStaysDisabledUntilAPressOnThePane) {
    pane->cmdPicker->click();
    EXPECT_TRUE(vb::IsTrue(D::PipetteActive));
    EXPECT_FALSE(pane->cmdPicker->isEnabled());
    // click() does nothing on a disabled button, so a second press cannot start the eyedropper
    // again.
    pane->cmdPicker->click();
    EXPECT_FALSE(pane->cmdPicker->isEnabled());
    pane->Form_MouseDown();
    EXPECT_TRUE(pane->cmdPicker->isEnabled());
}

// The pane loads with the language the program started in: its frames, the
// CMYK heading and the tooltip of the colour field are in that language.
TEST_F(ColourPaneTest, ItsHeadingsAreInTheLanguageLoaded) {
    struct Cas {
        const char* langue;
        const char* reference;
        const char* composantes;
        const char* cmjn;
    };
    const Cas cas[] = {
        {"Français", "Référence", "Composantes", "CMJN :"},
        {"English", "Reference", "Components", "CMYK:"},
        {"Spanish", "Referencia", "Componentes", "CMYK:"},
        {"Deutsch", "Referenz", "Komponenten", "CMYK:"},
    };
    // The language files are looked up from this folder, so it must be set before the first one is
    // read.
    qputenv("QB_PROGRAM_FOLDER", QB_SOURCE_RESOURCES);
    for (const Cas& c : cas) {
        // The old pane is destroyed first: a plain assignment would build the new one while the
        // old one was still alive. A new pane is needed for each language because the texts are
        // taken at load, after the captions are in place.
        pane.reset();
        D::Captions = mod_Chargement::CaptionsFromText(mod_Chargement::LireFichierLangue(QString::fromUtf8(c.langue)));
        captions_propres::Retenir(D::Captions);
        pane = std::make_unique<frmColorPicker>();
        EXPECT_EQ(pane->fraColors->title(), QString::fromUtf8(c.reference)) << c.langue;
        EXPECT_EQ(pane->fraNumeric->title(), QString::fromUtf8(c.composantes)) << c.langue;
        EXPECT_EQ(pane->Label7->text(), QString::fromUtf8(c.cmjn)) << c.langue;
        EXPECT_FALSE(pane->imgRect->toolTip().isEmpty()) << c.langue;
        EXPECT_EQ(pane->imgRect->toolTip(), D::Captions[458]) << c.langue;
    }
    // The fixture's own reset does not touch the captions or the language, so they are put back
    // here.
    D::Captions.clear();
    D::Langue = 0;
    captions_propres::Retenir({});
}

// ---------------------------------------------------------------------------
// Picks
// ---------------------------------------------------------------------------

TEST_F(ColourPaneTest, FieldAndBarPositionsInHueMode) {
    struct Champ {
        double x, y, saturation, brillance;
    };
    // The far corner is pixel (347, 212), the size less one. Row 106 is exactly half of 212, hence
    // a brightness of 50.
    for (const Champ& c : {Champ{0, 0, 0, 100}, Champ{347, 212, 100, 0}, Champ{347, 106, 100, 50}}) {
        pane->imgRect_MouseDown(1, c.x, c.y);
        pane->imgRect_MouseUp(1);
        EXPECT_DOUBLE_EQ(Hsb().Saturation, c.saturation) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(Hsb().Brillance, c.brillance) << c.x << "," << c.y;
    }
    struct Barre {
        double y, teinte;
    };
    // Positions beyond either end are clamped: -5 acts as the first row and 300 as the last.
    for (const Barre& b : {Barre{0, 359}, Barre{212, 0}, Barre{-5, 359}, Barre{300, 0}}) {
        pane->imgBar_MouseDown(1, 5, b.y);
        pane->imgBar_MouseUp(1);
        EXPECT_DOUBLE_EQ(Hsb().Teinte, b.teinte) << b.y;
    }
}

TEST_F(ColourPaneTest, RedModeTopLeftGivesGreenZeroBlueFullAndADerivedHue) {
    // The starting colour supplies the red of 100 that mode R holds fixed while the field sets the
    // other two channels.
    pane->ActuColorPicker(RGBv(100, 50, 50));
    pane->optRed->click();
    pane->imgRect_MouseDown(1, 0, 0);
    pane->imgRect_MouseUp(1);
    EXPECT_EQ(pane->Color(), RGBv(100, 0, 255));
    EXPECT_EQ(D::CouleurRemplissage, RGBv(100, 0, 255));
    // Hue is not set directly in this mode but worked out from the new colour: 240 + 60 * 100 /
    // 255 = 263.53, shown as 264.
    EXPECT_EQ(pane->txtHue->text(), QString::number(std::lrint(frmColorPicker::ConvertirRGBEnHSB(RGBv(100, 0, 255)).Teinte)));
}

TEST_F(ColourPaneTest, WhatAPickAppliesForEachButtonAndMode) {
    D::ObjetCourant = 1;
    D::Objets[1].Selectionne = vb::True;
    // An opacity other than 255 shows that the object's colours carry the current alpha and not a
    // fully opaque one.
    D::Opacite = 128;
    // The cast matches the object's signed colour fields: an alpha of 128 sets the sign bit, so
    // the value is negative.
    const int32_t argbRouge = int32_t(mGDIPlus::ModifierAlpha(mGDIPlus::ConvertirRGBEnARGB(RGBv(255, 0, 0), 255), 128));

    // Right button: the background colour and the object's last fill
    // colour, then a redraw only.
    pane->ActuColorPicker(RGBv(0, 255, 255));
    // The bar changes only the hue. Starting from cyan, which has full saturation and brightness,
    // its last row therefore gives pure red.
    pane->imgBar_MouseDown(2, 0, 212); // hue 0 at full saturation and brightness
    pane->imgBar_MouseUp(2);
    EXPECT_EQ(D::CouleurFond, RGBv(255, 0, 0));
    EXPECT_EQ(D::RougeFond, 255);
    EXPECT_EQ(D::Objets[1].CouleursRemplissage[6], argbRouge);
    EXPECT_EQ(D::CouleurRemplissage, 0u);
    // The list records the jobs in order of execution. Across these tests, 0 follows a fill
    // colour, 1 the slider, 2 a background colour and 3 a border colour.
    EXPECT_EQ(pane->TachesExecutees, std::vector<int32_t>{2});

    // Border mode: both buttons give the border colour.
    D::ModeCouleurBordure = vb::True;
    for (int16_t b : {int16_t(1), int16_t(2)}) {
        // Both targets are cleared on each pass, so the second button has to write them itself.
        D::CouleurBordure = 0;
        D::Objets[1].CouleurBordure = 0;
        pane->imgBar_MouseDown(b, 0, 212);
        pane->imgBar_MouseUp(b);
        EXPECT_EQ(D::CouleurBordure, RGBv(255, 0, 0)) << b;
        EXPECT_EQ(D::Objets[1].CouleurBordure, argbRouge) << b;
    }
    EXPECT_EQ(pane->TachesExecutees, (std::vector<int32_t>{2, 3, 3}));
    EXPECT_EQ(D::CouleurFond, RGBv(255, 0, 0));

    // Text editing with no characters selected: the colour waits for the
    // next typed character.
    D::ModeCouleurBordure = vb::False;
    D::ModeOutil = OutilTexte;
    pane->imgRect_MouseDown(1, 347, 106);
    pane->imgRect_MouseUp(1);
    EXPECT_TRUE(vb::IsTrue(D::FormatEnAttente));
    EXPECT_EQ(D::OperationTexte, 0);
    // Column 347 and row 106 give saturation 100 and brightness 50; 127.5 rounds to the even 128.
    EXPECT_EQ(D::CouleurRemplissage, RGBv(128, 0, 0));
    EXPECT_EQ(pane->TachesExecutees.size(), 3u) << "no job in text editing";
}

TEST_F(ColourPaneTest, WithTheWorkerAPickWhileAnApplicationWaitsPostsNoSecondJob) {
    // The pane is rebuilt after SansThread changes, so that it loads with the worker in use. The
    // new pane also needs its size again for the field coordinates.
    pane.reset();
    D::SansThread = false;
    pane = std::make_unique<frmColorPicker>();
    pane->resize(400, 600);
    pane->Form_Resize();
    pane->imgRect_MouseDown(1, 10, 10);
    EXPECT_TRUE(D::ActionEnCours);
    // These moves arrive while the flag raised by the press is still up. They update the colour
    // and the globals but post nothing, and the waiting job serves them all.
    pane->imgRect_MouseMove(1, 200, 20);
    pane->imgRect_MouseMove(1, 300, 30);
    const uint32_t derniere = pane->Color();
    EXPECT_EQ(D::CouleurRemplissage, derniere) << "the globals follow the drag";
    pane->imgRect_MouseUp(1);
    EXPECT_TRUE(D::ActionEnCours) << "the waiting job lowers the flag itself";
    // A timeout stops the test here, because the job list would not be final yet.
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    EXPECT_EQ(pane->TachesExecutees, std::vector<int32_t>{0});
    // The next pick posts again.
    pane->imgRect_MouseDown(1, 20, 20);
    pane->imgRect_MouseUp(1);
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    EXPECT_EQ(pane->TachesExecutees, (std::vector<int32_t>{0, 0}));
}

// ---------------------------------------------------------------------------
// Transparency slider
// ---------------------------------------------------------------------------

TEST_F(ColourPaneTest, TheSliderChangesNothingWithoutACurrentObject) {
    // With ObjetCourant at 0 the press must not open an adjustment, so the move and the release
    // have nothing to change or to finish.
    D::Opacite = 200;
    pane->SliderTransparence_OnMouseDown();
    pane->SliderTransparence->SetPosition(40);
    pane->SliderTransparence_OnMouseUp();
    EXPECT_EQ(D::Opacite, 200);
    EXPECT_FALSE(vb::IsTrue(D::ReglageEnCours));
    EXPECT_FALSE(D::Occupe);
    EXPECT_TRUE(pane->TachesExecutees.empty());
}

TEST_F(ColourPaneTest, AQuickSliderDragPostsOneJobAndLaterMovesOnlyUpdateTheValues) {
    pane.reset();
    D::SansThread = false;
    pane = std::make_unique<frmColorPicker>();
    D::ObjetCourant = 1;
    // The press opens the adjustment, and each change of position until the release then belongs
    // to it.
    pane->SliderTransparence_OnMouseDown();
    pane->SliderTransparence->SetPosition(100);
    EXPECT_TRUE(D::ActionEnCours);
    pane->SliderTransparence->SetPosition(90);
    EXPECT_EQ(D::Opacite, 90);
    EXPECT_EQ(D::Objets[1].Opacite, 90);
    // Waits for both signs: the job has been recorded and the flag is down again. The release
    // afterwards must add no second job.
    ASSERT_TRUE(WaitFor([this] { return !pane->TachesExecutees.empty() && !D::ActionEnCours; }));
    pane->SliderTransparence_OnMouseUp();
    EXPECT_EQ(pane->TachesExecutees, std::vector<int32_t>{1});
    EXPECT_FALSE(vb::IsTrue(D::ReglageEnCours));
}

// ---------------------------------------------------------------------------
// Typed entry
// ---------------------------------------------------------------------------

TEST_F(ColourPaneTest, HexadecimalEntry) {
    pane->txtNewColor->setText(QStringLiteral("ff8000"));
    EXPECT_EQ(pane->tmrKeyboardTag, QStringLiteral("hex"));
    // Runs the pending entry directly, without waiting for the timer.
    pane->tmrKeyboard_Timer();
    EXPECT_EQ(pane->txtRed->text(), QStringLiteral("255"));
    EXPECT_EQ(pane->txtGreen->text(), QStringLiteral("128"));
    EXPECT_EQ(pane->txtBlue->text(), QStringLiteral("0"));
    EXPECT_EQ(pane->txtHue->text(), QStringLiteral("30"));
    EXPECT_EQ(D::CouleurRemplissage, RGBv(255, 128, 0));
    // The box typed into keeps the user's lower case; a rewrite would have shown FF8000.
    EXPECT_EQ(pane->txtNewColor->text(), QStringLiteral("ff8000"));
    EXPECT_EQ(pane->TachesExecutees, std::vector<int32_t>{0});

    struct Cas {
        const char* texte;
        uint32_t rgb;
    };
    // The text is read as three pairs filled with zeros on the left, so F becomes 00000F, a blue
    // of 15. Within a pair, reading stops at the first invalid character: 1g gives 1 and zz gives
    // 0.
    for (const Cas& c : {Cas{"F", RGBv(0, 0, 15)}, Cas{"zzzzzz", 0}, Cas{"1g2345", RGBv(1, 0x23, 0x45)}}) {
        Taper(pane->txtNewColor, QString::fromLatin1(c.texte));
        EXPECT_EQ(pane->Color(), c.rgb) << c.texte;
    }
    for (char k : {'g', ' ', '-', 'Z'}) EXPECT_FALSE(frmColorPicker::txtNewColor_KeyPress(k)) << k;
    // Typed into the box: the filter swallows the key, editing keys pass.
    pane->txtNewColor->setText(QStringLiteral("12"));
    // Only the a gets through, giving 12a. Backspace then leaves 12, and Delete at the start
    // leaves 2.
    QTest::keyClicks(pane->txtNewColor, QStringLiteral("g-a"));
    EXPECT_EQ(pane->txtNewColor->text(), QStringLiteral("12a"));
    QTest::keyClick(pane->txtNewColor, Qt::Key_Backspace);
    QTest::keyClick(pane->txtNewColor, Qt::Key_Home);
    QTest::keyClick(pane->txtNewColor, Qt::Key_Delete);
    EXPECT_EQ(pane->txtNewColor->text(), QStringLiteral("2"));
    // The control codes are Backspace (8), Ctrl+C (3) and Ctrl+V (22). They must pass, or
    // correcting and using the clipboard would stop working.
    for (int k : {int('0'), int('9'), int('a'), int('F'), 8, 3, 22}) EXPECT_TRUE(frmColorPicker::txtNewColor_KeyPress(k)) << k;
}

TEST_F(ColourPaneTest, TypedComponentsAreReadAsNumbersAndClamped) {
    struct Cas {
        const char* texte;
        uint32_t rouge;
    };
    // A number is read from the start of the text up to the first character that does not fit, so
    // 17.4xyz gives 17.4 and then 17. Text without a leading number, or no text, counts as 0.
    for (const Cas& c : {Cas{"300", 255}, Cas{"-5", 0}, Cas{"abc", 0}, Cas{"", 0}, Cas{"17.4xyz", 17}}) {
        // Each case starts again from a red of 90, a value none of them expects, so an entry that
        // was ignored would show.
        pane->ActuColorPicker(RGBv(90, 10, 10));
        Taper(pane->txtRed, QString::fromLatin1(c.texte));
        EXPECT_EQ(pane->Color() & 0xFF, c.rouge) << c.texte;
    }
    Taper(pane->txtHue, QStringLiteral("400"));
    EXPECT_DOUBLE_EQ(Hsb().Teinte, 359);
    Taper(pane->txtHue, QStringLiteral("12.5"));
    EXPECT_DOUBLE_EQ(Hsb().Teinte, 12.5);
    // The model keeps 12.5 while the box is rewritten with the value rounded to even, 12 and not
    // 13.
    EXPECT_EQ(pane->txtHue->text(), QStringLiteral("12"));
    // A leading plus is accepted and reading stops at the second decimal point.
    EXPECT_EQ(frmColorPicker::NombreTexte(QStringLiteral("+3.5.1")), 3.5);
}

TEST_F(ColourPaneTest, SpinsApplyAtOnceWithinTheRanges) {
    pane->ActuColorPicker(RGBv(255, 0, 0));
    // The arguments are the box, its upper limit and the step. A step past a limit stays there,
    // and hue 0 does not wrap round to 359.
    pane->Spin(pane->txtRed, 255, 1);
    EXPECT_EQ(pane->Color(), RGBv(255, 0, 0));
    pane->Spin(pane->txtHue, 359, -1);
    EXPECT_DOUBLE_EQ(Hsb().Teinte, 0);
    pane->Spin(pane->txtGreen, 255, 1);
    EXPECT_EQ(pane->Color(), RGBv(255, 1, 0));
    // A spin applies its value directly and must leave no entry waiting, or the timer would apply
    // it a second time.
    EXPECT_TRUE(pane->tmrKeyboardTag.isEmpty());
}

TEST_F(ColourPaneTest, AnEntryOfAnotherGroupAppliesTheWaitingOneFirst) {
    pane->ActuColorPicker(RGBv(0, 0, 255));
    pane->txtRed->setText(QStringLiteral("10"));
    EXPECT_EQ(pane->Color(), RGBv(0, 0, 255)) << "red waits for the timer";
    // Only one group can be pending, as the tag holds a single name. The waiting red is applied
    // before the hue entry takes the tag over; otherwise it would be lost.
    pane->txtHue->setText(QStringLiteral("200"));
    EXPECT_EQ(pane->Color(), RGBv(10, 0, 255)) << "red applied at the first hue change";
    EXPECT_EQ(pane->txtHue->text(), QStringLiteral("200")) << "the hue box keeps its text";
    EXPECT_EQ(pane->tmrKeyboardTag, QStringLiteral("hsb"));
    pane->tmrKeyboard_Timer();
    EXPECT_DOUBLE_EQ(Hsb().Teinte, 200);
}

TEST_F(ColourPaneTest, TypedColoursGoToTheBorderOrTheFillAndADroppedEntryToNothing) {
    D::ObjetCourant = 1;
    D::Objets[1].Selectionne = vb::True;
    D::ModeCouleurBordure = vb::True;
    // Hex text is in red, green, blue order, so 00FF00 is green here and 0000FF below is blue.
    Taper(pane->txtNewColor, QStringLiteral("00FF00"));
    EXPECT_EQ(D::CouleurBordure, RGBv(0, 255, 0));
    EXPECT_EQ(D::CouleurRemplissage, 0u);
    D::ModeCouleurBordure = vb::False;
    Taper(pane->txtNewColor, QStringLiteral("0000FF"));
    EXPECT_EQ(D::CouleurRemplissage, RGBv(0, 0, 255));
    EXPECT_EQ(pane->TachesExecutees, (std::vector<int32_t>{3, 0}));

    // Dropped: never applied.
    pane->txtNewColor->setText(QStringLiteral("FFFFFF"));
    // Stops the timer and also forgets the pending entry, so calling the handler by hand
    // afterwards applies nothing. The typed text stays in the box although the colour is still
    // blue.
    frmColorPicker::StoptmrKeyboard();
    EXPECT_FALSE(pane->tmrKeyboard.isActive());
    pane->tmrKeyboard_Timer();
    EXPECT_EQ(pane->Color(), RGBv(0, 0, 255));
    EXPECT_EQ(pane->txtNewColor->text(), QStringLiteral("FFFFFF"));
    // A tick with nothing pending (the first after the load) applies nothing.
    EXPECT_EQ(pane->TachesExecutees.size(), 2u);
}

} // namespace
