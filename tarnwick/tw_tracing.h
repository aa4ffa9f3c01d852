/* Tarnwick: contour tracing of masks, contour smoothing, the thresholds that
 * make a picture traceable, and the cut-out selection masks.
 *
 * Tracing a mask takes three steps, all on memory the caller owns:
 *  1. Allocate an edge array (room for the edges: never more than
 *     2 * width * height + width + height of them, at most 4 per inside pixel)
 *     and a zeroed edge map of width * height `IndexAretes`; a builder
 *     (TRACE_GetData, TRACE_DataBordure, TRACE_GetBordureTrans) fills them and
 *     returns the number of edges.
 *  2. For every edge number e from 0 up whose record's x is not negative, call
 *     TRACE_Parcourir from e into a point array; each walk is one closed
 *     outline (outer boundaries and holes alike), one point per edge.
 *  3. Append a copy of the first point and smooth the list in place with one
 *     of the TRACE_Adoucir routines.
 *
 * Point lists are arrays of floats, x then y for each point, addressed by the
 * first point. Masks in the tracing convention hold blue 0 with green and red
 * 255 inside, and blue, green and red 0 outside. Cut-out masks mark selected
 * pixels with blue 255. Unless a declaration says otherwise the result is
 * incidental. */
#ifndef TARNWICK_TRACING_H
#define TARNWICK_TRACING_H
TW_EXTERN_C_BEGIN

/* ---- Contour edge graph and contour walk -------------------------------- */

/* One crack edge: a side of an inside pixel whose neighbour across it is
 * outside. Sides are numbered 0 top, 1 right, 2 bottom, 3 left. The first
 * neighbour edge is the one at the left end of a horizontal edge (sides 0, 2)
 * or the top end of a vertical edge (sides 1, 3); the second is at the right,
 * respectively bottom, end. An edge with no neighbour at one end (only on
 * masks whose border test and inside test disagree, see the builders) names
 * itself there. The walker sets x to -1 once the edge is used. */
typedef struct AreteContour {
    int32_t x, y, side;
    int32_t x1, y1, side1;
    int32_t x2, y2, side2;
} AreteContour;

/* The edge map: one element per pixel, one entry per side in the order top,
 * right, bottom, left. An entry holds 9 * e (the offset, in 32-bit integers,
 * of record e in the edge array) when edge e lies on that side; the builders
 * write only the entries of the edges they create; the walker sets an entry
 * to -1 when it uses the edge. */
typedef struct IndexAretes {
    int32_t top, right, bottom, left;
} IndexAretes;

#ifdef __cplusplus
static_assert(sizeof(AreteContour) == 36, "AreteContour is nine 32-bit integers");
static_assert(sizeof(IndexAretes) == 16, "IndexAretes is four 32-bit integers");
#else
_Static_assert(sizeof(AreteContour) == 36, "AreteContour is nine 32-bit integers");
_Static_assert(sizeof(IndexAretes) == 16, "IndexAretes is four 32-bit integers");
#endif

/* Builders. Each scans the pixels row by row from the top, each row from the
 * left, and for every inside pixel creates the edges of its sides in the
 * order top, right, bottom, left, numbered from 0; it returns their number.
 * When the whole outer border of the picture passes the border test, sides
 * facing out of the picture make no edges; otherwise the outside of the
 * picture counts as outside. A pixel is inside when its tested byte is not 0.
 *   TRACE_GetData:         green byte; border test: no border pixel has blue,
 *                          green and red all 0. Writes 1 to *borderFlag when
 *                          the test holds, else 0.
 *   TRACE_DataBordure:     blue byte; the same border test.
 *   TRACE_GetBordureTrans: alpha byte; border test: every border pixel has a
 *                          non-zero alpha.
 *   TRACE_GetDataPlan:     a plane of one byte a pixel (width bytes a row)
 *                          instead of pixels, the byte tested; border test:
 *                          no border byte is 0. Writes *borderFlag as
 *                          TRACE_GetData does. On the green bytes of a
 *                          canvas in the tracing convention it builds
 *                          TRACE_GetData's edges and map, reading a quarter
 *                          of the memory. */
