// The colour pane's field and bar pictures for the six modes, and their
// per-mode cache. The pixel routines are integer arithmetic on bottom-up
// 24-bit rows; the fast routines fill one gradient band per row or column.
// A field or bar under 2 pixels in either direction gives no picture: the
// routines divide by the size less one.
#include "ui/frmColorPicker.h"

#include "platform/vb_numbers.h"

#include <utility>

namespace {

// Rounds up to a multiple of 4 by adding 3 and clearing the two low bits: a row of 5 pixels takes
// 15 bytes and becomes 16, while 48 stays 48.
int32_t AlignerSur4(int32_t n) { return (n + 3) & ~3; }

// Pixel buffer for the integer routines. pas is the padded row length in bytes, not the width in
// pixels. The vector starts zeroed, so padding and pixels that no routine sets stay black.
struct Rangs {
    int32_t largeur, hauteur, pas;
    std::vector<uint8_t> octets;
    Rangs(int32_t w, int32_t h) : largeur(w), hauteur(h), pas(AlignerSur4(w * 3)), octets(size_t(pas) * size_t(h)) {}
    // y counts from the bottom row.
    void Poser(int32_t x, int32_t y, uint32_t r, uint32_t g, uint32_t b) {
        // Nothing checks the range: x must lie in 0 to largeur - 1 and y in 0 to hauteur - 1. The
        // bytes go in as blue, green, red, the reverse of the colour values, which hold red in the
        // low byte.
        uint8_t* p = octets.data() + size_t(y) * size_t(pas) + size_t(x) * 3;
        p[0] = uint8_t(b);
        p[1] = uint8_t(g);
        p[2] = uint8_t(r);
    }
    void PoserRang(int32_t y, uint32_t rgb) {
        for (int32_t x = 0; x < largeur; ++x) Poser(x, y, rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    }
};

// The six sextants of modes S and B: hue running red, yellow, green, cyan,
// blue, magenta, the even sextants mirrored.
void PoserSextants(Rangs& rangs, int32_t n, int32_t y, int32_t V, int32_t P, int32_t e, int32_t s) {
    // Each j sets one pixel in all six sextants, so a row fills x from 0 to 6n - 1 and the
    // caller's width must be at least 6n. V is the highest channel, P the lowest and T the one
    // that moves between them.
    for (int32_t j = 0; j < n; ++j) {
        const int64_t t = (int64_t(j) * 256) / n;
        // With e and s on a scale of 0 to 2040, T is brightness e / 8 less the part that
        // saturation s removes, which shrinks as t grows. For e = s = 2040, t = 0 gives 0 and t =
        // 128 gives 2040 * 261120 / 4177920, cut to 127.
        const auto T = uint32_t((int64_t(e) * (522240 - (256 - t) * s)) / 4177920);
        const auto v = uint32_t(V), p = uint32_t(P);
        rangs.Poser(j, y, v, T, p);
        // The mirrored sextant counts j down from its right end, so neighbours meet at the same T:
        // with n = 35, j = 34 sets both x = 34 and x = 35, and the hue runs on without a step.
        rangs.Poser(2 * n - 1 - j, y, T, v, p);
        rangs.Poser(2 * n + j, y, p, v, T);
        rangs.Poser(4 * n - 1 - j, y, p, T, v);
        rangs.Poser(4 * n + j, y, T, p, v);
        rangs.Poser(6 * n - 1 - j, y, v, p, T);
    }
}

} // namespace

// The buffer must have been laid out for the present LargeurChamp and HauteurChamp, with padded
// rows, bottom row first; the sizes are read again here and not taken from the buffer.
StdPicture frmColorPicker::CreerImageChamp(const std::vector<uint8_t>& buffer) const {
    cMemDC dc;
    dc.Init(LargeurChamp, HauteurChamp);
    dc.SetDIBits(0, 0, LargeurChamp, HauteurChamp, buffer);
    return dc.Image();
}

// As for the field, with the fixed bar width of 16 pixels: 48 bytes a row, already a multiple of
// 4, so these rows carry no padding.
StdPicture frmColorPicker::CreerImageBarre(const std::vector<uint8_t>& buffer) const {
    cMemDC dc;
    dc.Init(16, HauteurBarre);
    dc.SetDIBits(0, 0, 16, HauteurBarre, buffer);
    return dc.Image();
}

// ---------------------------------------------------------------------------
// Pixel routines
// ---------------------------------------------------------------------------

StdPicture frmColorPicker::DessinerChampTeinte(const ValeursHSB& hsb) const {
    const int32_t W = LargeurChamp, H = HauteurChamp;
    if (W < 2 || H < 2) return {};
    // Only the hue of hsb counts here. Saturation and brightness are the two axes of this field,
    // so the corner colour is taken at 100 percent of both.
    const uint32_t pur = ConvertirHSBEnRGB(CreerHSB(hsb.Teinte, 100, 100));
    const int64_t c0[3] = {pur & 0xFF, (pur >> 8) & 0xFF, (pur >> 16) & 0xFF};
    const int64_t d = int64_t(H - 1) * (W - 1);
    Rangs rangs(W, H);
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x) {
            uint32_t c[3];
            // Across, each channel goes from 255 (white) to its value in the pure colour; upward,
            // the result is scaled from black. With W = H = 101 and c0 = 0, the middle of the top
            // row gives 100 * 50 * 255 / 10000, cut to 127. c0 is 64-bit, which keeps the products
            // from overflowing.
            for (int k = 0; k < 3; ++k) c[k] = uint32_t((y * ((W - 1 - x) * (255 - c0[k]) + (W - 1) * c0[k])) / d);
            rangs.Poser(x, y, c[0], c[1], c[2]);
        }
    return CreerImageChamp(rangs.octets);
}

