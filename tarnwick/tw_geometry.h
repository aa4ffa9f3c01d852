/* Tarnwick: Bezier fitting, 3D transform and torsion, bevels and shadows,
 * seam carving and thinning.
 *
 * Point lists are arrays of floats, x then y for each point, addressed by the
 * first point. Unless a declaration says otherwise the result is incidental. */
#ifndef TARNWICK_GEOMETRY_H
#define TARNWICK_GEOMETRY_H
TW_EXTERN_C_BEGIN

/* ---- Bezier fitting of point lists -------------------------------------- */

/* One fitted cubic segment. Start and end are points of the input list; the
 * end of a segment is the start of the next one. */
typedef struct SegmentBezier {
    float StartX, StartY;
    float EndX, EndY;
    float Control1X, Control1Y;
    float Control2X, Control2Y;
} SegmentBezier;

#ifdef __cplusplus
static_assert(sizeof(SegmentBezier) == 32, "SegmentBezier is eight 32-bit floats");
#else
_Static_assert(sizeof(SegmentBezier) == 32, "SegmentBezier is eight 32-bit floats");
#endif

/* Fits points[0..count-1] into a chain of cubic segments written to
 * `segments`, and their number to *segmentCount. `tension` is the length of
 * the control arms in percent. Each segment grows one point at a time and
 * ends at the first end for which a skipped point lies `tolerance` or more
 * from the curve (as measured along its normal), or at the last point; that
 * end is kept, so its skipped points may lie beyond the tolerance.
 * `segments` must hold count - 1 records, and at least 1: the routine never
 * writes more, whatever the tolerance. A tolerance of 0 or less (or NaN)
 * makes every point a segment end. A count of 0 or less writes no record and
 * sets *segmentCount to 0. No progress, no allocation. Returns 1. */
TW_API int32_t BZ_Approximation(const float* points, int32_t count, SegmentBezier* segments,
                                int32_t* segmentCount, double tension, double tolerance);

/* ---- 3D transform and torsion of a picture ------------------------------ */

/* Draws `source` rotated by a (about y), b (about x) and c (about z), radians,
 * seen in perspective from distance d (100 fills the picture when there is no
 * rotation), into `destination` of the same size. Pixels outside the
 * projected picture are not written. Returns (int)(d / 0.77).
 *
 * Threads: this is the one routine of the library that keeps module-level
 * state (its matrices and rasteriser values, set afresh at every call). It is
 * safe to call from the worker thread, or any single thread, while nothing
 * else calls it; it must never run on two threads at once. */
TW_API int32_t T3D_Trans3D(uint8_t* destination, const uint8_t* source, int32_t width, int32_t height,
                           float a, float b, float c, float d);

/* Maps `source` onto the quadrilateral of `destination` whose corners receive
 * the source's top-left (x1, y1), top-right (x2, y2), bottom-right (x3, y3)
 * and bottom-left (x4, y4) corners. Written pixels end with alpha 254 (or 0
 * where the source lies outside). Progress counts source rows and may pass
 * 100 at the end. Returns height. */
TW_API int32_t T3D_Torsion(uint8_t* destination, const uint8_t* source, int32_t width, int32_t height,
                           float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                           int32_t* progress);

/* ---- Bevel and shadow routines ------------------------------------------ */

/* Outlines are flattened paths: points[0..n] (n is the index of the last
 * point) and a parallel array of point types: 0 starts a figure, 1 is a line
 * point, above 1 (129) closes the figure. */

/* Snaps closing points lying within 0.1 of their figure's start onto it, then
 * removes, in two passes, points that repeat their successor within 0.01.
 * Adds 1 to *counter per point examined. Returns the number of points
 * removed; the arrays' tails beyond the new end are left undefined. */
TW_API int32_t BVL_Simplifier(float* points, uint8_t* types, int32_t n, int32_t* counter);

/* angles[k], k from 0 to n - 1: direction in radians (0 to below 2 pi) from
 * point k to its successor; angles[n]: the angle of the last figure's first
 * point. *counter is set to 0 and counts the points. Returns n. */
TW_API int32_t BVL_Angles(const float* points, const uint8_t* types, float* angles, int32_t n,
                          int32_t* counter);

