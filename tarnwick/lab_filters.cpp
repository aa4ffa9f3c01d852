// Colour filters in CIELAB: a gamma curve on a channel-weighted lightness,
// a colour balance by L*, a*, b* offsets, an a*/b* shift computed directly,
// and a detail enhancer that soft-lights a high-pass layer into L*.
#include "tarnwick/tarnwick.h"
#include "tarnwick/lab_internal.h"

using namespace tw::lab;

namespace {


// D(v) of the detail enhancer: a steep ramp centred on 127.
void BuildDetailRamp(uint8_t (&ramp)[256]) {
    // Level 0 gives 165 - 165 = 0, level 127 gives 165, and from level 197 on the ramp is held at
    // 255.
    for (int32_t v = 0; v < 256; ++v)
        ramp[v] = uint8_t(tw::Borner255(165 + tw::TruncToInt32(float(1.3 * (v - 127)))));
}

// Detail value of one channel: the positive high-pass difference through the ramp.
uint8_t DetailValue(const uint8_t (&ramp)[256], int32_t sourceByte, int32_t blurredByte) {
    // Where the source is no brighter than its blurred copy the difference becomes 0, so only
    // bright detail counts.
    const int32_t d = tw::Borner255(sourceByte - blurredByte);
    // The test stops the sum from wrapping in a byte, since 134 + 122 is already 256. No
    // difference gives 122, close to mid-grey; a difference of 10 gives 13 + 122 = 135, and 102 or
    // more gives 255.
    return ramp[d] >= 134 ? 255 : uint8_t(ramp[d] + 122);
}

} // namespace

