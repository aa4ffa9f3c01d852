/* The Tarnwick family headers; tarnwick.h includes this file only. */
#ifndef TARNWICK_FAMILIES_H
#define TARNWICK_FAMILIES_H
#include "tarnwick/tw_tone.h"      /* brightness, contrast, gamma, saturation, sharpening, box blur */
#include "tarnwick/tw_lab_levels.h" /* CIELAB, shadows/highlights, blurs, curves, histograms, levels */
#include "tarnwick/tw_geometry.h"  /* Bezier fitting, 3D, bevels and shadows, seam carving, thinning */
#include "tarnwick/tw_brushes.h"   /* colour conversions, path measuring, warp, brush dabs, comb */
#endif
