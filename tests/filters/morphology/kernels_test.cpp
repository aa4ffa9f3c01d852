// The pixel cores of the morphology workbench on small tables of bytes.
#include "filters/morphology/noyaux_morphologie.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace N = noyaux_morphologie;

// A w x h picture of 4 bytes a pixel (blue, green, red, alpha).
struct Image {
    int32_t w, h;
    // Rows follow one another without padding, so byte k of pixel (x, y) is at (y * w + x) * 4 +
    // k. On a picture 5 wide, pixel (2, 1) starts at byte 28.
    std::vector<uint8_t> o;
    Image(int32_t w_, int32_t h_, uint8_t b = 0, uint8_t g = 0, uint8_t r = 0, uint8_t a = 255)
        : w(w_), h(h_), o(size_t(w_) * size_t(h_) * 4) {
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) Mettre(x, y, b, g, r, a);
    }
    // No bounds are checked: x and y must lie inside the picture. The products are made in size_t
    // so that they do not overflow 32 bits.
    uint8_t* P(int32_t x, int32_t y) { return o.data() + (size_t(y) * size_t(w) + size_t(x)) * 4; }
    const uint8_t* P(int32_t x, int32_t y) const { return o.data() + (size_t(y) * size_t(w) + size_t(x)) * 4; }
    void Mettre(int32_t x, int32_t y, uint8_t b, uint8_t g, uint8_t r, uint8_t a = 255) {
        uint8_t* p = P(x, y);
        p[0] = b, p[1] = g, p[2] = r, p[3] = a;
    }
    // Sets the three colour bytes and leaves alpha alone, which lets tests check that a core keeps
    // the alpha it was given.
    void Gris(int32_t x, int32_t y, uint8_t v) { P(x, y)[0] = P(x, y)[1] = P(x, y)[2] = v; }
    uint8_t B(int32_t x, int32_t y) const { return P(x, y)[0]; }
    uint8_t A(int32_t x, int32_t y) const { return P(x, y)[3]; }
    // True at r pixels or more from each side. With r = 1 on a 7 x 7 picture that is columns and
    // rows 1 to 5, the pixels whose 3 x 3 neighbourhood is complete.
    bool Interieur(int32_t x, int32_t y, int32_t r = 1) const { return x >= r && y >= r && x < w - r && y < h - r; }
};

Image Aleatoire(int32_t w, int32_t h, unsigned graine) {
    Image im(w, h);
    // Seeding on each call makes the picture depend on its arguments alone and not on the tests
    // run before, so a failing size or seed can be run again. Alpha is random as well.
    std::srand(graine);
    for (uint8_t& v : im.o) v = uint8_t(std::rand() % 256);
    return im;
}

// Runs a core the way the frame does: the copy is the picture, the working
// buffer starts as the picture too.
using Coeur = std::function<void(int32_t, int32_t, uint8_t*, uint8_t*)>;
// The core gets two separate buffers, so what it writes into the result does not change what it
// reads from the copy. The source is left as it was, and the tests compare against it afterwards.
Image Appliquer(const Image& source, const Coeur& coeur) {
    Image copie = source, data = source;
    coeur(source.w, source.h, copie.o.data(), data.o.data());
    return data;
}

struct Operation {
    std::string nom;
    Coeur coeur;
    // How far the core looks from a pixel. A picture needs at least 2 * rayon + 1 pixels each way
    // to hold one full neighbourhood.
    int32_t rayon;
};

// The lambdas bring cores with different parameters to one signature; Contraste works on the
// result buffer alone and ignores the copy. The static list is built once, so references and
// iterators into it stay valid for the whole run.
const std::vector<Operation>& Operations() {
    // The order matters to tests that index the list: entries 0 to 5 are the operations on alpha,
    // with Erosion at 1 and Erosion8 at 3. New entries belong after those six.
    static const std::vector<Operation> ops = {
        {"Dilatation", [](int32_t w, int32_t h, uint8_t* c, uint8_t* d) { N::Dilatation(w, h, c, d); }, 1},
        {"Erosion", [](int32_t w, int32_t h, uint8_t* c, uint8_t* d) { N::Erosion(w, h, c, d); }, 1},
        {"Dilatation8", [](int32_t w, int32_t h, uint8_t* c, uint8_t* d) { N::Dilatation8(w, h, c, d); }, 1},
        {"Erosion8", [](int32_t w, int32_t h, uint8_t* c, uint8_t* d) { N::Erosion8(w, h, c, d); }, 1},
        {"Dilatation2", [](int32_t w, int32_t h, uint8_t* c, uint8_t* d) { N::Dilatation2(w, h, c, d); }, 2},
        {"Erosion2", [](int32_t w, int32_t h, uint8_t* c, uint8_t* d) { N::Erosion2(w, h, c, d); }, 2},
        {"DilatationNDG", [](int32_t w, int32_t h, uint8_t* c, uint8_t* d) { N::DilatationNDG(w, h, c, d); }, 1},
        {"ErosionNDG", [](int32_t w, int32_t h, uint8_t* c, uint8_t* d) { N::ErosionNDG(w, h, c, d); }, 1},
        {"GM", [](int32_t w, int32_t h, uint8_t* c, uint8_t* d) { N::GM(w, h, c, d); }, 1},
        {"Prewitt", [](int32_t w, int32_t h, uint8_t* c, uint8_t* d) { N::Prewitt(w, h, c, d, {}); }, 1},
        {"Sobel", [](int32_t w, int32_t h, uint8_t* c, uint8_t* d) { N::Sobel(w, h, c, d, {}); }, 1},
        {"Epure", [](int32_t w, int32_t h, uint8_t* c, uint8_t* d) { N::Epure(w, h, c, d, {}); }, 1},
        {"SobelDirection", [](int32_t w, int32_t h, uint8_t* c, uint8_t* d) { N::SobelDirection(w, h, c, d, {}); }, 1},
        {"Contraste", [](int32_t w, int32_t h, uint8_t*, uint8_t* d) { N::Contraste(w, h, d); }, 1},
        {"DilatationNB", [](int32_t w, int32_t h, uint8_t* c, uint8_t* d) { N::DilatationNB(w, h, c, d); }, 1},
    };
    return ops;
}

