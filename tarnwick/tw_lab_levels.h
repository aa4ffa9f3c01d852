/* CIELAB tables and filters, shadows and highlights, fixed blurs, curves,
 * histograms, automatic stretch and levels.
 *
 * Look-up tables used here (the caller allocates, fills once and passes them):
 *  - CIELAB float tables: three arrays of 16,777,216 floats (L*, a*, b*),
 *    indexed by the colour index blue * 65536 + green * 256 + red.
 *  - RGB byte tables: three arrays of 31,712,226 bytes (red, green, blue) on a
 *    grid of 546 lightness levels by 241 a* by 241 b*.
 *  - Gamma family table: 101 rows of 256 floats; bell table: 256 floats;
 *    fixed-gamma table: 10,001 floats (filled by the tone family).
 *  - Curve table: 256 x 256 bytes; saturation table: 511 rows of 256 floats.
 * Destinations come first; only the blue, green and red bytes are written. */
#ifndef TARNWICK_LAB_LEVELS_H
#define TARNWICK_LAB_LEVELS_H
/* Declares blurs, CIELAB filters, curves, histograms and levels that work on pictures of four
   bytes a pixel through tables the caller owns. The caller fills the CIELAB and RGB tables once,
   then passes them as const to the filters: a source colour is looked up as L*, a*, b*, changed
   there, and looked up again as bytes. Counting and curve-building routines likewise run first and
   hand their arrays to the filters that take them. No context handle exists, so tables, curves and
   histograms travel as arguments. The header includes nothing itself: int32_t, uint8_t, TW_API and
   the linkage macros must be defined before it is read. */
TW_EXTERN_C_BEGIN

/* ---- Fixed-size blurs. Pixels closer to the border than the kernel's
 * radius, and unselected pixels, keep what the destination held. */
TW_API int32_t FA_FlouGaussien(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                               int32_t width, int32_t height, int32_t selectionOnly, int32_t* progress);
/* The border rule leaves a frame as wide as the kernel's radius, so a caller that wants a complete
   picture fills the destination first. With a radius of 3, a 10 x 10 picture can receive at most 4
   x 4 = 16 blurred pixels; the other 84 show whatever the destination held. */
TW_API int32_t FA_FlouGaussien77(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                 int32_t width, int32_t height, int32_t selectionOnly, int32_t* progress);
/* Give the blur a destination distinct from its source: a kernel reads neighbouring pixels, and in
   a shared buffer some of them could already be blurred. The declaration makes no promise of an
   internal copy. */
TW_API int32_t FA_FlouGaussien99(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                 int32_t width, int32_t height, int32_t selectionOnly, int32_t* progress);
/* The five blurs that take a selection share one parameter list, so a caller can switch between
   them through a single function pointer. Changing one signature breaks that. */
TW_API int32_t FA_FlouGaussien77Plus(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                     int32_t width, int32_t height, int32_t selectionOnly, int32_t* progress);
TW_API int32_t FA_FlouGaussienPlus(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                   int32_t width, int32_t height, int32_t selectionOnly, int32_t* progress);
/* 5 x 5 box blur of every interior pixel; no selection, no progress. */
TW_API int32_t FA_FourchetteFlou(uint8_t* destination, const uint8_t* source, int32_t width, int32_t height);

/* ---- CIELAB tables. FA_SetDataRGB's progress counts lightness levels 0 to 545. */
TW_API int32_t FA_SetDataLab(float* lTable, float* aTable, float* bTable, int32_t* progress);
/* Each table needs 546 * 241 * 241 = 31,712,226 bytes, about 95 million for the three. Progress
   ends at 545 rather than 100, so a percentage display has to divide by 545. */
TW_API int32_t FA_SetDataRGB(uint8_t* redTable, uint8_t* greenTable, uint8_t* blueTable, int32_t* progress);
/* Writes L*, a*, b* into the first three floats of each 16-byte element. */
TW_API int32_t FA_GetLab(const uint8_t* pixels, float* labPicture, int32_t width, int32_t height,
                         int32_t* progress);
