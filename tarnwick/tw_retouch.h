/* Retouch, fill and blend operations: tolerance fills of colour, texture and
 * transparency (plain and through a grey mask), growing and shrinking a fill,
 * the blend-layer modes, the stroke-picture brushes, the PA_ painting
 * routines, alpha and channel conversions and the transparency gradients.
 *
 * Conventions of this family:
 *  - Flags, colours, strengths and byte parameters are 32-bit integers of which
 *    only the low byte counts (the program passes -1 for true, 0 for false).
 *  - Rectangles exclude their right and bottom bounds (x0 <= x < x1,
 *    y0 <= y < y1), except for the PA_ routines, whose bounds are inclusive
 *    (x0 <= x <= x1, y0 <= y <= y1). A rectangle reaching outside the picture is
 *    cut to the picture; the grow and shrink routines keep their centres one
 *    pixel inside it, since they write the 3 x 3 block round each centre.
 *  - Channel results are truncated and clamped to 0 to 255.
 *  - The results are incidental (the height, or 1); no routine here needs a
 *    scratch block.
 *  - "Darkness weight" of a stroke pixel: 1 - (blue + green + red) / 3 / 255, so
 *    a white stroke pixel weighs 0 and a black one 1. */
#ifndef TARNWICK_RETOUCH_H
#define TARNWICK_RETOUCH_H
TW_EXTERN_C_BEGIN

/* ---- Tolerance fills ----
 * Similarity mode (wholePicture clear): a pixel's distance d is the largest
 * absolute difference between its compared channels and the reference
 * (compareMode 0 all three, 1 red, 2 green, 3 blue, anything else matches
 * nothing); with compareAsIs clear each compared channel v is read as 255 - v.
 * With r = (2 * range) mod 256 and t = steps, the level is
 * n = min(t, r - 1 - d) and the pixel matches when n >= 0: full effect below
 * r - t, a graded band of t levels up to r. With selectionOnly set, pixels whose
 * selection alpha is 0 keep the source colour and alpha. */

/* Transparency fill. Whole picture: every alpha becomes targetAlpha. Similarity
 * mode: a matching pixel gets alpha targetAlpha + (255 - targetAlpha) / t *
 * (t - n), others keep the source alpha; a pixel whose new alpha is below shade
 * is darkened through 255 * (v / 255) ^ (1 / (shade / 1020 + 0.5)). Colours are
 * otherwise copied from the source. */
TW_API int32_t RE_Transparence(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                               int32_t height, int32_t compareMode, int32_t steps, int32_t shade,
                               int32_t targetAlpha, int32_t referenceRed, int32_t referenceGreen,
                               int32_t referenceBlue, int32_t unused1, int32_t unused2, int32_t unused3,
                               int32_t range, int32_t compareAsIs, int32_t selectionOnly, int32_t wholePicture);

/* Colour fill: blends the fill colour in by strength / 255 (whole picture) or by
 * (strength - strength / t * (t - n)) / 255 for a matching pixel. Alpha is the
 * source's. */
TW_API int32_t RE_Couleur(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                          int32_t height, int32_t compareMode, int32_t steps, int32_t strength, int32_t fillRed,
                          int32_t fillGreen, int32_t fillBlue, int32_t referenceRed, int32_t referenceGreen,
                          int32_t referenceBlue, int32_t range, int32_t compareAsIs, int32_t selectionOnly,
                          int32_t wholePicture);

/* Texture fill: as RE_Couleur with the texture pixel at the same position as
 * fill colour. */
TW_API int32_t RE_Texture(uint8_t* destination, const uint8_t* source, const uint8_t* texture,
                          const uint8_t* selection, int32_t width, int32_t height, int32_t compareMode, int32_t steps,
                          int32_t strength, int32_t referenceRed, int32_t referenceGreen, int32_t referenceBlue,
                          int32_t range, int32_t compareAsIs, int32_t selectionOnly, int32_t wholePicture);