StdPicture frmColorPicker::DessinerBarreTeinte() const {
    const int32_t Hb = HauteurBarre;
    if (Hb < 2) return {};
    Rangs rangs(16, Hb);
    // Hue 0 is at the bottom and 359 at the top, matching imgBar_MouseMove, which reads the hue as
    // 359 less the scaled distance from the top. No part of the current colour enters, so one
    // picture serves until the height changes.
    for (int32_t y = 0; y < Hb; ++y) rangs.PoserRang(y, ConvertirHSBEnRGB(CreerHSB(y * 359.0 / (Hb - 1), 100, 100)));
    return CreerImageBarre(rangs.octets);
}

StdPicture frmColorPicker::DessinerChampSaturation(double saturation) const {
    const int32_t W = LargeurChamp, H = HauteurChamp, n = LargeurSextant;
    if (W < 2 || H < 2 || n < 1) return {};
    // Percent to the 0 to 2040 scale: 50 becomes 102000 / 100 = 1020.
    const int32_t s = vb::CLng(saturation * 2040) / 100;
    Rangs rangs(W, H);
    for (int32_t y = 0; y < H; ++y) {
        const int32_t e = (y * 2040) / (H - 1);
        // Brightness e rises with the row while s stays fixed. P is e * (2040 - s) / 2040 brought
        // down to a byte: for e = 2040 and s = 1020 it is 127, and at full saturation it is 0.
        PoserSextants(rangs, n, y, e / 8, int32_t((int64_t(2040 - s) * e) / 16320), e, s);
    }
    return CreerImageChamp(rangs.octets);
}

StdPicture frmColorPicker::DessinerBarreSaturation(double teinte, double brillance) const {
    const int32_t Hb = HauteurBarre;
    if (Hb < 2) return {};
    Rangs rangs(16, Hb);
    // The bar keeps the colour's own brightness, so at brightness 0 it is black over its whole
    // height. Saturation 0 is at the bottom, in line with the pick's 100 - Y(100).
    for (int32_t y = 0; y < Hb; ++y)
        rangs.PoserRang(y, ConvertirHSBEnRGB(CreerHSB(teinte, y * 100.0 / (Hb - 1), brillance)));
    return CreerImageBarre(rangs.octets);
}

StdPicture frmColorPicker::DessinerChampBrillance(double brillance) const {
    const int32_t W = LargeurChamp, H = HauteurChamp, n = LargeurSextant;
    if (W < 2 || H < 2 || n < 1) return {};
    const int32_t v = vb::CLng(brillance * 2040) / 100;
    Rangs rangs(W, H);
    for (int32_t y = 0; y < H; ++y) {
        const int32_t e = (y * 2040) / (H - 1);
        // The same sextants with the roles exchanged: brightness v is fixed and the row gives the
        // saturation, so the bottom row is a uniform grey of v / 8 and the top row holds the full
        // hues.
        PoserSextants(rangs, n, y, v / 8, int32_t((int64_t(2040 - e) * v) / 16320), v, e);
    }
    return CreerImageChamp(rangs.octets);
}

