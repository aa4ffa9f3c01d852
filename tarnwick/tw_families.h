/* The Tarnwick family headers; tarnwick.h includes this file only. */
#ifndef TARNWICK_FAMILIES_H
#define TARNWICK_FAMILIES_H
#include "tarnwick/tw_tone.h"      /* brightness, contrast, gamma, saturation, sharpening, box blur */
#include "tarnwick/tw_lab_levels.h" /* CIELAB, shadows/highlights, blurs, curves, histograms, levels */
#include "tarnwick/tw_geometry.h"  /* Bezier fitting, 3D, bevels and shadows, seam carving, thinning */
#include "tarnwick/tw_brushes.h"   /* colour conversions, path measuring, warp, brush dabs, comb */
#include "tarnwick/tw_neighbourhood.h" /* noise, edges, morphology, lens, vibrance, relief, mosaic */
#include "tarnwick/tw_tracing.h"   /* contour tracing, smoothing, thresholds, cut-out masks */
#include "tarnwick/tw_retouch.h"   /* fills, blend modes, retouch brushes, alpha, gradients */
#include "tarnwick/tw_threads.h"   /* the worker threads of the routines that split their rows */
#endif
