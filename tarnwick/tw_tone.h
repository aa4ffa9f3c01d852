/* Tone and colour filters: brightness and contrast, gamma tables and gamma
 * filters, saturation, HSB and black-and-white, sharpening, high pass, channel
 * offset, box blur and the pixel offset table.
 *
 * Each filter reads `source` and writes the blue, green and red bytes of
 * `destination` (never its alpha); the two may be the same array. Flags are
 * 32-bit integers of which only the low byte is tested.
 *
 * The masked tone rule (FA_BrillanceContraste, FA_Gamma, FA_Saturation, FA_HSB):
 *  - selection-only flag clear: every pixel gets the tone;
 *  - set: unselected pixels (selection alpha 0) are copied from the source;
 *  - set with the colour-range flag: a selected pixel is blended with its source
 *    by weight w = (weights blue / 255) ^ 1.4 where the weights alpha is not 0,
 *    else 1, halved when one of its channels lies outside
 *    (reference - tolerance, reference + tolerance), the reference being the
 *    source pixel at (referenceX, referenceY), which must lie in the picture;
 *  - clipping display: results of pure white show as pure red, pure black as
 *    pure blue. */
#ifndef TARNWICK_TONE_H
#define TARNWICK_TONE_H
TW_EXTERN_C_BEGIN

/* ---- Brightness and contrast ---- */

/* Adds `offset` to every channel, clamped. Returns the height. */
TW_API int32_t FA_Brillance(uint8_t* destination, const uint8_t* source, int32_t width, int32_t height,
                            int32_t offset);

/* Stretches every channel about 127 by contrast / 50 (50 leaves the picture
 * unchanged, 0 makes it flat grey 127). Returns the height. */
TW_API int32_t FA_Contraste(uint8_t* destination, const uint8_t* source, int32_t width, int32_t height,
                            float contrast);

/* Contrast about 127 (slope contrast / 50), then brightness, under the masked
 * tone rule. Returns 1. */
TW_API int32_t FA_BrillanceContraste(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                     const uint8_t* weights, int32_t tolerance, int32_t referenceX,
                                     int32_t referenceY, int32_t width, int32_t height, int32_t brightness,
                                     float contrast, int32_t selectionOnly, int32_t colourRange,
                                     int32_t clippingDisplay);

/* Brightness and contrast on every pixel, then adds each pixel's tone values to
 * four 256-bin histograms (mean, red, green, blue; not cleared first) and
 * scales every bin by scale * 60 / (width * height). Returns 1. */
TW_API int32_t FA_BrillanceContrasteH(uint8_t* destination, const uint8_t* source, int32_t unused1, int32_t width,
                                      int32_t height, int32_t brightness, float contrast, int32_t unused2,
                                      float* histogramMean, float* histogramRed, float* histogramGreen,
                                      float* histogramBlue, float scale);

/* Brightness and contrast on every pixel, for the blend layer. Returns 1. */
TW_API int32_t FA_FourchetteDensite(uint8_t* destination, const uint8_t* source, int32_t unused1, int32_t unused2,
                                    int32_t unused3, int32_t width, int32_t height, int32_t brightness,
                                    float contrast);

/* ---- Gamma tables and gamma filters ---- */

/* Gamma family table: 101 rows of 256 (25,856 floats); row r is the curve of
 * gamma 10 ^ (r / 50) / 10, row 50 the identity. Returns 25855. */
TW_API int32_t FA_SetDataGamma(float* table, int32_t* progress);

/* Simple gamma table: 101 rows of 256; row 0 all 0, row r of gamma r / 100
 * (row 100 the identity). Returns 25855. */
TW_API int32_t FA_SetDataGammaSimple(float* table, int32_t* progress);

/* Bell table: 256 floats exp(-(i - 127)^2 / 4000). Returns 256. */
TW_API int32_t FA_SetDataCloche(float* table, int32_t* progress);

/* Fixed-gamma table: 10,001 floats (i / 10000) ^ (1 / gamma); gamma 0 is taken
 * as 1. Returns 10001. */
TW_API int32_t FA_SetDataGammaFixe(float* table, float gamma, int32_t* progress);

/* Gamma curve from the gamma family table at row gammaPosition (clamped to 0
 * to 100), under the masked tone rule. Returns the height. */
TW_API int32_t FA_Gamma(uint8_t* destination, const uint8_t* source, const float* gammaTable,
                        const uint8_t* selection, const uint8_t* weights, int32_t tolerance, int32_t referenceX,
                        int32_t referenceY, int32_t width, int32_t height, float gammaPosition,
                        int32_t selectionOnly, int32_t colourRange, int32_t clippingDisplay);

/* Gamma curve from a 101-row table (family or simple) at row gammaPosition;
 * unselected pixels are copied when selectionOnly is set. Progress by rows.
 * Returns the height. */