TEST(NoyauxMorphologie, PicturesBelowTheNeighbourhoodAreLeftUnchanged) {
    for (const Operation& op : Operations()) {
        const int32_t n = 2 * op.rayon + 1;
        // One size too narrow, one too low and a single pixel. For a radius of 2, n is 5 and the
        // sizes are 4 x 9, 9 x 4 and 1 x 1.
        for (const auto& [w, h] : std::vector<std::pair<int32_t, int32_t>>{{n - 1, 9}, {9, n - 1}, {1, 1}}) {
            const Image source = Aleatoire(w, h, unsigned(w * 31 + h));
            EXPECT_EQ(Appliquer(source, op.coeur).o, source.o) << op.nom << " " << w << " x " << h;
        }
    }
}

TEST(NoyauxMorphologie, GreyAndHysteresisProcessEveryPixelOfATinyPicture) {
    // One column by two rows has no inner pixel at all, yet both cores must still write every
    // pixel, unlike those in the list above.
    Image rouge(1, 2, 0, 0, 255, 255);
    Image gris = Appliquer(rouge, [](int32_t w, int32_t h, uint8_t* c, uint8_t* d) { N::Gris(w, h, c, d, {}); });
    EXPECT_EQ(gris.B(0, 0), 57);
    EXPECT_EQ(gris.B(0, 1), 57);
    Image clair(1, 2, 250, 250, 250);
    std::vector<N::CandidatHysteresis> candidats;
    // 250 is above the high threshold of 200, so both pixels turn white directly, without a
    // neighbour being looked at.
    N::Hysteresis(1, 2, clair.o.data(), 50, 200, false, candidats);
    EXPECT_EQ(clair.B(0, 0), 255);
    EXPECT_EQ(clair.B(0, 1), 255);
}

TEST(NoyauxMorphologie, GreyWeightsTheChannelsAndKeepsAlpha) {
    struct Cas {
        uint8_t b, g, r, a, attendu;
    };
    // The pure channels give 57, 180 and 18, which add up to 255, so white stays white. For (10,
    // 20, 30) the shares are about 0.7, 14.1 and 6.7, together 21.5, and 22 is expected. Pure red
    // with alpha 0 still gives 57: alpha does not scale the grey.
    const Cas cas[] = {{0, 0, 255, 255, 57}, {0, 255, 0, 255, 180}, {255, 0, 0, 255, 18},
                       {255, 255, 255, 255, 255}, {0, 0, 255, 0, 57}, {10, 20, 30, 128, 22}};
    for (const Cas& c : cas) {
        const Image im = Appliquer(Image(2, 2, c.b, c.g, c.r, c.a),
                                   [](int32_t w, int32_t h, uint8_t* co, uint8_t* d) { N::Gris(w, h, co, d, {}); });
        for (int32_t k = 0; k < 3; ++k) EXPECT_EQ(im.P(1, 1)[k], c.attendu) << int(c.b) << "," << int(c.g) << "," << int(c.r);
        EXPECT_EQ(im.A(1, 1), c.a);
    }
}

TEST(NoyauxMorphologie, GreyLevelMorphologyUsesTheBrightestCrossNeighbour) {
    // A pixel of 200 amid 50, the green and red bytes scrambled: only blue counts.
    Image source(7, 7, 50, 0, 0, 90);
    // The factors keep the largest values, 6 x 30 = 180 and 6 x 40 = 240, inside a byte.
    for (int32_t y = 0; y < 7; ++y)
        for (int32_t x = 0; x < 7; ++x) source.P(x, y)[1] = uint8_t(x * 30), source.P(x, y)[2] = uint8_t(y * 40);
    source.P(3, 3)[0] = 200;
    struct Cas {
        std::string nom;
        Coeur coeur;
        int centre, voisin, ailleurs;
    };
    // A pixel beside the centre has 50 itself and 200 as the brightest of its cross, a difference
    // of 150. The dilation gives 200, the erosion takes 150 from 50 and stops at 0, and the
    // gradient gives 255 - 150 = 105. At the centre the pixel is itself the brightest, so the
    // difference is 0 and the results are 200, 200 and 255.
    const Cas cas[] = {
        {"DilatationNDG", [](int32_t w, int32_t h, uint8_t* c, uint8_t* d) { N::DilatationNDG(w, h, c, d); }, 200, 200, 50},
        {"ErosionNDG", [](int32_t w, int32_t h, uint8_t* c, uint8_t* d) { N::ErosionNDG(w, h, c, d); }, 200, 0, 50},
        {"GM", [](int32_t w, int32_t h, uint8_t* c, uint8_t* d) { N::GM(w, h, c, d); }, 255, 105, 255},
    };
    for (const Cas& c : cas) {
        const Image r = Appliquer(source, c.coeur);
        for (int32_t y = 0; y < 7; ++y)
            for (int32_t x = 0; x < 7; ++x) {
                const int d = std::abs(x - 3) + std::abs(y - 3);
                const uint8_t* p = r.P(x, y);
                EXPECT_EQ(p[3], 90);
                // The outermost pixels have no full cross and keep their blue, while their alpha
                // is checked with all the others above.
                if (!r.Interieur(x, y)) {
                    EXPECT_EQ(p[0], source.B(x, y)) << c.nom << " border " << x << "," << y;
                    continue;
                }
                const int attendu = d == 0 ? c.centre : d == 1 ? c.voisin : c.ailleurs;
                EXPECT_EQ(p[0], attendu) << c.nom << " " << x << "," << y;
                EXPECT_EQ(p[1], attendu);
                EXPECT_EQ(p[2], attendu);
            }
    }
    // A flat picture: unchanged by the dilation and the erosion, white inside with the gradient.
    const Image plat(5, 5, 50, 50, 50);
    EXPECT_EQ(Appliquer(plat, cas[0].coeur).o, plat.o);
    EXPECT_EQ(Appliquer(plat, cas[1].coeur).o, plat.o);
    const Image gm = Appliquer(plat, cas[2].coeur);
    EXPECT_EQ(gm.B(2, 2), 255);
    // The border was not processed and still holds 50, next to an inside that is all 255.
    EXPECT_EQ(gm.B(0, 2), 50);
}