/* ---- Mask fills. g is the mask grey (blue + green + red) / 3, or 255 - g with
 * invert set. */

/* Colours are the source's. Alpha: min(g + addition, 255); with selectionOnly
 * set, g for selected pixels and the source alpha for the others. */
TW_API int32_t RE_TransparenceMask(uint8_t* destination, const uint8_t* source, const uint8_t* mask,
                                   const uint8_t* selection, int32_t width, int32_t height, int32_t addition,
                                   int32_t invert, int32_t selectionOnly);
/* Blends the fill colour in by (g - subtraction, clamped to 0..255) / 255. */
TW_API int32_t RE_CouleurMask(uint8_t* destination, const uint8_t* source, const uint8_t* mask,
                              const uint8_t* selection, int32_t width, int32_t height, int32_t subtraction,
                              int32_t fillRed, int32_t fillGreen, int32_t fillBlue, int32_t invert,
                              int32_t selectionOnly);
/* Blends the texture in by (g - subtraction, clamped to 0..255) / 255. */
TW_API int32_t RE_TextureMask(uint8_t* destination, const uint8_t* source, const uint8_t* texture,
                              const uint8_t* mask, const uint8_t* selection, int32_t width, int32_t height,
                              int32_t subtraction, int32_t invert, int32_t selectionOnly);

/* ---- Growing and shrinking a fill by one pixel. Each centre P of the
 * rectangle is tested in `copy`; when the test holds, the 3 x 3 block round P
 * is written in `destination`. The root picture of the dilations is not read. */
TW_API int32_t RE_Dilatation_Transparent(uint8_t* destination, const uint8_t* copy, int32_t width, int32_t height,
                                         int32_t x0, int32_t x1, int32_t y0, int32_t y1);
TW_API int32_t RE_Erosion_Transparent(uint8_t* destination, const uint8_t* copy, int32_t width, int32_t height,
                                      int32_t x0, int32_t x1, int32_t y0, int32_t y1);
TW_API int32_t RE_Dilatation_Couleur(uint8_t* destination, const uint8_t* copy, const uint8_t* root, int32_t width,
                                     int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t red,
                                     int32_t green, int32_t blue);
TW_API int32_t RE_Erosion_Couleur(uint8_t* destination, const uint8_t* copy, const uint8_t* root, int32_t width,
                                  int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t red,
                                  int32_t green, int32_t blue);
TW_API int32_t RE_Dilatation_Texture(uint8_t* destination, const uint8_t* copy, const uint8_t* root,
                                     const uint8_t* texture, int32_t width, int32_t height, int32_t x0, int32_t x1,
                                     int32_t y0, int32_t y1);
TW_API int32_t RE_Erosion_Texture(uint8_t* destination, const uint8_t* copy, const uint8_t* root,
                                  const uint8_t* texture, int32_t width, int32_t height, int32_t x0, int32_t x1,
                                  int32_t y0, int32_t y1);

/* ---- Blend-layer modes. Each writes the blue, green and red of the
 * destination from the layer and the base; with selectionOnly set, unselected
 * pixels take the base colour. invert reads each layer channel v as 255 - v
 * (the layer lightness K as 100 - K). gammaTable is the fixed-gamma table
 * (10,001 floats); the CIELAB and RGB tables are those of tw_lab_levels.h.
 * Progress: 0, then (int)(float(100 / height) * y) after each row y. */
TW_API int32_t RE_Incrustration(uint8_t* destination, const uint8_t* layer, const uint8_t* base,
                                const float* gammaTable, const uint8_t* selection, int32_t width, int32_t height,
                                int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t invert,
                                int32_t selectionOnly, int32_t* progress);
TW_API int32_t RE_Obscurcir(uint8_t* destination, const uint8_t* layer, const uint8_t* base, const float* gammaTable,
                            const uint8_t* selection, int32_t width, int32_t height, int32_t x0, int32_t x1,
                            int32_t y0, int32_t y1, int32_t invert, int32_t selectionOnly, int32_t* progress);