TW_API int32_t FA_ClairFonceGamma(uint8_t* destination, const uint8_t* source, const float* gammaTable,
                                  const uint8_t* selection, int32_t width, int32_t height, int32_t unused1,
                                  float gammaPosition, int32_t unused2, int32_t unused3, int32_t selectionOnly,
                                  int32_t clippingDisplay, int32_t* progress);

/* ---- Saturation, HSB and black and white ---- */

/* Saturation about each pixel's own grey mean, by a factor that depends on
 * its colour: ((wr R + wg G + wb B) + (1 - (wr + wg + wb)) base) / 100 with
 * the weights in percent divided by 100. All weights 0 and base 100 leave the
 * picture unchanged. Masked tone rule, no clipping display. Returns the height. */
TW_API int32_t FA_Saturation(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                             const uint8_t* weights, int32_t tolerance, int32_t referenceX, int32_t referenceY,
                             int32_t width, int32_t height, float redWeight, float greenWeight, float blueWeight,
                             float baseSaturation, int32_t selectionOnly, int32_t colourRange);

/* FA_Saturation on every pixel, for the blend layer. Returns the height. */
TW_API int32_t FA_FourchetteSaturation(uint8_t* destination, const uint8_t* source, int32_t unused1,
                                       int32_t unused2, int32_t unused3, int32_t width, int32_t height,
                                       float redWeight, float greenWeight, float blueWeight,
                                       float baseSaturation);

/* Per-channel gamma, saturation (percent) about the luminance, then a
 * brightness offset. Masked tone rule, no clipping display. Returns the height. */
TW_API int32_t FA_HSB(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                      const uint8_t* weights, int32_t tolerance, int32_t referenceX, int32_t referenceY,
                      int32_t width, int32_t height, float redGamma, float greenGamma, float blueGamma,
                      float saturation, float brightnessOffset, int32_t selectionOnly, int32_t colourRange);

/* Black and white with three channel filters (each below 51) and a gamma
 * curve from the gamma family table. Returns the height. */
TW_API int32_t FA_NB(uint8_t* destination, const uint8_t* source, const float* gammaTable,
                     const uint8_t* selection, int32_t width, int32_t height, float channel1, float channel2,
                     float channel3, float gammaPosition, int32_t selectionOnly, int32_t clippingDisplay);

/* ---- Sharpening, high pass and channel offset ---- */
/* `blurred` is a blurred copy of `source` made by the caller; the destination
 * may be the source or the blurred copy. Progress by rows. */

/* Unsharp mask: s (a + 1) - b a with a = amount / -15 (whole numbers); an
 * amount from -14 to 14 copies the source, 15 or more blurs. Returns the height. */
TW_API int32_t FA_Net(uint8_t* destination, const uint8_t* source, const uint8_t* blurred, int32_t width,
                      int32_t height, int32_t amount, int32_t* progress);

/* FA_Net that leaves unselected destination pixels unwritten when
 * selectionOnly is set. Returns the height. */
TW_API int32_t FA_Accentuer(uint8_t* destination, const uint8_t* source, const uint8_t* blurred,
                            const uint8_t* selection, int32_t width, int32_t height, int32_t amount,
                            int32_t selectionOnly, int32_t* progress);

/* High pass: (s - b) * (gain / 10 + 0.5), clamped; optionally grey and/or
 * inverted. Returns the height. */
TW_API int32_t FA_HighPass(uint8_t* destination, const uint8_t* source, const uint8_t* blurred, int32_t width,
                           int32_t height, int32_t gain, int32_t invert, int32_t grey, int32_t* progress);

/* Adds `offset` to every channel, clamped. Returns the height. */
TW_API int32_t FA_Decal(uint8_t* destination, const uint8_t* source, int32_t width, int32_t height,
                        int32_t offset, int32_t* progress);

/* ---- Box blur and pixel offset table ---- */

/* Blurs `picture` in place by two rounds of a separable box filter of
 * 2n - 1 pixels (n below 1 acts as 1), through the caller's `scratch` array of
 * the same size. With `selectionOnly` set only selected pixels (or, with
 * `invertSelection`, only unselected ones) are written. Returns 20, or 10 when
 * selectionOnly is set. */
TW_API int32_t FA_Flou(uint8_t* picture, uint8_t* scratch, const uint8_t* selection, int32_t width,
                       int32_t height, int32_t n, int32_t selectionOnly, int32_t invertSelection);

/* Byte offsets of the pixels: entry y * (width + 1) + x = 4 (y width + x),
 * then entry height * (width + 1) = 4 width height. The column x = width is
 * not written. Returns 1. */
TW_API int32_t FA_BuildTopo(int32_t* table, int32_t width, int32_t height);

TW_EXTERN_C_END
#endif