TEST(NoyauxMorphologie, DilationsSpreadFullOpacityOverTheirElement) {
    struct Cas {
        std::string nom;
        int32_t element;  // 0 cross, 1 square, 2 diamond
        uint8_t alphaCentre;
    };
    // The second row repeats the three shapes with an alpha of 1: a pixel that is not fully
    // transparent already counts as a centre and gives its neighbours 255, not its own 1.
    const Cas cas[] = {{"Dilatation", 0, 255}, {"Dilatation8", 1, 255}, {"Dilatation2", 2, 255},
                       {"Dilatation", 0, 1},   {"Dilatation8", 1, 1},   {"Dilatation2", 2, 1}};
    for (const Cas& c : cas) {
        Image source(9, 9, 0, 0, 0, 0);
        for (int32_t y = 0; y < 9; ++y)
            for (int32_t x = 0; x < 9; ++x) source.Mettre(x, y, uint8_t(x * 7), uint8_t(y * 9), 33, 0);
        source.P(4, 4)[3] = c.alphaCentre;
        // The name has to be one of those in Operations, since the iterator found is dereferenced
        // at once.
        const Operation& op = *std::find_if(Operations().begin(), Operations().end(),
                                            [&](const Operation& o) { return o.nom == c.nom; });
        const Image r = Appliquer(source, op.coeur);
        int opaques = 0;
        for (int32_t y = 0; y < 9; ++y)
            for (int32_t x = 0; x < 9; ++x) {
                const int dx = std::abs(x - 4), dy = std::abs(y - 4);
                // The centre is left out because it is not part of what it writes: it keeps its
                // own alpha, 1 in the last three cases.
                const bool dans = (dx || dy) && (c.element == 0   ? dx + dy == 1
                                                 : c.element == 1 ? dx <= 1 && dy <= 1
                                                                  : dx + dy <= 2);
                const uint8_t attendu = (dx == 0 && dy == 0) ? c.alphaCentre : dans ? 255 : 0;
                EXPECT_EQ(r.A(x, y), attendu) << c.nom << " " << x << "," << y;
                for (int k = 0; k < 3; ++k) EXPECT_EQ(r.P(x, y)[k], source.P(x, y)[k]);
                opaques += r.A(x, y) != 0;
            }
        // The counts include the centre: 4 + 1 for the cross, 8 + 1 for the square and 12 + 1 for
        // the diamond of radius 2. All three shapes fit inside the 9 x 9 picture around (4, 4).
        EXPECT_EQ(opaques, c.element == 0 ? 5 : c.element == 1 ? 9 : 13) << c.nom;
    }
}

// Sparse opaque pixels on widths either side of the sixteen- and
// thirty-two-pixel steps (and rows long enough to be fetched ahead), with a
// working buffer that differs from the copy (its alpha random): the square
// dilation gives the bytes of writing 255 round every inner centre that is
// not transparent in the copy, and touches nothing else.
TEST(NoyauxMorphologie, SquareDilationWritesTheElementRoundEveryCentre) {
    for (const auto& [w, h] : {std::pair{3, 3}, {4, 5}, {5, 4}, {17, 6}, {18, 3}, {20, 9}, {35, 7}, {50, 4}, {31, 5},
                               {32, 4}, {33, 6}, {63, 3}, {64, 5}, {65, 4}, {97, 3}, {607, 5}, {640, 4}}) {
        Image copie = Aleatoire(w, h, unsigned(w * 31 + h));
        // Blue is random, so about four pixels in five become transparent. The rest keep their
        // random alpha, which makes centres of many different values.
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x)
                if (copie.B(x, y) % 5 != 0) copie.P(x, y)[3] = 0;
        Image data = Aleatoire(w, h, unsigned(w * 7 + h * 3));
        // The expected bytes start from the working buffer and not from the copy, so a core that
        // copied pixels across instead of writing 255 alone would fail.
        Image attendu = data;
        // Centres are taken from the inside, but their neighbours may lie on the border, which is
        // therefore written too.
        for (int32_t y = 1; y <= h - 2; ++y)
            for (int32_t x = 1; x <= w - 2; ++x) {
                if (copie.A(x, y) == 0) continue;
                for (int32_t dy = -1; dy <= 1; ++dy)
                    for (int32_t dx = -1; dx <= 1; ++dx)
                        if (dx || dy) attendu.P(x + dx, y + dy)[3] = 255;
            }
        // The copy is input only; it is compared after the call to show that the core did not
        // write into it.
        const Image avant = copie;
        N::Dilatation8(w, h, copie.o.data(), data.o.data());
        EXPECT_EQ(data.o, attendu.o) << w << " x " << h;
        EXPECT_EQ(copie.o, avant.o) << w << " x " << h;
    }
}

