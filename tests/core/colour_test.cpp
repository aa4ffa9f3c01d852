/*
 * Checks the colour conversions of mGDIPlus and mod_GDI against tables of expected values: byte
 * packing, hue and brightness, direction angles, and colour texts as SVG writes them. Two layouts
 * meet here. RGB values keep red in the low byte, ARGB values keep blue there, and the local Rgb
 * helper builds expected values in the first layout. The table-driven tests stream the input into
 * the failure message, so a failing row names itself. Some text converters rewrite the QString
 * they are given, so those tests pass a modifiable copy.
 */
#include "core/mGDIPlus.h"
#include "core/mod_GDI.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double pi = 3.14159265358979323846;

// Packs red into bits 0 to 7, green into 8 to 15 and blue into 16 to 23: Rgb(1, 2, 3) is 0x030201.
// Nothing is masked, so an argument above 255 would spill into the next colour.
uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

} // namespace

TEST(ColourPacking, ArgbAndRgbKeepTheirByteOrders) {
    EXPECT_EQ(mGDIPlus::ComposerARGB(255, 0, 0, 255), 0xFF0000FFu);
    EXPECT_EQ(mGDIPlus::ComposerARGB(0x12, 0x34, 0x56, 0x78), 0x12345678u);
    // The low byte of the RGB value is red; it moves up to bits 16 to 23, and the alpha 128 fills
    // the top byte.
    EXPECT_EQ(mGDIPlus::ConvertirRGBEnARGB(255, 128), 0x80FF0000u);           // pure red
    EXPECT_EQ(mGDIPlus::ConvertirRGBEnARGB(Rgb(1, 2, 3), 4), 0x04010203u);
    EXPECT_EQ(mGDIPlus::ConvertirARGBEnRGB(0xFF0000FFu), 0xFF0000u);          // pure blue
    EXPECT_EQ(mGDIPlus::ConvertirARGBEnRGB(0x80010203u), Rgb(1, 2, 3));
    // The fields of ColourBytes run from the lowest byte to the highest: blue 3, green 2, red 1,
    // alpha 0x80.
    const mGDIPlus::ColourBytes bytes = mGDIPlus::DecomposerCouleur(0x80010203u);
    EXPECT_EQ(bytes, (mGDIPlus::ColourBytes{3, 2, 1, 0x80}));
}

TEST(ColourPacking, ModifierAlphaReplacesOnlyTheAlphaByte) {
    const struct {
        uint32_t in;
        uint8_t alpha;
        uint32_t out;
    } cases[] = {{0x12345678u, 0xAB, 0xAB345678u}, {0xFFFFFFFFu, 0, 0x00FFFFFFu}, {0x00000000u, 0xFF, 0xFF000000u}};
    for (const auto& c : cases)
        EXPECT_EQ(mGDIPlus::ModifierAlpha(c.in, c.alpha), c.out) << std::hex << c.in;
}

TEST(ColourPacking, RgbComponentsAndRedBlueExchange) {
    // No component can be -1, so an output left unwritten would show.
    int32_t r = -1, g = -1, b = -1;
    mod_GDI::DecomposerRGB(Rgb(10, 20, 30), r, g, b);
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 20);
    EXPECT_EQ(b, 30);
    uint8_t r8 = 0, g8 = 0, b8 = 0;
    mod_GDI::DecomposerRGBOctets(Rgb(200, 100, 50), r8, g8, b8);
    EXPECT_EQ(r8, 200);
    EXPECT_EQ(g8, 100);
    EXPECT_EQ(b8, 50);
    EXPECT_EQ(mod_GDI::InverserRougeBleu(0x123456u), 0x563412u);
    // A top byte never survives the exchange.
    EXPECT_EQ(mod_GDI::InverserRougeBleu(0xFF123456u), 0x563412u);
}

TEST(ColourHsb, HsbToRgbSectorsAndRounding) {
    // Row {30, 50, 100}: red is the full 255, blue drops by the saturation to 127.5 and rounds to
    // 128, and green, halfway through its sector, is 255 * (1 - 0.5 * 0.5) = 191.25, so 191.
    const struct {
        double h, s, v;
        uint32_t rgb;
    } cases[] = {
        {0, 100, 100, Rgb(255, 0, 0)},      {360, 100, 100, 0},              // hue 360 falls outside every sector
        {-1, 100, 100, 0},                  {120, 0, 50, Rgb(128, 128, 128)}, // 127.5 rounds to the even 128
        {0, 0, 50.2, Rgb(128, 128, 128)},   {60, 100, 50, Rgb(128, 128, 0)},
        {120, 100, 100, Rgb(0, 255, 0)},    {180, 100, 100, Rgb(0, 255, 255)},
        {240, 100, 100, Rgb(0, 0, 255)},    {300, 100, 100, Rgb(255, 0, 255)},
        {30, 50, 100, Rgb(255, 191, 128)},  {0, 100, 0, 0},
        {0, 0, 120, Rgb(255, 255, 255)},    // out of range stays within a byte
    };
    for (const auto& c : cases)
        EXPECT_EQ(mod_GDI::ConvertirHSBEnRGB({c.h, c.s, c.v}), c.rgb) << c.h << " " << c.s << " " << c.v;
}