TW_API int32_t RE_Eclaircir(uint8_t* destination, const uint8_t* layer, const uint8_t* base, const float* gammaTable,
                            const uint8_t* selection, int32_t width, int32_t height, int32_t x0, int32_t x1,
                            int32_t y0, int32_t y1, int32_t invert, int32_t selectionOnly, int32_t* progress);
TW_API int32_t RE_DensitePlus(uint8_t* destination, const uint8_t* layer, const uint8_t* base,
                              const uint8_t* selection, int32_t width, int32_t height, int32_t x0, int32_t x1,
                              int32_t y0, int32_t y1, int32_t invert, int32_t selectionOnly, int32_t* progress);
TW_API int32_t RE_DensiteMoins(uint8_t* destination, const uint8_t* layer, const uint8_t* base,
                               const uint8_t* selection, int32_t width, int32_t height, int32_t x0, int32_t x1,
                               int32_t y0, int32_t y1, int32_t invert, int32_t selectionOnly, int32_t* progress);
TW_API int32_t RE_IncrustrationLAB(uint8_t* destination, const uint8_t* layer, const uint8_t* base,
                                   const float* gammaTable, const float* lTable, const float* aTable,
                                   const float* bTable, const uint8_t* redTable, const uint8_t* greenTable,
                                   const uint8_t* blueTable, const uint8_t* selection, int32_t width, int32_t height,
                                   int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t invert,
                                   int32_t selectionOnly, int32_t* progress);
TW_API int32_t RE_ObscurcirLAB(uint8_t* destination, const uint8_t* layer, const uint8_t* base,
                               const float* gammaTable, const float* lTable, const float* aTable, const float* bTable,
                               const uint8_t* redTable, const uint8_t* greenTable, const uint8_t* blueTable,
                               const uint8_t* selection, int32_t width, int32_t height, int32_t x0, int32_t x1,
                               int32_t y0, int32_t y1, int32_t invert, int32_t selectionOnly, int32_t* progress);
TW_API int32_t RE_EclaircirLAB(uint8_t* destination, const uint8_t* layer, const uint8_t* base,
                               const float* gammaTable, const float* lTable, const float* aTable, const float* bTable,
                               const uint8_t* redTable, const uint8_t* greenTable, const uint8_t* blueTable,
                               const uint8_t* selection, int32_t width, int32_t height, int32_t x0, int32_t x1,
                               int32_t y0, int32_t y1, int32_t invert, int32_t selectionOnly, int32_t* progress);
/* strength is the sub-mode 0 to 3 (a 32-bit integer, not a byte). */
TW_API int32_t RE_Maximal(uint8_t* destination, const uint8_t* layer, const uint8_t* base, int32_t strength,
                          const float* lTable, const float* aTable, const float* bTable, const uint8_t* redTable,
                          const uint8_t* greenTable, const uint8_t* blueTable, const uint8_t* selection,
                          int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1,
                          int32_t invert, int32_t selectionOnly, int32_t* progress);
/* Recovery modes: y is the brightness of the layer (weightFromLayer set) or of
 * the base; RE_RecupClair mixes by (y / 255) ^ exponent, RE_RecupFonce by
 * ((255 - y) / 255) ^ exponent, towards the layer. RE_RecupClairTrans copies the
 * layer colour and sets alpha to 255 * gammaTable[y * 10000 / 256]. */
TW_API int32_t RE_RecupClair(uint8_t* destination, const uint8_t* layer, const uint8_t* base, float exponent,
                             const uint8_t* selection, int32_t width, int32_t height, int32_t x0, int32_t x1,
                             int32_t y0, int32_t y1, int32_t weightFromLayer, int32_t selectionOnly,
                             int32_t* progress);
TW_API int32_t RE_RecupFonce(uint8_t* destination, const uint8_t* layer, const uint8_t* base, float exponent,
                             const uint8_t* selection, int32_t width, int32_t height, int32_t x0, int32_t x1,
                             int32_t y0, int32_t y1, int32_t weightFromLayer, int32_t selectionOnly,
                             int32_t* progress);