TW_API int32_t TRACE_GetData(const uint8_t* pixels, AreteContour* edges, IndexAretes* map, int32_t width,
                             int32_t height, uint8_t* borderFlag);
TW_API int32_t TRACE_GetDataPlan(const uint8_t* plane, AreteContour* edges, IndexAretes* map, int32_t width,
                                 int32_t height, uint8_t* borderFlag);
TW_API int32_t TRACE_DataBordure(const uint8_t* pixels, AreteContour* edges, IndexAretes* map, int32_t width,
                                 int32_t height);
TW_API int32_t TRACE_GetBordureTrans(const uint8_t* pixels, AreteContour* edges, IndexAretes* map, int32_t width,
                                     int32_t height);

/* Walks the outline through edge number startEdge, marking every edge it
 * passes as used, and writes one point per edge: the midpoint of the pixel
 * side, with pixel centres on whole numbers, divided by scaleX / scaleY, then
 * offsetX / offsetY added. The walk leaves the start edge by its first end
 * and stops when it comes round (no unused neighbour) or when maxPoints
 * points are written. mapStride is the number of 32-bit integers of the map
 * per pixel row (4 * width). A start edge that is already used writes nothing.
 * Returns the number of points written. */
TW_API int32_t TRACE_Parcourir(AreteContour* edges, IndexAretes* map, float* points, int32_t maxPoints,
                               int32_t startEdge, float scaleX, float scaleY, int32_t mapStride, int32_t offsetX,
                               int32_t offsetY);

/* ---- Contour smoothing ---------------------------------------------------- */

/* Smooth the closed outline points[0..n] (n + 1 points, taken as a cycle) in
 * place while keeping its corners: a point whose distance to the midpoint of
 * its second neighbours on either side exceeds 0.7 is a corner, and a point
 * is averaged with its neighbours (the two adjacent points skipped) only when
 * no corner lies within its window. Two passes with the same corners.
 *   TRACE_Adoucir:  window +-3; offsets -3 -2 0 +2 +3, weights 1 2 4 2 1 / 10.
 *   TRACE_Adoucir2: window +-3; offsets -3 -2 0 +2 +3, equal weights.
 *   TRACE_Adoucir3: window +-4; offsets -4 -3 -2 0 +2 +3 +4, equal weights.
 *   TRACE_Adoucir4: as TRACE_Adoucir3, but each pass works in place in index
 *                   order, so a mean uses the points already moved.
 * Each takes a scratch block of n + 1 bytes (and, but the fourth, one of
 * n + 1 points) and returns TW_OUT_OF_MEMORY, the points untouched, when it
 * cannot be had; otherwise it returns n. A negative n does nothing. */
TW_API int32_t TRACE_Adoucir(float* points, int32_t n);
TW_API int32_t TRACE_Adoucir2(float* points, int32_t n);
TW_API int32_t TRACE_Adoucir3(float* points, int32_t n);
TW_API int32_t TRACE_Adoucir4(float* points, int32_t n);

/* ---- Tracing thresholds and edge detection ------------------------------ */

/* Paints every pixel inside (blue 0, green and red 255) when each of its
 * channels lies strictly within `tolerance` of the reference colour, outside
 * (black) when not; the low byte of invert swaps the two. Alpha becomes 255.
 * Colours and tolerance are low bytes. */
TW_API int32_t TRACE_Seuil(uint8_t* pixels, int32_t width, int32_t height, int32_t red, int32_t green,
                           int32_t blue, int32_t tolerance, int32_t invert);
/* Inside where the blue byte is 255, outside elsewhere; alpha becomes 255. */
TW_API int32_t TRACE_SeuilBleu(uint8_t* pixels, int32_t width, int32_t height);
/* Lifts opaque pure black to (1, 1, 1) so that it is not taken for an empty
 * mask pixel; transparent pixels stay. */