TEST(ColourHsb, RgbToHsbMeasuresHueWithRedAndBlueExchanged) {
    // With red and blue exchanged, Rgb(51, 102, 0) is measured as red 0, green 102, blue 51, so
    // the hue is 120 + 60 * 51 / 102 = 150. The result does not undo ConvertirHSBEnRGB: pure red
    // gives 240 here, which that function turns into blue.
    const struct {
        uint32_t rgb;
        double h, s, v;
    } cases[] = {
        {Rgb(255, 0, 0), 240, 100, 100},   {Rgb(0, 0, 255), 0, 100, 100},     {Rgb(0, 255, 0), 120, 100, 100},
        {Rgb(255, 255, 0), 180, 100, 100}, {Rgb(255, 0, 255), 300, 100, 100}, {Rgb(0, 255, 255), 60, 100, 100},
        {Rgb(255, 255, 255), 0, 0, 100},   {0, 0, 0, 0},
        {Rgb(51, 102, 0), 150, 100, 40},   {Rgb(128, 64, 64), 240, 50, 128 * 100.0 / 255},
        {0x01000000u, 0, 0, 0},            // neither a colour nor a system colour: black
    };
    for (const auto& c : cases) {
        const mod_GDI::CouleurHSB hsb = mod_GDI::ConvertirRGBEnHSB(c.rgb);
        EXPECT_DOUBLE_EQ(hsb.Teinte, c.h) << std::hex << c.rgb;
        EXPECT_DOUBLE_EQ(hsb.Saturation, c.s) << std::hex << c.rgb;
        EXPECT_DOUBLE_EQ(hsb.Brillance, c.v) << std::hex << c.rgb;
    }
}

TEST(ColourHsb, SystemColoursTakeTheCurrentPalette) {
    // The expected colour is read from the running palette, because the system colour 0x80000005
    // has no fixed value.
    const QColor window = QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
    const uint32_t rgb = Rgb(window.red(), window.green(), window.blue());
    const mod_GDI::CouleurHSB expected = mod_GDI::ConvertirRGBEnHSB(rgb);
    const mod_GDI::CouleurHSB system = mod_GDI::ConvertirRGBEnHSB(0x80000005u);
    EXPECT_DOUBLE_EQ(system.Teinte, expected.Teinte);
    EXPECT_DOUBLE_EQ(system.Saturation, expected.Saturation);
    EXPECT_DOUBLE_EQ(system.Brillance, expected.Brillance);
    const mod_GDI::CouleurHSB unknown = mod_GDI::ConvertirRGBEnHSB(0x800000FFu);
    EXPECT_EQ(unknown.Brillance, 0);
}

TEST(DirectionAngles, NormalDirectionAndGradientDirection) {
    // The sign of a does not matter when b is 0: (1, 0) and (-5, 0) both give 0.
    const struct {
        double a, b, angle;
    } normals[] = {{1, 0, 0}, {0, 1, pi / 2}, {1, 1, 3 * pi / 4}, {1, -1, pi / 4}, {-5, 0, 0}};
    for (const auto& c : normals)
        EXPECT_DOUBLE_EQ(mGDIPlus::CalculerAngle(c.a, c.b), c.angle) << c.a << "/" << c.b;

    // Here the sense of the vector counts and y grows downwards: (1, -1) gives pi / 4, while (1,
    // 1) gives 7 * pi / 4. The zero vector gives 0.
    const struct {
        float a, b, angle;
    } gradients[] = {{1, -1, float(pi / 4)}, {0, -1, float(pi / 2)}, {0, 0, 0},  {3, 0, 0},
                     {-3, 0, float(pi)},     {1, 1, float(7 * pi / 4)}, {-1, 1, float(5 * pi / 4)}};
    for (const auto& c : gradients)
        EXPECT_FLOAT_EQ(mGDIPlus::CalculerAngleSimple(c.a, c.b), c.angle) << c.a << "/" << c.b;
}