StdPicture frmColorPicker::DessinerBarreBrillance(double teinte, double saturation) const {
    const int32_t Hb = HauteurBarre;
    if (Hb < 2) return {};
    Rangs rangs(16, Hb);
    for (int32_t y = 0; y < Hb; ++y)
        rangs.PoserRang(y, ConvertirHSBEnRGB(CreerHSB(teinte, saturation, y * 100.0 / (Hb - 1))));
    return CreerImageBarre(rangs.octets);
}

// Mode R spans green across and blue upward, mode G red and blue, the blue
// mode red and green.
StdPicture frmColorPicker::DessinerChampRVB(int32_t valeur, int32_t canal) const {
    const int32_t W = LargeurChamp, H = HauteurChamp;
    if (W < 2 || H < 2) return {};
    const auto fixe = uint32_t(valeur);
    Rangs rangs(W, H);
    for (int32_t y = 0; y < H; ++y) {
        // Both axes reach 0 and 255 exactly at the first and last pixel, because the division is
        // by the size less one; values between are cut, not rounded.
        const auto w = uint32_t((y * 255) / (H - 1));
        for (int32_t x = 0; x < W; ++x) {
            const auto u = uint32_t((x * 255) / (W - 1));
            if (canal == 0) rangs.Poser(x, y, fixe, u, w);
            else if (canal == 1) rangs.Poser(x, y, u, fixe, w);
            else rangs.Poser(x, y, u, w, fixe);
        }
    }
    return CreerImageChamp(rangs.octets);
}

StdPicture frmColorPicker::DessinerBarreRVB(int32_t canal) const {
    const int32_t Hb = HauteurBarre;
    if (Hb < 2) return {};
    Rangs rangs(16, Hb);
    // The other two channels stay 0, so the bar runs from black to the full primary and depends on
    // the channel and the height alone.
    for (int32_t y = 0; y < Hb; ++y) rangs.PoserRang(y, uint32_t((y * 255) / (Hb - 1)) << (8 * canal));
    return CreerImageBarre(rangs.octets);
}

// ---------------------------------------------------------------------------
// Fast routines: one two-colour gradient band per row (modes H and channels)
// or per column (modes S and B), rows and columns counted from the top left.
// Each pixel takes the blend at its centre along the band. The bands are
// written straight into the rows: a QLinearGradient per band made the painter
// build a 1024-entry colour table for every band (213 of them at the pane's
// usual size), several times the cost of the pixels themselves.
// ---------------------------------------------------------------------------

namespace {

// The share of the second colour at each pixel centre of a band of that
// length.
std::vector<float> PoidsBande(int32_t longueur) {
    std::vector<float> poids(static_cast<size_t>(longueur));
    // For a length of 4 the shares are 0.125, 0.375, 0.625 and 0.875: they are symmetric, and no
    // pixel takes a pure end colour.
    for (int32_t k = 0; k < longueur; ++k) poids[size_t(k)] = float((2.0 * k + 1) / (2.0 * longueur));
    return poids;
}

// Two RGB values (red in the low byte) blended at share w of the second.
inline QRgb Melange(uint32_t c0, uint32_t c1, float w) {
    const auto canal = [&](int decalage) {
        const auto a = float((c0 >> decalage) & 0xFF), b = float((c1 >> decalage) & 0xFF);
        // Adding 0.5 before the cut rounds to the nearest value: 0 to 255 at share 0.5 gives 128.
        // With w between 0 and 1 the result stays within a byte.
        return int(a + (b - a) * w + 0.5f);
    };
    // qRgb sets the alpha to opaque and puts red in the high colour byte, so the channel order is
    // turned round here.
    return qRgb(canal(0), canal(8), canal(16));
}

// couleurs(i) returns the two end colours of band i, the left or top one first. It is called once
// per band before any pixel is written, which keeps the HSB conversions to W or H pairs instead of
// one per pixel.
template <class Couleurs>
StdPicture Bandes(int32_t W, int32_t H, bool colonnes, Couleurs couleurs) {
    std::vector<std::pair<uint32_t, uint32_t>> bouts(size_t(colonnes ? W : H));
    for (size_t i = 0; i < bouts.size(); ++i) bouts[i] = couleurs(int32_t(i));
    const std::vector<float> poids = PoidsBande(colonnes ? H : W);
    cMemDC dc;
    QImage* surface = dc.Init(W, H);
    if (!surface) return {};
    for (int32_t y = 0; y < H; ++y) {
        auto* rang = reinterpret_cast<QRgb*>(surface->scanLine(y));
        if (colonnes) {
            // With column bands the whole row lies at the same distance along each of them, so one
            // share serves the row and the image is still written row by row.
            const float w = poids[size_t(y)];
            for (int32_t x = 0; x < W; ++x) rang[x] = Melange(bouts[size_t(x)].first, bouts[size_t(x)].second, w);
        } else {
            const auto [c0, c1] = bouts[size_t(y)];
            for (int32_t x = 0; x < W; ++x) rang[x] = Melange(c0, c1, poids[size_t(x)]);
        }
    }
    // The picture is the surface itself, not a copy: the object goes away here.
    return cMemDC::BitmapToPicture(dc.DetachBitmap(std::nullopt));
}

} // namespace