/* Cuts the outline into straight runs between corners and builds the mitre
 * triangle at each run end: for run i, runStart[i]..runEnd[i] are point
 * indices, cornerFlag/figureFlag/singleRunFlag its flags, and the six point
 * arrays (x, y pairs) the outer, inner and side points at its start and end.
 * figureFlags[f + 1] is the flag of figure f. Every one of the eleven output
 * arrays must hold n + 1 elements (one per outline point); the routine never
 * writes beyond them. An outline of fewer than 4 points (n < 3) gets no run.
 * *progress is set to 0. Returns the index of the last run (-1: none). */
TW_API int32_t BVL_Segments(int32_t* runStart, int32_t* runEnd, int32_t* cornerFlag, int32_t* figureFlag,
                            int32_t* singleRunFlag, float* startOuter, float* startInner, float* startSide,
                            float* endOuter, float* endInner, float* endSide, const float* points,
                            const uint8_t* types, const float* angles, int32_t n, const int32_t* figureFlags,
                            int32_t bevelWidth, int32_t* progress);

/* Lights `picture` in place where the height picture's alpha is not 0, from
 * its blue byte (height) and the shading picture's blue byte (light), with
 * the given depth (below 12). Returns height. */
TW_API int32_t BVL_Transfert(uint8_t* picture, const uint8_t* heights, const uint8_t* shading, float depth,
                             int32_t width, int32_t height, int32_t* progress);

/* The same for the two bubble profiles. Returns height. */
TW_API int32_t BVL_Bulle(uint8_t* picture, const uint8_t* heights, const uint8_t* shading, float depth,
                         int32_t width, int32_t height, int32_t* progress);

/* Where the silhouette's alpha is not 0, the destination's alpha becomes the
 * silhouette's blue byte. The two `unused` arguments are not read.
 * Returns height. */
TW_API int32_t BVL_Transparent(uint8_t* destination, const uint8_t* silhouette, int32_t unused1,
                               int32_t unused2, int32_t width, int32_t height, int32_t* progress);

/* Returns 30. */
TW_API int32_t BVL_Test(int32_t unused);

/* Fills `destination` with the colour (low bytes of red, green, blue, alpha);
 * where the silhouette's alpha is not 0 the alpha is scaled by the
 * silhouette's blue byte / 255. Returns height. */
TW_API int32_t OMBRE_Transfert(uint8_t* destination, const uint8_t* silhouette, int32_t red, int32_t green,
                               int32_t blue, int32_t alpha, int32_t width, int32_t height, int32_t* progress);

/* ---- Seam carving -------------------------------------------------------- */

/* Every array has the full picture width as its row stride. E (energy) and M
 * (cumulative cost) hold one int32_t per pixel; `lastColumn` (L) is the
 * rightmost column still in use and `lastRow` is height - 1. A seam column is
 * where the cheapest seam ends on the last row; it is written only when some
 * cost on that row is below the largest 32-bit value. None of these routines
 * keeps state or takes progress; each returns height. */

/* Makes the picture grey in place: (707 g + 71 b + 222 r) / 1000. */
TW_API int32_t SC_Gris(uint8_t* picture, int32_t width, int32_t height);
/* Energy of the grey picture (blue byte), raised by the mark picture's green
 * byte and lowered by its red byte. Pictures under 3 x 3 get none. */
TW_API int32_t SC_EnergyMap(int32_t* energy, const uint8_t* grey, const uint8_t* marks, int32_t width,
                            int32_t height);
/* Full cumulative map with forward energy scaled by `weight`; `unused` is not
 * read. */
TW_API int32_t SC_SeamMap(int32_t* costs, const int32_t* energy, int32_t* seamColumn, int32_t* unused,
                          int32_t weight, int32_t width, int32_t height, int32_t lastColumn, int32_t lastRow);
/* Recomputes the band of the cumulative map around the seam just removed,
 * whose top column *topColumn gives; the band widens by `growth` (1 or 2)
 * columns a row on the left and 1 on the right. */
TW_API int32_t SC_SeamMapUpDate(int32_t* costs, const int32_t* energy, int32_t* seamColumn,
                                const int32_t* topColumn, int32_t weight, int32_t width, int32_t height,
                                int32_t lastColumn, int32_t lastRow, int32_t growth);