/* Takes the three CIELAB tables but none of the RGB byte tables: FA_SetDataLab must have run,
   FA_SetDataRGB need not. Entries are found by colour: blue 10, green 20, red 30 is index 10 *
   65536 + 20 * 256 + 30 = 660,510. */
TW_API int32_t FA_FlouLAB_L(uint8_t* destination, const uint8_t* source, const float* lTable,
                            const float* aTable, const float* bTable, const uint8_t* selection, int32_t width,
                            int32_t height, int32_t selectionOnly, int32_t* progress);
/* Has the same parameters as FA_FlouLAB_L and the same need for filled CIELAB tables, lTable
   included. */
TW_API int32_t FA_FlouLAB_AB(uint8_t* destination, const uint8_t* source, const float* lTable,
                             const float* aTable, const float* bTable, const uint8_t* selection, int32_t width,
                             int32_t height, int32_t selectionOnly, int32_t* progress);
/* Here labPicture stands where the two blurs above take lTable. Both are const float*, so the
   compiler accepts either, but lTable is indexed by colour while labPicture follows the picture's
   pixels. In the 16-byte layout of FA_GetLab, a 100 x 50 picture needs 80,000 bytes. */
TW_API int32_t FA_ErosionLAB_AB(uint8_t* destination, const uint8_t* source, const float* labPicture,
                                const float* aTable, const float* bTable, const uint8_t* selection,
                                int32_t width, int32_t height, int32_t selectionOnly, int32_t* progress);

/* ---- CIELAB colour filters. */
TW_API int32_t FA_GammaLab(uint8_t* destination, const uint8_t* source, const float* lTable, const float* aTable,
                           const float* bTable, const uint8_t* redTable, const uint8_t* greenTable,
                           const uint8_t* blueTable, const float* gammaTable, const uint8_t* selection,
                           int32_t width, int32_t height, float redWeight, float greenWeight, float blueWeight,
                           float gammaPosition, int32_t selectionOnly, int32_t showClipping, int32_t* progress);
/* Needs both table sets, one to reach L*, a*, b*, where the offsets belong, and one to come back
   to bytes. The three float pointers share a type, as do the three byte pointers, so swapped
   arguments compile and show up only as wrong colours. */
TW_API int32_t FA_Balance(uint8_t* destination, const uint8_t* source, const float* lTable, const float* aTable,
                          const float* bTable, const uint8_t* redTable, const uint8_t* greenTable,
                          const uint8_t* blueTable, const uint8_t* selection, int32_t width, int32_t height,
                          int32_t lOffset, int32_t aOffset, int32_t bOffset, int32_t selectionOnly,
                          int32_t* progress);
/* mode 1: L*a*b* from labPicture (16-byte elements); otherwise from the source. */
TW_API int32_t FA_Luminance(uint8_t* destination, const uint8_t* source, const float* labPicture, int32_t mode,
                            const uint8_t* selection, int32_t width, int32_t height, int32_t unused,
                            int32_t aOffset, int32_t bOffset, int32_t selectionOnly);
/* The caller prepares `blurred` beforehand, at the size of the source. fixedGammaTable is the
   10,001-float table, which no routine of this header fills; the tone family has to do so first. */
TW_API int32_t FA_Detail(uint8_t* destination, const uint8_t* source, const uint8_t* blurred,
                         const float* fixedGammaTable, const float* lTable, const float* aTable, const float* bTable,
                         const uint8_t* redTable, const uint8_t* greenTable, const uint8_t* blueTable,
                         const uint8_t* selection, int32_t width, int32_t height, int32_t unused,
                         int32_t selectionOnly, int32_t* progress);