TW_API int32_t TRACE_NoirPlusUn(uint8_t* pixels, int32_t width, int32_t height);
/* Inside where the Sobel magnitude of the picture (the horizontal and vertical
 * responses averaged over blue, green and red) exceeds the low byte of
 * `threshold`; the low byte of invert swaps inside and outside. The outer
 * border and every alpha stay. Progress: after each row y from 1 to
 * height - 2, (int)(float(100 / height) * y); nothing before. Takes one
 * scratch copy of the picture and returns TW_OUT_OF_MEMORY, the picture
 * untouched, when it cannot be had. Pictures under 3 x 3 stay as they are. */
TW_API int32_t TRACE_Contour(uint8_t* pixels, int32_t width, int32_t height, int32_t threshold, int32_t invert,
                             int32_t* progress);

/* ---- Cut-out selection masks ------------------------------------------- */

/* Rewrites `picture` as a mask: (255, 0, 0) where each channel lies strictly
 * within `tolerance` of the reference colour, (0, 0, 0) elsewhere, alpha 255.
 * The extremes of the selected pixels go to the four outputs, starting from
 * minimum x = width - 2, minimum y = height - 2 and maxima 0, and a minimum of
 * 0 or less becomes 1, so that a rectangle built from them keeps one pixel
 * inside the picture. Returns the number of selected pixels. */
TW_API int32_t DS_EcartCouleur(uint8_t* picture, int32_t width, int32_t height, int32_t red, int32_t green,
                               int32_t blue, int32_t tolerance, int32_t* minimumX, int32_t* maximumX,
                               int32_t* minimumY, int32_t* maximumY);
/* Where the brush picture's red byte is 255, sets the mask's blue byte to 255
 * (low byte of add set) or 0 (clear). */
TW_API int32_t DS_Image2Mask(const uint8_t* brush, uint8_t* mask, int32_t width, int32_t height, int32_t add);

/* Outline of a mask (selected: blue 255) on `outline`: a selected pixel on
 * the picture border or next to an unselected one (blue 0, four neighbours)
 * takes the colour with alpha 255; other selected pixels become (0, 0, 0, 0);
 * unselected pixels keep their colour with alpha 0. */
TW_API int32_t DS_Mask2Border(const uint8_t* mask, uint8_t* outline, int32_t width, int32_t height, int32_t red,
                              int32_t green, int32_t blue);
/* The same within x0 <= x <= x1, y0 <= y <= y1, which must lie inside the
 * picture. */
TW_API int32_t DS_Mask2BorderClip(const uint8_t* mask, uint8_t* outline, int32_t width, int32_t height, int32_t x0,
                                  int32_t x1, int32_t y0, int32_t y1, int32_t red, int32_t green, int32_t blue);
/* DS_Mask2Border on a mask kept in the red byte. */
TW_API int32_t LA_Data2Border(const uint8_t* redMask, uint8_t* outline, int32_t width, int32_t height, int32_t red,
                              int32_t green, int32_t blue);
/* Outline drawn just outside a red mask: every outline alpha becomes 0; an
 * unselected pixel next to a selected one takes the colour with alpha 255,
 * other unselected pixels become (0, 0, 0, 0), selected ones keep their
 * colour; border pixels look only at themselves and one inward neighbour.
 * byteMap (one byte per pixel) receives 255 where the red mask is 255. */
TW_API int32_t LA_Data2BorderOut(const uint8_t* redMask, uint8_t* outline, uint8_t* byteMap, int32_t width,
                                 int32_t height, int32_t red, int32_t green, int32_t blue);

/* Dimmed preview: alpha 255 where the mask is selected, 80 elsewhere. */
TW_API int32_t DS_Mask2Transparent(const uint8_t* mask, uint8_t* picture, int32_t width, int32_t height);
/* The same within x0 <= x <= x1, y0 <= y <= y1, inside the picture. */
TW_API int32_t DS_Mask2TransparentClip(const uint8_t* mask, uint8_t* picture, int32_t width, int32_t height,
                                       int32_t x0, int32_t x1, int32_t y0, int32_t y1);