TEST(SvgColourTexts, HexadecimalTexts) {
    // Three digits are doubled, so a1f becomes AA, 11, FF. Otherwise digits are read in pairs: a
    // missing pair is 0, a pair stops at its first foreign character (1g is 1, zz is 0), and
    // digits after the sixth are ignored.
    const struct {
        const char* text;
        uint32_t rgb;
    } cases[] = {
        {"#FFF", Rgb(255, 255, 255)}, {"#ffffff", Rgb(255, 255, 255)}, {"  #a1f ", Rgb(0xAA, 0x11, 0xFF)},
        {"#12", Rgb(18, 0, 0)},       {"#zz8000", Rgb(0, 128, 0)},     {"#", 0},
        {"", 0},                      {"#1g2233", Rgb(1, 0x22, 0x33)}, {"#11223344", Rgb(0x11, 0x22, 0x33)},
        {"x102030", Rgb(0x10, 0x20, 0x30)},  // the first character is skipped whatever it is
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(mod_GDI::ConvertirHexaEnCouleur(text), c.rgb) << c.text;
    }
}

TEST(SvgColourTexts, FunctionalTexts) {
    // Percentages are cut, so 50% of 255 is 127, while plain numbers round halves to even: 127.5
    // gives 128 and 126.5 gives 126. The value 300 is clamped to 255, but 40000 turns the whole
    // colour to 0. Two plain components give 0, two percentages leave blue at 0.
    const struct {
        const char* text;
        uint32_t rgb;
    } cases[] = {
        {"rgb(255,0,0)", Rgb(255, 0, 0)},         {"rgb(100%,50%,0%)", Rgb(255, 127, 0)},
        {"rgb(127.5,0,0)", Rgb(128, 0, 0)},       {"rgb(126.5,0,0)", Rgb(126, 0, 0)},
        {"rgb(300,0,0)", Rgb(255, 0, 0)},         {"rgb(10,20)", 0},
        {"rgb(50%,20%)", Rgb(127, 51, 0)},        {"rgb( 1 0 , 2 0 ,30)", Rgb(10, 20, 30)},
        {"rgb(40000,1,1)", 0},                    {"rgb(1e400,1,1)", 0},
        {"rgb(-5,20,30)", Rgb(0, 20, 30)},        {"rgb(x,20,30)", Rgb(0, 20, 30)},
        {"rgb(200%,0%,10%)", Rgb(255, 0, 25)},    {"rgb()", 0},
        {"rgb", 0},                               {"", 0},
    };
    for (const auto& c : cases) {
        QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(mod_GDI::ConvertirFonctionRGB(text), c.rgb) << c.text;
    }
}

TEST(SvgColourTexts, FunctionalTextIsTrimmedInPlace) {
    QString text = QStringLiteral("  rgb(1,2,3)  ");
    EXPECT_EQ(mod_GDI::ConvertirFonctionRGB(text), Rgb(1, 2, 3));
    EXPECT_EQ(text, QStringLiteral("rgb(1,2,3)"));
}

TEST(SvgColourTexts, KeywordsAreTrimmedAndLowerCasedInPlace) {
    // The text is rewritten even when the keyword is unknown, and the colour is then 0, the same
    // answer as for transparent.
    const struct {
        const char* text;
        const char* after;
        uint32_t rgb;
    } cases[] = {
        {"  AliceBlue ", "aliceblue", Rgb(240, 248, 255)}, {"grey", "grey", Rgb(128, 128, 128)},
        {"gray", "gray", Rgb(128, 128, 128)},              {"DarkSlateGrey", "darkslategrey", Rgb(47, 79, 79)},
        {"yellowgreen", "yellowgreen", Rgb(154, 205, 50)}, {"transparent", "transparent", 0},
        {"notacolour", "notacolour", 0},                    {"", "", 0},
    };
    for (const auto& c : cases) {
        QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(mod_GDI::ConvertirNomEnCouleur(text), c.rgb) << c.text;
        EXPECT_EQ(text, QString::fromLatin1(c.after));
    }
}

// Qt carries the same published table of SVG keywords (plus "transparent"),
// so every keyword and value can be checked against it.
TEST(SvgColourTexts, KeywordTableMatchesThePublishedTable) {
    int keywords = 0;
    for (const QString& name : QColor::colorNames()) {
        // Left out before the count, so that the total below covers opaque keywords only.
        if (name == QStringLiteral("transparent"))
            continue;
        ++keywords;
        const QColor expected = QColor::fromString(name);
        // Upper case makes each lookup depend on the converter's own lower-casing.
        QString text = name.toUpper();
        EXPECT_EQ(mod_GDI::ConvertirNomEnCouleur(text),
                  Rgb(expected.red(), expected.green(), expected.blue())) << qPrintable(name);
    }
    // Without this count an empty list from Qt would let the test pass unchecked.
    EXPECT_EQ(keywords, 147);
}