// The square dilation with the working buffer as its own copy, as the frame
// runs it, gives the bytes of a separate copy of it: every row's centres are
// taken before the row is written, and the lines it skips (their centres all
// of alpha 255) needed no write. Opaque runs long enough to skip whole lines,
// transparent runs, partial alphas, and border pixels (no centres) at 0 and
// 255, on widths either side of the 32- and 64-pixel steps.
TEST(NoyauxMorphologie, SquareDilationInPlaceGivesTheBytesOfASeparateCopy) {
    for (const auto& [w, h] : {std::pair{3, 3}, {4, 5}, {17, 6}, {33, 6}, {63, 3}, {64, 5}, {65, 4}, {127, 7},
                               {129, 5}, {640, 4}, {1100, 3}}) {
        Image source = Aleatoire(w, h, unsigned(w * 13 + h));
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                const uint8_t b = source.B(x, y);
                // Transparent runs are 20 pixels long and shift from row to row: row 0 has them at
                // x = 0 to 19 and 60 to 79, row 1 at 40 to 59. Elsewhere a blue divisible by 7
                // becomes the alpha, about one pixel in seven, and the others are opaque.
                source.P(x, y)[3] = (x / 20 + y) % 3 == 0 ? 0 : b % 7 == 0 ? b : 255;
            }
        const Image copie = source;
        Image separe = source, enPlace = source;
        N::Dilatation8(w, h, copie.o.data(), separe.o.data());
        // The same buffer is passed as copy and result. If centres were read after their row had
        // been written, freshly set 255s would act as centres and spread further than one pixel.
        N::Dilatation8(w, h, enPlace.o.data(), enPlace.o.data());
        EXPECT_EQ(enPlace.o, separe.o) << w << " x " << h;
        // Guards the comparison above: two calls that both did nothing would also agree.
        EXPECT_NE(separe.o, source.o) << w << " x " << h;
    }
}

TEST(NoyauxMorphologie, FullyOpaqueAndFullyTransparentPicturesAreFixedPointsOfTheAlphaOperations) {
    // With one alpha everywhere, a dilation has nothing to add and an erosion no lower neighbour
    // to take from, so the whole buffer must come back byte for byte. The index stops at 6 because
    // the later entries rewrite colours.
    for (const uint8_t a : {uint8_t(0), uint8_t(255)})
        for (size_t k = 0; k < 6; ++k) {
            const Image source(8, 7, 10, 20, 30, a);
            EXPECT_EQ(Appliquer(source, Operations()[k].coeur).o, source.o) << Operations()[k].nom << " " << int(a);
        }
}

TEST(NoyauxMorphologie, Erosion8ClearsTheNeighboursOfAPartlyOpaquePixelAndKeepsIt) {
    Image source(5, 5, 1, 2, 3, 255);
    // 254 is one step below full opacity, which is enough to make the pixel a centre. Its eight
    // neighbours go to 0 and not to 254, while the centre keeps its value.
    source.P(2, 2)[3] = 254;
    const Image r = Appliquer(source, Operations()[3].coeur);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 5; ++x) {
            const bool voisin = std::abs(x - 2) <= 1 && std::abs(y - 2) <= 1 && !(x == 2 && y == 2);
            EXPECT_EQ(r.A(x, y), x == 2 && y == 2 ? 254 : voisin ? 0 : 255) << x << "," << y;
        }
}

TEST(NoyauxMorphologie, ErosionPassesTheValueOnFromEarlierCentres) {
    Image source(7, 5, 0, 0, 0, 255);
    // Centres are met from left to right. (2, 2) writes its 100 over the 200 at (3, 2), which then
    // passes on 100 and not 200, and (4, 2) does the same. The chain ends at (5, 2): it was 255 at
    // the start, so it takes the value without passing it on, and (6, 2) and (5, 1) stay at 255.
    source.P(2, 2)[3] = 100, source.P(3, 2)[3] = 200, source.P(4, 2)[3] = 200;
    const Image r = Appliquer(source, Operations()[1].coeur);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 7; ++x) {
            const bool rangee = y == 2 && x >= 1 && x <= 5;
            const bool dessusDessous = (y == 1 || y == 3) && x >= 2 && x <= 4;
            EXPECT_EQ(r.A(x, y), rangee || dessusDessous ? 100 : 255) << x << "," << y;
        }
}

TEST(NoyauxMorphologie, ConvolutionsOfAFlatPicture) {
    const int32_t w = 7, h = 6;
    const Image plat(w, h, 50, 50, 50, 77);
    struct Cas {
        std::string nom;
        int interieur, derniereLigne, derniereLigneBord;
    };
    // The first pass makes the inside 0 but leaves 50 on the border, which the second pass reads.
    // In the last inner row Prewitt sums 3 x 50 = 150, giving 255 - 150 = 105, and Sobel 4 x 50 =
    // 200, giving 55. In its first and last column the border pixel one row up takes off 50: 155
    // and 105. Along the top the sum is negative, is held at 0 and gives 255.
    const Cas cas[] = {{"Prewitt", 255, 105, 155}, {"Sobel", 255, 55, 105}, {"Epure", 0, 0, 0}, {"SobelDirection", 0, 0, 0}};
    for (const Cas& c : cas) {
        const Operation& op = *std::find_if(Operations().begin(), Operations().end(),
                                            [&](const Operation& o) { return o.nom == c.nom; });
        const Image r = Appliquer(plat, op.coeur);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                // Border pixels keep the flat 50.
                int attendu = 50;
                if (r.Interieur(x, y))
                    attendu = y < h - 2 ? c.interieur : (x == 1 || x == w - 2) ? c.derniereLigneBord : c.derniereLigne;
                for (int k = 0; k < 3; ++k) EXPECT_EQ(r.P(x, y)[k], attendu) << c.nom << " " << x << "," << y;
                EXPECT_EQ(r.A(x, y), 77);
            }
    }
}

TEST(NoyauxMorphologie, SobelDirectionMarksAVerticalStepFromTheBlueChannelAlone) {
    Image source(8, 5);
    // Only blue has the step, between x = 3 and x = 4. Green changes along the row and red from
    // row to row, so a core that read them would mark other columns or rows.
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 8; ++x) source.Mettre(x, y, x < 4 ? 0 : 200, uint8_t(x * 31), uint8_t(255 - y * 17), 9);
    const Image r = Appliquer(source, [](int32_t w, int32_t h, uint8_t* c, uint8_t* d) { N::SobelDirection(w, h, c, d, {}); });
    for (int32_t y = 1; y < 4; ++y)
        for (int32_t x = 1; x < 7; ++x)
            for (int k = 0; k < 3; ++k) EXPECT_EQ(r.P(x, y)[k], x == 3 || x == 4 ? 255 : 0) << x << "," << y;
}

