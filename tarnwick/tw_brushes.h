/* Tarnwick: colour-pane conversions, path measuring, outline extent, the warp
 * brush, the raster brush dabs, the water and aqua passes and the comb brush.
 *
 * None of these routines allocates memory or keeps anything between calls;
 * none takes a progress pointer. Their results are incidental (the value each
 * declaration names) unless stated otherwise. */
#ifndef TARNWICK_BRUSHES_H
#define TARNWICK_BRUSHES_H
TW_EXTERN_C_BEGIN

/* ---- Records ----------------------------------------------------------- */

/* A point of a point list: two floats, x then y. */
typedef struct TW_PathPoint {
    float X;
    float Y;
} TW_PathPoint;

/* One element of a cumulative-length table: a point of the path and the
 * length of the path from its first point to this one (0 for element 0). */
typedef struct PointLongueur {
    float X;
    float Y;
    float Longueur;
} PointLongueur;

/* The record the ESSAI_ routines read: eight floats, laid out like a fitted
 * Bezier segment (start, end, first control, second control point). */
typedef struct TW_EssaiRecord {
    float DebutX, DebutY;
    float FinX, FinY;
    float Controle1X, Controle1Y;
    float Controle2X, Controle2Y;
} TW_EssaiRecord;

/* The dab frame every BR_ dab routine works in. The routines take these items
 * as separate arguments (in the order each declaration gives); the record
 * names them once:
 *  - W: picture width; every picture-size array has a row stride of 4 * W.
 *    The dab pixel at offset (dx, dy) is pixel (cx + dx, cy + dy).
 *  - R: radius; offset (dx, dy) belongs to the dab when dx^2 + dy^2 < R^2.
 *  - dx0, dy0, dx1, dy1: inclusive offsets visited, already clipped by the
 *    caller to the picture and to the tip (|dx|, |dy| <= R); not re-clipped.
 *  - tip: 2R x 2R pixels; the tip value t of offset (dx, dy) is the blue byte
 *    of tip pixel (dx + R, dy + R).
 *  - table: 256 floats indexed by t (the ramp i / 255 in the program's calls).
 *  - mask: picture-size pixels; a pixel is eligible when its alpha is 255, or
 *    always when the low byte of useMask is 0 (the mask is then not read).
 *  - x: strength, 0 to 1.
 * Wet maps and minimum maps are picture-size arrays of 4 bytes per pixel of
 * which only the first byte is used. Colours are passed red, green, blue. */
typedef struct TW_DabFrame {
    int32_t W;
    int32_t cx, cy;
    int32_t R;
    int32_t dx0, dy0, dx1, dy1;
    const uint8_t* tip;
    const float* table;
    const uint8_t* mask;
    int32_t useMask;
    float x;
} TW_DabFrame;

/* ---- Colour conversions for the colour panes ---------------------------- */

/* Colour of hue (degrees), brightness and saturation (percent) -- note the
 * argument order. colour[0] = red, [1] = green, [2] = blue, [3] = 0. Returns 1. */
TW_API int32_t DI_HSB2ARGB(float hue, float brightness, float saturation, uint8_t* colour);
/* Hue in degrees of the colour (low bytes of red, green, blue); 0 for a grey. */
TW_API double DI_ARGB2Hue(int32_t red, int32_t green, int32_t blue);

/* ---- Path measuring and outline extent ---------------------------------- */

/* Fills table[0..n] from points[0..n] (n = number of segments): element k
 * holds point k and the length of the polyline up to it. With n < 1 only
 * element 0 is written (none when n < 0). Returns 1. */
