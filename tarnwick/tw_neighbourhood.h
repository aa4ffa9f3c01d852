/* Tarnwick: neighbourhood filters. Noise reduction, flattening and dust
 * removal; edges, threshold, morphology and pixel masks; lens, vibrance and
 * selective correction; relief, emboss, mosaic and paint effects.
 *
 * Destinations come first and receive only their blue, green and red bytes
 * unless a declaration says otherwise (the lens, the cut-out and the mosaic
 * are the exceptions named below). Flags are 32-bit integers of which only the
 * low byte is tested. With `selectionOnly` set, a pixel whose selection alpha
 * is 0 is not written at all unless a declaration says it is copied.
 * "Frame rows a to b" means that only those rows and the matching columns are
 * written; the other pixels keep what the destination held. Progress writes
 * 0 first, then after row y the integer part of float(100 / height) * y,
 * unless a declaration says otherwise; a routine that takes `abort` stops
 * after the row in progress once the byte is non-zero. */
#ifndef TARNWICK_NEIGHBOURHOOD_H
#define TARNWICK_NEIGHBOURHOOD_H
TW_EXTERN_C_BEGIN

/* ---- Noise reduction, flattening and dust removal ----------------------- */

/* Each pixel starts from its source colour and is replaced, up to ten times,
 * by the mean of the source pixels of its window (radius 0 to 10, clamped)
 * whose summed channel difference from it is below `threshold`; window cells
 * outside the picture stand for the centre pixel. When no cell qualifies
 * (threshold 0 or less) the pixel keeps its colour. Returns the height. */
TW_API int32_t FA_NoiseReduction(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                 int32_t width, int32_t height, int32_t radius, int32_t threshold,
                                 int32_t selectionOnly, int32_t* progress, const uint8_t* abort);

/* Flattening: each channel becomes the mean over the window (radius 0 to 10,
 * clamped) of the cells whose brightness ((B + G + R) / 3 in the source) lies
 * within `threshold` of the centre's, the others counting as the centre. The
 * cells' colours are read from the destination, so with destination ==
 * source (the usual call) it works in place and flattened values spread down
 * and to the right. Returns the height. */
TW_API int32_t FA_APlat(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                        int32_t height, int32_t radius, int32_t threshold, int32_t selectionOnly,
                        int32_t* progress, const uint8_t* abort);

/* Rank filters for dust and scratches: per channel, the value at a rank of the
 * sorted window of the source. Windows reaching past the picture repeat its
 * edge pixels.
 *  - FA_Depoussierage: 5 x 5 median (rank 12 of 0 to 24);
 *  - FA_Depoussierage2: 5 x 5, rank s + 12 for a step s (low byte) below 13,
 *    else 24 (the maximum);
 *  - FA_Depoussierage3: 7 x 7, rank 2 s + 24, else 48 (the maximum);
 *  - FA_Depoussierage4: 9 x 9, rank 3 s + 40, else 76 (of 0 to 80).
 * Returns the height. */
TW_API int32_t FA_Depoussierage(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                int32_t width, int32_t height, int32_t selectionOnly, int32_t* progress,
                                const uint8_t* abort);
TW_API int32_t FA_Depoussierage2(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                 int32_t width, int32_t height, int32_t rankStep, int32_t selectionOnly,
                                 int32_t* progress, const uint8_t* abort);
TW_API int32_t FA_Depoussierage3(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                 int32_t width, int32_t height, int32_t rankStep, int32_t selectionOnly,
                                 int32_t* progress, const uint8_t* abort);
TW_API int32_t FA_Depoussierage4(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                 int32_t width, int32_t height, int32_t rankStep, int32_t selectionOnly,
                                 int32_t* progress, const uint8_t* abort);

/* ---- Edges, threshold, morphology and pixel masks ----------------------- */

/* Sobel edges, frame rows 1 to height - 2: a pixel whose channel-averaged
 * gradient magnitude is above `threshold` (low byte) is an edge. With
 * `edgeColourFirst` set edges get the first colour and the rest the second;
 * clear, the other way round. Progress is not reset first; after row y it is
 * float(100 / height) * y. Returns 1 (at once when height <= 2). */
TW_API int32_t FA_Contour(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                          int32_t height, int32_t firstRed, int32_t firstGreen, int32_t firstBlue,
                          int32_t secondRed, int32_t secondGreen, int32_t secondBlue, int32_t threshold,
                          int32_t edgeColourFirst, int32_t selectionOnly, int32_t* progress,
                          const uint8_t* abort);

/* Black and white, frame rows 2 to height - 3: white where (B + G + R) / 3 >=
 * threshold, else black. Returns the height. */
TW_API int32_t FA_Seuil(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                        int32_t height, int32_t threshold, int32_t selectionOnly, int32_t* progress);

/* One step of erosion / dilation on the four direct neighbours, per channel,
 * frame rows 1 to height - 2. Erosion darkens a pixel by the largest amount
 * a neighbour exceeds it; dilation moves it halfway (rounded down) towards
 * its brightest neighbour. Returns the height. */
TW_API int32_t FA_ErosionRGB(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                             int32_t width, int32_t height, int32_t selectionOnly, int32_t* progress);
TW_API int32_t FA_DilatationRGB(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                int32_t width, int32_t height, int32_t selectionOnly, int32_t* progress);