TEST(NoyauxMorphologie, SobelSecondPassRunsOverTheClampedFirst) {
    // The two passes written out: the vertical kernel over the clamped
    // horizontal one (negative derivatives lost), then inverted.
    const Image source = Aleatoire(9, 8, 3);
    Image copie = source, data = source;
    N::Sobel(9, 8, copie.o.data(), data.o.data(), {});
    // The first pass starts as the whole source because its border is not computed, and the second
    // pass reads those border pixels as they are.
    Image attendu = source, passe1 = source;
    // The Sobel weights from the offsets: across, (1, 0) gives 2 and (1, 1) gives 1, with the sign
    // of dx. The vertical kernel is the same with dx and dy exchanged.
    const auto K = [](int dx, int dy, bool horizontal) { return horizontal ? dx * (2 - std::abs(dy)) : dy * (2 - std::abs(dx)); };
    for (int32_t y = 1; y < 7; ++y)
        for (int32_t x = 1; x < 8; ++x)
            for (int k = 0; k < 3; ++k) {
                int s = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) s += K(dx, dy, true) * source.P(x + dx, y + dy)[k];
                // A fall in level from left to right gives a negative sum and is stored as 0, so
                // the second pass cannot see it. Keeping signed values between the passes would
                // give other bytes.
                passe1.P(x, y)[k] = uint8_t(std::clamp(s, 0, 255));
            }
    for (int32_t y = 1; y < 7; ++y)
        for (int32_t x = 1; x < 8; ++x)
            for (int k = 0; k < 3; ++k) {
                int s = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) s += K(dx, dy, false) * passe1.P(x + dx, y + dy)[k];
                attendu.P(x, y)[k] = uint8_t(255 - std::clamp(s, 0, 255));
            }
    // Covers the border and the alpha as well, which the expected picture took from the source.
    EXPECT_EQ(data.o, attendu.o);
}

TEST(NoyauxMorphologie, RegionalMinima) {
    struct Cas {
        std::string nom;
        std::vector<std::tuple<int32_t, int32_t, uint8_t>> niveaux;  // on a picture of 100
        std::vector<std::pair<int32_t, int32_t>> blancs;             // besides the last column
    };
    // In the last case (2, 1) touches the 10 at (3, 2) by a corner, so diagonal neighbours count.
    // (1, 1) does not touch it, yet it turns black too: a plateau is judged as a whole.
    const Cas cas[] = {
        {"uniform", {}, {}},
        {"one darker pixel", {{2, 1, 10}}, {{2, 1}}},
        {"two plateaus of the lowest level", {{1, 1, 10}, {2, 1, 10}, {5, 4, 10}}, {{1, 1}, {2, 1}, {5, 4}}},
        {"a plateau touching a lower one diagonally", {{1, 1, 50}, {2, 1, 50}, {3, 2, 10}}, {{3, 2}}},
    };
    for (const Cas& c : cas) {
        const int32_t w = 8, h = 6;
        Image source(w, h, 100, 100, 100, 60);
        // Blue alone is lowered, so the minima are looked for in that byte.
        for (const auto& [x, y, v] : c.niveaux) source.P(x, y)[0] = v;
        const Image r = Appliquer(source, [](int32_t w, int32_t h, uint8_t* co, uint8_t* d) { N::MinLocaux(w, h, co, d); });
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                // On a uniform picture the single plateau has no lower neighbour, so all of it is
                // white. The last column is expected white whatever its level.
                const bool blanc = c.niveaux.empty() || x == w - 1 ||
                                   std::find(c.blancs.begin(), c.blancs.end(), std::pair{x, y}) != c.blancs.end();
                for (int k = 0; k < 3; ++k) EXPECT_EQ(r.P(x, y)[k], blanc ? 255 : 0) << c.nom << " " << x << "," << y;
                EXPECT_EQ(r.A(x, y), 60);
            }
    }
}

// The promotion as repeated passes over the list, the reference the queue
// must agree with.
void PromouvoirParPasses(int32_t w, int32_t h, uint8_t* data, std::vector<N::CandidatHysteresis>& candidats) {
    // Passes are repeated until one promotes nothing. Each pass but the last marks at least one
    // candidate, and a marked one is skipped from then on, so the loop ends.
    for (bool change = true; change;) {
        change = false;
        for (N::CandidatHysteresis& c : candidats)
            if (!c.Traite && N::TesterVoisinBlanc(w, h, data, c.Y, c.X)) {
                c.Traite = -1;
                uint8_t* p = data + (size_t(c.Y) * size_t(w) + size_t(c.X)) * 4;
                p[0] = p[1] = p[2] = 255;
                change = true;
            }
    }
    // This waits until the passes are over: a candidate refused in one pass may be promoted in a
    // later one, once a neighbour has become white.
    for (const N::CandidatHysteresis& c : candidats)
        if (!c.Traite) {
            uint8_t* p = data + (size_t(c.Y) * size_t(w) + size_t(c.X)) * 4;
            p[0] = p[1] = p[2] = 0;
        }
}

Image Hyst(Image im, uint8_t bas, uint8_t haut, bool sans, std::vector<N::CandidatHysteresis>* sortie = nullptr) {
    // The list goes in with an entry left in it, so the tests that expect an empty or exact list
    // also check that the core clears it first.
    std::vector<N::CandidatHysteresis> candidats{{9, 9, 0}};
    N::Hysteresis(im.w, im.h, im.o.data(), bas, haut, sans, candidats);
    if (sortie) *sortie = candidats;
    return im;
}