StdPicture frmColorPicker::DessinerChampTeinteRapide(const ValeursHSB& hsb) const {
    const int32_t W = LargeurChamp, H = HauteurChamp;
    if (W < 2 || H < 2) return {};
    return Bandes(W, H, false, [&](int32_t i) {
        // Row 0 is the top, so brightness falls from 100 to 0. At a fixed hue and brightness the
        // RGB channels are linear in saturation, which is why blending the grey and the full hue
        // suffices.
        const double b = 100 - i * 100.0 / (H - 1);
        return std::pair{ConvertirHSBEnRGB(CreerHSB(hsb.Teinte, 0, b)), ConvertirHSBEnRGB(CreerHSB(hsb.Teinte, 100, b))};
    });
}

StdPicture frmColorPicker::DessinerChampSaturationRapide(double saturation) const {
    const int32_t W = LargeurChamp, H = HauteurChamp;
    if (W < 2 || H < 2) return {};
    return Bandes(W, H, true, [&](int32_t i) {
        // The hue spreads over the full width, 0 at the left and 359 at the right, without
        // LargeurSextant. Each column then fades from brightness 100 at the top to black.
        const double h = i * 359.0 / (W - 1);
        return std::pair{ConvertirHSBEnRGB(CreerHSB(h, saturation, 100)), ConvertirHSBEnRGB(CreerHSB(h, saturation, 0))};
    });
}

StdPicture frmColorPicker::DessinerChampBrillanceRapide(double brillance) const {
    const int32_t W = LargeurChamp, H = HauteurChamp;
    if (W < 2 || H < 2) return {};
    return Bandes(W, H, true, [&](int32_t i) {
        const double h = i * 359.0 / (W - 1);
        // Each column goes from the full hue at the top to the grey of the same brightness at the
        // bottom, the direction in which imgRect_MouseMove reads saturation in mode B.
        return std::pair{ConvertirHSBEnRGB(CreerHSB(h, 100, brillance)), ConvertirHSBEnRGB(CreerHSB(h, 0, brillance))};
    });
}

StdPicture frmColorPicker::DessinerChampRVBRapide(int32_t valeur, int32_t canal) const {
    const int32_t W = LargeurChamp, H = HauteurChamp;
    if (W < 2 || H < 2) return {};
    const auto fixe = uint32_t(valeur);
    return Bandes(W, H, false, [&](int32_t i) {
        // g is the vertical channel, blue in modes R and G and green in the blue mode. H - 1 - i
        // turns the count from the top into a height: row 0 gives 255, the last row 0.
        const auto g = uint32_t(((H - 1 - i) * 255) / (H - 1));
        if (canal == 0) return std::pair{Rgb(fixe, 0, g), Rgb(fixe, 255, g)};
        if (canal == 1) return std::pair{Rgb(0, fixe, g), Rgb(255, fixe, g)};
        return std::pair{Rgb(0, g, fixe), Rgb(255, g, fixe)};
    });
}

// ---------------------------------------------------------------------------
// Cache
// ---------------------------------------------------------------------------

bool frmColorPicker::TailleImageEgale(const StdPicture& image, int32_t largeur, int32_t hauteur) const {
    // An absent picture matches no size, so the cache draws it. A resized pane is caught by the
    // same test, without anything having to clear the cache.
    if (image.Type == StdPicture::Aucun) return false;
    return image.Pixels.width() == largeur && image.Pixels.height() == hauteur;
}

void frmColorPicker::PreparerImages(Mode mode, const ValeursHSB& hsb, uint32_t rgb) {
    switch (mode) {
    // Saturation and brightness are set to 100 so that the cache compares equal when only they
    // change: a drag over the field in mode H then redraws nothing.
    case ModeH: PreparerImagesTeinte(CreerHSB(hsb.Teinte, 100, 100)); break;
    case ModeS: PreparerImagesSaturation(hsb); break;
    case ModeB: PreparerImagesBrillance(hsb); break;
    case ModeR: PreparerImagesRouge(rgb); break;
    case ModeG: PreparerImagesVert(rgb); break;
    case ModeBleu: PreparerImagesBleu(rgb); break;
    case Aucun: break;
    }
}