/* ---- Shadows and highlights. */
TW_API int32_t FA_ClairFonceHisto(uint8_t* destination, const uint8_t* source, const float* bellTable,
                                  const float* lTable, const float* aTable, const float* bTable,
                                  const uint8_t* redTable, const uint8_t* greenTable, const uint8_t* blueTable,
                                  int32_t desaturation, const uint8_t* selection, int32_t width, int32_t height,
                                  int32_t shadows, int32_t highlights, float contrast, int32_t shadowThreshold,
                                  int32_t highlightThreshold, int32_t selectionOnly, int32_t* progress);
/* Compared with FA_ClairFonceHisto, three arguments come in between source and bellTable: the
   detail picture, the fixed-gamma table and detailStrength. Everything from bellTable on keeps its
   order. */
TW_API int32_t FA_ClairFonceHistoDetail(uint8_t* destination, const uint8_t* source, const uint8_t* detail,
                                        const float* fixedGammaTable, int32_t detailStrength,
                                        const float* bellTable, const float* lTable, const float* aTable,
                                        const float* bTable, const uint8_t* redTable, const uint8_t* greenTable,
                                        const uint8_t* blueTable, int32_t desaturation, const uint8_t* selection,
                                        int32_t width, int32_t height, int32_t shadows, int32_t highlights,
                                        float contrast, int32_t shadowThreshold, int32_t highlightThreshold,
                                        int32_t selectionOnly, int32_t* progress);
/* Same list as FA_ClairFonceHistoDetail without detailStrength; a call moved from one to the other
   must drop or add that argument. */
TW_API int32_t FA_ClairFonceHistoHP(uint8_t* destination, const uint8_t* source, const uint8_t* detail,
                                    const float* fixedGammaTable, const float* bellTable, const float* lTable,
                                    const float* aTable, const float* bTable, const uint8_t* redTable,
                                    const uint8_t* greenTable, const uint8_t* blueTable, int32_t desaturation,
                                    const uint8_t* selection, int32_t width, int32_t height, int32_t shadows,
                                    int32_t highlights, float contrast, int32_t shadowThreshold,
                                    int32_t highlightThreshold, int32_t selectionOnly, int32_t* progress);
/* The unused arguments hold the places of FA_ClairFonceHistoDetail's list: unused1 to unused4
   stand for detail, fixedGammaTable, detailStrength and bellTable, unused5 for desaturation,
   unused6 for shadows and unused7 for contrast, while darkening sits where highlights does. Three
   of the first four are integers in place of pointers, so the two routines cannot share a function
   pointer type. */
TW_API int32_t FA_ClairFonceHistoSpec(uint8_t* destination, const uint8_t* source, int32_t unused1,
                                      int32_t unused2, int32_t unused3, int32_t unused4, const float* lTable,
                                      const float* aTable, const float* bTable, const uint8_t* redTable,
                                      const uint8_t* greenTable, const uint8_t* blueTable, int32_t unused5,
                                      const uint8_t* selection, int32_t width, int32_t height, int32_t unused6,
                                      int32_t darkening, float unused7, int32_t shadowThreshold,
                                      int32_t highlightThreshold, int32_t selectionOnly, int32_t* progress);
/* levelSource: 0 mean of the channels, 1 red, 2 green, 3 blue; saturationRow 255 skips the saturation step. */
TW_API int32_t FA_ClairFonceBC(uint8_t* destination, const uint8_t* source, const uint8_t* detail,
                               const float* fixedGammaTable, const float* lTable, const float* aTable,
                               const float* bTable, const uint8_t* redTable, const uint8_t* greenTable,
                               const uint8_t* blueTable, const float* saturationCurves, int32_t colourShift,
                               int32_t saturationRow, const uint8_t* selection, int32_t width, int32_t height,
                               int32_t levelSource, int32_t shadowBrightness, int32_t highlightBrightness,
                               float shadowContrast, float highlightContrast, int32_t shadowThreshold,
                               int32_t highlightThreshold, int32_t selectionOnly, int32_t showClipping,
                               int32_t* progress);