// Gives the places as (column, row) pairs, the order used in the expected lists, and keeps the
// order in which the core listed them.
std::vector<std::pair<int32_t, int32_t>> Places(const std::vector<N::CandidatHysteresis>& c) {
    std::vector<std::pair<int32_t, int32_t>> p;
    for (const auto& k : c) p.emplace_back(k.X, k.Y);
    return p;
}

TEST(NoyauxMorphologie, HysteresisThresholds) {
    struct Cas {
        uint8_t niveau, bas, haut, attendu;
    };
    // A level equal to the low threshold is black and one equal to the high threshold is white.
    // The low one is tested first: 100 between 100 and 100 gives 0. With the thresholds crossed,
    // 120 is black because it is not above 150, and 160 is white.
    const Cas cas[] = {{50, 50, 200, 0}, {20, 50, 200, 0}, {200, 50, 200, 255}, {250, 50, 200, 255},
                       {100, 100, 100, 0}, {101, 100, 100, 255}, {120, 150, 100, 0}, {160, 150, 100, 255}};
    for (const Cas& c : cas) {
        std::vector<N::CandidatHysteresis> candidats;
        const Image r = Hyst(Image(6, 5, c.niveau, c.niveau, c.niveau, 33), c.bas, c.haut, false, &candidats);
        EXPECT_TRUE(candidats.empty());
        for (int32_t y = 0; y < 5; ++y)
            for (int32_t x = 0; x < 6; ++x) {
                EXPECT_EQ(r.B(x, y), c.attendu) << int(c.niveau) << " " << int(c.bas) << " " << int(c.haut);
                EXPECT_EQ(r.A(x, y), 33);
            }
    }
}

TEST(NoyauxMorphologie, HysteresisCandidatesAreLocalMaximaAlongTheRow) {
    std::vector<N::CandidatHysteresis> candidats;
    Image run(8, 5, 0, 0, 0);
    // On a run of equal levels just the right-hand end, x = 4, is a candidate: the others have an
    // equal neighbour to their right.
    for (int32_t x = 1; x <= 4; ++x) run.Gris(x, 2, 120);
    Hyst(run, 50, 200, false, &candidats);
    EXPECT_EQ(Places(candidats), (std::vector<std::pair<int32_t, int32_t>>{{4, 2}}));

    Image ligne(7, 5, 40, 40, 40);
    // The line is one pixel wide, so each of its pixels is a maximum along its row, top and bottom
    // rows included. The ground of 40 is under the low threshold of 50.
    for (int32_t y = 0; y < 5; ++y) ligne.Gris(3, y, 120);
    Hyst(ligne, 50, 200, false, &candidats);
    EXPECT_EQ(Places(candidats), (std::vector<std::pair<int32_t, int32_t>>{{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}}));
    // Without hysteresis the list stays empty and every local maximum is white,
    // border ones included, with no white pixel anywhere near.
    const Image sans = Hyst(ligne, 50, 200, true, &candidats);
    EXPECT_TRUE(candidats.empty());
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 7; ++x) EXPECT_EQ(sans.B(x, y), x == 3 ? 255 : 0) << x << "," << y;
}

TEST(NoyauxMorphologie, HysteresisChainsBecomeWhiteFromEitherEndButNotOnTheBorder) {
    struct Cas {
        std::string nom;
        std::pair<int32_t, int32_t> blanc;
        std::vector<int32_t> rangeesBlanches;  // of the vertical line at x = 3
    };
    // The line runs over the whole height; its border pixels stay black.
    const Cas cas[] = {{"white below", {3, 4}, {1, 2, 3}}, {"white above", {3, 0}, {1, 2, 3}},
                       {"no white", {0, 0}, {}}};
    for (const Cas& c : cas) {
        Image im(7, 5, 40, 40, 40);
        for (int32_t y = 0; y < 5; ++y) im.Gris(3, y, 120);
        if (c.blanc != std::pair{0, 0}) im.Gris(c.blanc.first, c.blanc.second, 250);
        const Image r = Hyst(im, 50, 200, false);
        for (int32_t y = 0; y < 5; ++y) {
            // The starting pixel is white by its own level of 250, even though it lies on the
            // border.
            const bool blanc = std::count(c.rangeesBlanches.begin(), c.rangeesBlanches.end(), y) > 0 ||
                               std::pair{3, y} == c.blanc;
            EXPECT_EQ(r.B(3, y), blanc ? 255 : 0) << c.nom << " row " << y;
        }
    }
}

TEST(NoyauxMorphologie, HysteresisPromotesWhatRepeatedPassesPromote) {
    for (unsigned graine = 1; graine <= 6; ++graine) {
        const Image source = Aleatoire(23, 17, graine);
        std::vector<N::CandidatHysteresis> candidats;
        const Image r = Hyst(source, 60, 190, false, &candidats);
        // The reference: classify as the core does (its list) from the same picture, then passes.
        Image ref = source;
        // The core's own list is reused with its marks cleared, so the two lists match entry by
        // entry and their marks can be compared below.
        std::vector<N::CandidatHysteresis> refCandidats = candidats;
        for (auto& c : refCandidats) c.Traite = 0;
        for (int32_t y = 0; y < ref.h; ++y)
            for (int32_t x = 0; x < ref.w; ++x) {
                const uint8_t g = ref.B(x, y);
                // The picture is rewritten while it is scanned, so the test for a maximum reads
                // pixels before this one that are already classified and pixels after it that are
                // not. Scanning in another order could change which pixels keep their level.
                uint8_t v = g <= 60 ? 0 : g >= 190 ? 255 : N::TesterMaximumLocal(ref.w, ref.h, ref.o.data(), y, x) ? g : 0;
                ref.Gris(x, y, v);
            }
        PromouvoirParPasses(ref.w, ref.h, ref.o.data(), refCandidats);
        EXPECT_EQ(r.o, ref.o) << graine;
        for (size_t k = 0; k < candidats.size(); ++k) EXPECT_EQ(candidats[k].Traite, refCandidats[k].Traite);
    }
}