/* Traces the seam ending at `seamColumn` up to row 0, removing it from the
 * picture, the mark picture, E and M (each row's columns right of the seam
 * move one left); *topColumn receives its column on row 0. */
TW_API int32_t SC_SeamMapBack(uint8_t* picture, uint8_t* marks, int32_t* costs, int32_t* energy,
                              int32_t seamColumn, int32_t* topColumn, int32_t width, int32_t height,
                              int32_t lastColumn, int32_t lastRow);
/* The same, painting the pixel right of each removed one red. */
TW_API int32_t SC_SeamMapBackShow(uint8_t* picture, uint8_t* marks, int32_t* costs, int32_t* energy,
                                  int32_t seamColumn, int32_t* topColumn, int32_t width, int32_t height,
                                  int32_t lastColumn, int32_t lastRow);
/* Traces the seam ending at `seamColumn` into column `seamIndex` of the seam
 * list (`seamCount` entries per row) and raises its energy so that later
 * seams avoid it. */
TW_API int32_t SC_ExpandBack(int32_t* seams, int32_t seamCount, const int32_t* costs, int32_t* energy,
                             int32_t seamColumn, int32_t width, int32_t height, int32_t lastColumn,
                             int32_t lastRow, int32_t seamIndex);
/* Recomputes the band of the cumulative map around the seam traced last,
 * whose top column is `previousTopColumn`. */
TW_API int32_t SC_ExpandUpDate(int32_t* costs, const int32_t* energy, int32_t* seamColumn,
                               int32_t previousTopColumn, int32_t weight, int32_t width, int32_t height,
                               int32_t lastColumn, int32_t lastRow);
/* Inserts the listed seams into `widened` (widenedWidth x height pixels, the
 * picture drawn at its left), each new pixel the mean of its neighbours; the
 * last column is never written. `insertions` (width x height, zero on entry)
 * receives the number of seams through each pixel. */
TW_API int32_t SC_PopulateData(const int32_t* seams, int32_t seamCount, int32_t* insertions, uint8_t* widened,
                               int32_t width, int32_t height, int32_t widenedWidth);
/* The same, the new pixels painted yellow. */
TW_API int32_t SC_PopulateSeam(const int32_t* seams, int32_t seamCount, int32_t* insertions, uint8_t* widened,
                               int32_t width, int32_t height, int32_t widenedWidth);

/* ---- Thinning ----------------------------------------------------------- */

/* Thin shapes towards one-pixel lines, then trim their spurs, in place. The
 * two outermost rows and columns are never changed; pictures under 5 x 5 are
 * left as they are. Each takes one scratch block of width * height * 4 bytes
 * and returns TW_OUT_OF_MEMORY, the picture untouched, when it cannot be had;
 * otherwise the result is incidental.
 *   MORPH_Thinning:             blue 255 on blue 0, removed pixels black.
 *   MORPH_ThinningInverse:      green 0 on green 255, removed pixels white.
 *   MORPH_ThinningJaune:        green 255 on green 0, removed pixels black.
 *   MORPH_ThinningInverseJaune: green 0 on green 255, removed pixels yellow. */
TW_API int32_t MORPH_Thinning(uint8_t* picture, int32_t width, int32_t height, int32_t* progress);
TW_API int32_t MORPH_ThinningInverse(uint8_t* picture, int32_t width, int32_t height, int32_t* progress);
TW_API int32_t MORPH_ThinningJaune(uint8_t* picture, int32_t width, int32_t height, int32_t* progress);
TW_API int32_t MORPH_ThinningInverseJaune(uint8_t* picture, int32_t width, int32_t height, int32_t* progress);
/* Thins the foreground colour on the background colour, testing the first of
 * blue, green, red in which the two differ; removed pixels take the
 * background colour. With useMask's low byte set, pixels whose mask alpha is
 * 0 are kept. `unused` is not read. */
TW_API int32_t MORPH_ThinningCouleur(uint8_t* picture, const uint8_t* unused, const uint8_t* mask, int32_t width,
                                     int32_t height, int32_t backgroundRed, int32_t backgroundGreen,
                                     int32_t backgroundBlue, int32_t foregroundRed, int32_t foregroundGreen,
                                     int32_t foregroundBlue, int32_t useMask, int32_t* progress);

TW_EXTERN_C_END
#endif