/* Both positions refer to the 101-row gamma table. Under the GammaRow rule of tw_internal.h, 37.9
   gives row 37, which starts at float 37 * 256 = 9,472; 150 gives row 100, and a negative value or
   NaN row 0. */
TW_API int32_t FA_ClairFonceGammaLab(uint8_t* destination, const uint8_t* source, const float* lTable,
                                     const float* aTable, const float* bTable, const uint8_t* redTable,
                                     const uint8_t* greenTable, const uint8_t* blueTable, const float* gammaTable,
                                     const uint8_t* selection, int32_t width, int32_t height, float shadowPosition,
                                     float highlightPosition, int32_t threshold, int32_t selectionOnly,
                                     int32_t showClipping, int32_t* progress);

/* ---- Curves and CIELAB light/dark. Row arrays hold 256 curve-table rows. */
TW_API int32_t FA_SetDataCourbe(uint8_t* curveTable, int32_t* progress);
/* Row numbers must stay within 0 to 255, since the curve table has 256 rows of 256 bytes: row 255
   starts at byte 65,280 and ends with the table. FA_SetDataCourbe has to fill the table first.
   There is no progress argument. */
TW_API int32_t FA_Courbes(uint8_t* destination, const uint8_t* source, const uint8_t* curveTable,
                          const int32_t* masterRows, const int32_t* redRows, const int32_t* greenRows,
                          const int32_t* blueRows, int32_t unused, const uint8_t* selection, int32_t width,
                          int32_t height, int32_t selectionOnly);
/* Uses the curve table of FA_SetDataCourbe again, but its row arrays belong to L*, a* and b*, and
   there are three of them, without a master array. */
TW_API int32_t FA_CourbesLab(uint8_t* destination, const uint8_t* source, const float* lTable, const float* aTable,
                             const float* bTable, const uint8_t* redTable, const uint8_t* greenTable,
                             const uint8_t* blueTable, const uint8_t* curveTable, const int32_t* lightnessRows,
                             const int32_t* aRows, const int32_t* bRows, int32_t unused, const uint8_t* selection,
                             int32_t width, int32_t height, int32_t selectionOnly);
/* The table takes 511 * 256 = 130,816 floats, or 523,264 bytes. Rows run from 0 to 510, so 255,
   the value that makes FA_ClairFonceBC skip its saturation step, is the middle row. */
TW_API int32_t FA_SetDataSaturation(float* saturationTable, int32_t* progress);
/* Unlike FA_ClairFonce, this takes no gamma table and no lightness curve, so the two colour table
   sets are all that must be ready; no earlier pass over the picture is needed. */
TW_API int32_t FA_ClairFonceLab(uint8_t* destination, const uint8_t* source, const float* lTable,
                                const float* aTable, const float* bTable, const uint8_t* redTable,
                                const uint8_t* greenTable, const uint8_t* blueTable, const uint8_t* selection,
                                int32_t width, int32_t height, int32_t pivot, int32_t highlightStrength,
                                int32_t shadowStrength, int32_t amount, int32_t selectionOnly, int32_t* progress);
/* lightnessCurve comes from FA_GetTabBrillance, which reads the picture through lTable. The order
   is therefore FA_SetDataLab, FA_GetTabBrillance, then this call, with the curve rebuilt when the
   picture changes. */
TW_API int32_t FA_ClairFonce(uint8_t* destination, const uint8_t* source, const float* gammaTable,
                             const float* lTable, const float* aTable, const float* bTable,
                             const uint8_t* redTable, const uint8_t* greenTable, const uint8_t* blueTable,
                             const uint8_t* selection, int32_t width, int32_t height, const uint8_t* lightnessCurve,
                             int32_t threshold, int32_t unused, int32_t strength, int32_t selectionOnly,
                             int32_t* progress);

/* ---- Histograms (256 bins each; the counting routines only add) and equalisation. */
TW_API int32_t FA_GetDataHisto(const uint8_t* pixels, int32_t* red, int32_t* green, int32_t* blue, int32_t width,
                               int32_t height);