extern "C" {

// The row of the gamma table is looked up with a blend of the channel bytes and the pixel's own
// level. Only L* changes; a* and b* come from the source colour.
TW_API int32_t FA_GammaLab(uint8_t* destination, const uint8_t* source, const float* lTable, const float* aTable,
                           const float* bTable, const uint8_t* redTable, const uint8_t* greenTable,
                           const uint8_t* blueTable, const float* gammaTable, const uint8_t* selection,
                           int32_t width, int32_t height, float redWeight, float greenWeight, float blueWeight,
                           float gammaPosition, int32_t selectionOnly, int32_t showClipping, int32_t* progress) {
    const RgbTables rgb{redTable, greenTable, blueTable};
    // The position is limited before truncation, so the row stays in 0..100; 49.9 selects row 49.
    const int32_t row = tw::TruncToInt32(Limit(gammaPosition, 0.0f, 100.0f));
    const float* curve = gammaTable + row * 256;
    const float kr = float(redWeight / 50.0), kg = float(greenWeight / 50.0), kb = float(blueWeight / 50.0);
    // The lightness takes whatever the channels leave, so the four weights add up to 1. A weight
    // of 50 is a full share, and weights adding up to more than 50 make this one negative.
    const float rest = 1.0f - (kg + kb + kr);
    return ForEachPixel(destination, source, selection, width, height, selectionOnly, (showClipping & 0xFF) != 0,
                        progress, [&](size_t pixel) {
                            const uint8_t* in = source + pixel * 4;
                            const int32_t i = ColourIndex(in);
                            const float level = LevelValue(lTable[i]);
                            // With a red weight of 25 and the others 0, a red byte of 200 and a
                            // level of 100 give 0.5 * 200 + 0.5 * 100 = 150. With all three at 0
                            // the sum is the level itself.
                            const float sum = float(double(kg) * in[1] + double(kb) * in[0] + double(kr) * in[2] +
                                                    double(rest) * double(level));
                            // Negative weights can push the sum outside 0..255, so it is bounded
                            // before it indexes the 256 entries of the row.
                            const int32_t y = tw::Borner255(tw::TruncToInt32(sum));
                            rgb.write(destination + pixel * 4, curve[y] * kPercentOfLevel, aTable[i], bTable[i]);
                        });
}

TW_API int32_t FA_Balance(uint8_t* destination, const uint8_t* source, const float* lTable, const float* aTable,
                          const float* bTable, const uint8_t* redTable, const uint8_t* greenTable,
                          const uint8_t* blueTable, const uint8_t* selection, int32_t width, int32_t height,
                          int32_t lOffset, int32_t aOffset, int32_t bOffset, int32_t selectionOnly,
                          int32_t* progress) {
    const RgbTables rgb{redTable, greenTable, blueTable};
    return ForEachPixel(destination, source, selection, width, height, selectionOnly, false, progress,
                        [&](size_t pixel) {
                            const int32_t i = ColourIndex(source + pixel * 4);
                            // The offsets are whole units of L*, a* and b*, added as they are: an
                            // lOffset of 10 turns L* 40 into 50.
                            rgb.write(destination + pixel * 4, lTable[i] + float(lOffset), aTable[i] + float(aOffset),
                                      bTable[i] + float(bOffset));
                        });
}

// Only a* and b* are shifted; L* reaches the conversion back to RGB unchanged. The colour is
// computed for each pixel rather than read from the lookup tables the other filters use.
TW_API int32_t FA_Luminance(uint8_t* destination, const uint8_t* source, const float* labPicture, int32_t mode,
                            const uint8_t* selection, int32_t width, int32_t height, int32_t /*unused*/,
                            int32_t aOffset, int32_t bOffset, int32_t selectionOnly) {
    // Only the low byte of mode is compared. For any value but 1 labPicture is never read.
    const bool fromLabPicture = (mode & 0xFF) == 1;
    return ForEachPixel(destination, source, selection, width, height, selectionOnly, false, nullptr,
                        [&](size_t pixel) {
                            float L, a, b;
                            if (fromLabPicture) {
                                // The picture holds four floats per pixel, with L*, a* and b* in
                                // the first three; the fourth is not used.
                                const float* element = labPicture + pixel * 4;
                                L = element[0];
                                a = element[1];
                                b = element[2];
                            } else {
                                tw::RGB2Lab(Packed(source + pixel * 4), L, a, b);
                            }
                            // The shifted values are held to -120..120, the range the a* and b*
                            // curves also use: 115 with an offset of 10 becomes 120.
                            a = Limit(a + float(aOffset), -120.0f, 120.0f);
                            b = Limit(b + float(bOffset), -120.0f, 120.0f);
                            const uint32_t c = tw::Lab2RGB(L, a, b);
                            uint8_t* out = destination + pixel * 4;
                            // The packed colour is split into blue, green and red order; the
                            // fourth byte of the destination pixel is not written here.
                            out[0] = uint8_t(tw::BlueOf(c));
                            out[1] = uint8_t(tw::GreenOf(c));
                            out[2] = uint8_t(tw::RedOf(c));
                        });
}

// The blurred picture must have the same size and four-byte pixel layout as the source, because
// both are read at the same index.
TW_API int32_t FA_Detail(uint8_t* destination, const uint8_t* source, const uint8_t* blurred,
                         const float* fixedGammaTable, const float* lTable, const float* aTable, const float* bTable,
                         const uint8_t* redTable, const uint8_t* greenTable, const uint8_t* blueTable,
                         const uint8_t* selection, int32_t width, int32_t height, int32_t /*unused*/,
                         int32_t selectionOnly, int32_t* progress) {
    const RgbTables rgb{redTable, greenTable, blueTable};
    uint8_t ramp[256];
    // The ramp depends on no pixel, so it is filled once, before the loop that reads it through
    // the captured reference.
    BuildDetailRamp(ramp);
    return ForEachPixel(destination, source, selection, width, height, selectionOnly, false, progress,
                        [&](size_t pixel) {
                            const uint8_t* in = source + pixel * 4;
                            const uint8_t* soft = blurred + pixel * 4;
                            // The detail values keep the byte order of a source pixel, so
                            // ColourIndex can look them up as a colour. In a flat area, where
                            // source and blur agree, all three are 122.
                            const uint8_t detail[3] = {DetailValue(ramp, in[0], soft[0]),
                                                       DetailValue(ramp, in[1], soft[1]),
                                                       DetailValue(ramp, in[2], soft[2])};
                            const int32_t i = ColourIndex(in);
                            // The detail colour contributes only its L*, which is blended into the
                            // L* of the source.
                            const float e = SoftLight(fixedGammaTable, lTable[i], lTable[ColourIndex(detail)]);
                            // The blended lightness is cut to a whole number before the lookup,
                            // 54.9 to 54, while a* and b* stay those of the source.
                            rgb.write(destination + pixel * 4, float(tw::TruncToInt32(e)), aTable[i], bTable[i]);
                        });
}

} // extern "C"