TW_API int32_t RE_RecupClairTrans(uint8_t* destination, const uint8_t* layer, const uint8_t* base,
                                  const float* gammaTable, const uint8_t* selection, int32_t width, int32_t height,
                                  int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t weightFromLayer,
                                  int32_t selectionOnly, int32_t* progress);

/* ---- Stroke-picture brushes. The rectangle of `destination` is recomputed
 * from `source` with the stroke picture (white where nothing is painted) as
 * per-pixel weight, so redrawing a stroke never accumulates. */

/* Source recoloured to `hue` (degrees), keeping saturation and brightness,
 * blended in by the darkness weight, or with `uniform` set by strength / 255
 * wherever the stroke is not white. Alpha is not written. */
TW_API int32_t RE_Teinte(uint8_t* destination, const uint8_t* stroke, const uint8_t* source, int32_t width,
                         int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t hue,
                         int32_t uniform, int32_t strength);
/* Red pixels (hue above 275 or below 13, saturation above 25) under a painted
 * stroke turn towards a desaturated grey of brightness / 2.2; every pixel of
 * the rectangle gets alpha 255. */
TW_API int32_t RE_YeuxRouges(uint8_t* destination, const uint8_t* stroke, const uint8_t* source, int32_t width,
                             int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t unused1,
                             int32_t unused2, int32_t unused3);
/* Two-sided brush: stroke grey 128 is neutral; lighter pulls towards
 * lightEffect, darker towards darkEffect. Alpha is not written. */
TW_API int32_t RE_Pinceau(uint8_t* destination, const uint8_t* stroke, const uint8_t* source,
                          const uint8_t* lightEffect, const uint8_t* darkEffect, int32_t width, int32_t height,
                          int32_t x0, int32_t x1, int32_t y0, int32_t y1);
/* Blends the colour in by the darkness weight, except over grey protection
 * pixels q with threshold < q (protectLight set) or q < threshold (clear). */
TW_API int32_t RE_PinceauFusionNB(uint8_t* destination, const uint8_t* stroke, const uint8_t* source,
                                  const uint8_t* protection, const uint8_t* selection, int32_t width, int32_t height,
                                  int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t red, int32_t green,
                                  int32_t blue, int32_t threshold, int32_t protectLight, int32_t selectionOnly);
/* Blends the colour in by the darkness weight times q / 255, q the grey of the
 * weight picture (255 - q with invert set). */
TW_API int32_t RE_PinceauFusionCouleur(uint8_t* destination, const uint8_t* stroke, const uint8_t* source,
                                       const uint8_t* weights, const uint8_t* selection, int32_t width,
                                       int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t red,
                                       int32_t green, int32_t blue, int32_t unused, int32_t invert,
                                       int32_t selectionOnly);
/* destination = m * filtered + (1 - m) * unfiltered with
 * m = (offset + mask grey) / 255, not limited to 1 (a whole 32-bit offset).
 * Alpha is not written. */
TW_API int32_t RE_MaskFiltrePinceau(uint8_t* destination, const uint8_t* filtered, const uint8_t* unfiltered,
                                    const uint8_t* mask, int32_t width, int32_t height, int32_t offset, int32_t x0,
                                    int32_t x1, int32_t y0, int32_t y1);

/* ---- PA_ routines: inclusive rectangles; a pixel is processed where the
 * brush mask's blue byte is 255 and, with selectionOnly set, where the
 * selection alpha is 255 (0 with selectionInverted set). `height` is the
 * picture's height; it only keeps the rectangle inside the picture. */
TW_API int32_t PA_Transparent(const uint8_t* brushMask, uint8_t* destination, const uint8_t* selection,
                              int32_t alpha, int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0,
                              int32_t y1, int32_t selectionOnly, int32_t selectionInverted);
TW_API int32_t PA_Opaque(const uint8_t* brushMask, uint8_t* destination, const uint8_t* selection, int32_t width,
                         int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t selectionOnly,
                         int32_t selectionInverted);