/* Zero the bins before the first call, because counts are added to what they hold: a bin left at
   40 that gains 25 ends at 65. Leaving them alone on purpose accumulates several pictures. */
TW_API int32_t FA_GetDataHistoChance(const uint8_t* pixels, int32_t* mean, int32_t* red, int32_t* green,
                                     int32_t* blue, int32_t width, int32_t height, int32_t* peak);
/* The bins are floats fitted to plotHeight, meant for drawing. FA_Stretch takes int32 histograms,
   so it needs the output of a counting routine instead. */
TW_API int32_t FA_Histogramme(const uint8_t* pixels, int32_t width, int32_t height, float* mean, float* red,
                              float* green, float* blue, float plotHeight);
TW_API int32_t FA_HistoRelatif(const uint8_t* pixels, int32_t width, int32_t height, float* mean, float* red,
                               float* green, float* blue, float plotHeight, float scale);
/* Needs a filled lTable. Its curve is an input of both FA_ClairFonce and FA_GetEqualiser, so one
   pass over a picture can serve the two. */
TW_API int32_t FA_GetTabBrillance(const uint8_t* pixels, const float* lTable, uint8_t* lightnessCurve,
                                  int32_t width, int32_t height);
/* Writes two pictures, destination and equalised; both must be allocated by the caller. Keeping
   `equalised` lets FA_Equaliser apply another amount later without any colour table. */
TW_API int32_t FA_GetEqualiser(uint8_t* destination, const uint8_t* source, uint8_t* equalised,
                               const float* lTable, const float* aTable, const float* bTable,
                               const uint8_t* redTable, const uint8_t* greenTable, const uint8_t* blueTable,
                               const uint8_t* selection, int32_t width, int32_t height,
                               const uint8_t* lightnessCurve, int32_t amount, int32_t selectionOnly,
                               int32_t* progress);
/* Here `equalised` is read only: it must come from an earlier FA_GetEqualiser call on the same
   source and size, or the result mixes two different pictures. */
TW_API int32_t FA_Equaliser(uint8_t* destination, const uint8_t* source, const uint8_t* equalised,
                            const uint8_t* selection, int32_t width, int32_t height, int32_t amount,
                            int32_t selectionOnly, int32_t* progress);

/* ---- Automatic stretch and levels. A levels record is five int32: input
 * black, middle, white, output black, white. gammaPositions: 256 doubles. */
TW_API int32_t FA_Stretch(uint8_t* destination, const uint8_t* source, const int32_t* redHistogram,
                          const int32_t* greenHistogram, const int32_t* blueHistogram, const uint8_t* selection,
                          int32_t width, int32_t height, float strength, int32_t selectionOnly,
                          int32_t showClipping, int32_t* progress);
/* Each levels pointer leads to five int32, 20 bytes: {10, 120, 240, 0, 255} names input black 10,
   middle 120 and white 240, then output black 0 and white 255. gammaPositions holds doubles,
   unlike the float gamma tables, and takes 2,048 bytes. */
TW_API int32_t FA_Niveau(uint8_t* destination, const uint8_t* source, const double* gammaPositions,
                         const int32_t* masterLevels, const int32_t* redLevels, const int32_t* greenLevels,
                         const int32_t* blueLevels, const uint8_t* selection, int32_t width, int32_t height,
                         int32_t selectionOnly);
/* Takes a ready-made byte table in place of level records. It has no selection argument, so a
   caller that wants part of the picture kept must restore those pixels itself. */
TW_API int32_t FA_NiveauPlus(uint8_t* destination, const uint8_t* source, const uint8_t* table, int32_t width,
                             int32_t height);

/* New declarations go above this line: outside the C linkage block a C++ compiler would mangle
   their names, and C callers could not link to them. */
TW_EXTERN_C_END


#endif