TW_API int32_t NL_PathLength(const TW_PathPoint* points, PointLongueur* table, int32_t n);
/* The point at `distance` along a table from NL_PathLength, n being the index
 * of its last element. On entry the point holds (0, 0) or a fallback point.
 * It interpolates in the first segment whose end length is not below the
 * distance (a negative distance extends the first segment backwards); a point
 * computed at the origin is returned as computed. When no segment qualifies
 * (the distance lies beyond the path, or n < 1) a point of (0, 0) on entry
 * becomes the path's last point, element n, and a fallback point is left as
 * it was; with n < 0 the point is always left unchanged. A first segment of
 * length 0 gives its start point. Returns 1. */
TW_API int32_t NL_GetPointPath(TW_PathPoint* point, const PointLongueur* table, int32_t n, float distance);

/* Horizontal extent of the outline points[0..n] at height y: every edge that
 * crosses or touches the height offers the x of its end vertex (x = 0
 * included). *left and *right receive the smallest and largest x offered, or
 * 100000 and -100000 when no edge reaches the height. Returns n + 1. */
TW_API int32_t TEXTE_Bordure(const TW_PathPoint* points, int32_t n, float y, float* left, float* right);

/* Test routines: trunc(Controle2X) + 1000; trunc(FinY * FinX);
 * trunc(Controle2Y + Controle2X). */
TW_API int32_t ESSAI_Structure(const TW_EssaiRecord* record);
TW_API int32_t ESSAI_Structure1(const TW_EssaiRecord* record);
TW_API int32_t ESSAI_Structure2(const TW_EssaiRecord* record);

/* ---- Warp brush ---------------------------------------------------------- */

/* Renders the rectangle x0 <= x < x0 + w, y0 <= y < y0 + h into the w x h
 * block: each block pixel takes blue, green and red of source pixel
 * (trunc(x + dx), trunc(y + dy)) when that lies inside the width x height
 * picture, and is left as it was otherwise. Alpha is never written. Returns h. */
TW_API int32_t WA_WarpTransfert(uint8_t* block, const uint8_t* source, const float* dxs, const float* dys,
                                int32_t width, int32_t height, int32_t x0, int32_t y0, int32_t w, int32_t h);
/* Applies one kernel (kernelWidth x kernelHeight cells, row order) to the
 * displacement fields at (column, row): for every cell whose mask byte is not
 * 0, with t = strength * weights[cell], dxs[k] += kx[cell] - bx * t - j and
 * dys[k] += ky[cell] + by * t - i, k = (row + i) * stride + column + j.
 * Returns kernelHeight. */
TW_API int32_t WA_DoMove(float* dxs, float* dys, const float* weights, const float* kx, const float* ky,
                         const uint8_t* kernelMask, float strength, float bx, float by, int32_t stride,
                         int32_t unused, int32_t column, int32_t row, int32_t kernelWidth, int32_t kernelHeight);

/* ---- Colour, grain and knife dabs (each returns 1) ------------------------ */

/* k = 1 - x + x * table[t]; each channel old * k + colour * (1 - k); the alpha
 * grows by table[t] * 100x. */
TW_API int32_t BR_Couleur(uint8_t* destination, const uint8_t* tip, const uint8_t* mask, const float* table, float x,
                          int32_t W, int32_t cx, int32_t cy, int32_t dx0, int32_t dy0, int32_t dx1, int32_t dy1,
                          int32_t R, int32_t red, int32_t green, int32_t blue, int32_t useMask);
/* A stroke without build-up: the minimum map keeps the smallest tip value
 * that reached each pixel (callers start it at 255); the destination is
 * recomputed from the source at that value, with alpha 255. */
TW_API int32_t BR_CouleurRoot(uint8_t* destination, const uint8_t* source, uint8_t* minimumMap, const uint8_t* tip,
                              const uint8_t* mask, const float* table, float x, int32_t W, int32_t cx, int32_t cy,
                              int32_t dx0, int32_t dy0, int32_t dx1, int32_t dy1, int32_t R, int32_t red,
                              int32_t green, int32_t blue, int32_t useMask);
/* As BR_Couleur, the old colour taken from the background where the
 * destination is transparent; alpha becomes 255. */