/* Clone: where the clone source at (x, y) is opaque and (x - offsetX,
 * y - offsetY) lies in the picture, blends the clone source there in by
 * opacity / 255 and sets alpha 255. */
TW_API int32_t PA_Copie(const uint8_t* brushMask, const uint8_t* cloneSource, uint8_t* destination,
                        const uint8_t* selection, int32_t opacity, int32_t width, int32_t height, int32_t x0,
                        int32_t x1, int32_t y0, int32_t y1, int32_t selectionOnly, int32_t selectionInverted,
                        int32_t offsetX, int32_t offsetY);
/* Where the source is opaque: source tinted to `hue` blended in by
 * strength / 255, alpha 255. */
TW_API int32_t PA_Teinte(const uint8_t* brushMask, const uint8_t* source, uint8_t* destination,
                         const uint8_t* selection, int32_t strength, int32_t width, int32_t height, int32_t x0,
                         int32_t x1, int32_t y0, int32_t y1, int32_t selectionOnly, int32_t selectionInverted,
                         int32_t hue);
/* Where the source is opaque: the red-eye correction of RE_YeuxRouges. */
TW_API int32_t PA_YeuxRouges(const uint8_t* brushMask, const uint8_t* source, uint8_t* destination,
                             const uint8_t* selection, int32_t width, int32_t height, int32_t x0, int32_t x1,
                             int32_t y0, int32_t y1, int32_t selectionOnly, int32_t selectionInverted);

/* ---- Alpha and channel conversions. */

/* In the rectangle, destination alpha = source blue. */
TW_API int32_t RE_Black2Trans(uint8_t* destination, const uint8_t* greySource, int32_t width, int32_t height,
                              int32_t x0, int32_t x1, int32_t y0, int32_t y1);
/* Every pixel: blue = green = red = source alpha, alpha 255. */
TW_API int32_t RE_Trans2Black(uint8_t* destination, const uint8_t* source, int32_t width, int32_t height);
/* In place: pure white pixels get alpha 0. */
TW_API int32_t RE_White2Trans(uint8_t* picture, int32_t width, int32_t height);
/* In the rectangle, all four bytes = (1 - g) * root + g * destination with
 * g = eraser mask blue / 255. */
TW_API int32_t RE_Root2Trans(uint8_t* destination, const uint8_t* root, const uint8_t* eraserMask, int32_t width,
                             int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1);
/* In place: every alpha = the low byte of alpha. */
TW_API int32_t RE_SetTransparence(uint8_t* picture, int32_t width, int32_t height, int32_t alpha);
/* Grey pictures of the red, green and blue channels and of their mean, opaque,
 * for every pixel but the outer border (which is not written). */
TW_API int32_t RE_Layers(const uint8_t* source, uint8_t* redLayer, uint8_t* greenLayer, uint8_t* blueLayer,
                         uint8_t* greyLayer, int32_t width, int32_t height);

/* ---- Transparency gradients. Where the shape picture's alpha is not 0, the
 * picture's alpha becomes alphaTable[floor(255 * (1 - p))] for the pixel's
 * position p (0 at the start, 1 at the end); a pixel whose position is not a
 * number keeps its alpha. Colours are never written. */

/* Linear: start (x0, y0), slope of the boundary line through it, (kx, ky) the
 * gradient direction divided by its length; reverse set when the end point does
 * not lie below the start point. */
TW_API int32_t TRA_ImageLineaire(uint8_t* picture, const uint8_t* shape, const uint8_t* alphaTable, int32_t reverse,
                                 int32_t width, int32_t height, float x0, float y0, float slope, float kx, float ky);
/* Radial: p = distance to (cx, cy) / radius. */
TW_API int32_t TRA_ImageRadial(uint8_t* picture, const uint8_t* shape, const uint8_t* alphaTable, int32_t width,
                               int32_t height, float cx, float cy, float radius);

TW_EXTERN_C_END
#endif