/* Cuts out the selection: alpha 0 wherever the smaller mask (maskWidth
 * pixels a row) is selected at (trunc(scaleX * x), trunc(scaleY * y)). */
TW_API int32_t DS_Mask2TransparentAppliquer(const uint8_t* mask, uint8_t* picture, int32_t width, int32_t height,
                                            int32_t maskWidth, int32_t maskHeight, float scaleX, float scaleY);

/* For every pixel of x0 <= x < x1, y0 <= y < y1 whose source byte is not 0
 * (dilation) or is 0 (erosion), the byte of the 3 x 3 block around it in the
 * destination becomes 255, respectively 0. The blocks reach one pixel beyond
 * the rectangle, which must therefore lie one pixel inside the picture.
 * `height` is not read. The _iData routines use the blue byte, _Rouge red. */
TW_API int32_t DS_Dilatation_iData(uint8_t* destination, const uint8_t* source, int32_t width, int32_t height,
                                   int32_t x0, int32_t x1, int32_t y0, int32_t y1);
TW_API int32_t DS_Erosion_iData(uint8_t* destination, const uint8_t* source, int32_t width, int32_t height,
                                int32_t x0, int32_t x1, int32_t y0, int32_t y1);
TW_API int32_t DS_Dilatation_Rouge(uint8_t* destination, const uint8_t* source, int32_t width, int32_t height,
                                   int32_t x0, int32_t x1, int32_t y0, int32_t y1);

/* Grey reduced masks (blue, green and red each carry the level; alpha and the
 * outer rows and columns of the destination are not written):
 *   DS_DilatationReduc: each channel rises by half its largest rise to a
 *                       four-neighbour (integer division).
 *   DS_ErosionReduc:    each channel moves by half (truncated) the smallest
 *                       difference to a four-neighbour, capped at 255,
 *                       clamped to 0..255.
 *   DS_FlouGaussienReduc: 5 x 5 Gaussian (weights summing to 159, integer
 *                       division); two outer rows and columns not written.
 *   DS_ContrasterReduc: in place, each channel (c - 128) * 1.5 + 128,
 *                       truncated and clamped; alpha stays. */
TW_API int32_t DS_DilatationReduc(uint8_t* destination, const uint8_t* source, int32_t width, int32_t height);
TW_API int32_t DS_ErosionReduc(uint8_t* destination, const uint8_t* source, int32_t width, int32_t height);
TW_API int32_t DS_FlouGaussienReduc(uint8_t* destination, const uint8_t* source, int32_t width, int32_t height);
TW_API int32_t DS_ContrasterReduc(uint8_t* picture, int32_t width, int32_t height);

/* Whole-picture byte operations. */
TW_API int32_t DS_InverserMask(uint8_t* mask, int32_t width, int32_t height);          /* blue = 255 - blue */
TW_API int32_t DS_EffacerTransparent(uint8_t* picture, int32_t width, int32_t height);  /* alpha = 255 */
TW_API int32_t DS_InverserTransparent(uint8_t* picture, int32_t width, int32_t height); /* alpha = 255 - alpha */
/* Blue, green and red of every pixel become the colour; alpha stays. */
TW_API int32_t DS_SetColorData(uint8_t* picture, int32_t width, int32_t height, int32_t red, int32_t green,
                               int32_t blue);
/* The destination's blue, green and red become the source's; alpha stays. */
TW_API int32_t DS_SetAlphaData(const uint8_t* source, uint8_t* destination, int32_t width, int32_t height);
/* The destination's alpha becomes the source's; colours stay. */
TW_API int32_t DS_TransfertAlpha(const uint8_t* source, uint8_t* destination, int32_t width, int32_t height);
/* Where the selection's alpha is 0, the destination's blue, green and red
 * become the source's. */
TW_API int32_t DS_TransfertDataSelected(const uint8_t* selection, const uint8_t* source, uint8_t* destination,
                                        int32_t width, int32_t height);

TW_EXTERN_C_END
#endif