void frmColorPicker::PreparerImagesTeinte(const ValeursHSB& hsb) { PreparerCache(ModeH, hsb, 0); }
void frmColorPicker::PreparerImagesSaturation(const ValeursHSB& hsb) { PreparerCache(ModeS, hsb, 0); }
void frmColorPicker::PreparerImagesBrillance(const ValeursHSB& hsb) { PreparerCache(ModeB, hsb, 0); }
void frmColorPicker::PreparerImagesRouge(uint32_t rgb) { PreparerCache(ModeR, {}, rgb); }
void frmColorPicker::PreparerImagesVert(uint32_t rgb) { PreparerCache(ModeG, {}, rgb); }
void frmColorPicker::PreparerImagesBleu(uint32_t rgb) { PreparerCache(ModeBleu, {}, rgb); }

// Redraws only what the new colour or size makes stale, then makes this mode's pair current. Aucun
// must not come here, since mode indexes Caches; PreparerImages filters it out.
void frmColorPicker::PreparerCache(Mode mode, const ValeursHSB& hsb, uint32_t rgb) {
    CacheMode& cache = Caches[size_t(mode)];
    const ValeursHSB& avant = cache.HSBDessine;
    // 0, 1 or 2 in the channel modes. It is negative in the HSB modes, whose branches do not use
    // it.
    const int32_t canal = mode - ModeR;
    const auto octet = [](uint32_t c, int32_t k) { return int32_t((c >> (8 * k)) & 0xFF); };
    bool champChange = false, barreChange = false;
    switch (mode) {
    // barreChange stays false here, as in the channel modes, because those bars do not depend on
    // the colour.
    case ModeH: champChange = !ComparerHSB(avant, hsb); break;
    case ModeS:
        champChange = avant.Saturation != hsb.Saturation;
        barreChange = avant.Teinte != hsb.Teinte || avant.Brillance != hsb.Brillance;
        break;
    case ModeB:
        champChange = avant.Brillance != hsb.Brillance;
        barreChange = avant.Teinte != hsb.Teinte || avant.Saturation != hsb.Saturation;
        break;
    // Only the fixed channel matters: in mode G, going from red 10 to red 20 with the same green
    // keeps the field.
    default: champChange = octet(cache.RVBDessine, canal) != octet(rgb, canal); break;
    }
    // The size test also forces the first drawing. A new cache entry holds zeros, which would
    // otherwise pass for an up-to-date picture of a colour whose values are 0.
    if (champChange || !TailleImageEgale(cache.ImageChamp, LargeurChamp, HauteurChamp)) {
        ++ImagesDessinees;
        switch (mode) {
        case ModeH: cache.ImageChamp = Accelere ? DessinerChampTeinteRapide(hsb) : DessinerChampTeinte(hsb); break;
        case ModeS:
            cache.ImageChamp = Accelere ? DessinerChampSaturationRapide(hsb.Saturation)
                                        : DessinerChampSaturation(hsb.Saturation);
            break;
        case ModeB:
            cache.ImageChamp = Accelere ? DessinerChampBrillanceRapide(hsb.Brillance)
                                        : DessinerChampBrillance(hsb.Brillance);
            break;
        default:
            cache.ImageChamp = Accelere ? DessinerChampRVBRapide(octet(rgb, canal), canal)
                                        : DessinerChampRVB(octet(rgb, canal), canal);
            break;
        }
    }
    if (barreChange || !TailleImageEgale(cache.ImageBarre, 16, HauteurBarre)) {
        ++ImagesDessinees;
        switch (mode) {
        case ModeH: cache.ImageBarre = DessinerBarreTeinte(); break;
        case ModeS: cache.ImageBarre = DessinerBarreSaturation(hsb.Teinte, hsb.Brillance); break;
        case ModeB: cache.ImageBarre = DessinerBarreBrillance(hsb.Teinte, hsb.Saturation); break;
        default: cache.ImageBarre = DessinerBarreRVB(canal); break;
        }
    }
    // Recorded only after the comparisons, since avant refers to this same entry. The test relies
    // on the order of the enum, with the three HSB modes before the channels.
    if (mode <= ModeB) cache.HSBDessine = hsb;
    else cache.RVBDessine = rgb;
    // Done even when nothing was redrawn: after a change of mode the cached pair may be up to date
    // but not yet the current one.
    ImageChampCourante = cache.ImageChamp;
    ImageBarreCourante = cache.ImageBarre;
}