TEST(NoyauxMorphologie, BilinearSampleIsZeroOffTheInnerRange) {
    Image im(5, 4);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 5; ++x) im.Gris(x, y, uint8_t(10 * x + y));
    // The level is 10x + y, so at a whole position the sample is the pixel itself: 20 + 1 = 21.
    EXPECT_EQ(N::InterpolerBilineaire(5, 4, im.o.data(), 2, 1), 21);
    EXPECT_EQ(N::InterpolerBilineaire(5, 4, im.o.data(), 1.5, 1.5), 16);  // 16.5 to even
    // The pixels at (0, 1), (4, 1) and (2, 3) hold 1, 41 and 23, so the zeros come from the range
    // test and not from the picture.
    EXPECT_EQ(N::InterpolerBilineaire(5, 4, im.o.data(), 0, 1), 0);
    EXPECT_EQ(N::InterpolerBilineaire(5, 4, im.o.data(), 4, 1), 0);
    EXPECT_EQ(N::InterpolerBilineaire(5, 4, im.o.data(), 2, 3), 0);
    // Row 0, column 2: a place on the top border, where the answer is no.
    EXPECT_FALSE(N::TesterVoisinBlanc(5, 4, im.o.data(), 0, 2));
}

TEST(NoyauxMorphologie, ContrastTableAndItsInnerPixels) {
    const std::array<uint8_t, 256> T = N::TableContraste();
    // The values follow 128 + 1.5 x (i - 128), with halves going to the even number and the result
    // held between 0 and 255. 43 gives 0.5, so 0; 127 gives 126.5, so 126; 129 gives 129.5, so
    // 130; 213 gives 255.5, so 255.
    const std::pair<int, int> valeurs[] = {{0, 0}, {43, 0}, {44, 2}, {127, 126}, {128, 128},
                                           {129, 130}, {212, 254}, {213, 255}, {255, 255}};
    for (const auto& [i, t] : valeurs) EXPECT_EQ(T[size_t(i)], t) << i;
    // A 3 x 3 picture has one inner pixel, (1, 1), so the corner read further down must come back
    // with its four bytes unchanged.
    Image im(3, 3, 43, 128, 213, 70);
    Image data = im;
    N::Contraste(3, 3, data.o.data());
    EXPECT_EQ(data.P(1, 1)[0], 0);
    EXPECT_EQ(data.P(1, 1)[1], 128);
    EXPECT_EQ(data.P(1, 1)[2], 255);
    EXPECT_EQ(data.A(1, 1), 70);
    EXPECT_EQ(std::vector<uint8_t>(data.P(0, 0), data.P(0, 0) + 4), std::vector<uint8_t>(im.P(0, 0), im.P(0, 0) + 4));
    EXPECT_EQ(N::BornerOctet(-1), 0);
    EXPECT_EQ(N::BornerOctet(256), 255);
    EXPECT_EQ(N::BornerOctet(255), 255);
}

TEST(NoyauxMorphologie, OutlineOfAnOpaqueDisc) {
    const int32_t n = 15, c = 7, r2 = 16;
    Image source(n, n, 90, 90, 90, 0);
    for (int32_t y = 0; y < n; ++y)
        for (int32_t x = 0; x < n; ++x)
            if ((x - c) * (x - c) + (y - c) * (y - c) <= r2) source.P(x, y)[3] = 255;
    // An isolated pixel of alpha 128, away from the disc, to show that partial opacity does not
    // produce an outline.
    source.P(1, 12)[3] = 128;
    const Image r = Appliquer(source, [](int32_t w, int32_t h, uint8_t* co, uint8_t* d) { N::R2C(w, h, co, d); });
    const auto disque = [&](int32_t x, int32_t y) { return (x - c) * (x - c) + (y - c) * (y - c) <= r2; };
    int blancs = 0;
    for (int32_t y = 0; y < n; ++y)
        for (int32_t x = 0; x < n; ++x) {
            const bool bord = !r.Interieur(x, y);
            // The expected outline is the set of disc pixels with at least one of their eight
            // neighbours outside the disc. The disc spans columns and rows 3 to 11, so these
            // neighbours stay inside the picture.
            bool anneau = disque(x, y);
            if (anneau) {
                bool dedans = true;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) dedans = dedans && disque(x + dx, y + dy);
                anneau = !dedans;
            }
            EXPECT_EQ(r.B(x, y), anneau ? 255 : 0) << x << "," << y;
            // Alpha is made opaque on the inside alone and stays 0 on the border, while the
            // border's grey of 90 is replaced by black.
            EXPECT_EQ(r.A(x, y), bord ? 0 : 255) << x << "," << y;
            blancs += r.B(x, y) == 255;
        }
    // Makes sure that a ring was found at all and that the loop did not just compare black with
    // black.
    EXPECT_GT(blancs, 8);
    // The disc's centre and the partly transparent pixel come out opaque black.
    EXPECT_EQ(r.B(c, c), 0);
    EXPECT_EQ(r.B(1, 12), 0);
    // A picture that is opaque throughout has no outline, not even along its sides: it comes out
    // black and opaque everywhere.
    const Image opaque = Appliquer(Image(5, 5, 9, 9, 9, 255), [](int32_t w, int32_t h, uint8_t* co, uint8_t* d) { N::R2C(w, h, co, d); });
    for (size_t i = 0; i < opaque.o.size(); i += 4) {
        EXPECT_EQ(opaque.o[i], 0);
        EXPECT_EQ(opaque.o[i + 3], 255);
    }
}