TW_API int32_t BR_CouleurFond(uint8_t* destination, const uint8_t* background, const uint8_t* tip,
                              const uint8_t* mask, const float* table, float x, int32_t W, int32_t cx, int32_t cy,
                              int32_t dx0, int32_t dy0, int32_t dx1, int32_t dy1, int32_t R, int32_t red,
                              int32_t green, int32_t blue, int32_t useMask);
/* g = 1 - x * table[t]; each channel old * g + colour * (1 - g); alpha kept;
 * the wet map is marked. */
TW_API int32_t BR_Grain(uint8_t* destination, const uint8_t* tip, const uint8_t* mask, uint8_t* wetMap,
                        const float* table, float x, int32_t W, int32_t cx, int32_t cy, int32_t dx0, int32_t dy0,
                        int32_t dx1, int32_t dy1, int32_t R, int32_t red, int32_t green, int32_t blue,
                        int32_t useMask);
/* As BR_Grain over a background, with alpha build-up. */
TW_API int32_t BR_GrainFond(uint8_t* destination, const uint8_t* background, const uint8_t* tip, const uint8_t* mask,
                            uint8_t* wetMap, const float* table, float x, int32_t W, int32_t cx, int32_t cy,
                            int32_t dx0, int32_t dy0, int32_t dx1, int32_t dy1, int32_t R, int32_t red,
                            int32_t green, int32_t blue, int32_t useMask);
/* As BR_Grain (a transparent pixel takes the colour itself), with alpha
 * build-up; the average old colour of the eligible pixels, plus 4, goes to
 * the three outputs (not written when no pixel was eligible). */
TW_API int32_t BR_GrainGetColor(uint8_t* destination, const uint8_t* tip, const uint8_t* mask, uint8_t* wetMap,
                                const float* table, float x, int32_t W, int32_t cx, int32_t cy, int32_t dx0,
                                int32_t dy0, int32_t dx1, int32_t dy1, int32_t R, int32_t red, int32_t green,
                                int32_t blue, uint8_t* redOut, uint8_t* greenOut, uint8_t* blueOut, int32_t useMask);
/* As BR_GrainFond; the average is that of the background. */
TW_API int32_t BR_GrainGetColorFond(uint8_t* destination, const uint8_t* background, const uint8_t* tip,
                                    const uint8_t* mask, uint8_t* wetMap, const float* table, float x, int32_t W,
                                    int32_t cx, int32_t cy, int32_t dx0, int32_t dy0, int32_t dx1, int32_t dy1,
                                    int32_t R, int32_t red, int32_t green, int32_t blue, uint8_t* redOut,
                                    uint8_t* greenOut, uint8_t* blueOut, int32_t useMask);
/* Knife: kd = 1 - x * table[t] / divisor; old * kd + 0.5 + colour * (1 - kd)
 * (a transparent pixel takes the colour itself); build-up with 100x / divisor. */
TW_API int32_t BR_Couteau(uint8_t* destination, const uint8_t* tip, const uint8_t* mask, uint8_t* wetMap,
                          const float* table, float x, float divisor, int32_t W, int32_t cx, int32_t cy, int32_t dx0,
                          int32_t dy0, int32_t dx1, int32_t dy1, int32_t R, int32_t red, int32_t green, int32_t blue,
                          int32_t useMask);
/* As BR_Couteau over a background; alpha becomes 255. */
TW_API int32_t BR_CouteauFond(uint8_t* destination, const uint8_t* background, const uint8_t* tip,
                              const uint8_t* mask, uint8_t* wetMap, const float* table, float x, float divisor,
                              int32_t W, int32_t cx, int32_t cy, int32_t dx0, int32_t dy0, int32_t dx1, int32_t dy1,
                              int32_t R, int32_t red, int32_t green, int32_t blue, int32_t useMask);
/* Average colour of the picture pixels at offsets with dx^2 + dy^2 < r1 * r2;
 * nothing written when there are none. Returns unused1. */
