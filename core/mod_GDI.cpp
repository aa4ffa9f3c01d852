/*
 * Converts colours between packed RGB values, system colour indexes, hue/saturation/brightness and
 * SVG texts, and moves pixels between images, byte arrays and windows. The colour code rests on
 * one layout, red in byte 0, green in byte 1 and blue in byte 2, which is not the order of the
 * pixel arrays. SVG texts go through small tolerant readers that answer black when they cannot
 * make sense of the input. Pixel access is a pair of calls: VerrouillerBitmapTableau fills the
 * caller's array and records it in the lock, then UnlockBitmapArray checks that record before
 * copying the rows back.
 */
#include "core/mod_GDI.h"

#include "platform/vb_numbers.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QtEndian>
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

// Format_ARGB32 keeps each pixel as one 32-bit 0xAARRGGBB word: its memory
// order is blue, green, red, alpha only on a little-endian machine.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "pixel byte arrays assume little-endian ARGB words");

namespace mod_GDI {

namespace {

// The arguments are not masked, so each must already be within 0..255 or it spills into the next
// component. RGB(255, 128, 0) gives 0x000080FF.
uint32_t RGB(uint32_t red, uint32_t green, uint32_t blue) {
    return red | (green << 8) | (blue << 16);
}

// Trim removes spaces only, as the colour texts are read.
QString TrimSpaces(const QString& text) {
    // The kept text is the half-open range first..last. A text of spaces only ends with first ==
    // last and gives an empty string.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

} // namespace

// ---- RGB values -------------------------------------------------------------

void DecomposerRGB(uint32_t rgb, int32_t& red, int32_t& green, int32_t& blue) {
    // The masks drop byte 3, so a value with a marker in its top byte still yields three
    // components within 0..255.
    red = int32_t(rgb & 0xFF);
    green = int32_t((rgb >> 8) & 0xFF);
    blue = int32_t((rgb >> 16) & 0xFF);
}

// The casts to uint8_t keep the low eight bits, which does the work of the masks in DecomposerRGB.
void DecomposerRGBOctets(uint32_t rgb, uint8_t& red, uint8_t& green, uint8_t& blue) {
    red = uint8_t(rgb);
    green = uint8_t(rgb >> 8);
    blue = uint8_t(rgb >> 16);
}

// Byte 2 is passed as red and byte 0 as blue, so 0x80112233 becomes 0x00332211. Values can go both
// ways between the RGB layout here and one with blue in byte 0.
uint32_t InverserRougeBleu(uint32_t value) {
    return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// ---- Hue, saturation and brightness -----------------------------------------

uint32_t ConvertirHSBEnRGB(const CouleurHSB& hsb) {
    // Without saturation the hue has no effect, and the brightness alone gives the grey: 50 gives
    // 127.5, rounded to 128.
    if (hsb.Saturation <= 0) {
        const uint32_t grey = vb::CByteClamped(hsb.Brillance * 255 / 100);
        return RGB(grey, grey, grey);
    }
    // i is the 60-degree sector of the colour wheel and f the position inside it. Hue 90 at full
    // saturation and brightness gives i = 1, f = 0.5, p = 0 and q = 0.5, hence red 128, green 255,
    // blue 0.
    const double h = hsb.Teinte / 60;
    const double i = std::floor(h);
    const double f = h - i;
    const double s = hsb.Saturation / 100;
    const double v = hsb.Brillance / 100;
    const double p = v * (1 - s);
    const double q = v * (1 - s * f);
    const double t = v * (1 - s * (1 - f));
    double r = 0, g = 0, b = 0;
    // One component holds v, one holds p, and the third moves between them through q or t. The hue
    // must be at least 0 and below 360: any other sector matches no branch and stays black.
    if (i == 0) { r = v; g = t; b = p; }
    else if (i == 1) { r = q; g = v; b = p; }
    else if (i == 2) { r = p; g = v; b = t; }
    else if (i == 3) { r = p; g = q; b = v; }
    else if (i == 4) { r = t; g = p; b = v; }
    else if (i == 5) { r = v; g = p; b = q; }
    return RGB(vb::CByteClamped(r * 255), vb::CByteClamped(g * 255), vb::CByteClamped(b * 255));
}

namespace {

// The current palette's colour for a system colour index (0 scroll bar, 5
// window, 8 window text, ... as callers and stored colours number them);
// black for an index that names no colour.
QColor SystemColour(uint32_t index) {
    // A palette colour needs both parts: the same role can differ between an active, an inactive
    // and a disabled window.
    struct Role {
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
    };
    constexpr QPalette::ColorGroup A = QPalette::Active;
    constexpr QPalette::ColorGroup I = QPalette::Inactive;
    constexpr QPalette::ColorGroup D = QPalette::Disabled;
    // The position in the table is the system colour index, so entries must not be moved, inserted
    // or removed. The NoRole entry holds place 25 so that the link colour stays at 26.
    static const Role roles[] = {
        {A, QPalette::Button},          // scroll bar
        {A, QPalette::Dark},            // desktop
        {A, QPalette::Highlight},       // active caption
        {I, QPalette::Highlight},       // inactive caption
        {A, QPalette::Window},          // menu
        {A, QPalette::Base},            // window background
        {A, QPalette::Shadow},          // window frame
        {A, QPalette::WindowText},      // menu text
        {A, QPalette::Text},            // window text
        {A, QPalette::HighlightedText}, // caption text
        {A, QPalette::Window},          // active border
        {I, QPalette::Window},          // inactive border
        {A, QPalette::Mid},             // application workspace
        {A, QPalette::Highlight},       // selection
        {A, QPalette::HighlightedText}, // selected text
        {A, QPalette::Button},          // button face
        {A, QPalette::Dark},            // button shadow
        {D, QPalette::Text},            // grey text
        {A, QPalette::ButtonText},      // button text
        {I, QPalette::HighlightedText}, // inactive caption text
        {A, QPalette::Light},           // button highlight
        {A, QPalette::Shadow},          // dark 3D shadow
        {A, QPalette::Midlight},        // 3D light
        {A, QPalette::ToolTipText},     // tool tip text
        {A, QPalette::ToolTipBase},     // tool tip background
        {A, QPalette::NoRole},          // (no colour)
        {A, QPalette::Link},            // hot-tracked item
        {A, QPalette::Highlight},       // active caption gradient
        {I, QPalette::Highlight},       // inactive caption gradient
        {A, QPalette::Highlight},       // menu selection
        {A, QPalette::Window},          // menu bar
    };
    // The bounds test has to come first, since the second test reads the table with the same
    // index.
    if (index >= std::size(roles) || roles[index].role == QPalette::NoRole)
        return Qt::black;
    // The palette is read at each call and only roles are kept in the table, so a change of theme
    // shows in the next colour resolved.
    return QGuiApplication::palette().color(roles[index].group, roles[index].role);
}

} // namespace

uint32_t ResolveColour(uint32_t colour) {
    // The top byte tells the kinds apart. 0x80000005 asks for index 5, the window background,
    // while 0x00000005 is a very dark red.
    switch (colour >> 24) {
    case 0x00: return colour;
    case 0x80: {
        // All 24 low bits form the index, so a large one is not cut down to a valid entry;
        // SystemColour answers black for it.
        const QColor c = SystemColour(colour & 0x00FFFFFF);
        return RGB(uint32_t(c.red()), uint32_t(c.green()), uint32_t(c.blue()));
    }
    default: return 0;
    }
}

// QColor gets no alpha here and is therefore opaque.
QColor ColourOfRgbValue(uint32_t rgb) {
    int32_t red = 0, green = 0, blue = 0;
    DecomposerRGB(rgb, red, green, blue);
    return QColor(red, green, blue);
}

// Because red and blue trade places in the hue, feeding the result to ConvertirHSBEnRGB gives the
// colour with those two exchanged; pure blue comes back as pure red. InverserRougeBleu restores
// the order.
CouleurHSB ConvertirRGBEnHSB(uint32_t colour) {
    int32_t r = 0, g = 0, b = 0;
    DecomposerRGB(ResolveColour(colour), r, g, b);
    const int32_t max = std::max({r, g, b});
    const int32_t min = std::min({r, g, b});
    const double d = max - min;
    CouleurHSB hsb;
    hsb.Brillance = max * 100.0 / 255;
    // Black has max = 0, and the test avoids dividing by it.
    hsb.Saturation = max > 0 ? d / max * 100 : 0;
    // Greys have no spread between components: d would be a zero divisor, and the hue keeps its
    // default of 0.
    if (d > 0) {
        double h;
        // The order of the tests settles ties: cyan takes the blue branch and gets 60, yellow the
        // green branch and gets 180. Orange (255, 128, 0) reaches the last branch, where 4 - 128 /
        // 255 gives a hue of about 210.
        if (max == b)
            h = (g - r) / d;
        else if (max == g)
            h = 2 + (r - b) / d;
        else
            h = 4 + (b - g) / d;
        // Only the blue branch can go below zero, when red exceeds green. (128, 0, 255) gives
        // about -30, brought back to 330, so the hue stays within the range ConvertirHSBEnRGB
        // handles.
        hsb.Teinte = 60 * h;
        if (hsb.Teinte < 0)
            hsb.Teinte += 360;
    }
    return hsb;
}

// ---- SVG colour texts -------------------------------------------------------

namespace {

// A pair of hexadecimal digits, read up to the first character that is not one.
uint32_t HexPair(const QString& pair) {
    // An empty pair gives 0, which is how ConvertirHexaEnCouleur gets its value for missing
    // digits. "4g" gives 4 and "g4" gives 0.
    uint32_t value = 0;
    for (QChar c : pair) {
        const char16_t u = c.unicode();
        uint32_t digit;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        else
            break;
        value = value * 16 + digit;
    }
    return value;
}

// The number a text starts with, for the components of an rgb(...) colour
// text (the stored and imported colour texts rely on it): blanks, tabs and line feeds anywhere
// are ignored, reading stops at the first character that cannot continue a
// decimal number ("d" counts as an exponent mark), and no number gives 0.
// Infinity stands for a number too large for a double.
double LeadingNumber(const QString& text) {
    // A character outside ASCII becomes '?', which no later step accepts, so it ends the number
    // instead of being mistaken for a digit.
    std::string s;
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n')
            s.push_back(c.unicode() < 128 ? char(c.unicode()) : '?');
    // n marks the end of the accepted prefix and moves over an optional sign, digits, a point and
    // more digits.
    size_t n = 0;
    if (n < s.size() && (s[n] == '+' || s[n] == '-'))
        ++n;
    const size_t digitsStart = n;
    while (n < s.size() && std::isdigit(static_cast<unsigned char>(s[n])))
        ++n;
    if (n < s.size() && s[n] == '.') {
        ++n;
        while (n < s.size() && std::isdigit(static_cast<unsigned char>(s[n])))
            ++n;
    }
    // At least one digit is required: an empty text, a lone sign or a lone point gives 0, while
    // ".5" and "5." are both numbers.
    if (n == digitsStart || (n == digitsStart + 1 && s[digitsStart] == '.'))
        return 0;
    // The exponent is taken only when a digit follows its mark, with or without a sign between.
    // "12e" therefore reads as 12.
    if (n < s.size() && (s[n] == 'e' || s[n] == 'E' || s[n] == 'd' || s[n] == 'D')) {
        size_t e = n + 1;
        if (e < s.size() && (s[e] == '+' || s[e] == '-'))
            ++e;
        const size_t expDigits = e;
        while (e < s.size() && std::isdigit(static_cast<unsigned char>(s[e])))
            ++e;
        if (e > expDigits) {
            // strtod does not know "d" as an exponent mark, so it is rewritten: "1d2" becomes
            // "1e2" and reads as 100.
            s[n] = 'e';
            n = e;
        }
    }
    // Only the scanned prefix reaches strtod, which would otherwise accept more, such as
    // hexadecimal numbers: "0x1F" stops after the 0.
    const std::string number = s.substr(0, n);
    const double value = std::strtod(number.c_str(), nullptr);
    return std::isfinite(value) ? value : HUGE_VAL;
}

// The cast drops any fraction, so callers round first. They also keep out infinities and values
// far out of range, since clamping would turn those into 0 or 255.
uint32_t ClampComponent(double v) {
    return uint32_t(std::clamp(v, 0.0, 255.0));
}

// rgb(r,g,b) with plain numbers: all three or nothing.
uint32_t NumberComponents(const QStringList& parts) {
    // Parts beyond the third are ignored.
    if (parts.size() < 3)
        return 0;
    double c[3];
    for (int i = 0; i < 3; ++i) {
        // The accepted range is that of a 16-bit integer, wider than a component. 300 passes and
        // is clamped to 255, but 40000 turns the whole colour black, whatever the other two are.
        const double rounded = vb::RoundHalfEven(LeadingNumber(parts[i]));
        if (!std::isfinite(rounded) || rounded < INT16_MIN || rounded > INT16_MAX)
            return 0;
        c[i] = rounded;
    }
    return RGB(ClampComponent(c[0]), ClampComponent(c[1]), ClampComponent(c[2]));
}

// rgb(r%,g%,b%): each component on its own; a missing one stays 0.
uint32_t PercentComponents(const QStringList& parts) {
    double c[3] = {0, 0, 0};
    for (int i = 0; i < 3 && i < parts.size(); ++i) {
        // chopped(1) needs at least one character, so an empty part is skipped and keeps its 0.
        if (parts[i].isEmpty())
            continue;
        // The last character is taken off as the percent sign. "50%" gives 127.5, cut to 127,
        // where a plain number would be rounded.
        const double value = vb::Int(LeadingNumber(parts[i].chopped(1)) * 255 / 100);
        // Unlike in NumberComponents, a value out of range costs only its own component.
        if (std::isfinite(value) && value >= INT32_MIN && value <= INT32_MAX)
            c[i] = value;
    }
    return RGB(ClampComponent(c[0]), ClampComponent(c[1]), ClampComponent(c[2]));
}

// ConvertirNomEnCouleur searches the table by halves with strcmp, so the names must stay
// lower-case and sorted by byte value. An entry out of place could make itself or its neighbours
// impossible to find.
struct NamedColour {
    const char* name;
    uint8_t red, green, blue;
};

// The colour keywords of SVG 1.1, in alphabetical order.
const NamedColour namedColours[] = {
    {"aliceblue", 240, 248, 255},
    {"antiquewhite", 250, 235, 215},
    {"aqua", 0, 255, 255},
    {"aquamarine", 127, 255, 212},
    {"azure", 240, 255, 255},
    {"beige", 245, 245, 220},
    {"bisque", 255, 228, 196},
    {"black", 0, 0, 0},
    {"blanchedalmond", 255, 235, 205},
    {"blue", 0, 0, 255},
    {"blueviolet", 138, 43, 226},
    {"brown", 165, 42, 42},
    {"burlywood", 222, 184, 135},
    {"cadetblue", 95, 158, 160},
    {"chartreuse", 127, 255, 0},
    {"chocolate", 210, 105, 30},
    {"coral", 255, 127, 80},
    {"cornflowerblue", 100, 149, 237},
    {"cornsilk", 255, 248, 220},
    {"crimson", 220, 20, 60},
    {"cyan", 0, 255, 255},
    {"darkblue", 0, 0, 139},
    {"darkcyan", 0, 139, 139},
    {"darkgoldenrod", 184, 134, 11},
    {"darkgray", 169, 169, 169},
    {"darkgreen", 0, 100, 0},
    {"darkgrey", 169, 169, 169},
    {"darkkhaki", 189, 183, 107},
    {"darkmagenta", 139, 0, 139},
    {"darkolivegreen", 85, 107, 47},
    {"darkorange", 255, 140, 0},
    {"darkorchid", 153, 50, 204},
    {"darkred", 139, 0, 0},
    {"darksalmon", 233, 150, 122},
    {"darkseagreen", 143, 188, 143},
    {"darkslateblue", 72, 61, 139},
    {"darkslategray", 47, 79, 79},
    {"darkslategrey", 47, 79, 79},
    {"darkturquoise", 0, 206, 209},
    {"darkviolet", 148, 0, 211},
    {"deeppink", 255, 20, 147},
    {"deepskyblue", 0, 191, 255},
    {"dimgray", 105, 105, 105},
    {"dimgrey", 105, 105, 105},
    {"dodgerblue", 30, 144, 255},
    {"firebrick", 178, 34, 34},
    {"floralwhite", 255, 250, 240},
    {"forestgreen", 34, 139, 34},
    {"fuchsia", 255, 0, 255},
    {"gainsboro", 220, 220, 220},
    {"ghostwhite", 248, 248, 255},
    {"gold", 255, 215, 0},
    {"goldenrod", 218, 165, 32},
    {"gray", 128, 128, 128},
    {"green", 0, 128, 0},
    {"greenyellow", 173, 255, 47},
    {"grey", 128, 128, 128},
    {"honeydew", 240, 255, 240},
    {"hotpink", 255, 105, 180},
    {"indianred", 205, 92, 92},
    {"indigo", 75, 0, 130},
    {"ivory", 255, 255, 240},
    {"khaki", 240, 230, 140},
    {"lavender", 230, 230, 250},
    {"lavenderblush", 255, 240, 245},
    {"lawngreen", 124, 252, 0},
    {"lemonchiffon", 255, 250, 205},
    {"lightblue", 173, 216, 230},
    {"lightcoral", 240, 128, 128},
    {"lightcyan", 224, 255, 255},
    {"lightgoldenrodyellow", 250, 250, 210},
    {"lightgray", 211, 211, 211},
    {"lightgreen", 144, 238, 144},
    {"lightgrey", 211, 211, 211},
    {"lightpink", 255, 182, 193},
    {"lightsalmon", 255, 160, 122},
    {"lightseagreen", 32, 178, 170},
    {"lightskyblue", 135, 206, 250},
    {"lightslategray", 119, 136, 153},
    {"lightslategrey", 119, 136, 153},
    {"lightsteelblue", 176, 196, 222},
    {"lightyellow", 255, 255, 224},
    {"lime", 0, 255, 0},
    {"limegreen", 50, 205, 50},
    {"linen", 250, 240, 230},
    {"magenta", 255, 0, 255},
    {"maroon", 128, 0, 0},
    {"mediumaquamarine", 102, 205, 170},
    {"mediumblue", 0, 0, 205},
    {"mediumorchid", 186, 85, 211},
    {"mediumpurple", 147, 112, 219},
    {"mediumseagreen", 60, 179, 113},
    {"mediumslateblue", 123, 104, 238},
    {"mediumspringgreen", 0, 250, 154},
    {"mediumturquoise", 72, 209, 204},
    {"mediumvioletred", 199, 21, 133},
    {"midnightblue", 25, 25, 112},
    {"mintcream", 245, 255, 250},
    {"mistyrose", 255, 228, 225},
    {"moccasin", 255, 228, 181},
    {"navajowhite", 255, 222, 173},
    {"navy", 0, 0, 128},
    {"oldlace", 253, 245, 230},
    {"olive", 128, 128, 0},
    {"olivedrab", 107, 142, 35},
    {"orange", 255, 165, 0},
    {"orangered", 255, 69, 0},
    {"orchid", 218, 112, 214},
    {"palegoldenrod", 238, 232, 170},
    {"palegreen", 152, 251, 152},
    {"paleturquoise", 175, 238, 238},
    {"palevioletred", 219, 112, 147},
    {"papayawhip", 255, 239, 213},
    {"peachpuff", 255, 218, 185},
    {"peru", 205, 133, 63},
    {"pink", 255, 192, 203},
    {"plum", 221, 160, 221},
    {"powderblue", 176, 224, 230},
    {"purple", 128, 0, 128},
    {"red", 255, 0, 0},
    {"rosybrown", 188, 143, 143},
    {"royalblue", 65, 105, 225},
    {"saddlebrown", 139, 69, 19},
    {"salmon", 250, 128, 114},
    {"sandybrown", 244, 164, 96},
    {"seagreen", 46, 139, 87},
    {"seashell", 255, 245, 238},
    {"sienna", 160, 82, 45},
    {"silver", 192, 192, 192},
    {"skyblue", 135, 206, 235},
    {"slateblue", 106, 90, 205},
    {"slategray", 112, 128, 144},
    {"slategrey", 112, 128, 144},
    {"snow", 255, 250, 250},
    {"springgreen", 0, 255, 127},
    {"steelblue", 70, 130, 180},
    {"tan", 210, 180, 140},
    {"teal", 0, 128, 128},
    {"thistle", 216, 191, 216},
    {"tomato", 255, 99, 71},
    {"turquoise", 64, 224, 208},
    {"violet", 238, 130, 238},
    {"wheat", 245, 222, 179},
    {"white", 255, 255, 255},
    {"whitesmoke", 245, 245, 245},
    {"yellow", 255, 255, 0},
    {"yellowgreen", 154, 205, 50},
};

} // namespace

uint32_t ConvertirHexaEnCouleur(const QString& text) {
    const QString s = TrimSpaces(text).mid(1);
    // In the short form each digit is doubled: "#f80" reads as ff, 88, 00 and gives 255, 136, 0.
    if (s.size() == 3) {
        return RGB(HexPair(QString(2, s[0])), HexPair(QString(2, s[1])), HexPair(QString(2, s[2])));
    }
    // mid past the end gives an empty text, so "#ff" is red 255 with green and blue 0. Digits
    // after the sixth are ignored.
    return RGB(HexPair(s.mid(0, 2)), HexPair(s.mid(2, 2)), HexPair(s.mid(4, 2)));
}

uint32_t ConvertirFonctionRGB(QString& text) {
    text = TrimSpaces(text);
    // Five is the length of "rgb()"; the cut below needs four leading characters and one closing
    // character.
    if (text.size() < 5)
        return 0;
    // The prefix and the closing character are removed by position, without checking what they
    // are. "rgb(1,2,3)" has 10 characters, and the 5 from position 4 are "1,2,3".
    const QStringList parts = text.mid(4, text.size() - 5).split(u',');
    // A single percent sign anywhere makes all the components read as percentages.
    if (text.contains(u'%'))
        return PercentComponents(parts);
    return NumberComponents(parts);
}

uint32_t ConvertirNomEnCouleur(QString& text) {
    text = TrimSpaces(text).toLower();
    // A character with no Latin-1 form is replaced by '?', which occurs in no name, so the search
    // fails cleanly.
    const QByteArray key = text.toLatin1();
    const auto* end = std::end(namedColours);
    const auto* found = std::lower_bound(std::begin(namedColours), end, key,
        [](const NamedColour& c, const QByteArray& k) { return std::strcmp(c.name, k.constData()) < 0; });
    // The search stops at the first name not below the key, which need not be equal: "blu" stops
    // at "blue". The test for the end comes first because there is no entry to read there. An
    // unknown name and "black" give the same result.
    if (found == end || key != found->name)
        return 0;
    return RGB(found->red, found->green, found->blue);
}

// ---- Pixel byte array -------------------------------------------------------

namespace {

// The caller guarantees that the area fits in the bitmap and that bytes holds width x 4 x height
// bytes; neither is checked here.
void CopyBitmapToArray(const QImage& bitmap, uint8_t* bytes, int32_t width, int32_t height) {
    const QImage argb = bitmap.format() == QImage::Format_ARGB32 ? bitmap
                                                                 : bitmap.convertToFormat(QImage::Format_ARGB32);
    const size_t rowBytes = size_t(width) * 4;
    // A conversion that fails gives a null image with no rows to read, so the array is zeroed
    // instead.
    if (argb.isNull()) {
        std::memset(bytes, 0, rowBytes * size_t(height));
        return;
    }
    // Rows are copied one at a time because the area may be narrower than the bitmap, whose rows
    // are then further apart than those of the array.
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(bytes + rowBytes * size_t(y), argb.constScanLine(y), rowBytes);
}

// Growing the vector can move its storage, which the address comparison detects; shrinking it can
// leave the address alone, which the size comparison detects. The vector object itself must
// outlive the lock, since the lock holds only a pointer to it.
bool LockedArrayIsIntact(const mGDIPlus::BitmapData& lock) {
    return lock.Buffer && lock.Buffer->data() == lock.Scan0 &&
           lock.Buffer->size() >= size_t(lock.Stride) * size_t(lock.Height);
}

} // namespace

void VerrouillerBitmapTableau(std::vector<uint8_t>& bytes, QImage& bitmap, mGDIPlus::BitmapData& lock,
                              int32_t width, int32_t height, bool unlockNow) {
    // Resetting first means that an early return leaves no open lock. A lock still open from an
    // earlier call is dropped without its pixels being written back.
    lock = {};
    // The product is computed in 64 bits because it can exceed an int32_t: 30000 x 30000 pixels
    // take 3,600,000,000 bytes.
    const int64_t pixelBytes = int64_t(width) * 4 * int64_t(height);
    // The array follows the size being locked, so that the lock never writes
    // past it whatever picture is being worked on.
    if (width <= 0 || height <= 0 || pixelBytes >= INT32_MAX) {
        // One zero byte remains, so the array is never empty.
        bytes.assign(1, 0);
        return;
    }
    const bool lockable = !bitmap.isNull() && width <= bitmap.width() && height <= bitmap.height();
    if (lockable) {
        // Every pixel byte is about to be overwritten: only the spare byte
        // needs its zero.
        bytes.resize(size_t(pixelBytes) + 1);
        bytes.back() = 0;
    } else {
        // assign rewrites the whole array, so no pixels of an earlier picture remain in it.
        bytes.assign(size_t(pixelBytes) + 1, 0);
    }
    // The layout is recorded even when the bitmap cannot be locked, so the caller still finds a
    // zeroed array of the size requested. A width of 10 and a height of 5 give a stride of 40 and
    // 201 bytes.
    lock.Width = width;
    lock.Height = height;
    lock.Stride = width * 4;
    lock.PixelFormat = mGDIPlus::PixelFormat32bppARGB;
    lock.Scan0 = bytes.data();
    lock.Buffer = &bytes;
    if (!lockable)
        return;
    CopyBitmapToArray(bitmap, bytes.data(), width, height);
    // Unlocking at once would write back the pixels just read: nothing to do.
    lock.Locked = !unlockNow;
}

bool UnlockBitmapArray(QImage& bitmap, mGDIPlus::BitmapData& lock) {
    if (!lock.Locked)
        return false;
    // The lock ends before the checks, so a failed write-back cannot be tried again with the same
    // lock.
    lock.Locked = false;
    // The bitmap may have been replaced since the lock, so its size is compared again before any
    // row is written.
    if (!LockedArrayIsIntact(lock) || bitmap.isNull() || lock.Width > bitmap.width() ||
        lock.Height > bitmap.height())
        return false;
    if (bitmap.format() != QImage::Format_ARGB32)
        bitmap.convertTo(QImage::Format_ARGB32);
    // The conversion can fail for lack of memory. Copying 4 bytes per pixel into rows of another
    // format could run past their end.
    if (bitmap.format() != QImage::Format_ARGB32)
        return false;
    const size_t rowBytes = size_t(lock.Width) * 4;
    // scanLine detaches the image from any copy sharing its pixels, so those copies keep the old
    // ones.
    for (int32_t y = 0; y < lock.Height; ++y)
        std::memcpy(bitmap.scanLine(y), lock.Scan0 + size_t(lock.Stride) * size_t(y), rowBytes);
    return true;
}

// ---- Pictures ---------------------------------------------------------------

QImage CreerPictureBitmap(QImage bitmap) {
    // QImage shares its pixels until one holder writes to them, so passing it by value copies no
    // pixels.
    return bitmap;
}

namespace {

// Where the client area starts inside the window's frame.
QPoint ClientOffsetInFrame(const QWidget* window) {
    // A child widget has no frame of its own. For a window with its frame at (100, 100) and its
    // client area at (108, 130) the offset is (8, 30).
    if (!window->isWindow())
        return {};
    return window->geometry().topLeft() - window->frameGeometry().topLeft();
}

// The screen's pixels of an area given from the window's frame origin, when
// the platform lets us read them.
QImage GrabFromScreen(const QWidget* window, const QRect& inFrame) {
    QScreen* screen = window->screen();
    if (!screen || !window->isVisible())
        return {};
    // mapToGlobal gives the corner of the client area; taking the offset away moves it to the
    // corner of the frame.
    const QPoint frameOrigin = window->mapToGlobal(QPoint(0, 0)) - ClientOffsetInFrame(window);
    // grabWindow expects positions relative to its screen. With a screen starting at x = 1920 and
    // a frame at 2000, the area starts at 80.
    const QRect area = inFrame.translated(frameOrigin - screen->geometry().topLeft());
    const QPixmap grabbed = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    // A grab of another size, as a scaled display can return, counts as a failure, so the picture
    // always has the size requested.
    if (grabbed.isNull() || grabbed.size() != area.size())
        return {};
    return grabbed.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

QImage CapturerFenetre(QWidget* window, bool client, int32_t x, int32_t y, int32_t width, int32_t height) {
    if (!window || width <= 0 || height <= 0)
        return {};
    QPoint origin(x, y);
    // Only the screen holds the frame's pixels, as the widget does not paint them. A client
    // capture skips this and does not depend on the window being visible or uncovered.
    if (!client) {
        const QImage screenPixels = GrabFromScreen(window, QRect(origin, QSize(width, height)));
        if (!screenPixels.isNull())
            return CreerPictureBitmap(screenPixels);
        // Without screen pixels the position is restated from the client area: with an offset of
        // (8, 30), (0, 0) becomes (-8, -30), and the strip over the frame stays black.
        origin -= ClientOffsetInFrame(window);
    }
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    // The area is cut to what the widget can paint; the rest keeps the black fill.
    const QRect source = QRect(origin, QSize(width, height)).intersected(window->rect());
    if (!source.isEmpty()) {
        // The painter ends with this block, before the picture is handed on.
        QPainter painter(&picture);
        // The target is where the cut area falls in the picture. For an origin of (-8, -30) the
        // source starts at (0, 0) and is drawn at (8, 30).
        window->render(&painter, source.topLeft() - origin, QRegion(source));
    }
    return CreerPictureBitmap(picture);
}

} // namespace mod_GDI