TEST(NoyauxMorphologie, BinaryDilationOfTheBlueByte) {
    Image source(5, 5, 0, 0, 0, 40);
    source.Mettre(2, 2, 1, 7, 8, 40);
    // Red is 255 but blue is 0, so this pixel must not act as a centre. It sits diagonally to (2,
    // 2), outside the cross, and has to keep its bytes.
    source.Mettre(1, 1, 0, 0, 255, 40);
    const Image r = Appliquer(source, [](int32_t w, int32_t h, uint8_t* co, uint8_t* d) { N::DilatationNB(w, h, co, d); });
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 5; ++x) {
            // A blue of 1 is enough for (2, 2) to set blue to 255 in its four direct neighbours.
            // The centre itself is not one of them and keeps 1, 7 and 8.
            const bool plus = std::abs(x - 2) + std::abs(y - 2) == 1;
            if (plus) EXPECT_EQ(r.B(x, y), 255) << x << "," << y;
            else EXPECT_EQ(std::vector<uint8_t>(r.P(x, y), r.P(x, y) + 4), std::vector<uint8_t>(source.P(x, y), source.P(x, y) + 4));
            EXPECT_EQ(r.A(x, y), 40);
        }
    // An inner pixel next to the border writes into the border.
    Image coin(4, 4, 0, 0, 0);
    coin.P(1, 1)[0] = 5;
    const Image rc = Appliquer(coin, [](int32_t w, int32_t h, uint8_t* co, uint8_t* d) { N::DilatationNB(w, h, co, d); });
    EXPECT_EQ(rc.B(1, 0), 255);
    EXPECT_EQ(rc.B(0, 1), 255);
}

TEST(NoyauxMorphologie, NegativeTwiceAndLevelMarking) {
    const Image source = Aleatoire(6, 5, 11);
    Image im = source;
    N::Inverser(6, 5, im.o.data());
    EXPECT_EQ(im.P(2, 3)[0], 255 - source.P(2, 3)[0]);
    EXPECT_EQ(im.A(2, 3), source.A(2, 3));
    // 255 - (255 - v) is v, so a second negative must restore the picture, alpha included.
    N::Inverser(6, 5, im.o.data());
    EXPECT_EQ(im.o, source.o);

    Image niveaux(6, 5, 3);
    niveaux.P(4, 4)[0] = 9;
    Image marque = source;
    // Looks for level 9 in the blue of one picture and marks the same places in another. The
    // single match, (4, 4), gets blue 0 and red 9, the level itself; the other pixels keep theirs.
    N::UnNiveau(6, 5, niveaux.o.data(), 9, marque.o.data());
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 6; ++x) {
            const bool ici = x == 4 && y == 4;
            EXPECT_EQ(marque.P(x, y)[0], ici ? 0 : source.P(x, y)[0]);
            EXPECT_EQ(marque.P(x, y)[2], ici ? 9 : source.P(x, y)[2]);
            EXPECT_EQ(marque.A(x, y), source.A(x, y));
        }
}

TEST(NoyauxMorphologie, SnapSearchWindowAndItsRule) {
    // One pixel per unit, r = 3: a 6 x 6 window, rows and columns 1 to 4
    // within (i - 3)^2 + (j - 3)^2 <= 9.
    const int32_t w = 20, h = 20, x0 = 5, y0 = 7;
    for (int32_t i = 0; i < 6; ++i)
        for (int32_t j = 0; j < 6; ++j) {
            Image im(w, h, 0);
            im.P(x0 + j, y0 + i)[0] = 200;
            const N::Place p = N::ChercherPixelClair(w, h, im.o.data(), x0, y0, 6, 6);
            // The farthest cell allowed, (1, 1), gives 4 + 4 = 8, so the circle removes nothing
            // from the 4 x 4 block here. (0, 3) does satisfy the circle with 9, but row 0 is not
            // searched. Since (0, 0) is not searched either, that answer can stand for nothing
            // found.
            const bool examinee = i >= 1 && i <= 4 && j >= 1 && j <= 4 && (i - 3) * (i - 3) + (j - 3) * (j - 3) <= 9;
            EXPECT_EQ(p.i, examinee ? i : 0) << i << "," << j;
            EXPECT_EQ(p.j, examinee ? j : 0) << i << "," << j;
        }
    struct Cas {
        std::string nom;
        std::vector<std::tuple<int32_t, int32_t, uint8_t>> pixels;  // i, j, blue
        int32_t i, j;
    };
    // Blue must be above 10. Beyond that brightness decides, not closeness: (3, 3) is the middle
    // of the window, yet its 50 does not replace the 200 met earlier at (1, 3).
    const Cas cas[] = {
        {"blue 10 is never taken", {{3, 3, 10}}, 0, 0},
        {"blue 11 is", {{3, 3, 11}}, 3, 3},
        {"a nearer dimmer pixel does not replace a brighter one", {{1, 3, 200}, {3, 3, 50}}, 1, 3},
        {"a nearer brighter one does", {{1, 3, 50}, {3, 3, 200}}, 3, 3},
    };
    for (const Cas& c : cas) {
        Image im(w, h, 0);
        for (const auto& [i, j, v] : c.pixels) im.P(x0 + j, y0 + i)[0] = v;
        const N::Place p = N::ChercherPixelClair(w, h, im.o.data(), x0, y0, 6, 6);
        EXPECT_EQ(p.i, c.i) << c.nom;
        EXPECT_EQ(p.j, c.j) << c.nom;
    }
    // Without a buffer, or off the picture, nothing is taken.
    EXPECT_EQ(N::ChercherPixelClair(w, h, nullptr, x0, y0, 6, 6).i, 0);
    // A window reaching past a 2 x 2 picture reads only its four pixels.
    const Image petit(2, 2, 255);
    // The window starts at (-2, -2), so the picture's pixels sit at i and j of 2 and 3. All four
    // are 255, and the first one met, (2, 2), is kept: an equal pixel does not replace it, even at
    // the middle, (3, 3).
    const N::Place p = N::ChercherPixelClair(2, 2, petit.o.data(), -2, -2, 6, 6);
    EXPECT_EQ(p.i, 2);
    EXPECT_EQ(p.j, 2);
}

} // namespace