TW_API int32_t BR_GetColor(const uint8_t* picture, int32_t W, int32_t unused1, int32_t unused2, int32_t cx,
                           int32_t cy, int32_t dx0, int32_t dy0, int32_t dx1, int32_t dy1, int32_t r1, int32_t r2,
                           uint8_t* redOut, uint8_t* greenOut, uint8_t* blueOut);
/* Colours a W x H array through a texture: f = table[texture value at
 * (columnIndex[x], rowIndex[y])]; each channel old * f + colour * (1 - f).
 * Returns H. */
TW_API int32_t BR_PeintureOld(uint8_t* destination, const uint8_t* texture, const float* table,
                              const int32_t* columnIndex, const int32_t* rowIndex, int32_t W, int32_t H, int32_t red,
                              int32_t green, int32_t blue);

/* ---- Mixing, correction, eraser and tone dabs (each returns 1) ----------- */

/* Mixing brush. With an empty load (alpha of its first pixel 0) the call only
 * loads it -- with the colour when the low byte of fillMode is set, else with
 * the picture's disc -- and marks it loaded. Otherwise the picture takes up
 * u = x * (1 - table[t]) of the load, and the load takes the new colour. The
 * load is 2R x 2R pixels laid out like the tip. */
TW_API int32_t BR_Mix(uint8_t* picture, uint8_t* load, const uint8_t* tip, const uint8_t* mask, const float* table,
                      float x, int32_t W, int32_t cx, int32_t cy, int32_t dx0, int32_t dy0, int32_t dx1, int32_t dy1,
                      int32_t red, int32_t green, int32_t blue, int32_t R, int32_t useMask, int32_t fillMode);
/* Correction brush: pixels whose source colour differs by threshold or more
 * from the source colour 2R away along the angle (radians; up is positive)
 * are cloned from the destination pixels that far away. */
TW_API int32_t BR_Correcteur(const uint8_t* source, uint8_t* destination, const uint8_t* tip, const uint8_t* mask,
                             int32_t threshold, const float* table, float x, int32_t W, int32_t H, int32_t cx,
                             int32_t cy, int32_t dx0, int32_t dy0, int32_t dx1, int32_t dy1, int32_t R, float angle,
                             int32_t useMask);
/* Eraser: restores the source (alpha included); does nothing when the low
 * byte of off is set. */
TW_API int32_t BR_Gomme(uint8_t* destination, const uint8_t* source, const uint8_t* tip, const uint8_t* mask,
                        const float* table, float x, int32_t W, int32_t cx, int32_t cy, int32_t dx0, int32_t dy0,
                        int32_t dx1, int32_t dy1, int32_t unused1, int32_t unused2, int32_t unused3, int32_t R,
                        int32_t useMask, int32_t off);
/* Alpha-only dab: raises the alpha (direction set) or lowers it. */
TW_API int32_t BR_Transparent(uint8_t* destination, const uint8_t* tip, const uint8_t* mask, int32_t unused, float x,
                              int32_t W, int32_t cx, int32_t cy, int32_t dx0, int32_t dy0, int32_t dx1, int32_t dy1,
                              int32_t R, int32_t useMask, int32_t direction);
/* Mixes 1 % of the colour into the disc wherever the structure picture is not
 * pure white. No mask, no tip. */
TW_API int32_t BR_Structure(uint8_t* destination, const uint8_t* structure, int32_t unused1, int32_t unused2,
                            int32_t unused3, int32_t W, int32_t cx, int32_t cy, int32_t dx0, int32_t dy0, int32_t dx1,
                            int32_t dy1, int32_t R, int32_t red, int32_t green, int32_t blue);
/* Saturation (brightness) times x, at most 100, with alpha build-up. */
TW_API int32_t BR_Saturation(uint8_t* destination, const uint8_t* tip, const uint8_t* mask, const float* table,
                             float x, int32_t W, int32_t cx, int32_t cy, int32_t dx0, int32_t dy0, int32_t dx1,
                             int32_t dy1, int32_t R, int32_t useMask, int32_t mode);