/* Chamfer (5-7-11) distance of each pixel to white, from the source's blue
 * byte, shown as grey: white stays light, darkness grows with the distance.
 * Frame rows 1 to height - 2; the one-pixel ring just inside the border is not
 * distance-transformed and is shown black where its value exceeds the
 * largest distance. Pictures under 5 x 5 pixels are left untouched. Takes a
 * scratch block of width * height integers; returns TW_OUT_OF_MEMORY, the
 * destination untouched, when it cannot be had. Else returns the height. */
TW_API int32_t FA_Distance(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                           int32_t height, int32_t selectionOnly, int32_t* progress);

/* Grey (222 R + 707 G + 71 B) / 1000, in place. Returns the height. */
TW_API int32_t FA_Gris(uint8_t* pixels, const uint8_t* selection, int32_t width, int32_t height,
                       int32_t selectionOnly, int32_t* progress);

/* Negative of blue, green and red, in place; alpha kept. No progress.
 * Returns the height. */
TW_API int32_t FA_Inverser(uint8_t* pixels, int32_t width, int32_t height);

/* Cut-out from a black-and-white picture, in place: where its blue is 100 or
 * more the pixel becomes transparent (alpha 0, colour kept); elsewhere it
 * takes the colour of `colourSource` and alpha 255. Returns the height. */
TW_API int32_t FA_DetourNB(uint8_t* cutOut, const uint8_t* colourSource, int32_t width, int32_t height);

/* Puts back the source colour of every unselected pixel (selection alpha 0).
 * Returns the height. */
TW_API int32_t FA_ClipImage(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                            int32_t height);

/* ---- Lens, vibrance and selective correction ---------------------------- */

/* Spherical lens bulge of the given strength (0 enlarges very slightly about
 * the centre). Writes all four bytes: samples that fall outside the source
 * give transparent black. `bilinear` (low byte) 0 takes the nearest pixel,
 * otherwise interpolates blue, green and red (alpha from the nearest).
 * Returns the height. */
TW_API int32_t FA_Lentille(uint8_t* destination, const uint8_t* source, int32_t width, int32_t height,
                           int32_t strength, int32_t bilinear, int32_t* progress);

/* Vibrance: each pixel's HSL saturation goes through row `saturationRow`
 * (0 to 510, 255 the identity) of the saturation table (511 rows of 256
 * floats), and its hue turns by 0.04 * (255 - hueBase) / 150 sixths of a turn
 * (hueBase 255: none). Masked tone rule without clipping display: with
 * `selectionOnly` unselected pixels are copied from the source; with
 * `colourRange` too a selected pixel is blended with its source by weight
 * (weights blue / 255) ^ 1.4 (1 where the weights alpha is 0), halved outside
 * the tolerance around the source pixel at (referenceX, referenceY), which
 * must lie in the picture. Returns the height. */
TW_API int32_t FA_Vibrance(uint8_t* destination, const uint8_t* source, const float* saturationTable,
                           int32_t hueBase, int32_t saturationRow, const uint8_t* selection, const uint8_t* weights,
                           int32_t tolerance, int32_t referenceX, int32_t referenceY, int32_t width,
                           int32_t height, int32_t selectionOnly, int32_t colourRange, int32_t* progress);

/* Selective correction: per-channel gamma curves applied in full to pixels of
 * the reference colour (0 to 255 per channel) and faded out with the colour
 * distance; `range` (percent, below 300) widens the faded area, 300 applies
 * the curves everywhere. Gammas must be positive. No progress. Returns the
 * height. */
TW_API int32_t FA_CorrectionSelect(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                   int32_t width, int32_t height, float redGamma, float greenGamma, float blueGamma,
                                   float referenceRed, float referenceGreen, float referenceBlue, float range,
                                   int32_t selectionOnly);

/* ---- Relief, emboss, mosaic and paint effects --------------------------- */

/* Colour relief, frame rows and columns 1 onwards: c + strength * (c - u),
 * clamped, u being the upper-left neighbour. Returns the height. */
TW_API int32_t FA_Rock(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                       int32_t height, int32_t strength, int32_t selectionOnly, int32_t* progress);

/* Grey emboss from the difference with the lower-right neighbour (the last
 * row and column use themselves): a flat area gives 128. Progress after row y
 * is the integer part of float(100 / height) * y taken in double. Returns
 * the height. */
TW_API int32_t FA_Emboss(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                         int32_t height, float strength, int32_t selectionOnly, int32_t* progress);

/* Mosaic of blockSize x blockSize squares (a size below 1 acts as 1), each
 * taking the colour of its middle source pixel. With `selectionOnly` a block
 * starts only at a selected pixel and then covers its whole square. Progress
 * after each band, at its last row. Returns the height. */
TW_API int32_t FA_Mosaic(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                         int32_t height, int32_t blockSize, int32_t selectionOnly, int32_t* progress);

/* Oil paint: each pixel takes the colour of the first pixel, in window order,
 * of the most frequent luminance class (0.071 B + 0.707 G + 0.222 R, in
 * `levels` + 1 classes, levels clamped to 0 to 255) of its window (radius
 * clamped to 2 to 10; cells outside the picture stand for the centre).
 * Returns the height. */
TW_API int32_t FA_Peinture(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                           int32_t height, int32_t radius, int32_t levels, int32_t selectionOnly,
                           int32_t* progress, const uint8_t* abort);

TW_EXTERN_C_END
#endif