TW_API int32_t BR_Brillance(uint8_t* destination, const uint8_t* tip, const uint8_t* mask, const float* table,
                            float x, int32_t W, int32_t cx, int32_t cy, int32_t dx0, int32_t dy0, int32_t dx1,
                            int32_t dy1, int32_t R, int32_t useMask, int32_t mode);
/* A bump: desaturates toward the centre and lightens the upper part. */
TW_API int32_t BR_Relief(uint8_t* destination, int32_t unused1, const uint8_t* mask, int32_t unused2, int32_t unused3,
                         int32_t W, int32_t cx, int32_t cy, int32_t dx0, int32_t dy0, int32_t dx1, int32_t dy1,
                         int32_t R, int32_t useMask, int32_t unused4);

/* ---- Picture-aware motif dab --------------------------------------------- */

/* Paints the layer according to the luminance of the picture below, by the
 * low byte of mode: 0, 1, 2, 3, 4, 11, 12, 13, 14, 23, 24 or 100; any other
 * mode changes nothing. Returns 1. */
TW_API int32_t BR_Motif(uint8_t* layer, const uint8_t* picture, const uint8_t* tip, const uint8_t* mask,
                        const float* table, float x, int32_t W, int32_t cx, int32_t cy, int32_t dx0, int32_t dy0,
                        int32_t dx1, int32_t dy1, int32_t red, int32_t green, int32_t blue, int32_t R,
                        int32_t useMask, int32_t mode);

/* ---- Water and aqua passes (each returns H) ------------------------------ */

/* Every wet pixel's 2 x 2 block (itself, right, below, below-right) takes the
 * average of the 16-pixel ring around it; transparent pixels are not written. */
TW_API int32_t BR_Water(uint8_t* destination, const uint8_t* wetMap, int32_t W, int32_t H);
/* As BR_Water, transparent ring pixels read from the background; the block is
 * written whatever its alpha (alpha itself never is). */
TW_API int32_t BR_WaterFond(uint8_t* destination, const uint8_t* background, const uint8_t* wetMap, int32_t W,
                            int32_t H);
/* Forward and backward pass over the pixels whose colour differs between
 * before and after. A changed pixel whose ring lies wholly outside the
 * picture reuses the previous changed pixel's values, and is skipped when
 * there is none yet. */
TW_API int32_t BR_Aqua(uint8_t* destination, const uint8_t* before, const uint8_t* after, int32_t W, int32_t H);

/* ---- Comb brush ---------------------------------------------------------- */

/* Tooth tracks of one comb segment. tracks receives rows 0 to N + K + 1 of n
 * records (x, y, red, green, blue; 5 int32 each); carried holds 3 bytes
 * (blue, green, red) per tooth, read at the start and rewritten at the end.
 * A tooth outside the picture keeps the colour it carries: its record gets
 * the colour of its previous row (the carried colour in row 1). Returns
 * N + K + 1, the last row written, or 0 with nothing written when n < 1. */
TW_API int32_t PEIGNE_Global(int32_t* tracks, const uint8_t* picture, int32_t W, int32_t H, uint8_t* carried,
                             int32_t n, const float* segment, float a8, float a9, int32_t w, float sx, float sy,
                             float a13, float ox, float oy);
/* As PEIGNE_Global on the painter's palette; over bare palette (alpha below
 * 255) a tooth carries its colour unchanged when clean is set, else takes red
 * 199, green 176, blue 153. */
TW_API int32_t PEIGNE_Palette(int32_t* tracks, const uint8_t* palette, int32_t W, int32_t H, uint8_t* carried,
                              int32_t n, const float* segment, float a8, float a9, int32_t w, float sx, float sy,
                              float a13, int32_t clean, float ox, float oy);

TW_EXTERN_C_END


#endif
